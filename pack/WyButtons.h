// WyButtons: what both buttons of the pack share: their enumerations, the predefined colour
// styles and DrawButtonFace, the one painter that draws every face.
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

// Draws a whole button face into (0, 0)-(Width, Height) of Canvas. Glyph is a strip of NumGlyphs
// pictures (normal, disabled, down, hot) and must not be null; it may be empty. Font and Glyph
// are only read. The canvas keeps what was set here: a clear brush, the last pen colour and a
// copy of Font as adjusted for the state (bold, gray). The pen must be solid and one pixel wide.
void DrawButtonFace(TCanvas* Canvas, int Width, int Height, int NumGlyphs, TBitmap* Glyph, bool Down, bool MouseInControl,
    bool Transparent, bool Enabled, bool Flat, bool HasPopupMenu, TWyButtonStyle Style, TColor Color, TColor ColorWhenDown,
    TColor HotTrackColor, TColor LightColor, TColor ShadowColor, TFont* Font, TWyButtonLayout Layout, const std::string& Caption,
    TAlignment Alignment);
