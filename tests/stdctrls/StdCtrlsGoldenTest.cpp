// Golden images of the stock controls' looks: panel bevels, client edge and title caption, group
// box, memo, label, stretched image and the stock speed button in each of its states.
#include "StdCtrlsFixture.h"

#include "tests/support/Golden.h"

#include "platform/stdctrls/GroupBox.h"
#include "platform/stdctrls/Image.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/Memo.h"
#include "platform/stdctrls/Panel.h"
#include "platform/stdctrls/SpeedButton.h"

#include <functional>

namespace {

// Photographs stock controls in fixed states and compares the pixels with stored golden images. A
// table entry gives a name, a bitmap size and a paint function; the function opens a fresh desk of
// the bitmap's size, lets a build step add and set up controls, shows the window and copies its
// pixels out. The speed button cases go through a second wrapper that shows the desk early, so
// their state step can move the pointer over a window already on screen. No desk outlives its
// case, so pointer, focus and button states do not carry over.
constexpr TColor PageColor = 0x00E3E3E3;

// A desk of the case's size, set up by `build`, then photographed into the case's bitmap.
std::function<void(TBitmap&)> OnDesk(TColor color, std::function<void(TDesk&)> build)
{
    // Color and build step are captured by value because the returned function is kept in the
    // static table, long after this call has ended.
    return [color, build](TBitmap& b) {
        TDesk desk(b.Width(), b.Height(), color);
        build(desk);
        desk.Show();
        desk.Snapshot(b);
    };
}

// A stock speed button like those of the demonstration's first page, on its grey column.
std::function<void(TBitmap&)> StockButton(bool flat, std::function<void(TDesk&, TSpeedButton*)> state)
{
    // The 104 x 24 button fills the case's bitmap, so the grey passed here shows only where the
    // button itself leaves it uncovered.
    return OnDesk(clGray, [flat, state](TDesk& desk) {
        auto* b = desk.Add<TSpeedButton>(nullptr, 0, 0, 104, 24);
        b->SetCaption("Button 1");
        b->SetFlat(flat);
        b->SetGroupIndex(2);
        TBitmap arrow = ArrowGlyph();
        b->SetGlyph(&arrow);
        // Shown before the state step runs, since that step turns button coordinates into screen
        // coordinates through the window's host. The outer wrapper shows the desk once more
        // afterwards.
        desk.Show();
        state(desk, b);
    });
}

const TGoldenCase Cases[] = {
    {"panel_bevels", 250, 60, OnDesk(PageColor, [](TDesk& d) {
         d.Add<TPanel>(nullptr, 5, 5, 70, 50)->SetCaption("Raised");
         auto* lowered = d.Add<TPanel>(nullptr, 85, 5, 70, 50);
         lowered->SetBevelOuter(bvLowered);
         lowered->SetBevelInner(bvRaised);
         lowered->SetBorderWidth(2);
         lowered->SetCaption("Both");
         lowered->SetAlignment(taRightJustify);
         auto* single = d.Add<TPanel>(nullptr, 165, 5, 80, 50);
         single->SetBorderStyle(bsSingle);
         single->SetBevelOuter(bvNone);
         single->SetColor(0x00DED3D6);
         single->SetCaption("Single");
         single->SetAlignment(taLeftJustify);
     })},
    {"panel_title", 320, 30, OnDesk(PageColor, [](TDesk& d) {
         auto* title = d.Add<TPanel>(nullptr, 0, 0, 320, 30);
         title->SetBevelOuter(bvNone);
         title->SetColor(0x00DED3D6);
         title->SetAlignment(taLeftJustify);
         title->Font()->SetHeight(-16);
         title->Font()->SetStyle({fsBold});
         title->Font()->SetColor(clBlack);
         title->SetCaption("  WySpeedButton - Why I made it");
     })},
    {"groupbox_caption", 140, 100, OnDesk(PageColor, [](TDesk& d) {
         d.Add<TGroupBox>(nullptr, 5, 3, 129, 93)->SetCaption("Transparency");
     })},
    {"memo_readonly", 137, 81, OnDesk(PageColor, [](TDesk& d) {
         auto* memo = d.Add<TMemo>(nullptr, 0, 0, 137, 81);
         memo->SetBorderStyle(bsNone);
         memo->SetReadOnly(true);
         // The memo gives up its own colour for the window's, which is the page colour here.
         memo->SetParentColor(true);
         memo->Lines()->SetVector({"Tell me what else this page should show: ideas and wishes are welcome.", "",
             "someone@example.org"});
     })},
    {"memo_single_focused", 160, 50, OnDesk(PageColor, [](TDesk& d) {
         auto* memo = d.Add<TMemo>(nullptr, 5, 5, 150, 40);
         memo->Lines()->SetVector({"Editable text", "with a caret"});
         // Focus and caret are set on a window already shown, and the snapshot comes after both.
         d.Show();
         memo->SetFocus();
         memo->SetCaretPos({4, 1});
     })},
    {"label_captions", 140, 60, OnDesk(PageColor, [](TDesk& d) {
         // The 10 x 10 bounds are too small for these captions, so the full text appears only if
         // the labels size themselves.
         d.Add<TLabel>(nullptr, 4, 4, 10, 10)->SetCaption("1st Bitmap  - Normal");
         d.Add<TLabel>(nullptr, 4, 22, 10, 10)->SetCaption("&Underlined caption");
         auto* disabled = d.Add<TLabel>(nullptr, 4, 40, 10, 10);
         disabled->SetCaption("Disabled");
         disabled->SetEnabled(false);
     })},
    {"image_stretched", 129, 80, OnDesk(PageColor, [](TDesk& d) {
         // A margin of 2 pixels stays free on each side: 2 + 125 + 2 = 129 and 2 + 76 + 2 = 80.
         auto* image = d.Add<TImage>(nullptr, 2, 2, 125, 76);
         TBitmap sky(12, 8);
         // A gradient that differs in both directions, from (150, 200, 255) at the top left to
         // (238, 242, 255) at the bottom right, makes a wrong stretch or a flip visible.
         for (int y = 0; y < 8; ++y)
             for (int x = 0; x < 12; ++x)
                 sky.Surface().At(x, y) = ColorToPixel(RGB(150 + x * 8, 200 + y * 6, 255));
         image->Picture()->SetBitmap(&sky);
         image->SetStretch(true);
     })},
    {"speedbutton_normal", 104, 24, StockButton(false, [](TDesk&, TSpeedButton*) { })},
    {"speedbutton_flat_idle", 104, 24, StockButton(true, [](TDesk&, TSpeedButton*) { })},
    {"speedbutton_flat_hot", 104, 24, StockButton(true, [](TDesk& d, TSpeedButton* b) { d.MoveTo(d.At(b, 50, 12)); })},
    {"speedbutton_pressed", 104, 24, StockButton(false, [](TDesk& d, TSpeedButton* b) { d.Press(d.At(b, 50, 12)); })},
    {"speedbutton_down_in_group", 104, 24, StockButton(true, [](TDesk& d, TSpeedButton* b) {
         // With a group index of 2 the button stays down after the click. The pointer then leaves
         // for a point outside the 104 x 24 window, so the picture shows the down state without
         // the hot one.
         d.Click(d.At(b, 50, 12));
         d.MoveTo(d.At(200, 200));
     })},
    {"speedbutton_disabled", 104, 24, StockButton(false, [](TDesk&, TSpeedButton* b) { b->SetEnabled(false); })},
};

WY_GOLDEN_TESTS(StdCtrlsGolden, Cases);

}
