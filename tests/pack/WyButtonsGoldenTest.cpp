// Whole faces with caption and glyph, compared with the pictures in tests/golden/.
#include "FaceSupport.h"
#include "tests/support/Golden.h"

#include "pack/WyButtons.h"
#include "platform/graphics/Graphics.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

using namespace FaceTest;

namespace {

// A disc in four cells (normal, disabled, down, hot) on fuchsia, each cell's bottom-left pixel.
std::shared_ptr<TBitmap> DiscStrip()
{
    // The values are 0x00BBGGRR, so 0x00209020 is a mid green, 0x00105010 a darker one for the
    // pressed cell and 0x0040E040 a bright one for the hot cell. The order must match the
    // painter's cell order, because a picture is chosen by its index alone.
    const TColor discs[4] = {0x00209020, 0x00909090, 0x00105010, 0x0040E040};
    auto strip = std::make_shared<TBitmap>(64, 16);
    TCanvas* c = strip->Canvas();
    c->Brush()->SetColor(clFuchsia);
    // The whole strip is filled before the discs are drawn. What lies outside each disc stays
    // fuchsia, including the bottom-left pixel that gives a cell its left-out colour.
    c->FillRect(Rect(0, 0, 64, 16));
    for (int i = 0; i < 4; ++i) {
        c->Pen()->SetColor(clBlack);
        c->Brush()->SetColor(discs[i]);
        // The box is one pixel smaller than the cell on every side: disc 1 gets 17 to 31 of the
        // columns 16 to 31. No outline reaches a neighbouring cell or the corner pixel.
        c->Ellipse(i * 16 + 1, 1, i * 16 + 15, 15);
    }
    return strip;
}

// One value stands for one condition at a time. Face() turns it into three separate flags, so
// mixtures such as pressed and hot do not occur in these pictures.
enum TState { Idle, Hot, Pressed, Disabled };

// A face on a button-face coloured form, set up by `setup` after the common defaults.
TGoldenCase Face(std::string name, int width, int height, TState state, std::function<void(TFace&)> setup)
{
    // The lambda runs only when the case is drawn, long after this call has returned, so it copies
    // the size, state and setup instead of referring to the parameters.
    return {std::move(name), width, height, [=](TBitmap& b) {
                // The form colour goes on first because the painter leaves some pixels alone, such
                // as those outside a rounded modern frame, and they show in the picture.
                FillBitmap(b, clBtnFace);
                TFace f;
                f.Width = width;
                f.Height = height;
                f.SetStrip(DiscStrip(), 4);
                f.Color = clBtnFace;
                f.ShadowColor = clBlack;
                f.Caption = "&Button";
                f.MouseInControl = state == Hot;
                f.Down = state == Pressed;
                f.Enabled = state != Disabled;
                // The setup comes after all defaults and just before painting, so it can replace
                // any of them; navigationEntry, for one, swaps the strip, the colours and the
                // caption.
                setup(f);
                f.PaintOn(b.Canvas());
            }};
}

// Draws diagonal bands four pixels wide: x + y from 0 to 3 is white, 4 to 7 is 0x0080C0FF, 8 to 11
// white again. Anything painted over them breaks the pattern visibly.
void Stripes(TBitmap& b)
{
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            b.Surface().At(x, y) = ColorToPixel((x + y) / 4 % 2 ? 0x0080C0FF : 0x00FFFFFF);
}

// Color keeps TFace's silver here, so a background fill that ignored Transparent would cover the
// stripes.
TGoldenCase Transparent(std::string name, TWyButtonStyle style)
{
    return {std::move(name), 90, 26, [=](TBitmap& b) {
                Stripes(b);
                TFace f;
                f.Width = 90;
                f.Height = 26;
                f.SetStrip(DiscStrip(), 4);
                f.Style = style;
                f.Transparent = true;
                f.ShadowColor = clBlack;
                f.Caption = "&Transparent";
                f.PaintOn(b.Canvas());
            }};
}

TGoldenCase Preset(std::string name, TWyColorStyle preset, TState state)
{
    return Face(std::move(name), 90, 26, state, [=](TFace& f) {
        bool modern = false;
        // The preset writes straight into the face's fields, replacing the button-face colour and
        // black shadow that Face() set. Only the modern flag needs a local, since the face
        // expresses it through Style.
        GetColorStylePreset(preset, f.Color, f.LightColor, f.ShadowColor, f.ColorWhenDown, f.HotTrackColor, f.Flat, modern);
        f.Style = modern ? bsModern : bsNormal;
        f.Caption = "&Preset";
    });
}

// The returned setup holds its own copy of s, which is gone by the time the picture is drawn.
const auto style = [](TWyButtonStyle s) { return [=](TFace& f) { f.Style = s; }; };
// The empty strip removes the disc, so the caption gets no extra space and starts at the left
// margin.
const auto navigationEntry = [](TFace& f) {
    f.Style = bsEncarta;
    f.Flat = true;
    f.Color = 0x00DED3D6;
    f.LightColor = clBlack;
    f.ColorWhenDown = 0x00B59284;
    f.HotTrackColor = 0x00C9B2AD;
    f.Alignment = taLeftJustify;
    f.SetStrip(std::make_shared<TBitmap>(), 1);
    f.Caption = "Standard &features";
};

// Each name ties a case to its golden picture. The normal_idle entry is also used by the
// GoldenRunner test below, which relies on its 90 x 26 size.
const std::vector<TGoldenCase> Cases = {
    Face("normal_idle", 90, 26, Idle, style(bsNormal)),
    Face("normal_hot", 90, 26, Hot, [](TFace& f) { f.HotTrackColor = 0x00E0E0FF; }),
    Face("normal_pressed", 90, 26, Pressed, style(bsNormal)),
    Face("normal_disabled", 90, 26, Disabled, style(bsNormal)),
    Face("encarta_idle", 90, 26, Idle, style(bsEncarta)),
    Face("encarta_hot", 90, 26, Hot, style(bsEncarta)),
    Face("encarta_pressed", 90, 26, Pressed, style(bsEncarta)),
    Face("encarta_disabled", 90, 26, Disabled, style(bsEncarta)),
    Face("modern_idle", 90, 26, Idle, style(bsModern)),
    Face("modern_hot", 90, 26, Hot, [](TFace& f) {
        f.Style = bsModern;
        f.HotTrackColor = 0x00F0E0D0;
    }),
    Face("modern_pressed", 90, 26, Pressed, style(bsModern)),
    Face("modern_disabled", 90, 26, Disabled, style(bsModern)),
    Face("flat_idle", 90, 26, Idle, [](TFace& f) { f.Flat = true; }),
    Face("flat_hot", 90, 26, Hot, [](TFace& f) { f.Flat = true; }),
    Face("navigation_idle", 150, 23, Idle, navigationEntry),
    Face("navigation_hot", 150, 23, Hot, navigationEntry),
    Face("navigation_down", 150, 23, Pressed, navigationEntry),
    Transparent("transparent_normal", bsNormal),
    Transparent("transparent_modern", bsModern),
    Face("popup_arrow", 90, 26, Idle, [](TFace& f) {
        f.HasPopupMenu = true;
        f.Caption = "&Menu";
    }),
    Face("layout_top_centre", 70, 44, Idle, [](TFace& f) { f.Layout = blGlyphTop; }),
    Face("layout_bottom_right", 70, 44, Pressed, [](TFace& f) {
        f.Layout = blGlyphBottom;
        f.Alignment = taRightJustify;
    }),
    Face("layout_right_left", 110, 26, Idle, [](TFace& f) {
        f.Layout = blGlyphRight;
        f.Alignment = taLeftJustify;
    }),
    Face("narrow_cut", 30, 12, Idle, [](TFace& f) { f.Caption = "Much too long"; }),
    Preset("preset_gold_hot", wcsGold, Hot),
    Preset("preset_chrome_pressed", wcsChrome, Pressed),
    Preset("preset_blue_idle", wcsBlue, Idle),
    Preset("preset_red_disabled", wcsRed, Disabled),
    Preset("preset_ultraflat1_hot", wcsUltraFlat1, Hot),
    Preset("preset_ultraflat2_pressed", wcsUltraFlat2, Pressed),
    Preset("preset_aqua_idle", wcsAqua, Idle),
};

}

WY_GOLDEN_TESTS(FaceGolden, Cases);

// A picture that differs from its golden fails and leaves the three pictures to look at.
TEST(GoldenRunner, MismatchWritesActualExpectedAndDiff)
{
    if (Golden::UpdateRequested())
        GTEST_SKIP() << "would overwrite a golden";
    TBitmap wrong(90, 26);
    FillBitmap(wrong, clRed);
    const std::filesystem::path out = Golden::OutputDir() / "golden-runner";
    // Files left by an earlier run would satisfy the existence checks below, so they are removed
    // first.
    for (const char* suffix : {".actual.png", ".expected.png", ".diff.png"})
        std::filesystem::remove(out / (std::string("normal_idle") + suffix));

    const ::testing::AssertionResult r = Golden::MatchesGolden("normal_idle", wrong, out);
    EXPECT_FALSE(r);
    // 2340 is 90 x 26, every pixel of the picture. The count holds as long as the golden has no
    // pixel of pure clRed.
    EXPECT_NE(std::string(r.message()).find("2340 pixels differ"), std::string::npos) << r.message();
    for (const char* suffix : {".actual.png", ".expected.png", ".diff.png"})
        EXPECT_TRUE(std::filesystem::exists(out / (std::string("normal_idle") + suffix))) << suffix;
}
