// TMemo. Sections: construction and properties; rows (wrapping the lines); caret geometry and
// blink; places in the text, words, the selection; editing and the clipboard; scroll bars and
// their repeat; keyboard and mouse; painting; the cursor.
#include "Memo.h"
#include "AccessibleTextChange.h"

#include "platform/controls/Clipboard.h"
#include "platform/controls/Menus.h"
#include "platform/graphics/Edges.h"
#include "platform/graphics/Graphics.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

const std::string kEmpty;

}

// ---------------------------------------------------------------------------------------------
// Construction and properties

TMemo::TMemo(TComponent* AOwner)
    : TCustomControl(AOwner)
    , FLines(std::make_unique<TStringList>())
    , FEditor(FLines.get(), true)
{
    SetControlStyle({csCaptureMouse, csClickEvents, csDoubleClicks});
    SetBounds(0, 0, 185, 89);
    SetParentColor(false);
    SetColor(clWindow);
    SetTabStop(true);
    FLines->OnChange = [this](TObject*) { LinesChanged(); };
}

TMemo::~TMemo()
{
    StopTimer(FCaretTimer);
    StopTimer(FRepeatTimer);
    FLines->OnChange = nullptr;
}

void TMemo::SetAlignment(TAlignment value)
{
    FAlignment = value;
    Invalidate();
}

void TMemo::SetBorderStyle(TBorderStyle value)
{
    if (value == FBorderStyle)
        return;
    FBorderStyle = value;
    FRowsValid = false;
    Invalidate();
}

void TMemo::SetHideSelection(bool value)
{
    FHideSelection = value;
    Invalidate();
}

void TMemo::SetLines(const TStrings* value)
{
    FLines->Assign(value);
}

void TMemo::SetReadOnly(bool value)
{
    FReadOnly = value;
    FEditor.SetReadOnly(value);
}

void TMemo::SetScrollBars(TScrollStyle value)
{
    if (value == FScrollBars)
        return;
    FScrollBars = value;
    FBarPart = TScrollBarPart::None;
    FRowsValid = false;
    FTopRow = std::clamp(FTopRow, 0, RowCount() - 1);
    Invalidate();
}

void TMemo::SetWantReturns(bool value)
{
    FWantReturns = value;
}

void TMemo::SetWordWrap(bool value)
{
    FWordWrap = value;
    FRowsValid = false;
    FScrollX = 0;
    Invalidate();
}

TRect TMemo::BorderWidths() const
{
    if (FBorderStyle == bsSingle)
        return {2, 2, 2, 2};
    return {};
}

void TMemo::PaintNonClient(TCanvas* canvas)
{
    if (FBorderStyle != bsSingle)
        return;
    TRect r{0, 0, Width(), Height()};
    DrawSunkenEdge(canvas, r);
}

// ---------------------------------------------------------------------------------------------
// Rows

// What the bars leave of the client, with one pixel of margin left and right, as the text of
// a classic edit box has.
TRect TMemo::TextArea() const
{
    TRect c = ClientRect();
    if (FScrollBars == ssVertical || FScrollBars == ssBoth)
        c.Right = std::max(c.Left, c.Right - ScrollBarSize);
    if (FScrollBars == ssHorizontal || FScrollBars == ssBoth)
        c.Bottom = std::max(c.Top, c.Bottom - ScrollBarSize);
    return {c.Left + 1, c.Top, std::max(c.Left + 1, c.Right - 1), c.Bottom};
}

int TMemo::LineHeight() const
{
    TCanvas measure;
    measure.Font()->Assign(Font());
    return std::max(1, measure.TextHeight("0"));
}

int TMemo::TextWidth(std::string_view text) const
{
    TCanvas measure;
    measure.Font()->Assign(Font());
    return measure.TextWidth(text);
}

// Greedy wrap at spaces: as many words as fit, the spaces after them on the same row; a word
// wider than the row is cut between characters.
const std::vector<TMemo::TRow>& TMemo::Rows() const
{
    if (FRowsValid)
        return FRows;
    FRows.clear();
    int width = std::max(1, TextArea().Width());
    for (int line = 0; line < FLines->Count(); ++line) {
        const std::string& s = FLines->Strings(line);
        int n = int(s.size());
        if (!FWordWrap || n == 0) {
            FRows.push_back({line, 0, n});
            continue;
        }
        int start = 0;
        while (start < n) {
            int end = start;
            while (end < n) {
                int wordEnd = end;
                while (wordEnd < n && s[std::size_t(wordEnd)] != ' ')
                    ++wordEnd;
                if (TextWidth(std::string_view(s).substr(std::size_t(start), std::size_t(wordEnd - start))) > width) {
                    if (end == start) {
                        int k = TTextEditor::NextInLine(s, start);
                        while (k < wordEnd
                            && TextWidth(std::string_view(s).substr(std::size_t(start), std::size_t(TTextEditor::NextInLine(s, k) - start))) <= width)
                            k = TTextEditor::NextInLine(s, k);
                        end = k;
                    }
                    break;
                }
                end = wordEnd;
                while (end < n && s[std::size_t(end)] == ' ')
                    ++end;
            }
            FRows.push_back({line, start, end - start});
            start = end;
        }
    }
    if (FRows.empty())
        FRows.push_back({0, 0, 0});
    FRowsValid = true;
    return FRows;
}

int TMemo::RowCount() const
{
    return int(Rows().size());
}

int TMemo::VisibleRows() const
{
    return std::max(1, TextArea().Height() / LineHeight());
}

void TMemo::LinesChanged()
{
    FRowsValid = false;
    FEditor.LinesChanged();
    FTopRow = std::clamp(FTopRow, 0, RowCount() - 1);
    Invalidate();
    if (OnChange)
        OnChange(this);
}

void TMemo::Resize()
{
    TCustomControl::Resize();
    FRowsValid = false;
    FTopRow = std::clamp(FTopRow, 0, RowCount() - 1);
}

// ---------------------------------------------------------------------------------------------
// Caret geometry and blink

int TMemo::CaretRow() const
{
    const std::vector<TRow>& rows = Rows();
    for (int i = 0; i < int(rows.size()); ++i) {
        const TRow& r = rows[std::size_t(i)];
        if (r.Line != Caret().Line)
            continue;
        bool last = i + 1 == int(rows.size()) || rows[std::size_t(i + 1)].Line != r.Line;
        if (Caret().Col < r.Start + r.Length || last)
            return i;
    }
    return 0;
}

// The row's visible text (trailing spaces left out) placed by the alignment.
int TMemo::RowX(const TRow& row) const
{
    if (FAlignment == taLeftJustify)
        return 0;
    const std::string& line = row.Line < FLines->Count() ? FLines->Strings(row.Line) : kEmpty;
    std::string_view text = std::string_view(line).substr(std::size_t(row.Start), std::size_t(row.Length));
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    int free = TextArea().Width() - TextWidth(text);
    return FAlignment == taRightJustify ? free : free / 2;
}

int TMemo::XOfColumn(const TRow& row, int column) const
{
    const std::string& line = row.Line < FLines->Count() ? FLines->Strings(row.Line) : kEmpty;
    int count = std::clamp(column - row.Start, 0, row.Length);
    return RowX(row) + TextWidth(std::string_view(line).substr(std::size_t(row.Start), std::size_t(count)));
}

// A wrapped row's last character is the start of the next row, so the caret stops before it;
// the caret stops between characters only.
int TMemo::ColumnAt(const TRow& row, int x) const
{
    const std::vector<TRow>& rows = Rows();
    const TRow* next = &row + 1;
    bool last = next == rows.data() + rows.size() || next->Line != row.Line;
    const std::string& line = row.Line < FLines->Count() ? FLines->Strings(row.Line) : kEmpty;
    const int end = row.Start + row.Length;
    int limit = last || row.Length == 0 ? end : TTextEditor::PrevInLine(line, end);
    int best = row.Start, bestDistance = std::abs(x - XOfColumn(row, row.Start));
    for (int k = TTextEditor::NextInLine(line, row.Start); k <= limit && k > row.Start; k = k < end ? TTextEditor::NextInLine(line, k) : end + 1) {
        int d = std::abs(x - XOfColumn(row, k));
        if (d < bestDistance) {
            best = k;
            bestDistance = d;
        }
    }
    return best;
}

void TMemo::MoveToRow(int row, int x)
{
    const std::vector<TRow>& rows = Rows();
    row = std::clamp(row, 0, int(rows.size()) - 1);
    const TRow& r = rows[std::size_t(row)];
    FEditor.SetCaret({r.Line, ColumnAt(r, x)}, true);
}

void TMemo::SetCaretPos(TPoint value)
{
    FEditor.SetCaret({value.Y, value.X});
    FDesiredX = -1;
    CaretMoved();
}

void TMemo::ScrollToCaret()
{
    int row = CaretRow();
    int visible = VisibleRows();
    if (row < FTopRow)
        FTopRow = row;
    else if (row >= FTopRow + visible)
        FTopRow = row - visible + 1;
    FTopRow = std::clamp(FTopRow, 0, RowCount() - 1);
    if (FWordWrap) {
        FScrollX = 0;
        return;
    }
    int x = XOfColumn(Rows()[std::size_t(row)], Caret().Col);
    int width = TextArea().Width();
    if (x < FScrollX)
        FScrollX = x;
    else if (x >= FScrollX + width)
        FScrollX = x - width + 1;
}

TRect TMemo::CaretRect() const
{
    int row = CaretRow();
    if (row < FTopRow || row >= FTopRow + VisibleRows())
        return {};
    // A caret scrolled out of view sideways by the bar is not shown.
    TRect area = TextArea();
    int x = area.Left + XOfColumn(Rows()[std::size_t(row)], Caret().Col) - FScrollX;
    if (x < area.Left || (!FWordWrap && x >= area.Right))
        return {};
    x = std::min(x, area.Right - 1);
    int lh = LineHeight();
    int y = area.Top + (row - FTopRow) * lh;
    return {x, y, x + 1, y + lh};
}

void TMemo::RestartCaretBlink()
{
    FCaretOn = true;
    StopTimer(FCaretTimer);
    FCaretTimer = 0;
    if (Focused()) {
        FCaretTimer = StartTimer(CaretBlinkTime, [this] {
            FCaretOn = !FCaretOn;
            InvalidateCaret();
        });
    }
}

// Only the caret's pixels paint again.
void TMemo::InvalidateCaret()
{
    TRect r = CaretRect();
    if (r.IsEmpty() || !Visible())
        return;
    if (!Parent()) {
        Invalidate();
        return;
    }
    TRect border = BorderWidths();
    InvalidateRectInWindow(r.Offset(Left() + border.Left, Top() + border.Top));
}

void TMemo::CaretMoved()
{
    ScrollToCaret();
    RestartCaretBlink();
    Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Places in the text, words, the selection

int TMemo::SelStart() const
{
    return FEditor.SelStart();
}

void TMemo::SetSelStart(int value)
{
    FEditor.SetCaret(FEditor.PosOfOffset(value));
    FDesiredX = -1;
    CaretMoved();
}

int TMemo::SelLength() const
{
    return FEditor.SelLength();
}

void TMemo::SetSelLength(int value)
{
    TTextPos from = FEditor.Selection().first;
    FEditor.Select(from, FEditor.PosOfOffset(FEditor.OffsetOf(from) + std::max(0, value)));
    FDesiredX = -1;
    CaretMoved();
}

std::string TMemo::SelText() const
{
    return FEditor.SelText();
}

void TMemo::SetSelText(const std::string& value)
{
    TComponentGuard alive(this);
    bool changed = FEditor.ReplaceSelection(value);
    if (alive.Alive())
        Edited(changed);
}

void TMemo::SelectAll()
{
    FEditor.SelectAll();
    FDesiredX = -1;
    CaretMoved();
}

// The row under a client y, the rows above and below the text area included.
int TMemo::RowAt(int y) const
{
    int dy = y - TextArea().Top, lh = LineHeight();
    int row = FTopRow + (dy >= 0 ? dy / lh : -((lh - 1 - dy) / lh));
    return std::clamp(row, 0, RowCount() - 1);
}

TTextPos TMemo::PosAt(TPoint p) const
{
    const TRow& row = Rows()[std::size_t(RowAt(p.Y))];
    return {row.Line, ColumnAt(row, p.X - TextArea().Left + FScrollX)};
}

// The character whose cell holds the point decides; past a line's end, its last character.
std::pair<TTextPos, TTextPos> TMemo::WordAt(TPoint p) const
{
    const TRow& row = Rows()[std::size_t(RowAt(p.Y))];
    int x = p.X - TextArea().Left + FScrollX;
    int col = ColumnAt(row, x);
    return FEditor.WordAround(row.Line, x < XOfColumn(row, col) ? col - 1 : col);
}

// Characters: the caret follows the pointer. Words: the selection grows from the word of the
// double click by whole words, towards the pointer.
void TMemo::DragSelectTo(TPoint p)
{
    TTextPos anchor = FEditor.Anchor(), caret = Caret();
    if (FDragSelect == TDragSelect::Characters) {
        FEditor.SetCaret(PosAt(p), true);
    } else {
        auto [from, to] = WordAt(p);
        if (from < FWordFrom)
            FEditor.Select(FWordTo, from);
        else
            FEditor.Select(FWordFrom, std::max(to, FWordTo));
    }
    if (FEditor.Anchor() != anchor || Caret() != caret) {
        FDesiredX = -1;
        CaretMoved();
    }
}

// ---------------------------------------------------------------------------------------------
// Editing and the clipboard

void TMemo::Edited(bool changed)
{
    if (!changed)
        return;
    FDesiredX = -1;
    CaretMoved();
}

void TMemo::ClearSelection()
{
    TComponentGuard alive(this);
    bool changed = FEditor.ClearSelection();
    if (alive.Alive())
        Edited(changed);
}

void TMemo::CopyToClipboard()
{
    FEditor.CopyToClipboard();
}

void TMemo::CutToClipboard()
{
    TComponentGuard alive(this);
    bool changed = FEditor.CutToClipboard();
    if (alive.Alive())
        Edited(changed);
}

void TMemo::PasteFromClipboard()
{
    TComponentGuard alive(this);
    bool changed = FEditor.PasteFromClipboard();
    if (alive.Alive())
        Edited(changed);
}

void TMemo::Undo()
{
    RunCommand(TEditCommand::Undo);
}

void TMemo::RunCommand(TEditCommand command)
{
    if (command == TEditCommand::SelectAll) {
        SelectAll();
        return;
    }
    TComponentGuard alive(this);
    const bool changed = RunEditCommand(FEditor, command);
    if (alive.Alive())
        Edited(changed);
}

void TMemo::ShowContextMenu(TPoint client)
{
    ShowTextContextMenu(this, client, FEditor, [this](TEditCommand command) { RunCommand(command); });
}

void TMemo::WheelScroll(int rows)
{
    int top = std::clamp(FTopRow + rows, 0, std::max(0, RowCount() - VisibleRows()));
    if (top == FTopRow)
        return;
    FTopRow = top;
    Invalidate();
}

bool TMemo::DoMouseWheelDown(TShiftState Shift, TPoint MousePos)
{
    if (!TCustomControl::DoMouseWheelDown(Shift, MousePos))
        WheelScroll(WheelRows);
    return true;
}

bool TMemo::DoMouseWheelUp(TShiftState Shift, TPoint MousePos)
{
    if (!TCustomControl::DoMouseWheelUp(Shift, MousePos))
        WheelScroll(-WheelRows);
    return true;
}

bool TMemo::DoMouseWheelRight(TShiftState Shift, TPoint MousePos)
{
    return WheelAcross(1) || TCustomControl::DoMouseWheelRight(Shift, MousePos);
}

bool TMemo::DoMouseWheelLeft(TShiftState Shift, TPoint MousePos)
{
    return WheelAcross(-1) || TCustomControl::DoMouseWheelLeft(Shift, MousePos);
}

bool TMemo::WheelAcross(int notches)
{
    const TControlScrollBar b = Bar(false);
    if (b.Rect.IsEmpty() || FWordWrap)
        return false;
    ScrollBarTo(false, b.Position + notches * WheelRows * b.Line);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Scroll bars and their repeat

TRect TMemo::VertScrollBarRect() const
{
    if (FScrollBars != ssVertical && FScrollBars != ssBoth)
        return {};
    TRect c = ClientRect();
    int bottom = FScrollBars == ssBoth ? std::max(c.Top, c.Bottom - ScrollBarSize) : c.Bottom;
    return {std::max(c.Left, c.Right - ScrollBarSize), c.Top, c.Right, bottom};
}

TRect TMemo::HorzScrollBarRect() const
{
    if (FScrollBars != ssHorizontal && FScrollBars != ssBoth)
        return {};
    TRect c = ClientRect();
    int right = FScrollBars == ssBoth ? std::max(c.Left, c.Right - ScrollBarSize) : c.Right;
    return {c.Left, std::max(c.Top, c.Bottom - ScrollBarSize), right, c.Bottom};
}

// The widest row and a pixel for the caret after it.
int TMemo::ContentWidth() const
{
    int widest = 0;
    for (const TRow& row : Rows()) {
        if (row.Line < FLines->Count())
            widest = std::max(widest, XOfColumn(row, row.Start + row.Length));
    }
    return widest + 1;
}

// The vertical bar counts rows, the horizontal one pixels.
TControlScrollBar TMemo::Bar(bool vertical) const
{
    TControlScrollBar b;
    b.Vertical = vertical;
    b.Rect = vertical ? VertScrollBarRect() : HorzScrollBarRect();
    if (b.Rect.IsEmpty())
        return b;
    if (vertical) {
        b.Page = VisibleRows();
        b.Max = std::max(0, RowCount() - b.Page);
        b.Position = std::min(FTopRow, b.Max);
        b.Line = 1;
    } else if (!FWordWrap) {
        b.Page = TextArea().Width();
        b.Max = std::max(0, std::max(ContentWidth(), FScrollX + b.Page) - b.Page);
        b.Position = std::min(FScrollX, b.Max);
        b.Line = std::max(1, TextWidth("0"));
    }
    b.Layout();
    return b;
}

void TMemo::ScrollBarTo(bool vertical, int position)
{
    TControlScrollBar b = Bar(vertical);
    position = std::clamp(position, 0, b.Max);
    int& target = vertical ? FTopRow : FScrollX;
    if (target == position)
        return;
    target = position;
    Invalidate();
}

void TMemo::BarStep(const TControlScrollBar& b, TScrollBarPart part)
{
    switch (part) {
    case TScrollBarPart::LineBack: ScrollBarTo(b.Vertical, b.Position - b.Line); break;
    case TScrollBarPart::LineForward: ScrollBarTo(b.Vertical, b.Position + b.Line); break;
    case TScrollBarPart::PageBack: ScrollBarTo(b.Vertical, b.Position - b.Page); break;
    case TScrollBarPart::PageForward: ScrollBarTo(b.Vertical, b.Position + b.Page); break;
    case TScrollBarPart::Thumb:
    case TScrollBarPart::None: break;
    }
}

// A press on a bar: an arrow scrolls a line, the track a page towards the press, the thumb
// is taken hold of. The bars and the size box take the press even when there is nothing to
// scroll. A held arrow or track repeats (see Repeat).
bool TMemo::BarMouseDown(TPoint p)
{
    for (bool vertical : {true, false}) {
        TControlScrollBar b = Bar(vertical);
        if (!b.Rect.Contains(p))
            continue;
        TScrollBarPart part = b.Max > 0 ? b.PartAt(p) : TScrollBarPart::None;
        if (part == TScrollBarPart::Thumb)
            FDragOffset = (vertical ? p.Y : p.X) - b.ThumbStart;
        else if (part != TScrollBarPart::None)
            StartRepeat(ScrollRepeatDelay);
        BarStep(b, part);
        FBarPart = part;
        FBarVertical = vertical;
        FBarPartHot = true;
        Invalidate();
        return true;
    }
    TRect c = ClientRect();
    return FScrollBars == ssBoth && p.X >= c.Right - ScrollBarSize && p.Y >= c.Bottom - ScrollBarSize && c.Contains(p);
}

void TMemo::StartRepeat(int delay)
{
    StopTimer(FRepeatTimer);
    FRepeatTimer = StartTimer(delay, [this, delay] {
        if (delay != ScrollRepeatInterval)
            StartRepeat(ScrollRepeatInterval);
        Repeat();
    });
}

void TMemo::StopRepeat()
{
    StopTimer(FRepeatTimer);
    FRepeatTimer = 0;
}

// An arrow steps while the pointer is on it; the track pages until the thumb reaches the
// pointer. A selecting drag outside the text moves the caret a row (or to the pointer's
// column) further each time, and the text scrolls after it.
void TMemo::Repeat()
{
    if (FBarPart != TScrollBarPart::None) {
        TControlScrollBar b = Bar(FBarVertical);
        if (b.PartAt(FPointer) == FBarPart)
            BarStep(b, FBarPart);
    } else if (FDragSelect != TDragSelect::None) {
        DragSelectTo(FPointer);
    } else {
        StopRepeat();
    }
}

// ---------------------------------------------------------------------------------------------
// Keyboard and mouse

void TMemo::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CN_KEYDOWN:
        // Enter breaks the line of an editable memo instead of reaching the form's buttons.
        if (Message.WParam == VK_RETURN && !FReadOnly && FWantReturns) {
            Message.Result = 0;
            return;
        }
        break;
    case CM_FONTCHANGED:
        FRowsValid = false;
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        TCustomControl::Dispatch(Message);
        RestartCaretBlink();
        return;
    case WM_CANCELMODE:
    case CM_ENABLEDCHANGED:
        FDragSelect = TDragSelect::None;
        StopRepeat();
        if (FBarPart != TScrollBarPart::None) {
            FBarPart = TScrollBarPart::None;
            Invalidate();
        }
        break;
    default:
        break;
    }
    TCustomControl::Dispatch(Message);
}

// The editor's keys first (Left and Right, Backspace and Delete, the clipboard's and undo, see
// TTextEditor::Key); Up, Down, PageUp and PageDown step by rows and keep aiming at the column
// they started from; Home and End go to the row's ends, with Ctrl to the text's. With Shift they
// move the caret and keep the selection's other end; without, they leave nothing selected.
// Editing keys replace the selection; a read-only memo only moves, selects and copies.
void TMemo::KeyDown(int& Key, TShiftState Shift)
{
    TComponentGuard alive(this);
    TCustomControl::KeyDown(Key, Shift);
    if (!alive.Alive() || Key == 0)
        return;
    bool ctrl = Shift.Contains(ssCtrl);
    bool shift = Shift.Contains(ssShift);
    if (Key == VK_F10 && shift && !ctrl && !Shift.Contains(ssAlt)) {
        Key = 0;
        TRect caret = CaretRect();
        ShowContextMenu(caret.IsEmpty() ? TPoint{TextArea().Left, TextArea().Top} : TPoint{caret.Left, caret.Bottom});
        return;
    }

    switch (FEditor.Key(Key, Shift)) {
    case TTextEditor::TKeyResult::NotTaken:
        break;
    case TTextEditor::TKeyResult::Taken:
        Key = 0;
        return;
    case TTextEditor::TKeyResult::Moved:
        Key = 0;
        FDesiredX = -1;
        CaretMoved();
        return;
    case TTextEditor::TKeyResult::Edited:
        Key = 0;
        if (alive.Alive())
            Edited(true);
        return;
    }
    if (Key == VK_RETURN) {
        if (FReadOnly || !FWantReturns)
            return;
        Key = 0;
        bool changed = FEditor.UserInsert(sLineBreak, TTextEditor::TEditKind::Typing);
        if (alive.Alive())
            Edited(changed);
        return;
    }

    auto vertical = [&](int rows) {
        int row = CaretRow();
        if (FDesiredX < 0)
            FDesiredX = XOfColumn(Rows()[std::size_t(row)], Caret().Col);
        int desired = FDesiredX;
        MoveToRow(row + rows, desired);
        FDesiredX = desired;
    };
    switch (Key) {
    case VK_UP:
        vertical(-1);
        break;
    case VK_DOWN:
        vertical(1);
        break;
    case VK_PRIOR:
    case VK_NEXT: {
        int page = Key == VK_PRIOR ? -VisibleRows() : VisibleRows();
        FTopRow = std::clamp(FTopRow + page, 0, std::max(0, RowCount() - VisibleRows()));
        vertical(page);
        break;
    }
    case VK_HOME:
        FEditor.SetCaret(ctrl ? TTextPos{} : TTextPos{Caret().Line, Rows()[std::size_t(CaretRow())].Start}, true);
        FDesiredX = -1;
        break;
    case VK_END:
        if (ctrl)
            FEditor.SetCaret(FEditor.TextEnd(), true);
        else
            FEditor.SetCaret({Caret().Line, ColumnAt(Rows()[std::size_t(CaretRow())], 1 << 30)}, true);
        FDesiredX = -1;
        break;
    default:
        return;
    }
    if (!shift)
        FEditor.SetCaret(Caret());
    Key = 0;
    CaretMoved();
}

// Printable characters go in place of the selection, as one run of typing; control characters
// (Enter, Backspace, Tab) are the keys' business.
void TMemo::KeyPressChar(std::string& Key)
{
    TComponentGuard alive(this);
    TCustomControl::KeyPressChar(Key);
    if (!alive.Alive() || FReadOnly || Key.empty() || (unsigned char)Key[0] < 0x20 || Key[0] == 0x7F)
        return;
    bool changed = FEditor.UserInsert(Key, TTextEditor::TEditKind::Typing);
    if (alive.Alive())
        Edited(changed);
}

// A press puts the caret under the pointer and starts selecting from there (with Shift, from
// the selection's fixed end); a double click selects the word under the pointer and goes on
// selecting by words. Presses on the bars are theirs.
void TMemo::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if ((Button == mbLeft || Button == mbRight) && CanFocus() && !Focused()) {
        TComponentGuard alive(this);
        SetFocus();
        if (!alive.Alive())
            return;
    }
    if (Button == mbLeft)
        FPointer = {X, Y};
    if (Button == mbLeft && BarMouseDown({X, Y})) {
        TCustomControl::MouseDown(Button, Shift, X, Y);
        return;
    }
    if (Button == mbLeft) {
        if (Shift.Contains(ssDouble)) {
            std::tie(FWordFrom, FWordTo) = WordAt({X, Y});
            FEditor.Select(FWordFrom, FWordTo);
            FDragSelect = TDragSelect::Words;
        } else {
            FEditor.SetCaret(PosAt({X, Y}), Shift.Contains(ssShift));
            FDragSelect = TDragSelect::Characters;
        }
        FDesiredX = -1;
        CaretMoved();
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

// While a bar part is held:
//   thumb          follows the pointer along the bar, the position in proportion
//   arrow          shows pressed only while the pointer is over it, and repeats there
//   track          repeats while the pointer is on the same side of the thumb
//   release        lets go; nothing else happens
// While selecting, the caret follows the pointer; outside the text it goes on (see Repeat).
void TMemo::MouseMove(TShiftState Shift, int X, int Y)
{
    FPointer = {X, Y};
    if (FDragSelect != TDragSelect::None) {
        DragSelectTo({X, Y});
        TRect area = TextArea();
        bool outside = Y < area.Top || Y >= area.Bottom || (!FWordWrap && (X < area.Left || X >= area.Right));
        if (!outside)
            StopRepeat();
        else if (!FRepeatTimer)
            StartRepeat(ScrollRepeatInterval);
    } else if (FBarPart == TScrollBarPart::Thumb) {
        if (auto position = Bar(FBarVertical).PositionForThumb((FBarVertical ? Y : X) - FDragOffset))
            ScrollBarTo(FBarVertical, *position);
    } else if (FBarPart != TScrollBarPart::None) {
        bool hot = Bar(FBarVertical).PartAt({X, Y}) == FBarPart;
        if (hot != FBarPartHot) {
            FBarPartHot = hot;
            Invalidate();
        }
    }
    TCustomControl::MouseMove(Shift, X, Y);
}

void TMemo::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft) {
        FDragSelect = TDragSelect::None;
        StopRepeat();
    }
    if (Button == mbLeft && FBarPart != TScrollBarPart::None) {
        FBarPart = TScrollBarPart::None;
        Invalidate();
    }
    TComponentGuard alive(this);
    TCustomControl::MouseUp(Button, Shift, X, Y);
    // Over the text, not over the bars.
    TPoint p{X, Y};
    if (alive.Alive() && Button == mbRight && ClientRect().Contains(p) && !VertScrollBarRect().Contains(p)
        && !HorzScrollBarRect().Contains(p))
        ShowContextMenu(p);
}

// ---------------------------------------------------------------------------------------------
// Painting

// Each row's text, then over its selected part the highlight with the text again in the
// highlight's colours, clipped to it, so the glyphs stay where they were. A selected line break
// shows nothing, as in the classic edit box.
void TMemo::Paint()
{
    TCanvas* canvas = Canvas();
    canvas->Font()->Assign(Font());
    if (!Enabled())
        canvas->Font()->SetColor(clGrayText);
    canvas->Brush()->SetStyle(bsClear);
    TRect area = TextArea();
    int lh = LineHeight();
    const std::vector<TRow>& rows = Rows();
    TColor textColor = canvas->Font()->Color();
    auto [selFrom, selTo] = FEditor.Selection();
    bool showSelection = FEditor.HasSelection() && (Focused() || !FHideSelection);
    // The highlighted span of the caret's row, for the caret's colour.
    TRect caretSpan;
    int caretRow = CaretRow();
    for (int i = FTopRow; i < int(rows.size()); ++i) {
        int y = area.Top + (i - FTopRow) * lh;
        if (y >= area.Bottom)
            break;
        const TRow& row = rows[std::size_t(i)];
        if (row.Line >= FLines->Count() || row.Length == 0)
            continue;
        std::string_view text = std::string_view(FLines->Strings(row.Line)).substr(std::size_t(row.Start), std::size_t(row.Length));
        int x = area.Left + RowX(row) - FScrollX;
        canvas->TextRect(area, x, y, text);
        if (!showSelection || row.Line < selFrom.Line || row.Line > selTo.Line)
            continue;
        int from = std::max(row.Start, row.Line == selFrom.Line ? selFrom.Col : 0);
        int to = std::min(row.Start + row.Length, row.Line == selTo.Line ? selTo.Col : row.Start + row.Length);
        if (from >= to)
            continue;
        int left = area.Left + XOfColumn(row, from) - FScrollX;
        int right = area.Left + XOfColumn(row, to) - FScrollX;
        TRect span = TRect{left, y, right, y + lh}.Intersect(area);
        if (span.IsEmpty())
            continue;
        canvas->Brush()->SetColor(clHighlight);
        canvas->Font()->SetColor(clHighlightText);
        canvas->TextRect(span, x, y, text);
        canvas->Brush()->SetStyle(bsClear);
        canvas->Font()->SetColor(textColor);
        if (i == caretRow)
            caretSpan = span;
    }
    PaintScrollBars(canvas);
    TRect caret = CaretRect();
    if (!Focused() || !FCaretOn || caret.IsEmpty())
        return;
    bool onHighlight = caret.Left >= caretSpan.Left && caret.Left < caretSpan.Right;
    canvas->Brush()->SetColor(onHighlight ? clHighlightText : textColor);
    canvas->FillRect(caret);
}

void TMemo::PaintScrollBars(TCanvas* canvas)
{
    for (bool vertical : {true, false}) {
        TControlScrollBar b = Bar(vertical);
        if (b.Rect.IsEmpty())
            continue;
        bool held = FBarPart != TScrollBarPart::None && FBarVertical == vertical && FBarPartHot;
        b.Paint(canvas, Enabled() && b.Max > 0, held ? FBarPart : TScrollBarPart::None);
    }
    if (FScrollBars == ssBoth) {
        TRect c = ClientRect();
        canvas->Brush()->SetColor(clBtnFace);
        canvas->FillRect({std::max(c.Left, c.Right - ScrollBarSize), std::max(c.Top, c.Bottom - ScrollBarSize), c.Right, c.Bottom});
    }
}

TCursor TMemo::CursorAt(TPoint p) const
{
    if (Cursor() != crDefault)
        return Cursor();
    TRect text = ClientRect();
    if (TRect bar = VertScrollBarRect(); !bar.IsEmpty())
        text.Right = bar.Left;
    if (TRect bar = HorzScrollBarRect(); !bar.IsEmpty())
        text.Bottom = bar.Top;
    return text.Contains(p) ? crIBeam : crArrow;
}

TAccessibleStates TMemo::AccessibleStates() const
{
    TAccessibleStates s = TCustomControl::AccessibleStates();
    s.Include(ReadOnly() ? asReadOnly : asEditable).Include(asMultiLine);
    return s;
}

bool TMemo::AccessibleInsertText(int offset, const std::string& text)
{
    return AccessibleChangeText(this, [&] { return FEditor.InsertAt(offset, text); }, [this](bool changed) { Edited(changed); });
}

bool TMemo::AccessibleDeleteText(int from, int to)
{
    return AccessibleChangeText(this, [&] { return FEditor.DeleteRange(from, to); }, [this](bool changed) { Edited(changed); });
}

bool TMemo::AccessibleSetSelection(int anchor, int caret)
{
    if (!FEditor.SelectOffsets(anchor, caret))
        return false;
    FDesiredX = -1;
    CaretMoved();
    return true;
}

// The lines joined by CR LF, without the break Lines' Text puts after the last one: the caret
// and selection offsets, and those the model edits by, end where the last line does.
bool TMemo::AccessibleText(TAccessibleText& text) const
{
    text.Text = FLines->Text();
    if (text.Text.ends_with("\r\n"))
        text.Text.resize(text.Text.size() - 2);
    text.Caret = FEditor.OffsetOf(FEditor.Caret());
    text.SelStart = SelStart();
    text.SelLength = SelLength();
    return true;
}
