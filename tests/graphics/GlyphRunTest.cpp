// Glyph runs and the wide pixel loops: text drawn from a cached run gives the pixels of blending
// each glyph in turn (overlapping glyphs, clipping, long lines, large masks), and the wide fill
// and keyed copy give the plain loops' pixels at every length and alignment.
#include "platform/graphics/FontCache.h"
#include "platform/graphics/FontEngine.h"
#include "platform/graphics/Surface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The blend every glyph pixel gets: each channel (colour * c + old * (255 - c) + 127) / 255,
// alpha opaque unless the coverage is 0.
std::uint32_t Reference(std::uint32_t old, std::uint32_t colour, unsigned c)
{
    std::uint32_t out = c == 0 ? old & 0xFF000000u : 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const unsigned s = (colour >> shift) & 0xFF, d = (old >> shift) & 0xFF;
        out |= std::uint32_t((s * c + d * (255 - c) + 127) / 255) << shift;
    }
    return out;
}

// Glyph after glyph, as the text would be drawn without runs.
void DrawReference(TSurface& s, const TRect& clip, int x, int y, const TFont& font, const std::string& text, TColor rgb)
{
    TFontFace& face = TFontCache::Instance().Face(font);
    const int baseline = y + face.Metrics().Ascent;
    int pen = x;
    for (char ch : text) {
        const TGlyph& g = face.Glyph(static_cast<unsigned char>(ch));
        for (int gy = 0; gy < g.Height; ++gy)
            for (int gx = 0; gx < g.Width; ++gx) {
                const TPoint p{pen + g.Left + gx, baseline - g.Top + gy};
                if (clip.Contains(p))
                    s.At(p.X, p.Y) = Reference(s.At(p.X, p.Y), ColorToPixel(rgb), g.Coverage[std::size_t(gy * g.Width + gx)]);
            }
        pen += g.Advance;
    }
}

// Every pixel different, alpha included, so a blend that reads the wrong pixel shows.
TSurface Background(int w, int h)
{
    TSurface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.At(x, y) = std::uint32_t((x * 37 + y * 11) & 0xFF) << 24 | std::uint32_t(x * 7 & 0xFF) << 16 | std::uint32_t(y * 13 & 0xFF) << 8 | std::uint32_t((x + y) & 0xFF);
    return s;
}

TEST(GlyphRunTest, TextFromARunHasThePixelsOfItsGlyphsBlendedInTurn)
{
    struct TCase {
        const char* Name;
        int Height;
        TFontStyles Style;
        std::string Text;
        TRect Clip;
    };
    const std::string longLine(300, 'W'); // too long to keep as a run
    const TCase cases[] = {
        {"dialog font", -11, {}, "Standard features", {0, 0, 400, 60}},
        {"italic: glyphs overlap", -15, {fsItalic}, "ffiWAVAjy//ll", {0, 0, 400, 60}},
        {"bold italic", -13, TFontStyles{fsBold} + TFontStyles{fsItalic}, "Wavy fjords", {0, 0, 400, 60}},
        {"clipped through glyphs", -15, {fsItalic}, "Clipped text", {13, 9, 71, 21}},
        {"long line", -11, {}, longLine, {0, 0, 400, 60}},
        {"mask too large to keep", -50, {}, "A large line of text", {0, 0, 400, 60}},
        {"nothing but spaces and controls", -11, {}, " \t \x01 ", {0, 0, 400, 60}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TFont font;
        font.SetHeight(c.Height);
        font.SetStyle(c.Style);
        const TColor rgb = RGB(200, 30, 90);
        TSurface drawn = Background(400, 60), expected = Background(400, 60);
        for (int pass = 0; pass < 2; ++pass) // the second draw comes from the cache
            FontEngine::DrawString(drawn, c.Clip, 5 + pass, 3, font, c.Text, rgb);
        for (int pass = 0; pass < 2; ++pass)
            DrawReference(expected, c.Clip, 5 + pass, 3, font, c.Text, rgb);
        int differing = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 400; ++x)
                differing += drawn.At(x, y) != expected.At(x, y);
        EXPECT_EQ(differing, 0);
    }
}

// One text in more faces than the caches keep (faces are dropped and made again, maybe where
// a dropped one lay): each drawing, from the cache or not, is that face's own.
TEST(GlyphRunTest, TheSameTextInManyFacesDrawsEachFacesOwnRun)
{
    const std::string text = "Standard features";
    const TColor rgb = RGB(20, 30, 190);
    int wrong = 0;
    for (int round = 0; round < 2; ++round)
        for (int height = 6; height < 6 + 2 * int(TFontCache::MaxFaces); ++height)
            for (bool bold : {false, true}) {
                TFont font;
                font.SetHeight(-height);
                font.SetStyle(bold ? TFontStyles{fsBold} : TFontStyles{});
                TSurface drawn = Background(300, 90), expected = Background(300, 90);
                FontEngine::DrawString(drawn, {0, 0, 300, 90}, 2, 1, font, text, rgb);
                DrawReference(expected, {0, 0, 300, 90}, 2, 1, font, text, rgb);
                if (!(drawn == expected) && ++wrong <= 3)
                    ADD_FAILURE() << "round " << round << ", height " << height << (bold ? " bold" : "") << ": not the face's own run";
            }
    EXPECT_EQ(wrong, 0);
}

TEST(GlyphRunTest, WideFillAndKeyedCopyMatchThePlainLoopsAtEveryLengthAndAlignment)
{
    const std::uint32_t fill = 0xFF123456u, key = 0x00ABCDEFu;
    for (std::size_t offset = 0; offset < 9; ++offset)
        for (std::size_t n = 0; n < 80; ++n) {
            SCOPED_TRACE("offset " + std::to_string(offset) + ", " + std::to_string(n) + " pixels");
            std::vector<std::uint32_t> filled(100, 0xFF000000u), copied(100, 0xFF000000u), source(100);
            for (std::size_t i = 0; i < source.size(); ++i)
                source[i] = i % 3 == 0 ? (key | std::uint32_t(i) << 24) : 0xFF000000u + std::uint32_t(i);
            std::vector<std::uint32_t> wantFill = filled, wantCopy = copied;
            for (std::size_t i = 0; i < n; ++i) {
                wantFill[offset + i] = fill;
                if ((source[offset + i] & 0x00FFFFFFu) != key)
                    wantCopy[offset + i] = source[offset + i];
            }
            FillPixels(filled.data() + offset, n, fill);
            CopyPixelsExcept(copied.data() + offset, source.data() + offset, n, key | 0x77000000u);
            EXPECT_EQ(filled, wantFill);
            EXPECT_EQ(copied, wantCopy);
        }
}

}
