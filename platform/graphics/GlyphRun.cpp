// TGlyphRun: building a line's coverage mask from the cached glyphs, blending it by row spans,
// and the direct-mapped cache of the runs drawn last.
#include "GlyphRun.h"

#include "platform/core/CodePage.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <map>

namespace {

// A larger mask (a long line in a large font) is not made: its glyphs are blended one by one.
constexpr long long kMaxMaskPixels = 1LL << 16;

// Red and blue share one word in two 16-bit lanes (a lane never exceeds 255 * 255 + 127), and
// v / 255 == (v + 1 + (v >> 8)) >> 8 for every such v, lane by lane.
inline std::uint32_t BlendOne(std::uint32_t dst, std::uint32_t src, unsigned coverage)
{
    const std::uint32_t inv = 255 - coverage;
    std::uint32_t rb = (src & 0x00FF00FFu) * coverage + (dst & 0x00FF00FFu) * inv + 0x007F007Fu;
    std::uint32_t g = ((src >> 8) & 0xFFu) * coverage + ((dst >> 8) & 0xFFu) * inv + 0x7Fu;
    rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    g = (g + 1 + (g >> 8)) >> 8;
    const std::uint32_t keep = 0u - std::uint32_t(coverage == 0); // all ones: the old alpha stays
    const std::uint32_t alpha = ((dst & keep) | ~keep) & 0xFF000000u;
    return alpha | rb | (g << 8);
}

}

void BlendCoverage(std::uint32_t* dst, const std::uint8_t* coverage, std::size_t n, std::uint32_t pixel)
{
    for (std::size_t i = 0; i < n; ++i)
        dst[i] = BlendOne(dst[i], pixel, coverage[i]);
}

namespace {

// The run's mask holds four weights a pixel, one per byte of the pixel: the coverage for the
// colour channels, and 255 or 0 for alpha (opaque where covered, else as it was). Then every
// byte is the same lerp, (colour * w + old * (255 - w) + 127) / 255, which the compiler turns
// into vector code for blocks of a size it knows: 32 bytes a step, then 16, then single bytes.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__)
__attribute__((target_clones("avx2", "default")))
#endif
void BlendWeights(std::uint8_t* __restrict dst, const std::uint8_t* __restrict weights, std::size_t bytes, const std::uint8_t (&colour)[32])
{
    // Every step fits sixteen bits (v <= 255 * 255 + 127), so the lanes stay 16 bits wide.
    const auto lerp = [](std::uint16_t c, std::uint16_t w, std::uint16_t old) {
        const auto v = std::uint16_t(std::uint16_t(c * w) + std::uint16_t(old * std::uint16_t(255 - w)) + 127);
        return std::uint8_t(std::uint16_t(v + 1 + (v >> 8)) >> 8);
    };
    std::size_t i = 0;
    for (; i + 32 <= bytes; i += 32)
        for (std::size_t k = 0; k < 32; ++k)
            dst[i + k] = lerp(colour[k], weights[i + k], dst[i + k]);
    if (i + 16 <= bytes) {
        for (std::size_t k = 0; k < 16; ++k)
            dst[i + k] = lerp(colour[k], weights[i + k], dst[i + k]);
        i += 16;
    }
    for (; i < bytes; ++i)
        dst[i] = lerp(colour[i % 32], weights[i], dst[i]);
}

}

void BlendGlyph(TSurface& target, const TRect& clip, int x, int baseline, const TGlyph& glyph, std::uint32_t pixel)
{
    const int left = x + glyph.Left, top = baseline - glyph.Top;
    const TRect r = TRect{left, top, left + glyph.Width, top + glyph.Height}.Intersect(clip);
    for (int y = r.Top; y < r.Bottom; ++y)
        BlendCoverage(target.Row(y) + r.Left,
            glyph.Coverage.data() + std::size_t(y - top) * std::size_t(glyph.Width) + std::size_t(r.Left - left), std::size_t(r.Width()),
            pixel);
}

// Blending glyphs one after another equals blending once with the union of their coverage on
// every pixel that at most one of them covers (coverage 0 leaves a pixel as it is); the pixels
// two of them cover keep their coverages apart.
TGlyphRun TGlyphRun::Build(TFontFace& face, std::string_view text)
{
    TGlyphRun run;
    const TFontFace::TKeepGlyphs keep(face); // the line's glyphs, until the mask is made
    std::vector<std::pair<int, const TGlyph*>> glyphs;
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN; // box relative to pen start and baseline
    int pen = 0;
    for (std::size_t i = 0; i < text.size();) {
        const TGlyph& g = face.Glyph(DecodeChar(text, i));
        if (g.Width > 0 && g.Height > 0) {
            glyphs.push_back({pen, &g});
            x0 = std::min(x0, pen + g.Left);
            x1 = std::max(x1, pen + g.Left + g.Width);
            y0 = std::min(y0, -g.Top);
            y1 = std::max(y1, -g.Top + g.Height);
        }
        pen += g.Advance;
    }
    run.Advance = pen;
    if (glyphs.empty())
        return run;
    if ((long long)(x1 - x0) * (y1 - y0) > kMaxMaskPixels) {
        run.Large = true;
        return run;
    }
    run.Left = x0;
    run.Top = -y0;
    run.Width = x1 - x0;
    run.Height = y1 - y0;
    const std::size_t stride = std::size_t(run.Width);
    std::vector<std::uint8_t> coverage(stride * std::size_t(run.Height), 0);
    // Per mask pixel: 0 uncovered, 1 in the mask, 2 an overlap (index in `overlapAt`).
    std::vector<std::uint8_t> state(coverage.size(), 0);
    std::map<std::size_t, std::size_t> overlapAt;
    for (const auto& [at, g] : glyphs) {
        const int ox = at + g->Left - x0, oy = -g->Top - y0;
        for (int y = 0; y < g->Height; ++y) {
            const std::uint8_t* src = g->Coverage.data() + std::size_t(y) * std::size_t(g->Width);
            const std::size_t rowStart = std::size_t(oy + y) * stride + std::size_t(ox);
            for (int x = 0; x < g->Width; ++x) {
                const std::uint8_t c = src[x];
                if (c == 0)
                    continue;
                const std::size_t i = rowStart + std::size_t(x);
                if (state[i] == 0) {
                    state[i] = 1;
                    coverage[i] = c;
                    continue;
                }
                if (state[i] == 1) {
                    state[i] = 2;
                    overlapAt[i] = run.Overlaps.size();
                    run.Overlaps.push_back({ox + x, oy + y, {coverage[i]}});
                    coverage[i] = 0;
                }
                run.Overlaps[overlapAt[i]].Coverages.push_back(c);
            }
        }
    }
    run.Rows.resize(std::size_t(run.Height));
    for (int y = 0; y < run.Height; ++y) {
        const std::uint8_t* row = coverage.data() + std::size_t(y) * stride;
        int a = 0, b = run.Width;
        while (a < b && row[a] == 0)
            ++a;
        while (b > a && row[b - 1] == 0)
            --b;
        run.Rows[std::size_t(y)] = {a, b};
    }
    run.Weights.resize(coverage.size() * 4);
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        const std::uint8_t c = coverage[i];
        std::uint8_t* w = run.Weights.data() + 4 * i;
        w[0] = w[1] = w[2] = c;
        w[3] = c != 0 ? 255 : 0;
    }
    return run;
}

void TGlyphRun::Draw(TSurface& target, const TRect& clip, int x, int baseline, std::uint32_t pixel) const
{
    if (Weights.empty())
        return;
    std::uint8_t colour[32];
    const std::uint32_t opaque = pixel | 0xFF000000u;
    for (int k = 0; k < 8; ++k)
        std::memcpy(colour + 4 * k, &opaque, 4);
    const int left = x + Left, top = baseline - Top;
    const TRect r = TRect{left, top, left + Width, top + Height}.Intersect(clip);
    for (int y = r.Top; y < r.Bottom; ++y) {
        const TSpan span = Rows[std::size_t(y - top)];
        const int a = std::max(r.Left, left + span.Begin), b = std::min(r.Right, left + span.End);
        if (a < b)
            BlendWeights(reinterpret_cast<std::uint8_t*>(target.Row(y) + a),
                Weights.data() + 4 * (std::size_t(y - top) * std::size_t(Width) + std::size_t(a - left)), 4 * std::size_t(b - a), colour);
    }
    for (const TOverlap& o : Overlaps) {
        const TPoint p{left + o.X, top + o.Y};
        if (!r.Contains(p))
            continue;
        std::uint32_t& d = target.At(p.X, p.Y);
        for (std::uint8_t c : o.Coverages)
            d = BlendOne(d, pixel, c);
    }
}

TGlyphRunCache& TGlyphRunCache::Instance()
{
    static TGlyphRunCache cache;
    return cache;
}

const TGlyphRun* TGlyphRunCache::Find(TFontFace& face, std::string_view text)
{
    if (text.size() > MaxLength)
        return nullptr;
    const std::uint64_t serial = face.Serial();
    // The same bytes are other characters in another code page.
    const int codePage = CodePage();
    std::size_t h = std::hash<std::string_view>{}(text) ^ std::size_t(serial * 0x9E3779B97F4A7C15ull) ^ std::size_t(codePage);
    TSlot* set = &FSlots[((h ^ (h >> 29)) % (FSlots.size() / Ways)) * Ways];
    TSlot* oldest = set;
    for (std::size_t i = 0; i < Ways; ++i) {
        TSlot& way = set[i];
        if (way.FaceSerial == serial && way.CodePage == codePage && way.Text == text) {
            way.Used = ++FClock;
            return &way.Run;
        }
        if (way.Used < oldest->Used)
            oldest = &way;
    }
    TGlyphRun run = TGlyphRun::Build(face, text);
    oldest->FaceSerial = 0;
    oldest->Text.assign(text);
    oldest->Run = std::move(run);
    oldest->FaceSerial = serial;
    oldest->CodePage = codePage;
    oldest->Used = ++FClock;
    return &oldest->Run;
}
