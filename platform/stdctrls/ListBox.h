// TListBox: a windowed list of items in rows, one or many of them selected, scrolled by a
// classic vertical bar, the keys, type-ahead and the wheel; its rows drawn in the selection
// colours or by the owner. The items and their selection are a TListModel.
#pragma once

#include "ControlScrollBar.h"
#include "ListModel.h"
#include "platform/controls/BorderStyle.h"
#include "platform/controls/CustomControl.h"
#include "platform/controls/TimerQueue.h"
#include "platform/core/Set.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

enum TListBoxStyle : std::uint8_t { lbStandard, lbOwnerDrawFixed };
inline constexpr std::array<std::pair<TListBoxStyle, std::string_view>, 2> ListBoxStyleNames = {{
    {lbStandard, "lbStandard"}, {lbOwnerDrawFixed, "lbOwnerDrawFixed"},
}};

// What an owner-drawn item is: selected, with the focus, of a disabled control, or the edit
// part of a combo box.
enum TOwnerDrawStateFlag : std::uint8_t { odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault, odComboBoxEdit };
using TOwnerDrawState = TSet<TOwnerDrawStateFlag>;
// Rect in the control's client coordinates; the canvas stands there with the item's colours set.
using TDrawItemEvent = TEvent<void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)>;

class TListBox : public TCustomControl, private TListModelClient {
public:
    // Rows one wheel notch scrolls.
    static constexpr int WheelRows = 3;
    // A held arrow or track, and a drag beyond the rows, repeat: first after the delay.
    static constexpr int ScrollRepeatDelay = 400;
    static constexpr int ScrollRepeatInterval = 50;

    explicit TListBox(TComponent* AOwner);
    ~TListBox() override;

    std::string ClassName() const override { return "TListBox"; }

    // A list named by its label, its items selectable and the chosen ones selected.
    TAccessibleRole AccessibleRole() const override { return arList; }
    std::string AccessibleName() const override { return AccessibleLabelledName(); }
    int AccessibleItemCount() const override { return Count(); }
    TAccessibleItem AccessibleItem(int index) const override;
    // Items in view only; `click` scrolls the item into view and clicks it, as the pointer
    // selects (a multi-selection's click toggles or selects as it would).
    TRect AccessibleItemBounds(int index) const override;
    std::vector<std::string> AccessibleItemActions(int) const override { return {std::string(AccessibleClick)}; }
    bool DoAccessibleItemAction(int index, std::string_view action) override;

    // bsSingle (the default): a sunken two-pixel edge.
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    // With MultiSelect: Shift extends from the anchor and Ctrl adds, as in a file list; off,
    // every click and Space toggle one item.
    bool ExtendedSelect() const { return FExtendedSelect; }
    void SetExtendedSelect(bool value);
    // The rows' height in lbOwnerDrawFixed; lbStandard rows are as high as the font's text.
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int value);
    // The chosen item, -1 for none; in a multi-selection the item with the focus.
    int ItemIndex() const { return FItems->ItemIndex(); }
    void SetItemIndex(int value);
    TStrings* Items() const { return FItems.get(); }
    void SetItems(const TStrings* value);
    TListModel* Model() const { return FItems.get(); }
    bool MultiSelect() const { return FItems->MultiSelect(); }
    void SetMultiSelect(bool value);
    // A bad index raises EInvalidOperation.
    bool Selected(int index) const { return FItems->Selected(index); }
    void SetSelected(int index, bool value) { FItems->SetSelected(index, value); }
    int SelCount() const { return FItems->SelCount(); }
    bool Sorted() const { return FItems->Sorted(); }
    void SetSorted(bool value) { FItems->SetSorted(value); }
    TListBoxStyle Style() const { return FStyle; }
    void SetStyle(TListBoxStyle value);
    // The first row in view.
    int TopIndex() const { return FItems->TopIndex(); }
    void SetTopIndex(int value) { FItems->SetTopIndex(value); }
    int Count() const { return FItems->Count(); }
    void Clear() { FItems->Clear(); }
    void SelectAll() { FItems->SelectAll(); }
    void ClearSelection() { FItems->ClearSelection(); }

    // lbOwnerDrawFixed: draws each visible item; without it the standard look is drawn.
    TDrawItemEvent OnDrawItem;

    // The height of a row, where an item lies in the client (also out of view), and the item
    // under a client point (-1 outside the rows; with `existing` off, the nearest row's item).
    int RowHeight() const;
    TRect ItemRect(int index) const;
    int ItemAtPos(TPoint p, bool existing) const;
    // Rows that fit whole, at least one.
    int VisibleRows() const;
    // The bar in client coordinates; empty while every item is in view.
    TRect ScrollBarRect() const;

    int DialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
    TRect BorderWidths() const override;
    void PaintNonClient(TCanvas* canvas) override;
    bool PaintsOpaque() const override { return true; }
    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;
    // One row: the standard look (highlight and text, the focus rectangle), or OnDrawItem
    // over the item's background when the style is owner-drawn.
    virtual void DrawItem(int index, TRect rect, TOwnerDrawState state);
    void KeyDown(int& Key, TShiftState Shift) override;
    void KeyPressChar(std::string& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override;
    bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override;
    void Resize() override;
    // The user changed the choice or the selection (a click, a key, type-ahead): OnClick.
    virtual void UserSelected();
    // The area the rows fill: the client less the bar.
    TRect RowsArea() const;
    // The item a key moves the focus to, from `from`.
    int KeyTarget(int key, int from) const;
    // Moves the focus to an item as a key or a click with `Shift` would (`toggle`: as Ctrl+Space).
    void SelectByUser(int index, TShiftState Shift, bool toggle);
    bool BarHeld() const { return FBarPart != TScrollBarPart::None; }
    bool BarMouseDown(TPoint p);

private:
    void ListChanged(TListChange change) override;
    void UpdatePage();
    TControlScrollBar Bar() const;
    void BarStep(const TControlScrollBar& bar, TScrollBarPart part);
    void StartRepeat(int delay);
    void StopRepeat();
    void Repeat();
    void DragTo(TPoint p);

    std::unique_ptr<TListModel> FItems;
    TBorderStyle FBorderStyle = bsSingle;
    bool FExtendedSelect = true;
    int FItemHeight = 13;
    TListBoxStyle FStyle = lbStandard;
    // A drag of the left button over the rows, and whether it adds to the selection (Ctrl).
    bool FDragging = false;
    bool FDragAdds = false;
    TScrollBarPart FBarPart = TScrollBarPart::None;
    bool FBarPartHot = false;
    int FDragOffset = 0;
    TPoint FPointer;
    TTimerId FRepeatTimer = 0;
    TTypeAhead FTypeAhead;
};
