// The page control: sheets joining as children, the tab row, clicks, the keys and Ctrl+Tab,
// OnChanging refusing, the focus moving to the new page, scroll arrows, reading and writing,
// and pictures of its states.
#include "StdCtrlsFixture.h"

#include "platform/stdctrls/Memo.h"
#include "platform/stdctrls/PageControl.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/streaming/PlatformRegistration.h"
#include "platform/streaming/Reader.h"
#include "platform/streaming/Writer.h"
#include "tests/support/Golden.h"

#include <string>
#include <vector>

namespace {

// Drives a page control in a test window and checks its active page, visible sheets, focus and
// events. The fixture builds four sheets with one memo each, hides the last tab and adds a memo
// beside the page control; its two handlers write to Log, and Allow is the answer the asking one
// gives. Tests act by clicks, keys or setters, then compare state and Log. The reading tests build
// their own component trees from text and write them back. The picture cases build a fresh desk at
// the bitmap's size and snapshot it.
class PageControlTest : public ::testing::Test {
public:
    PageControlTest()
    {
        Pages = Desk.Add<TPageControl>(nullptr, 10, 10, 260, 140);
        Pages->SetTabOrder(0);
        const char* captions[] = {"&General", "&Advanced", "&Colours", "&Hidden"};
        for (int i = 0; i < 4; ++i) {
            auto* sheet = new TTabSheet(Desk.Window);
            // Names run from Sheet1 to Sheet4, one above the index: the page at index 2 logs as
            // "change:Sheet3".
            sheet->SetName(std::string("Sheet") + char('1' + i));
            sheet->SetCaption(captions[i]);
            sheet->SetPageControl(Pages);
            auto* memo = Desk.Add<TMemo>(sheet, 8, 8, 100, 40);
            memo->SetTabStop(true);
            Memos.push_back(memo);
            Sheets.push_back(sheet);
        }
        // The sheet stays a page and loses only its tab, so page counts include it while tab
        // counts do not.
        Sheets[3]->SetTabVisible(false);
        // The page control ends at y 150, so this memo at y 160 lies outside it and can hold the
        // focus independently.
        Other = Desk.Add<TMemo>(nullptr, 10, 160, 100, 30);
        Other->SetTabStop(true);
        // Attached after the sheets have joined, so building them cannot add entries to Log. With
        // Allow false, a refused change leaves "changing" as its only entry.
        Pages->OnChanging = [this](TObject*, bool& allow) {
            Log.push_back("changing");
            allow = Allow;
        };
        // The name is read when the event fires, so the entry also proves that the new page is
        // already active by then.
        Pages->OnChange = [this](TObject*) { Log.push_back("change:" + Pages->ActivePage()->Name()); };
        Desk.Show();
    }
    // Gives the middle of a tab in the coordinates that Desk.Click takes. The hidden sheet is the
    // last one, so tab and page numbers agree for 0 to 2.
    TPoint TabPoint(int tab) const
    {
        TRect r = Pages->TabRect(tab);
        return Desk.At(Pages, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    TWinControl* Focused() const { return Desk.Window->Host()->FocusedControl(); }

    TDesk Desk{300, 200};
    TPageControl* Pages = nullptr;
    std::vector<TTabSheet*> Sheets;
    std::vector<TMemo*> Memos;
    TMemo* Other = nullptr;
    std::vector<std::string> Log;
    bool Allow = true;
};

}

TEST_F(PageControlTest, SheetsJoinInOrderAndOnlyTheActiveOneShows)
{
    EXPECT_EQ(Pages->PageCount(), 4);
    EXPECT_EQ(Pages->ActivePage(), Sheets[0]);
    EXPECT_EQ(Pages->ActivePageIndex(), 0);
    EXPECT_EQ(Sheets[2]->PageIndex(), 2);
    EXPECT_EQ(Pages->VisibleTabs().size(), 3u);
    EXPECT_EQ(Sheets[3]->TabIndex(), -1);
    EXPECT_TRUE(Sheets[0]->Visible());
    EXPECT_FALSE(Sheets[1]->Visible());
    // The sheet fills the frame below the tabs.
    TRect b = Sheets[0]->BoundsRect();
    // The sheet keeps 4 pixels from the tabs and from the other three sides: in a control of 260
    // by 140, Left is 4, Right 256 and Bottom 136.
    EXPECT_EQ(b.Top, Pages->TabHeight() + 4);
    EXPECT_EQ(b.Left, 4);
    EXPECT_EQ(b.Right, Pages->Width() - 4);
    EXPECT_EQ(b.Bottom, Pages->Height() - 4);
    // Code sets the page without asking; a hidden tab's page can be set, moving a page reorders.
    Pages->SetActivePageIndex(3);
    EXPECT_TRUE(Sheets[3]->Visible());
    // Both handlers write to Log, so an empty one shows that setting the index from code ran
    // neither of them.
    EXPECT_TRUE(Log.empty());
    Sheets[2]->SetPageIndex(0);
    // The order is now Sheet3, Sheet1, Sheet2, Sheet4, and the visible tabs follow it.
    EXPECT_EQ(Pages->Pages(0), Sheets[2]);
    EXPECT_EQ(Pages->VisibleTabs().front(), Sheets[2]);
    // A page freed leaves; the active one hands over to the next.
    delete Sheets[3];
    // Sheets[3], made active above, still holds the freed address, so from here on the checks go
    // through Pages alone.
    EXPECT_EQ(Pages->PageCount(), 3);
    EXPECT_NE(Pages->ActivePage(), nullptr);
    EXPECT_TRUE(Pages->ActivePage()->Visible());
}

TEST_F(PageControlTest, ClicksAndKeysChangeThePageAndOnChangingMayRefuse)
{
    struct TCase {
        const char* Name;
        bool Allow;
        std::function<void(PageControlTest&)> Act;
        int Page; // active afterwards
        // The exact sequence expected: both entries for a change, "changing" alone for a refusal,
        // and nothing where no change was even tried.
        std::vector<std::string> Log;
    };
    // Builds the action for a row. The key and shift state are copied, because the returned
    // function runs long after this call has ended.
    auto key = [](int k, TShiftState s = {}) { return [k, s](PageControlTest& t) { t.Desk.Backend->PressKey(k, s); }; };
    // The rows start on page 0. Ctrl+Shift+Tab would step back to page 3, but its tab is hidden,
    // so it lands on page 2. Left does not wrap, and it does not ask either, as its empty log
    // shows.
    const TCase cases[] = {
        {"a click on a tab", true, [](PageControlTest& t) { t.Desk.Click(t.TabPoint(2)); }, 2, {"changing", "change:Sheet3"}},
        {"a refused click", false, [](PageControlTest& t) { t.Desk.Click(t.TabPoint(2)); }, 0, {"changing"}},
        {"a click on the active tab", true, [](PageControlTest& t) { t.Desk.Click(t.TabPoint(0)); }, 0, {}},
        {"Right with the tabs focused", true, key(VK_RIGHT), 1, {"changing", "change:Sheet2"}},
        {"Left at the first tab stays", true, key(VK_LEFT), 0, {}},
        {"Ctrl+Tab", true, key(VK_TAB, {ssCtrl}), 1, {"changing", "change:Sheet2"}},
        {"Ctrl+Shift+Tab wraps past the hidden tab", true, key(VK_TAB, {ssCtrl, ssShift}), 2, {"changing", "change:Sheet3"}},
        {"Ctrl+Tab refused", false, key(VK_TAB, {ssCtrl}), 0, {"changing"}},
        {"Alt+letter of a tab", true, [](PageControlTest& t) { t.Desk.Backend->TypeAltChar('c'); }, 2, {"changing", "change:Sheet3"}},
        {"Alt+letter of a hidden tab", true, [](PageControlTest& t) { t.Desk.Backend->TypeAltChar('h'); }, 0, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Allow still has the previous row's value here, which does no harm since code sets the
        // page without asking. The focus goes to the tabs so that the arrow keys reach them, and
        // Log is cleared last so that it holds just what Act causes.
        Pages->SetActivePageIndex(0);
        Pages->SetFocus();
        Log.clear();
        Allow = c.Allow;
        c.Act(*this);
        EXPECT_EQ(Pages->ActivePageIndex(), c.Page);
        EXPECT_EQ(Log, c.Log);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Sheets[std::size_t(i)]->Visible(), i == c.Page) << "sheet " << i;
    }
}

TEST_F(PageControlTest, TheFocusFollowsToTheNewPageOnlyWhenTheOldOneHeldIt)
{
    // Ctrl+Tab from a memo on the page: the next page's first tab stop takes the focus.
    Memos[0]->SetFocus();
    Desk.Backend->PressKey(VK_TAB, {ssCtrl});
    EXPECT_EQ(Pages->ActivePageIndex(), 1);
    EXPECT_EQ(Focused(), Memos[1]);
    // From outside the page control Ctrl+Tab is not the page control's, and the focus stays.
    Other->SetFocus();
    // The key is pressed with the focus on the outer memo, so page 1 must stay active. The change
    // to page 2 that follows comes from code and must not pull the focus in.
    Desk.Backend->PressKey(VK_TAB, {ssCtrl});
    EXPECT_EQ(Pages->ActivePageIndex(), 1);
    Pages->SetActivePageIndex(2);
    EXPECT_EQ(Focused(), Other);
    // A click on a tab focuses the tabs.
    Desk.Click(TabPoint(0));
    EXPECT_EQ(Focused(), Pages);
    EXPECT_EQ(Pages->ActivePageIndex(), 0);
}

TEST_F(PageControlTest, TabsThatDoNotFitScrollByTheArrows)
{
    Pages->SetWidth(150);
    ASSERT_TRUE(Pages->ScrollArrowsShown());
    EXPECT_EQ(Pages->FirstTab(), 0);
    // Taken once and reused for the later clicks, which relies on the arrow staying in place while
    // the width is unchanged.
    TRect right = Pages->ScrollArrowRect(true);
    Desk.Click(Desk.At(Pages, right.Left + 4, right.Top + 4));
    EXPECT_EQ(Pages->FirstTab(), 1);
    // Past the last tab that still reaches under the arrows it goes no further.
    for (int i = 0; i < 5; ++i)
        Desk.Click(Desk.At(Pages, right.Left + 4, right.Top + 4));
    // Five more clicks are more than the three visible tabs need, so the end is reached. Where it
    // stops depends on the tab widths, hence a bound instead of an exact number.
    EXPECT_LE(Pages->FirstTab(), 2);
    EXPECT_FALSE(Pages->CanScrollRight());
    TRect left = Pages->ScrollArrowRect(false);
    Desk.Click(Desk.At(Pages, left.Left + 4, left.Top + 4));
    // Read before the page is set below, which moves the first tab to 0. One click back from at
    // most 2 leaves at most 1.
    int first = Pages->FirstTab();
    // Choosing a tab scrolled out of sight by the keys brings it back.
    Pages->SetFocus();
    Pages->SetActivePageIndex(0);
    EXPECT_EQ(Pages->FirstTab(), 0);
    EXPECT_LE(first, 1);
    Pages->SetWidth(260);
    EXPECT_FALSE(Pages->ScrollArrowsShown());
}

TEST(PageControlStreamingTest, ADescriptionWithSheetsReadsAndWritesBack)
{
    RegisterPlatformClasses();
    RegisterStdControls();
    TDesk desk(300, 200);
    // ActivePage names Second before that sheet appears in the text, so the name can only be
    // resolved once the sheets have been read.
    const std::string text = R"(object Window: TWinControl
  Left = 40
  Top = 30
  Width = 300
  Height = 200
  object PageControl1: TPageControl
    Left = 8
    Top = 8
    Width = 280
    Height = 180
    ActivePage = Second
    TabOrder = 0
    object First: TTabSheet
      Left = 4
      Top = 24
      Width = 272
      Height = 152
      Caption = '&First'
    end
    object Second: TTabSheet
      Left = 4
      Top = 24
      Width = 272
      Height = 152
      Caption = '&Second'
      object Memo1: TMemo
        Left = 8
        Top = 8
        Width = 100
        Height = 50
        TabOrder = 0
      end
    end
    object Third: TTabSheet
      Left = 4
      Top = 24
      Width = 272
      Height = 152
      Caption = 'Third'
      TabVisible = False
    end
  end
end
)";
    TWinControl root(nullptr);
    ReadComponent(&root, text);
    auto* pages = dynamic_cast<TPageControl*>(root.FindComponent("PageControl1"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->PageCount(), 3);
    EXPECT_EQ(pages->ActivePageIndex(), 1);
    EXPECT_FALSE(pages->Pages(2)->TabVisible());
    std::string written = WriteComponent(&root);
    EXPECT_NE(written.find("ActivePage = Second"), std::string::npos);
    EXPECT_EQ(written.find("ActivePageIndex"), std::string::npos);
    // This text is also part of "ActivePageIndex", so the check rules out both; a sheet's position
    // is carried by its order alone.
    EXPECT_EQ(written.find("PageIndex"), std::string::npos);
    TWinControl again(nullptr);
    ReadComponent(&again, written);
    // Compares the second writing with the first, so reading back must lose nothing that was
    // written.
    EXPECT_EQ(WriteComponent(&again), written);
    // ActivePageIndex reads, as wyform --set gives it.
    std::string byIndex = written;
    // Like the name it replaces, the index stands before the sheets, so it has to be kept until
    // they exist.
    byIndex.replace(byIndex.find("ActivePage = Second"), std::string("ActivePage = Second").size(), "ActivePageIndex = 0");
    TWinControl third(nullptr);
    ReadComponent(&third, byIndex);
    EXPECT_EQ(dynamic_cast<TPageControl*>(third.FindComponent("PageControl1"))->ActivePageIndex(), 0);
}

// As stored forms hold a tabbed dialog: their designer numbers each sheet's image, so a strict
// reading must take ImageIndex and the other tab settings and write them back unchanged.
TEST(PageControlStreamingTest, TheTabSettingsOfStoredFormsReadAndWriteBack)
{
    RegisterPlatformClasses();
    RegisterStdControls();
    TDesk desk(300, 200);
    const std::string text = R"(object Window: TWinControl
  Left = 40
  Top = 30
  Width = 300
  Height = 200
  object PageControl1: TPageControl
    Left = 8
    Top = 8
    Width = 280
    Height = 180
    ActivePage = Second
    HotTrack = True
    MultiLine = True
    TabOrder = 0
    object First: TTabSheet
      Left = 4
      Top = 25
      Width = 272
      Height = 151
      Caption = '&First'
    end
    object Second: TTabSheet
      Left = 4
      Top = 25
      Width = 272
      Height = 151
      Caption = '&Second'
      Highlighted = True
      ImageIndex = 1
    end
  end
end
)";
    TWinControl root(nullptr);
    ReadComponent(&root, text);
    auto* pages = dynamic_cast<TPageControl*>(root.FindComponent("PageControl1"));
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(pages->HotTrack());
    EXPECT_TRUE(pages->MultiLine());
    // First has no ImageIndex line and still reads as 0; the comparison below also requires that
    // none is written for it.
    EXPECT_EQ(pages->Pages(0)->ImageIndex(), 0);
    EXPECT_EQ(pages->Pages(1)->ImageIndex(), 1);
    EXPECT_TRUE(pages->Pages(1)->Highlighted());
    // Compared with the source text itself, so the order of properties, the indentation and the
    // omission of defaults must all match.
    EXPECT_EQ(WriteComponent(&root), text);
}

namespace {

// Returns a painter for one picture. The state function is captured by copy because the painter
// runs after this call has returned.
std::function<void(TBitmap&)> PagesOnDesk(std::function<void(TDesk&, TPageControl*)> state)
{
    return [state](TBitmap& b) {
        TDesk desk(b.Width(), b.Height());
        auto* pages = desk.Add<TPageControl>(nullptr, 4, 4, b.Width() - 8, b.Height() - 8);
        for (const char* caption : {"&General", "&Advanced", "&Colours", "&Printing"}) {
            auto* sheet = new TTabSheet(desk.Window);
            sheet->SetCaption(caption);
            sheet->SetPageControl(pages);
        }
        // Runs once the sheets have joined, so it can choose a page, and before the window shows,
        // so the snapshot has the state from the start.
        state(desk, pages);
        desk.Show();
        desk.Snapshot(b);
    };
}

// Building this table creates only the painters; each desk is made when its painter runs. At 180
// wide the control gets 172 pixels for four tabs, against 272 in the other cases.
const TGoldenCase PageGoldens[] = {
    {"pagecontrol_first", 280, 90, PagesOnDesk([](TDesk&, TPageControl*) {})},
    {"pagecontrol_second_focused", 280, 90, PagesOnDesk([](TDesk&, TPageControl* p) {
         p->SetActivePageIndex(1);
         p->SetFocus();
     })},
    {"pagecontrol_scroll_arrows", 180, 90, PagesOnDesk([](TDesk&, TPageControl* p) { p->SetActivePageIndex(2); })},
};

}

WY_GOLDEN_TESTS(PageControlGolden, PageGoldens);
