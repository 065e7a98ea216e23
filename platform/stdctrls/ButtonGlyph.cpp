// The layout of glyph and caption on a button face, and the cells of a glyph strip.
#include "ButtonGlyph.h"

#include <cstdint>

namespace {

// Pixels darker than this (by luminance) make up the embossed disabled glyph.
constexpr int kDarkLuminance = 144;

// The weights add up to 100, so the result stays within 0 to 255: pure red gives 76 and counts as
// dark, pure green gives 150 and does not.
int Luminance(std::uint32_t pixel)
{
    int r = int((pixel >> 16) & 0xFF), g = int((pixel >> 8) & 0xFF), b = int(pixel & 0xFF);
    return (r * 30 + g * 59 + b * 11) / 100;
}

bool SameRgb(std::uint32_t a, std::uint32_t b) { return ((a ^ b) & 0x00FFFFFFu) == 0; }

}

// Works along the layout's axis first, then centres both parts across it. For a client 100 wide, a
// glyph of 16 and a caption of 40 at blGlyphLeft, margin -1 with spacing 4 gives margin 20 and the
// caption at 40; with both -1 each gap is 14 and the caption starts at 44.
TGlyphCaptionPlaces PlaceGlyphAndCaption(TSize client, TSize glyph, TSize text, TButtonLayout layout, int margin, int spacing)
{
    const bool hasGlyph = glyph.cx > 0 && glyph.cy > 0;
    const bool hasCaption = text.cy > 0;
    const bool horizontal = layout == TButtonLayout::blGlyphLeft || layout == TButtonLayout::blGlyphRight;
    const int w = client.cx, h = client.cy;
    const int length = horizontal ? w : h;
    const int glyphLen = horizontal ? glyph.cx : glyph.cy;
    const int textLen = horizontal ? text.cx : text.cy;
    // With one part missing there is no gap to spread, so a spacing of -1 also becomes 0 and
    // margin -1 centres the remaining part.
    if (!hasGlyph || !hasCaption)
        spacing = 0;
    if (margin == -1) {
        if (spacing == -1) {
            margin = (length - glyphLen - textLen) / 3;
            spacing = margin;
        } else {
            margin = (length - glyphLen - spacing - textLen + 1) / 2;
        }
    } else if (spacing == -1) {
        spacing = (length - margin - glyphLen - textLen) / 2;
    }

    TPoint g, t;
    switch (layout) {
    case TButtonLayout::blGlyphLeft:
        g.X = margin;
        t.X = g.X + glyph.cx + spacing;
        break;
    case TButtonLayout::blGlyphRight:
        g.X = w - margin - glyph.cx;
        t.X = g.X - spacing - text.cx;
        if (!hasGlyph)
            t.X = w - margin - text.cx;
        break;
    case TButtonLayout::blGlyphTop:
        g.Y = margin;
        t.Y = g.Y + glyph.cy + spacing;
        break;
    case TButtonLayout::blGlyphBottom:
        g.Y = h - margin - glyph.cy;
        t.Y = g.Y - spacing - text.cy;
        if (!hasGlyph)
            t.Y = h - margin - text.cy;
        break;
    }
    if (horizontal) {
        g.Y = (h - glyph.cy + 1) / 2;
        t.Y = (h - text.cy + 1) / 2;
    } else {
        g.X = (w - glyph.cx + 1) / 2;
        t.X = (w - text.cx + 1) / 2;
    }
    return {g, t};
}

void DrawGlyphCell(TCanvas* canvas, const TBitmap& strip, int numGlyphs, int index, int x, int y)
{
    if (strip.Empty() || numGlyphs < 1)
        return;
    int cellW = strip.Width() / numGlyphs, cellH = strip.Height();
    const TSurface& pixels = strip.Surface();
    // The key comes from cell 0 and serves every cell of the strip.
    std::uint32_t key = pixels.At(0, cellH - 1);
    if (index < numGlyphs) {
        canvas->BlitSurface(pixels, Bounds(index * cellW, 0, cellW, cellH), x, y, key);
        return;
    }
    if (index != 1) {
        canvas->BlitSurface(pixels, Bounds(0, 0, cellW, cellH), x, y, key);
        return;
    }
    // No disabled cell: emboss the dark pixels of the normal one, white below, grey on top.
    const std::uint32_t none = 0xFF000000u;
    TSurface light(cellW, cellH, none), dark(cellW, cellH, none);
    for (int j = 0; j < cellH; ++j)
        for (int i = 0; i < cellW; ++i) {
            std::uint32_t p = pixels.At(i, j);
            // Background pixels are skipped by key first, since a dark key colour would otherwise
            // be embossed as a solid block.
            if (!SameRgb(p, key) && Luminance(p) < kDarkLuminance) {
                light.At(i, j) = ColorToPixel(ColorToRGB(clBtnHighlight));
                dark.At(i, j) = ColorToPixel(ColorToRGB(clBtnShadow));
            }
        }
    // The highlight goes first, so the shadow covers it where they overlap. The offset makes the
    // result reach one pixel past the cell at the right and bottom.
    canvas->BlitSurface(light, light.Bounds(), x + 1, y + 1, none);
    canvas->BlitSurface(dark, dark.Bounds(), x, y, none);
}
