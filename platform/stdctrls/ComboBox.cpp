// TComboBox. Sections: construction and properties; the list; keyboard, mouse and wheel;
// painting.
#include "ComboBox.h"

#include "ComboListWindow.h"
#include "ControlScrollBar.h"
#include "Edit.h"
#include "platform/controls/Backend.h"
#include "platform/controls/WindowHost.h"
#include "platform/core/ScopedChange.h"
#include "platform/graphics/Edges.h"
#include "platform/graphics/Graphics.h"

#include <algorithm>

// The edit of csDropDown: the edit's own keys, less those that change the box's choice. The
// box's OnKeyDown, OnKeyPress and OnKeyUp see the keys first, as if the box took them; a key a
// handler sets to 0 goes no further.
class TComboEdit : public TEdit {
public:
    explicit TComboEdit(TComboBox* combo)
        : TEdit(combo)
        , FCombo(combo)
    {
        SetBorderStyle(bsNone);
        SetAutoSize(false);
        SetParent(combo);
    }
    std::string ClassName() const override { return "TComboEdit"; }

protected:
    void KeyDown(int& Key, TShiftState Shift) override
    {
        TComponentGuard alive(this);
        FCombo->TWinControl::KeyDown(Key, Shift);
        if (!alive.Alive() || Key == 0)
            return;
        if (Key == VK_HOME || Key == VK_END || !FCombo->ChoiceKey(Key, Shift)) {
            if (alive.Alive())
                TEdit::KeyDown(Key, Shift);
            return;
        }
        Key = 0;
    }
    void KeyUp(int& Key, TShiftState Shift) override
    {
        TComponentGuard alive(this);
        FCombo->TWinControl::KeyUp(Key, Shift);
        if (alive.Alive() && Key != 0)
            TEdit::KeyUp(Key, Shift);
    }
    void KeyPressChar(std::string& Key) override
    {
        TComponentGuard alive(this);
        FCombo->TWinControl::KeyPressChar(Key);
        if (alive.Alive() && !Key.empty())
            TEdit::KeyPressChar(Key);
    }
    // Shift+Tab goes on from the box, not from the edit (the box would hand the focus back).
    void Dispatch(TMessage& Message) override
    {
        if (Message.Msg == CN_KEYDOWN && Message.WParam == VK_TAB) {
            TShiftState shift = KeyDataToShiftState(Message.LParam);
            if (shift.Contains(ssShift) && !shift.Contains(ssCtrl) && FCombo->TopLevel()) {
                FCombo->TopLevel()->SelectNext(FCombo, false, true);
                Message.Result = 1;
                return;
            }
        }
        TComponentGuard alive(FCombo);
        TEdit::Dispatch(Message);
        if (Message.Msg == WM_KILLFOCUS && alive.Alive())
            FCombo->CloseDropDown(false);
    }

private:
    TComboBox* FCombo;
};

// ---------------------------------------------------------------------------------------------
// Construction and properties

TComboBox::TComboBox(TComponent* AOwner)
    : TCustomControl(AOwner)
    , FItems(std::make_unique<TListModel>())
{
    SetControlStyle({csCaptureMouse, csDoubleClicks});
    SetBounds(0, 0, 145, 21);
    SetParentColor(false);
    SetColor(clWindow);
    SetTabStop(true);
    FItems->SetClient(this);
    UpdateEdit();
}

TComboBox::~TComboBox()
{
    FList.reset();
    FItems->SetClient(nullptr);
}

void TComboBox::SetDropDownCount(int value)
{
    FDropDownCount = std::max(1, value);
}

void TComboBox::SetItemIndex(int value)
{
    if (ComponentState().Contains(csLoading)) {
        FLoadedIndex = value;
        return;
    }
    FItems->SetItemIndex(value);
    if (FStyle == csDropDown) {
        FText = ItemIndex() >= 0 ? FItems->Strings(ItemIndex()) : std::string();
        UpdateEdit();
    }
    Invalidate();
}

void TComboBox::SetItems(const TStrings* value)
{
    FItems->Assign(value);
}

void TComboBox::SetStyle(TComboBoxStyle value)
{
    if (value == FStyle)
        return;
    FStyle = value;
    if (FStyle == csDropDown)
        FText = ItemIndex() >= 0 ? FItems->Strings(ItemIndex()) : std::string();
    UpdateEdit();
    Invalidate();
}

TEdit* TComboBox::EditControl() const
{
    return FStyle == csDropDown ? FEdit : nullptr;
}

// The edit fills the field inside a pixel of the window colour, shown in csDropDown only.
void TComboBox::UpdateEdit()
{
    if (FStyle != csDropDown) {
        if (FEdit) {
            bool hadFocus = FEdit->Focused();
            FEdit->SetVisible(false);
            if (hadFocus && TCustomControl::CanFocus())
                TCustomControl::SetFocus();
        }
        return;
    }
    if (!FEdit) {
        FEdit = new TComboEdit(this);
        FEdit->OnChange = [this](TObject*) { EditChanged(); };
    }
    TRect c = ClientRect();
    TRect button = ButtonRect();
    FEdit->SetBounds(c.Left + 1, c.Top + 1, std::max(0, button.Left - c.Left - 2), std::max(0, c.Height() - 2));
    FEdit->SetEnabled(Enabled());
    if (FEdit->Text() != FText) {
        TScopedChange setting(FSettingText, true);
        FEdit->SetText(FText);
    }
    FEdit->SetVisible(true);
}

void TComboBox::Resize()
{
    UpdateEdit();
    TCustomControl::Resize();
}

// Typing in the edit: the text is the box's, the item of that text (if any) the choice.
void TComboBox::EditChanged()
{
    if (FSettingText)
        return;
    FText = FEdit->Text();
    // The item the text names: the one spelt alike, else one in another case.
    const int exact = FItems->IndexOf(FText);
    FItems->SetItemIndex(exact >= 0 ? exact : FItems->IndexOfText(FText));
    if (OnChange)
        OnChange(this);
}

bool TComboBox::CanFocus() const
{
    if (FStyle == csDropDown && FEdit)
        return FEdit->CanFocus();
    return TCustomControl::CanFocus();
}

void TComboBox::SetFocus()
{
    if (FStyle == csDropDown && FEdit)
        FEdit->SetFocus();
    else
        TCustomControl::SetFocus();
}

bool TComboBox::HasFocus() const
{
    return Focused() || (FStyle == csDropDown && FEdit && FEdit->Focused());
}

std::string TComboBox::Text() const
{
    if (FStyle == csDropDown)
        return FEdit ? FEdit->Text() : FText;
    return ItemIndex() >= 0 ? FItems->Strings(ItemIndex()) : std::string();
}

void TComboBox::SetText(const std::string& value)
{
    if (ComponentState().Contains(csLoading)) {
        FLoadedText = value;
        if (FStyle == csDropDown)
            FText = value;
        return;
    }
    int index = FItems->IndexOf(value);
    FItems->SetItemIndex(index);
    if (FStyle == csDropDown) {
        FText = value;
        UpdateEdit();
    }
    Invalidate();
}

void TComboBox::Loaded()
{
    TCustomControl::Loaded();
    if (FLoadedIndex >= 0)
        SetItemIndex(FLoadedIndex);
    else if (!FLoadedText.empty())
        SetText(FLoadedText);
    FLoadedIndex = -1;
    FLoadedText.clear();
}

// A change of the items keeps csDropDown's text; the choice follows its item (TListModel).
// An open list shows the items as they are now, its highlight kept where it still can be.
void TComboBox::ListChanged(TListChange change)
{
    Invalidate();
    if (change != TListChange::Items || !DroppedDown())
        return;
    int highlight = FList->ItemIndex();
    FList->Items()->Assign(FItems.get());
    FList->Model()->SetItemIndex(highlight);
}

// ---------------------------------------------------------------------------------------------
// The list
//
//   open      OnDropDown, then the list shows the items with the choice highlighted
//   take      (Enter, a release on an item, F4, Alt+Up/Down, Tab) the highlighted item becomes
//             the choice: OnChange and OnSelect if it is another one; then OnCloseUp
//   drop      (Escape, a press outside, another window taking the focus) the choice stays;
//             OnCloseUp

bool TComboBox::DroppedDown() const
{
    return FList && FList->IsOpen();
}

void TComboBox::SetDroppedDown(bool value)
{
    if (value == DroppedDown())
        return;
    if (value)
        DropDown();
    else
        CloseDropDown(false);
}

void TComboBox::DropDown()
{
    if (!Showing() || !Enabled())
        return;
    TComponentGuard alive(this);
    if (OnDropDown)
        OnDropDown(this);
    if (!alive.Alive() || !Showing())
        return;
    if (!FList)
        FList = std::make_unique<TComboListWindow>(this);
    FList->Items()->Assign(FItems.get());
    TPoint origin = ClientToScreen({-2, -2});
    int highlight = FStyle == csDropDown ? FItems->IndexOfText(Text()) : ItemIndex();
    FList->Open(Bounds(origin.X, origin.Y, Width(), Height()), FDropDownCount, highlight);
    Invalidate();
}

void TComboBox::CloseDropDown(bool take)
{
    if (!DroppedDown())
        return;
    int chosen = FList->ItemIndex();
    FList->Close();
    FButtonDown = false;
    Invalidate();
    TComponentGuard alive(this);
    if (take && chosen >= 0)
        ChooseByUser(chosen);
    if (alive.Alive() && OnCloseUp)
        OnCloseUp(this);
}

void TComboBox::ButtonReleased()
{
    if (!FButtonDown)
        return;
    FButtonDown = false;
    Invalidate();
}

void TComboBox::ChooseByUser(int index)
{
    if (index < 0 || index >= FItems->Count())
        return;
    std::string before = Text();
    bool changed = index != ItemIndex() || before != FItems->Strings(index);
    FItems->SetItemIndex(index);
    if (FStyle == csDropDown) {
        FText = FItems->Strings(index);
        UpdateEdit();
        FEdit->SelectAll();
    }
    Invalidate();
    if (!changed)
        return;
    TComponentGuard alive(this);
    if (OnChange)
        OnChange(this);
    if (alive.Alive() && OnSelect)
        OnSelect(this);
    if (alive.Alive())
        Click();
}

// ---------------------------------------------------------------------------------------------
// Keyboard, mouse and wheel
//
// With the list closed (csDropDown: Left, Right, Home and End stay with the edit, and Up and
// Down go from the item of the text):
//   Up, Left / Down, Right    the item before / after the choice (from none: the first)
//   Home, End                 the first, the last item
//   PageUp, PageDown          DropDownCount - 1 items back or on
//   Alt+Down, Alt+Up, F4      open the list (its window takes the keys until it closes)
//   a character               csDropDownList: type-ahead, as in the list box
// Each change is the user's choice (OnChange, OnSelect). Enter and Escape go on to the form.

void TComboBox::KeyDown(int& Key, TShiftState Shift)
{
    TCustomControl::KeyDown(Key, Shift);
    if (Key != 0 && ChoiceKey(Key, Shift))
        Key = 0;
}

bool TComboBox::ChoiceKey(int key, TShiftState shift)
{
    if (key == VK_F4 || (shift.Contains(ssAlt) && (key == VK_DOWN || key == VK_UP))) {
        DropDown();
        return true;
    }
    int n = FItems->Count();
    int cur = FStyle == csDropDown ? FItems->IndexOfText(Text()) : ItemIndex();
    int target = -2;
    bool list = FStyle == csDropDownList;
    switch (key) {
    case VK_UP: target = cur < 0 ? 0 : cur - 1; break;
    case VK_DOWN: target = cur < 0 ? 0 : cur + 1; break;
    case VK_LEFT: if (list) target = cur < 0 ? 0 : cur - 1; break;
    case VK_RIGHT: if (list) target = cur < 0 ? 0 : cur + 1; break;
    case VK_HOME: if (list) target = 0; break;
    case VK_END: if (list) target = n - 1; break;
    case VK_PRIOR: target = std::max(0, cur - (FDropDownCount - 1)); break;
    case VK_NEXT: target = cur + (FDropDownCount - 1); break;
    default: break;
    }
    if (target == -2)
        return false;
    if (n > 0)
        ChooseByUser(std::clamp(target, 0, n - 1));
    return true;
}

void TComboBox::KeyPressChar(std::string& Key)
{
    TComponentGuard alive(this);
    TCustomControl::KeyPressChar(Key);
    if (!alive.Alive() || Key.empty() || (unsigned char)Key[0] < ' ' || FStyle != csDropDownList)
        return;
    int found = FTypeAhead.Find(*FItems, Key, CurrentBackend() ? CurrentBackend()->TickCount() : 0);
    Key.clear();
    if (found >= 0)
        ChooseByUser(found);
}

// A left press on the box (csDropDownList) or on its button opens the list; the press goes on
// in the list, so a drag there and a release on an item take it.
void TComboBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TComponentGuard alive(this);
    if (Button == mbLeft && CanFocus() && !HasFocus())
        SetFocus();
    if (!alive.Alive())
        return;
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (!alive.Alive() || Button != mbLeft)
        return;
    if (FStyle == csDropDownList || ButtonRect().Contains({X, Y})) {
        FButtonDown = true;
        DropDown();
    }
}

void TComboBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft && FButtonDown) {
        FButtonDown = false;
        Invalidate();
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

// Only a box with the focus takes the wheel (so that the wheel over a dialog changes no choice
// by accident): a notch up the item before, down the item after.
bool TComboBox::DoMouseWheelDown(TShiftState Shift, TPoint MousePos)
{
    if (TCustomControl::DoMouseWheelDown(Shift, MousePos))
        return true;
    if (!HasFocus() || FItems->Count() == 0)
        return false;
    ChooseByUser(std::min(FItems->Count() - 1, ItemIndex() + 1));
    return true;
}

bool TComboBox::DoMouseWheelUp(TShiftState Shift, TPoint MousePos)
{
    if (TCustomControl::DoMouseWheelUp(Shift, MousePos))
        return true;
    if (!HasFocus() || FItems->Count() == 0)
        return false;
    ChooseByUser(std::max(0, ItemIndex() - 1));
    return true;
}

void TComboBox::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_SETFOCUS:
        Invalidate();
        break;
    case WM_KILLFOCUS:
        Invalidate();
        CloseDropDown(false);
        break;
    case CM_ENABLEDCHANGED:
        CloseDropDown(false);
        UpdateEdit();
        break;
    case WM_CANCELMODE:
        // The list opening takes the keys from this window; the button stays down while the
        // press that opened it is held (ButtonReleased).
        if (FButtonDown && !DroppedDown()) {
            FButtonDown = false;
            Invalidate();
        }
        break;
    default:
        break;
    }
    TCustomControl::Dispatch(Message);
}

// ---------------------------------------------------------------------------------------------
// Painting: a sunken edge round a field in the window colour and the drop-down button, raised,
// held down while the press that opened the list is. csDropDownList with the focus shows its
// text on the highlight with a focus rectangle; disabled, the field takes the face colour and
// the text is grey.

TRect TComboBox::ButtonRect() const
{
    TRect c = ClientRect();
    return {std::max(c.Left, c.Right - ButtonWidth), c.Top, c.Right, c.Bottom};
}

void TComboBox::PaintNonClient(TCanvas* canvas)
{
    TRect r{0, 0, Width(), Height()};
    DrawSunkenEdge(canvas, r);
}

void TComboBox::Paint()
{
    TCanvas* c = Canvas();
    TRect client = ClientRect();
    TRect button = ButtonRect();
    TRect field{client.Left, client.Top, button.Left, client.Bottom};
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Enabled() ? Color() : clBtnFace);
    c->FillRect(field);
    c->Font()->Assign(Font());
    TRect inner{field.Left + 1, field.Top + 1, field.Right - 1, field.Bottom - 1};
    bool highlight = FStyle == csDropDownList && Focused() && Enabled();
    if (highlight) {
        c->Brush()->SetColor(clHighlight);
        c->FillRect(inner);
        c->Font()->SetColor(clHighlightText);
    } else if (!Enabled()) {
        c->Font()->SetColor(clGrayText);
    }
    std::string text = Text();
    int y = inner.Top + (inner.Height() - c->TextHeight("0")) / 2;
    c->Brush()->SetStyle(bsClear);
    c->TextRect(inner, inner.Left + 1, y, text);
    c->Brush()->SetStyle(bsSolid);
    if (highlight) {
        c->Font()->SetColor(clWindowText);
        c->DrawFocusRect(inner);
    }
    DrawScrollDownButton(c, button, Enabled(), FButtonDown);
}

bool TComboBox::AccessibleText(TAccessibleText& text) const
{
    if (TEdit* edit = EditControl())
        return edit->AccessibleText(text);
    text.Text = Text();
    text.Caret = int(text.Text.size());
    return true;
}

bool TComboBox::AccessibleInsertText(int offset, const std::string& text)
{
    TEdit* edit = EditControl();
    return edit && edit->AccessibleInsertText(offset, text);
}

bool TComboBox::AccessibleDeleteText(int from, int to)
{
    TEdit* edit = EditControl();
    return edit && edit->AccessibleDeleteText(from, to);
}

bool TComboBox::AccessibleSetSelection(int anchor, int caret)
{
    TEdit* edit = EditControl();
    return edit && edit->AccessibleSetSelection(anchor, caret);
}

TAccessibleStates TComboBox::AccessibleStates() const
{
    TAccessibleStates s = TCustomControl::AccessibleStates().Include(asExpandable);
    if (DroppedDown())
        s.Include(asExpanded);
    return s;
}

bool TComboBox::DoAccessibleItemAction(int index, std::string_view action)
{
    if (action != AccessibleClick || index < 0 || index >= FItems->Count() || !AccessibleStates().Contains(asEnabled) || !IsShowing())
        return false;
    ChooseByUser(index);
    return true;
}

TAccessibleItem TComboBox::AccessibleItem(int index) const
{
    TAccessibleItem item{arListItem, FItems->Strings(index), {}};
    item.States = AccessibleStates() - TAccessibleStates{asFocusable, asFocused};
    item.States.Include(asSelectable);
    if (index == ItemIndex())
        item.States.Include(asSelected);
    return item;
}
