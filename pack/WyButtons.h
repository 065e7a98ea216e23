// WyButtons: what both buttons of the pack share: their enumerations, the predefined colour
// styles, the glyph strip and preset helpers of their setters and DrawButtonFace, the one
// painter that draws every face.
#pragma once

#include "platform/core/Alignment.h"
#include "platform/graphics/Colors.h"

#include <cstdint>
#include <string>

class TBitmap;
class TCanvas;
class TFont;

enum TWyColorStyle : std::uint8_t { wcsCustom, wcsGold, wcsChrome, wcsBlue, wcsRed, wcsUltraFlat1, wcsUltraFlat2, wcsAqua };

enum TWyButtonKind : std::uint8_t { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

// Where the glyph stands relative to the caption.
enum TWyButtonLayout : std::uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// bsNormal: solid face, one-pixel bevel, contents move while pressed.
// bsEncarta: as bsNormal, but the contents stay put and the caption turns bold while pressed.
// bsModern: vertical gradient, inner frame and rounded outer frame, contents move while pressed.
enum TWyButtonStyle : std::uint8_t { bsNormal, bsEncarta, bsModern };

// Writes the seven values of a predefined colour style. wcsCustom (and any value outside the
// enumeration) writes nothing, so the caller's variables keep what they held.
void GetColorStylePreset(TWyColorStyle ColorStyle, TColor& Color, TColor& LightColor, TColor& ShadowColor, TColor& ColorWhenDown,
    TColor& HotTrackColor, bool& Flat, bool& ModernStyle);

// The body both buttons' ColorStyle setters share. A predefined style writes its seven values,
// the modern flag as Style (bsModern or bsNormal of the caller's own style enumeration), and the
// result is true; the caller hands Color to its Color setter. wcsCustom, and any value that
// names no preset, writes nothing and gives false.
template<typename TStyle>
bool ApplyColorStylePreset(TWyColorStyle ColorStyle, TColor& Color, TColor& LightColor, TColor& ShadowColor, TColor& ColorWhenDown,
    TColor& HotTrackColor, bool& Flat, TStyle& Style)
{
    if (ColorStyle == wcsCustom || ColorStyle > wcsAqua)
        return false;
    bool modern = false;
    GetColorStylePreset(ColorStyle, Color, LightColor, ShadowColor, ColorWhenDown, HotTrackColor, Flat, modern);
    Style = modern ? TStyle::bsModern : TStyle::bsNormal;
    return true;
}

// The body both buttons' Glyph setters share: copies Source into Strip (nullptr empties it) and
// gives the number of pictures it holds, width div height (0 for a strip without height). When
// the copy raises, Strip is left as the copy left it and the exception passes on.
int AssignGlyphStrip(TBitmap& Strip, const TBitmap* Source);

// Everything DrawButtonFace draws from, in its parameter order, with the defaults of a fresh
// face: a push button's 100 x 23 raised face in the button face colour, enabled, centred, with
// neither caption, glyph nor arrow. Glyph and Font are borrowed and only read; a null Glyph
// draws no glyph, a null Font draws with a default font.
struct TWyButtonFace {
    int Width = 100;
    int Height = 23;
    int NumGlyphs = 0;
    TBitmap* Glyph = nullptr;
    bool Down = false;
    bool MouseInControl = false;
    bool Transparent = false;
    bool Enabled = true;
    bool Flat = false;
    bool HasPopupMenu = false;
    TWyButtonStyle Style = bsNormal;
    TColor Color = clBtnFace;
    TColor ColorWhenDown = clNone;
    TColor HotTrackColor = clNone;
    TColor LightColor = clWhite;
    TColor ShadowColor = clGray;
    TFont* Font = nullptr;
    TWyButtonLayout Layout = blGlyphLeft;
    std::string Caption;
    TAlignment Alignment = taCenter;
};

// Draws a whole button face into (0, 0)-(Width, Height) of Canvas. Glyph is a strip of NumGlyphs
// pictures (normal, disabled, down, hot) and must not be null; it may be empty. Font and Glyph
// are only read. The canvas keeps what was set here: a clear brush, the last pen colour and a
// copy of Font as adjusted for the state (bold, gray). The pen must be solid and one pixel wide.
void DrawButtonFace(TCanvas* Canvas, int Width, int Height, int NumGlyphs, TBitmap* Glyph, bool Down, bool MouseInControl,
    bool Transparent, bool Enabled, bool Flat, bool HasPopupMenu, TWyButtonStyle Style, TColor Color, TColor ColorWhenDown,
    TColor HotTrackColor, TColor LightColor, TColor ShadowColor, TFont* Font, TWyButtonLayout Layout, const std::string& Caption,
    TAlignment Alignment);

// The same painter, called with one face.
void DrawButtonFace(TCanvas* Canvas, const TWyButtonFace& Face);
