// What the glyph buttons share: where the glyph and the caption stand for a layout, margin and
// spacing, and how a cell of a glyph strip is drawn (an embossed disabled form where the strip
// has no disabled cell).
#pragma once

#include "SpeedButton.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"

struct TGlyphCaptionPlaces {
    TPoint Glyph;
    TPoint Caption;
};

// In a client area of `client`: a glyph of `glyph` (0 x 0 for none) and a caption of `text`
// (0 x 0 for none). Margin -1 centres both together; spacing -1 spreads them evenly.
TGlyphCaptionPlaces PlaceGlyphAndCaption(TSize client, TSize glyph, TSize text, TButtonLayout layout, int margin, int spacing);

// Cell `index` of a strip of `numGlyphs` cells, its bottom-left pixel's colour transparent.
// A missing cell shows cell 0; a missing disabled cell (index 1) the embossed dark pixels of cell 0.
void DrawGlyphCell(TCanvas* canvas, const TBitmap& strip, int numGlyphs, int index, int x, int y);
