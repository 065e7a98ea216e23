// TTextEditor. Sections: places and the selection; characters and words; editing, the
// clipboard and undo; keys.
#include "TextEditor.h"

#include "platform/controls/Clipboard.h"
#include "platform/controls/Messages.h"
#include "platform/core/CodePage.h"

#include <algorithm>
#include <cctype>

namespace {

// Line() returns a reference, so an out-of-range line needs an empty string that outlives the
// call.
const std::string kEmpty;
// OffsetOf and PosOfOffset both count a break with this length, so offsets convert back and forth
// without drift.
const int kLineBreakLength = int(std::string_view(sLineBreak).size());

// What a double click and Ctrl with the arrows take as one word: 0 a run of spaces, 1 of
// letters and digits (the code page's accented letters too), 2 of other signs.
int CharClass(unsigned char c)
{
    if (c == ' ' || c == '\t')
        return 0;
    // std::isalnum sees only bytes below 0x80; higher bytes are classed by the fixed rules below.
    // An underscore joins a word, so "item_2" is one run.
    if (c < 0x80)
        return std::isalnum(c) || c == '_' ? 1 : 2;
    if (c >= 0xC0)
        return c == 0xD7 || c == 0xF7 ? 2 : 1;
    switch (c) {
    case 0x83: case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F:
    case 0xAA: case 0xB5: case 0xBA:
        return 1;
    default:
        return 2;
    }
}

// The same for a character of any code page: a Windows-1252 character as above; of the rest,
// the spaces and punctuation of the general, CJK and full-width blocks are signs, and every
// other character is a letter (Cyrillic, Greek, Chinese...).
int CodePointClass(char32_t cp)
{
    // Characters that have a Windows-1252 byte go through CharClass, so both functions agree on
    // them.
    if (const auto byte = UnicodeToCp1252(cp))
        return CharClass(*byte);
    // Class 0, as a blank, so word steps skip over it, while the range right after it counts as
    // signs.
    if (cp == 0x3000)
        return 0;
    if ((cp >= 0x2000 && cp <= 0x206F) || (cp >= 0x3001 && cp <= 0x303F) || (cp >= 0xFF01 && cp <= 0xFF0F)
        || (cp >= 0xFF1A && cp <= 0xFF20) || cp == 0xFFFD)
        return 2;
    return 1;
}

// Text split at its line breaks (CR LF, LF or CR); a break at the end gives an empty last piece.
std::vector<std::string> SplitLines(const std::string& text)
{
    // Starts with one piece, so even empty text gives one empty line. Splice relies on this when
    // it takes front() and back(). "a\r\n\nb" gives "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\r' && c != '\n') {
            pieces.back() += c;
            continue;
        }
        // Skips the LF of a CR LF pair, which would otherwise add a second, empty line.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        pieces.emplace_back();
    }
    return pieces;
}

// After SplitLines this turns every kind of break into sLineBreak: "a\nb" becomes "a", CR LF, "b",
// four bytes instead of three.
std::string JoinLines(const std::vector<std::string>& pieces)
{
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            text += sLineBreak;
        text += pieces[i];
    }
    return text;
}

}

// The lines are held by plain pointer and not freed here, so they must outlive the editor's use of
// them.
TTextEditor::TTextEditor(TStrings* lines, bool multiLine)
    : FLines(lines)
    , FMultiLine(multiLine)
{
}

// ---------------------------------------------------------------------------------------------
// Places and the selection

const std::string& TTextEditor::Line(int line) const
{
    return line >= 0 && line < FLines->Count() ? FLines->Strings(line) : kEmpty;
}

TTextPos TTextEditor::Clamp(TTextPos pos) const
{
    // With no lines the upper bound below would be -1, under the lower bound 0, which std::clamp
    // does not allow.
    if (FLines->Count() == 0)
        return {};
    // The line is settled first because its length bounds the column: {9, 50} in three lines, the
    // last of 4 bytes, becomes {2, 4}. Only the byte range is checked, not whether the column
    // falls inside a character.
    int line = std::clamp(pos.Line, 0, FLines->Count() - 1);
    return {line, std::clamp(pos.Col, 0, LineLength(line))};
}

void TTextEditor::SetCaret(TTextPos pos, bool extend)
{
    FCaret = Clamp(pos);
    if (!extend)
        FAnchor = FCaret;
}

void TTextEditor::Select(TTextPos anchor, TTextPos caret)
{
    FAnchor = Clamp(anchor);
    FCaret = Clamp(caret);
}

void TTextEditor::SelectAll()
{
    Select({}, TextEnd());
}

std::pair<TTextPos, TTextPos> TTextEditor::Selection() const
{
    // Places compare by line, then by column, so {0, 9} comes before {1, 0}. std::minmax yields
    // references to the members; the return type copies them, so callers keep the old ends while
    // the caret moves.
    return std::minmax(FAnchor, FCaret);
}

TTextPos TTextEditor::TextEnd() const
{
    if (FLines->Count() == 0)
        return {};
    int last = FLines->Count() - 1;
    return {last, LineLength(last)};
}

// Adds the lengths and breaks of the lines before, then the column. With lines "ab" and "cde", {1,
// 2} is 2 + 2 + 2 = 6. The column is taken as given, not clamped.
int TTextEditor::OffsetOf(TTextPos pos) const
{
    int offset = 0;
    for (int line = 0; line < pos.Line && line < FLines->Count(); ++line)
        offset += LineLength(line) + kLineBreakLength;
    return offset + pos.Col;
}

TTextPos TTextEditor::PosOfOffset(int offset) const
{
    offset = std::max(0, offset);
    for (int line = 0; line < FLines->Count(); ++line) {
        int length = LineLength(line);
        if (offset <= length)
            return {line, offset};
        // Takes off the line and its break. With lines "ab" and "cde", offset 6 leaves 2 and gives
        // {1, 2}; offset 3 lies inside the break, leaves -1 and gives {0, 2}.
        offset -= length + kLineBreakLength;
        if (offset < 0)
            return {line, length};
    }
    return TextEnd();
}

int TTextEditor::SelLength() const
{
    auto [from, to] = Selection();
    return OffsetOf(to) - OffsetOf(from);
}

std::string TTextEditor::SelText() const
{
    auto [from, to] = Selection();
    if (from == to)
        return {};
    const std::string& first = Line(from.Line);
    if (from.Line == to.Line)
        return first.substr(std::size_t(from.Col), std::size_t(to.Col - from.Col));
    std::string text = first.substr(std::size_t(from.Col));
    for (int line = from.Line + 1; line < to.Line; ++line)
        text += sLineBreak + Line(line);
    text += sLineBreak + Line(to.Line).substr(0, std::size_t(to.Col));
    return text;
}

void TTextEditor::LinesChanged()
{
    // A change from elsewhere makes the stored offsets meaningless, so the undo step goes. Splice
    // sets the flag before its own change, which keeps the step Remember or Undo has just stored.
    if (!FOwnChange)
        ClearUndo();
    // The flag covers one notification only; left set, it would make the next outside change pass
    // for the editor's own.
    FOwnChange = false;
    FCaret = Clamp(FCaret);
    FAnchor = Clamp(FAnchor);
}

// ---------------------------------------------------------------------------------------------
// Characters and words

// One character is one byte in a single-byte code page and one to four in UTF-8.
int TTextEditor::NextInLine(const std::string& line, int col)
{
    return int(NextCharIndex(line, std::size_t(std::max(col, 0))));
}

int TTextEditor::PrevInLine(const std::string& line, int col)
{
    return int(PrevCharIndex(line, std::size_t(std::max(col, 0))));
}

TTextPos TTextEditor::NextChar(TTextPos pos) const
{
    pos = Clamp(pos);
    if (pos.Col < LineLength(pos.Line))
        return {pos.Line, NextInLine(Line(pos.Line), pos.Col)};
    // Crossing a line break is one step, whatever its length in bytes, so Delete at a line's end
    // joins the two lines.
    if (pos.Line + 1 < FLines->Count())
        return {pos.Line + 1, 0};
    return pos;
}

TTextPos TTextEditor::PrevChar(TTextPos pos) const
{
    pos = Clamp(pos);
    if (pos.Col > 0)
        return {pos.Line, PrevInLine(Line(pos.Line), pos.Col)};
    if (pos.Line > 0)
        return {pos.Line - 1, LineLength(pos.Line - 1)};
    return pos;
}

// The column must be the start of a character inside the line, since the byte there is read
// directly; callers check for the line's end first.
int TTextEditor::CharClassAt(int line, int col) const
{
    const std::string& s = Line(line);
    std::size_t i = std::size_t(col);
    if (CodePage() == cpDefault)
        return CharClass((unsigned char)s[i]);
    const char32_t cp = DecodeChar(s, i);
    return CodePointClass(cp);
}

// Back over spaces, then over the run of one class before them; at a line's start, to the end
// of the line before.
TTextPos TTextEditor::WordBack(TTextPos from) const
{
    from = Clamp(from);
    if (FMasked)
        return from.Col == 0 ? PrevChar(from) : TTextPos{from.Line, 0};
    if (from.Col == 0)
        return PrevChar(from);
    const std::string& s = Line(from.Line);
    int k = from.Col;
    // Gives the class of the character that ends at a column. In "foo  bar" a step from 5 skips
    // the spaces back to 3, then the letters back to 0; from 8 it stops at 5.
    auto before = [&](int col) { return CharClassAt(from.Line, PrevInLine(s, col)); };
    while (k > 0 && before(k) == 0)
        k = PrevInLine(s, k);
    if (k > 0) {
        int c = before(k);
        while (k > 0 && before(k) == c)
            k = PrevInLine(s, k);
    }
    return {from.Line, k};
}

// Over the run of one class (unless it is spaces), then over the spaces after it; at a line's
// end, to the start of the next line.
TTextPos TTextEditor::WordForward(TTextPos from) const
{
    from = Clamp(from);
    const std::string& s = Line(from.Line);
    int n = int(s.size());
    if (from.Col >= n)
        return NextChar(from);
    if (FMasked)
        return {from.Line, n};
    // The early return above guarantees a character here. In "foo  bar" a step from 0 passes the
    // letters to 3 and the spaces to 5; from 3 only the second loop runs, also ending at 5.
    int k = from.Col, c = CharClassAt(from.Line, k);
    while (c != 0 && k < n && CharClassAt(from.Line, k) == c)
        k = NextInLine(s, k);
    while (k < n && CharClassAt(from.Line, k) == 0)
        k = NextInLine(s, k);
    return {from.Line, k};
}

std::pair<TTextPos, TTextPos> TTextEditor::WordAround(int line, int hit) const
{
    const std::string& s = Line(line);
    int n = int(s.size());
    if (n == 0 || FMasked)
        return {{line, 0}, {line, n}};
    // A hit past the line's end counts as one on its last byte.
    hit = std::clamp(hit, 0, n - 1);
    int c = CharClassAt(line, hit), from = hit, to = NextInLine(s, hit);
    // Grows the run both ways from the hit while the class stays the same: in "foo, bar" hit 1
    // gives [0, 3) and hit 3, the comma, gives [3, 4).
    while (from > 0 && CharClassAt(line, PrevInLine(s, from)) == c)
        from = PrevInLine(s, from);
    while (to < n && CharClassAt(line, to) == c)
        to = NextInLine(s, to);
    return {{line, from}, {line, to}};
}

// ---------------------------------------------------------------------------------------------
// Editing, the clipboard and undo

void TTextEditor::Splice(TTextPos from, TTextPos to, const std::vector<std::string>& text, bool select)
{
    std::vector<std::string> pieces = text;
    // Must be set before the lines change, so that LinesChanged keeps the undo step.
    FOwnChange = true;
    // Groups the deletes and inserts below, so that OnChange handlers do not meet half-replaced
    // text.
    FLines->BeginUpdate();
    if (FLines->Count() == 0)
        FLines->Add("");
    from = Clamp(from);
    to = Clamp(to);
    // Both remainders are copied before any line is deleted or overwritten; they become the start
    // of the first new line and the end of the last.
    std::string head = Line(from.Line).substr(0, std::size_t(from.Col));
    std::string tail = Line(to.Line).substr(std::size_t(to.Col));
    // Goes from the bottom up, so that the numbers of the lines still to be deleted do not shift.
    for (int line = to.Line; line > from.Line; --line)
        FLines->Delete(line);
    TTextPos caret{from.Line + int(pieces.size()) - 1, int(pieces.back().size())};
    if (pieces.size() == 1)
        caret.Col += int(head.size());
    pieces.front().insert(0, head);
    pieces.back() += tail;
    FLines->SetStrings(from.Line, pieces.front());
    for (std::size_t k = 1; k < pieces.size(); ++k)
        FLines->Insert(from.Line + int(k), pieces[k]);
    // Caret and anchor are set before EndUpdate, because handlers may read them and nothing of the
    // editor may be touched afterwards.
    FCaret = caret;
    FAnchor = select ? from : caret;
    // The lines' OnChange runs here and may free the owner of this editor.
    FLines->EndUpdate();
}

// Typing right after the run of typing before goes on it, and so does a Backspace over what
// that run typed; Backspace and Delete at the place the run of deletions reached go on that.
void TTextEditor::Remember(TTextPos from, TTextPos to, const std::string& text, TEditKind kind)
{
    // Offsets and the removed text describe the text before the edit, so this has to run before
    // Splice, with the selection still spanning [from, to).
    int start = OffsetOf(from), end = OffsetOf(to);
    std::string removed = SelText();
    // Typing over a selection has start != end and so opens a new step. Otherwise a step at offset
    // 5 holding "ab" takes on a "c" typed at 7 and becomes "abc".
    if (FUndo.Valid && kind == FUndo.Kind && kind == TEditKind::Typing && start == end
        && start == FUndo.Offset + int(FUndo.Inserted.size())) {
        FUndo.Inserted += text;
        return;
    }
    if (FUndo.Valid && kind == TEditKind::Deletion && text.empty()) {
        int runEnd = FUndo.Offset + int(FUndo.Inserted.size());
        if (FUndo.Kind == TEditKind::Typing && end == runEnd && start >= FUndo.Offset) {
            FUndo.Inserted.erase(std::size_t(start - FUndo.Offset));
            // A run deleted down to nothing leaves nothing to undo. If it had first replaced a
            // selection, the step stays, so that the replaced text can still come back.
            if (FUndo.Inserted.empty() && FUndo.Removed.empty())
                FUndo = {};
            return;
        }
        if (FUndo.Kind == TEditKind::Deletion && FUndo.Inserted.empty()) {
            // Backspace removes text in front of what went before. In "abcd" from place 3 it takes
            // "c", then "b": Removed becomes "bc" and Offset goes from 2 to 1.
            if (end == FUndo.Offset) {
                FUndo.Removed.insert(0, removed);
                FUndo.Offset = start;
                return;
            }
            // Delete leaves the offset where it is and appends: a Delete at 1 after that takes "d"
            // and makes Removed "bcd".
            if (start == FUndo.Offset) {
                FUndo.Removed += removed;
                return;
            }
        }
    }
    FUndo = {true, kind, start, removed, text};
}

bool TTextEditor::ReplaceSelection(const std::string& text, TEditKind kind)
{
    // Returns before Remember, so that an edit that changes nothing leaves the undo step alone.
    if (!HasSelection() && text.empty())
        return false;
    auto [from, to] = Selection();
    std::vector<std::string> pieces = FMultiLine ? SplitLines(text) : std::vector<std::string>{text};
    // The joined pieces are stored rather than the raw text, because Undo measures Inserted in
    // offsets, where a break given as a lone LF counts in full.
    Remember(from, to, JoinLines(pieces), kind);
    Splice(from, to, pieces, false);
    return true;
}

// A limit cuts what is inserted, never a CR LF in half.
bool TTextEditor::UserInsert(const std::string& text, TEditKind kind)
{
    if (FReadOnly)
        return false;
    std::string s = text;
    if (!FMultiLine)
        s = s.substr(0, s.find_first_of("\r\n"));
    else
        s = JoinLines(SplitLines(s));
    // Runs before the limit, so that MaxLength measures the text as it will really be inserted.
    if (InputFilter)
        s = InputFilter(std::move(s));
    if (FMaxLength > 0) {
        // The selection is about to be replaced, so its bytes count as free: with a limit of 10, 9
        // bytes of text and 3 of them selected, room is 4. It can be negative when code has set a
        // longer text.
        int room = FMaxLength - (OffsetOf(TextEnd()) - SelLength());
        if (room < int(s.size())) {
            // Only whole characters fit: a character of several bytes is never cut.
            std::size_t keep = 0;
            while (keep < s.size() && NextCharIndex(s, keep) <= std::size_t(std::max(0, room)))
                keep = NextCharIndex(s, keep);
            s.resize(keep);
            // The cut fell between CR and LF: a line break with room for one byte is dropped
            // whole.
            if (!s.empty() && s.back() == '\r')
                s.pop_back();
        }
    }
    // Text filtered or cut down to nothing leaves the selection as it is; passing it on would
    // delete the selection.
    if (s.empty())
        return false;
    return ReplaceSelection(s, kind);
}

bool TTextEditor::DeleteBack(bool word)
{
    if (FReadOnly)
        return false;
    // Moves only the anchor, so the text to delete becomes the selection that ReplaceSelection
    // removes. At the text's start PrevChar stays put, nothing is selected and the result is
    // false.
    if (!HasSelection())
        FAnchor = word ? WordBack(FCaret) : PrevChar(FCaret);
    return ReplaceSelection("", TEditKind::Deletion);
}

bool TTextEditor::DeleteForward(bool word)
{
    if (FReadOnly)
        return false;
    // The caret stays as the start and the anchor goes forward; at the text's end the two stay
    // equal and nothing is deleted.
    if (!HasSelection())
        FAnchor = word ? WordForward(FCaret) : NextChar(FCaret);
    return ReplaceSelection("", TEditKind::Deletion);
}

bool TTextEditor::IsCharBoundary(int offset) const
{
    if (offset < 0 || offset > OffsetOf(TextEnd()))
        return false;
    TTextPos p = PosOfOffset(offset);
    // PosOfOffset moves an offset inside a line break to the line's end, so it does not convert
    // back to itself: after "abc", offset 4 gives {0, 3}, which is 3.
    if (OffsetOf(p) != offset)
        return false;
    // One character back and one forward must end at the same column, which fails inside a
    // character of several bytes.
    return p.Col == 0 || NextInLine(Line(p.Line), PrevInLine(Line(p.Line), p.Col)) == p.Col;
}

bool TTextEditor::InsertAt(int offset, const std::string& text)
{
    if (FReadOnly || !IsCharBoundary(offset))
        return false;
    // Drops any selection, so that the text is inserted at the offset and replaces nothing.
    SetCaret(PosOfOffset(offset));
    return UserInsert(text, TEditKind::Other);
}

bool TTextEditor::DeleteRange(int from, int to)
{
    int end = OffsetOf(TextEnd());
    if (to < 0)
        to = end;
    // An empty or reversed range is refused, and both ends are checked before Select, so a refusal
    // leaves the selection as it was.
    if (FReadOnly || from >= to || !IsCharBoundary(from) || !IsCharBoundary(to))
        return false;
    Select(PosOfOffset(from), PosOfOffset(to));
    return ReplaceSelection("", TEditKind::Other);
}

bool TTextEditor::SelectOffsets(int anchor, int caret)
{
    if (!IsCharBoundary(anchor) || !IsCharBoundary(caret))
        return false;
    Select(PosOfOffset(anchor), PosOfOffset(caret));
    return true;
}

bool TTextEditor::ClearSelection()
{
    if (FReadOnly || !HasSelection())
        return false;
    return ReplaceSelection("", TEditKind::Other);
}

void TTextEditor::CopyToClipboard() const
{
    if (HasSelection() && !FMasked)
        Clipboard()->SetAsText(SelText());
}

bool TTextEditor::CutToClipboard()
{
    if (FReadOnly || FMasked || !HasSelection())
        return false;
    // The copy comes first, since the selected text is gone after the replacement.
    CopyToClipboard();
    return ReplaceSelection("", TEditKind::Other);
}

bool TTextEditor::PasteFromClipboard()
{
    if (FReadOnly)
        return false;
    std::string text = Clipboard()->AsText();
    return !text.empty() && UserInsert(text, TEditKind::Other);
}

bool TTextEditor::CanPaste() const
{
    return !FReadOnly && Clipboard()->HasText();
}

bool TTextEditor::Undo()
{
    if (!FUndo.Valid || FReadOnly)
        return false;
    // A copy, because FUndo is overwritten before the step is applied.
    TUndoStep step = FUndo;
    TTextPos from = PosOfOffset(step.Offset);
    TTextPos to = PosOfOffset(step.Offset + int(step.Inserted.size()));
    // What the step removed comes back, and undoing that redoes the step.
    FUndo = {true, TEditKind::Other, step.Offset, step.Inserted, step.Removed};
    // FUndo already holds the opposite step, since this call may free the editor. Its kind Other
    // keeps later typing or deletions from joining it.
    Splice(from, to, FMultiLine ? SplitLines(step.Removed) : std::vector<std::string>{step.Removed}, true);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Keys

TTextEditor::TKeyResult TTextEditor::Key(int key, TShiftState shift)
{
    bool ctrl = shift.Contains(ssCtrl);
    bool sh = shift.Contains(ssShift);
    bool alt = shift.Contains(ssAlt);
    // Captures nothing, so turning the result into a key result does not touch an editor that the
    // edit may have freed.
    auto edited = [](bool changed) { return changed ? TKeyResult::Edited : TKeyResult::Taken; };

    // Ctrl together with Alt is left out, as Windows reports AltGr that way and it types
    // characters on many keyboards.
    if (ctrl && !alt && !sh) {
        switch (key) {
        case 'A': SelectAll(); return TKeyResult::Moved;
        case 'C':
        case VK_INSERT: CopyToClipboard(); return TKeyResult::Taken;
        case 'X': return edited(CutToClipboard());
        case 'V': return edited(PasteFromClipboard());
        case 'Z': return edited(Undo());
        default: break;
        }
    }
    // Has to come before the general Backspace case below, which would delete a character instead.
    if (alt && !ctrl && !sh && key == VK_BACK)
        return edited(Undo());
    if (sh && !ctrl && !alt) {
        if (key == VK_INSERT)
            return edited(PasteFromClipboard());
        // Without a selection Shift+Delete goes on to the plain Delete below.
        if (key == VK_DELETE && HasSelection())
            return edited(CutToClipboard());
    }
    switch (key) {
    case VK_BACK: return edited(DeleteBack(ctrl));
    case VK_DELETE: return edited(DeleteForward(ctrl));
    default: break;
    }

    auto [from, to] = Selection();
    // With Ctrl the step starts from the caret even when text is selected, so only a plain arrow
    // collapses to an end.
    bool collapse = HasSelection() && !sh && !ctrl;
    switch (key) {
    case VK_LEFT:
        // Collapsing goes to the selection's left end, whichever end the caret is at, and moves no
        // further.
        SetCaret(collapse ? from : ctrl ? WordBack(FCaret) : PrevChar(FCaret), sh);
        return TKeyResult::Moved;
    case VK_RIGHT:
        SetCaret(collapse ? to : ctrl ? WordForward(FCaret) : NextChar(FCaret), sh);
        return TKeyResult::Moved;
    default:
        return TKeyResult::NotTaken;
    }
}
