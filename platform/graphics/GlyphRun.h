// TGlyphRun: one line of text in one face rasterised into a single coverage mask with the covered
// span of each row, so that a repaint blends a few row spans instead of every pixel of every
// glyph's box. A small cache keeps the runs drawn most recently. GUI thread only.
#pragma once

#include "FontFace.h"
#include "Surface.h"
#include "platform/core/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TGlyphRun {
    struct TSpan {
        int Begin = 0; // first covered column of the row
        int End = 0;   // one past the last; Begin == End: nothing covered
    };

    int Advance = 0; // where the pen ends, relative to where it started
    // The mask's top-left relative to the pen start and the baseline (Top is rows above it).
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    // Width x Height pixels of four weights each, in the byte order of a pixel: the coverage
    // for blue, green and red, and for alpha 255 where covered, 0 where not.
    std::vector<std::uint8_t> Weights;
    std::vector<TSpan> Rows; // Height entries
    // A pixel that two glyphs cover is blended once per glyph, in their order, so it is left
    // out of the mask and kept here: its column and row in the mask and the coverages.
    struct TOverlap {
        int X = 0;
        int Y = 0;
        std::vector<std::uint8_t> Coverages;
    };
    std::vector<TOverlap> Overlaps;
    // Too large for a mask (a long line in a large font): it is drawn glyph by glyph, from the
    // face's glyphs, which a run does not keep (they come and go within the font cache's budget).
    bool Large = false;

    static TGlyphRun Build(TFontFace& face, std::string_view text);
    // Blends the run in colour `pixel` with its pen start at (x, baseline), inside `clip`
    // (surface coordinates, within the surface). A Large run draws nothing.
    void Draw(TSurface& target, const TRect& clip, int x, int baseline, std::uint32_t pixel) const;
};

class TGlyphRunCache {
public:
    static TGlyphRunCache& Instance();

    // The run of `text` in `face`, built on a miss; nullptr for a text too long to keep.
    const TGlyphRun* Find(TFontFace& face, std::string_view text);

    static constexpr std::size_t MaxLength = 256;

private:
    // A slot knows its face by serial, not by address: a face freed by the font cache may be
    // followed by another at the same address.
    struct TSlot {
        std::uint64_t FaceSerial = 0; // 0: empty
        int CodePage = 0;
        std::string Text;
        TGlyphRun Run;
        std::uint64_t Used = 0; // when last found; 0: never
    };
    // A text may sit in any of the Ways slots of its set, so a window's few dozen lines of text
    // do not push each other out; a miss takes the set's least recently used slot.
    static constexpr std::size_t Ways = 4;
    std::array<TSlot, 256> FSlots;
    std::uint64_t FClock = 0;
};

// Blends n pixels with coverage 0..255 of `pixel`: each colour channel becomes
// (colour * coverage + old * (255 - coverage) + 127) / 255; coverage 0 keeps the pixel as it
// was, alpha included, any other gives an opaque pixel.
void BlendCoverage(std::uint32_t* dst, const std::uint8_t* coverage, std::size_t n, std::uint32_t pixel);
// One glyph with its pen position at (x, baseline), inside `clip`.
void BlendGlyph(TSurface& target, const TRect& clip, int x, int baseline, const TGlyph& glyph, std::uint32_t pixel);
