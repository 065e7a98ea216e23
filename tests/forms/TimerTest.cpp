// Timers on the headless screen's virtual clock: order and count of firings, what a handler
// may do to its own timer (disable it, change its interval, free it), exceptions going to the
// application's report, and the wait a real-time loop takes until the next one is due.
#include "FormsFixture.h"

#include "platform/controls/Timer.h"
#include "platform/controls/TimerQueue.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Public: the cases of a table set timers up from outside the fixture.
class TimerTest : public FormsTest {
public:
    using FormsTest::App;
    // A timer owned by the application that logs "<name>@<time>" when it fires, then runs
    // `also` (if any) with itself.
    TTimer* NewTimer(const std::string& name, int interval, std::function<void(TTimer*)> also = {})
    {
        auto* t = new TTimer(App.get());
        t->SetName(name);
        t->SetInterval(interval);
        t->OnTimer = [this, name, also](TObject* sender) {
            Log.push_back(name + "@" + std::to_string(Backend->TickCount() - Start));
            if (also)
                also(static_cast<TTimer*>(sender));
        };
        return t;
    }
    std::string Fired() const
    {
        std::string s;
        for (const std::string& e : Log)
            s += (s.empty() ? "" : " ") + e;
        return s;
    }

    std::vector<std::string> Log;
    std::int64_t Start = 0; // times in the log count from here
};

struct TTimerCase {
    const char* Name;
    std::function<void(TimerTest&)> Setup;
    std::vector<int> Advances; // steps of the clock, in milliseconds
    const char* Expected;
};

}

TEST_F(TimerTest, FiringsFollowTheClockInOrder)
{
    const TTimerCase cases[] = {
        {"two intervals interleave; a tie goes to the one started first",
            [](TimerTest& t) {
                t.NewTimer("a", 100);
                t.NewTimer("b", 250);
            },
            {600}, "a@100 a@200 b@250 a@300 a@400 a@500 b@500 a@600"},
        {"small steps fire the same as one long one",
            [](TimerTest& t) {
                t.NewTimer("a", 100);
                t.NewTimer("b", 250);
            },
            {90, 90, 90, 90, 90, 90, 60}, "a@100 a@200 b@250 a@300 a@400 a@500 b@500 a@600"},
        {"the default interval is a second", [](TimerTest& t) { t.NewTimer("a", 1000); }, {2500}, "a@1000 a@2000"},
        {"interval 0 and a disabled timer never fire",
            [](TimerTest& t) {
                t.NewTimer("zero", 0);
                t.NewTimer("off", 100)->SetEnabled(false);
            },
            {1000}, ""},
        {"disabling inside OnTimer stops it after that firing",
            [](TimerTest& t) { t.NewTimer("a", 100, [n = 0](TTimer* self) mutable { if (++n == 2) self->SetEnabled(false); }); }, {1000},
            "a@100 a@200"},
        {"a new interval set inside OnTimer counts from then",
            [](TimerTest& t) { t.NewTimer("a", 100, [](TTimer* self) { self->SetInterval(300); }); }, {800}, "a@100 a@400 a@700"},
        {"a timer freed inside its own handler; the one due with it still fires",
            [](TimerTest& t) {
                t.NewTimer("a", 100, [](TTimer* self) { delete self; });
                t.NewTimer("b", 100);
            },
            {300}, "a@100 b@100 b@200 b@300"},
        {"one handler freeing the next timer due at the same time",
            [](TimerTest& t) {
                t.NewTimer("a", 100, [&t](TTimer*) { delete t.App->FindComponent("b"); });
                t.NewTimer("b", 100);
            },
            {300}, "a@100 a@200 a@300"},
        {"enabling again starts the count again",
            [](TimerTest& t) {
                TTimer* a = t.NewTimer("a", 100);
                t.NewTimer("switch", 150, [a](TTimer* self) {
                    a->SetEnabled(!a->Enabled());
                    if (!a->Enabled())
                        return;
                    delete self;
                });
            },
            {500}, "a@100 switch@150 switch@300 a@400 a@500"},
    };
    for (const TTimerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Log.clear();
        Start = Backend->TickCount();
        c.Setup(*this);
        for (int ms : c.Advances)
            Backend->AdvanceTime(ms);
        EXPECT_EQ(Fired(), c.Expected);
        // The next case starts with no timer of this one left.
        while (App->ComponentCount() > 0)
            delete App->Components(0);
    }
}

TEST_F(TimerTest, AnExceptionInOnTimerIsReportedAndTheTimerGoesOn)
{
    std::vector<std::string> reports;
    App->OnException = [&](TObject*, const std::exception& e) { reports.push_back(e.what()); };
    NewTimer("a", 100, [](TTimer*) { throw Exception("Timer trouble"); });
    NewTimer("b", 150);
    Backend->AdvanceTime(300);
    EXPECT_EQ(Fired(), "a@100 b@150 a@200 a@300 b@300");
    EXPECT_EQ(reports, (std::vector<std::string>{"Timer trouble", "Timer trouble", "Timer trouble"}));
}

TEST_F(TimerTest, BadValuesAreRefusedWithWhatAndWhere)
{
    TTimer* t = NewTimer("Blink", 100);
    try {
        t->SetInterval(-5);
        FAIL() << "a negative interval was taken";
    } catch (const EInvalidOperation& e) {
        EXPECT_STREQ(e.what(), "TTimer 'Blink': Interval -5 is negative");
    }
    EXPECT_EQ(t->Interval(), 100);
    EXPECT_THROW(Backend->AdvanceTime(-1), EInvalidOperation);
}

// An interval of 0 or less counts as 1 ms: such a timer fires once in a round of due timers
// (a timer due again at once would keep the round going for ever; this one stops itself at 5).
TEST_F(TimerTest, AnIntervalOfZeroOrLessFiresOncePerRound)
{
    for (int interval : {0, -20}) {
        SCOPED_TRACE(interval);
        int count = 0;
        TTimerId id = 0;
        id = StartTimer(interval, [&] {
            if (++count == 5)
                StopTimer(id);
        });
        const std::int64_t now = TimerClock();
        EXPECT_EQ(FireDueTimers(now + 1), 1);
        EXPECT_EQ(count, 1);
        EXPECT_EQ(FireDueTimers(now + 2), 1);
        EXPECT_EQ(count, 2);
        StopTimer(id);
    }
}

// A real-time loop sleeps until the next timer is due and no longer; with no timer it waits
// for as long as it was asked to (negative: for an event, however long).
TEST_F(TimerTest, TheLoopWaitsUntilTheNextTimerIsDue)
{
    std::int64_t now = Backend->TickCount();
    EXPECT_EQ(TimerWait(now, -1), -1);
    EXPECT_EQ(TimerWait(now, 100), 100);
    TTimer* a = NewTimer("a", 250);
    NewTimer("b", 400);
    EXPECT_EQ(TimerWait(now, -1), 250);
    EXPECT_EQ(TimerWait(now, 100), 100);
    EXPECT_EQ(TimerWait(now + 300, -1), 0) << "overdue";
    a->SetEnabled(false);
    EXPECT_EQ(TimerWait(now, -1), 400);
}

// The loop of the application fires due timers between events; a handler's modal loop does
// not fire its own timer again while it runs.
TEST_F(TimerTest, AHandlersModalLoopDoesNotReenterItsTimer)
{
    TForm* main = NewForm("Main");
    main->Show();
    int depth = 0, deepest = 0;
    NewTimer("a", 100, [&](TTimer*) {
        deepest = std::max(deepest, ++depth);
        if (Log.size() == 1)
            // A loop inside the handler, as a message box runs, while the clock goes on.
            for (int i = 0; i < 3; ++i) {
                Backend->AdvanceTime(100);
                App->HandleMessage();
            }
        --depth;
    });
    NewTimer("b", 100);
    Backend->AdvanceTime(100);
    EXPECT_EQ(deepest, 1);
    // Late, it fires once when its handler is done, and is due an interval later.
    EXPECT_EQ(Fired(), "a@100 b@100 b@200 b@300 b@400 a@400");
    Backend->AdvanceTime(100);
    EXPECT_EQ(Fired(), "a@100 b@100 b@200 b@300 b@400 a@400 a@500 b@500");
}
