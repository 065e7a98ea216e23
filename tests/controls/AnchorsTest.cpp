// Anchors keep a control's distance to the edges of its parent as the parent resizes;
// constraints keep every size a control takes within its limits.
#include "platform/controls/CustomControl.h"
#include "platform/controls/GraphicControl.h"
#include "platform/controls/WinControl.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Resizes live controls and compares the bounds they end up with. The anchor tests place a child
// in a parent, set its anchors, then resize the parent and read the child back. The constraint
// tests use a single control without a parent and set limits before or after its size. In the
// anchor tests the place must be given while the parent has its starting size, because the
// distances are measured from there.
struct TAnchorCase {
    const char* Name;
    TAnchors Anchors;
    TRect Grown;  // in a parent grown from 300 x 200 to 400 x 260
    TRect Shrunk; // in one shrunk to 150 x 100
};

}

TEST(AnchorsTest, AnAnchoredEdgeKeepsItsDistanceToTheParentsEdge)
{
    // The child starts 190 from the parent's right edge and 150 from its bottom. With all four
    // anchors, the shrunk width of 150 - 10 - 190 = -50 is cut to 0. With none, the child moves by
    // half the change: 100 / 2 = 50 right and 60 / 2 = 30 down when the parent grows.
    const TAnchorCase cases[] = {
        {"left and top", {akLeft, akTop}, Bounds(10, 20, 100, 30), Bounds(10, 20, 100, 30)},
        {"right and bottom", {akRight, akBottom}, Bounds(110, 80, 100, 30), Bounds(-140, -80, 100, 30)},
        {"all four stretch", {akLeft, akTop, akRight, akBottom}, Bounds(10, 20, 200, 90), Bounds(10, 20, 0, 0)},
        {"none keeps the centre", {}, Bounds(60, 50, 100, 30), Bounds(-65, -30, 100, 30)},
        {"left and right, centred down", {akLeft, akRight}, Bounds(10, 50, 200, 30), Bounds(10, -30, 0, 30)},
    };
    for (const TAnchorCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TCustomControl parent(nullptr);
        parent.SetBounds(0, 0, 300, 200);
        auto* child = new TGraphicControl(&parent);
        child->SetParent(&parent);
        child->SetBounds(10, 20, 100, 30);
        child->SetAnchors(c.Anchors);
        parent.SetBounds(0, 0, 400, 260);
        EXPECT_EQ(child->BoundsRect(), c.Grown);
        parent.SetBounds(0, 0, 150, 100);
        EXPECT_EQ(child->BoundsRect(), c.Shrunk);
        // Undoing the cut to 0 works only if the anchors keep the original distances instead of
        // measuring the collapsed bounds.
        parent.SetBounds(0, 0, 300, 200);
        EXPECT_EQ(child->BoundsRect(), Bounds(10, 20, 100, 30)) << "back where it was, however small it got";
    }
}

// A place given in code is where the anchors keep the control from then on; an aligned control
// goes by its alignment.
TEST(AnchorsTest, APlaceSetInCodeIsTheNewRuleAndAlignmentComesFirst)
{
    TCustomControl parent(nullptr);
    parent.SetBounds(0, 0, 300, 200);
    auto* ok = new TCustomControl(&parent);
    ok->SetParent(&parent);
    ok->SetBounds(200, 160, 75, 25);
    ok->SetAnchors({akRight, akBottom});
    parent.SetBounds(0, 0, 400, 300);
    // In a parent 400 wide this leaves 400 - 175 = 225 on the right, so at 500 the left edge is
    // 500 - 225 - 75 = 200.
    ok->SetLeft(100);
    parent.SetBounds(0, 0, 500, 300);
    EXPECT_EQ(ok->BoundsRect(), Bounds(200, 260, 75, 25));

    auto* bar = new TCustomControl(&parent);
    bar->SetParent(&parent);
    bar->SetBounds(0, 0, 10, 20);
    bar->SetAnchors({akLeft, akRight});
    bar->SetAlign(alTop);
    parent.SetBounds(0, 0, 600, 300);
    EXPECT_EQ(bar->BoundsRect(), Bounds(0, 0, 600, 20));
}

TEST(ConstraintsTest, EverySizeLiesWithinTheLimits)
{
    struct TCase {
        const char* Name;
        int MinWidth, MinHeight, MaxWidth, MaxHeight;
        TSize Asked, Taken;
    };
    // A limit of 0 means no limit on that side.
    const TCase cases[] = {
        {"none", 0, 0, 0, 0, {500, 1}, {500, 1}},
        {"below the minimum", 50, 20, 0, 0, {10, 5}, {50, 20}},
        {"above the maximum", 0, 0, 120, 40, {500, 60}, {120, 40}},
        {"within", 50, 20, 120, 40, {80, 30}, {80, 30}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TGraphicControl control(nullptr);
        TSizeConstraints* k = control.Constraints();
        k->SetMinWidth(c.MinWidth);
        k->SetMinHeight(c.MinHeight);
        k->SetMaxWidth(c.MaxWidth);
        k->SetMaxHeight(c.MaxHeight);
        control.SetBounds(5, 5, c.Asked.cx, c.Asked.cy);
        EXPECT_EQ(control.Width(), c.Taken.cx);
        EXPECT_EQ(control.Height(), c.Taken.cy);
    }
}

TEST(ConstraintsTest, ALimitTakesEffectAtOnceAndTheLimitsStayConsistent)
{
    TGraphicControl control(nullptr);
    control.SetBounds(0, 0, 200, 100);
    control.Constraints()->SetMaxWidth(150);
    EXPECT_EQ(control.Width(), 150);
    // The two limits push each other: a minimum of 180 lifts the maximum from 150, and a later
    // maximum of 100 pulls the minimum down.
    control.Constraints()->SetMinWidth(180);
    EXPECT_EQ(control.Constraints()->MaxWidth(), 180) << "a minimum above the maximum raises it";
    EXPECT_EQ(control.Width(), 180);
    control.Constraints()->SetMaxWidth(100);
    EXPECT_EQ(control.Constraints()->MinWidth(), 100);
    EXPECT_THROW(control.Constraints()->SetMinHeight(-1), EInvalidOperation);
}
