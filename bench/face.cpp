// How long one button face takes: DrawButtonFace beside two references drawn on a face of the
// same size in the same run: std::fill of its pixels (the floor) and cairo drawing the same
// face (solid fill or gradient bands, bevel lines, rounded frame, caption, transparent glyph).
#include "pack/WyButtons.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/FontEngine.h"
#include "platform/graphics/Graphics.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>
#include <memory>

#ifdef WY_HAVE_CAIRO
#include <cairo.h>
#endif

namespace {

const char* const Caption = "&Button";
constexpr double Pi = std::numbers::pi;

// Four 16 x 16 cells on fuchsia (the left-out colour), each with a disc.
std::unique_ptr<TBitmap> GlyphStrip()
{
    auto strip = std::make_unique<TBitmap>(64, 16);
    TCanvas* c = strip->Canvas();
    c->Brush()->SetColor(clFuchsia);
    c->FillRect(Rect(0, 0, 64, 16));
    for (int i = 0; i < 4; ++i) {
        c->Brush()->SetColor(RGB(32 + 40 * i, 144, 32));
        c->Ellipse(i * 16 + 1, 1, i * 16 + 15, 15);
    }
    return strip;
}

void Ours(benchmark::State& state, TWyButtonStyle style, int width, int height)
{
    TBitmap face(width, height);
    auto glyph = GlyphStrip();
    TFont font;
    TWyButtonFace look;
    look.Width = width;
    look.Height = height;
    look.NumGlyphs = 4;
    look.Glyph = glyph.get();
    look.Style = style;
    look.ShadowColor = clBlack;
    look.Font = &font;
    look.Caption = Caption;
    TCanvas* canvas = face.Canvas();
    const auto paint = [&] { DrawButtonFace(canvas, look); };
    paint(); // glyphs of the caption are rasterised once, here
    const long long rasterised = FontEngine::RasterizedGlyphCount();
    for (auto _ : state) {
        paint();
        benchmark::DoNotOptimize(face.Surface().Data());
    }
    state.counters["rasterised"] = double(FontEngine::RasterizedGlyphCount() - rasterised);
}

void Limit(benchmark::State& state, int width, int height)
{
    TSurface face(width, height);
    std::uint32_t pixel = 0xFFD4D0C8u;
    for (auto _ : state) {
        std::fill(face.Data(), face.Data() + std::size_t(width) * std::size_t(height), pixel);
        benchmark::DoNotOptimize(face.Data());
        benchmark::ClobberMemory();
        pixel ^= 1; // a different value each time, so no fill is skipped
    }
}

#ifdef WY_HAVE_CAIRO

void SetRgb(cairo_t* cr, TColor c)
{
    const TColor rgb = ColorToRGB(c);
    cairo_set_source_rgb(cr, GetRValue(rgb) / 255.0, GetGValue(rgb) / 255.0, GetBValue(rgb) / 255.0);
}

// The same face, drawn the way a cairo program would: pixel-centred hairlines, 31 visible bands
// per half of the gradient, arcs for the rounded frame, cairo's own text, a pre-made ARGB glyph.
void Cairo(benchmark::State& state, TWyButtonStyle style, int width, int height)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, 1.0);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11.0);

    // The glyph cell with its fuchsia pixels already made transparent.
    cairo_surface_t* glyph = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    {
        auto strip = GlyphStrip();
        cairo_surface_flush(glyph);
        unsigned char* data = cairo_image_surface_get_data(glyph);
        const int stride = cairo_image_surface_get_stride(glyph);
        const std::uint32_t key = strip->Surface().At(0, 15);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const std::uint32_t p = strip->Surface().At(x, y);
                reinterpret_cast<std::uint32_t*>(data + y * stride)[x] = p == key ? 0u : p;
            }
        cairo_surface_mark_dirty(glyph);
    }

    const TColor face = ColorToRGB(clBtnFace);
    const double w = width, h = height;
    for (auto _ : state) {
        if (style == bsModern) {
            const TColor light = clWhite;
            const auto bands = [&](TColor from, TColor to, double top, double bottom) {
                const double span = bottom - top;
                for (int i = 0; i < 31; ++i) {
                    const double t = i / 31.0;
                    cairo_set_source_rgb(cr, (GetRValue(from) + t * (GetRValue(to) - GetRValue(from))) / 255.0,
                        (GetGValue(from) + t * (GetGValue(to) - GetGValue(from))) / 255.0,
                        (GetBValue(from) + t * (GetBValue(to) - GetBValue(from))) / 255.0);
                    const double y = top + std::floor(i * span / 31);
                    cairo_rectangle(cr, 2, y, w - 4, std::floor(span / 31) + 1);
                    cairo_fill(cr);
                }
            };
            bands(light, face, 2, height / 4);
            bands(face, light, height / 4, h - 1);
            SetRgb(cr, face);
            cairo_rectangle(cr, 1.5, 1.5, w - 3, h - 3);
            cairo_stroke(cr);
            SetRgb(cr, clBlack);
            const double r = 3, x0 = 0.5, y0 = 0.5, x1 = w - 0.5, y1 = h - 0.5;
            cairo_new_sub_path(cr);
            cairo_arc(cr, x1 - r, y0 + r, r, -Pi / 2, 0);
            cairo_arc(cr, x1 - r, y1 - r, r, 0, Pi / 2);
            cairo_arc(cr, x0 + r, y1 - r, r, Pi / 2, Pi);
            cairo_arc(cr, x0 + r, y0 + r, r, Pi, 3 * Pi / 2);
            cairo_close_path(cr);
            cairo_stroke(cr);
        } else {
            SetRgb(cr, face);
            cairo_paint(cr);
            SetRgb(cr, clWhite);
            cairo_move_to(cr, 0.5, h);
            cairo_line_to(cr, 0.5, 0.5);
            cairo_line_to(cr, w - 1, 0.5);
            cairo_stroke(cr);
            SetRgb(cr, clBlack);
            cairo_move_to(cr, w - 0.5, 0);
            cairo_line_to(cr, w - 0.5, h - 0.5);
            cairo_line_to(cr, 1, h - 0.5);
            cairo_stroke(cr);
        }
        cairo_text_extents_t ext;
        cairo_text_extents(cr, Caption, &ext);
        const double tx = (w - ext.x_advance - 16) / 2 + 16, ty = (h + 11 * 0.75) / 2;
        SetRgb(cr, clBlack);
        cairo_move_to(cr, std::floor(tx), std::floor(ty));
        cairo_show_text(cr, Caption);
        cairo_set_source_surface(cr, glyph, std::floor((w - ext.x_advance - 16) / 2), std::floor((h - 16) / 2));
        cairo_paint(cr);
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    }
    cairo_surface_destroy(glyph);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

#endif

// The fastest of several repetitions is the figure least disturbed by other work on the machine:
//   bench_face --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
double Fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// Each face size and style beside its references.
#define WY_FACE_BENCH(tag, style, w, h)                                             \
    BENCHMARK_CAPTURE(Ours, tag, style, w, h)->ComputeStatistics("min", Fastest);   \
    BENCHMARK_CAPTURE(Limit, tag, w, h)->ComputeStatistics("min", Fastest);         \
    WY_CAIRO_BENCH(tag, style, w, h)

#ifdef WY_HAVE_CAIRO
#define WY_CAIRO_BENCH(tag, style, w, h) BENCHMARK_CAPTURE(Cairo, tag, style, w, h)->ComputeStatistics("min", Fastest);
#else
#define WY_CAIRO_BENCH(tag, style, w, h)
#endif

WY_FACE_BENCH(normal_100x23, bsNormal, 100, 23)
WY_FACE_BENCH(encarta_100x23, bsEncarta, 100, 23)
WY_FACE_BENCH(modern_100x23, bsModern, 100, 23)
WY_FACE_BENCH(modern_200x40, bsModern, 200, 40)

}

BENCHMARK_MAIN();
