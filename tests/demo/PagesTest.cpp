// The pages at work: the two radio columns of the first page are groups of their own, and the
// Close button or the window's close box ends the message loop.
#include "DemoFixture.h"

#include <functional>
#include <string>
#include <vector>
#include <ostream>

namespace {

using TNames = std::vector<std::string>;

class DemoPagesTest : public DemoTest {
protected:
    std::vector<TWySpeedButton*> PackColumn() const
    {
        return {Form2->WySpeedButton13, Form2->WySpeedButton12, Form2->WySpeedButton11, Form2->WySpeedButton10, Form2->WySpeedButton9,
            Form2->WySpeedButton24, Form2->WySpeedButton25, Form2->WySpeedButton26, Form2->WySpeedButton27, Form2->WySpeedButton28};
    }
    std::vector<TSpeedButton*> StockColumn() const
    {
        return {Form2->SpeedButton1, Form2->SpeedButton2, Form2->SpeedButton3, Form2->SpeedButton4, Form2->SpeedButton5,
            Form2->SpeedButton6, Form2->SpeedButton7, Form2->SpeedButton8, Form2->SpeedButton9, Form2->SpeedButton10};
    }
};

// Each step clicks one button and says what is down afterwards in both columns; the navigation
// entry and the title never move.
TEST_F(DemoPagesTest, EachColumnOfTheFirstPageIsARadioGroupOfItsOwn)
{
    struct TStep {
        std::function<TControl*()> Button;
        TNames Pack;
        TNames Stock;
    };
    const TStep steps[] = {
        {[] { return Form2->WySpeedButton13; }, {"Button 1"}, {}},
        {[] { return Form2->WySpeedButton9; }, {"Button 5"}, {}},
        {[] { return Form2->SpeedButton3; }, {"Button 5"}, {"Button 3"}},
        {[] { return Form2->WySpeedButton28; }, {"Button 10"}, {"Button 3"}},
        {[] { return Form2->SpeedButton10; }, {"Button 10"}, {"Button 10"}},
        {[] { return Form2->WySpeedButton28; }, {"Button 10"}, {"Button 10"}},
    };
    Show();
    EXPECT_EQ(DownOf(PackColumn()), TNames{});
    EXPECT_EQ(DownOf(StockColumn()), TNames{});
    int n = 0;
    for (const TStep& step : steps) {
        SCOPED_TRACE("step " + std::to_string(++n));
        Click(step.Button());
        EXPECT_EQ(DownOf(PackColumn()), step.Pack);
        EXPECT_EQ(DownOf(StockColumn()), step.Stock);
        EXPECT_EQ(EntriesDown(), TNames{"Why I made it"});
        EXPECT_EQ(Title(), "  WySpeedButton - Why I made it");
    }
}

// A page's buttons keep their state while another page shows.
TEST_F(DemoPagesTest, DownButtonsStayDownWhileTheirPageIsHidden)
{
    Show();
    Click(Form2->WySpeedButton26);
    Click(Form2->WySpeedButton4);
    Click(Form2->WySpeedButton2);
    EXPECT_EQ(DownOf(PackColumn()), TNames{"Button 8"});
    // Clicking a navigation entry releases no member of the page's group 1.
    EXPECT_EQ(EntriesDown(), TNames{"Why I made it"});
}

enum class TCloseWay { Mouse, Enter, Space };

struct TCloseCase {
    std::string Name;
    TCloseWay Way;
};
void PrintTo(const TCloseCase& c, std::ostream* os) { *os << c.Name; }

class CloseButton : public DemoTest, public ::testing::WithParamInterface<TCloseCase> { };

// Run ends only when the loop is told to terminate: the script's last step is the close.
TEST_P(CloseButton, EndsTheApplication)
{
    Script({
        [this] { Click(Form2->WySpeedButton6); },
        [this] {
            switch (GetParam().Way) {
            case TCloseWay::Mouse:
                Click(Form2->WyButton2);
                break;
            case TCloseWay::Enter:
                Form2->WyButton2->SetFocus();
                Backend->PressKey(VK_RETURN);
                break;
            case TCloseWay::Space:
                Form2->WyButton2->SetFocus();
                Backend->PressKey(VK_SPACE);
                break;
            }
        },
    });
    App->Run();
    EXPECT_EQ(StepsRun(), 2u);
    EXPECT_TRUE(App->Terminated());
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseButton,
    ::testing::Values(TCloseCase{"Mouse", TCloseWay::Mouse}, TCloseCase{"Enter", TCloseWay::Enter}, TCloseCase{"Space", TCloseWay::Space}),
    [](const ::testing::TestParamInfo<TCloseCase>& info) { return info.param.Name; });

TEST_F(DemoTest, TheOtherPushButtonsDoNothingWhenClicked)
{
    Show();
    Click(Form2->WySpeedButton6);
    for (TWyButton* button : {Form2->WyButton1, Form2->WyButton6}) {
        Click(button);
        button->SetFocus();
        Backend->PressKey(VK_RETURN);
        EXPECT_FALSE(App->Terminated()) << button->Caption();
        EXPECT_EQ(Form2->ModalResult(), mrNone);
        EXPECT_EQ(ShownPage(), 3);
        EXPECT_EQ(Title(), "  WyButton - Introduction");
    }
}

TEST_F(DemoTest, TheCloseBoxOfTheWindowEndsTheApplication)
{
    Script({
        [this] {
            auto* window = static_cast<THeadlessWindow*>(Form2->Host()->Window());
            window->Events()->CloseRequested();
        },
    });
    App->Run();
    EXPECT_EQ(StepsRun(), 1u);
    EXPECT_TRUE(App->Terminated());
}

}
