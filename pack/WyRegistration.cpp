/*
 * Makes the two buttons readable from form descriptions by giving each published property and
 * event its name, accessors and default. RegisterPackClasses is the entry point: on its first call
 * it registers both classes and then hands the platform a source of glyphs for its bitmap buttons.
 * The name tables turn enumeration values into text for the property types, and WyColorStyleType
 * shares one of those types between both buttons. Platform classes have to be registered
 * beforehand, since many entries give only a name and rely on the base class for the rest.
 */
#include "WyRegistration.h"

#include "WyButton.h"
#include "WySpeedButton.h"
#include "platform/forms/BitBtn.h"
#include "platform/graphics/Resources.h"
#include "platform/controls/PublishedTypes.h"

namespace {

// Each value is paired with its spelling in form descriptions, so changing a string changes the
// stored format. The size is written out: a ninth entry without a larger size does not compile,
// while a size larger than the list silently adds entries of value wcsCustom with an empty name.
inline constexpr std::array<std::pair<TWyColorStyle, std::string_view>, 8> WyColorStyleNames = {{
    {wcsCustom, "wcsCustom"}, {wcsGold, "wcsGold"}, {wcsChrome, "wcsChrome"}, {wcsBlue, "wcsBlue"}, {wcsRed, "wcsRed"},
    {wcsUltraFlat1, "wcsUltraFlat1"}, {wcsUltraFlat2, "wcsUltraFlat2"}, {wcsAqua, "wcsAqua"},
}};

inline constexpr std::array<std::pair<TWyButtonKind, std::string_view>, 11> WyButtonKindNames = {{
    {bkCustom, "bkCustom"}, {bkOK, "bkOK"}, {bkCancel, "bkCancel"}, {bkHelp, "bkHelp"}, {bkYes, "bkYes"}, {bkNo, "bkNo"},
    {bkClose, "bkClose"}, {bkAbort, "bkAbort"}, {bkRetry, "bkRetry"}, {bkIgnore, "bkIgnore"}, {bkAll, "bkAll"},
}};
// Serves TWyButton alone, as does the style table below; the speed button has scoped enumerations
// of its own and registers them with separate tables.
inline constexpr std::array<std::pair<TWyButtonLayout, std::string_view>, 4> WyButtonLayoutNames = {{
    {blGlyphLeft, "blGlyphLeft"}, {blGlyphRight, "blGlyphRight"}, {blGlyphTop, "blGlyphTop"}, {blGlyphBottom, "blGlyphBottom"},
}};
inline constexpr std::array<std::pair<TWyButtonStyle, std::string_view>, 3> WyButtonStyleNames = {{
    {bsNormal, "bsNormal"}, {bsEncarta, "bsEncarta"}, {bsModern, "bsModern"},
}};

// In the order of the button's interface: Down before GroupIndex (a stored Down never walks a
// group while loading), Alignment before Style (a stored bsModern loads centred), Glyph read
// into the button's own bitmap (NumGlyphs is not derived, it comes from the description).
void RegisterSpeedButton()
{
    using T = TWySpeedButton;
    // Order also decides how a colour preset mixes with single properties. ColorStyle comes after
    // Color and ColorWhenDown, so a preset read from a description replaces both, while Flat,
    // HotTrackColor, LightColor, ShadowColor and Style come later and override what the preset
    // wrote.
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

// In the order of the button's interface: HelpContext right after the properties every control
// publishes first, Caption and Glyph before Kind (a stored kind replaces them), ModalResult
// always stored and after Kind (so a loaded button reports bkCustom).
void RegisterButton()
{
    using T = TWyButton;
    // Always and Default qualify the entry directly before them, here ModalResult and TabStop, so
    // nothing may be inserted between. Defaults differ from the speed button's: Alignment is
    // taCenter instead of taLeftJustify, ShadowColor clGray instead of clBlack. ShadowColor also
    // precedes ColorStyle here, so a preset replaces it, whereas ColorWhenDown follows and
    // overrides the preset.
    RegisterClass<T, TCustomControl>("TWyButton")
        .Publish("HelpContext")
        .Publish("Align")
        .Ordinal("Alignment", &T::Alignment, &T::SetAlignment, AlignmentType(), taCenter)
        .Ordinal("ShadowColor", &T::ShadowColor, &T::SetShadowColor, ColorType(), clGray)
        .Boolean("Cancel", &T::Cancel, &T::SetCancel, false)
        .String("Caption", &T::Caption, &T::SetCaption)
        .Publish("Color")
        .Ordinal("ColorStyle", &T::ColorStyle, &T::SetColorStyle, WyColorStyleType(), wcsCustom)
        .Ordinal("ColorWhenDown", &T::ColorWhenDown, &T::SetColorWhenDown, ColorType(), clNone)
        .Boolean("Default", &T::Default, &T::SetDefault, false)
        .Publish("DragCursor")
        .Publish("DragKind")
        .Publish("DragMode")
        .Boolean("Enabled", &T::Enabled, &T::SetEnabled, true)
        .Boolean("Flat", &T::Flat, &T::SetFlat, false)
        .Publish("Font")
        .Object("Glyph", &T::Glyph)
        .Ordinal("HotTrackColor", &T::HotTrackColor, &T::SetHotTrackColor, ColorType(), clNone)
        .Ordinal("Kind", &T::Kind, &T::SetKind, EnumType("TWyButtonKind", WyButtonKindNames), bkCustom)
        .Ordinal("Layout", &T::Layout, &T::SetLayout, EnumType("TWyButtonLayout", WyButtonLayoutNames), blGlyphLeft)
        .Ordinal("LightColor", &T::LightColor, &T::SetLightColor, ColorType(), clWhite)
        .Integer("ModalResult", &T::ModalResult, &T::SetModalResult, mrNone)
        .Always()
        .Integer("NumGlyphs", &T::NumGlyphs, &T::SetNumGlyphs, 0)
        .Publish("ParentColor")
        .Publish("ParentFont")
        .Publish("ParentShowHint")
        .Publish("PopupMenu")
        .Publish("ShowHint")
        .Ordinal("Style", &T::Style, &T::SetStyle, EnumType("TWyButtonStyle", WyButtonStyleNames), bsNormal)
        .Publish("TabOrder")
        .Publish("TabStop")
        .Default(true)
        .Publish("Visible")
        .Event("OnClick", &T::OnClick)
        .Publish("OnDragDrop")
        .Publish("OnDragOver")
        .Publish("OnEndDrag")
        .Publish("OnEnter")
        .Publish("OnExit")
        .Publish("OnKeyDown")
        .Publish("OnKeyPress")
        .Publish("OnKeyUp")
        .Publish("OnMouseDown")
        .Event("OnMouseEnter", &T::OnMouseEnter)
        .Event("OnMouseExit", &T::OnMouseExit)
        .Publish("OnMouseMove")
        .Publish("OnMouseUp")
        .Publish("OnStartDrag");
}

}

// The descriptor is built on the first call and the same reference is returned from then on, so it
// can be used before the pack is registered.
const TTypeInfo& WyColorStyleType()
{
    static const TTypeInfo& type = EnumType("TWyColorStyle", WyColorStyleNames);
    return type;
}

void RegisterPackClasses()
{
    // The initialiser of a local static runs once, even with concurrent first callers. If it
    // throws, the static stays uninitialised and the next call starts again with the speed button.
    static const bool registered = [] {
        RegisterSpeedButton();
        RegisterButton();
        // The platform's bitmap button shows the pack's stock glyphs for its kinds.
        SetBitBtnGlyphSource([](TBitBtnKind kind, TBitmap& glyph) {
            // Indexed by the ordinal of the platform's kind, so the order must follow that
            // enumeration; entry 0 has no picture.
            static constexpr const char* names[] = {nullptr, "WYOK", "WYCANCEL", "WYHELP", "WYYES", "WYNO", "WYCLOSE",
                "WYABORT", "WYRETRY", "WYIGNORE", "WYALL"};
            // Ordinal 3 loads WYHELP; ordinal 0 finds a null name and 11 lies past the eleven
            // entries, and both leave the glyph as it was passed in.
            if (std::size_t(kind) < std::size(names) && names[std::size_t(kind)])
                glyph.LoadFromResourceName(HInstance, names[std::size_t(kind)]);
        });
        // The value carries no information; the static merely needs something to be initialised
        // with.
        return true;
    }();
    (void)registered;
}
