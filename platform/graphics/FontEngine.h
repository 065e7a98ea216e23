// FontEngine: turns a TFont into FreeType glyphs (found with fontconfig), measures and draws
// 8-bit Windows-1252 strings. Rasterised glyphs are cached per face, pixel size and style.
#pragma once

#include "Colors.h"
#include "Font.h"
#include "Surface.h"
#include "platform/core/Types.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace FontEngine {

TFontMetrics Metrics(const TFont& font);

// Width of a single line of text: the sum of the glyph advances, no kerning. `&` is an
// ordinary character here; control characters (below 0x20) have no width and draw nothing.
// Every function here raises EInvalidGraphic for a font height beyond 1024 pixels or when no
// usable font file is installed.
int TextWidth(const TFont& font, std::string_view text);

// Draws one line of text with its line box's top-left corner at (x, y) of `target`,
// in colour `rgb` (already resolved), touching only pixels inside `clip` (target coordinates).
// Underline and strike-out of the font's style are drawn too; the background is left alone.
void DrawString(TSurface& target, const TRect& clip, int x, int y, const TFont& font, std::string_view text, TColor rgb);

// The font's underline (thickness and position from the font) below the columns x to
// x + width - 1 of a line of text whose line box starts at row y. Used for '&' prefixes.
void DrawUnderline(TSurface& target, const TRect& clip, int x, int y, int width, const TFont& font, TColor rgb);

// The installed family and file that a font name resolves to (after the substitution table).
std::string ResolvedFamily(const TFont& font);
std::string ResolvedFile(const TFont& font);

// Glyphs rasterised since start; a repaint of the same text must not raise it.
long long RasterizedGlyphCount();
// Bytes of glyph bitmaps the font cache holds now (it keeps them within a budget).
std::size_t CachedGlyphBytes();

}
