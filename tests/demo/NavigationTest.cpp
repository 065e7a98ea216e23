// Start-up and the navigation column: entries switch page and title through real pointer
// input, a page shown gives the keys a control, the headers do nothing, an unexpected tag is
// reported and the program goes on.
#include "DemoFixture.h"

#include <string>
#include <vector>

namespace {

using TNames = std::vector<std::string>;

TEST_F(DemoTest, StartsOnTheFirstPageWithItsEntryDownAndItsTitle)
{
    Show();
    EXPECT_EQ(App->MainForm(), Form2);
    EXPECT_EQ(Form2->Notebook1->PageIndex(), 0);
    EXPECT_EQ(Form2->Notebook1->ActivePage(), "Whymade");
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_EQ(EntriesDown(), TNames{"Why I made it"});
    EXPECT_EQ(Title(), "  WySpeedButton - Why I made it");
}

// A fixed dialog frame of the designed client size, centred on the 1024 x 768 screen.
TEST_F(DemoTest, OpensAFixedWindowCentredOnTheScreen)
{
    Show();
    auto* window = static_cast<THeadlessWindow*>(Form2->Host()->Window());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), "Form2");
    EXPECT_TRUE(window->Params().Decorated);
    EXPECT_FALSE(window->Params().Sizeable);
    EXPECT_TRUE(window->Params().Dialog) << "a dialog's frame: a close box only";
    EXPECT_EQ(window->ClientBounds(), Bounds((1024 - 632) / 2, (768 - 423) / 2, 632, 423));
}

struct TEntryCase {
    std::size_t Entry; // index into Entries()
    int Page;
    std::string PageName;
    std::string Title;
};

void PrintTo(const TEntryCase& c, std::ostream* os) { *os << c.PageName; }

const TEntryCase EntryCases[] = {
    {0, 0, "Whymade", "  WySpeedButton - Why I made it"},
    {1, 1, "Stanfeat", "  WySpeedButton - Standard features"},
    {2, 2, "Colgam", "  WySpeedButton - Color games..."},
    {3, 3, "Intro", "  WyButton - Introduction"},
};

class EntryClick : public DemoTest, public ::testing::WithParamInterface<TEntryCase> {
protected:
    void ExpectShown(const TEntryCase& c)
    {
        EXPECT_EQ(Form2->Notebook1->PageIndex(), c.Page);
        EXPECT_EQ(Form2->Notebook1->ActivePage(), c.PageName);
        EXPECT_EQ(ShownPage(), c.Page);
        EXPECT_EQ(Form2->Notebook1->Page(c.Page)->BoundsRect(), Bounds(0, 0, 512, 393));
        EXPECT_EQ(EntriesDown(), TNames{Entries()[c.Entry]->Caption()});
        EXPECT_EQ(Title(), c.Title);
    }
};

TEST_P(EntryClick, ShowsItsPageGoesDownAlone_AndWritesTheTitle)
{
    Show();
    Click(Entries()[GetParam().Entry]);
    ExpectShown(GetParam());
    EXPECT_FALSE(App->Terminated());
}

// From every page to every other one, the last case's page first.
TEST_P(EntryClick, ReachesItsPageFromEachOtherPage)
{
    Show();
    for (const TEntryCase& from : EntryCases) {
        if (from.Entry == GetParam().Entry)
            continue;
        SCOPED_TRACE("from " + from.PageName);
        Click(Entries()[from.Entry]);
        Click(Entries()[GetParam().Entry]);
        ExpectShown(GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, EntryClick, ::testing::ValuesIn(EntryCases),
    [](const ::testing::TestParamInfo<TEntryCase>& info) { return info.param.PageName; });

// The pointer rests on the entry before and after, so the hot face is the same in both pictures.
TEST_F(DemoTest, ClickingTheEntryThatIsDownChangesNothingVisible)
{
    Show();
    for (std::size_t entry : {std::size_t(0), std::size_t(3)}) {
        TWySpeedButton* button = Entries()[entry];
        SCOPED_TRACE(button->Caption());
        Click(button);
        TPoint p = Middle(button);
        Backend->MoveMouse(p.X, p.Y);
        const std::string title = Title();
        const TBitmap before = Snapshot();
        Click(button);
        EXPECT_EQ(Snapshot().Surface(), before.Surface());
        EXPECT_EQ(Title(), title);
        EXPECT_EQ(EntriesDown(), TNames{button->Caption()});
    }
}

// The golden button had the focus, "Color games" has no control that takes it: back on
// "Introduction" its first button has the focus, and Space and Enter click it.
TEST_F(DemoTest, BackOnAPageAfterOneWithoutFocusTheKeysReachItsFirstControl)
{
    Show();
    int clicks = 0;
    Form2->WyButton1->OnClick = [&](TObject*) { ++clicks; };
    Click(Entries()[3]);
    Click(Form2->WyButton6);
    ASSERT_EQ(Form2->Host()->FocusedControl(), Form2->WyButton6);
    Click(Entries()[2]);
    Click(Entries()[3]);
    EXPECT_EQ(Form2->Host()->FocusedControl(), Form2->WyButton1);
    Backend->PressKey(VK_SPACE);
    Backend->PressKey(VK_RETURN);
    EXPECT_EQ(clicks, 2);
}

TEST_F(DemoTest, PressingAndReleasingASectionHeaderChangesNothing)
{
    Show();
    Click(Form2->WySpeedButton3);
    MoveAway();
    const TBitmap before = Snapshot();
    for (TWySpeedButton* header : {Form2->WySpeedButton1, Form2->WySpeedButton5}) {
        SCOPED_TRACE(header->Caption());
        Press(header);
        EXPECT_NE(Snapshot().Surface(), before.Surface()) << "the header shows no pressed face while held";
        Release();
        MoveAway();
        EXPECT_FALSE(header->Down());
        EXPECT_EQ(Form2->Notebook1->PageIndex(), 1);
        EXPECT_EQ(EntriesDown(), TNames{"Standard features"});
        EXPECT_EQ(Title(), "  WySpeedButton - Standard features");
        EXPECT_EQ(Snapshot().Surface(), before.Surface());
    }
}

// The report is the application's error box; afterwards page and title are as they were, the
// entry stays down (its group changed on the press) and the program goes on.
class UnexpectedTag : public DemoTest, public ::testing::WithParamInterface<int> { };

TEST_P(UnexpectedTag, IsReportedAsWhoopsAndLeavesPageAndTitle)
{
    Show();
    AnswerMessageBoxes();
    Form2->WySpeedButton3->SetTag(GetParam());
    const int reports = LastMessageBox().Count;

    Click(Form2->WySpeedButton3);

    EXPECT_EQ(LastMessageBox().Count, reports + 1);
    EXPECT_EQ(LastMessageBox().Text, "Whoops...");
    EXPECT_EQ(LastMessageBox().Caption, App->Title());
    EXPECT_EQ(LastMessageBox().Type, mtError);
    EXPECT_EQ(LastMessageBox().Result, mrOk);
    EXPECT_EQ(ActiveMessageBox(), nullptr);
    EXPECT_EQ(Form2->Notebook1->PageIndex(), 0);
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_EQ(Title(), "  WySpeedButton - Why I made it");
    EXPECT_EQ(EntriesDown(), TNames{"Standard features"});
    EXPECT_FALSE(App->Terminated());

    Click(Form2->WySpeedButton6);
    EXPECT_EQ(ShownPage(), 3);
    EXPECT_EQ(Title(), "  WyButton - Introduction");
}

INSTANTIATE_TEST_SUITE_P(Tags, UnexpectedTag, ::testing::Values(4, -1),
    [](const ::testing::TestParamInfo<int>& info) { return info.param < 0 ? "Minus" + std::to_string(-info.param) : std::to_string(info.param); });

// Only speed buttons of the pack may call BtnClick; any other sender is refused before
// anything changes.
TEST_F(DemoTest, BtnClickRefusesASenderThatIsNoPackSpeedButton)
{
    Show();
    for (TObject* sender : std::vector<TObject*>{Form2->Panel1, Form2->SpeedButton1, Form2->WyButton1, nullptr}) {
        EXPECT_THROW(Form2->BtnClick(sender), EInvalidCast);
        EXPECT_EQ(ShownPage(), 0);
        EXPECT_EQ(Title(), "  WySpeedButton - Why I made it");
    }
}

}
