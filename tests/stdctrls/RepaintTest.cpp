// A full repaint paints every pixel of the window: a control that its parent counts on to
// cover its bounds covers them, and under every other one the parent paints its background.
#include "StdCtrlsFixture.h"
#include "tests/support/RepaintOver.h"

#include "platform/stdctrls/GroupBox.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/Memo.h"
#include "platform/stdctrls/Notebook.h"
#include "platform/stdctrls/Panel.h"
#include "platform/stdctrls/SpeedButton.h"

#include <functional>

namespace {

// Each case puts one arrangement of controls on a silver panel in a new window and then checks the
// whole window, so a gap left by the control, its parent or the window itself fails the test.
TEST(RepaintTest, EveryPixelIsPaintedWhateverLayThere)
{
    struct TCase {
        const char* Name;
        // Places the control under test on `parent`, a silver panel, at (10, 10).
        std::function<void(TDesk&, TPanel* parent)> Build;
    };
    const TCase cases[] = {
        {"panel with bevels and caption",
            [](TDesk& d, TPanel* p) {
                // Several rings to fill from the outside in: the outer bevel, a band of 3 pixels,
                // the inner bevel, then the face with the caption.
                auto* c = d.Add<TPanel>(p, 10, 10, 120, 60);
                c->SetBevelInner(bvLowered);
                c->SetBorderWidth(3);
                c->SetCaption("Panel");
            }},
        {"panel with a sunken edge", [](TDesk& d, TPanel* p) { d.Add<TPanel>(p, 10, 10, 120, 60)->SetBorderStyle(bsSingle); }},
        {"hidden panel", [](TDesk& d, TPanel* p) { d.Add<TPanel>(p, 10, 10, 120, 60)->Hide(); }},
        {"memo with a border",
            [](TDesk& d, TPanel* p) {
                auto* m = d.Add<TMemo>(p, 10, 10, 120, 60);
                m->Lines()->Add("Some text");
            }},
        {"memo without a border", [](TDesk& d, TPanel* p) { d.Add<TMemo>(p, 10, 10, 120, 60)->SetBorderStyle(bsNone); }},
        {"notebook showing a page",
            [](TDesk& d, TPanel* p) {
                auto* n = d.Add<TNotebook>(p, 10, 10, 120, 60);
                n->Pages()->Add("One");
                n->Pages()->Add("Two");
                // Makes "Two" current, so the hidden page "One" must not be counted on to cover
                // the notebook.
                n->SetPageIndex(1);
            }},
        {"notebook without pages", [](TDesk& d, TPanel* p) { d.Add<TNotebook>(p, 10, 10, 120, 60); }},
        {"notebook inside a sunken panel",
            [](TDesk& d, TPanel* p) {
                auto* frame = d.Add<TPanel>(p, 10, 10, 120, 60);
                frame->SetBorderStyle(bsSingle);
                auto* n = d.Add<TNotebook>(frame, 0, 0, 50, 50);
                // Replaces the 50 x 50 bounds: the notebook fills what the frame's sunken edge and
                // outer bevel leave, and those rings remain for the frame to paint.
                n->SetAlign(alClient);
                n->Pages()->Add("One");
            }},
        {"group box with a caption", [](TDesk& d, TPanel* p) { d.Add<TGroupBox>(p, 10, 10, 120, 60)->SetCaption("Group"); }},
        {"label", [](TDesk& d, TPanel* p) { d.Add<TLabel>(p, 10, 10, 120, 60)->SetCaption("Label"); }},
        {"transparent label",
            [](TDesk& d, TPanel* p) {
                auto* l = d.Add<TLabel>(p, 10, 10, 120, 60);
                l->SetCaption("Label");
                // The label no longer fills its bounds, so the silver behind the text has to come
                // from the parent.
                l->SetTransparent(true);
            }},
        {"speed button", [](TDesk& d, TPanel* p) { d.Add<TSpeedButton>(p, 10, 10, 120, 30)->SetCaption("Go"); }},
        {"flat transparent speed button",
            [](TDesk& d, TPanel* p) {
                auto* b = d.Add<TSpeedButton>(p, 10, 10, 120, 30);
                // Flat and without the pointer over it, the button draws no edge, and being
                // transparent it leaves its background to the parent.
                b->SetFlat(true);
                b->SetTransparent(true);
            }},
        {"controls overlapping, partly outside their parent",
            [](TDesk& d, TPanel* p) {
                // Spans x from -20 to 60, so its first 20 pixels are cut off by the parent.
                d.Add<TLabel>(p, -20, 10, 80, 20)->SetCaption("Label");
                // Runs from x 30 to 430, far past the parent's width of 200, and overlaps the
                // label between 30 and 60.
                d.Add<TPanel>(p, 30, 15, 400, 60);
                // Has no pages and overlaps both controls above.
                d.Add<TNotebook>(p, 20, 5, 60, 60);
            }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TDesk desk(300, 120);
        // Smaller than the 300 x 120 window and set in by 5 pixels, so the window's own background
        // is tested around it as well.
        auto* parent = desk.Add<TPanel>(nullptr, 5, 5, 200, 100);
        parent->SetColor(clSilver);
        c.Build(desk, parent);
        desk.Show();
        EXPECT_TRUE(RepaintsEveryPixel(desk.Window));
    }
}

}
