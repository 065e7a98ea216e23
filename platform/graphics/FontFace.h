// TFontFace: one font file opened with FreeType at one pixel size and style, with the grey
// glyph bitmaps of its characters (Unicode code points) rasterised once, on first use. A
// character the face lacks is taken from a face that has it, which the face's finder names and
// the face keeps, each with its own glyphs.
#pragma once

#include "Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct TGlyph {
    int Advance = 0; // pixels the pen moves on
    int Left = 0;    // bitmap's left column relative to the pen
    int Top = 0;     // bitmap's top row above the baseline
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Coverage; // Width x Height, 0 (none) to 255 (full)
};

// Where a font file lives and how its style is made up.
struct TFaceSource {
    std::string File;
    int Index = 0;
    std::string Family;
    bool Embolden = false; // bold asked for, but the family has no bold face
    bool Oblique = false;  // italic asked for, but the family has no italic face
    auto operator<=>(const TFaceSource&) const = default;
};

class TFontFace {
public:
    // The face to draw a character from that this face lacks; none when no installed face has it.
    using TFallbackFinder = std::function<std::optional<TFaceSource>(char32_t)>;

    // Raises EInvalidGraphic when FreeType cannot open the file or set the size.
    TFontFace(FT_Library library, const TFaceSource& source, int emPixels, TFallbackFinder findFallback = {});
    ~TFontFace();
    TFontFace(const TFontFace&) = delete;
    TFontFace& operator=(const TFontFace&) = delete;

    const TFaceSource& Source() const { return FSource; }
    // Unique among every face made in the process, also after one was freed and another took its
    // place in memory: what caches of anything drawn in a face know it by.
    std::uint64_t Serial() const { return FSerial; }
    int EmPixels() const { return FEm; }
    const TFontMetrics& Metrics() const { return FMetrics; }
    // Rows below the baseline row (y + Ascent) where the underline starts, and its thickness.
    int UnderlineOffset() const { return FUnderlineOffset; }
    int LineThickness() const { return FLineThickness; }
    // Rows above the baseline row where the strike-out line starts.
    int StrikeOutOffset() const { return FStrikeOutOffset; }

    // The glyph of a Unicode code point. Control characters (below 0x20) are empty and have no
    // advance; a character no face has shows this face's missing-glyph box.
    const TGlyph& Glyph(char32_t cp)
    {
        if (cp < FLow.size())
            if (const TGlyph* g = FLow[cp])
                return *g;
        return Load(cp);
    }
    // Whether the face's own file has the character.
    bool HasGlyph(char32_t cp) const { return GlyphIndex(cp) != 0; }
    // Bytes of the glyph bitmaps rasterised so far, the fallback faces' included.
    std::size_t CachedBytes() const;

    // The largest em height whose cell (ascent + descent) fits `cellPixels`, at least 1; for
    // fonts given by cell height. Raises EInvalidGraphic when the file cannot be opened.
    static int EmForCellHeight(FT_Library library, const TFaceSource& source, int cellPixels);

    // Glyph bitmaps rasterised by all faces so far.
    static long long RasterizedCount() { return FRasterized; }

private:
    const TGlyph& Load(char32_t cp);
    const TGlyph* FallbackGlyph(char32_t cp);
    void Rasterize(char32_t cp, TGlyph& glyph);
    unsigned GlyphIndex(char32_t cp) const;

    FT_Library FLibrary = nullptr;
    FT_Face FFace = nullptr;
    TFaceSource FSource;
    int FEm = 0;
    bool FSymbolMap = false;
    TFontMetrics FMetrics;
    int FUnderlineOffset = 1;
    int FLineThickness = 1;
    int FStrikeOutOffset = 3;
    // The glyph of each character asked for: this face's own, or a fallback face's.
    std::array<const TGlyph*, 256> FLow{};
    std::unordered_map<char32_t, const TGlyph*> FHigh;
    std::vector<std::unique_ptr<TGlyph>> FOwn;
    std::size_t FCachedBytes = 0;
    TFallbackFinder FFindFallback;
    std::map<TFaceSource, std::unique_ptr<TFontFace>> FFallbacks;
    std::uint64_t FSerial = ++FLastSerial;

    static inline long long FRasterized = 0;
    static inline std::uint64_t FLastSerial = 0;
};
