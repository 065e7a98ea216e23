// TListBox. Sections: construction and properties; geometry; the scroll bar and its repeat;
// keyboard; mouse and wheel; painting.
#include "ListBox.h"

#include "platform/controls/Backend.h"
#include "platform/graphics/Edges.h"
#include "platform/graphics/Graphics.h"

#include <algorithm>

// ---------------------------------------------------------------------------------------------
// Construction and properties

TListBox::TListBox(TComponent* AOwner)
    : TCustomControl(AOwner)
    , FItems(std::make_unique<TListModel>())
{
    SetControlStyle({csCaptureMouse, csDoubleClicks});
    SetBounds(0, 0, 121, 97);
    SetParentColor(false);
    SetColor(clWindow);
    SetTabStop(true);
    FItems->SetClient(this);
}

TListBox::~TListBox()
{
    StopTimer(FRepeatTimer);
    FItems->SetClient(nullptr);
}

void TListBox::SetBorderStyle(TBorderStyle value)
{
    if (value == FBorderStyle)
        return;
    FBorderStyle = value;
    UpdatePage();
    Invalidate();
}

void TListBox::SetExtendedSelect(bool value)
{
    FExtendedSelect = value;
}

void TListBox::SetItemHeight(int value)
{
    if (value < 1 || value == FItemHeight)
        return;
    FItemHeight = value;
    UpdatePage();
    Invalidate();
}

void TListBox::SetItemIndex(int value)
{
    FItems->SetItemIndex(value);
    FItems->MakeVisible(FItems->ItemIndex());
}

void TListBox::SetItems(const TStrings* value)
{
    FItems->Assign(value);
}

void TListBox::SetMultiSelect(bool value)
{
    FItems->SetMultiSelect(value);
}

void TListBox::SetStyle(TListBoxStyle value)
{
    if (value == FStyle)
        return;
    FStyle = value;
    UpdatePage();
    Invalidate();
}

void TListBox::ListChanged(TListChange change)
{
    if (change == TListChange::Items)
        UpdatePage();
    Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Geometry

TRect TListBox::BorderWidths() const
{
    if (FBorderStyle == bsSingle)
        return {2, 2, 2, 2};
    return {};
}

void TListBox::PaintNonClient(TCanvas* canvas)
{
    if (FBorderStyle != bsSingle)
        return;
    TRect r{0, 0, Width(), Height()};
    DrawSunkenEdge(canvas, r);
}

int TListBox::RowHeight() const
{
    if (FStyle == lbOwnerDrawFixed)
        return FItemHeight;
    TCanvas measure;
    measure.Font()->Assign(Font());
    return std::max(1, measure.TextHeight("0"));
}

int TListBox::VisibleRows() const
{
    return std::max(1, ClientHeight() / RowHeight());
}

// The bar shows once the items are more than fit.
TRect TListBox::ScrollBarRect() const
{
    TRect c = ClientRect();
    if (Count() <= VisibleRows() || c.Width() < ScrollBarSize)
        return {};
    return {c.Right - ScrollBarSize, c.Top, c.Right, c.Bottom};
}

TRect TListBox::RowsArea() const
{
    TRect c = ClientRect();
    if (TRect bar = ScrollBarRect(); !bar.IsEmpty())
        c.Right = bar.Left;
    return c;
}

TRect TListBox::ItemRect(int index) const
{
    TRect area = RowsArea();
    int h = RowHeight();
    int top = area.Top + (index - TopIndex()) * h;
    return {area.Left, top, area.Right, top + h};
}

int TListBox::ItemAtPos(TPoint p, bool existing) const
{
    TRect area = RowsArea();
    if (existing && !area.Contains(p))
        return -1;
    int h = RowHeight();
    int row = p.Y >= area.Top ? (p.Y - area.Top) / h : -1 - (area.Top - p.Y - 1) / h;
    int index = TopIndex() + row;
    if (existing)
        return index < Count() ? index : -1;
    return Count() == 0 ? -1 : std::clamp(index, 0, Count() - 1);
}

void TListBox::UpdatePage()
{
    FItems->SetPageRows(VisibleRows());
}

void TListBox::Resize()
{
    UpdatePage();
    Invalidate();
    TCustomControl::Resize();
}

// ---------------------------------------------------------------------------------------------
// The scroll bar and its repeat

TControlScrollBar TListBox::Bar() const
{
    TControlScrollBar b;
    b.Vertical = true;
    b.Rect = ScrollBarRect();
    b.Page = VisibleRows();
    b.Max = FItems->MaxTopIndex();
    b.Position = TopIndex();
    b.Line = 1;
    if (!b.Rect.IsEmpty())
        b.Layout();
    return b;
}

void TListBox::BarStep(const TControlScrollBar& b, TScrollBarPart part)
{
    switch (part) {
    case TScrollBarPart::LineBack: SetTopIndex(b.Position - 1); break;
    case TScrollBarPart::LineForward: SetTopIndex(b.Position + 1); break;
    case TScrollBarPart::PageBack: SetTopIndex(b.Position - b.Page); break;
    case TScrollBarPart::PageForward: SetTopIndex(b.Position + b.Page); break;
    case TScrollBarPart::Thumb:
    case TScrollBarPart::None: break;
    }
}

bool TListBox::BarMouseDown(TPoint p)
{
    TControlScrollBar b = Bar();
    if (b.Rect.IsEmpty() || !b.Rect.Contains(p))
        return false;
    TScrollBarPart part = b.PartAt(p);
    if (part == TScrollBarPart::Thumb)
        FDragOffset = p.Y - b.ThumbStart;
    else if (part != TScrollBarPart::None)
        StartRepeat(ScrollRepeatDelay);
    BarStep(b, part);
    FBarPart = part;
    FBarPartHot = true;
    Invalidate();
    return true;
}

void TListBox::StartRepeat(int delay)
{
    StopTimer(FRepeatTimer);
    FRepeatTimer = StartTimer(delay, [this, delay] {
        if (delay != ScrollRepeatInterval)
            StartRepeat(ScrollRepeatInterval);
        Repeat();
    });
}

void TListBox::StopRepeat()
{
    StopTimer(FRepeatTimer);
    FRepeatTimer = 0;
}

// A held arrow steps while the pointer is on it, the track pages until the thumb reaches the
// pointer; a drag above or below the rows scrolls a row further each time.
void TListBox::Repeat()
{
    if (BarHeld()) {
        TControlScrollBar b = Bar();
        if (b.PartAt(FPointer) == FBarPart)
            BarStep(b, FBarPart);
    } else if (FDragging) {
        TRect area = RowsArea();
        if (FPointer.Y < area.Top)
            SetTopIndex(TopIndex() - 1);
        else if (FPointer.Y >= area.Top + VisibleRows() * RowHeight())
            SetTopIndex(TopIndex() + 1);
        else
            StopRepeat();
        DragTo(FPointer);
    } else {
        StopRepeat();
    }
}

// ---------------------------------------------------------------------------------------------
// Keyboard
//
//   Up, Down        a row; PageUp, PageDown: to the first or last row in view, then a page on
//   Home, End       the first, the last item
//   single          the key chooses the item it reaches
//   extended        the item alone; Shift: the range from the anchor (Ctrl+Shift adds it);
//                   Ctrl: only the focus moves; Ctrl+Space toggles the focused item
//   multi           the focus moves; Space toggles the focused item
//   a character     type-ahead: the next item starting with the characters typed within
//                   TTypeAhead::Timeout; one character typed again goes on to the next such item

int TListBox::KeyTarget(int key, int from) const
{
    int n = Count();
    if (n == 0)
        return -1;
    int page = VisibleRows();
    int top = TopIndex();
    int cur = std::max(from, 0);
    switch (key) {
    case VK_UP: return from < 0 ? 0 : std::max(0, cur - 1);
    case VK_DOWN: return from < 0 ? 0 : std::min(n - 1, cur + 1);
    case VK_HOME: return 0;
    case VK_END: return n - 1;
    case VK_PRIOR: return std::max(0, cur == top ? cur - page + 1 : top);
    case VK_NEXT: {
        int last = std::min(n - 1, top + page - 1);
        return std::min(n - 1, cur == last ? cur + page - 1 : last);
    }
    default: return -2;
    }
}

void TListBox::SelectByUser(int index, TShiftState Shift, bool toggle)
{
    if (index < 0 || index >= Count())
        return;
    TListModel* m = FItems.get();
    int before = m->ItemIndex();
    int selBefore = m->SelCount();
    if (!m->MultiSelect()) {
        m->SetItemIndex(index);
    } else if (!FExtendedSelect) {
        m->SetCaretIndex(index);
        if (toggle)
            m->SetSelected(index, !m->Selected(index));
    } else if (toggle) {
        m->SetCaretIndex(index);
        m->SetSelected(index, !m->Selected(index));
        m->SetAnchor(index);
    } else if (Shift.Contains(ssShift)) {
        int anchor = m->Anchor() >= 0 ? m->Anchor() : index;
        m->SelectRange(anchor, index, Shift.Contains(ssCtrl));
        m->SetCaretIndex(index);
        m->SetAnchor(anchor);
    } else if (Shift.Contains(ssCtrl)) {
        m->SetCaretIndex(index);
    } else {
        m->SetItemIndex(index);
    }
    m->MakeVisible(index);
    if (m->ItemIndex() != before || m->SelCount() != selBefore || m->MultiSelect())
        UserSelected();
}

void TListBox::UserSelected()
{
    Click();
}

void TListBox::KeyDown(int& Key, TShiftState Shift)
{
    TCustomControl::KeyDown(Key, Shift);
    if (Key == 0)
        return;
    if (Key == VK_SPACE && MultiSelect() && (!FExtendedSelect || Shift.Contains(ssCtrl))) {
        int at = std::max(0, ItemIndex());
        if (at < Count())
            SelectByUser(at, Shift, true);
        Key = 0;
        return;
    }
    int target = KeyTarget(Key, ItemIndex());
    if (target == -2)
        return;
    Key = 0;
    if (target < 0)
        return;
    TShiftState mods = Shift * TShiftState{ssShift, ssCtrl};
    if (target == ItemIndex() && !(MultiSelect() && FExtendedSelect && mods.Empty() && SelCount() != 1)) {
        FItems->MakeVisible(target);
        return;
    }
    SelectByUser(target, mods, false);
}

void TListBox::KeyPressChar(std::string& Key)
{
    TComponentGuard alive(this);
    TCustomControl::KeyPressChar(Key);
    if (!alive.Alive() || Key.empty() || (unsigned char)Key[0] < ' ')
        return;
    int found = FTypeAhead.Find(*FItems, Key, CurrentBackend() ? CurrentBackend()->TickCount() : 0);
    Key.clear();
    if (found >= 0)
        SelectByUser(found, {}, false);
}

// ---------------------------------------------------------------------------------------------
// Mouse and wheel
//
//   press on a row     chooses it as a key would with the press's Shift and Ctrl (extended:
//                      Ctrl toggles; multi: every press toggles)
//   drag               single: the choice follows the pointer; extended: the range from the
//                      anchor follows it; above or below the rows the list scrolls after it
//   release            ends the drag; OnClick told of the change at the press
//   double click       OnDblClick (the press before chose the row)
//   bar                arrows, track and thumb as the memo's bar
//   wheel              WheelRows a notch, the selection stays

void TListBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft && CanFocus() && !Focused())
        SetFocus();
    TComponentGuard alive(this);
    if (Button == mbLeft && alive.Alive()) {
        FPointer = {X, Y};
        if (!BarMouseDown({X, Y}) && !Shift.Contains(ssDouble)) {
            int index = ItemAtPos({X, Y}, true);
            if (index >= 0) {
                bool toggle = MultiSelect() && (!FExtendedSelect || (Shift.Contains(ssCtrl) && !Shift.Contains(ssShift)));
                FDragging = !MultiSelect() || FExtendedSelect;
                FDragAdds = Shift.Contains(ssCtrl);
                SelectByUser(index, Shift * TShiftState{ssShift, ssCtrl}, toggle);
            }
        }
    }
    if (alive.Alive())
        TCustomControl::MouseDown(Button, Shift, X, Y);
}

// Beyond the rows the nearest row in view; Repeat scrolls further.
void TListBox::DragTo(TPoint p)
{
    int index = ItemAtPos(p, false);
    if (index >= 0)
        index = std::clamp(index, TopIndex(), std::min(Count() - 1, TopIndex() + VisibleRows() - 1));
    if (index < 0 || index == ItemIndex())
        return;
    TListModel* m = FItems.get();
    if (!m->MultiSelect()) {
        SelectByUser(index, {}, false);
        return;
    }
    if (FDragAdds) {
        // A Ctrl drag toggled its first item; the rest takes that item's state.
        bool state = m->Anchor() >= 0 && m->Selected(m->Anchor());
        m->SetCaretIndex(index);
        int a = std::min(index, m->Anchor()), b = std::max(index, m->Anchor());
        for (int i = a; i <= b; ++i)
            m->SetSelected(i, state);
        m->MakeVisible(index);
        UserSelected();
        return;
    }
    SelectByUser(index, {ssShift}, false);
}

void TListBox::MouseMove(TShiftState Shift, int X, int Y)
{
    FPointer = {X, Y};
    if (FDragging) {
        DragTo({X, Y});
        TRect area = RowsArea();
        bool outside = Y < area.Top || Y >= area.Top + VisibleRows() * RowHeight();
        if (!outside)
            StopRepeat();
        else if (!FRepeatTimer)
            StartRepeat(ScrollRepeatInterval);
    } else if (FBarPart == TScrollBarPart::Thumb) {
        if (auto position = Bar().PositionForThumb(Y - FDragOffset))
            SetTopIndex(*position);
    } else if (BarHeld()) {
        bool hot = Bar().PartAt({X, Y}) == FBarPart;
        if (hot != FBarPartHot) {
            FBarPartHot = hot;
            Invalidate();
        }
    }
    TCustomControl::MouseMove(Shift, X, Y);
}

void TListBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft) {
        FDragging = false;
        StopRepeat();
        if (BarHeld()) {
            FBarPart = TScrollBarPart::None;
            Invalidate();
        }
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

bool TListBox::DoMouseWheelDown(TShiftState Shift, TPoint MousePos)
{
    if (TCustomControl::DoMouseWheelDown(Shift, MousePos))
        return true;
    SetTopIndex(TopIndex() + WheelRows);
    return true;
}

bool TListBox::DoMouseWheelUp(TShiftState Shift, TPoint MousePos)
{
    if (TCustomControl::DoMouseWheelUp(Shift, MousePos))
        return true;
    SetTopIndex(TopIndex() - WheelRows);
    return true;
}

void TListBox::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        Invalidate();
        break;
    case CM_FONTCHANGED:
        UpdatePage();
        break;
    case WM_CANCELMODE:
    case CM_ENABLEDCHANGED:
        FDragging = false;
        StopRepeat();
        if (BarHeld()) {
            FBarPart = TScrollBarPart::None;
            Invalidate();
        }
        break;
    default:
        break;
    }
    TCustomControl::Dispatch(Message);
}

// ---------------------------------------------------------------------------------------------
// Painting
//
// Only the rows in view are drawn, so a long list paints as fast as a short one. A selected
// row is filled with the highlight colour and its text drawn in the highlight text colour;
// disabled, the text is grey and a selected row is filled with the face colour. The focused
// item (the first one while none is chosen) gets a dotted focus rectangle.

void TListBox::DrawItem(int index, TRect rect, TOwnerDrawState state)
{
    TCanvas* c = Canvas();
    c->FillRect(rect);
    if (FStyle == lbOwnerDrawFixed && OnDrawItem) {
        OnDrawItem(this, index, rect, state);
        return;
    }
    c->Brush()->SetStyle(bsClear);
    c->TextRect(rect, rect.Left + 2, rect.Top, FItems->Strings(index));
    c->Brush()->SetStyle(bsSolid);
}

void TListBox::Paint()
{
    TCanvas* c = Canvas();
    TRect area = RowsArea();
    int h = RowHeight();
    int focusItem = Count() == 0 ? -1 : std::max(0, ItemIndex());
    bool focused = Focused();
    int top = TopIndex();
    int last = std::min(Count(), top + area.Height() / h + 1);
    for (int i = top; i < last; ++i) {
        TRect r = ItemRect(i);
        TOwnerDrawState state;
        bool selected = FItems->Selected(i);
        if (selected)
            state.Include(odSelected);
        if (!Enabled())
            state.Include(odDisabled);
        if (focused && i == focusItem)
            state.Include(odFocused);
        c->Font()->Assign(Font());
        c->Brush()->SetStyle(bsSolid);
        if (selected && Enabled()) {
            c->Brush()->SetColor(clHighlight);
            c->Font()->SetColor(clHighlightText);
        } else {
            c->Brush()->SetColor(selected ? clBtnFace : Color());
            if (!Enabled())
                c->Font()->SetColor(clGrayText);
        }
        DrawItem(i, r, state);
        if (state.Contains(odFocused)) {
            c->Font()->SetColor(clWindowText);
            c->DrawFocusRect(r);
        }
    }
    // Below the last row, the background.
    int bottom = top + (last - top);
    TRect rest{area.Left, ItemRect(bottom).Top, area.Right, area.Bottom};
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    if (!rest.IsEmpty())
        c->FillRect(rest);
    if (focused && Count() == 0)
        c->DrawFocusRect({area.Left, area.Top, area.Right, area.Top + h});
    TControlScrollBar b = Bar();
    if (!b.Rect.IsEmpty())
        b.Paint(c, Enabled(), BarHeld() && FBarPartHot ? FBarPart : TScrollBarPart::None);
}

TRect TListBox::AccessibleItemBounds(int index) const
{
    if (index < TopIndex() || index >= TopIndex() + VisibleRows() || index >= Count())
        return {};
    return ItemRect(index);
}

bool TListBox::DoAccessibleItemAction(int index, std::string_view action)
{
    if (action != AccessibleClick || index < 0 || index >= Count() || !AccessibleStates().Contains(asEnabled) || !IsShowing())
        return false;
    if (index < TopIndex())
        SetTopIndex(index);
    else if (index >= TopIndex() + VisibleRows())
        SetTopIndex(index - VisibleRows() + 1);
    TRect r = ItemRect(index);
    return AccessibleMouseClick({r.Left + 2, (r.Top + r.Bottom) / 2});
}

TAccessibleItem TListBox::AccessibleItem(int index) const
{
    TAccessibleItem item{arListItem, FItems->Strings(index), {}};
    item.States = AccessibleStates() - TAccessibleStates{asFocusable, asFocused};
    item.States.Include(asSelectable);
    if (Selected(index) || (!MultiSelect() && index == ItemIndex()))
        item.States.Include(asSelected);
    return item;
}
