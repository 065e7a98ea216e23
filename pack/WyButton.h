// WyButton: the pack's push button: a focusable windowed control clicked by the mouse, by Enter
// or Space, by its accelerator, or as its form's Default or Cancel button; kinds preset it.
#pragma once

#include "pack/WyButtonKinds.h"
#include "pack/WyButtons.h"
#include "platform/controls/CustomControl.h"
#include "platform/core/Alignment.h"
#include "platform/forms/Form.h"
#include "platform/graphics/Graphics.h"

#include <memory>
#include <string>

// Writes that repaint call Paint at once; nothing is deferred. Paint draws nothing while the
// button is loading, while it is invisible outside design, and while it has neither a parent
// nor a window of its own: a caption or kind set before SetParent is simply stored, and the
// parent's paint pass draws the button once it is placed.
//
// The enabled state is the button's own: Enabled() reads it, SetEnabled stores it and repaints.
// The platform-level state stays true, so a disabled button still gets mouse and key input and
// the focus by Tab; every handler tests the own flag instead.
class TWyButton : public TCustomControl {
public:
    explicit TWyButton(TComponent* AOwner);

    std::string ClassName() const override { return "TWyButton"; }

    TAccessibleRole AccessibleRole() const override { return arPushButton; }
    TAccessibleStates AccessibleStates() const override;
    std::vector<std::string> AccessibleActions() const override;

    // The button's own defaults are its member initialisers, those of inherited properties are
    // set by the constructor; the published order and stored defaults are in WyRegistration.cpp.

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    TColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(TColor value);
    bool Cancel() const { return FCancel; }
    // Stored only.
    void SetCancel(bool value) { FCancel = value; }
    // The button's own caption, apart from the base control's text, which it never shows.
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);
    const std::string& AccessibleCaption() const override { return FCaption; }
    // Always wcsCustom: a preset lives on only in the properties it wrote.
    TWyColorStyle ColorStyle() const { return FColorStyle; }
    void SetColorStyle(TWyColorStyle value);
    TColor ColorWhenDown() const { return FColorWhenDown; }
    // Stored only; the new colour shows at the next repaint.
    void SetColorWhenDown(TColor value) { FColorWhenDown = value; }
    bool Default() const { return FDefault; }
    // Stored only.
    void SetDefault(bool value) { FDefault = value; }
    bool Enabled() const override { return FEnabled; }
    void SetEnabled(bool value) override;
    bool Flat() const { return FFlat; }
    void SetFlat(bool value);
    // The button's own strip; changing its picture directly neither derives NumGlyphs nor repaints.
    TBitmap* Glyph() const { return FGlyph.get(); }
    // Copies the picture (nullptr empties the strip), derives NumGlyphs = width div height and
    // sets Kind back to bkCustom.
    void SetGlyph(const TBitmap* value);
    TColor HotTrackColor() const { return FHotTrackColor; }
    // Stored only.
    void SetHotTrackColor(TColor value) { FHotTrackColor = value; }
    TWyButtonKind Kind() const { return FKind; }
    // A kind other than bkCustom brings its stock glyph (NumGlyphs 2), caption and modal
    // result; bkCustom keeps what is there. Either way the kind is stored and painted once.
    // The captions are German unless the program gave its own (SetKindCaptions).
    void SetKind(TWyButtonKind value);
    TWyButtonLayout Layout() const { return FLayout; }
    void SetLayout(TWyButtonLayout value);
    TColor LightColor() const { return FLightColor; }
    void SetLightColor(TColor value);
    TModalResult ModalResult() const { return FModalResult; }
    // Stored, Kind back to bkCustom; no repaint.
    void SetModalResult(TModalResult value);
    int NumGlyphs() const { return FNumGlyphs; }
    // Stored unchanged, not checked against the strip.
    void SetNumGlyphs(int value);
    TWyButtonStyle Style() const { return FStyle; }
    void SetStyle(TWyButtonStyle value);

    // The button's own events, each with the button as sender. OnClick hides the base
    // control's event, which never fires for this button.
    TNotifyEvent OnClick;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseExit;

    void Click() override;
    void Dispatch(TMessage& Message) override;

    // The button's state as the painter takes it (tools measure faces with it).
    TWyButtonFace Face();

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    // A drag that begins from a press takes the press's place: the button comes up.
    void DoStartDrag(TDragObject*& DragObject) override;

private:
    void CMMouseEnter(TMessage& Message);
    void CMMouseLeave(TMessage& Message);
    void CNKeyDown(TMessage& Message);
    void CNKeyUp(TMessage& Message);
    void CMDialogChar(TMessage& Message);
    void CMDialogKey(TMessage& Message);

    TAlignment FAlignment = taCenter;
    TColor FShadowColor = clGray;
    std::string FCaption;
    TColor FColorWhenDown = clNone;
    bool FEnabled = true;
    bool FFlat = false;
    std::unique_ptr<TBitmap> FGlyph = std::make_unique<TBitmap>();
    TColor FHotTrackColor = clNone;
    TWyButtonKind FKind = bkCustom;
    TWyButtonLayout FLayout = blGlyphLeft;
    TColor FLightColor = clWhite;
    TModalResult FModalResult = mrNone;
    int FNumGlyphs = 0;
    TWyColorStyle FColorStyle = wcsCustom;
    TWyButtonStyle FStyle = bsNormal;
    bool FDefault = false;
    bool FCancel = false;
    // A press by the mouse, Enter or Space is under way.
    bool FPressed = false;
    bool FMouseInControl = false;
};
