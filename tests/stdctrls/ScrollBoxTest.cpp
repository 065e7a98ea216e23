// The scroll box: when its bars show, the wheel, the arrows, the track and the thumb through the
// headless screen's input, a focused control scrolled into view, a round trip of its
// description, and a picture of it scrolled part way.
#include "StdCtrlsFixture.h"

#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/Panel.h"
#include "platform/stdctrls/ScrollBox.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/streaming/PlatformRegistration.h"
#include "platform/streaming/Reader.h"
#include "platform/streaming/Writer.h"
#include "tests/support/Golden.h"

#include <functional>

namespace {

// A 200 x 120 box (196 x 116 inside its edge) on a desk.
struct TBoxOnDesk {
    TBoxOnDesk() { Box = Desk.Add<TScrollBox>(nullptr, 10, 10, 200, 120); }
    TPanel* Child(int left, int top, int width, int height)
    {
        auto* p = Desk.Add<TPanel>(Box, left, top, width, height);
        // Without its outer bevel the panel is a plain rectangle, so the tests can reason from its
        // bounds alone.
        p->SetBevelOuter(bvNone);
        return p;
    }
    TPoint OnBox(int x, int y) const { return Desk.At(Box, x, y); }
    // Only y changes, so a drag built from it runs straight along the vertical bar.
    static TPoint Shifted(TPoint p, int dy) { return {p.X, p.Y + dy}; }

    TDesk Desk{300, 200};
    TScrollBox* Box;
};

// The test framework builds a new fixture object for each test, so every TEST_F starts with its
// own desk and an unscrolled, empty box.
class ScrollBoxTest : public ::testing::Test, public TBoxOnDesk { };

TEST(ScrollBoxBarsTest, BarsShowWhenTheChildrenOrTheRangeReachPastTheBox)
{
    // The expected client size tells which bars take room. A vertical bar takes 16 from the width,
    // 196 - 16 = 180, and a horizontal one 16 from the height, 116 - 16 = 100. A bar that shows in
    // one direction therefore shrinks the view in the other.
    struct {
        const char* Name;
        std::function<void(TBoxOnDesk&)> Build;
        bool Horz, Vert;
        int ClientWidth, ClientHeight;
    } cases[] = {
        {"a child that fits", [](TBoxOnDesk& t) { t.Child(10, 10, 100, 50); }, false, false, 196, 116},
        {"a child past the right edge", [](TBoxOnDesk& t) { t.Child(100, 10, 150, 50); }, true, false, 196, 100},
        {"a child past the bottom", [](TBoxOnDesk& t) { t.Child(10, 60, 50, 90); }, false, true, 180, 116},
        {"the vertical bar takes the room a wide child needed", [](TBoxOnDesk& t) {
             // The first child is 190 wide and fits 196. The second ends at 60 + 90 = 150, past
             // 116, so the vertical bar comes and leaves 180. Now 190 no longer fits and the
             // horizontal bar comes too, which a single pass over the widths would miss.
             t.Child(0, 0, 190, 50);
             t.Child(0, 60, 50, 90);
         }, true, true, 180, 100},
        {"a child at negative places (scrolled off) counts too", [](TBoxOnDesk& t) { t.Child(-50, 0, 100, 20); }, false, false, 196, 116},
        {"the margin after the far child", [](TBoxOnDesk& t) {
             // The margin is added after the farthest child: 190 + 10 = 200 is past 196, although
             // the child alone would fit.
             t.Box->HorzScrollBar()->SetMargin(10);
             t.Child(0, 0, 190, 50);
         }, true, false, 196, 100},
        {"a child aligned to the client follows the box", [](TBoxOnDesk& t) { t.Child(0, 0, 500, 500)->SetAlign(alClient); }, false, false, 196, 116},
        {"a child anchored to the right only follows the edge", [](TBoxOnDesk& t) {
             // The panel ends at 150 + 100 = 250, past the edge, yet brings no bar. A place that
             // is derived from the box's right edge cannot also decide how far the box scrolls.
             TPanel* p = t.Child(0, 0, 100, 20);
             p->SetAnchors({akRight, akTop});
             p->SetLeft(150);
         }, false, false, 196, 116},
        {"a hidden child does not count", [](TBoxOnDesk& t) { t.Child(0, 0, 400, 400)->SetVisible(false); }, false, false, 196, 116},
        {"a bar that may not show", [](TBoxOnDesk& t) {
             // A child 400 wide would call for the bar. With the bar not allowed to show, no room
             // is set aside for it either, so the height stays 116.
             t.Box->HorzScrollBar()->SetVisible(false);
             t.Child(0, 0, 400, 50);
         }, false, false, 196, 116},
        {"a Range given, with AutoScroll", [](TBoxOnDesk& t) { t.Box->VertScrollBar()->SetRange(300); }, false, true, 180, 116},
        {"without AutoScroll only the Range counts", [](TBoxOnDesk& t) {
             // The 400 x 400 child is ignored in both directions. Only the Range of 250 counts,
             // being more than 196, and the vertical bar has no Range and stays away.
             t.Box->SetAutoScroll(false);
             t.Child(0, 0, 400, 400);
             t.Box->HorzScrollBar()->SetRange(250);
         }, true, false, 196, 100},
        {"no edge: a child of the box's full width fits", [](TBoxOnDesk& t) {
             // Without the edge the view is the full 200 x 120, so a child of exactly that size
             // still fits: reaching the edge is not reaching past it.
             t.Box->SetBorderStyle(bsNone);
             t.Child(0, 0, 200, 120);
         }, false, false, 200, 120},
        {"a child shrunk back: the bar goes", [](TBoxOnDesk& t) { t.Child(0, 0, 400, 50)->SetWidth(100); }, false, false, 196, 116},
        {"a child taken out: the bar goes", [](TBoxOnDesk& t) { t.Child(0, 0, 400, 50)->SetParent(t.Desk.Window); }, false, false, 196, 116},
        {"a child freed: the bar goes", [](TBoxOnDesk& t) { delete t.Child(0, 300, 50, 50); }, false, false, 196, 116},
    };
    // Each case gets a new desk, as the builders change box properties that would carry over to
    // the next one. The build runs before Show, so what is checked is the layout once the desk is
    // shown.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TBoxOnDesk t;
        c.Build(t);
        t.Desk.Show();
        EXPECT_EQ(t.Box->HorzScrollBar()->IsScrollBarVisible(), c.Horz);
        EXPECT_EQ(t.Box->VertScrollBar()->IsScrollBarVisible(), c.Vert);
        EXPECT_EQ(t.Box->ClientWidth(), c.ClientWidth);
        EXPECT_EQ(t.Box->ClientHeight(), c.ClientHeight);
    }
}

// A 400 x 300 child under the box's 180 x 100 view: up to 220 across and 200 down.
TEST_F(ScrollBoxTest, TheWheelTheArrowsTheTrackAndTheThumbScroll)
{
    // Both sides are larger than the view, so both bars show. The farthest positions are 400 - 180
    // = 220 across and 300 - 100 = 200 down, the limits the cases below run into.
    TPanel* big = Child(0, 0, 400, 300);
    auto* edit = Desk.Add<TEdit>(big, 10, 10, 80, 21);
    Desk.Show();
    // These two stop the test on failure, because the page and the maximum written into vthumb and
    // the expected positions below all rest on a 180 x 100 view.
    ASSERT_EQ(Box->ClientWidth(), 180);
    ASSERT_EQ(Box->ClientHeight(), 100);
    // Taken once for all cases: the box keeps its size and both bars throughout, so the rectangles
    // stay right while the position changes.
    const TRect vbar = Box->ScrollBarRect(sbVertical), hbar = Box->ScrollBarRect(sbHorizontal);
    // Eight pixels in from the end and from the side is well inside the arrow on a bar 16 wide.
    const TPoint down = OnBox(vbar.Left + 8, vbar.Bottom - 8), up = OnBox(vbar.Left + 8, vbar.Top + 8);
    const TPoint right = OnBox(hbar.Right - 8, hbar.Top + 8);
    // Twenty pixels above the bar's end is just clear of the arrow, so the point is on the track
    // near its far end, with room for the thumb above it.
    const TPoint belowThumb = OnBox(vbar.Left + 8, vbar.Bottom - 20);
    // Finds the middle of the thumb by running the layout of TControlScrollBar on the same numbers
    // as the box: a page of 100 and a greatest position of 200. It reads the position at the time
    // of the call, so the point it gives moves once the box has scrolled.
    auto vthumb = [&] {
        TControlScrollBar b;
        b.Rect = vbar;
        b.Vertical = true;
        b.Page = 100;
        b.Max = 200;
        b.Position = Box->VertScrollBar()->Position();
        b.Layout();
        return OnBox(vbar.Left + 8, b.ThumbStart + b.ThumbLength / 2);
    };
    // FromX and FromY are the positions set before the act, X and Y those expected after it. With
    // an increment of 8 a notch is 3 * 8 = 24, so two notches up from 100 give 100 - 48 = 52, and
    // one down from 190 would give 214 but is held at 200.
    struct {
        const char* Name;
        int FromX, FromY;
        std::function<void()> Act;
        int X, Y;
    } cases[] = {
        {"a notch down scrolls three increments", 0, 0, [&] { Desk.MoveTo(OnBox(50, 50)); Desk.Backend->Wheel(-WHEEL_DELTA); }, 0, 24},
        {"a notch up at the top stays", 0, 0, [&] { Desk.MoveTo(OnBox(50, 50)); Desk.Backend->Wheel(WHEEL_DELTA); }, 0, 0},
        {"two notches up", 0, 100, [&] { Desk.MoveTo(OnBox(50, 50)); Desk.Backend->Wheel(2 * WHEEL_DELTA); }, 0, 52},
        {"the wheel over a child inside reaches the box", 0, 0, [&] {
             // The pointer is two levels down, over an edit on the panel. Neither uses the wheel,
             // so the turn has to travel outward to the box.
             Desk.MoveTo(Desk.At(edit, 5, 5));
             Desk.Backend->Wheel(-WHEEL_DELTA);
         }, 0, 24},
        {"Shift and the wheel scroll across", 0, 0, [&] {
             Desk.MoveTo(OnBox(50, 50));
             // The key must be let go again before the case ends, or the wheel in later cases
             // would scroll across as well.
             Desk.Backend->KeyDown(VK_SHIFT, {ssShift});
             Desk.Backend->Wheel(-WHEEL_DELTA);
             Desk.Backend->KeyUp(VK_SHIFT);
         }, 24, 0},
        {"the wheel stops at the end", 0, 190, [&] { Desk.MoveTo(OnBox(50, 50)); Desk.Backend->Wheel(-WHEEL_DELTA); }, 0, 200},
        {"a click on the down arrow: one increment", 0, 0, [&] { Desk.Click(down); }, 0, 8},
        {"a click on the up arrow at the top", 0, 0, [&] { Desk.Click(up); }, 0, 0},
        {"a click on the right arrow", 0, 0, [&] { Desk.Click(right); }, 8, 0},
        {"a held arrow repeats after a pause", 0, 0, [&] {
             // The press itself scrolls to 8. Ten milliseconds short of the delay nothing more has
             // come. The next step reaches the delay and two intervals past it, which is three
             // repeats: 8 + 3 * 8 = 32.
             Desk.Press(down);
             Desk.Backend->AdvanceTime(TScrollBox::ScrollRepeatDelay - 10);
             EXPECT_EQ(Box->VertScrollBar()->Position(), 8) << "not before the pause";
             Desk.Backend->AdvanceTime(10 + 2 * TScrollBox::ScrollRepeatInterval);
             Desk.Release(down);
         }, 0, 32},
        {"a held arrow left by the pointer waits", 0, 0, [&] {
             // The press gives the first 8. With the pointer off the arrow, a second of held time
             // adds nothing, though the button is still down.
             Desk.Press(down);
             Desk.MoveTo(OnBox(50, 50));
             Desk.Backend->AdvanceTime(1000);
             Desk.Release(OnBox(50, 50));
         }, 0, 8},
        {"a click on the track below the thumb: a page", 0, 0, [&] { Desk.Click(belowThumb); }, 0, 100},
        {"held on the track, it pages to the pointer and stops", 0, 0, [&] {
             // Two pages of 100 bring the position to 200, and the rest of the two seconds changes
             // nothing.
             Desk.Press(belowThumb);
             Desk.Backend->AdvanceTime(2000);
             Desk.Release(belowThumb);
         }, 0, 200},
        {"the thumb dragged without Tracking moves the children on release", 0, 0, [&] {
             // Nothing has scrolled after the press, so the second vthumb() still gives the
             // pressed point. The release far below the box decides the result: it is 200, the
             // end, and not the place of the 20 pixel move before it.
             Desk.Press(vthumb());
             Desk.MoveTo(Shifted(vthumb(), 20));
             EXPECT_EQ(Box->VertScrollBar()->Position(), 0) << "while held";
             EXPECT_EQ(big->Top(), 0);
             Desk.Release(OnBox(vbar.Left + 8, 1000));
         }, 0, 200},
        {"with Tracking the children follow the thumb", 0, 0, [&] {
             Box->VertScrollBar()->SetTracking(true);
             // The point is kept, because with Tracking the position changes during the drag and a
             // new vthumb() would give another place. Returning to exactly this point brings the
             // position back to 0.
             const TPoint from = vthumb();
             Desk.Press(from);
             Desk.MoveTo(Shifted(from, 1000));
             EXPECT_EQ(Box->VertScrollBar()->Position(), 200) << "while held";
             Desk.MoveTo(from);
             Desk.Release(from);
             // The box is shared by all cases, so Tracking is put back for the ones that follow.
             Box->VertScrollBar()->SetTracking(false);
         }, 0, 0},
        {"a drag cut short by a lost capture is not applied", 0, 0, [&] {
             Desk.Press(vthumb());
             Desk.MoveTo(Shifted(vthumb(), 30));
             // The capture goes while a move of 30 pixels is pending. The later release then finds
             // no drag to finish, and the position stays 0.
             Desk.Backend->CancelCapture();
             Desk.Release(OnBox(50, 50));
         }, 0, 0},
        {"disabled, nothing scrolls", 0, 0, [&] {
             Box->SetEnabled(false);
             Desk.Click(down);
             Desk.MoveTo(OnBox(50, 50));
             Desk.Backend->Wheel(-WHEEL_DELTA);
             // Enabled again for the next case; the positions are read only after this, so
             // enabling must not apply the earlier input late.
             Box->SetEnabled(true);
         }, 0, 0},
    };
    // All cases run in turn on one desk. Each sets its own starting position, but keys, buttons,
    // Tracking and Enabled are not reset here, so an act has to leave them as it found them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Box->HorzScrollBar()->SetPosition(c.FromX);
        Box->VertScrollBar()->SetPosition(c.FromY);
        c.Act();
        EXPECT_EQ(Box->HorzScrollBar()->Position(), c.X);
        EXPECT_EQ(Box->VertScrollBar()->Position(), c.Y);
        // The panel was placed at 0, 0, so its place is simply the position negated. This catches
        // a bar that moves without its children.
        EXPECT_EQ(big->Left(), -c.X) << "the children move by the position";
        EXPECT_EQ(big->Top(), -c.Y);
    }
}

TEST_F(ScrollBoxTest, AFocusedControlOutOfViewIsScrolledIntoView)
{
    // The controls are made in the order the Tab cases rely on: from the right edit Tab goes into
    // the panel to the deep one, and Shift+Tab comes back.
    auto* first = Desk.Add<TEdit>(Box, 10, 10, 80, 21);
    auto* below = Desk.Add<TEdit>(Box, 10, 200, 80, 21);
    auto* right = Desk.Add<TEdit>(Box, 300, 10, 80, 21);
    // Inside a panel inside the box: the panel's place counts.
    TPanel* panel = Child(20, 400, 100, 60);
    auto* deep = Desk.Add<TEdit>(panel, 10, 30, 80, 21);
    auto* middle = Desk.Add<TEdit>(Box, 60, 50, 80, 21);
    Desk.Show();
    // The view is 180 x 100 and scrolls just far enough. The lower edit ends at 200 + 21, so 221 -
    // 100 = 121; the right one ends at 380, so 380 - 180 = 200. The deep edit is at 20 + 10 = 30
    // across and ends at 400 + 30 + 21 = 451 down, so 451 - 100 = 351.
    struct {
        const char* Name;
        std::function<void()> Act;
        TWinControl* Focused;
        int X, Y;
    } cases[] = {
        {"one below the view: its bottom at the view's", [&] { below->SetFocus(); }, below, 0, 121},
        {"back to one above it: its top at the view's", [&] { first->SetFocus(); }, first, 0, 10},
        {"one to the right", [&] { right->SetFocus(); }, right, 200, 10},
        {"by Tab, one inside a panel", [&] { Desk.Backend->PressKey(VK_TAB); }, deep, 30, 351},
        {"by Shift+Tab, back", [&] { Desk.Backend->PressKey(VK_TAB, {ssShift}); }, right, 200, 10},
        {"one in view scrolls nothing", [&] {
             // Moving the view by hand leaves the focus alone, so the middle edit, at 60 to 140
             // across and 50 to 71 down, gets the focus with the view at the start and already
             // lies inside it.
             Box->HorzScrollBar()->SetPosition(0);
             Box->VertScrollBar()->SetPosition(0);
             middle->SetFocus();
         }, middle, 0, 0},
    };
    // The order of the cases matters: each starts from the focus and the position the one before
    // left, which is why the right edit keeps the 10 down from the first edit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Act();
        EXPECT_TRUE(c.Focused->Focused());
        EXPECT_EQ(Box->HorzScrollBar()->Position(), c.X);
        EXPECT_EQ(Box->VertScrollBar()->Position(), c.Y);
    }
    // Where the deep edit shows after its turn: across it was in view already, down its bottom
    // is at the view's.
    deep->SetFocus();
    // The difference of the two origins is the panel's place in the box's view after scrolling;
    // adding the edit's place in the panel gives where it shows.
    const TPoint o = panel->ClientOriginInWindow(), b = Box->ClientOriginInWindow();
    EXPECT_EQ(o.X + deep->Left() - b.X, 30);
    EXPECT_EQ(o.Y + deep->Top() + deep->Height() - b.Y, Box->ClientHeight());
}

TEST_F(ScrollBoxTest, ThePositionStaysWithinTheRangeAsTheChildrenChange)
{
    // Only the height of 400 goes past the view. Both children are narrow enough, so there is just
    // a vertical bar and the view is 180 x 116.
    TPanel* tall = Child(0, 0, 50, 400);
    auto* top = Child(0, 0, 50, 20);
    top->SetAlign(alTop);
    int resized = 0;
    Box->OnResize = [&](TObject*) { ++resized; };
    Desk.Show();
    Box->VertScrollBar()->SetPosition(1000);
    EXPECT_EQ(Box->VertScrollBar()->Position(), 400 - 116) << "clamped to the range less the view";
    EXPECT_EQ(tall->Top(), -284);
    EXPECT_EQ(top->Top(), -284) << "an aligned child scrolls with the rest";
    EXPECT_EQ(top->Width(), 180) << "and spans the view";
    // The position of 284 is now too far for a range of 200 and drops to 200 - 116 = 84 without a
    // call to SetPosition.
    tall->SetHeight(200);
    EXPECT_EQ(Box->VertScrollBar()->Position(), 200 - 116) << "the children came back to fill the view";
    EXPECT_EQ(tall->Top(), -84);
    EXPECT_EQ(top->Top(), -84);
    // The box is now 296 high inside its edge, more than the 200 needed, so the bar goes, the
    // position returns to 0 and the aligned child widens from 180 to 196.
    Box->SetHeight(300);
    EXPECT_FALSE(Box->VertScrollBar()->IsScrollBarVisible());
    EXPECT_EQ(Box->VertScrollBar()->Position(), 0);
    EXPECT_EQ(tall->Top(), 0) << "everything fits again";
    EXPECT_EQ(top->Width(), 196);
    // Only the SetHeight call counts. Bars coming and going change the client area but do not
    // raise OnResize.
    EXPECT_EQ(resized, 1);
    // The range still tells what the children need, 200, even with the bar gone.
    EXPECT_EQ(Box->ScrollRange(sbVertical), 200);
}

TEST(ScrollBoxStreamingTest, AScrolledBoxReadsAndWritesBack)
{
    // The description names its classes as text, so they have to be registered before it is read.
    RegisterPlatformClasses();
    RegisterStdControls();
    TDesk desk(300, 200);
    // As a designer stores a box scrolled down: children at the places the position gives them.
    const std::string text = R"(object Root: TWinControl
  Left = 0
  Top = 0
  Width = 300
  Height = 200
  object ScrollBox1: TScrollBox
    Left = 8
    Top = 8
    Width = 200
    Height = 120
    HorzScrollBar.Increment = 16
    HorzScrollBar.Size = 12
    HorzScrollBar.Style = ssFlat
    HorzScrollBar.Visible = False
    VertScrollBar.ButtonSize = 14
    VertScrollBar.Margin = 4
    VertScrollBar.Position = 60
    VertScrollBar.Range = 320
    VertScrollBar.Smooth = True
    VertScrollBar.ThumbSize = 20
    VertScrollBar.Tracking = True
    AutoScroll = False
    BorderStyle = bsNone
    Ctl3D = False
    ParentCtl3D = False
    TabOrder = 0
    object Label1: TLabel
      Left = 8
      Top = -52
      Width = 19
      Height = 13
      Caption = 'Top'
    end
    object Edit1: TEdit
      Left = 8
      Top = 140
      Width = 100
      Height = 21
      TabOrder = 0
    end
  end
end
)";
    TWinControl root(nullptr);
    ReadComponent(&root, text);
    // The cast gives null both for a missing component and for one of another class, and the
    // ASSERT stops the test before it is used.
    auto* box = dynamic_cast<TScrollBox*>(root.FindComponent("ScrollBox1"));
    ASSERT_NE(box, nullptr);
    // Without an edge the view is 120 high, so 320 - 120 = 200 is the farthest position and the
    // stored 60 is kept as it is.
    EXPECT_EQ(box->VertScrollBar()->Position(), 60);
    EXPECT_EQ(box->VertScrollBar()->Range(), 320);
    EXPECT_TRUE(box->VertScrollBar()->IsScrollBarVisible());
    EXPECT_FALSE(box->HorzScrollBar()->IsScrollBarVisible());
    // The label's unscrolled place is 8, and 8 - 60 = -52 is already in the description. Applying
    // the position again while reading would put it at -112.
    EXPECT_EQ(static_cast<TControl*>(root.FindComponent("Label1"))->Top(), -52) << "read where stored, not moved again";
    EXPECT_FALSE(box->Ctl3D());
    EXPECT_EQ(box->HorzScrollBar()->Style(), ssFlat);
    // The whole text is compared, so its properties have to stand in the order the writer uses,
    // and a value lost in reading or an extra one written fails here.
    EXPECT_EQ(WriteComponent(&root), text);
}

// A position stored past what the range allows comes back once the box is loaded.
TEST(ScrollBoxStreamingTest, AStoredPositionPastTheRangeIsTakenBack)
{
    RegisterPlatformClasses();
    RegisterStdControls();
    TDesk desk(300, 200);
    TWinControl root(nullptr);
    // The panel at -500 with a position of 500 has an unscrolled place of 0. The children are read
    // after the box's own properties, so the range they give is not known yet when the position is
    // read.
    ReadComponent(&root, R"(object Root: TWinControl
  Width = 300
  Height = 200
  object ScrollBox1: TScrollBox
    Width = 100
    Height = 100
    VertScrollBar.Position = 500
    object Panel1: TPanel
      Left = 0
      Top = -500
      Width = 50
      Height = 150
    end
  end
end
)");
    auto* box = static_cast<TScrollBox*>(root.FindComponent("ScrollBox1"));
    auto* panel = static_cast<TControl*>(root.FindComponent("Panel1"));
    // The view is 96 high inside the edge and the panel 150, so the farthest position is 54. The
    // panel has to move along with the correction, from -500 to -54.
    EXPECT_EQ(box->VertScrollBar()->Position(), 150 - 96);
    EXPECT_EQ(panel->Top(), -54);
}

// Turns a function that fills a desk into one that draws a bitmap. The build function is captured
// by value, since the result is kept in a table and called long after this call has returned.
std::function<void(TBitmap&)> OnDesk(std::function<void(TDesk&)> build)
{
    return [build](TBitmap& b) {
        // The desk takes the bitmap's size, so the size in the golden case decides how much of it
        // is pictured.
        TDesk desk(b.Width(), b.Height());
        build(desk);
        desk.Show();
        desk.Snapshot(b);
    };
}

// A box of labelled edits scrolled part way down and across: both bars, the corner between them,
// the children cut at the view's edges. Beside it one without an edge with only a vertical bar,
// disabled.
void ScrolledBoxes(TDesk& d)
{
    // With its edge and both bars the view is 140 x 90. The edits end at 200 across and 165 down,
    // so the box can scroll by 60 and 75, and the positions 30 and 40 set below are truly part
    // way.
    auto* box = d.Add<TScrollBox>(nullptr, 4, 4, 160, 110);
    box->SetColor(clWindow);
    box->SetParentColor(false);
    for (int i = 0; i < 6; ++i) {
        auto* label = d.Add<TLabel>(box, 6, 8 + 28 * i, 40, 13);
        label->SetCaption("Field " + std::to_string(i + 1));
        d.Add<TEdit>(box, 60, 4 + 28 * i, 140, 21)->SetText("Value " + std::to_string(i + 1));
    }
    box->VertScrollBar()->SetPosition(40);
    box->HorzScrollBar()->SetPosition(30);
    auto* plain = d.Add<TScrollBox>(nullptr, 170, 4, 80, 110);
    plain->SetBorderStyle(bsNone);
    // This box has no children, so the Range alone brings up its bar. The position of 100 is
    // within 300 - 110 = 190.
    plain->VertScrollBar()->SetRange(300);
    plain->VertScrollBar()->SetPosition(100);
    plain->SetEnabled(false);
}

const TGoldenCase ScrollBoxGoldens[] = {
    {"scrollbox_scrolled", 256, 120, OnDesk(ScrolledBoxes)},
};

}

WY_GOLDEN_TESTS(ScrollBoxGolden, ScrollBoxGoldens);
