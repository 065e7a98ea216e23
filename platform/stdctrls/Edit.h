// TEdit: a windowed one-line text box: a sunken frame, the text in its font scrolled sideways to
// keep the caret in view, a blinking caret, a selection by pointer and keys, the clipboard,
// single-step undo and the context menu (editing is TTextEditor's), a password's masked
// characters and a grey hint while empty.
#pragma once

#include "EditMenu.h"
#include "TextEditor.h"

#include "platform/controls/BorderStyle.h"
#include "platform/controls/CustomControl.h"
#include "platform/controls/TimerQueue.h"
#include "platform/core/Alignment.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

enum TEditCharCase : std::uint8_t { ecNormal, ecUpperCase, ecLowerCase };
inline constexpr std::array<std::pair<TEditCharCase, std::string_view>, 3> EditCharCaseNames = {{
    {ecNormal, "ecNormal"}, {ecUpperCase, "ecUpperCase"}, {ecLowerCase, "ecLowerCase"},
}};

class TEdit : public TCustomControl {
public:
    static constexpr int CaretBlinkTime = 530;
    // A selecting drag beyond the text's ends moves a character further this often.
    static constexpr int DragScrollInterval = 50;

    explicit TEdit(TComponent* AOwner);
    ~TEdit() override;

    std::string ClassName() const override { return "TEdit"; }

    // Text, named by its label; editable or read-only, single-line.
    TAccessibleRole AccessibleRole() const override { return arText; }
    std::string AccessibleName() const override { return AccessibleLabelledName(); }
    TAccessibleStates AccessibleStates() const override;
    bool AccessibleText(TAccessibleText& text) const override;
    bool AccessibleInsertText(int offset, const std::string& text) override;
    bool AccessibleDeleteText(int from, int to) override;
    bool AccessibleSetSelection(int anchor, int caret) override;

    // Where the text lies while it fits the box; a longer text scrolls from the left.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    // On (the default): Height follows the font (its text height and 8 pixels with the frame).
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    // On (the default): the focus given by the keyboard selects all the text.
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool value) { FAutoSelect = value; }
    // bsSingle (the default): the sunken two-pixel edge.
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    // Typed and pasted text, and the text itself when it is set, in this case.
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase value);
    // On (the default), the selection shows only while the edit has the focus.
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool value);
    // The most characters the user can type or paste; 0: no limit. Code may set more.
    int MaxLength() const { return FEditor.MaxLength(); }
    void SetMaxLength(int value) { FEditor.SetMaxLength(value); }
    // Not #0: each character shows as this one, and the text cannot be copied or cut.
    char PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(char value);
    bool ReadOnly() const { return FEditor.ReadOnly(); }
    void SetReadOnly(bool value) { FEditor.SetReadOnly(value); }
    // Grey text that shows while the edit is empty and does not have the focus.
    const std::string& TextHint() const { return FTextHint; }
    void SetTextHint(const std::string& value);

    // After every change of Text, by the user or by code.
    TNotifyEvent OnChange;

    // Text is the control's window text (Text() / SetText()); setting it puts the caret at the
    // start and forgets the undo step.
    int SelStart() const { return FEditor.SelStart(); }
    void SetSelStart(int value);
    int SelLength() const { return FEditor.SelLength(); }
    void SetSelLength(int value);
    std::string SelText() const { return FEditor.SelText(); }
    // Replaces the selection (also while read-only); the caret follows the new text.
    void SetSelText(const std::string& value);
    void SelectAll();
    void ClearSelection();
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    bool CanUndo() const { return FEditor.CanUndo(); }
    void Undo();
    void ClearUndo() { FEditor.ClearUndo(); }
    // The context menu's commands, for a control that holds an edit (the combo box).
    void RunCommand(TEditCommand command);
    // How far the text is scrolled sideways, in pixels.
    int ScrollX() const { return FScrollX; }
    // The caret in the client; empty when out of view.
    TRect CaretRect() const;
    // The editing model, for controls built on the edit.
    const TTextEditor& Editor() const { return FEditor; }

    int DialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
    TCursor CursorAt(TPoint p) const override;
    TRect BorderWidths() const override;
    void PaintNonClient(TCanvas* canvas) override;
    bool PaintsOpaque() const override { return true; }
    void Dispatch(TMessage& Message) override;
    void Loaded() override;

protected:
    void Paint() override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void KeyPressChar(std::string& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Resize() override;
    // Where the text lies in the client: inside a pixel of margin left and right, and left of
    // what a descendant puts at the right (the spin edit's buttons).
    virtual TRect TextArea() const;
    // The text changed (OnChange after it).
    virtual void Change();
    // The caret in view, blinking afresh, the edit painted again.
    void CaretMoved();
    // The standard context menu (or PopupMenu, when set) at a point of the client.
    void ShowContextMenu(TPoint client);
    // Gives the edit the focus as a press of the pointer does (no AutoSelect); false when a
    // handler freed the edit.
    bool FocusByMouse();
    // What the user types or pastes becomes this (CharCase applied).
    virtual std::string FilterInput(std::string text) const { return ApplyCase(std::move(text)); }

private:
    // The text as it shows: the password character for each character when masked.
    std::string DisplayText() const;
    int TextWidth(std::string_view text) const;
    int LineHeight() const;
    // The x of a byte of the text in the client, and the byte nearest to a client x.
    int XOfColumn(int column) const;
    int ColumnAt(int x) const;
    int AlignOffset() const;
    void ScrollToCaret();
    void RestartCaretBlink();
    void AdjustHeight();
    void LinesChanged();
    void TextChanged();
    std::string ApplyCase(std::string text) const;
    // After an edit: the caret in view, unless OnChange freed the edit.
    void Edited(bool changed);
    void DragSelectTo(int x);
    void StopDragRepeat();

    std::unique_ptr<TStringList> FLines;
    TTextEditor FEditor;
    TAlignment FAlignment = taLeftJustify;
    bool FAutoSize = true;
    bool FAutoSelect = true;
    TBorderStyle FBorderStyle = bsSingle;
    TEditCharCase FCharCase = ecNormal;
    bool FHideSelection = true;
    char FPasswordChar = 0;
    std::string FTextHint;
    int FScrollX = 0;
    bool FCaretOn = true;
    TTimerId FCaretTimer = 0;
    // A drag that selects (by words after a double click), the word it started from, and where
    // the pointer is while it runs beyond the text's ends.
    bool FSelecting = false;
    bool FSelectingWords = false;
    TTextPos FWordFrom;
    TTextPos FWordTo;
    int FPointerX = 0;
    TTimerId FDragTimer = 0;
    // The focus comes from a press of the pointer (no AutoSelect then).
    bool FFocusByMouse = false;
    // Set while the lines take the text that code set, so the two do not chase each other.
    bool FSyncing = false;
};
