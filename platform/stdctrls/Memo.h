// TMemo: a windowed multi-line text box: word-wrapped lines in its font, a caret that the
// keyboard and the mouse move, scrolling that keeps the caret in view, and editing unless
// read-only.
#pragma once

#include "ControlScrollBar.h"
#include "ExtCtrlsTypes.h"
#include "platform/controls/CustomControl.h"
#include "platform/core/Alignment.h"
#include "platform/core/StringList.h"
#include "platform/controls/BorderStyle.h"

#include <memory>
#include <vector>

class TMemo : public TCustomControl {
public:
    explicit TMemo(TComponent* AOwner);
    ~TMemo() override;

    std::string ClassName() const override { return "TMemo"; }

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    // bsSingle (the default): a sunken two-pixel edge outside the text area.
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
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

    // The caret as line (Y) and byte in the line (X).
    TPoint CaretPos() const { return {FCaretCol, FCaretLine}; }
    void SetCaretPos(TPoint value);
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
    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void KeyPress(char& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Resize() override;

private:
    // One line of the screen: bytes [Start, Start + Length) of line Line. The rows of a line
    // cover it without gaps; the spaces at a wrap stay at the end of the row before.
    struct TRow {
        int Line;
        int Start;
        int Length;
    };

    TControlScrollBar Bar(bool vertical) const;
    bool BarMouseDown(TPoint p);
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
    void CaretMoved();
    void ScrollToCaret();
    void InsertText(const std::string& text);
    void BreakLine();
    void DeleteBack();
    void DeleteForward();

    std::unique_ptr<TStringList> FLines;
    TAlignment FAlignment = taLeftJustify;
    TBorderStyle FBorderStyle = bsSingle;
    bool FReadOnly = false;
    TScrollStyle FScrollBars = ssNone;
    bool FWantReturns = true;
    bool FWordWrap = true;
    int FCaretLine = 0;
    int FCaretCol = 0;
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
    mutable std::vector<TRow> FRows;
    mutable bool FRowsValid = false;
};
