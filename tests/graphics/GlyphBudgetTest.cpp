// The glyph budget: faces and their fallback faces keep their glyph bitmaps within it, the least
// recently used going first and coming back the same; advances are measured without bitmaps.
#include "platform/core/CodePage.h"
#include "platform/graphics/FontCache.h"
#include "platform/graphics/FontEngine.h"
#include "platform/graphics/FontFace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TFont NamedFont(const char* name, int height)
{
    TFont f;
    f.SetName(name);
    f.SetHeight(height);
    return f;
}

TFaceSource SourceOf(const TFont& font)
{
    TFaceSource s;
    s.File = FontEngine::ResolvedFile(font);
    s.Family = FontEngine::ResolvedFamily(font);
    return s;
}

class GlyphBudgetTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(FT_Init_FreeType(&FLibrary), 0); }
    void TearDown() override { FT_Done_FreeType(FLibrary); }
    FT_Library FLibrary = nullptr;
};

constexpr std::size_t kSmallBudget = std::size_t(1) << 20;

TEST_F(GlyphBudgetTest, AFaceAndItsFallbacksStayWithinTheBudget)
{
    const TFaceSource sans = SourceOf(NamedFont("Arial", -11));
    const TFaceSource other = SourceOf(NamedFont("Verdana", -11));
    ASSERT_NE(sans.File, other.File);
    TGlyphBudget budget(kSmallBudget);
    int asked = 0;
    TFontFace face(FLibrary, sans, 300, [&](char32_t) { ++asked; return std::optional<TFaceSource>(other); }, &budget);

    // Characters the sans face lacks and the other face has, from the arrows and symbols.
    TFontFace probe(FLibrary, other, 12);
    std::vector<char32_t> borrowed;
    for (char32_t cp = 0x2190; cp < 0x27C0 && borrowed.size() < 30; ++cp)
        if (!face.HasGlyph(cp) && probe.HasGlyph(cp))
            borrowed.push_back(cp);
    ASSERT_GE(borrowed.size(), 10u);

    std::vector<char32_t> text;
    for (char32_t cp = 'A'; cp <= 'Z'; ++cp)
        text.push_back(cp);
    for (std::size_t i = 0; i < borrowed.size(); ++i) {
        text.push_back(borrowed[i]);
        text.push_back(char32_t('a' + i % 26));
    }
    const std::vector<std::uint8_t> firstA = face.Glyph('A').Coverage;
    const std::vector<std::uint8_t> firstBorrowed = face.Glyph(borrowed[0]).Coverage;
    for (int pass = 0; pass < 2; ++pass)
        for (char32_t cp : text) {
            const TGlyph& g = face.Glyph(cp);
            ASSERT_GT(g.Width * g.Height, 0) << std::hex << unsigned(cp);
            ASSERT_LE(budget.Bytes(), budget.MaxBytes()) << std::hex << unsigned(cp);
        }
    EXPECT_EQ(asked, 1); // one fallback face, found once, serves every borrowed character
    EXPECT_EQ(face.CachedBytes(), budget.Bytes());
    // Pushed out long ago, rasterised again alike.
    EXPECT_EQ(face.Glyph('A').Coverage, firstA);
    EXPECT_EQ(face.Glyph(borrowed[0]).Coverage, firstBorrowed);
}

TEST_F(GlyphBudgetTest, HeldGlyphsStayUntilReleased)
{
    TGlyphBudget budget(kSmallBudget);
    TFontFace face(FLibrary, SourceOf(NamedFont("Arial", -11)), 400, {}, &budget);
    std::vector<const TGlyph*> held;
    {
        const TFontFace::TKeepGlyphs keep(face);
        for (char32_t cp = 'A'; cp <= 'Z'; ++cp)
            held.push_back(&face.Glyph(cp));
        ASSERT_GT(budget.Bytes(), budget.MaxBytes()) << "the letters should not fit the small budget";
        // Still there: asking again rasterises nothing.
        const long long before = TFontFace::RasterizedCount();
        for (char32_t cp = 'A'; cp <= 'Z'; ++cp)
            EXPECT_EQ(&face.Glyph(cp), held[cp - 'A']);
        EXPECT_EQ(TFontFace::RasterizedCount(), before);
    }
    EXPECT_LE(budget.Bytes(), budget.MaxBytes());
    EXPECT_LT(budget.GlyphCount(), 26u);
}

// Measuring gives the advances drawing uses, in every style the face makes up itself, and
// rasterises nothing.
TEST_F(GlyphBudgetTest, AdvancesWithoutBitmapsMatchTheGlyphs)
{
    struct TCase {
        const char* Name;
        bool Embolden;
        bool Oblique;
        int Em;
    };
    const TCase cases[] = {
        {"plain", false, false, 11},
        {"emboldened", true, false, 11},
        {"emboldened large", true, false, 97},
        {"oblique", false, true, 23},
    };
    const char32_t chars[] = {U' ', U'a', U'W', U'i', U'\u00DF', U'\u20AC', U'\t', U'\u0001', U'\uFFFF', U'\u0416'};
    for (const TCase& c : cases) {
        TFaceSource source = SourceOf(NamedFont("Arial", -11));
        source.Embolden = c.Embolden;
        source.Oblique = c.Oblique;
        TFontFace measured(FLibrary, source, c.Em);
        TFontFace drawn(FLibrary, source, c.Em);
        const long long before = TFontFace::RasterizedCount();
        std::vector<int> advances;
        for (char32_t cp : chars)
            advances.push_back(measured.Advance(cp));
        EXPECT_EQ(TFontFace::RasterizedCount(), before) << c.Name;
        EXPECT_EQ(measured.CachedBytes(), 0u) << c.Name;
        for (std::size_t i = 0; i < std::size(chars); ++i)
            EXPECT_EQ(advances[i], drawn.Glyph(chars[i]).Advance) << c.Name << " U+" << std::hex << unsigned(chars[i]);
    }
}

// Through the font cache: drawing every character of Windows-1252 in two huge faces, each of
// which takes about as much as the whole budget, keeps within it; measuring adds no bitmap.
TEST(FontCacheBudget, HugeFacesStayWithinTheBudget)
{
    TSurface s(64, 64);
    std::string all;
    for (int c = 0x20; c <= 0xFF; ++c)
        all += char(c);
    for (const char* name : {"Times New Roman", "Arial"}) {
        const TFont font = NamedFont(name, -1000);
        for (char c : all) {
            FontEngine::DrawString(s, s.Bounds(), 0, 0, font, std::string(1, c), clBlack);
            ASSERT_LE(FontEngine::CachedGlyphBytes(), TFontCache::MaxCachedBytes) << name << " " << int(static_cast<unsigned char>(c));
        }
        const std::size_t drawn = FontEngine::CachedGlyphBytes();
        const long long before = FontEngine::RasterizedGlyphCount();
        EXPECT_GT(FontEngine::TextWidth(font, all), 0);
        EXPECT_EQ(FontEngine::RasterizedGlyphCount(), before) << name;
        EXPECT_EQ(FontEngine::CachedGlyphBytes(), drawn) << name;
    }
}

}
