// TRadioGroup: a group box whose radio buttons are made from its Items, laid out in Columns,
// with the checked one's index as ItemIndex.
#pragma once

#include "GroupBox.h"
#include "RadioButton.h"
#include "platform/core/StringList.h"

#include <memory>
#include <vector>

class TRadioGroup : public TGroupBox {
public:
    explicit TRadioGroup(TComponent* AOwner);
    ~TRadioGroup() override;

    std::string ClassName() const override { return "TRadioGroup"; }

    // One column at least, 16 at most; the buttons fill the columns from the top down.
    int Columns() const { return FColumns; }
    void SetColumns(int value);
    // The checked button's index, -1 for none. A value past either end is taken as the nearest
    // end (-1 or the last item). Changes from code or the user fire OnClick, not while read.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int value);
    // One button per line; a change rebuilds them and keeps ItemIndex where it still fits.
    TStrings* Items() const { return FItems.get(); }

    // The group's buttons, in order of Items (owned by the group, never written on their own).
    int ButtonCount() const { return int(FButtons.size()); }
    TRadioButton* Buttons(int index) const { return FButtons.at(std::size_t(index)); }

    void Loaded() override;
    void Dispatch(TMessage& Message) override;

protected:
    void Resize() override;

private:
    void ItemsChanged(TObject* Sender);
    void RebuildButtons();
    void ArrangeButtons();
    void ButtonClicked(TObject* Sender);

    std::unique_ptr<TStringList> FItems;
    std::vector<TRadioButton*> FButtons;
    int FColumns = 1;
    int FItemIndex = -1;
    bool FUpdating = false; // the group checks a button itself
};
