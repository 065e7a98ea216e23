// Hot tracking, the accelerator character and the popup menu, driven by real pointer and key input.
#include "SpeedButtonFixture.h"

namespace {

// The buttons touch: each is 23 pixels high, so the second starts at 20 + 23 = 43 and the pointer
// can pass from one to the other with no gap. The log then proves the order, the exit of the old
// button before the enter of the new one, and the move inside the first button adds no second
// enter.
TEST_F(SpeedButtonTest, HotTrackingColoursTheFaceBetweenEnterAndExit)
{
    TProbeButton* one = AddButton("one", 20, 20);
    TProbeButton* two = AddButton("two", 20, 43);
    for (TProbeButton* b : {one, two}) {
        b->SetColor(clSilver);
        b->SetHotTrackColor(clYellow);
        b->Record(&Log);
    }
    ShowWindow();

    MoveTo(one, 50, 5);
    EXPECT_EQ(clYellow, ScreenColor(one, 90, 5));
    EXPECT_EQ(clSilver, ScreenColor(two, 90, 5));
    MoveTo(one, 60, 8);
    MoveTo(two, 60, 8);
    EXPECT_EQ(clSilver, ScreenColor(one, 90, 5));
    EXPECT_EQ(clYellow, ScreenColor(two, 90, 5));
    MoveAway();
    EXPECT_EQ(clSilver, ScreenColor(two, 90, 5));
    EXPECT_EQ("one.enter(up) one.exit(up) two.enter(up) two.exit(up)", Joined(Log));
}

// A flat face shows its bevel only while hot; a new hot-track colour waits for the next repaint.
TEST_F(SpeedButtonTest, FlatBevelAndNewHotTrackColourShowOnRepaint)
{
    // Button faces here are 100 by 23, so (0, 0) and (99, 22) are the opposite corners where the
    // light and dark bevel edges meet the border. While the flat button is not hot, the corner
    // shows the plain face colour.
    TProbeButton* b = AddButton("b", 20, 20);
    b->SetColor(clSilver);
    b->SetFlat(true);
    b->SetHotTrackColor(clYellow);
    ShowWindow();
    EXPECT_EQ(clSilver, ScreenColor(b, 0, 0));

    MoveTo(b, 50, 11);
    EXPECT_EQ(clWhite, ScreenColor(b, 0, 0));
    EXPECT_EQ(clBlack, ScreenColor(b, 99, 22));
    // Setting the hot-track colour requests no paint, so the idle pass leaves the face yellow.
    // Changing the light colour does cause one, and that paint picks up both new colours.
    b->SetHotTrackColor(clAqua);
    Backend->Idle();
    EXPECT_EQ(clYellow, ScreenColor(b, 90, 5));
    b->SetLightColor(clRed);
    Backend->Idle();
    EXPECT_EQ(clAqua, ScreenColor(b, 90, 5));
    EXPECT_EQ(clRed, ScreenColor(b, 0, 0));
    SaveScreen("hot-flat");
    MoveAway();
    EXPECT_EQ(clSilver, ScreenColor(b, 0, 0));
}

// ---------------------------------------------------------------------------------------------
// The accelerator character

// The button goes down (painted at once), clicks, and returns to its former state.
TEST_F(SpeedButtonTest, AcceleratorClicksWhileDownAndRestores)
{
    // Key and caption differ in case in two rows, since the match ignores case. A transparent
    // button's Down changes only queue a repaint for later, which is why its count is 2 and not 4.
    struct TCase {
        const char* Caption;
        char Key;
        bool Transparent;
        int PaintsAtOnce;
    };
    // Opaque: Down true, Paint, Down false, Paint. Transparent: only the two explicit paints.
    const TCase cases[] = {
        {"&Save", 's', false, 4},
        {"&save", 'S', false, 4},
        {"Sa&ve", 'v', false, 4},
        {"&Save", 's', true, 2},
    };
    ShowWindow();
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Caption) + " " + c.Key + (c.Transparent ? " transparent" : ""));
        TProbeButton* b = AddButton("b", 20, 20);
        b->SetCaption(c.Caption);
        b->SetTransparent(c.Transparent);
        // Flushes repaints still queued from the setters, so that the counter below sees only what
        // the accelerator paints.
        Backend->Idle();
        Log.clear();
        b->Record(&Log);
        b->Paints = 0;
        // Sending the message straight to the button shows its result, 1 for a key it took. The
        // paints are counted before any idle pass, so deferred ones are left out.
        EXPECT_EQ(1, b->Perform(CM_DIALOGCHAR, c.Key, KF_ALTDOWN_BIT));
        EXPECT_EQ(c.PaintsAtOnce, b->Paints);
        EXPECT_EQ("b.click(down)", Joined(Log));
        EXPECT_FALSE(b->Down());

        // The same key now travels through the window's own dispatch. The log is not cleared in
        // between, so the expected text holds both clicks.
        Backend->TypeAltChar(c.Key);
        EXPECT_EQ("b.click(down) b.click(down)", Joined(Log));
        // The next case reuses the name, place and often the accelerator, so the old button must
        // be gone or it could answer the key first.
        delete b;
    }
}

TEST_F(SpeedButtonTest, AcceleratorIsNotTakenWhenTheButtonCannotBeClicked)
{
    struct TCase {
        const char* Name;
        const char* Caption;
        std::function<void(TWySpeedButton*, TWinControl*)> Prepare;
    };
    // The first three rows keep a matching caption and block the button by its state or its
    // parent's. The last three leave the state alone, with an empty Prepare, and fail on the
    // caption: "S&ave" answers to 'a', and "&&" is a printed ampersand.
    const TCase cases[] = {
        {"disabled", "&Save", [](TWySpeedButton* b, TWinControl*) { b->SetEnabled(false); }},
        {"invisible", "&Save", [](TWySpeedButton* b, TWinControl*) { b->SetVisible(false); }},
        {"parent not showing", "&Save", [](TWySpeedButton*, TWinControl* panel) { panel->SetVisible(false); }},
        {"no ampersand", "Save", nullptr},
        {"other character", "S&ave", nullptr},
        {"literal ampersand", "&&Save", nullptr},
    };
    ShowWindow();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TWinControl* panel = AddPanel("Panel", 10, 10, 200, 100);
        TProbeButton* b = AddButton("b", 10, 10, panel);
        b->SetCaption(c.Caption);
        if (c.Prepare)
            c.Prepare(b, panel);
        Log.clear();
        b->Record(&Log);
        // Both routes are tried: the direct message must return 0, and the typed key must find no
        // taker either.
        EXPECT_EQ(0, b->Perform(CM_DIALOGCHAR, 's', KF_ALTDOWN_BIT));
        Backend->TypeAltChar('s');
        EXPECT_EQ("", Joined(Log));
        EXPECT_FALSE(b->Down());
        delete b;
        delete panel;
    }
}

// Only the button's own state comes back: the member it released stays up.
TEST_F(SpeedButtonTest, AcceleratorOfAGroupMemberReleasesTheOthers)
{
    TProbeButton* first = AddButton("first", 20, 20);
    TProbeButton* second = AddButton("second", 20, 50);
    first->SetGroupIndex(1);
    second->SetGroupIndex(1);
    second->SetCaption("&Two");
    // Going down for the click releases this member through the group walk. Restoring the second
    // button to up does not raise it again, so the group ends with no member down even though
    // AllowAllUp is false.
    first->SetDown(true);
    second->Record(&Log);
    ShowWindow();

    Backend->TypeAltChar('t');
    EXPECT_EQ("second.click(down)", Joined(Log));
    EXPECT_FALSE(first->Down());
    EXPECT_FALSE(second->Down());
}

// The member already down stays down (and the other members up), also when all may be up.
TEST_F(SpeedButtonTest, AcceleratorOfTheDownMemberLeavesItDown)
{
    // With AllowAllUp a mouse press on the down member would release it. The accelerator instead
    // writes Down as true, which changes nothing here, and then restores the former true, so both
    // rounds end alike.
    for (bool allowAllUp : {false, true}) {
        SCOPED_TRACE(allowAllUp ? "AllowAllUp" : "one always down");
        TProbeButton* first = AddButton("first", 20, 20);
        TProbeButton* second = AddButton("second", 20, 50);
        for (TProbeButton* b : {first, second}) {
            b->SetGroupIndex(1);
            b->SetAllowAllUp(allowAllUp);
        }
        second->SetCaption("&Two");
        second->SetDown(true);
        Log.clear();
        second->Record(&Log);
        ShowWindow();

        Backend->TypeAltChar('t');
        EXPECT_EQ("second.click(down)", Joined(Log));
        EXPECT_TRUE(second->Down());
        EXPECT_FALSE(first->Down());
        delete first;
        delete second;
    }
}

}
