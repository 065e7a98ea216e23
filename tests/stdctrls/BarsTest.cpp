// Bevels, shapes, progress bars and status bars: the progress bar's range and steps, the status bar's
// panels and size grip, a round trip of a description holding them, and their pictures.
#include "StdCtrlsFixture.h"

#include "platform/forms/Form.h"
#include "platform/stdctrls/Bevel.h"
#include "platform/stdctrls/ProgressBar.h"
#include "platform/stdctrls/Shape.h"
#include "platform/stdctrls/StatusBar.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/streaming/PlatformRegistration.h"
#include "platform/streaming/Reader.h"
#include "platform/streaming/Writer.h"
#include "tests/support/Golden.h"

#include <functional>

// The rows share one bar, so each starts by putting back the range, position and step. A row then
// runs its action, and Min, Max and Position are compared together, because changing one of them
// can move the others.
TEST(ProgressBarTest, PositionStaysInTheRangeAndStepItWrapsAround)
{
    TDesk desk(200, 50);
    auto* bar = desk.Add<TProgressBar>(nullptr, 10, 10, 150, 16);
    struct {
        const char* Name;
        std::function<void()> Act;
        int Min, Max, Position;
    } cases[] = {
        {"past Max", [&] { bar->SetPosition(150); }, 0, 100, 100},
        {"below Min", [&] { bar->SetPosition(-5); }, 0, 100, 0},
        {"StepIt", [&] { bar->StepIt(); }, 0, 100, 10},
        {"StepIt past Max starts from Min", [&] {
             // The wrap counts both ends of the range as places: 95 + 10 = 105, less the 101
             // values from 0 to 100, gives 4. It would give 5 if Min and Max were one place.
             bar->SetPosition(95);
             bar->StepIt();
         }, 0, 100, 4},
        {"StepBy stops at Max", [&] {
             // StepBy clamps where StepIt wraps: 95 + 20 = 115 ends at 100.
             bar->SetPosition(95);
             bar->StepBy(20);
         }, 0, 100, 100},
        {"a Min above the position takes it along", [&] {
             bar->SetPosition(20);
             bar->SetMin(50);
         }, 50, 100, 50},
        {"a Max below Min moves Min down", [&] { bar->SetMax(-10); }, -10, -10, -10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The range goes back before the position, since a position is clamped to the range in
        // force. After the row that leaves Min at 50, a SetPosition(0) made first would stop at
        // 50.
        bar->SetMin(0);
        bar->SetMax(100);
        bar->SetPosition(0);
        bar->SetStep(10);
        c.Act();
        EXPECT_EQ(bar->Min(), c.Min);
        EXPECT_EQ(bar->Max(), c.Max);
        EXPECT_EQ(bar->Position(), c.Position);
    }
    // Half way fills half the inside, in whole blocks unless smooth.
    bar->SetMin(0);
    bar->SetMax(100);
    bar->SetPosition(50);
    bar->SetSmooth(true);
    // The fill lies inside a one-pixel edge on either side, hence the 2 taken off. Position 50 of
    // 0 to 100 then covers half of the rest, so an inside of 148 pixels would give 74.
    EXPECT_EQ(bar->FilledRect().Width(), (bar->ClientWidth() - 2) / 2);
    bar->SetSmooth(false);
    // Without Smooth the fill grows in steps of 10 pixels, so its width is a multiple of 10 and
    // may fall short of the exact half.
    EXPECT_EQ(bar->FilledRect().Width() % 10, 0);
    bar->SetOrientation(pbVertical);
    // A vertical bar fills upwards, so its fill is anchored one pixel above the lower edge of the
    // client area.
    EXPECT_EQ(bar->FilledRect().Bottom, bar->ClientHeight() - 1);
}

TEST(StatusBarTest, PanelsLieSideBySideAndTheGripShowsOnASizeableFormOnly)
{
    TDesk desk(300, 100);
    auto* bar = desk.Add<TStatusBar>(nullptr, 0, 0, 300, 19);
    EXPECT_EQ(bar->Align(), alBottom);
    // The bar was added at top 0; its default alignment moves it to 81, the desk's height less its
    // own.
    EXPECT_EQ(bar->Top(), 100 - 19) << "aligned to the bottom";
    bar->Panels()->Add()->SetWidth(80);
    bar->Panels()->Add()->SetWidth(60);
    // A gap of 2 pixels parts the panels, so the second starts at 82. Its own width would end it
    // at 142, but the last panel is stretched to the bar's right end at 300.
    EXPECT_EQ(bar->PanelRect(0), (TRect{0, 2, 80, 19}));
    EXPECT_EQ(bar->PanelRect(1), (TRect{82, 2, 300, 19})) << "the last panel reaches the end";
    EXPECT_FALSE(bar->SizeGripShown()) << "the desk's window is not sizeable";

    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 100);
    auto* onForm = new TStatusBar(&form);
    onForm->SetParent(&form);
    // The grip needs both a sizeable border and the SizeGrip property. A new form already meets
    // both; the steps below take away one at a time, and the border is made sizeable again before
    // SizeGrip is turned off.
    EXPECT_TRUE(onForm->SizeGripShown());
    form.SetBorderStyle(bsDialog);
    EXPECT_FALSE(onForm->SizeGripShown());
    form.SetBorderStyle(bsSizeable);
    onForm->SetSizeGrip(false);
    EXPECT_FALSE(onForm->SizeGripShown());
}

TEST(BarsStreamingTest, BevelsBarsAndPanelsReadAndWriteBack)
{
    // Registration comes before reading, because the description names its classes as text and the
    // reader has to create them from those names.
    RegisterPlatformClasses();
    RegisterStdControls();
    TDesk desk(300, 200);
    // The text is both the input and the expected output, so it has to match the writer's layout
    // and property order exactly. Properties at their defaults are left out: Bevel1 gives no Style
    // and Bevel2 no Shape. The status bar's Top of 181 is 200 - 19, where its bottom alignment
    // puts it anyway.
    const std::string text = R"(object Root: TWinControl
  Left = 0
  Top = 0
  Width = 300
  Height = 200
  object Bevel1: TBevel
    Left = 8
    Top = 8
    Width = 200
    Height = 2
    Shape = bsTopLine
  end
  object Bevel2: TBevel
    Left = 8
    Top = 20
    Width = 100
    Height = 50
    Style = bsRaised
  end
  object Shape1: TShape
    Left = 120
    Top = 20
    Width = 40
    Height = 30
    Brush.Color = clYellow
    Pen.Color = clRed
    Pen.Style = psDash
    Pen.Width = 2
    Shape = stRoundRect
  end
  object ProgressBar1: TProgressBar
    Left = 8
    Top = 80
    Width = 150
    Height = 16
    Max = 50
    Position = 20
    Smooth = True
    Step = 5
    TabOrder = 0
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 181
    Width = 300
    Height = 19
    Panels = <
      item
        Text = 'Ready'
        Width = 120
      end
      item
        Alignment = taCenter
        Bevel = pbRaised
        Text = 'Line 1'
        Width = 80
      end>
    SimpleText = 'Loading'
  end
end
)";
    TWinControl root(nullptr);
    ReadComponent(&root, text);
    auto* status = dynamic_cast<TStatusBar*>(root.FindComponent("StatusBar1"));
    ASSERT_NE(status, nullptr);
    // The count is asserted, not just expected, because the next line reads the second panel.
    ASSERT_EQ(status->Panels()->Count(), 2);
    EXPECT_EQ(status->Panels()->Items(1)->Bevel(), pbRaised);
    EXPECT_EQ(dynamic_cast<TProgressBar*>(root.FindComponent("ProgressBar1"))->Position(), 20);
    EXPECT_EQ(WriteComponent(&root), text);
}

namespace {

// Turns a function that fills a desk into one that paints a bitmap. The desk takes the bitmap's
// size, so the sizes in the table below also decide how much room the controls have.
std::function<void(TBitmap&)> OnDesk(std::function<void(TDesk&)> build)
{
    // The builder is captured by value, since the returned function is kept in a table and runs
    // long after this call has ended.
    return [build](TBitmap& b) {
        TDesk desk(b.Width(), b.Height());
        build(desk);
        desk.Show();
        desk.Snapshot(b);
    };
}

void Bevels(TDesk& d)
{
    // One column for each shape, with the lowered style in the upper row and the raised one below.
    // The last column ends at 6 + 5 * 34 + 28 = 204, inside the picture's 212.
    const TBevelShape shapes[] = {bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine};
    for (int i = 0; i < 6; ++i)
        for (int s = 0; s < 2; ++s) {
            auto* b = d.Add<TBevel>(nullptr, 6 + i * 34, 6 + s * 34, 28, 28);
            b->SetShape(shapes[i]);
            b->SetStyle(s == 0 ? bsLowered : bsRaised);
        }
}

void ProgressBars(TDesk& d)
{
    // Empty, partly filled and full. Each position is drawn in blocks on the left and smooth on
    // the right, so 33 shows how the two roundings differ.
    const int positions[] = {0, 33, 100};
    for (int i = 0; i < 3; ++i) {
        auto* p = d.Add<TProgressBar>(nullptr, 6, 6 + i * 20, 150, 16);
        p->SetPosition(positions[i]);
        auto* s = d.Add<TProgressBar>(nullptr, 162, 6 + i * 20, 100, 16);
        s->SetSmooth(true);
        s->SetPosition(positions[i]);
    }
    // At 56 pixels high it spans the three rows beside it, from 6 to 62.
    auto* v = d.Add<TProgressBar>(nullptr, 270, 6, 16, 56);
    v->SetOrientation(pbVertical);
    v->SetPosition(60);
}

void StatusBars(TDesk& d)
{
    // Both bars are given the same place, but the bottom alignment stacks them: 2 * 19 = 38 of the
    // picture's 44 rows.
    auto* simple = d.Add<TStatusBar>(nullptr, 0, 0, 300, 19);
    simple->SetSimplePanel(true);
    simple->SetSimpleText("Loading the catalogue...");
    auto* panels = d.Add<TStatusBar>(nullptr, 0, 0, 300, 19);
    const char* texts[] = {"Ready", "Ln 12, Col 4", "INS"};
    const TAlignment alignments[] = {taLeftJustify, taCenter, taRightJustify};
    const TStatusPanelBevel bevels[] = {pbLowered, pbRaised, pbNone};
    for (int i = 0; i < 3; ++i) {
        TStatusPanel* p = panels->Panels()->Add();
        p->SetText(texts[i]);
        // Three panels of 100 fill the 300 pixels exactly, so the last needs no stretching.
        p->SetWidth(100);
        p->SetAlignment(alignments[i]);
        p->SetBevel(bevels[i]);
    }
}

void Shapes(TDesk& d)
{
    const TShapeType types[] = {stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle};
    for (int i = 0; i < 6; ++i) {
        // The bounds are wider than high on purpose: only then do the square, round square and
        // circle look different from the rectangle, round rectangle and ellipse.
        auto* s = d.Add<TShape>(nullptr, 4 + i * 44, 4, 40, 28);
        s->SetShape(types[i]);
        s->Brush()->SetColor(i % 2 ? clAqua : clYellow);
        s->Pen()->SetWidth(i < 3 ? 1 : 3);
        if (i == 5)
            s->Brush()->SetStyle(bsClear);
    }
}

// Each entry holds a name, the picture's width and height, and its painter. No desk is built while
// the table is set up; that happens when a painter runs.
const TGoldenCase BarGoldens[] = {
    {"shapes", 270, 36, OnDesk(Shapes)},
    {"bevels", 212, 74, OnDesk(Bevels)},
    {"progressbars", 292, 68, OnDesk(ProgressBars)},
    {"statusbars", 300, 44, OnDesk(StatusBars)},
};

}

WY_GOLDEN_TESTS(BarsGolden, BarGoldens);
