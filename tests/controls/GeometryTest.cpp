// Extreme positions and sizes: what code sets is clamped into the layout range, and nothing in
// bounds, client sizes, alignment, coordinates or clipping overflows (UBSan checks the arithmetic).
#include "ControlsFixture.h"

#include "platform/core/Geometry.h"

#include <climits>

namespace {

// A windowed control with a border of 2 pixels on every side.
class TFramed : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    TRect BorderWidths() const override { return {2, 2, 2, 2}; }
};

struct TExtreme {
    int Value;
    int Clamped;
};

// The int limits, the layout bound and one past it on either side.
const TExtreme kExtremes[] = {
    {INT_MIN, MinLayoutCoord},
    {MinLayoutCoord - 1, MinLayoutCoord},
    {MinLayoutCoord, MinLayoutCoord},
    {-1, -1},
    {0, 0},
    {MaxLayoutCoord, MaxLayoutCoord},
    {MaxLayoutCoord + 1, MaxLayoutCoord},
    {INT_MAX, MaxLayoutCoord},
};

}

TEST_F(ControlsTest, BoundsAndClientSizesBeyondTheLayoutRangeAreClamped)
{
    for (const TExtreme& e : kExtremes) {
        SCOPED_TRACE(e.Value);
        TFramed c(nullptr);
        c.SetParent(Window);
        c.SetBounds(e.Value, e.Value, e.Value, e.Value);
        EXPECT_EQ(c.BoundsRect(), Bounds(e.Clamped, e.Clamped, e.Clamped, e.Clamped));
        EXPECT_EQ(c.ClientWidth(), std::max(0, e.Clamped - 4));

        c.SetBounds(0, 0, 100, 100);
        c.SetClientWidth(e.Value);
        c.SetClientHeight(e.Value);
        int width = std::clamp(std::int64_t(e.Value) + 4, std::int64_t(MinLayoutCoord), std::int64_t(MaxLayoutCoord));
        EXPECT_EQ(c.Width(), width);
        EXPECT_EQ(c.Height(), width);
        EXPECT_EQ(c.ClientWidth(), std::max(0, width - 4));

        // Painted, hit and mapped wherever it lies.
        ShowWindow();
        c.SetBounds(e.Value, e.Value, 50, 50);
        c.Repaint();
        TPoint origin = c.ClientOriginInWindow();
        EXPECT_EQ(origin, Point(e.Clamped + 2, e.Clamped + 2));
        EXPECT_EQ(c.ScreenToClient(c.ClientToScreen({INT_MAX, INT_MIN})).X, INT_MAX - std::max(0, origin.X + Window->Host()->ScreenOrigin().X));
        Window->ControlAtPos({e.Value, e.Value});
        c.SetParent(nullptr);
    }
}

TEST_F(ControlsTest, NestedControlsAtTheBoundsMapAndClipWithoutOverflow)
{
    // Each level at the far end of the range: window coordinates beyond the layout range.
    TFramed outer(nullptr), middle(nullptr);
    TLoggingGraphic inner(nullptr, &Log, "Inner");
    outer.SetParent(Window);
    middle.SetParent(&outer);
    inner.SetParent(&middle);
    outer.SetBounds(INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    middle.SetBounds(INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    inner.SetBounds(INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    EXPECT_EQ(inner.ClientOriginInWindow(), Point(3 * MaxLayoutCoord + 4, 3 * MaxLayoutCoord + 4));
    ShowWindow();
    inner.Repaint();
    EXPECT_EQ(inner.Paints, 0) << "far outside the window";
    EXPECT_EQ(Window->ControlAtPos({MaxLayoutCoord, MaxLayoutCoord}), &outer);

    // Back over the window from the other end, by offsets that cancel out.
    outer.SetBounds(-32000, 0, MaxLayoutCoord, 100);
    middle.SetBounds(32000, 0, 100, 50);
    inner.SetBounds(20, 0, 30, 30);
    inner.Fill = clBlue;
    inner.Repaint();
    Backend->Idle();
    int x = -32000 + 2 + 32000 + 2 + 20;
    EXPECT_EQ(inner.ClientOriginInWindow(), Point(x, 4));
    EXPECT_EQ(ScreenColor(x, 4), clBlue);
    EXPECT_EQ(Window->ControlAtPos({x, 4}), &inner);
    inner.SetParent(nullptr);
    middle.SetParent(nullptr);
    outer.SetParent(nullptr);
}

TEST_F(ControlsTest, AlignmentOfHugeControlsStaysInTheLayoutRange)
{
    Window->DisableAlign();
    std::vector<std::unique_ptr<TLoggingGraphic>> controls;
    for (TAlign align : {alTop, alTop, alTop, alBottom, alBottom, alBottom, alLeft, alLeft, alRight, alRight, alClient}) {
        controls.push_back(std::make_unique<TLoggingGraphic>(nullptr, &Log, ""));
        controls.back()->SetBounds(0, 0, INT_MAX, INT_MAX);
        controls.back()->SetAlign(align);
        controls.back()->SetParent(Window);
    }
    Window->EnableAlign();
    // The tops stack to the bound and stay there; the bottoms from the window's bottom down.
    EXPECT_EQ(controls[0]->Top(), 0);
    EXPECT_EQ(controls[1]->Top(), MaxLayoutCoord);
    EXPECT_EQ(controls[2]->Top(), MaxLayoutCoord);
    EXPECT_EQ(controls[3]->Top(), 200 - MaxLayoutCoord);
    EXPECT_EQ(controls[4]->Top(), MinLayoutCoord);
    EXPECT_EQ(controls[10]->Width(), 0);
    EXPECT_EQ(controls[10]->Height(), 0);
    std::vector<TRect> aligned;
    for (auto& c : controls)
        aligned.push_back(c->BoundsRect());
    Window->Realign();
    for (std::size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(controls[i]->BoundsRect(), aligned[i]) << "control " << i << " moved when aligned again";
    ShowWindow();
    Window->Repaint();
    for (auto& c : controls)
        c->SetParent(nullptr);
}

TEST(Rectangles, ArithmeticAtTheIntLimitsClamps)
{
    EXPECT_EQ(Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX).Width(), INT_MAX);
    EXPECT_EQ(Rect(INT_MAX, 0, INT_MIN, 0).Width(), INT_MIN);
    EXPECT_EQ(Bounds(INT_MAX, INT_MIN, INT_MAX, INT_MIN), Rect(INT_MAX, INT_MIN, INT_MAX, INT_MIN));
    EXPECT_EQ(Rect(-10, -10, 10, 10).Offset(INT_MAX, INT_MIN), Rect(INT_MAX - 10, INT_MIN, INT_MAX, INT_MIN + 10));
    EXPECT_EQ(ScaleRounded(INT_MAX, 13, 4), 6979321853);
    EXPECT_EQ(ScaleRounded(INT64_MAX, 13, 4), 6979321856) << "beyond 2^31 taken as 2^31";
    EXPECT_EQ(ScaleRounded(-5, 1, 2), -3);
    EXPECT_EQ(ScaleRounded(5, 1, 2), 3);
}
