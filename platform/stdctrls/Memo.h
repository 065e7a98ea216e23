// TMemo: a windowed multi-line text box: word-wrapped lines in its font, a blinking caret that
// the keyboard and the mouse move, a selection they extend and the clipboard takes, scrolling
// that keeps the caret in view, scroll bars that repeat while held, and editing unless
// read-only.
#pragma once

#include "ControlScrollBar.h"
#include "EditMenu.h"
#include "ExtCtrlsTypes.h"
#include "TextEditor.h"
#include "platform/controls/CustomControl.h"
#include "platform/controls/TimerQueue.h"
#include "platform/core/Alignment.h"
#include "platform/core/StringList.h"
#include "platform/controls/BorderStyle.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class TMemo : public TCustomControl {
public:
    // The system's caret blink time: the caret is shown and hidden this long each.
    static constexpr int CaretBlinkTime = 530;
    // A held arrow or track, and a selecting drag beyond the text, repeat: the first time
    // after the delay (the drag at once), then at the interval.
    static constexpr int ScrollRepeatDelay = 400;
    static constexpr int ScrollRepeatInterval = 50;

    explicit TMemo(TComponent* AOwner);
    ~TMemo() override;

    std::string ClassName() const override { return "TMemo"; }

    // Text, named by its label; editable or read-only, multi-line.
    TAccessibleRole AccessibleRole() const override { return arText; }
    std::string AccessibleName() const override { return AccessibleLabelledName(); }
    TAccessibleStates AccessibleStates() const override;
    bool AccessibleText(TAccessibleText& text) const override;
    bool AccessibleInsertText(int offset, const std::string& text) override;
    bool AccessibleDeleteText(int from, int to) override;
    bool AccessibleSetSelection(int anchor, int caret) override;

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    // bsSingle (the default): a sunken two-pixel edge outside the text area.
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    // On (the default), the selection shows only while the memo has the focus.
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool value);
    TStrings* Lines() const { return FLines.get(); }
    void SetLines(const TStrings* value);
    // Read-only text still takes the focus and moves its caret; typing changes nothing and
    // Enter goes on to the form.
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    // Classic 16-pixel bars inside the border, at the right and/or the bottom, with a size box
    // in the corner when both show; the text area shrinks by them. The vertical bar scrolls
    // the rows, the horizontal one the sideways offset (nothing to scroll while words wrap).
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value);
    // Enter breaks the line (when editable); off, Enter goes on to the form.
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool value);
    // On: lines wrap at spaces to the width of the text area; off: they scroll sideways.
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);

    // After every change of the lines, by typing or by code.
    TNotifyEvent OnChange;

    // The caret as line (Y) and byte in the line (X). It is the end of the selection that
    // moves; setting it empties the selection.
    TPoint CaretPos() const { return {Caret().Col, Caret().Line}; }
    void SetCaretPos(TPoint value);

    // The selection in the text as Lines' Text has it (each line break CR LF, two bytes): its
    // start and its length. Setting SelStart puts the caret there with nothing selected;
    // SelLength then selects that many bytes from it. Offsets beyond the text mean its end.
    int SelStart() const;
    void SetSelStart(int value);
    int SelLength() const;
    void SetSelLength(int value);
    // The selected text with CR LF between its lines. Setting it replaces the selection (also
    // in a read-only memo: code may change what the user cannot); the line breaks it may hold
    // are CR LF, LF or CR. The caret follows the new text.
    std::string SelText() const;
    void SetSelText(const std::string& value);
    void SelectAll();
    // Cut, paste and ClearSelection (deleting the selection) do nothing in a read-only memo.
    void ClearSelection();
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    // The last edit (a run of typing, a paste, a cut, a deletion) undone, once; undoing again
    // redoes it. A change of Lines by code forgets it.
    bool CanUndo() const { return FEditor.CanUndo(); }
    void Undo();
    void ClearUndo() { FEditor.ClearUndo(); }
    // The context menu's commands (a right click, Shift+F10), with PopupMenu unset.
    void RunCommand(TEditCommand command);
    // Rows the wheel scrolls a notch.
    static constexpr int WheelRows = 3;
    // The first visible row of the wrapped text, and how many rows fit.
    int TopRow() const { return FTopRow; }
    int VisibleRows() const;
    int RowCount() const;
    // How far the text is scrolled sideways, in pixels.
    int ScrollX() const { return FScrollX; }
    // The bars in client coordinates; empty when not shown.
    TRect VertScrollBarRect() const;
    TRect HorzScrollBarRect() const;

    // Arrows and characters stay here; Escape and Tab go to the form; Enter stays only when
    // the memo is editable and wants returns (see Dispatch).
    int DialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
    // With Cursor at crDefault: the I-beam over the text, the arrow over the bars.
    TCursor CursorAt(TPoint p) const override;
    TRect BorderWidths() const override;
    void PaintNonClient(TCanvas* canvas) override;
    // The background fills the client area, the sunken edge the border.
    bool PaintsOpaque() const override { return true; }
    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void KeyPressChar(std::string& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Resize() override;
    // A notch scrolls WheelRows rows and leaves the caret where it is.
    bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override;
    bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override;
    // Sideways, WheelRows characters' widths a notch, while the horizontal bar shows.
    bool DoMouseWheelRight(TShiftState Shift, TPoint MousePos) override;
    bool DoMouseWheelLeft(TShiftState Shift, TPoint MousePos) override;

private:
    // One line of the screen: bytes [Start, Start + Length) of line Line. The rows of a line
    // cover it without gaps; the spaces at a wrap stay at the end of the row before.
    struct TRow {
        int Line;
        int Start;
        int Length;
    };
    // What a held left button selects as the pointer moves.
    enum class TDragSelect : std::uint8_t { None, Characters, Words };

    TControlScrollBar Bar(bool vertical) const;
    bool BarMouseDown(TPoint p);
    // What a press on an arrow or the track does, once.
    void BarStep(const TControlScrollBar& bar, TScrollBarPart part);
    // The held arrow or track steps again while the pointer is on it; a selecting drag
    // follows the pointer beyond the text.
    void StartRepeat(int delay);
    void StopRepeat();
    void Repeat();
    void ScrollBarTo(bool vertical, int position);
    int ContentWidth() const;
    void PaintScrollBars(TCanvas* canvas);

    const std::vector<TRow>& Rows() const;
    void LinesChanged();
    int LineHeight() const;
    int TextWidth(std::string_view text) const;
    TRect TextArea() const;
    // Row of the caret, and the x of a byte of a row (text-area coordinates, before scrolling).
    int CaretRow() const;
    int RowX(const TRow& row) const;
    int XOfColumn(const TRow& row, int column) const;
    // The byte of a row nearest to an x.
    int ColumnAt(const TRow& row, int x) const;
    void MoveToRow(int row, int x);
    // The caret in the client; empty when out of view.
    TRect CaretRect() const;
    // The caret on, and blinking afresh from now while the memo has the focus.
    void RestartCaretBlink();
    void InvalidateCaret();
    void CaretMoved();
    void ScrollToCaret();
    // The row under a client y, clamped to the rows there are.
    int RowAt(int y) const;
    // The place under a point of the client, and the word (or run of spaces or of other signs)
    // under it, in its line.
    TTextPos PosAt(TPoint p) const;
    std::pair<TTextPos, TTextPos> WordAt(TPoint p) const;
    void DragSelectTo(TPoint p);

    TTextPos Caret() const { return FEditor.Caret(); }
    // After an edit: the caret in view, unless OnChange freed the memo (`changed` false: nothing
    // happened).
    void Edited(bool changed);
    void ShowContextMenu(TPoint client);
    void WheelScroll(int rows);
    // False when the memo does not scroll across (no horizontal bar).
    bool WheelAcross(int notches);

    std::unique_ptr<TStringList> FLines;
    TAlignment FAlignment = taLeftJustify;
    TBorderStyle FBorderStyle = bsSingle;
    bool FHideSelection = true;
    bool FReadOnly = false;
    TScrollStyle FScrollBars = ssNone;
    bool FWantReturns = true;
    bool FWordWrap = true;
    // The text's caret, selection, editing and undo.
    TTextEditor FEditor;
    // A drag that selects, and the word a double click took as its start.
    TDragSelect FDragSelect = TDragSelect::None;
    TTextPos FWordFrom;
    TTextPos FWordTo;
    // Where up and down aim, so the caret comes back to its column across short rows.
    int FDesiredX = -1;
    int FTopRow = 0;
    int FScrollX = 0;
    // The bar part held by the left button, and whether the pointer is still over it.
    TScrollBarPart FBarPart = TScrollBarPart::None;
    bool FBarVertical = false;
    bool FBarPartHot = false;
    // Where in the thumb a drag took hold, along the bar.
    int FDragOffset = 0;
    // Where the pointer was last, while a bar part or a selecting drag holds it.
    TPoint FPointer;
    TTimerId FRepeatTimer = 0;
    TTimerId FCaretTimer = 0;
    bool FCaretOn = true;
    mutable std::vector<TRow> FRows;
    mutable bool FRowsValid = false;
};
