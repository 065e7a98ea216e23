// Golden images of the stock controls' looks: group box, label, stretched image and the stock
// speed button in each of its states.
#include "StdCtrlsFixture.h"

#include "tests/support/Golden.h"

#include "platform/stdctrls/GroupBox.h"
#include "platform/stdctrls/Image.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/SpeedButton.h"

#include <functional>

namespace {

constexpr TColor PageColor = 0x00E3E3E3;

// A desk of the case's size, set up by `build`, then photographed into the case's bitmap.
std::function<void(TBitmap&)> OnDesk(TColor color, std::function<void(TDesk&)> build)
{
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
    return OnDesk(clGray, [flat, state](TDesk& desk) {
        auto* b = desk.Add<TSpeedButton>(nullptr, 0, 0, 104, 24);
        b->SetCaption("Button 1");
        b->SetFlat(flat);
        b->SetGroupIndex(2);
        TBitmap arrow = ArrowGlyph();
        b->SetGlyph(&arrow);
        desk.Show();
        state(desk, b);
    });
}

const TGoldenCase Cases[] = {
    {"groupbox_caption", 140, 100, OnDesk(PageColor, [](TDesk& d) {
         d.Add<TGroupBox>(nullptr, 5, 3, 129, 93)->SetCaption("Transparency");
     })},
    {"label_captions", 140, 60, OnDesk(PageColor, [](TDesk& d) {
         d.Add<TLabel>(nullptr, 4, 4, 10, 10)->SetCaption("1st Bitmap  - Normal");
         d.Add<TLabel>(nullptr, 4, 22, 10, 10)->SetCaption("&Underlined caption");
         auto* disabled = d.Add<TLabel>(nullptr, 4, 40, 10, 10);
         disabled->SetCaption("Disabled");
         disabled->SetEnabled(false);
     })},
    {"image_stretched", 129, 80, OnDesk(PageColor, [](TDesk& d) {
         auto* image = d.Add<TImage>(nullptr, 2, 2, 125, 76);
         TBitmap sky(12, 8);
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
         d.Click(d.At(b, 50, 12));
         d.MoveTo(d.At(200, 200));
     })},
    {"speedbutton_disabled", 104, 24, StockButton(false, [](TDesk&, TSpeedButton* b) { b->SetEnabled(false); })},
};

WY_GOLDEN_TESTS(StdCtrlsGolden, Cases);

}
