// The track bar: its keys, the pointer (dragging the thumb, clicks beside it) and the wheel, a
// round trip of its description, and its pictures.
#include "StdCtrlsFixture.h"

#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/stdctrls/TrackBar.h"
#include "platform/streaming/PlatformRegistration.h"
#include "platform/streaming/Reader.h"
#include "platform/streaming/Writer.h"
#include "tests/support/Golden.h"

#include <functional>

namespace {

// Every test starts with a horizontal bar on a shown desk, a line step of 1 and a page step of 3.
// The range is left at its default, and the expectations below rely on it being 0 to 10.
class TrackBarTest : public ::testing::Test {
protected:
    TrackBarTest()
    {
        Bar = Desk.Add<TTrackBar>(nullptr, 10, 10, 150, 45);
        Bar->SetLineSize(1);
        Bar->SetPageSize(3);
        Bar->OnChange = [this](TObject*) { ++Changes; };
        Desk.Show();
    }
    // Sets the starting position first and clears the counter after it, because the setting may
    // itself call OnChange. The other way round, the setup would be counted as a move of the test.
    void Reset(int position)
    {
        Bar->SetPosition(position);
        Changes = 0;
    }
    // Window coordinates of a point on the channel's axis at `along`.
    TPoint OnAxis(int along) const
    {
        // ValueToPixel gives a distance along the channel, which is x for a horizontal bar and y
        // for a vertical one. The other coordinate is the middle of the channel, and Desk.At turns
        // the pair from the bar's coordinates into the window's.
        TRect ch = Bar->ChannelRect();
        if (Bar->Orientation() == trHorizontal)
            return Desk.At(Bar, along, (ch.Top + ch.Bottom) / 2);
        return Desk.At(Bar, (ch.Left + ch.Right) / 2, along);
    }

    TDesk Desk{200, 120};
    TTrackBar* Bar;
    int Changes = 0;
};

TEST_F(TrackBarTest, KeysMoveByLineAndPageSizeWithinTheRange)
{
    Bar->SetFocus();
    // Steps that would leave the range stop at its end: a page from 9 gives 10, not 12, and a page
    // back from 1 gives 0, not -2. The last two cases start at an end and must neither move nor
    // call OnChange.
    struct {
        int Key;
        int From, To;
    } cases[] = {
        {VK_RIGHT, 5, 6}, {VK_DOWN, 5, 6}, {VK_LEFT, 5, 4}, {VK_UP, 5, 4},
        {VK_NEXT, 5, 8}, {VK_PRIOR, 5, 2}, {VK_HOME, 5, 0}, {VK_END, 5, 10},
        {VK_NEXT, 9, 10}, {VK_PRIOR, 1, 0}, {VK_RIGHT, 10, 10}, {VK_LEFT, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.Key << " from " << c.From);
        Reset(c.From);
        Desk.Backend->PressKey(c.Key);
        EXPECT_EQ(Bar->Position(), c.To);
        EXPECT_EQ(Changes, c.From == c.To ? 0 : 1) << "OnChange once for a move, never for none";
    }
}

TEST_F(TrackBarTest, PointerAndWheelMoveTheThumb)
{
    // Every case starts at 5. A click beside the thumb moves one page, not to the clicked place:
    // clicking at 9 gives 5 + 3 = 8, and clicking at 1 gives 2.
    struct {
        const char* Name;
        TTrackBarOrientation Orientation;
        // The pixel positions are worked out when the action runs, not when the table is built, so
        // they follow the orientation the loop has just set.
        std::function<void()> Act;
        int To;
    } cases[] = {
        {"a click right of the thumb pages up", trHorizontal, [&] { Desk.Click(OnAxis(Bar->ValueToPixel(9))); }, 8},
        {"a click left of it pages down", trHorizontal, [&] { Desk.Click(OnAxis(Bar->ValueToPixel(1))); }, 2},
        {"a click on the thumb moves nothing", trHorizontal, [&] { Desk.Click(OnAxis(Bar->ValueToPixel(5) + 3)); }, 5},
        {"the dragged thumb follows the pointer, held where it was taken", trHorizontal, [&] {
             // The thumb is taken 3 pixels off its centre, and every later point has the same 3
             // pixels added. The bar must subtract that distance for the pointer at 9 and 7 to
             // give exactly those values.
             Desk.Press(OnAxis(Bar->ValueToPixel(5) + 3));
             Desk.MoveTo(OnAxis(Bar->ValueToPixel(9) + 3));
             EXPECT_EQ(Bar->Position(), 9) << "while held";
             Desk.Release(OnAxis(Bar->ValueToPixel(7) + 3));
         }, 7},
        {"dragged past the end it stops at Max", trHorizontal, [&] {
             Desk.Press(OnAxis(Bar->ValueToPixel(5)));
             // 400 lies beyond the bar's width of 150 and the desk's 200, and 0 is off the
             // channel. The drag must go on outside the control and stop at the end of the range.
             Desk.MoveTo(Desk.At(Bar, 400, 0));
             Desk.Release(Desk.At(Bar, 400, 0));
         }, 10},
        {"after the release the pointer moves nothing", trHorizontal, [&] {
             Desk.Press(OnAxis(Bar->ValueToPixel(5)));
             // There is no move between press and release, so the release point itself has to
             // count as the last step of the drag, from 5 to 6.
             Desk.Release(OnAxis(Bar->ValueToPixel(6)));
             Desk.MoveTo(OnAxis(Bar->ValueToPixel(2)));
         }, 6},
        {"vertical: dragged down", trVertical, [&] {
             Desk.Press(OnAxis(Bar->ValueToPixel(5)));
             Desk.Release(OnAxis(Bar->ValueToPixel(8)));
         }, 8},
        {"vertical: a click above the thumb pages toward Min", trVertical, [&] { Desk.Click(OnAxis(Bar->ValueToPixel(0))); }, 2},
        {"a notch down adds LineSize", trHorizontal, [&] {
             // The pointer is brought over the bar for the wheel. With no button down this moves
             // nothing, so the whole change comes from the wheel: one notch down takes 5 to 6, and
             // two notches up in the next case take 5 to 3.
             Desk.MoveTo(OnAxis(Bar->ValueToPixel(1)));
             Desk.Backend->Wheel(-WHEEL_DELTA);
         }, 6},
        {"two notches up take it twice", trHorizontal, [&] {
             Desk.MoveTo(OnAxis(Bar->ValueToPixel(1)));
             Desk.Backend->Wheel(2 * WHEEL_DELTA);
         }, 3},
        {"disabled, clicks and the wheel do nothing", trHorizontal, [&] {
             Bar->SetEnabled(false);
             Desk.Click(OnAxis(Bar->ValueToPixel(9)));
             Desk.Backend->Wheel(-WHEEL_DELTA);
         }, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Undoes what the previous case left behind, as one of them disables the bar. The
        // orientation is set before the position, and both before the action, which reads its
        // pixels from the bar as it then stands.
        Bar->SetEnabled(true);
        Bar->SetOrientation(c.Orientation);
        Desk.Backend->Idle();
        Reset(5);
        c.Act();
        EXPECT_EQ(Bar->Position(), c.To);
    }
    // The last case of the table leaves the bar disabled, so it is enabled again before the focus
    // is tested.
    Bar->SetEnabled(true);
    Bar->SetOrientation(trHorizontal);
    Desk.Click(OnAxis(Bar->ValueToPixel(9)));
    EXPECT_TRUE(Bar->Focused()) << "a click takes the focus";
}

TEST(TrackBarTicksTest, TicksFollowTheStyleAndFrequency)
{
    TDesk desk(200, 60);
    auto* bar = desk.Add<TTrackBar>(nullptr, 0, 0, 150, 45);
    bar->SetMax(10);
    bar->SetFrequency(4);
    // Steps of 4 from 0 give 0, 4 and 8; the next, 12, is past the range, and Max is added
    // although it is no multiple of 4.
    EXPECT_EQ(bar->TickValues(), (std::vector<int>{0, 4, 8, 10})) << "every Frequency, and Max";
    bar->SetTickStyle(tsManual);
    bar->SetTick(3);
    // 12 is above Max, so it must not appear among the ticks below.
    bar->SetTick(12);
    EXPECT_EQ(bar->TickValues(), (std::vector<int>{0, 3, 10})) << "the ends and the ticks set within the range";
    bar->SetTickStyle(tsNone);
    EXPECT_TRUE(bar->TickValues().empty());
    bar->SetTickStyle(tsAuto);
    // Min and Max are now the same, which leaves -5 as the only value. Any other position is
    // brought back to it, as the 3 below shows.
    bar->SetMin(-5);
    bar->SetMax(-5);
    EXPECT_EQ(bar->TickValues(), (std::vector<int>{-5})) << "an empty range has one tick";
    EXPECT_EQ(bar->ThumbRect().Left, bar->ChannelRect().Left) << "and the thumb at its start";
    bar->SetPosition(3);
    EXPECT_EQ(bar->Position(), -5);
    bar->SetFrequency(0);
    EXPECT_EQ(bar->Frequency(), 1) << "a step of at least one";
    bar->SetLineSize(-3);
    EXPECT_EQ(bar->LineSize(), 1);
}

TEST(TrackBarStreamingTest, ATrackBarReadsAndWritesBack)
{
    RegisterPlatformClasses();
    RegisterStdControls();
    TDesk desk(300, 200);
    // The text must equal the writer's output exactly. Max and Min precede Position, so the range
    // 10 to 50 is in place when 20 is set; against a default range ending at 10 it would be cut
    // down. Orientation comes after Width and Height and must leave them as they were read.
    const std::string text = R"(object Root: TWinControl
  Left = 0
  Top = 0
  Width = 300
  Height = 200
  object TrackBar1: TTrackBar
    Left = 8
    Top = 8
    Width = 45
    Height = 150
    Frequency = 5
    LineSize = 2
    Max = 50
    Min = 10
    Orientation = trVertical
    PageSize = 10
    Position = 20
    TabOrder = 0
    TickMarks = tmBoth
    TickStyle = tsManual
  end
end
)";
    TWinControl root(nullptr);
    ReadComponent(&root, text);
    auto* bar = dynamic_cast<TTrackBar*>(root.FindComponent("TrackBar1"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Width(), 45) << "reading the orientation keeps the bounds read";
    EXPECT_EQ(bar->Position(), 20);
    EXPECT_EQ(bar->Min(), 10);
    EXPECT_EQ(WriteComponent(&root), text);
}

// The desk takes the bitmap's size, so the golden table fixes the area drawn. The second Show,
// after the builder's own, lets a builder that never shows the desk work too.
std::function<void(TBitmap&)> OnDesk(std::function<void(TDesk&)> build)
{
    return [build](TBitmap& b) {
        TDesk desk(b.Width(), b.Height());
        build(desk);
        desk.Show();
        desk.Snapshot(b);
    };
}

// Row by row: the default and ticks on the top; ticks on both sides and none; manual ticks and
// disabled; a plain one and one held by the pointer (which gave it the focus). Upright on the right.
void TrackBars(TDesk& d)
{
    auto* plain = d.Add<TTrackBar>(nullptr, 4, 4, 150, 45);
    plain->SetPosition(3);
    auto* top = d.Add<TTrackBar>(nullptr, 158, 4, 150, 45);
    top->SetTickMarks(tmTopLeft);
    top->SetPosition(10);
    auto* both = d.Add<TTrackBar>(nullptr, 4, 52, 150, 45);
    both->SetTickMarks(tmBoth);
    both->SetFrequency(2);
    both->SetPosition(6);
    auto* none = d.Add<TTrackBar>(nullptr, 158, 52, 150, 45);
    none->SetTickStyle(tsNone);
    auto* manual = d.Add<TTrackBar>(nullptr, 4, 100, 150, 45);
    manual->SetTickStyle(tsManual);
    // The thumb is placed on one of the two ticks set by hand, so the picture shows both a covered
    // and a free one.
    manual->SetTick(2);
    manual->SetTick(7);
    manual->SetPosition(7);
    auto* disabled = d.Add<TTrackBar>(nullptr, 158, 100, 150, 45);
    disabled->SetPosition(5);
    disabled->SetEnabled(false);
    auto* upright = d.Add<TTrackBar>(nullptr, 312, 4, 150, 45);
    upright->SetOrientation(trVertical);
    upright->SetTickMarks(tmBoth);
    upright->SetPosition(4);
    auto* plain2 = d.Add<TTrackBar>(nullptr, 4, 148, 150, 45);
    plain2->SetPosition(8);
    auto* held = d.Add<TTrackBar>(nullptr, 158, 148, 150, 45);
    held->SetPosition(2);
    // The desk is shown before the press, so that the pointer meets controls already on it. The
    // press lands at the centre of the thumb, one pixel inside the channel, and is never released,
    // which keeps the thumb held in the snapshot.
    d.Show();
    d.Press(d.At(held, held->ValueToPixel(2), held->ChannelRect().Top + 1));
}

const TGoldenCase TrackBarGoldens[] = {
    {"trackbars", 364, 196, OnDesk(TrackBars)},
};

}

WY_GOLDEN_TESTS(TrackBarGolden, TrackBarGoldens);
