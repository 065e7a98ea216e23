// TFontCache: the process-wide FreeType library and the faces that fontconfig finds for font
// names, kept so that a repaint never opens or rasterises again: up to a number of faces, beyond
// which those used least recently go, and within one budget of glyph memory for all of them and
// their fallback faces, beyond which the glyphs used least recently go. GUI thread only.
#pragma once

#include "Font.h"
#include "FontFace.h"

#include <fontconfig/fontconfig.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

class TFontCache {
public:
    static TFontCache& Instance();

    // The face for a font's name, height and bold/italic style, valid until the next call.
    // Raises EInvalidGraphic for a height out of range or when no usable font file is installed.
    TFontFace& Face(const TFont& font);

    // The installed family a font name is looked up as: the substitution table's entry for the
    // classic names, otherwise the name itself.
    static std::string SubstituteName(std::string_view name);

    // Bytes of the glyph bitmaps of the faces kept now.
    std::size_t CachedBytes() const { return FGlyphs.Bytes(); }

    static constexpr int MaxPixelHeight = 1024;
    // Faces and bytes of glyphs kept at most.
    static constexpr std::size_t MaxFaces = 64;
    static constexpr std::size_t MaxCachedBytes = TGlyphBudget::DefaultMaxBytes;

private:
    TFontCache();
    ~TFontCache();
    TFontCache(const TFontCache&) = delete;
    TFontCache& operator=(const TFontCache&) = delete;

    const TFaceSource& Source(const std::string& family, bool bold, bool italic);
    bool MatchFile(const std::string& family, bool bold, bool italic, TFaceSource& out);
    // The installed face closest to the family and style that has the character, by fontconfig's
    // order of preference; none when no face has it.
    std::optional<TFaceSource> FallbackSource(const std::string& family, bool bold, bool italic, char32_t cp);

    FT_Library FLibrary = nullptr;
    FcConfig* FConfig = nullptr;
    // Before the faces, so that it outlives them.
    TGlyphBudget FGlyphs{MaxCachedBytes};
    // Name, height, bold, italic of a TFont to its face.
    std::map<std::tuple<std::string, int, bool, bool>, TFontFace*> FByFont;
    std::map<std::tuple<std::string, bool, bool>, TFaceSource> FSources;
    std::map<std::pair<TFaceSource, int>, std::unique_ptr<TFontFace>> FFaces;

    // Drops the faces used least recently, other than `keep`, until at most MaxFaces are left.
    void Trim(const TFontFace* keep);
    std::map<const TFontFace*, std::uint64_t> FLastUse;
    std::uint64_t FUseClock = 0;

    // The face found last, and for what.
    TFontFace& Remember(const TFont& font, bool bold, bool italic, TFontFace& face);
    std::string FLastName;
    int FLastHeight = 0;
    bool FLastBold = false;
    bool FLastItalic = false;
    TFontFace* FLastFace = nullptr;
};
