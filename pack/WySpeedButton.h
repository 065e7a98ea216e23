// WySpeedButton: the pack's windowless button: momentary or one of a radio-like group on its
// parent, hot tracking, transparency, accelerator and popup menu; every face comes from DrawButtonFace.
#pragma once

#include "pack/WyButtons.h"
#include "platform/controls/GraphicControl.h"
#include "platform/core/Alignment.h"
#include "platform/graphics/Graphics.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The button's own enumerations: the painter's members, in the same order, under a scope of
// their own. Paint converts them member by member.
enum class TWySpeedButtonLayout : std::uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum class TWySpeedButtonStyle : std::uint8_t { bsNormal, bsEncarta, bsModern };

// Member names as a form description writes them, in ordinal order.
inline constexpr std::array<std::pair<TWySpeedButtonLayout, std::string_view>, 4> WySpeedButtonLayoutNames = {{
    {TWySpeedButtonLayout::blGlyphLeft, "blGlyphLeft"},
    {TWySpeedButtonLayout::blGlyphRight, "blGlyphRight"},
    {TWySpeedButtonLayout::blGlyphTop, "blGlyphTop"},
    {TWySpeedButtonLayout::blGlyphBottom, "blGlyphBottom"},
}};
inline constexpr std::array<std::pair<TWySpeedButtonStyle, std::string_view>, 3> WySpeedButtonStyleNames = {{
    {TWySpeedButtonStyle::bsNormal, "bsNormal"},
    {TWySpeedButtonStyle::bsEncarta, "bsEncarta"},
    {TWySpeedButtonStyle::bsModern, "bsModern"},
}};

// Writes that repaint end with the repaint rule: a transparent button asks for a deferred
// repaint (the parent's background is painted first), any other paints at once. Painting at
// once needs the parent's surface, so a visible button without a parent raises
// EInvalidOperation from such a write, after the value was stored.
class TWySpeedButton : public TGraphicControl {
public:
    explicit TWySpeedButton(TComponent* AOwner);
    ~TWySpeedButton() override;

    std::string ClassName() const override { return "TWySpeedButton"; }

    // A momentary button is a push button, pressed while down; a grouped one or one that
    // may go all up is a toggle button, checked while down.
    TAccessibleRole AccessibleRole() const override;
    TAccessibleStates AccessibleStates() const override;
    // The speed buttons of its parent with its GroupIndex, when that is not 0.
    std::vector<TControl*> AccessibleGroupMembers() const override;
    std::vector<std::string> AccessibleActions() const override { return {std::string(AccessibleClick)}; }

    // The button's own defaults are its member initialisers, those of inherited properties are
    // set by the constructor; the published order and stored defaults are in WyRegistration.cpp.

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    bool AllowAllUp() const { return FAllowAllUp; }
    // Stored only; no repaint.
    void SetAllowAllUp(bool value) { FAllowAllUp = value; }
    // The button's own caption, apart from the base control's text, which it never shows.
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);
    const std::string& AccessibleCaption() const override { return FCaption; }
    TColor ColorWhenDown() const { return FColorWhenDown; }
    void SetColorWhenDown(TColor value);
    // Always wcsCustom: a preset lives on only in the properties it wrote.
    TWyColorStyle ColorStyle() const { return FColorStyle; }
    void SetColorStyle(TWyColorStyle value);
    bool Down() const { return FDown; }
    void SetDown(bool value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool value);
    // The button's own strip; changing its picture directly neither derives NumGlyphs nor repaints.
    TBitmap* Glyph() const { return FGlyph.get(); }
    // Copies the picture (nullptr empties the strip) and derives NumGlyphs = width div height.
    void SetGlyph(const TBitmap* value);
    int GroupIndex() const { return FGroupIndex; }
    // Releases nothing: a down button moved into a group stays down.
    void SetGroupIndex(int value);
    TColor HotTrackColor() const { return FHotTrackColor; }
    // Stored only; the new colour shows at the next repaint.
    void SetHotTrackColor(TColor value) { FHotTrackColor = value; }
    TWySpeedButtonLayout Layout() const { return FLayout; }
    void SetLayout(TWySpeedButtonLayout value);
    TColor LightColor() const { return FLightColor; }
    void SetLightColor(TColor value);
    int NumGlyphs() const { return FNumGlyphs; }
    // Stored unchanged, not checked against the strip.
    void SetNumGlyphs(int value);
    TColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(TColor value);
    TWySpeedButtonStyle Style() const { return FStyle; }
    void SetStyle(TWySpeedButtonStyle value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);

    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseExit;

    void Click() override;
    void Dispatch(TMessage& Message) override;

    // The button's state as the painter takes it (tools measure faces with it).
    TWyButtonFace Face();
    // Plain and Encarta faces that are not transparent cover the whole button.
    bool PaintsOpaque() const override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    void CMMouseEnter(TMessage& Message);
    void CMMouseLeave(TMessage& Message);
    void CMDialogChar(TMessage& Message);
    // The repaint rule: Invalidate when transparent, else Paint at once.
    void Redraw();
    // The other buttons of this one's group that are down, in the parent's child order.
    std::vector<TWySpeedButton*> GroupMembersDown() const;

    TAlignment FAlignment = taLeftJustify;
    bool FAllowAllUp = false;
    std::string FCaption;
    TColor FColorWhenDown = clNone;
    bool FDown = false;
    bool FFlat = false;
    std::unique_ptr<TBitmap> FGlyph = std::make_unique<TBitmap>();
    int FGroupIndex = 0;
    TColor FHotTrackColor = clNone;
    TWySpeedButtonLayout FLayout = TWySpeedButtonLayout::blGlyphLeft;
    TColor FLightColor = clWhite;
    int FNumGlyphs = 0;
    TColor FShadowColor = clBlack;
    TWySpeedButtonStyle FStyle = TWySpeedButtonStyle::bsNormal;
    bool FTransparent = false;
    TWyColorStyle FColorStyle = wcsCustom;
    bool FMouseInControl = false;
    // Set while this button releases the rest of its group (see SetDown).
    bool FReleasingGroup = false;
};
