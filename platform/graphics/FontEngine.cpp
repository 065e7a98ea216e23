// FontEngine: measuring and drawing Windows-1252 text with the cached FreeType faces.
#include "FontEngine.h"

#include "FontCache.h"

#include <algorithm>

namespace {

// Blends `coverage` (0..255) of colour `rgb` into a surface pixel: each channel becomes
// (rgb * coverage + dst * (255 - coverage) + 127) / 255, so coverage 0 keeps the pixel and
// 255 gives the colour. Red and blue share one word in two 16-bit lanes (a lane never exceeds
// 255 * 255 + 127), and nothing branches per pixel.
inline std::uint32_t Blend(std::uint32_t dst, TColor rgb, unsigned coverage)
{
    const std::uint32_t src = ColorToPixel(rgb);
    const std::uint32_t inv = 255 - coverage;
    std::uint32_t rb = (src & 0x00FF00FFu) * coverage + (dst & 0x00FF00FFu) * inv + 0x007F007Fu;
    std::uint32_t g = ((src >> 8) & 0xFFu) * coverage + ((dst >> 8) & 0xFFu) * inv + 0x7Fu;
    // v / 255 == (v + 1 + (v >> 8)) >> 8 for every v up to 255 * 255 + 127, lane by lane.
    rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    g = (g + 1 + (g >> 8)) >> 8;
    const std::uint32_t keep = 0u - std::uint32_t(coverage == 0); // all ones: the old alpha stays
    const std::uint32_t alpha = ((dst & keep) | ~keep) & 0xFF000000u;
    return alpha | rb | (g << 8);
}

void FillRows(TSurface& target, const TRect& clip, int x1, int y1, int x2, int y2, TColor rgb)
{
    TRect r = TRect{x1, y1, x2, y2}.Intersect(clip);
    std::uint32_t pixel = ColorToPixel(rgb);
    for (int y = r.Top; y < r.Bottom; ++y)
        std::fill(target.Row(y) + r.Left, target.Row(y) + r.Right, pixel);
}

void DrawGlyph(TSurface& target, const TRect& clip, int penX, int baseline, const TGlyph& g, TColor rgb)
{
    int gx = penX + g.Left;
    int gy = baseline - g.Top;
    TRect r = TRect{gx, gy, gx + g.Width, gy + g.Height}.Intersect(clip);
    for (int y = r.Top; y < r.Bottom; ++y) {
        const std::uint8_t* src = g.Coverage.data() + std::size_t(y - gy) * std::size_t(g.Width);
        std::uint32_t* dst = target.Row(y);
        for (int x = r.Left; x < r.Right; ++x)
            dst[x] = Blend(dst[x], rgb, src[x - gx]);
    }
}

TRect TargetClip(const TSurface& target, const TRect& clip)
{
    return clip.Intersect(target.Bounds());
}

}

TFontMetrics FontEngine::Metrics(const TFont& font)
{
    return TFontCache::Instance().Face(font).Metrics();
}

int FontEngine::TextWidth(const TFont& font, std::string_view text)
{
    TFontFace& face = TFontCache::Instance().Face(font);
    int w = 0;
    for (char c : text)
        w += face.Glyph(static_cast<unsigned char>(c)).Advance;
    return w;
}

void FontEngine::DrawString(TSurface& target, const TRect& clip, int x, int y, const TFont& font, std::string_view text, TColor rgb)
{
    TFontFace& face = TFontCache::Instance().Face(font);
    TRect c = TargetClip(target, clip);
    int baseline = y + face.Metrics().Ascent;
    int pen = x;
    for (char ch : text) {
        const TGlyph& g = face.Glyph(static_cast<unsigned char>(ch));
        if (!c.IsEmpty())
            DrawGlyph(target, c, pen, baseline, g, rgb);
        pen += g.Advance;
    }
    if (c.IsEmpty())
        return;
    int t = face.LineThickness();
    if (font.Style().Contains(fsUnderline)) {
        int top = baseline + face.UnderlineOffset();
        FillRows(target, c, x, top, pen, top + t, rgb);
    }
    if (font.Style().Contains(fsStrikeOut)) {
        int top = baseline - face.StrikeOutOffset();
        FillRows(target, c, x, top, pen, top + t, rgb);
    }
}

void FontEngine::DrawUnderline(TSurface& target, const TRect& clip, int x, int y, int width, const TFont& font, TColor rgb)
{
    TFontFace& face = TFontCache::Instance().Face(font);
    int top = y + face.Metrics().Ascent + face.UnderlineOffset();
    FillRows(target, TargetClip(target, clip), x, top, x + width, top + face.LineThickness(), rgb);
}

std::string FontEngine::ResolvedFamily(const TFont& font)
{
    return TFontCache::Instance().Face(font).Source().Family;
}

std::string FontEngine::ResolvedFile(const TFont& font)
{
    return TFontCache::Instance().Face(font).Source().File;
}

long long FontEngine::RasterizedGlyphCount()
{
    return TFontFace::RasterizedCount();
}
