// The wheel tilted or swept sideways, through the headless screen: the scroll box and the memo
// scroll across by it, a part of a notch waits for the rest, and a control that cannot scroll
// across hands it to the box around it.
#include "StdCtrlsFixture.h"

#include "platform/stdctrls/ListBox.h"
#include "platform/stdctrls/Memo.h"
#include "platform/stdctrls/Panel.h"
#include "platform/stdctrls/ScrollBox.h"

#include <functional>

namespace {

// A 200 x 120 box holding a 400 x 300 panel (up to 220 across and 200 down in its 180 x 100
// view), a memo of long lines with both bars and a list box inside the panel.
struct TSidewaysDesk {
    // The memo and the list both end at 130 across, which leaves the right part of the panel free
    // for turning the wheel over the box itself.
    TSidewaysDesk()
    {
        Box = Desk.Add<TScrollBox>(nullptr, 10, 10, 200, 120);
        Big = Desk.Add<TPanel>(Box, 0, 0, 400, 300);
        Big->SetBevelOuter(bvNone);
        Memo = Desk.Add<TMemo>(Big, 10, 10, 120, 60);
        Memo->SetScrollBars(ssBoth);
        // With word wrap the long line would be broken to fit and the memo would have nothing to
        // scroll across.
        Memo->SetWordWrap(false);
        Memo->Lines()->Add(std::string(200, 'w'));
        List = Desk.Add<TListBox>(Big, 10, 75, 120, 20);
        // The row is made far wider than the list, so a sideways turn has something to reach for
        // and still has to go on to the box.
        List->Items()->Add(std::string(60, 'w'));
        Desk.Show();
    }
    TDesk Desk{300, 200};
    TScrollBox* Box;
    TPanel* Big;
    TMemo* Memo;
    TListBox* List;
};

}

TEST(SidewaysWheelTest, TheBoxAndTheMemoScrollAcross)
{
    // Turns are given one after another, and a full notch is 120. Two of 60 make one notch, 3 * 8
    // = 24, while 60, -60, 60 never makes a full one and moves nothing. From 210 a notch would
    // give 234 but is held at 220.
    struct {
        const char* Name;
        int FromX;
        std::function<TPoint(TSidewaysDesk&)> Over;
        std::vector<int> Turns;
        int BoxX, BoxY;
        bool MemoScrolled;
    } cases[] = {
        {"a notch right scrolls the box three increments", 0, [](TSidewaysDesk& t) { return t.Desk.At(t.Box, 150, 80); }, {WHEEL_DELTA}, 24, 0, false},
        {"a notch left at the left edge stays", 0, [](TSidewaysDesk& t) { return t.Desk.At(t.Box, 150, 80); }, {-WHEEL_DELTA}, 0, 0, false},
        {"two notches left", 100, [](TSidewaysDesk& t) { return t.Desk.At(t.Box, 150, 80); }, {-2 * WHEEL_DELTA}, 52, 0, false},
        {"the box stops at its far edge", 210, [](TSidewaysDesk& t) { return t.Desk.At(t.Box, 150, 80); }, {WHEEL_DELTA}, 220, 0, false},
        {"half notches add up to one", 0, [](TSidewaysDesk& t) { return t.Desk.At(t.Box, 150, 80); }, {60, 60}, 24, 0, false},
        {"a half notch back the other way drops the first half", 0, [](TSidewaysDesk& t) { return t.Desk.At(t.Box, 150, 80); }, {60, -60, 60}, 0, 0, false},
        {"over the memo the memo scrolls, not the box", 0, [](TSidewaysDesk& t) { return t.Desk.At(t.Memo, 20, 20); }, {WHEEL_DELTA}, 0, 0, true},
        {"a list box does not scroll across: the box does", 0, [](TSidewaysDesk& t) { return t.Desk.At(t.List, 20, 8); }, {WHEEL_DELTA}, 24, 0, false},
    };
    // A new desk for each case, so neither a part of a notch nor the memo's offset carries over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TSidewaysDesk t;
        t.Box->HorzScrollBar()->SetPosition(c.FromX);
        // The point is worked out after the box has scrolled, because the controls inside have
        // moved with it.
        t.Desk.MoveTo(c.Over(t));
        for (int turn : c.Turns)
            t.Desk.Backend->WheelAcross(turn);
        EXPECT_EQ(t.Box->HorzScrollBar()->Position(), c.BoxX);
        EXPECT_EQ(t.Box->VertScrollBar()->Position(), c.BoxY);
        EXPECT_EQ(t.Big->Left(), -c.BoxX) << "the children move with the box";
        // Only whether the memo moved is checked here; how far is the matter of the next test.
        EXPECT_EQ(t.Memo->ScrollX() > 0, c.MemoScrolled);
        EXPECT_EQ(t.Memo->TopRow(), 0) << "nothing scrolls down";
    }
}

TEST(SidewaysWheelTest, TheMemoScrollsByThreeCharactersANotchWhileItsBarShows)
{
    struct {
        const char* Name;
        TScrollStyle Bars;
        bool WordWrap;
        int Notches;
        bool Scrolls;
    } cases[] = {
        {"both bars, right", ssBoth, false, 1, true},
        {"only the horizontal bar, two right", ssHorizontal, false, 2, true},
        {"only the vertical bar: not across", ssVertical, false, 1, false},
        {"word wrap: nothing to scroll across", ssBoth, true, 1, false},
    };
    // Scrolling across needs both a horizontal bar and lines that are not wrapped, so the last two
    // cases each take one of these away.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TDesk desk(300, 200);
        auto* memo = desk.Add<TMemo>(nullptr, 10, 10, 150, 80);
        memo->SetScrollBars(c.Bars);
        memo->SetWordWrap(c.WordWrap);
        memo->Lines()->Add(std::string(200, 'w'));
        desk.Show();
        desk.MoveTo(desk.At(memo, 20, 20));
        // All the notches come in a single turn, so two of them must scroll twice the step.
        desk.Backend->WheelAcross(c.Notches * WHEEL_DELTA);
        // The step is measured from the memo's own font, so the check does not depend on a fixed
        // character width.
        const int step = 3 * memo->Canvas()->TextWidth("0");
        EXPECT_EQ(memo->ScrollX(), c.Scrolls ? c.Notches * step : 0);
        if (c.Scrolls) {
            // From two notches this leaves one step, and from one it returns exactly to 0.
            desk.Backend->WheelAcross(-WHEEL_DELTA);
            EXPECT_EQ(memo->ScrollX(), (c.Notches - 1) * step) << "a notch left comes back";
        }
    }
}
