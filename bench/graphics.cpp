// Canvas primitives that a button face is made of, each beside the plainest loop touching the
// same pixels (BM_Std*), and the caption beside cairo drawing it on an image surface.
#include "platform/graphics/Canvas.h"
#include "platform/graphics/FontEngine.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Surface.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#ifdef WY_HAVE_CAIRO
#include <cairo.h>
#endif

namespace {

// The canvas and cairo caption benchmarks draw this same text, and its 17 characters are the item
// count of each caption benchmark, so changing it moves all their rates together.
constexpr std::string_view kCaption = "Standard features";
// Written by the plain loops only; the canvas benchmarks take their colours from the brush or pen.
constexpr std::uint32_t kFill = 0xFFC0C0C0u;

// Gives drawing and measuring the same font, so the extent filled in BM_StdFill_CaptionExtent
// belongs to the text BM_TextOut_Caption draws. The cairo benchmark repeats the name and height on
// a TFont of its own, so a change here has to be made there too.
void SetDialogFont(TCanvas& canvas)
{
    canvas.Font()->SetName("MS Sans Serif");
    canvas.Font()->SetHeight(-11);
    canvas.Font()->SetColor(clBtnText);
}

// std::fill of a w x h block of a surface, row by row. Pointer and stride are read once: a
// store of a pixel could alias the surface's int width and force a reload every row.
void StdFillBlock(TSurface& surface, int w, int h)
{
    std::uint32_t* pixels = surface.Data();
    std::ptrdiff_t stride = surface.Width();
    // Nothing is clipped: w and h must fit the surface. The stride counts pixels, not bytes, so on
    // a surface 128 wide row 22 starts at pixel 2816, and a block 100 wide skips the last 28
    // pixels of each row.
    for (int y = 0; y < h; ++y)
        std::fill(pixels + y * stride, pixels + y * stride + w, kFill);
}

void BM_FillRect_100x23(benchmark::State& state)
{
    // Larger than the rectangle both ways, so nothing is clipped away and the filled rows are not
    // one contiguous run.
    TSurface surface(128, 32);
    TCanvas canvas(&surface);
    canvas.Brush()->SetColor(clSilver);
    for (auto _ : state) {
        canvas.FillRect(Rect(0, 0, 100, 23));
        // DoNotOptimize lets the pixel pointer escape and ClobberMemory makes the compiler treat
        // memory as read. Without the pair, stores that the next iteration overwrites could be
        // dropped and the loop would time nothing.
        benchmark::DoNotOptimize(surface.Data());
        benchmark::ClobberMemory();
    }
    // Items are pixels, 2,300 per iteration, so the rate compares directly with BM_StdFill_100x23.
    state.SetItemsProcessed(state.iterations() * 100 * 23);
}
BENCHMARK(BM_FillRect_100x23);

void BM_StdFill_100x23(benchmark::State& state)
{
    TSurface surface(128, 32);
    for (auto _ : state) {
        StdFillBlock(surface, 100, 23);
        benchmark::DoNotOptimize(surface.Data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 100 * 23);
}
BENCHMARK(BM_StdFill_100x23);

void BM_LineTo_Horizontal100(benchmark::State& state)
{
    TSurface surface(128, 32);
    TCanvas canvas(&surface);
    canvas.Pen()->SetColor(clGray);
    for (auto _ : state) {
        // Set anew in each iteration, so every line starts from the same point wherever the last
        // LineTo left the position.
        canvas.MoveTo(0, 10);
        canvas.LineTo(100, 10);
        benchmark::DoNotOptimize(surface.Data());
        benchmark::ClobberMemory();
    }
    // Counts x from 0 to 99; the end point at 100 is left out, as in the fill beside it.
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_LineTo_Horizontal100);

void BM_StdFill_Horizontal100(benchmark::State& state)
{
    TSurface surface(128, 32);
    for (auto _ : state) {
        std::fill(surface.Row(10), surface.Row(10) + 100, kFill);
        benchmark::DoNotOptimize(surface.Data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_StdFill_Horizontal100);

void BM_LineTo_Diagonal100(benchmark::State& state)
{
    // The line reaches down to y = 100, so the 32 rows used for the horizontal line would not hold
    // it.
    TSurface surface(128, 128);
    TCanvas canvas(&surface);
    canvas.Pen()->SetColor(clGray);
    for (auto _ : state) {
        canvas.MoveTo(0, 0);
        canvas.LineTo(100, 100);
        benchmark::DoNotOptimize(surface.Data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_LineTo_Diagonal100);

// The same 100 pixels of the diagonal, one per row: std::fill of one pixel each.
void BM_StdFill_Diagonal100(benchmark::State& state)
{
    TSurface surface(128, 128);
    std::uint32_t* pixels = surface.Data();
    std::ptrdiff_t stride = surface.Width();
    for (auto _ : state) {
        // Pixel i lies at i * 128 + i, so the last one, i = 99, is at 12,771 of 16,384. One short
        // store per row shows the cost of stepping through memory without a contiguous run.
        for (int i = 0; i < 100; ++i)
            std::fill_n(pixels + i * stride + i, 1, kFill);
        benchmark::DoNotOptimize(surface.Data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_StdFill_Diagonal100);

void BM_TextOut_Caption(benchmark::State& state)
{
    TSurface surface(128, 32);
    TCanvas canvas(&surface);
    SetDialogFont(canvas);
    // With a clear brush the background behind the letters is not filled, so the time is that of
    // the glyphs.
    canvas.Brush()->SetStyle(bsClear);
    canvas.TextOut(2, 2, kCaption); // glyphs rasterised and cached before timing
    for (auto _ : state) {
        canvas.TextOut(2, 2, kCaption);
        benchmark::DoNotOptimize(surface.Data());
        benchmark::ClobberMemory();
    }
    // Items are characters here, not pixels: compare this rate with the other caption benchmarks
    // only.
    state.SetItemsProcessed(state.iterations() * std::int64_t(kCaption.size()));
}
BENCHMARK(BM_TextOut_Caption);

// std::fill of the caption's extent: the pixels TextOut may touch.
void BM_StdFill_CaptionExtent(benchmark::State& state)
{
    TSurface surface(128, 32);
    TCanvas canvas(&surface);
    SetDialogFont(canvas);
    TSize extent = canvas.TextExtent(kCaption);
    // The counters report the extent as measured, before it is cut to the surface below.
    state.counters["w"] = extent.cx;
    state.counters["h"] = extent.cy;
    // StdFillBlock does not clip, and the extent depends on the font found on the machine. A
    // caption 140 wide would be cut to 128 instead of running into the next row.
    int w = std::min(extent.cx, surface.Width());
    int h = std::min(extent.cy, surface.Height());
    for (auto _ : state) {
        StdFillBlock(surface, w, h);
        benchmark::DoNotOptimize(surface.Data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kCaption.size()));
}
BENCHMARK(BM_StdFill_CaptionExtent);

#ifdef WY_HAVE_CAIRO
// The caption with cairo's toy text API, in the family our dialog font resolves to, at 11 px
// with default antialiasing.
void BM_CairoShowText_Caption(benchmark::State& state)
{
    TFont font;
    font.SetName("MS Sans Serif");
    font.SetHeight(-11);
    std::string family = FontEngine::ResolvedFamily(font);
    // Shows in the report which family was really drawn, since that varies with the installed
    // fonts.
    state.SetLabel(family);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 128, 32);
    cairo_t* cr = cairo_create(surface);
    cairo_select_font_face(cr, family.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11.0);
    cairo_set_source_rgb(cr, 0, 0, 0);
    std::string caption(kCaption);
    // cairo places text by its baseline, while TextOut is given the top-left corner, hence y = 13
    // here against 2 there. This first drawing fills cairo's glyph cache before timing, as the
    // untimed TextOut does for the canvas.
    cairo_move_to(cr, 2, 13);
    cairo_show_text(cr, caption.c_str());
    for (auto _ : state) {
        // cairo_show_text advances the current point past the text; without this move each caption
        // would start where the last ended and soon leave the surface.
        cairo_move_to(cr, 2, 13);
        cairo_show_text(cr, caption.c_str());
        // Completes any pending drawing before the pixels are accessed directly.
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
        benchmark::ClobberMemory();
    }
    // A cairo context keeps its first error and ignores later drawing, so one check after the loop
    // covers all of it, including a surface that could not be created. It must come before the
    // context is destroyed, and it marks the run as failed instead of reporting the time of calls
    // that drew nothing.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        state.SkipWithError(cairo_status_to_string(cairo_status(cr)));
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    state.SetItemsProcessed(state.iterations() * std::int64_t(kCaption.size()));
}
BENCHMARK(BM_CairoShowText_Caption);
#endif

// A 16 x 16 glyph whose bottom-left colour is the transparent key.
void MakeGlyph(TBitmap& glyph)
{
    glyph.SetSize(16, 16);
    glyph.Canvas()->Brush()->SetColor(clFuchsia);
    glyph.Canvas()->FillRect(Rect(0, 0, 16, 16));
    glyph.Canvas()->Brush()->SetColor(clLime);
    // The disc stays clear of the corners, so pixel (0, 15) keeps the fuchsia that
    // BM_StdCopyKeyed_16x16 reads as its key.
    glyph.Canvas()->Ellipse(1, 1, 15, 15);
    glyph.SetTransparent(true);
}

void BM_Draw_Transparent16x16(benchmark::State& state)
{
    TSurface surface(64, 32);
    TCanvas canvas(&surface);
    TBitmap glyph;
    MakeGlyph(glyph);
    for (auto _ : state) {
        canvas.Draw(4, 4, &glyph);
        benchmark::DoNotOptimize(surface.Data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 16 * 16);
}
BENCHMARK(BM_Draw_Transparent16x16);

// The lower bound for the transparent draw: 256 pixels stored with no source read and no key
// compared.
void BM_StdFill_16x16(benchmark::State& state)
{
    TSurface surface(64, 32);
    for (auto _ : state) {
        StdFillBlock(surface, 16, 16);
        benchmark::DoNotOptimize(surface.Data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 16 * 16);
}
BENCHMARK(BM_StdFill_16x16);

// The least a transparent draw must do: copy every pixel that is not the key.
void BM_StdCopyKeyed_16x16(benchmark::State& state)
{
    TSurface surface(64, 32);
    TBitmap glyph;
    MakeGlyph(glyph);
    const TSurface& src = glyph.Surface();
    // Read once from the bottom-left pixel, before timing, so the loop measures only the comparing
    // and copying.
    std::uint32_t key = src.At(0, 15);
    for (auto _ : state) {
        for (int y = 0; y < 16; ++y) {
            const std::uint32_t* s = src.Row(y);
            // The same offset of (4, 4) as in BM_Draw_Transparent16x16.
            std::uint32_t* d = surface.Row(4 + y) + 4;
            // Each pixel is stored, a key pixel with its own old value, which lets the compiler
            // use a select in place of a branch on the data.
            for (int x = 0; x < 16; ++x)
                d[x] = s[x] == key ? d[x] : s[x];
        }
        benchmark::DoNotOptimize(surface.Data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 16 * 16);
}
BENCHMARK(BM_StdCopyKeyed_16x16);

}

// Defines main, so it has to stand outside the unnamed namespace. No closing table of ratios is
// printed; each pair is compared by its items per second.
BENCHMARK_MAIN();
