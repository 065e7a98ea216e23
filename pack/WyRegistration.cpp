#include "WyRegistration.h"

#include "WySpeedButton.h"
#include "platform/streaming/PlatformTypes.h"

namespace {

inline constexpr std::array<std::pair<TWyColorStyle, std::string_view>, 8> WyColorStyleNames = {{
    {wcsCustom, "wcsCustom"}, {wcsGold, "wcsGold"}, {wcsChrome, "wcsChrome"}, {wcsBlue, "wcsBlue"}, {wcsRed, "wcsRed"},
    {wcsUltraFlat1, "wcsUltraFlat1"}, {wcsUltraFlat2, "wcsUltraFlat2"}, {wcsAqua, "wcsAqua"},
}};

// In the order of the button's interface: Down before GroupIndex (a stored Down never walks a
// group while loading), Alignment before Style (a stored bsModern loads centred), Glyph read
// into the button's own bitmap (NumGlyphs is not derived, it comes from the description).
void RegisterSpeedButton()
{
    using T = TWySpeedButton;
    RegisterClass<T, TGraphicControl>("TWySpeedButton")
        .Publish("Align")
        .Ordinal("Alignment", &T::Alignment, &T::SetAlignment, AlignmentType(), taLeftJustify)
        .Boolean("AllowAllUp", &T::AllowAllUp, &T::SetAllowAllUp, false)
        .String("Caption", &T::Caption, &T::SetCaption)
        .Publish("Color")
        .Ordinal("ColorWhenDown", &T::ColorWhenDown, &T::SetColorWhenDown, ColorType(), clNone)
        .Ordinal("ColorStyle", &T::ColorStyle, &T::SetColorStyle, WyColorStyleType(), wcsCustom)
        .Boolean("Down", &T::Down, &T::SetDown, false)
        .Publish("Enabled")
        .Boolean("Flat", &T::Flat, &T::SetFlat, false)
        .Publish("Font")
        .Object("Glyph", &T::Glyph)
        .Integer("GroupIndex", &T::GroupIndex, &T::SetGroupIndex, 0)
        .Ordinal("HotTrackColor", &T::HotTrackColor, &T::SetHotTrackColor, ColorType(), clNone)
        .Publish("Hint")
        .Ordinal("Layout", &T::Layout, &T::SetLayout, EnumType("TWySpeedButtonLayout", WySpeedButtonLayoutNames),
            TWySpeedButtonLayout::blGlyphLeft)
        .Ordinal("LightColor", &T::LightColor, &T::SetLightColor, ColorType(), clWhite)
        .Integer("NumGlyphs", &T::NumGlyphs, &T::SetNumGlyphs, 0)
        .Publish("ParentColor")
        .Publish("ParentFont")
        .Publish("ParentShowHint")
        .Publish("PopupMenu")
        .Ordinal("ShadowColor", &T::ShadowColor, &T::SetShadowColor, ColorType(), clBlack)
        .Publish("ShowHint")
        .Ordinal("Style", &T::Style, &T::SetStyle, EnumType("TWySpeedButtonStyle", WySpeedButtonStyleNames),
            TWySpeedButtonStyle::bsNormal)
        .Boolean("Transparent", &T::Transparent, &T::SetTransparent, false)
        .Publish("Visible")
        .Publish("OnClick")
        .Publish("OnDblClick")
        .Publish("OnMouseDown")
        .Event("OnMouseEnter", &T::OnMouseEnter)
        .Event("OnMouseExit", &T::OnMouseExit)
        .Publish("OnMouseMove")
        .Publish("OnMouseUp");
}

}

const TTypeInfo& WyColorStyleType()
{
    static const TTypeInfo& type = EnumType("TWyColorStyle", WyColorStyleNames);
    return type;
}

void RegisterPackClasses()
{
    static const bool registered = [] {
        RegisterSpeedButton();
        return true;
    }();
    (void)registered;
}
