// The panel: client area under the sunken edge, the area aligned children share inside bevels
// and border band (the demonstration's frame and first page), its colours and where its
// caption lands for each alignment.
#include "StdCtrlsFixture.h"

#include "platform/stdctrls/Panel.h"
#include "platform/stdctrls/SpeedButton.h"

#include "platform/core/Geometry.h"

#include <climits>
#include <string>

namespace {

TEST(PanelLayoutTest, TheSunkenEdgeTakesTwoPixelsOnEachSide)
{
    TDesk desk(632, 423);
    auto* column = desk.Add<TPanel>(nullptr, 0, 0, 120, 423);
    column->SetAlign(alLeft);
    column->SetBevelOuter(bvNone);
    column->SetBorderStyle(bsSingle);
    EXPECT_EQ(column->ClientWidth(), 116);
    EXPECT_EQ(column->ClientHeight(), 419);
    EXPECT_EQ(column->ClientOriginInWindow(), (TPoint{2, 2}));
    auto* entry = desk.Add<TSpeedButton>(column, 0, 23, 10, 23);
    entry->SetAlign(alTop);
    EXPECT_EQ(entry->BoundsRect(), Bounds(0, 0, 116, 23));

    column->SetBorderStyle(bsNone);
    EXPECT_EQ(column->ClientWidth(), 120);
    EXPECT_EQ(entry->Width(), 120) << "aligned children follow the edge";
}

// Page 0 of the demonstration: two 120-pixel columns at the right, each a BorderWidth 6
// panel holding a sunken grey panel, and the text panel filling the rest. As when a form
// description is read, the page aligns once all are placed at their designed bounds.
TEST(PanelLayoutTest, BorderWidthAndTheEdgeShapeTheFirstPage)
{
    TDesk desk(512, 393);
    desk.Window->DisableAlign();
    auto column = [&](int left) {
        auto* outer = desk.Add<TPanel>(nullptr, left, 0, 120, 393);
        outer->SetAlign(alRight);
        outer->SetBevelOuter(bvNone);
        outer->SetBorderWidth(6);
        outer->SetParentColor(true);
        auto* inner = desk.Add<TPanel>(outer, 6, 6, 108, 381);
        inner->SetAlign(alClient);
        inner->SetBevelOuter(bvNone);
        inner->SetBorderStyle(bsSingle);
        inner->SetColor(clGray);
        return std::pair{outer, inner};
    };
    auto [panel4, panel5] = column(272);
    auto [panel6, panel7] = column(392);
    auto* panel8 = desk.Add<TPanel>(nullptr, 0, 0, 272, 393);
    panel8->SetAlign(alClient);
    panel8->SetBevelOuter(bvNone);
    panel8->SetBorderWidth(6);
    auto* text = desk.Add<TPanel>(panel8, 6, 6, 260, 381);
    text->SetAlign(alClient);
    desk.Window->EnableAlign();

    EXPECT_EQ(panel6->BoundsRect(), Bounds(392, 0, 120, 393));
    EXPECT_EQ(panel4->BoundsRect(), Bounds(272, 0, 120, 393));
    EXPECT_EQ(panel5->BoundsRect(), Bounds(6, 6, 108, 381));
    EXPECT_EQ(panel7->BoundsRect(), Bounds(6, 6, 108, 381));
    EXPECT_EQ(panel5->ClientWidth(), 104);
    EXPECT_EQ(panel5->ClientRect(), Bounds(0, 0, 104, 377));
    EXPECT_EQ(text->BoundsRect(), Bounds(6, 6, 260, 381));
    EXPECT_EQ(panel4->ClientRect(), Bounds(0, 0, 120, 393)) << "the border band is inside the client area";

    // Bevels add to the band: outer and inner bevel of width 2 around a band of 3.
    panel8->SetBevelOuter(bvRaised);
    panel8->SetBevelInner(bvLowered);
    panel8->SetBevelWidth(2);
    panel8->SetBorderWidth(3);
    EXPECT_EQ(text->BoundsRect(), Rect(7, 7, 272 - 7, 393 - 7));
}

// A band wider than any panel: clamped to the layout bound, it leaves aligned children no room
// and no arithmetic overflows (the sanitizer build checks).
TEST(PanelLayoutTest, AHugeBandLeavesAlignedChildrenNoRoom)
{
    TDesk desk(300, 200);
    auto* panel = desk.Add<TPanel>(nullptr, 0, 0, 300, 200);
    panel->SetBevelInner(bvLowered);
    auto* inner = desk.Add<TPanel>(panel, 0, 0, 10, 10);
    inner->SetAlign(alClient);
    panel->SetBorderWidth(INT_MAX);
    panel->SetBevelWidth(INT_MAX);
    EXPECT_EQ(panel->BorderWidth(), MaxLayoutCoord);
    EXPECT_EQ(panel->BevelWidth(), MaxLayoutCoord);
    EXPECT_EQ(inner->Width(), 0);
    EXPECT_EQ(inner->Height(), 0);
    desk.Show();
}

TEST(PanelLookTest, BevelsAndTheEdgeUseTheClassicColours)
{
    const TColor white = RGB(255, 255, 255), shadow = RGB(128, 128, 128), dark = RGB(64, 64, 64), face = RGB(212, 208, 200);
    TDesk desk(300, 100, clWhite);
    auto* raised = desk.Add<TPanel>(nullptr, 0, 0, 60, 40);
    auto* lowered = desk.Add<TPanel>(nullptr, 70, 0, 60, 40);
    lowered->SetBevelOuter(bvLowered);
    auto* single = desk.Add<TPanel>(nullptr, 140, 0, 60, 40);
    single->SetBevelOuter(bvNone);
    single->SetBorderStyle(bsSingle);
    auto* follower = desk.Add<TPanel>(nullptr, 210, 0, 60, 40);
    follower->SetParentColor(true);
    desk.Show();

    struct TCase {
        TPanel* Panel;
        TPoint Where; // bounds coordinates
        TColor Expected;
    };
    const TCase cases[] = {
        {raised, {0, 0}, white}, {raised, {59, 39}, shadow}, {raised, {59, 0}, shadow}, {raised, {1, 1}, face},
        {lowered, {0, 0}, shadow}, {lowered, {59, 39}, white},
        {single, {0, 0}, shadow}, {single, {1, 1}, dark}, {single, {59, 39}, white}, {single, {58, 38}, face}, {single, {2, 2}, face},
        {follower, {5, 5}, white},
    };
    for (const TCase& c : cases) {
        TPoint o{c.Panel->Left(), c.Panel->Top()};
        EXPECT_EQ(desk.Pixel(o.X + c.Where.X, o.Y + c.Where.Y), c.Expected) << c.Panel->Left() << ": " << c.Where.X << "," << c.Where.Y;
    }
    EXPECT_EQ(raised->Color(), clBtnFace);
    EXPECT_FALSE(raised->ParentColor());
}

// The leftmost, rightmost, top and bottom dark pixels of a control's client area.
TRect Ink(TDesk& desk, const TControl* c)
{
    TRect ink{1 << 20, 1 << 20, -1, -1};
    for (int y = 0; y < c->ClientHeight(); ++y)
        for (int x = 0; x < c->ClientWidth(); ++x) {
            TColor p = desk.Pixel(c, x, y);
            if (GetRValue(p) + GetGValue(p) + GetBValue(p) < 200) {
                ink.Left = std::min(ink.Left, x);
                ink.Top = std::min(ink.Top, y);
                ink.Right = std::max(ink.Right, x + 1);
                ink.Bottom = std::max(ink.Bottom, y + 1);
            }
        }
    return ink;
}

TEST(PanelLookTest, TheCaptionIsPlacedByAlignmentAndCentredVertically)
{
    TDesk desk(320, 200);
    auto make = [&](int top, TAlignment alignment, const std::string& caption) {
        auto* p = desk.Add<TPanel>(nullptr, 0, top, 320, 30);
        p->SetBevelOuter(bvNone);
        p->SetAlignment(alignment);
        p->Font()->SetHeight(-16);
        p->Font()->SetStyle({fsBold});
        p->SetCaption(caption);
        return p;
    };
    TPanel* left = make(0, taLeftJustify, "Title");
    TPanel* spaced = make(40, taLeftJustify, "  Title");
    TPanel* centre = make(80, taCenter, "Title");
    TPanel* right = make(120, taRightJustify, "Title");
    desk.Show();

    TCanvas measure;
    measure.Font()->Assign(left->Font());
    int spaces = measure.TextWidth("  ");
    TRect l = Ink(desk, left), s = Ink(desk, spaced), c = Ink(desk, centre), r = Ink(desk, right);
    EXPECT_LT(l.Left, 3);
    EXPECT_EQ(s.Left, l.Left + spaces) << "leading spaces are kept";
    EXPECT_NEAR((c.Left + c.Right) / 2, 160, 2);
    EXPECT_GT(r.Right, 320 - 3);
    EXPECT_EQ(r.Width(), l.Width());
    EXPECT_NEAR((l.Top + l.Bottom) / 2, 15, 3) << "vertically centred";
}

}
