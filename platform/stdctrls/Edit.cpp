// TEdit. Sections: construction and properties; the text and its lines; geometry and the
// caret; editing commands; keyboard and mouse; painting.
#include "Edit.h"
#include "AccessibleTextChange.h"

#include "platform/controls/Menus.h"
#include "platform/core/CaseMap.h"
#include "platform/core/CodePage.h"
#include "platform/core/ScopedChange.h"
#include "platform/graphics/Edges.h"
#include "platform/graphics/Graphics.h"

#include <algorithm>
#include <string>

// ---------------------------------------------------------------------------------------------
// Construction and properties

TEdit::TEdit(TComponent* AOwner)
    : TCustomControl(AOwner)
    , FLines(std::make_unique<TStringList>(std::vector<std::string>{""}))
    , FEditor(FLines.get(), false)
{
    SetControlStyle({csCaptureMouse, csClickEvents, csDoubleClicks});
    SetBounds(0, 0, 121, 21);
    SetParentColor(false);
    SetColor(clWindow);
    SetTabStop(true);
    FLines->OnChange = [this](TObject*) { LinesChanged(); };
    // FilterInput is virtual and is called only when input arrives, so a descendant's override
    // takes effect although the hook is set in this constructor.
    FEditor.InputFilter = [this](std::string text) { return FilterInput(std::move(text)); };
    AdjustHeight();
}

TEdit::~TEdit()
{
    StopTimer(FCaretTimer);
    StopTimer(FDragTimer);
    // The list is a member and goes after this body, so its hook is cut first and cannot call
    // LinesChanged on an edit being destroyed.
    FLines->OnChange = nullptr;
}

void TEdit::SetAlignment(TAlignment value)
{
    FAlignment = value;
    CaretMoved();
}

void TEdit::SetAutoSize(bool value)
{
    FAutoSize = value;
    AdjustHeight();
}

void TEdit::SetBorderStyle(TBorderStyle value)
{
    if (value == FBorderStyle)
        return;
    FBorderStyle = value;
    AdjustHeight();
    CaretMoved();
}

void TEdit::SetCharCase(TEditCharCase value)
{
    FCharCase = value;
    // ecNormal leaves the text as it stands: letters already converted do not get their old case
    // back.
    if (value != ecNormal)
        SetText(ApplyCase(Text()));
}

void TEdit::SetHideSelection(bool value)
{
    FHideSelection = value;
    Invalidate();
}

void TEdit::SetPasswordChar(char value)
{
    FPasswordChar = value;
    FEditor.SetMasked(value != 0);
    CaretMoved();
}

void TEdit::SetTextHint(const std::string& value)
{
    FTextHint = value;
    Invalidate();
}

// Height follows the text height: 4 pixels of frame and 4 of room around the text, as the
// classic edit box has; without the frame, one pixel above and below.
void TEdit::AdjustHeight()
{
    if (!FAutoSize || ComponentState().Contains(csLoading))
        return;
    // A text height of 13 gives 21 with the frame and 15 without it.
    SetHeight(LineHeight() + (FBorderStyle == bsSingle ? 8 : 2));
}

void TEdit::Loaded()
{
    TCustomControl::Loaded();
    AdjustHeight();
}

TRect TEdit::BorderWidths() const
{
    if (FBorderStyle == bsSingle)
        return {2, 2, 2, 2};
    return {};
}

void TEdit::PaintNonClient(TCanvas* canvas)
{
    if (FBorderStyle != bsSingle)
        return;
    TRect r{0, 0, Width(), Height()};
    DrawSunkenEdge(canvas, r);
}

std::string TEdit::ApplyCase(std::string text) const
{
    if (FCharCase == ecNormal)
        return text;
    return FCharCase == ecUpperCase ? UpperCaseText(text) : LowerCaseText(text);
}

// ---------------------------------------------------------------------------------------------
// The text and its lines
//
// The window text (Text) is what code sees; the editor works on a list of one line. An edit
// changes the line and then the text; code that sets the text changes the line after it.

void TEdit::LinesChanged()
{
    FEditor.LinesChanged();
    TControl::SetText(FLines->Strings(0));
}

void TEdit::TextChanged()
{
    // Taking over a text that code set changes the line, and LinesChanged then writes the line
    // back to Text. The notice from that inner write stops here, so the outer call alone goes on
    // to report the change.
    if (FSyncing)
        return;
    // After an edit through the editor the line and Text already agree, so the caret and the
    // scroll are not reset. A difference means that code set Text: with ecUpperCase, "ab" goes
    // into the line as "AB", and LinesChanged puts "AB" into Text as well.
    if (FLines->Strings(0) != Text()) {
        TComponentGuard alive(this);
        {
            TScopedChange sync(FSyncing, true);
            FLines->SetStrings(0, ApplyCase(Text()));
            FEditor.SetCaret({});
            FScrollX = 0;
        }
        if (!alive.Alive())
            return;
    }
    CaretMoved();
    // OnChange may free the edit, so this call comes last and no member is used after it.
    Change();
}

void TEdit::Change()
{
    if (OnChange)
        OnChange(this);
}

// ---------------------------------------------------------------------------------------------
// Geometry and the caret

TRect TEdit::TextArea() const
{
    TRect c = ClientRect();
    // A client too narrow for both margins gives an area of width 0, never a negative one; a
    // client from 0 to 100 gives 1 to 99.
    return {c.Left + 1, c.Top, std::max(c.Left + 1, c.Right - 1), c.Bottom};
}

int TEdit::LineHeight() const
{
    TCanvas measure;
    measure.Font()->Assign(Font());
    return std::max(1, measure.TextHeight("0"));
}

int TEdit::TextWidth(std::string_view text) const
{
    TCanvas measure;
    measure.Font()->Assign(Font());
    return measure.TextWidth(text);
}

std::string TEdit::DisplayText() const
{
    const std::string& text = FLines->Strings(0);
    if (!FPasswordChar)
        return text;
    // One mark per character, however many bytes the character takes.
    std::string marks;
    for (int col = 0; col < int(text.size()); col = TTextEditor::NextInLine(text, col))
        marks += FPasswordChar;
    return marks;
}

// The text and a pixel for the caret after it, placed by the alignment while it fits.
int TEdit::AlignOffset() const
{
    // With an area 100 wide and a text of 39, free is 60: centred, the text starts at 30;
    // right-justified, at 60, which leaves the last pixel, 99, for the caret.
    int free = TextArea().Width() - (TextWidth(DisplayText()) + 1);
    if (free <= 0 || FAlignment == taLeftJustify)
        return 0;
    return FAlignment == taRightJustify ? free : free / 2;
}

// Bytes of the text map to characters of what shows one to one, but for the password marks.
int TEdit::XOfColumn(int column) const
{
    const std::string& text = FLines->Strings(0);
    int shown = column;
    // With marks, the characters that start before column are counted: if the first character
    // takes one byte and the second two, column 3 is the third character and two marks lie before
    // it.
    if (FPasswordChar) {
        shown = 0;
        for (int col = 0; col < column && col < int(text.size()); col = TTextEditor::NextInLine(text, col))
            ++shown;
    }
    std::string display = DisplayText();
    shown = std::clamp(shown, 0, int(display.size()));
    // The result may lie outside the text area while the text is scrolled. Once ScrollToCaret has
    // run, at most one of the two shifts is not zero: the alignment acts only on a text that fits,
    // the scroll only on one that does not.
    return TextArea().Left + AlignOffset() + TextWidth(std::string_view(display).substr(0, std::size_t(shown))) - FScrollX;
}

// The prefix widths grow with the column, so the nearest one is found by halving.
int TEdit::ColumnAt(int x) const
{
    const std::string& text = FLines->Strings(0);
    std::vector<int> stops;
    for (int col = 0;; col = TTextEditor::NextInLine(text, col)) {
        stops.push_back(col);
        if (col >= int(text.size()))
            break;
    }
    auto it = std::partition_point(stops.begin(), stops.end(), [&](int col) { return XOfColumn(col) < x; });
    if (it == stops.end())
        return stops.back();
    // The stop found is the first at or right of x, and its left neighbour wins when it is as near
    // or nearer: between stops at 10 and 20, an x of 15 gives the left one and 16 the right one.
    if (it != stops.begin() && x - XOfColumn(*(it - 1)) <= XOfColumn(*it) - x)
        --it;
    return *it;
}

void TEdit::ScrollToCaret()
{
    TRect area = TextArea();
    int width = area.Width();
    int content = TextWidth(DisplayText()) + 1;
    if (content <= width) {
        FScrollX = 0;
        return;
    }
    // Adding FScrollX back gives the caret's distance from the start of the text, whatever the
    // scroll is now. For an area 100 wide and a text of 250, a caret at 180 with no scroll yet
    // sets the scroll to 81, which puts the caret on the last pixel.
    int x = XOfColumn(FEditor.Caret().Col) - area.Left + FScrollX;
    if (x < FScrollX)
        FScrollX = x;
    else if (x >= FScrollX + width)
        FScrollX = x - width + 1;
    // After a deletion the old scroll can lie beyond the shorter text; the clamp brings the text's
    // end back to the right edge.
    FScrollX = std::clamp(FScrollX, 0, content - width);
}

TRect TEdit::CaretRect() const
{
    TRect area = TextArea();
    int x = XOfColumn(FEditor.Caret().Col);
    if (x < area.Left || x >= area.Right)
        return {};
    int lh = LineHeight();
    int y = area.Top + std::max(0, (area.Height() - lh) / 2);
    return {x, y, x + 1, std::min(area.Bottom, y + lh)};
}

void TEdit::RestartCaretBlink()
{
    // Each move shows the caret at once and starts a full interval, so it stays visible while it
    // is moving. The old timer is stopped first so that two never blink against each other, and
    // without the focus none is started.
    FCaretOn = true;
    StopTimer(FCaretTimer);
    FCaretTimer = 0;
    if (Focused()) {
        FCaretTimer = StartTimer(CaretBlinkTime, [this] {
            FCaretOn = !FCaretOn;
            Invalidate();
        });
    }
}

void TEdit::CaretMoved()
{
    ScrollToCaret();
    RestartCaretBlink();
    Invalidate();
}

void TEdit::Resize()
{
    TCustomControl::Resize();
    ScrollToCaret();
}

// ---------------------------------------------------------------------------------------------
// Editing commands

void TEdit::Edited(bool changed)
{
    if (changed)
        CaretMoved();
}

void TEdit::SetSelStart(int value)
{
    FEditor.SetCaret(FEditor.PosOfOffset(value));
    CaretMoved();
}

void TEdit::SetSelLength(int value)
{
    TTextPos from = FEditor.Selection().first;
    // The selection's start stays and its end is counted from there in offsets: a start of 3 and a
    // value of 4 end it at 7. A negative value counts as 0 and leaves an empty selection.
    FEditor.Select(from, FEditor.PosOfOffset(FEditor.OffsetOf(from) + std::max(0, value)));
    CaretMoved();
}

void TEdit::SetSelText(const std::string& value)
{
    TComponentGuard alive(this);
    bool changed = FEditor.ReplaceSelection(value);
    if (alive.Alive())
        Edited(changed);
}

void TEdit::SelectAll()
{
    FEditor.SelectAll();
    CaretMoved();
}

void TEdit::ClearSelection()
{
    RunCommand(TEditCommand::Delete);
}

void TEdit::CopyToClipboard()
{
    FEditor.CopyToClipboard();
}

void TEdit::CutToClipboard()
{
    RunCommand(TEditCommand::Cut);
}

void TEdit::PasteFromClipboard()
{
    RunCommand(TEditCommand::Paste);
}

void TEdit::Undo()
{
    RunCommand(TEditCommand::Undo);
}

void TEdit::RunCommand(TEditCommand command)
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

void TEdit::ShowContextMenu(TPoint client)
{
    ShowTextContextMenu(this, client, FEditor, [this](TEditCommand command) { RunCommand(command); });
}

// ---------------------------------------------------------------------------------------------
// Keyboard and mouse

void TEdit::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_SETFOCUS:
        TCustomControl::Dispatch(Message);
        // After a left press MouseDown places the caret itself, and a right press must keep the
        // selection that the menu's commands are to act on.
        if (FAutoSelect && !FFocusByMouse)
            FEditor.SelectAll();
        CaretMoved();
        return;
    case WM_KILLFOCUS:
        TCustomControl::Dispatch(Message);
        StopDragRepeat();
        FSelecting = false;
        // With the focus gone, this stops the blink timer and starts no new one; the repaint then
        // hides the selection under HideSelection and lets the hint show.
        RestartCaretBlink();
        Invalidate();
        return;
    case CM_TEXTCHANGED:
        TextChanged();
        return;
    case CM_FONTCHANGED:
        TCustomControl::Dispatch(Message);
        AdjustHeight();
        CaretMoved();
        return;
    case WM_CANCELMODE:
    case CM_ENABLEDCHANGED:
        FSelecting = false;
        StopDragRepeat();
        break;
    default:
        break;
    }
    TCustomControl::Dispatch(Message);
}

// The editor's keys (see TTextEditor::Key); Up and Down step as Left and Right do, Home and End
// go to the text's ends; Shift+F10 opens the context menu at the caret. Enter, Escape and Tab
// go on to the form.
void TEdit::KeyDown(int& Key, TShiftState Shift)
{
    TComponentGuard alive(this);
    TCustomControl::KeyDown(Key, Shift);
    if (!alive.Alive() || Key == 0)
        return;
    bool shift = Shift.Contains(ssShift);
    if (Key == VK_F10 && shift && !Shift.Contains(ssCtrl) && !Shift.Contains(ssAlt)) {
        Key = 0;
        TRect caret = CaretRect();
        ShowContextMenu(caret.IsEmpty() ? TPoint{TextArea().Left, TextArea().Bottom} : TPoint{caret.Left, caret.Bottom});
        return;
    }
    // Only the copy is mapped: Key keeps its value, so that a key the editor does not take is
    // passed on unchanged.
    int key = Key == VK_UP ? VK_LEFT : Key == VK_DOWN ? VK_RIGHT : Key;
    switch (FEditor.Key(key, Shift)) {
    case TTextEditor::TKeyResult::NotTaken:
        break;
    case TTextEditor::TKeyResult::Taken:
        Key = 0;
        return;
    case TTextEditor::TKeyResult::Moved:
    case TTextEditor::TKeyResult::Edited:
        Key = 0;
        if (alive.Alive())
            CaretMoved();
        return;
    }
    if (Key == VK_HOME || Key == VK_END) {
        FEditor.SetCaret(Key == VK_HOME ? TTextPos{} : FEditor.TextEnd(), shift);
        Key = 0;
        CaretMoved();
    }
}

void TEdit::KeyPressChar(std::string& Key)
{
    TComponentGuard alive(this);
    TCustomControl::KeyPressChar(Key);
    // The cast matters: where char is signed, bytes from 0x80 up are negative, and characters
    // beyond ASCII would be dropped here as control characters.
    if (!alive.Alive() || Key.empty() || (unsigned char)Key[0] < 0x20 || Key[0] == 0x7F)
        return;
    bool changed = FEditor.UserInsert(Key, TTextEditor::TEditKind::Typing);
    if (alive.Alive())
        Edited(changed);
}

// A press puts the caret under the pointer and starts selecting from there (with Shift, from
// the selection's fixed end); a double click selects the word under it and goes on by words.
// The right button gives the focus and, on its release, the context menu.
void TEdit::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if ((Button == mbLeft || Button == mbRight) && !FocusByMouse())
        return;
    if (Button == mbLeft) {
        int x = std::clamp(X, TextArea().Left, TextArea().Right - 1);
        int col = ColumnAt(x);
        if (Shift.Contains(ssDouble)) {
            // ColumnAt gives the nearest boundary, which can be the right side of the character
            // under the pointer. For a character from 10 to 20 and an x of 17 it gives the
            // boundary at 20, so the hit steps back to the character itself.
            int hit = x < XOfColumn(col) ? FEditor.PrevChar({0, col}).Col : col;
            std::tie(FWordFrom, FWordTo) = FEditor.WordAround(0, hit);
            FEditor.Select(FWordFrom, FWordTo);
            FSelectingWords = true;
        } else {
            FEditor.SetCaret({0, col}, Shift.Contains(ssShift));
            FSelectingWords = false;
        }
        FSelecting = true;
        FPointerX = X;
        CaretMoved();
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

bool TEdit::FocusByMouse()
{
    if (!CanFocus() || Focused())
        return true;
    // Not a scoped change: OnEnter may free the edit, and then nothing is put back.
    TComponentGuard alive(this);
    FFocusByMouse = true;
    SetFocus();
    if (!alive.Alive())
        return false;
    FFocusByMouse = false;
    return true;
}

// Inside the text the caret follows the pointer; beyond either end, the text scrolls a
// character further each DragScrollInterval.
void TEdit::DragSelectTo(int x)
{
    TRect area = TextArea();
    TTextPos caret;
    // The step starts from the current caret, not from the pointer, so however far out the pointer
    // is, the text moves on by one character a call; CaretMoved then scrolls it into view.
    if (x < area.Left)
        caret = FEditor.PrevChar(FEditor.Caret());
    else if (x >= area.Right)
        caret = FEditor.NextChar(FEditor.Caret());
    else
        caret = {0, ColumnAt(x)};
    if (FSelectingWords) {
        auto [from, to] = FEditor.WordAround(0, caret.Col);
        // The end that stays is passed first. With the first word at 4 to 7, a caret at 2 in a
        // word from 0 selects from 7 back to 0, a caret at 9 in a word up to 13 selects 4 to 13,
        // and a caret at 5 keeps 4 to 7, so the first word stays selected throughout.
        if (caret < FWordFrom)
            FEditor.Select(FWordTo, from);
        else
            FEditor.Select(FWordFrom, std::max(caret >= FWordTo ? to : FWordTo, FWordTo));
    } else {
        FEditor.SetCaret(caret, true);
    }
    CaretMoved();
}

void TEdit::StopDragRepeat()
{
    StopTimer(FDragTimer);
    FDragTimer = 0;
}

void TEdit::MouseMove(TShiftState Shift, int X, int Y)
{
    if (FSelecting) {
        FPointerX = X;
        TRect area = TextArea();
        bool outside = X < area.Left || X >= area.Right;
        if (!outside) {
            StopDragRepeat();
            DragSelectTo(X);
        } else if (!FDragTimer) {
            // The first move outside steps at once and starts the timer; later ones only store
            // FPointerX, so the speed does not depend on how much the pointer moves.
            DragSelectTo(X);
            FDragTimer = StartTimer(DragScrollInterval, [this] {
                if (FSelecting)
                    DragSelectTo(FPointerX);
            });
        }
    }
    TCustomControl::MouseMove(Shift, X, Y);
}

void TEdit::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TComponentGuard alive(this);
    if (Button == mbLeft) {
        FSelecting = false;
        StopDragRepeat();
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (alive.Alive() && Button == mbRight && ClientRect().Contains({X, Y}))
        ShowContextMenu({X, Y});
}

TCursor TEdit::CursorAt(TPoint) const
{
    return Cursor() != crDefault ? Cursor() : crIBeam;
}

// ---------------------------------------------------------------------------------------------
// Painting

// The text, then over its selected part the highlight with the text again in the highlight's
// colours, clipped to it; while empty and unfocused, the hint in grey instead.
void TEdit::Paint()
{
    TCanvas* canvas = Canvas();
    canvas->Font()->Assign(Font());
    if (!Enabled())
        canvas->Font()->SetColor(clGrayText);
    canvas->Brush()->SetStyle(bsClear);
    TRect area = TextArea();
    int lh = LineHeight();
    int y = area.Top + std::max(0, (area.Height() - lh) / 2);
    std::string display = DisplayText();
    if (display.empty() && !Focused() && !FTextHint.empty()) {
        int free = area.Width() - TextWidth(FTextHint);
        // Unlike in AlignOffset, free does not allow for the caret's pixel here, so
        // right-justified subtracts it: in an area of 100 a hint of 40 starts at 59, where a text
        // of that width would.
        int x = area.Left + (free <= 0 || FAlignment == taLeftJustify ? 0 : FAlignment == taRightJustify ? free - 1 : free / 2);
        canvas->Font()->SetColor(clGrayText);
        canvas->TextRect(area, x, y, FTextHint);
        return;
    }
    TColor textColor = canvas->Font()->Color();
    int x = XOfColumn(0);
    canvas->TextRect(area, x, y, display);
    auto [from, to] = FEditor.Selection();
    TRect span;
    if (FEditor.HasSelection() && (Focused() || !FHideSelection)) {
        span = TRect{XOfColumn(from.Col), y, XOfColumn(to.Col), y + lh}.Intersect(area);
        if (!span.IsEmpty()) {
            canvas->Brush()->SetColor(clHighlight);
            canvas->Font()->SetColor(clHighlightText);
            canvas->TextRect(span, x, y, display);
            canvas->Brush()->SetStyle(bsClear);
            canvas->Font()->SetColor(textColor);
        }
    }
    TRect caret = CaretRect();
    if (!Focused() || !FCaretOn || caret.IsEmpty())
        return;
    // At the selection's end the caret lies just past the highlight and takes the text's colour;
    // at its start it lies on the highlight. With no selection showing, span is empty and the test
    // fails.
    bool onHighlight = caret.Left >= span.Left && caret.Left < span.Right;
    canvas->Brush()->SetColor(onHighlight ? clHighlightText : textColor);
    canvas->FillRect(caret);
}

TAccessibleStates TEdit::AccessibleStates() const
{
    TAccessibleStates s = TCustomControl::AccessibleStates();
    s.Include(ReadOnly() ? asReadOnly : asEditable).Include(asSingleLine);
    return s;
}

bool TEdit::AccessibleInsertText(int offset, const std::string& text)
{
    return AccessibleChangeText(this, [&] { return FEditor.InsertAt(offset, text); }, [this](bool changed) { Edited(changed); });
}

bool TEdit::AccessibleDeleteText(int from, int to)
{
    return AccessibleChangeText(this, [&] { return FEditor.DeleteRange(from, to); }, [this](bool changed) { Edited(changed); });
}

bool TEdit::AccessibleSetSelection(int anchor, int caret)
{
    // Offsets the editor refuses leave the scroll and the blinking alone.
    if (!FEditor.SelectOffsets(anchor, caret))
        return false;
    CaretMoved();
    return true;
}

bool TEdit::AccessibleText(TAccessibleText& text) const
{
    text.Text = Text();
    text.Caret = FEditor.OffsetOf(FEditor.Caret());
    text.SelStart = SelStart();
    text.SelLength = SelLength();
    return true;
}
