// TRadioGroup: buttons made from the items, their layout in columns and the index they share.
#include "RadioGroup.h"

#include "platform/core/ScopedChange.h"

#include <algorithm>

TRadioGroup::TRadioGroup(TComponent* AOwner)
    : TGroupBox(AOwner)
    , FItems(std::make_unique<TStringList>())
{
    // Buttons come from Items only.
    TControlStyle style = ControlStyle();
    style.Exclude(csAcceptsControls);
    SetControlStyle(style);
    FItems->OnChange = [this](TObject* sender) { ItemsChanged(sender); };
}

TRadioGroup::~TRadioGroup()
{
    FItems->OnChange = nullptr;
}

void TRadioGroup::SetColumns(int value)
{
    value = std::clamp(value, 1, 16);
    if (value == FColumns)
        return;
    FColumns = value;
    ArrangeButtons();
    Invalidate();
}

void TRadioGroup::SetItemIndex(int value)
{
    if (ComponentState().Contains(csLoading) || ComponentState().Contains(csReading)) {
        FItemIndex = value;
        return;
    }
    value = std::clamp(value, -1, int(FButtons.size()) - 1);
    if (value == FItemIndex)
        return;
    {
        TScopedChange<bool> updating(FUpdating, true);
        if (value >= 0)
            FButtons[std::size_t(value)]->SetChecked(true);
        else if (FItemIndex >= 0 && FItemIndex < int(FButtons.size()))
            FButtons[std::size_t(FItemIndex)]->SetChecked(false);
    }
    FItemIndex = value;
    Click();
}

void TRadioGroup::Loaded()
{
    TGroupBox::Loaded();
    int wanted = FItemIndex;
    FItemIndex = -1;
    RebuildButtons();
    TScopedChange<bool> updating(FUpdating, true);
    wanted = std::clamp(wanted, -1, int(FButtons.size()) - 1);
    if (wanted >= 0)
        FButtons[std::size_t(wanted)]->SetChecked(true);
    FItemIndex = wanted;
}

void TRadioGroup::ItemsChanged(TObject*)
{
    if (ComponentState().Contains(csLoading) || ComponentState().Contains(csReading))
        return;
    int keep = FItemIndex;
    RebuildButtons();
    FItemIndex = -1;
    if (keep >= 0 && keep < int(FButtons.size())) {
        TScopedChange<bool> updating(FUpdating, true);
        FButtons[std::size_t(keep)]->SetChecked(true);
        FItemIndex = keep;
    }
}

void TRadioGroup::RebuildButtons()
{
    for (TRadioButton* b : FButtons)
        delete b;
    FButtons.clear();
    for (int i = 0; i < FItems->Count(); ++i) {
        auto* b = new TRadioButton(this);
        b->SetCaption(FItems->Strings(i));
        b->SetEnabled(Enabled());
        b->OnClick = [this](TObject* sender) { ButtonClicked(sender); };
        b->SetParent(this);
        FButtons.push_back(b);
    }
    ArrangeButtons();
    Invalidate();
}

// Below the caption and inside the frame: the height is shared among the rows of a column,
// what does not divide goes half above the first row; the columns share the width.
void TRadioGroup::ArrangeButtons()
{
    if (FButtons.empty())
        return;
    TCanvas measure;
    measure.Font()->Assign(Font());
    int fontHeight = measure.TextHeight("0");
    int perColumn = (int(FButtons.size()) + FColumns - 1) / FColumns;
    int buttonWidth = std::max(0, (Width() - 10) / FColumns);
    int free = std::max(0, Height() - fontHeight - 5);
    int buttonHeight = free / perColumn;
    int topMargin = fontHeight + 1 + (free % perColumn) / 2;
    for (std::size_t i = 0; i < FButtons.size(); ++i) {
        int column = int(i) / perColumn, row = int(i) % perColumn;
        FButtons[i]->SetBounds(column * buttonWidth + 8, row * buttonHeight + topMargin, buttonWidth, buttonHeight);
    }
}

void TRadioGroup::Resize()
{
    TGroupBox::Resize();
    ArrangeButtons();
}

void TRadioGroup::ButtonClicked(TObject* Sender)
{
    if (FUpdating)
        return;
    auto it = std::find(FButtons.begin(), FButtons.end(), Sender);
    if (it == FButtons.end())
        return;
    FItemIndex = int(it - FButtons.begin());
    Click();
}

void TRadioGroup::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_ENABLEDCHANGED:
        for (TRadioButton* b : FButtons)
            b->SetEnabled(Enabled());
        break;
    case CM_FONTCHANGED:
        TGroupBox::Dispatch(Message);
        ArrangeButtons();
        return;
    default:
        break;
    }
    TGroupBox::Dispatch(Message);
}
