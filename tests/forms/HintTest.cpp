// Hints on the headless screen's virtual clock: the pause before a hint shows and the pause
// before it goes, its place and look, the short and long parts, ParentShowHint, moving from
// control to control, what hides it, and the hot state it leaves alone.
#include "FormsFixture.h"

#include "platform/controls/MouseState.h"
#include "platform/forms/HintWindow.h"
#include "platform/stdctrls/Panel.h"

#include <string>
#include <vector>

namespace {

// Moves a simulated pointer over a small form and steps a virtual clock, then reads which hint
// shows. SetUp makes the controls the tests tell apart: Open with a two-part hint, Save following
// its panel's ShowHint, Quiet with its own turned off, and Plain without a hint. A test goes
// through MoveOnto, Backend->AdvanceTime and Shown in that order; since no real time passes, it
// can check the last millisecond before a change. Hints collects what the application's Hint was
// at each OnHint.
class HintTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        Main = NewForm("Main", 400, 200);
        Main->SetBounds(20, 20, 400, 200);
        Open = AddButton(Main, "Open", 10, 10);
        Open->SetHint("Open|Opens a file");
        Open->SetShowHint(true);
        // The panel has no hint text itself. Its ShowHint is there for Save, which sets none of
        // its own and so follows its parent.
        Bar = Add<TPanel>(Main, "Bar", 10, 60, 300, 40);
        Bar->SetShowHint(true);
        Save = AddButton(Bar, "Save", 5, 5);
        Save->SetHint("Save");
        Quiet = AddButton(Bar, "Quiet", 90, 5);
        Quiet->SetHint("Not shown");
        // Setting ShowHint directly stops Quiet from following the panel until ParentShowHint is
        // set again.
        Quiet->SetShowHint(false);
        Plain = AddButton(Main, "Plain", 10, 120);
        App->OnHint = [this](TObject*) { Hints.push_back(App->Hint()); };
        Main->Show();
    }
    // The default point lies inside any of the 75 by 25 buttons. On Bar it would fall on Save,
    // which starts at 5, 5, so a test that means the panel gives another point.
    void MoveOnto(const TControl* c, int x = 20, int y = 5)
    {
        TPoint p = ScreenPoint(c, x, y);
        Backend->MoveMouse(p.X, p.Y);
    }
    // The text of the hint showing; "" when none shows.
    std::string Shown() const
    {
        if (!Backend->HintWindow())
            return "";
        return App->HintWindow()->HintText();
    }

    TForm* Main = nullptr;
    TButton* Open = nullptr;
    TPanel* Bar = nullptr;
    TButton* Save = nullptr;
    TButton* Quiet = nullptr;
    TButton* Plain = nullptr;
    std::vector<std::string> Hints; // Application->Hint at each OnHint
};

}

TEST_F(HintTest, AHintShowsAfterThePauseBelowThePointerAndGoesAfterTheHidePause)
{
    EXPECT_EQ(App->HintPause(), 500);
    EXPECT_EQ(App->HintHidePause(), 2500);
    EXPECT_TRUE(App->ShowHint());
    MoveOnto(Open, 20, 5);
    Backend->AdvanceTime(499);
    EXPECT_EQ(Shown(), "");
    Backend->AdvanceTime(1);
    EXPECT_EQ(Shown(), "Open") << "the short part";
    SaveScreen("hint");

    // Its top-left corner lies a cursor's height below the pointer's hot spot.
    TPoint pointer = ScreenPoint(Open, 20, 5);
    TRect r = Backend->HintWindow()->ClientBounds();
    EXPECT_EQ(r.Left, pointer.X);
    EXPECT_EQ(r.Top, pointer.Y + 20);
    // A one-pixel black frame around the text on the info background.
    EXPECT_EQ(ScreenColor(r.Left, r.Top), clBlack);
    EXPECT_EQ(ScreenColor(r.Right - 1, r.Bottom - 1), clBlack);
    EXPECT_EQ(ScreenColor(r.Left + 1, r.Top + 1), ColorToRGB(clInfoBk));
    EXPECT_EQ(ColorToRGB(clInfoBk), RGB(255, 255, 225));
    int dark = 0;
    // The loops leave out the black frame, which would otherwise count as text. The background's
    // red is 255, so a red below 100 means a pixel of a letter.
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y)
        for (int x = r.Left + 1; x < r.Right - 1; ++x)
            dark += GetRValue(ScreenColor(x, y)) < 100;
    EXPECT_GT(dark, 20) << "the text";
    TCanvas measure;
    // Each side has one pixel of frame and three of space, 2 * (1 + 3) = 8.
    EXPECT_EQ(r.Width(), measure.TextWidth("Open") + 8) << "the dialog font, three pixels either side inside the frame";
    EXPECT_EQ(r.Height(), measure.TextHeight("Open") + 6);

    // The hide pause runs from the moment the hint showed: 2499 + 1 makes the 2500.
    Backend->AdvanceTime(2499);
    EXPECT_EQ(Shown(), "Open");
    Backend->AdvanceTime(1);
    EXPECT_EQ(Shown(), "");
    Backend->AdvanceTime(10000);
    EXPECT_EQ(Shown(), "") << "not again while the pointer stays";
    MoveOnto(Plain);
    MoveOnto(Open);
    Backend->AdvanceTime(500);
    EXPECT_EQ(Shown(), "Open") << "again once the pointer came back";
}

TEST_F(HintTest, OnHintGetsTheLongPartOfEachControlThePointerComesTo)
{
    MoveOnto(Open);
    MoveOnto(Plain);
    MoveOnto(Save);
    MoveOnto(Quiet);
    MoveOnto(Bar, 250, 20);
    // The panel without a hint has already made the application's hint empty, so leaving the
    // window adds no sixth entry.
    Backend->LeaveWindow();
    // Quiet's own hint is its long part too, shown or not.
    EXPECT_EQ(Hints, (std::vector<std::string>{"Opens a file", "", "Save", "Not shown", "", }));
    EXPECT_EQ(App->Hint(), "");
}

TEST_F(HintTest, WhetherAControlShowsItsHint)
{
    // The rows run on one form and their changes stay: Bar's ShowHint is turned off in one row and
    // on again in the next. The order matters, and the row that turns hints off for the whole
    // application comes last.
    struct {
        const char* Name;
        std::function<void()> Change;
        TControl* Over;
        const char* Expected;
    } cases[] = {
        {"its parent's ShowHint through ParentShowHint", [] {}, Save, "Save"},
        {"its own ShowHint off", [] {}, Quiet, ""},
        {"no hint", [] {}, Plain, ""},
        {"the parent's ShowHint turned off later reaches the child", [this] { Bar->SetShowHint(false); }, Save, ""},
        {"and on again", [this] { Bar->SetShowHint(true); }, Save, "Save"},
        {"ParentShowHint set again follows the parent", [this] { Quiet->SetParentShowHint(true); }, Quiet, "Not shown"},
        {"the form's ShowHint reaches a button that follows it",
            [this] {
                Plain->SetHint("Plain");
                Main->SetShowHint(true);
            },
            Plain, "Plain"},
        {"a hint of only a long part", [this] { Open->SetHint("|only long"); }, Open, ""},
        {"Application->ShowHint off", [this] { App->SetShowHint(false); }, Save, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Backend->LeaveWindow();
        // Longer than the 500 of HintPause, so no row gets its hint at once because of the row
        // before it.
        Backend->AdvanceTime(1000);
        c.Change();
        MoveOnto(c.Over);
        Backend->AdvanceTime(500);
        EXPECT_EQ(Shown(), c.Expected);
    }
}

// Within HintPause of a hint going because the pointer left its control, the next control's
// hint shows at once; later, after the pause again.
TEST_F(HintTest, MovingOnFromAHintShowsTheNextAtOnce)
{
    Plain->SetHint("Plain");
    Plain->SetShowHint(true);
    MoveOnto(Open);
    Backend->AdvanceTime(500);
    ASSERT_EQ(Shown(), "Open");
    MoveOnto(Main, 200, 40); // across the form, which has no hint
    EXPECT_EQ(Shown(), "");
    // Still 200 short of HintPause since Open's hint went, so Save needs no pause of its own.
    Backend->AdvanceTime(300);
    MoveOnto(Save);
    EXPECT_EQ(Shown(), "Save") << "at once";
    MoveOnto(Plain);
    EXPECT_EQ(Shown(), "Plain") << "straight from one to the next";
    MoveOnto(Main, 200, 40);
    // One past HintPause; together with the 500 further down this pins the limit, which still
    // counts as in time.
    Backend->AdvanceTime(501);
    MoveOnto(Open);
    EXPECT_EQ(Shown(), "") << "too late: the pause again";
    Backend->AdvanceTime(500);
    EXPECT_EQ(Shown(), "Open");
    MoveOnto(Main, 200, 40);
    Backend->AdvanceTime(500);
    MoveOnto(Save);
    EXPECT_EQ(Shown(), "Save") << "exactly HintPause later: still at once";
}

TEST_F(HintTest, PressesKeysAndLeavingHideTheHint)
{
    struct {
        const char* Name;
        std::function<void()> Hide;
        bool StillOver; // the pointer is still on Open afterwards
    } cases[] = {
        {"a press", [this] { Backend->PressMouse(mbRight); Backend->ReleaseMouse(mbRight); }, true},
        {"a key", [this] { Backend->PressKey(VK_SHIFT); }, true},
        {"CancelHint", [this] { App->CancelHint(); }, true},
        {"the pointer leaving the control", [this] { MoveOnto(Plain); }, false},
        {"the pointer leaving the window", [this] { Backend->LeaveWindow(); }, false},
        {"the window losing the focus", [this] { Backend->Deactivate(); }, false},
        {"the control freed", [this] { delete Open; Open = nullptr; }, false},
    };
    // The row that frees Open comes last, because each row starts by bringing up Open's hint.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NE(Open, nullptr);
        Backend->LeaveWindow();
        Main->Show();
        // The row that takes the focus away would leave the window inactive for the next one.
        Main->Host()->Window()->Activate();
        MoveOnto(Open);
        Backend->AdvanceTime(500);
        ASSERT_EQ(Shown(), "Open");
        c.Hide();
        EXPECT_EQ(Shown(), "");
        if (c.StillOver) {
            // Ten times the pause before a hint, enough to catch a timer started again under a
            // resting pointer.
            Backend->AdvanceTime(5000);
            EXPECT_EQ(Shown(), "") << "not again until the pointer moves on";
        }
    }
}

TEST_F(HintTest, TheHintTakesNeitherTheFocusNorTheHotStateNorThePointer)
{
    Open->SetFocus();
    // The hint's top will be at 2 + 20 = 22, inside the button of height 25. That leaves room for
    // a point at 23 that is on the hint and over the button at once.
    MoveOnto(Open, 20, 2);
    ASSERT_EQ(MouseControl(), Open);
    Backend->AdvanceTime(500);
    ASSERT_EQ(Shown(), "Open");
    EXPECT_EQ(MouseControl(), Open);
    EXPECT_TRUE(Main->Host()->Active());
    EXPECT_TRUE(Open->Focused());
    // The pointer moves down onto the hint, still over the button: the button keeps it.
    TRect hint = Backend->HintWindow()->ClientBounds();
    TPoint p = ScreenPoint(Open, 20, 23);
    ASSERT_TRUE(hint.Contains(p));
    Backend->MoveMouse(p.X, p.Y);
    EXPECT_EQ(MouseControl(), Open);
    EXPECT_EQ(Shown(), "Open");
    // A click there is the button's.
    int clicks = 0;
    Open->OnClick = [&](TObject*) { ++clicks; };
    Backend->Click(p.X, p.Y);
    EXPECT_EQ(clicks, 1);
    // The hint window does not count as the top window, even while it lies over the form.
    EXPECT_EQ(Backend->TopWindow(), Main->Host()->Window());
}

TEST_F(HintTest, AHintNearTheScreensEdgeStaysOnTheScreen)
{
    // The form fills the corner from 680, 540 and Open reaches its lower right end. The pointer
    // comes to 760, 570, so a hint below it would start at 590 with ten rows left, and its bottom
    // is expected at 568 instead.
    Main->SetBounds(800 - 120, 600 - 60, 120, 60);
    Main->Host()->SetScreenOrigin({800 - 120, 600 - 60});
    Open->SetBounds(30, 20, 90, 40);
    Open->SetHint("A hint that is longer than the room to the right");
    TPoint pointer = ScreenPoint(Open, 80, 30);
    Backend->MoveMouse(pointer.X, pointer.Y);
    Backend->AdvanceTime(500);
    ASSERT_NE(Backend->HintWindow(), nullptr);
    TRect r = Backend->HintWindow()->ClientBounds();
    EXPECT_EQ(r.Right, 800) << "moved left to the screen's edge";
    EXPECT_EQ(r.Bottom, pointer.Y - 2) << "above the pointer, there being no room below";
}

// Room below is room enough when the hint's bottom lands exactly on the screen's bottom edge;
// one pixel lower and it goes above the pointer.
TEST_F(HintTest, AHintEndingOnTheScreensBottomEdgeStaysBelowThePointer)
{
    Main->SetBounds(20, 600 - 100, 200, 100);
    Main->Host()->SetScreenOrigin({20, 600 - 100});
    Open->SetBounds(10, 10, 90, 80);
    // The panel starts at 60 and would cover the lower part of the enlarged button.
    Bar->Hide();
    MoveOnto(Open, 40, 10);
    Backend->AdvanceTime(500);
    ASSERT_NE(Backend->HintWindow(), nullptr);
    // The height depends on the font, so a first hint is shown just to measure it.
    const int height = Backend->HintWindow()->ClientBounds().Height();
    for (int past : {0, 1}) {
        SCOPED_TRACE(past ? "one pixel past the edge" : "on the edge");
        MoveOnto(Main, 150, 5);
        Backend->AdvanceTime(1000);
        // With a height of 19, say, the pointer goes to 561 and the hint spans 581 to 600. One
        // pixel lower it would end at 601, so its bottom is expected at 560.
        const int y = 600 - 20 - height + past; // the hint lies 20 pixels below the pointer
        Backend->MoveMouse(ScreenPoint(Open, 40, 0).X, y);
        Backend->AdvanceTime(500);
        ASSERT_NE(Backend->HintWindow(), nullptr);
        TRect r = Backend->HintWindow()->ClientBounds();
        ASSERT_EQ(r.Height(), height);
        if (past)
            EXPECT_EQ(r.Bottom, y - 2) << "above the pointer";
        else
            EXPECT_EQ(r.Top, y + 20) << "below the pointer";
    }
}

TEST_F(HintTest, NegativePausesAreRefused)
{
    EXPECT_THROW(App->SetHintPause(-1), EInvalidOperation);
    EXPECT_THROW(App->SetHintHidePause(-1), EInvalidOperation);
    App->SetHintPause(0);
    // With a pause of 0 the move itself brings the hint up; the clock is not advanced.
    MoveOnto(Open);
    EXPECT_EQ(Shown(), "Open") << "no pause at all";
}
