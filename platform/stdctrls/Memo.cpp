// TMemo: wrapping the lines into rows, caret movement and scrolling, editing, scroll bars,
// painting.
#include "Memo.h"

#include "platform/graphics/Edges.h"
#include "platform/graphics/Graphics.h"

#include <algorithm>
#include <string>

namespace {

const std::string kEmpty;

}

// ---------------------------------------------------------------------------------------------
// Construction and properties

TMemo::TMemo(TComponent* AOwner)
    : TCustomControl(AOwner)
    , FLines(std::make_unique<TStringList>())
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

void TMemo::SetLines(const TStrings* value)
{
    FLines->Assign(value);
}

void TMemo::SetReadOnly(bool value)
{
    FReadOnly = value;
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
                        int k = start + 1;
                        while (k < wordEnd && TextWidth(std::string_view(s).substr(std::size_t(start), std::size_t(k + 1 - start))) <= width)
                            ++k;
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
    if (FLines->Count() == 0) {
        FCaretLine = FCaretCol = 0;
    } else {
        FCaretLine = std::clamp(FCaretLine, 0, FLines->Count() - 1);
        FCaretCol = std::clamp(FCaretCol, 0, int(FLines->Strings(FCaretLine).size()));
    }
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
// Caret geometry

int TMemo::CaretRow() const
{
    const std::vector<TRow>& rows = Rows();
    for (int i = 0; i < int(rows.size()); ++i) {
        const TRow& r = rows[std::size_t(i)];
        if (r.Line != FCaretLine)
            continue;
        bool last = i + 1 == int(rows.size()) || rows[std::size_t(i + 1)].Line != r.Line;
        if (FCaretCol < r.Start + r.Length || last)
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

// A wrapped row's last byte is the start of the next row, so the caret stops before it.
int TMemo::ColumnAt(const TRow& row, int x) const
{
    const std::vector<TRow>& rows = Rows();
    const TRow* next = &row + 1;
    bool last = next == rows.data() + rows.size() || next->Line != row.Line;
    int limit = row.Start + (last || row.Length == 0 ? row.Length : row.Length - 1);
    int best = row.Start, bestDistance = std::abs(x - XOfColumn(row, row.Start));
    for (int k = row.Start + 1; k <= limit; ++k) {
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
    FCaretLine = r.Line;
    FCaretCol = ColumnAt(r, x);
}

void TMemo::SetCaretPos(TPoint value)
{
    if (FLines->Count() == 0) {
        FCaretLine = FCaretCol = 0;
    } else {
        FCaretLine = std::clamp(value.Y, 0, FLines->Count() - 1);
        FCaretCol = std::clamp(value.X, 0, int(FLines->Strings(FCaretLine).size()));
    }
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
    int x = XOfColumn(Rows()[std::size_t(row)], FCaretCol);
    int width = TextArea().Width();
    if (x < FScrollX)
        FScrollX = x;
    else if (x >= FScrollX + width)
        FScrollX = x - width + 1;
}

void TMemo::CaretMoved()
{
    ScrollToCaret();
    Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Editing

void TMemo::InsertText(const std::string& text)
{
    if (FLines->Count() == 0)
        FLines->Add("");
    std::string line = FLines->Strings(FCaretLine);
    line.insert(std::size_t(FCaretCol), text);
    FCaretCol += int(text.size());
    FLines->SetStrings(FCaretLine, line);
}

void TMemo::BreakLine()
{
    FLines->BeginUpdate();
    if (FLines->Count() == 0)
        FLines->Add("");
    std::string line = FLines->Strings(FCaretLine);
    FLines->SetStrings(FCaretLine, line.substr(0, std::size_t(FCaretCol)));
    FLines->Insert(FCaretLine + 1, line.substr(std::size_t(FCaretCol)));
    ++FCaretLine;
    FCaretCol = 0;
    FLines->EndUpdate();
}

void TMemo::DeleteBack()
{
    if (FLines->Count() == 0)
        return;
    std::string line = FLines->Strings(FCaretLine);
    if (FCaretCol > 0) {
        line.erase(std::size_t(FCaretCol - 1), 1);
        --FCaretCol;
        FLines->SetStrings(FCaretLine, line);
        return;
    }
    if (FCaretLine == 0)
        return;
    FLines->BeginUpdate();
    std::string previous = FLines->Strings(FCaretLine - 1);
    FLines->Delete(FCaretLine);
    --FCaretLine;
    FCaretCol = int(previous.size());
    FLines->SetStrings(FCaretLine, previous + line);
    FLines->EndUpdate();
}

void TMemo::DeleteForward()
{
    if (FLines->Count() == 0)
        return;
    std::string line = FLines->Strings(FCaretLine);
    if (FCaretCol < int(line.size())) {
        line.erase(std::size_t(FCaretCol), 1);
        FLines->SetStrings(FCaretLine, line);
        return;
    }
    if (FCaretLine + 1 >= FLines->Count())
        return;
    FLines->BeginUpdate();
    std::string next = FLines->Strings(FCaretLine + 1);
    FLines->Delete(FCaretLine + 1);
    FLines->SetStrings(FCaretLine, line + next);
    FLines->EndUpdate();
}

// ---------------------------------------------------------------------------------------------
// Scroll bars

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

// A press on a bar: an arrow scrolls a line, the track a page towards the press, the thumb
// is taken hold of. The bars and the size box take the press even when there is nothing to
// scroll. FIXME: holding an arrow or the track does not repeat.
bool TMemo::BarMouseDown(TPoint p)
{
    for (bool vertical : {true, false}) {
        TControlScrollBar b = Bar(vertical);
        if (!b.Rect.Contains(p))
            continue;
        TScrollBarPart part = b.Max > 0 ? b.PartAt(p) : TScrollBarPart::None;
        switch (part) {
        case TScrollBarPart::LineBack: ScrollBarTo(vertical, b.Position - b.Line); break;
        case TScrollBarPart::LineForward: ScrollBarTo(vertical, b.Position + b.Line); break;
        case TScrollBarPart::PageBack: ScrollBarTo(vertical, b.Position - b.Page); break;
        case TScrollBarPart::PageForward: ScrollBarTo(vertical, b.Position + b.Page); break;
        case TScrollBarPart::Thumb: FDragOffset = (vertical ? p.Y : p.X) - b.ThumbStart; break;
        case TScrollBarPart::None: break;
        }
        FBarPart = part;
        FBarVertical = vertical;
        FBarPartHot = true;
        Invalidate();
        return true;
    }
    TRect c = ClientRect();
    return FScrollBars == ssBoth && p.X >= c.Right - ScrollBarSize && p.Y >= c.Bottom - ScrollBarSize && c.Contains(p);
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
    case WM_CANCELMODE:
    case CM_ENABLEDCHANGED:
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

// Left and Right step through the text across line ends; Up, Down, PageUp and PageDown step by
// rows and keep aiming at the column they started from; Home and End go to the row's ends,
// with Ctrl to the text's.
void TMemo::KeyDown(int& Key, TShiftState Shift)
{
    TComponentGuard alive(this);
    TCustomControl::KeyDown(Key, Shift);
    if (!alive.Alive() || Key == 0)
        return;
    int lineLength = FLines->Count() ? int(FLines->Strings(FCaretLine).size()) : 0;
    auto vertical = [&](int rows) {
        int row = CaretRow();
        if (FDesiredX < 0)
            FDesiredX = XOfColumn(Rows()[std::size_t(row)], FCaretCol);
        int desired = FDesiredX;
        MoveToRow(row + rows, desired);
        FDesiredX = desired;
    };
    bool ctrl = Shift.Contains(ssCtrl);
    switch (Key) {
    case VK_LEFT:
        if (FCaretCol > 0)
            --FCaretCol;
        else if (FCaretLine > 0)
            FCaretCol = int(FLines->Strings(--FCaretLine).size());
        FDesiredX = -1;
        break;
    case VK_RIGHT:
        if (FCaretCol < lineLength)
            ++FCaretCol;
        else if (FCaretLine + 1 < FLines->Count()) {
            ++FCaretLine;
            FCaretCol = 0;
        }
        FDesiredX = -1;
        break;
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
        if (ctrl)
            FCaretLine = 0;
        FCaretCol = ctrl ? 0 : Rows()[std::size_t(CaretRow())].Start;
        FDesiredX = -1;
        break;
    case VK_END:
        if (ctrl) {
            FCaretLine = std::max(0, FLines->Count() - 1);
            FCaretCol = FLines->Count() ? int(FLines->Strings(FCaretLine).size()) : 0;
        } else {
            const TRow& row = Rows()[std::size_t(CaretRow())];
            FCaretCol = ColumnAt(row, 1 << 30);
        }
        FDesiredX = -1;
        break;
    case VK_RETURN:
        if (FReadOnly || !FWantReturns)
            return;
        BreakLine();
        FDesiredX = -1;
        break;
    case VK_BACK:
        if (!FReadOnly)
            DeleteBack();
        FDesiredX = -1;
        break;
    case VK_DELETE:
        if (!FReadOnly)
            DeleteForward();
        FDesiredX = -1;
        break;
    default:
        return;
    }
    Key = 0;
    CaretMoved();
}

// Printable characters go in at the caret; control characters (Enter, Backspace, Tab) are
// the keys' business.
void TMemo::KeyPress(char& Key)
{
    TComponentGuard alive(this);
    TCustomControl::KeyPress(Key);
    if (!alive.Alive() || FReadOnly || (unsigned char)Key < 0x20 || Key == 0x7F)
        return;
    InsertText(std::string(1, Key));
    FDesiredX = -1;
    CaretMoved();
}

void TMemo::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft && CanFocus() && !Focused())
        SetFocus();
    if (Button == mbLeft && BarMouseDown({X, Y})) {
        TCustomControl::MouseDown(Button, Shift, X, Y);
        return;
    }
    if (Button == mbLeft) {
        TRect area = TextArea();
        int row = FTopRow + (Y - area.Top) / LineHeight();
        MoveToRow(row, X - area.Left + FScrollX);
        FDesiredX = -1;
        CaretMoved();
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

// While a bar part is held:
//   thumb          follows the pointer along the bar, the position in proportion
//   arrow          shows pressed only while the pointer is over it
//   release        lets go; nothing else happens
void TMemo::MouseMove(TShiftState Shift, int X, int Y)
{
    if (FBarPart == TScrollBarPart::Thumb) {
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
    if (Button == mbLeft && FBarPart != TScrollBarPart::None) {
        FBarPart = TScrollBarPart::None;
        Invalidate();
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

// ---------------------------------------------------------------------------------------------
// Painting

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
    for (int i = FTopRow; i < int(rows.size()); ++i) {
        int y = area.Top + (i - FTopRow) * lh;
        if (y >= area.Bottom)
            break;
        const TRow& row = rows[std::size_t(i)];
        if (row.Line >= FLines->Count() || row.Length == 0)
            continue;
        std::string_view text = std::string_view(FLines->Strings(row.Line)).substr(std::size_t(row.Start), std::size_t(row.Length));
        canvas->TextRect(area, area.Left + RowX(row) - FScrollX, y, text);
    }
    PaintScrollBars(canvas);
    if (!Focused())
        return;
    int row = CaretRow();
    if (row < FTopRow || row >= FTopRow + VisibleRows())
        return;
    // A caret scrolled out of view sideways by the bar is not shown.
    int x = area.Left + XOfColumn(rows[std::size_t(row)], FCaretCol) - FScrollX;
    if (x < area.Left || (!FWordWrap && x >= area.Right))
        return;
    x = std::min(x, area.Right - 1);
    int y = area.Top + (row - FTopRow) * lh;
    canvas->Brush()->SetColor(canvas->Font()->Color());
    canvas->FillRect({x, y, x + 1, y + lh});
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
