// FontEngine: measuring and drawing Windows-1252 text with the cached FreeType faces.
#include "FontEngine.h"

#include "FontCache.h"
#include "GlyphRun.h"
#include "platform/core/CodePage.h"

#include <algorithm>

namespace {

// The box is half-open: row y2 and column x2 stay untouched. Row() is asked for rows of the cut
// box only, so `clip` must already lie within the target.
void FillRows(TSurface& target, const TRect& clip, int x1, int y1, int x2, int y2, TColor rgb)
{
    TRect r = TRect{x1, y1, x2, y2}.Intersect(clip);
    std::uint32_t pixel = ColorToPixel(rgb);
    for (int y = r.Top; y < r.Bottom; ++y)
        FillPixels(target.Row(y) + r.Left, std::size_t(r.Width()), pixel);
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
    // DecodeChar moves i past the bytes it reads, so the loop has no step of its own.
    for (std::size_t i = 0; i < text.size();)
        w += face.Advance(DecodeChar(text, i));
    return w;
}

void FontEngine::DrawString(TSurface& target, const TRect& clip, int x, int y, const TFont& font, std::string_view text, TColor rgb)
{
    TFontFace& face = TFontCache::Instance().Face(font);
    TRect c = TargetClip(target, clip);
    // y is the top of the line box, glyphs hang from the baseline: y 10 with an ascent of 12 gives
    // row 22.
    int baseline = y + face.Metrics().Ascent;
    int pen = x;
    const std::uint32_t pixel = ColorToPixel(rgb);
    // Find gives nullptr for text beyond its length limit, and a Large run has an advance but no
    // mask; both go glyph by glyph below.
    const TGlyphRun* run = TGlyphRunCache::Instance().Find(face, text);
    if (run && !run->Large) {
        if (!c.IsEmpty())
            run->Draw(target, c, x, baseline, pixel);
        // Underline and strike-out end at the pen, so they span the advances, trailing spaces
        // included, and not just the inked columns.
        pen += run->Advance;
    } else {
        // Too long to keep, or too large for one mask: glyph by glyph.
        for (std::size_t i = 0; i < text.size();) {
            const TGlyph& g = face.Glyph(DecodeChar(text, i));
            if (!c.IsEmpty())
                BlendGlyph(target, c, pen, baseline, g, pixel);
            pen += g.Advance;
        }
    }
    if (c.IsEmpty())
        return;
    int t = face.LineThickness();
    if (font.Style().Contains(fsUnderline)) {
        int top = baseline + face.UnderlineOffset();
        FillRows(target, c, x, top, pen, top + t, rgb);
    }
    if (font.Style().Contains(fsStrikeOut)) {
        // Rows count downward, so the offset is subtracted and the thickness grows back towards
        // the baseline.
        int top = baseline - face.StrikeOutOffset();
        FillRows(target, c, x, top, pen, top + t, rgb);
    }
}

void FontEngine::DrawUnderline(TSurface& target, const TRect& clip, int x, int y, int width, const TFont& font, TColor rgb)
{
    TFontFace& face = TFontCache::Instance().Face(font);
    // The same sum as in DrawString, so this line falls on the rows of a styled underline.
    int top = y + face.Metrics().Ascent + face.UnderlineOffset();
    FillRows(target, TargetClip(target, clip), x, top, x + width, top + face.LineThickness(), rgb);
}

std::string FontEngine::ResolvedFamily(const TFont& font)
{
    // Returned as a copy, because the face is only good until the next Face call.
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

std::size_t FontEngine::CachedGlyphBytes()
{
    return TFontCache::Instance().CachedBytes();
}
