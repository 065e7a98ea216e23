// TTextEditor: the editing that the memo, the edit box and the combo box's edit share: text kept
// as lines in a TStrings the control owns, the caret and the selection, steps by characters and
// words, replacing the selection, the clipboard and the single-step undo. Layout, painting and
// the keys that depend on rows stay with each control.
#pragma once

#include "platform/controls/Keyboard.h"
#include "platform/core/StringList.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// A place in the text: a line and a byte in it.
struct TTextPos {
    int Line = 0;
    int Col = 0;
    auto operator<=>(const TTextPos&) const = default;
};

class TTextEditor {
public:
    // How an edit joins the undo step before it: typing goes on a run of typing that ended
    // where it starts, a deletion by Backspace or Delete a run of deletions at the same place;
    // anything else is a step of its own.
    enum class TEditKind : std::uint8_t { Typing, Deletion, Other };
    // What a key did, for the control to follow (scroll to the caret, repaint).
    enum class TKeyResult : std::uint8_t { NotTaken, Taken, Moved, Edited };

    // One line only: text inserted is cut at its first line break.
    TTextEditor(TStrings* lines, bool multiLine);

    TStrings* Lines() const { return FLines; }
    bool MultiLine() const { return FMultiLine; }
    // Read-only text still moves its caret, selects and copies.
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { FReadOnly = value; }
    // The most bytes the user can bring the text to (0: no limit); code may set more.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value) { FMaxLength = value < 0 ? 0 : value; }
    // Masked text (a password) hides its words: word steps and a double click take all of it,
    // and nothing of it is copied or cut.
    bool Masked() const { return FMasked; }
    void SetMasked(bool value) { FMasked = value; }
    // Applied to all that the user types or pastes (the edit box's CharCase).
    std::function<std::string(std::string)> InputFilter;

    // --- Places and the selection
    // The caret is the selection's moving end, the anchor its fixed one.
    TTextPos Caret() const { return FCaret; }
    TTextPos Anchor() const { return FAnchor; }
    // Clamped to the text; `extend` keeps the anchor, otherwise nothing stays selected.
    void SetCaret(TTextPos pos, bool extend = false);
    void Select(TTextPos anchor, TTextPos caret);
    void SelectAll();
    bool HasSelection() const { return FAnchor != FCaret; }
    // The selection's ends in text order.
    std::pair<TTextPos, TTextPos> Selection() const;
    TTextPos Clamp(TTextPos pos) const;
    TTextPos TextEnd() const;
    // Offsets count each line break as the two bytes of CR LF, as Lines' Text has them; an
    // offset inside a line break or beyond the text means the end of its line or of the text.
    int OffsetOf(TTextPos pos) const;
    TTextPos PosOfOffset(int offset) const;
    int SelStart() const { return OffsetOf(Selection().first); }
    int SelLength() const;
    std::string SelText() const;
    const std::string& Line(int line) const;
    int LineLength(int line) const { return int(Line(line).size()); }

    // --- Characters and words
    // The one place that knows how long a character is: where the character at `col` ends, and
    // where the one before `col` starts (one byte in a single-byte code page, one to four in UTF-8).
    static int NextInLine(const std::string& line, int col);
    static int PrevInLine(const std::string& line, int col);
    // The next or previous place, across line breaks; the text's ends stay.
    TTextPos NextChar(TTextPos pos) const;
    TTextPos PrevChar(TTextPos pos) const;
    // Ctrl+Left and Ctrl+Right: the start of the word before, or of the next.
    TTextPos WordBack(TTextPos from) const;
    TTextPos WordForward(TTextPos from) const;
    // What a double click on the character at byte `hit` of `line` takes: the run of letters
    // and digits, of spaces or of other signs holding it.
    std::pair<TTextPos, TTextPos> WordAround(int line, int hit) const;

    // --- Editing. Each returns whether the text changed. The user's edits do nothing while
    // read-only; ReplaceSelection by code works regardless. After a change the lines' OnChange
    // has run, and it may have freed the control that owns this editor: then nothing is touched
    // any more, so the caller checks that it is still alive before going on.
    // Puts `text` (line breaks CR LF, LF or CR) in place of the selection, the caret after it.
    bool ReplaceSelection(const std::string& text, TEditKind kind = TEditKind::Other);
    // The user's typing or pasting: read-only, MaxLength, a single line and InputFilter apply.
    bool UserInsert(const std::string& text, TEditKind kind);
    // Backspace and Delete: the selection, or the character (the word, with `word`) before or
    // after the caret.
    bool DeleteBack(bool word = false);
    bool DeleteForward(bool word = false);
    bool ClearSelection();
    // Assistive technology's edits, by offsets of the text: `text` typed at `offset` (as
    // UserInsert, the caret after it), and bytes [from, to) deleted as Delete deletes a
    // selection; `to` -1 means the text's end. Each is an undo step of its own. False, changing
    // nothing, while read-only or for an offset outside the text or inside a character or a
    // line break.
    bool InsertAt(int offset, const std::string& text);
    bool DeleteRange(int from, int to);
    // Selects [anchor, caret) by offsets (the caret alone when they are equal); false for an
    // offset outside the text or inside a character or a line break.
    bool SelectOffsets(int anchor, int caret);
    // Copying nothing leaves the clipboard as it was; an empty clipboard pastes nothing.
    void CopyToClipboard() const;
    bool CutToClipboard();
    bool PasteFromClipboard();
    bool CanPaste() const;

    // Single-step undo, as the classic edit controls have it: the last edit is undone, and
    // undoing again redoes it. The text undone comes back selected.
    bool CanUndo() const { return FUndo.Valid; }
    bool Undo();
    void ClearUndo() { FUndo = {}; }

    // The keys every text box shares:
    //   Left, Right        a character (Ctrl: a word); without Shift a selection collapses first
    //   Backspace, Delete  the selection or a character (Ctrl: a word)
    //   Ctrl+A             selects all
    //   Ctrl+C, Ctrl+Ins   copy            Ctrl+X, Shift+Del   cut
    //   Ctrl+V, Shift+Ins  paste           Ctrl+Z, Alt+Backspace  undo
    // Commands take their key whether or not there is anything to do.
    TKeyResult Key(int key, TShiftState shift);

    // To be called from the lines' OnChange: a change not made here forgets the undo step and
    // brings the caret and the anchor back into the text.
    void LinesChanged();

private:
    struct TUndoStep {
        bool Valid = false;
        TEditKind Kind = TEditKind::Other;
        int Offset = 0;
        std::string Removed;
        std::string Inserted;
    };
    // Replaces bytes [from, to) of the text (as offsets) by `text` and leaves the caret after it
    // (or, with `select`, the new text selected).
    void Splice(TTextPos from, TTextPos to, const std::vector<std::string>& pieces, bool select);
    void Remember(TTextPos from, TTextPos to, const std::string& text, TEditKind kind);
    int CharClassAt(int line, int col) const;
    // The offset is a place in the text between two characters.
    bool IsCharBoundary(int offset) const;

    TStrings* FLines;
    bool FMultiLine;
    bool FReadOnly = false;
    bool FMasked = false;
    int FMaxLength = 0;
    TTextPos FCaret;
    TTextPos FAnchor;
    TUndoStep FUndo;
    // Set while this editor changes the lines, so that LinesChanged knows the change as its own.
    bool FOwnChange = false;
};
