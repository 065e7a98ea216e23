// TFontCache: name substitution, fontconfig lookup and the per-size face store.
#include "FontCache.h"

#include "platform/core/SysUtils.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* kSans = "Liberation Sans";
constexpr const char* kMono = "Liberation Mono";
constexpr const char* kSerif = "Liberation Serif";

// Classic face names to installed families with the same metrics (or the closest we have).
struct TSubstitute {
    const char* Name;
    const char* Family;
};
// Searched from the top with case ignored, so the first matching row wins. A name without a row
// goes to fontconfig as it is.
constexpr TSubstitute kSubstitutes[] = {
    {"", kSans},
    {"Default", kSans},
    {"System", kSans},
    {"MS Sans Serif", kSans},
    {"Microsoft Sans Serif", kSans},
    {"MS Shell Dlg", kSans},
    {"MS Shell Dlg 2", kSans},
    {"Tahoma", kSans},
    {"Arial", kSans},
    {"Helvetica", kSans},
    {"Segoe UI", kSans},
    {"Verdana", "DejaVu Sans"},
    {"Courier New", kMono},
    {"Courier", kMono},
    {"Fixedsys", kMono},
    {"Lucida Console", kMono},
    {"Terminal", kMono},
    {"Times New Roman", kSerif},
    {"Times", kSerif},
    {"MS Serif", kSerif},
};

// The size test comes first because std::equal reads as many characters from b as a holds. The
// casts matter too: std::tolower is undefined for negative values, which bytes above 127 can give
// where char is signed.
bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Em height for a font height of 0: the dialog font's.
constexpr int kDefaultEm = 11;

}

// Built on the first call. If the constructor throws, the static stays unbuilt and the next call
// tries again.
TFontCache& TFontCache::Instance()
{
    static TFontCache cache;
    return cache;
}

TFontCache::TFontCache()
{
    if (FT_Error err = FT_Init_FreeType(&FLibrary); err != 0)
        throw EOutOfResources("Cannot start FreeType (error " + std::to_string(err) + ")");
    FConfig = FcInitLoadConfigAndFonts();
    if (!FConfig) {
        // The destructor does not run for an object whose constructor throws, so FreeType has to
        // be released by hand here.
        FT_Done_FreeType(FLibrary);
        throw EOutOfResources("Cannot load the fontconfig configuration");
    }
}

TFontCache::~TFontCache()
{
    // The order matters: FByFont points into FFaces, and the faces were made from FLibrary, so
    // both maps are emptied before FreeType shuts down.
    FByFont.clear();
    FFaces.clear();
    FT_Done_FreeType(FLibrary);
    FcConfigDestroy(FConfig);
}

std::string TFontCache::SubstituteName(std::string_view name)
{
    for (const TSubstitute& s : kSubstitutes)
        if (SameName(name, s.Name))
            return s.Family;
    return std::string(name);
}

// Looks in three places, cheapest first: the last font served, FByFont by name, height and style,
// then FFaces by resolved source and em. Two names that resolve to equal sources at the same em
// therefore share one face. Colour and underline play no part in the choice. The reference holds
// until a later call trims that face away, so don't keep it across calls.
TFontFace& TFontCache::Face(const TFont& font)
{
    bool bold = font.Style().Contains(fsBold);
    bool italic = font.Style().Contains(fsItalic);
    // One paint asks for the same font a dozen times (measure, lay out, draw, underline).
    if (FLastFace && FLastHeight == font.Height() && FLastBold == bold && FLastItalic == italic && FLastName == font.Name())
        return *FLastFace;
    auto key = std::make_tuple(font.Name(), font.Height(), bold, italic);
    if (auto it = FByFont.find(key); it != FByFont.end())
        return Remember(font, bold, italic, *it->second);

    int height = font.Height();
    // Checked before the sign is flipped below, so negating the height cannot overflow.
    if (height < -MaxPixelHeight || height > MaxPixelHeight)
        throw EInvalidGraphic("Font '" + font.Name() + "': height " + std::to_string(height) + " is out of range (" + std::to_string(-MaxPixelHeight) + " to " + std::to_string(MaxPixelHeight) + " pixels)");
    const TFaceSource& source = Source(SubstituteName(font.Name()), bold, italic);
    // A height of -11 gives em 11 directly, and 0 gives kDefaultEm, also 11. A positive height
    // such as 13 is a cell height, so the em has to be worked out from the metrics of the source.
    int em = height < 0 ? -height : height == 0 ? kDefaultEm : TFontFace::EmForCellHeight(FLibrary, source, height);

    // operator[] inserts an empty slot when the key is new; the catch below removes it again, so a
    // failed load leaves no null face for Trim to count or pick.
    std::unique_ptr<TFontFace>& face = FFaces[{source, em}];
    if (!face) {
        try {
            // The family is captured by value because the face outlives the FSources entry, which
            // Source may clear.
            face = std::make_unique<TFontFace>(
                FLibrary, source, em, [this, family = source.Family, bold, italic](char32_t cp) { return FallbackSource(family, bold, italic, cp); },
                &FGlyphs);
        } catch (...) {
            FFaces.erase({source, em});
            throw;
        }
    }
    // Names are the caller's: the lookups by name are forgotten rather than grow without end.
    if (FByFont.size() >= 4096)
        FByFont.clear();
    FByFont[key] = face.get();
    TFontFace& found = *face;
    // The new face has no use stamp yet and would count as the oldest, so it is passed as the one
    // to keep.
    Trim(&found);
    return Remember(font, bold, italic, found);
}

// Drops the least recently used faces until MaxFaces remain, scanning all of them for the lowest
// stamp each time. Every pointer to a face must be gone before the face itself is.
void TFontCache::Trim(const TFontFace* keep)
{
    while (FFaces.size() > MaxFaces) {
        auto oldest = FFaces.end();
        for (auto it = FFaces.begin(); it != FFaces.end(); ++it)
            if (it->second.get() != keep && (oldest == FFaces.end() || FLastUse[it->second.get()] < FLastUse[oldest->second.get()]))
                oldest = it;
        if (oldest == FFaces.end())
            return;
        const TFontFace* gone = oldest->second.get();
        // Several names may lead to one face, so the whole map is searched rather than one key
        // erased.
        std::erase_if(FByFont, [gone](const auto& entry) { return entry.second == gone; });
        // Stamps are keyed by address; a later face allocated at the same address would otherwise
        // inherit this one.
        FLastUse.erase(gone);
        if (FLastFace == gone)
            FLastFace = nullptr;
        FFaces.erase(oldest);
    }
}

TFontFace& TFontCache::Remember(const TFont& font, bool bold, bool italic, TFontFace& face)
{
    // The shortcut in Face skips this stamp without harm: the last face served already holds the
    // highest one.
    FLastUse[&face] = ++FUseClock;
    FLastName = font.Name();
    FLastHeight = font.Height();
    FLastBold = bold;
    FLastItalic = italic;
    FLastFace = &face;
    return face;
}

// The result is stored under the family asked for, even when the default sans stood in for it.
// Failures are not stored, so they are looked up again. The reference is good until a later call
// clears the map.
const TFaceSource& TFontCache::Source(const std::string& family, bool bold, bool italic)
{
    auto key = std::make_tuple(family, bold, italic);
    if (auto it = FSources.find(key); it != FSources.end())
        return it->second;
    TFaceSource source;
    // A name fontconfig only finds as a bitmap font falls back to the default sans.
    if (!MatchFile(family, bold, italic, source) && !MatchFile(kSans, bold, italic, source))
        throw EInvalidGraphic("No scalable font file is installed for '" + family + "'");
    if (FSources.size() >= 1024)
        FSources.clear(); // the faces keep copies of their sources
    return FSources.emplace(key, source).first->second;
}

// Writes to out only on success, so a second attempt can reuse the same object. fontconfig returns
// its closest font, which may belong to another family; out.Family records the one found.
bool TFontCache::MatchFile(const std::string& family, bool bold, bool italic, TFaceSource& out)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // FcFontMatch expects both substitutions to have been applied to the pattern first.
    FcConfigSubstitute(FConfig, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(FConfig, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return false;

    bool ok = false;
    FcChar8* file = nullptr;
    FcBool scalable = FcFalse;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && FcPatternGetBool(match, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable) {
        // The string belongs to the match pattern, so it is copied before that is destroyed.
        out.File = reinterpret_cast<const char*>(file);
        int index = 0;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        out.Index = index;
        FcChar8* name = nullptr;
        out.Family = FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch ? reinterpret_cast<const char*>(name) : family;
        int weight = FC_WEIGHT_REGULAR;
        int slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(match, FC_SLANT, 0, &slant);
        // Styles the file lacks are flagged for synthesis. Bold asked and a regular file found
        // (80, below demibold's 180) sets Embolden; a true bold at 200 does not. A file that is
        // already italic or oblique is not slanted again.
        out.Embolden = bold && weight < FC_WEIGHT_DEMIBOLD;
        out.Oblique = italic && slant == FC_SLANT_ROMAN;
        ok = true;
    }
    FcPatternDestroy(match);
    return ok;
}

// Finds a scalable font that has the character cp, taking the first in fontconfig's order of
// closeness to the family and style. Each call sorts the fonts anew and stores nothing.
std::optional<TFaceSource> TFontCache::FallbackSource(const std::string& family, bool bold, bool italic, char32_t cp)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, FcChar32(cp));
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    // The pattern holds its own reference to the set, so ours can be released at once.
    FcCharSetDestroy(wanted);
    FcConfigSubstitute(FConfig, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* fonts = FcFontSort(FConfig, pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
    if (!fonts)
        return std::nullopt;
    std::optional<TFaceSource> found;
    for (int i = 0; i < fonts->nfont && !found; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcCharSet* chars = nullptr;
        FcChar8* file = nullptr;
        FcBool scalable = FcFalse;
        // The charset in the pattern only influences the order, so each candidate must still be
        // checked for the character.
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch || !FcCharSetHasChar(chars, FcChar32(cp))
            || FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch
            || FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable)
            continue;
        TFaceSource source;
        source.File = reinterpret_cast<const char*>(file);
        int index = 0;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        source.Index = index;
        FcChar8* name = nullptr;
        source.Family = FcPatternGetString(font, FC_FAMILY, 0, &name) == FcResultMatch ? reinterpret_cast<const char*>(name) : "";
        int weight = FC_WEIGHT_REGULAR;
        int slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(font, FC_SLANT, 0, &slant);
        source.Embolden = bold && weight < FC_WEIGHT_DEMIBOLD;
        source.Oblique = italic && slant == FC_SLANT_ROMAN;
        found = source;
    }
    // The candidates' strings belong to the set; found holds copies, so it outlives this.
    FcFontSetDestroy(fonts);
    return found;
}
