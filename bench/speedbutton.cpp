// Speed button costs: hovering on and off one button among 50 siblings (what is painted and
// presented, beside painting the face alone), and releasing a group through the group walk
// among 250, 500 and 1,000 grouped buttons on one parent, for the pack's button and the stock
// one (the walk visits the buttons that are down, so its cost should not grow with the group).
#include "pack/WyButtons.h"
#include "pack/WySpeedButton.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/controls/WinControl.h"
#include "platform/controls/WindowHost.h"
#include "platform/stdctrls/SpeedButton.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class TCountingButton : public TWySpeedButton {
public:
    using TWySpeedButton::TWySpeedButton;
    static inline long long Paints = 0;

protected:
    void Paint() override
    {
        ++Paints;
        TWySpeedButton::Paint();
    }
};

struct TDesk {
    THeadlessBackend* Backend;
    TWinControl* Window;

    TDesk(int width, int height)
    {
        Backend = new THeadlessBackend(width + 100, height + 100, 32);
        SetBackend(std::unique_ptr<TBackend>(Backend));
        Window = new TWinControl(nullptr);
        Window->SetColor(clSilver);
        Window->SetBounds(0, 0, width, height);
    }
    ~TDesk()
    {
        delete Window;
        SetBackend(nullptr);
    }
    void Show()
    {
        Window->Show();
        Backend->Idle();
    }
};

// Ten columns of five 100 x 23 buttons with a caption; the mouse moves from the gap below them
// onto the first button and back: one enter and one leave per iteration.
void BM_HoverEnterLeave(benchmark::State& state)
{
    const bool transparent = state.range(0) != 0;
    TDesk desk(1000, 200);
    std::vector<TCountingButton*> buttons;
    for (int i = 0; i < 50; ++i) {
        auto* b = new TCountingButton(desk.Window);
        b->SetParent(desk.Window);
        b->SetBounds((i % 10) * 100, (i / 10) * 23, 100, 23);
        b->SetCaption("Button " + std::to_string(i));
        b->SetHotTrackColor(clYellow);
        b->SetTransparent(transparent);
        buttons.push_back(b);
    }
    desk.Show();
    TPoint origin = desk.Window->Host()->ScreenOrigin();
    desk.Backend->MoveMouse(origin.X + 50, origin.Y + 180);
    desk.Backend->ResetCounters();
    TCountingButton::Paints = 0;
    for (auto _ : state) {
        desk.Backend->MoveMouse(origin.X + 50, origin.Y + 10);
        desk.Backend->MoveMouse(origin.X + 50, origin.Y + 180);
    }
    const double n = double(state.iterations());
    state.counters["paints/hover"] = double(TCountingButton::Paints) / n;
    state.counters["painted_px/hover"] = double(TCountingButton::Paints) * 100 * 23 / n;
    state.counters["presented_px/hover"] = double(desk.Backend->PresentedPixels()) / n;
    state.counters["presents/hover"] = double(desk.Backend->PresentCalls()) / n;
}
BENCHMARK(BM_HoverEnterLeave)->ArgName("transparent")->Arg(0)->Arg(1);

// The painter alone, twice per iteration like a hover (hot, then cold), onto a bitmap of the
// button's size.
void BM_FaceAlone(benchmark::State& state)
{
    TBitmap target(100, 23);
    TBitmap glyph;
    TFont font;
    TWyButtonFace face;
    face.Glyph = &glyph;
    face.Color = clSilver;
    face.HotTrackColor = clYellow;
    face.ShadowColor = clBlack;
    face.Font = &font;
    face.Caption = "Button 0";
    face.Alignment = taLeftJustify;
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            face.MouseInControl = !face.MouseInControl;
            DrawButtonFace(target.Canvas(), face);
        }
        benchmark::DoNotOptimize(target.Surface().At(50, 11));
    }
    state.counters["painted_px/hover"] = 2 * 100 * 23;
}
BENCHMARK(BM_FaceAlone);

// N buttons of one group on one parent, the group walk per Down change: each iteration presses
// the next button down by code, which releases the one that was down. Opaque buttons paint
// the two changed faces at once; transparent ones only ask for a repaint, which leaves the
// walk itself.
void GroupWalk(benchmark::State& state, bool transparent)
{
    const int count = int(state.range(0));
    TDesk desk(1000, 23 * ((count + 9) / 10));
    std::vector<TCountingButton*> buttons;
    for (int i = 0; i < count; ++i) {
        auto* b = new TCountingButton(desk.Window);
        b->SetParent(desk.Window);
        b->SetBounds((i % 10) * 100, (i / 10) * 23, 100, 23);
        b->SetGroupIndex(1);
        b->SetTransparent(transparent);
        buttons.push_back(b);
    }
    desk.Show();
    buttons[0]->SetDown(true);
    TCountingButton::Paints = 0;
    int next = 1;
    for (auto _ : state) {
        buttons[std::size_t(next)]->SetDown(true);
        next = (next + 1) % count;
    }
    state.counters["paints/change"] = double(TCountingButton::Paints) / double(state.iterations());
    state.SetComplexityN(count);
}

void BM_GroupWalkPainted(benchmark::State& state) { GroupWalk(state, false); }
void BM_GroupWalkDeferred(benchmark::State& state) { GroupWalk(state, true); }
BENCHMARK(BM_GroupWalkPainted)->Arg(250)->Arg(500)->Arg(1000)->Complexity(benchmark::oN);
BENCHMARK(BM_GroupWalkDeferred)->Arg(250)->Arg(500)->Arg(1000)->Complexity(benchmark::oN);

// The same walk for the stock speed button, whose released members only ask for a repaint.
void BM_StockGroupWalk(benchmark::State& state)
{
    const int count = int(state.range(0));
    TDesk desk(1000, 22 * ((count + 9) / 10));
    std::vector<TSpeedButton*> buttons;
    for (int i = 0; i < count; ++i) {
        auto* b = new TSpeedButton(desk.Window);
        b->SetParent(desk.Window);
        b->SetBounds((i % 10) * 100, (i / 10) * 22, 100, 22);
        b->SetGroupIndex(1);
        buttons.push_back(b);
    }
    desk.Show();
    buttons[0]->SetDown(true);
    int next = 1;
    for (auto _ : state) {
        buttons[std::size_t(next)]->SetDown(true);
        next = (next + 1) % count;
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_StockGroupWalk)->Arg(250)->Arg(500)->Arg(1000)->Complexity(benchmark::oN);

}

BENCHMARK_MAIN();
