// The stock speed button: group rules and flat hot edge through real pointer input, the
// pressed face while the button is held, Down and NumGlyphs rules, the accelerator.
#include "StdCtrlsFixture.h"

#include "platform/stdctrls/Panel.h"
#include "platform/stdctrls/SpeedButton.h"

#include <string>
#include <vector>

namespace {

const TColor White = RGB(255, 255, 255);
const TColor Shadow = RGB(128, 128, 128);
const TColor Face = RGB(212, 208, 200);

// Two columns like the demonstration's: three grouped buttons on each of two panels (group 2
// on both), and one momentary button beside them.
class SpeedButtonGroupTest : public ::testing::Test {
protected:
    SpeedButtonGroupTest()
    {
        Left = Desk.Add<TPanel>(nullptr, 0, 0, 104, 80);
        Right = Desk.Add<TPanel>(nullptr, 110, 0, 104, 80);
        for (TPanel* p : {Left, Right})
            for (int i = 0; i < 3; ++i) {
                auto* b = Desk.Add<TSpeedButton>(p, 0, 24 * i, 104, 24);
                b->SetGroupIndex(2);
                b->SetCaption("Button " + std::to_string(i + 1));
                b->OnClick = [this, b](TObject*) { Clicks.push_back(b); };
                (p == Left ? L : R).push_back(b);
            }
        Momentary = Desk.Add<TSpeedButton>(nullptr, 220, 0, 60, 24);
        Momentary->OnClick = [this](TObject*) { Clicks.push_back(Momentary); };
        Desk.Show();
    }
    std::string Downs(const std::vector<TSpeedButton*>& column) const
    {
        std::string s;
        for (TSpeedButton* b : column)
            s += b->Down() ? '1' : '0';
        return s;
    }
    TPoint Middle(const TControl* c) const { return Desk.At(c, c->Width() / 2, c->Height() / 2); }

    TDesk Desk{300, 100};
    TPanel *Left, *Right;
    std::vector<TSpeedButton*> L, R;
    TSpeedButton* Momentary;
    std::vector<TSpeedButton*> Clicks;
};

TEST_F(SpeedButtonGroupTest, ClickingAMemberPutsItDownAndTheOthersOfItsParentUp)
{
    Desk.Click(Middle(L[0]));
    Desk.Click(Middle(R[2]));
    EXPECT_EQ(Downs(L), "100");
    EXPECT_EQ(Downs(R), "001");

    Desk.Click(Middle(L[1]));
    EXPECT_EQ(Downs(L), "010");
    EXPECT_EQ(Downs(R), "001") << "the same group index under another parent is another group";

    // The down member stays down when clicked again, and still clicks.
    Desk.Click(Middle(L[1]));
    EXPECT_EQ(Downs(L), "010");
    EXPECT_EQ(Clicks, (std::vector<TSpeedButton*>{L[0], R[2], L[1], L[1]}));
}

// Releasing the group visits the members that are down now: one freed while down is gone, one
// moved to the other panel while down is released by the group there.
TEST_F(SpeedButtonGroupTest, FreedAndMovedMembersLeaveTheGroup)
{
    Desk.Click(Middle(L[0]));
    delete L[0];
    L.erase(L.begin());
    Desk.Click(Middle(L[1]));
    EXPECT_EQ(Downs(L), "01");

    L[1]->SetParent(Right);
    Desk.Click(Middle(L[0]));
    EXPECT_EQ(Downs(L), "11");
    Desk.Click(Middle(R[0]));
    EXPECT_EQ(Downs(L), "10");
    EXPECT_EQ(Downs(R), "100");
}

TEST_F(SpeedButtonGroupTest, AllowAllUpLetsTheDownMemberBeClickedUpAndIsShared)
{
    Desk.Click(Middle(L[2]));
    L[0]->SetAllowAllUp(true);
    EXPECT_TRUE(L[2]->AllowAllUp());
    EXPECT_FALSE(R[2]->AllowAllUp());
    Desk.Click(Middle(L[2]));
    EXPECT_EQ(Downs(L), "000");
    EXPECT_EQ(Clicks.size(), 2u);
}

TEST_F(SpeedButtonGroupTest, PressShowsThePressedFaceAndOnlyAReleaseOverTheButtonCounts)
{
    TSpeedButton* b = L[1];
    Desk.Press(Middle(b));
    // Sunken while held: shadow at the top left, white at the bottom right.
    EXPECT_EQ(Desk.Pixel(b, 0, 0), Shadow);
    EXPECT_EQ(Desk.Pixel(b, b->Width() - 1, b->Height() - 1), White);
    EXPECT_FALSE(b->Down()) << "a grouped button goes down on the release";

    // Dragged off it pops up, back on it is pressed again; released outside nothing happens.
    Desk.MoveTo(Desk.At(b, b->Width() + 30, 5));
    EXPECT_EQ(Desk.Pixel(b, 0, 0), White);
    Desk.MoveTo(Middle(b));
    EXPECT_EQ(Desk.Pixel(b, 0, 0), Shadow);
    Desk.Release(Desk.At(b, b->Width() + 30, 5));
    EXPECT_EQ(Downs(L), "000");
    EXPECT_TRUE(Clicks.empty());
    EXPECT_EQ(Desk.Pixel(b, 0, 0), White);

    // The momentary button clicks on a release over it and pops up again.
    Desk.Press(Middle(Momentary));
    EXPECT_EQ(Desk.Pixel(Momentary, 0, 0), Shadow);
    Desk.Release(Middle(Momentary));
    EXPECT_EQ(Desk.Pixel(Momentary, 0, 0), White);
    EXPECT_FALSE(Momentary->Down());
    EXPECT_EQ(Clicks, std::vector<TSpeedButton*>{Momentary});
}

TEST_F(SpeedButtonGroupTest, DownInTheGroupShowsTheCheckeredPattern)
{
    TSpeedButton* b = L[0];
    Desk.Click(Middle(b));
    Desk.MoveTo(Desk.At(250, 90));
    // Inside the two-pixel edge, neighbouring pixels alternate between white and face.
    TColor a = Desk.Pixel(b, 3, 2), c = Desk.Pixel(b, 4, 2);
    EXPECT_TRUE((a == White && c == Face) || (a == Face && c == White)) << std::hex << a << " " << c;
    EXPECT_EQ(Desk.Pixel(b, 3, 3), c);
}

TEST_F(SpeedButtonGroupTest, DisabledButtonsIgnoreThePointer)
{
    L[0]->SetEnabled(false);
    Desk.Click(Middle(L[0]));
    EXPECT_EQ(Downs(L), "000");
    EXPECT_TRUE(Clicks.empty());
}

TEST_F(SpeedButtonGroupTest, TheAcceleratorClicksLikeTheMouse)
{
    L[1]->SetCaption("&Second");
    Desk.Click(Middle(L[0]));
    Desk.Backend->TypeAltChar('s');
    EXPECT_EQ(Downs(L), "010");
    EXPECT_EQ(Clicks.back(), L[1]);
}

TEST(SpeedButtonFlatTest, TheHotEdgeShowsWhileThePointerIsOverAFlatButton)
{
    TDesk desk(200, 60, clGray);
    auto* b = desk.Add<TSpeedButton>(nullptr, 10, 10, 104, 24);
    b->SetFlat(true);
    b->SetCaption("Flat");
    auto* plain = desk.Add<TSpeedButton>(nullptr, 10, 34, 104, 24);
    desk.Show();
    // Idle: no edge, and being transparent the parent's grey shows through.
    EXPECT_EQ(desk.Pixel(b, 0, 0), RGB(128, 128, 128));
    EXPECT_EQ(desk.Pixel(b, 5, 5), RGB(128, 128, 128));

    desk.MoveTo(desk.At(b, 50, 12));
    EXPECT_TRUE(b->MouseInControl());
    EXPECT_EQ(desk.Pixel(b, 0, 0), White);
    EXPECT_EQ(desk.Pixel(b, 103, 23), Shadow);
    EXPECT_EQ(desk.Pixel(b, 1, 1), RGB(128, 128, 128)) << "the hot edge is one pixel wide";

    // Over the non-flat neighbour: the flat one loses its edge, the other keeps its own.
    desk.MoveTo(desk.At(plain, 50, 12));
    EXPECT_FALSE(b->MouseInControl());
    EXPECT_EQ(desk.Pixel(b, 0, 0), RGB(128, 128, 128));
    EXPECT_EQ(desk.Pixel(plain, 0, 0), White);
    EXPECT_EQ(desk.Pixel(plain, 103, 23), RGB(64, 64, 64));
}

TEST(SpeedButtonPropertyTest, DownOnlyHoldsInAGroupAndAGroupedDownButtonStaysDown)
{
    TSpeedButton b(nullptr);
    b.SetDown(true);
    EXPECT_FALSE(b.Down()) << "GroupIndex 0";
    b.SetGroupIndex(1);
    b.SetDown(true);
    EXPECT_TRUE(b.Down());
    b.SetDown(false);
    EXPECT_TRUE(b.Down()) << "without AllowAllUp";
    b.SetAllowAllUp(true);
    b.SetDown(false);
    EXPECT_FALSE(b.Down());
    b.SetDown(true);
    b.SetGroupIndex(0);
    EXPECT_FALSE(b.Down()) << "leaving the group releases it";
}

TEST(SpeedButtonPropertyTest, SettingTheGlyphDerivesNumGlyphs)
{
    struct TCase {
        int Width, Height, NumGlyphs;
    };
    const TCase cases[] = {{16, 16, 1}, {32, 16, 2}, {64, 16, 4}, {80, 16, 1}, {20, 16, 1}, {10, 0, 1}};
    for (const TCase& c : cases) {
        TSpeedButton b(nullptr);
        b.SetNumGlyphs(3);
        TBitmap glyph(c.Width, c.Height);
        b.SetGlyph(&glyph);
        EXPECT_EQ(b.NumGlyphs(), c.NumGlyphs) << c.Width << " x " << c.Height;
    }
    TSpeedButton b(nullptr);
    TBitmap glyph(32, 16);
    b.SetGlyph(&glyph);
    b.SetGlyph(nullptr);
    EXPECT_TRUE(b.Glyph()->Empty());
    EXPECT_EQ(b.NumGlyphs(), 1);
    b.SetNumGlyphs(9);
    EXPECT_EQ(b.NumGlyphs(), 4);
}

}
