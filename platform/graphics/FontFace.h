// TFontFace: one font file opened with FreeType at one pixel size and style, with the grey
// glyph bitmaps of its characters (Unicode code points) rasterised on first use and kept within
// a budget of bytes shared with other faces, and their advances, kept always. A character the
// face lacks is taken from a face that has it, which the face's finder names and the face keeps,
// each with its own glyphs.
#pragma once

#include "Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdint>
#include <functional>
#include <list>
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

class TFontFace;

// Glyph bitmaps of any number of faces kept within one budget of bytes (the bitmaps' own and
// their bookkeeping): a glyph rasterised beyond it pushes out those used least recently. The
// budget outlives its faces.
class TGlyphBudget {
public:
    static constexpr std::size_t DefaultMaxBytes = std::size_t(64) << 20;

    explicit TGlyphBudget(std::size_t maxBytes = DefaultMaxBytes)
        : FMaxBytes(maxBytes)
    {
    }
    TGlyphBudget(const TGlyphBudget&) = delete;
    TGlyphBudget& operator=(const TGlyphBudget&) = delete;

    std::size_t Bytes() const { return FBytes; }
    std::size_t MaxBytes() const { return FMaxBytes; }
    std::size_t GlyphCount() const { return FUsed.size(); }

private:
    friend class TFontFace;
    struct TUse {
        TFontFace* Face = nullptr;
        char32_t Char = 0;
        std::size_t Bytes = 0;
    };
    // Drops the glyphs used least recently, never the latest, until the rest fit.
    void Trim();

    std::list<TUse> FUsed; // most recently used first
    std::size_t FBytes = 0;
    std::size_t FMaxBytes;
    int FHolds = 0; // while above 0, no glyph goes (a caller holds references)
};

class TFontFace {
public:
    // The face to draw a character from that this face lacks; none when no installed face has it.
    using TFallbackFinder = std::function<std::optional<TFaceSource>(char32_t)>;

    // Raises EInvalidGraphic when FreeType cannot open the file or set the size. The glyphs go
    // into `budget` (with its fallback faces' glyphs), or into the face's own of the default size
    // when none is given.
    TFontFace(FT_Library library, const TFaceSource& source, int emPixels, TFallbackFinder findFallback = {}, TGlyphBudget* budget = nullptr);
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
    // advance; a character no face has shows this face's missing-glyph box. The reference holds
    // until the next glyph is asked of any face of the budget, or while a TKeepGlyphs lives.
    const TGlyph& Glyph(char32_t cp)
    {
        if (cp < FLow.size())
            if (TSlot* s = FLow[cp]) {
                FBudget->FUsed.splice(FBudget->FUsed.begin(), FBudget->FUsed, s->Use);
                return *s->Glyph;
            }
        return Load(cp);
    }
    // The glyph's advance in pixels, without rasterising it: what measuring text needs.
    int Advance(char32_t cp)
    {
        if (cp < FLowAdvance.size() && FLowAdvance[cp] >= 0)
            return FLowAdvance[cp];
        return LoadAdvance(cp);
    }
    // While one lives, the glyphs of the face's budget stay, so that references to several stay
    // good; when the last goes, the budget is held again.
    class TKeepGlyphs {
    public:
        explicit TKeepGlyphs(TFontFace& face)
            : FBudget(*face.FBudget)
        {
            ++FBudget.FHolds;
        }
        ~TKeepGlyphs()
        {
            if (--FBudget.FHolds == 0)
                FBudget.Trim();
        }
        TKeepGlyphs(const TKeepGlyphs&) = delete;
        TKeepGlyphs& operator=(const TKeepGlyphs&) = delete;

    private:
        TGlyphBudget& FBudget;
    };
    // Whether the face's own file has the character.
    bool HasGlyph(char32_t cp) const { return GlyphIndex(cp) != 0; }
    // Bytes of the glyph bitmaps kept now, the fallback faces' included.
    std::size_t CachedBytes() const;

    // The largest em height whose cell (ascent + descent) fits `cellPixels`, at least 1; for
    // fonts given by cell height. Raises EInvalidGraphic when the file cannot be opened.
    static int EmForCellHeight(FT_Library library, const TFaceSource& source, int cellPixels);

    // Glyph bitmaps rasterised by all faces so far.
    static long long RasterizedCount() { return FRasterized; }

private:
    friend class TGlyphBudget;
    struct TSlot {
        std::unique_ptr<TGlyph> Glyph;
        std::list<TGlyphBudget::TUse>::iterator Use;
    };

    const TGlyph& Load(char32_t cp);
    int LoadAdvance(char32_t cp);
    void KeepAdvance(char32_t cp, int advance);
    // The fallback face a character is drawn from; nullptr: this face's own glyph.
    TFontFace* Route(char32_t cp);
    TFontFace* FindFallback(char32_t cp);
    // Loads the character's outline (or the missing-glyph box) into the glyph slot, shaped for
    // the style; returns its advance, or nothing when not even the box loads.
    std::optional<int> LoadOutline(char32_t cp);
    void Rasterize(char32_t cp, TGlyph& glyph);
    unsigned GlyphIndex(char32_t cp) const;
    void Forget(char32_t cp);

    // First, so that it goes last: the fallback faces' glyphs leave it when they go.
    std::unique_ptr<TGlyphBudget> FOwnBudget;
    TGlyphBudget* FBudget = nullptr;
    FT_Library FLibrary = nullptr;
    FT_Face FFace = nullptr;
    TFaceSource FSource;
    int FEm = 0;
    bool FSymbolMap = false;
    TFontMetrics FMetrics;
    int FUnderlineOffset = 1;
    int FLineThickness = 1;
    int FStrikeOutOffset = 3;
    // This face's glyphs kept now; the first 256 characters' also by index.
    std::unordered_map<char32_t, TSlot> FGlyphs;
    std::array<TSlot*, 256> FLow{};
    // Advances of the characters asked for (-1: not yet), kept while the face lives.
    std::array<int, 256> FLowAdvance;
    std::unordered_map<char32_t, int> FHighAdvance;
    // Characters beyond 0xFF this face lacks, to the fallback face that has them (nullptr: none).
    std::unordered_map<char32_t, TFontFace*> FRoutes;
    std::size_t FCachedBytes = 0;
    TFallbackFinder FFindFallback;
    std::map<TFaceSource, std::unique_ptr<TFontFace>> FFallbacks;
    std::uint64_t FSerial = ++FLastSerial;

    static inline long long FRasterized = 0;
    static inline std::uint64_t FLastSerial = 0;
};
