// How long one button face takes: DrawButtonFace beside three references drawn on a face of the
// same size in the same run: std::fill of its pixels (the floor), cairo drawing the same face, and
// plain pixman drawing it by hand (rectangle fills, FreeType glyph masks cached per character,
// one composite for the picture). Every face shows the caption "Standard features" in the
// dialog font beside a 16 x 16 picture with a transparent colour. At the end a summary gives,
// per face, our time over each reference's (fastest run of each).
//   bench_face --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
//              --benchmark_report_aggregates_only=true
#include "pack/WyButtons.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/FontEngine.h"
#include "platform/graphics/Graphics.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#ifdef WY_HAVE_CAIRO
#include <cairo.h>
#endif
#ifdef WY_HAVE_PIXMAN
#include <ft2build.h>
#include FT_FREETYPE_H
#include <pixman.h>
#endif

namespace {

const char* const Caption = "Standard features";
constexpr double Pi = std::numbers::pi;

// A 16 x 16 picture on fuchsia (the left-out colour) with a disc.
std::unique_ptr<TBitmap> Picture()
{
    auto picture = std::make_unique<TBitmap>(16, 16);
    TCanvas* c = picture->Canvas();
    c->Brush()->SetColor(clFuchsia);
    c->FillRect(Rect(0, 0, 16, 16));
    c->Brush()->SetColor(RGB(72, 144, 32));
    c->Ellipse(1, 1, 15, 15);
    return picture;
}

// The picture as premultiplied ARGB with its fuchsia pixels transparent, for the references.
std::vector<std::uint32_t> PremultipliedPicture()
{
    auto picture = Picture();
    const std::uint32_t key = picture->Surface().At(0, 15);
    std::vector<std::uint32_t> pixels(16 * 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const std::uint32_t p = picture->Surface().At(x, y);
            pixels[std::size_t(y * 16 + x)] = p == key ? 0u : (p | 0xFF000000u);
        }
    return pixels;
}

void Ours(benchmark::State& state, TWyButtonStyle style, int width, int height)
{
    TBitmap face(width, height);
    auto glyph = Picture();
    TFont font;
    TWyButtonFace look;
    look.Width = width;
    look.Height = height;
    look.NumGlyphs = 1;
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

void Fill(benchmark::State& state, TWyButtonStyle, int width, int height)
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

// The colour of band i of 31 from `from` to `to`, as both references blend it.
TColor Band(TColor from, TColor to, int i)
{
    const auto mix = [&](int a, int b) { return a + i * (b - a) / 31; };
    return RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)), mix(GetBValue(from), GetBValue(to)));
}

#ifdef WY_HAVE_CAIRO

void SetRgb(cairo_t* cr, TColor c)
{
    const TColor rgb = ColorToRGB(c);
    cairo_set_source_rgb(cr, GetRValue(rgb) / 255.0, GetGValue(rgb) / 255.0, GetBValue(rgb) / 255.0);
}

// The same face, drawn the way a cairo program would: pixel-centred hairlines, 31 visible bands
// per half of the gradient, arcs for the rounded frame, cairo's own text, a pre-made ARGB picture.
void Cairo(benchmark::State& state, TWyButtonStyle style, int width, int height)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, 1.0);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11.0);

    std::vector<std::uint32_t> pixels = PremultipliedPicture();
    cairo_surface_t* glyph = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
        CAIRO_FORMAT_ARGB32, 16, 16, 16 * 4);

    const TColor face = ColorToRGB(clBtnFace);
    const double w = width, h = height;
    for (auto _ : state) {
        if (style == bsModern) {
            const auto bands = [&](TColor from, TColor to, double top, double bottom) {
                const double span = bottom - top;
                for (int i = 0; i < 31; ++i) {
                    SetRgb(cr, Band(from, to, i));
                    const double y = top + std::floor(i * span / 31);
                    cairo_rectangle(cr, 2, y, w - 4, std::floor(span / 31) + 1);
                    cairo_fill(cr);
                }
            };
            bands(clWhite, face, 2, height / 4);
            bands(face, clWhite, height / 4, h - 1);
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

#ifdef WY_HAVE_PIXMAN

pixman_color_t PixmanColor(TColor c)
{
    const TColor rgb = ColorToRGB(c);
    const auto wide = [](int v) { return std::uint16_t(v * 0x101); };
    return {wide(GetRValue(rgb)), wide(GetGValue(rgb)), wide(GetBValue(rgb)), 0xFFFF};
}

// The dialog font's file at its pixel size, opened with FreeType, each character's coverage
// rasterised once into pixman's glyph cache; the pen advances are kept beside it.
class TPixmanFont {
public:
    TPixmanFont()
    {
        TFont font;
        FT_Init_FreeType(&FLibrary);
        FT_New_Face(FLibrary, FontEngine::ResolvedFile(font).c_str(), 0, &FFace);
        FT_Set_Pixel_Sizes(FFace, 0, FT_UInt(-font.Height()));
        FAscent = FontEngine::Metrics(font).Ascent;
        FHeight = FontEngine::Metrics(font).Height;
        FCache = pixman_glyph_cache_create();
        pixman_glyph_cache_freeze(FCache);
        for (unsigned char c = 0x20; c < 0x7F; ++c) {
            FT_Load_Char(FFace, c, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL);
            FT_Render_Glyph(FFace->glyph, FT_RENDER_MODE_NORMAL);
            const FT_Bitmap& bm = FFace->glyph->bitmap;
            FAdvance[c] = int((FFace->glyph->advance.x + 32) >> 6);
            if (bm.width == 0 || bm.rows == 0)
                continue;
            const int stride = (int(bm.width) + 3) & ~3;
            std::vector<std::uint32_t> bits(std::size_t(stride / 4) * bm.rows);
            for (unsigned y = 0; y < bm.rows; ++y)
                std::copy_n(bm.buffer + std::ptrdiff_t(y) * bm.pitch, bm.width, reinterpret_cast<std::uint8_t*>(bits.data()) + y * std::size_t(stride));
            pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8, int(bm.width), int(bm.rows), bits.data(), stride);
            FGlyphs[c] = pixman_glyph_cache_insert(FCache, this, reinterpret_cast<void*>(std::uintptr_t(c)),
                -FFace->glyph->bitmap_left, FFace->glyph->bitmap_top, image);
            pixman_image_unref(image);
        }
        pixman_glyph_cache_thaw(FCache);
    }
    ~TPixmanFont()
    {
        pixman_glyph_cache_destroy(FCache);
        FT_Done_Face(FFace);
        FT_Done_FreeType(FLibrary);
    }

    int Width(std::string_view text) const
    {
        int w = 0;
        for (char c : text)
            w += FAdvance[static_cast<unsigned char>(c)];
        return w;
    }
    int Height() const { return FHeight; }

    // The line's top-left at (x, y), over `dest`.
    void Draw(pixman_image_t* dest, pixman_image_t* colour, int x, int y, std::string_view text)
    {
        FRun.clear();
        int pen = x;
        for (char ch : text) {
            const auto c = static_cast<unsigned char>(ch);
            if (FGlyphs[c])
                FRun.push_back({pen, y + FAscent, FGlyphs[c]});
            pen += FAdvance[c];
        }
        pixman_composite_glyphs_no_mask(PIXMAN_OP_OVER, colour, dest, 0, 0, 0, 0, FCache, int(FRun.size()), FRun.data());
    }

private:
    FT_Library FLibrary = nullptr;
    FT_Face FFace = nullptr;
    pixman_glyph_cache_t* FCache = nullptr;
    std::array<const void*, 256> FGlyphs{};
    std::array<int, 256> FAdvance{};
    std::vector<pixman_glyph_t> FRun;
    int FAscent = 0;
    int FHeight = 0;
};

// The same face, drawn by hand with pixman: boxes for the fill, bands, bevel and frames (the
// rounded frame's corners as single pixels), one glyph run, one composite for the picture.
void Pixman(benchmark::State& state, TWyButtonStyle style, int width, int height)
{
    std::vector<std::uint32_t> bits(std::size_t(width) * std::size_t(height));
    pixman_image_t* dest = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, bits.data(), width * 4);
    std::vector<std::uint32_t> pixels = PremultipliedPicture();
    pixman_image_t* picture = pixman_image_create_bits(PIXMAN_a8r8g8b8, 16, 16, pixels.data(), 16 * 4);
    const pixman_color_t black = PixmanColor(clBlack);
    pixman_image_t* ink = pixman_image_create_solid_fill(&black);
    TPixmanFont font;

    const TColor faceColor = ColorToRGB(clBtnFace);
    const pixman_color_t face = PixmanColor(faceColor), white = PixmanColor(clWhite);
    const int w = width, h = height;
    const std::string text = std::string(" ") + Caption;
    const auto fill = [&](const pixman_color_t& colour, std::initializer_list<pixman_box32_t> boxes) {
        pixman_image_fill_boxes(PIXMAN_OP_SRC, dest, &colour, int(boxes.size()), boxes.begin());
    };
    for (auto _ : state) {
        if (style == bsModern) {
            const auto bands = [&](TColor from, TColor to, int top, int bottom) {
                for (int i = 0; i < 31; ++i) {
                    const pixman_color_t c = PixmanColor(Band(from, to, i));
                    fill(c, {{2, top + i * (bottom - top) / 31, w - 2, top + (i + 1) * (bottom - top) / 31}});
                }
            };
            bands(clWhite, faceColor, 2, h / 4);
            bands(faceColor, clWhite, h / 4, h - 2);
            fill(face, {{1, 1, w - 1, 2}, {1, h - 2, w - 1, h - 1}, {1, 2, 2, h - 2}, {w - 2, 2, w - 1, h - 2}});
            fill(black, {{3, 0, w - 3, 1}, {3, h - 1, w - 3, h}, {0, 3, 1, h - 3}, {w - 1, 3, w, h - 3}, {1, 1, 3, 2}, {1, 2, 2, 3},
                            {w - 3, 1, w - 1, 2}, {w - 2, 2, w - 1, 3}, {1, h - 2, 3, h - 1}, {1, h - 3, 2, h - 2},
                            {w - 3, h - 2, w - 1, h - 1}, {w - 2, h - 3, w - 1, h - 2}});
        } else {
            fill(face, {{1, 1, w - 1, h - 1}});
            fill(white, {{0, 0, w - 1, 1}, {0, 1, 1, h - 1}});
            fill(black, {{w - 1, 0, w, h}, {0, h - 1, w - 1, h}});
        }
        const int tw = font.Width(text);
        const int gx = (w - tw - 16) / 2;
        font.Draw(dest, ink, gx + 16, (h - font.Height()) / 2, text);
        pixman_image_composite32(PIXMAN_OP_OVER, picture, nullptr, dest, 0, 0, 0, 0, gx, (h - 16) / 2, 16, 16);
        benchmark::DoNotOptimize(bits.data());
        benchmark::ClobberMemory();
    }
    pixman_image_unref(ink);
    pixman_image_unref(picture);
    pixman_image_unref(dest);
}

#endif

// The fastest of several repetitions is the figure least disturbed by other work on the machine.
double Fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// Console output as usual, and the fastest time of each benchmark kept for the summary.
class TSummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || (run.run_type == Run::RT_Aggregate && run.aggregate_name != "min"))
                continue;
            const std::string name = run.run_name.function_name;
            const double t = run.GetAdjustedRealTime();
            auto [it, fresh] = FFastest.emplace(name, t);
            if (!fresh)
                it->second = std::min(it->second, t);
        }
    }

    // One row per face: ours over fill, cairo and pixman, wherever both were measured.
    void PrintSummary() const
    {
        std::map<std::string, std::map<std::string, double>> faces;
        for (const auto& [name, t] : FFastest) {
            auto slash = name.find('/');
            if (slash != std::string::npos)
                faces[name.substr(slash + 1)][name.substr(0, slash)] = t;
        }
        std::printf("\n%-22s %12s %12s %12s %12s\n", "face (fastest run)", "ours", "ours/fill", "ours/cairo", "ours/pixman");
        for (const auto& [face, times] : faces) {
            auto ours = times.find("Ours");
            if (ours == times.end())
                continue;
            std::printf("%-22s %12.0f", face.c_str(), ours->second);
            for (const char* peer : {"Fill", "Cairo", "Pixman"}) {
                auto p = times.find(peer);
                if (p == times.end())
                    std::printf(" %12s", "-");
                else
                    std::printf(" %12.2f", ours->second / p->second);
            }
            std::printf("\n");
        }
    }

private:
    std::map<std::string, double> FFastest;
};

#ifdef WY_HAVE_CAIRO
#define WY_CAIRO_BENCH(tag, style, w, h) BENCHMARK_CAPTURE(Cairo, tag, style, w, h)->ComputeStatistics("min", Fastest);
#else
#define WY_CAIRO_BENCH(tag, style, w, h)
#endif
#ifdef WY_HAVE_PIXMAN
#define WY_PIXMAN_BENCH(tag, style, w, h) BENCHMARK_CAPTURE(Pixman, tag, style, w, h)->ComputeStatistics("min", Fastest);
#else
#define WY_PIXMAN_BENCH(tag, style, w, h)
#endif

// Each face size and style beside its references.
#define WY_FACE_BENCH(tag, style, w, h)                                           \
    BENCHMARK_CAPTURE(Ours, tag, style, w, h)->ComputeStatistics("min", Fastest); \
    BENCHMARK_CAPTURE(Fill, tag, style, w, h)->ComputeStatistics("min", Fastest); \
    WY_CAIRO_BENCH(tag, style, w, h)                                              \
    WY_PIXMAN_BENCH(tag, style, w, h)

WY_FACE_BENCH(normal_100x23, bsNormal, 100, 23)
WY_FACE_BENCH(normal_200x40, bsNormal, 200, 40)
WY_FACE_BENCH(normal_632x423, bsNormal, 632, 423)
WY_FACE_BENCH(modern_100x23, bsModern, 100, 23)
WY_FACE_BENCH(modern_200x40, bsModern, 200, 40)
WY_FACE_BENCH(modern_632x423, bsModern, 632, 423)

}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TSummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
