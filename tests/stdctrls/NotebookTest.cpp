// The notebook: pages joining as children the way a form description creates them, Pages in
// step with them, only the current page painting and taking the mouse, the focus leaving a
// page that hides or coming to a page shown while nothing has it, and the page index rules
// (while loading too).
#include "StdCtrlsFixture.h"

#include "platform/controls/CustomControl.h"
#include "platform/stdctrls/Notebook.h"

#include <string>
#include <vector>

namespace {

// A focusable square in one colour that counts its clicks.
class TSwatch : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    TColor Fill = clRed;
    int Clicks = 0;
    void Click() override { ++Clicks; }

protected:
    void Paint() override
    {
        Canvas()->Brush()->SetColor(Fill);
        Canvas()->FillRect(ClientRect());
    }
};

// Parallel to Fills: page i is named PageNames[i] and carries a swatch in Fills[i]. The fixture's
// loop bound of 4 has to match both arrays, and the loading test walks the names on its own.
const char* const PageNames[] = {"Whymade", "Stanfeat", "Colgam", "Intro"};
const TColor Fills[] = {clRed, clLime, clBlue, clYellow};

class NotebookTest : public ::testing::Test {
protected:
    NotebookTest()
    {
        Notebook = Desk.Add<TNotebook>(nullptr, 10, 10, 200, 100);
        Notebook->SetColor(0x00E3E3E3);
        for (int i = 0; i < 4; ++i) {
            auto* page = new TPage(Desk.Window);
            page->SetCaption(PageNames[i]);
            // Taking the notebook as parent is what makes it a page; the fixture never calls
            // Pages()->Add.
            page->SetParent(Notebook);
            // The same bounds on every page, so the four swatches lie exactly over one another and
            // one window point tests them all.
            auto* swatch = Desk.Add<TSwatch>(page, 20, 20, 40, 30);
            swatch->Fill = Fills[i];
            swatch->SetTabStop(true);
            Swatches.push_back(swatch);
        }
        Desk.Show();
    }
    // Asks the pages themselves rather than PageIndex, so a second page left visible shows up as
    // an extra true.
    std::vector<bool> Visibility() const
    {
        std::vector<bool> v;
        for (int i = 0; i < Notebook->PageCount(); ++i)
            v.push_back(Notebook->Page(i)->Visible());
        return v;
    }

    TDesk Desk{300, 150};
    TNotebook* Notebook;
    // Plain pointers that the fixture never deletes. Once a test deletes a page, the entry of its
    // swatch must not be used again.
    std::vector<TSwatch*> Swatches;
};

TEST_F(NotebookTest, PagesFollowThePageChildrenAndFillTheNotebook)
{
    EXPECT_EQ(Notebook->Pages()->ToVector(), (std::vector<std::string>{"Whymade", "Stanfeat", "Colgam", "Intro"}));
    EXPECT_EQ(Notebook->PageIndex(), 0);
    EXPECT_EQ(Visibility(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(Notebook->Page(0)->BoundsRect(), Bounds(0, 0, 200, 100));
    EXPECT_EQ(Notebook->Page(0)->Color(), TColor(0x00E3E3E3)) << "pages take the notebook's colour";

    Notebook->Page(2)->SetCaption("Colours");
    EXPECT_EQ(Notebook->Pages()->Strings(2), "Colours");

    // The opposite direction to the fixture: here the name comes first and the notebook makes the
    // page for it.
    Notebook->Pages()->Add("Extra");
    ASSERT_EQ(Notebook->PageCount(), 5);
    EXPECT_EQ(Notebook->Page(4)->Caption(), "Extra");
    EXPECT_FALSE(Notebook->Page(4)->Visible());

    // Deleting a name frees its page with what is on it; the current page stays current.
    Notebook->SetPageIndex(3);
    // "Intro" is current at index 3 and slides to 2 when "Stanfeat" goes. Keeping the number 3
    // instead of the page would show "Extra".
    Notebook->Pages()->Delete(1);
    EXPECT_EQ(Notebook->Pages()->ToVector(), (std::vector<std::string>{"Whymade", "Colours", "Intro", "Extra"}));
    EXPECT_EQ(Notebook->ActivePage(), "Intro");
    EXPECT_EQ(Visibility(), (std::vector<bool>{false, false, true, false}));
}

TEST_F(NotebookTest, OnlyTheCurrentPagePaintsAndTakesTheMouse)
{
    // Taken once from page 0's swatch, yet good for every page. Below, Swatches[0] likewise only
    // gives the position of the pixel, while the colour expected there is that of page i.
    TPoint swatch = Desk.At(Swatches[0], 10, 10);
    // Starts on the page already current, then goes forward and back. Page 3 is left out, so its
    // swatch must end with no clicks.
    for (int i : {0, 2, 1}) {
        Notebook->SetPageIndex(i);
        Desk.Backend->Idle();
        EXPECT_EQ(Desk.Pixel(Swatches[0], 10, 10), ColorToRGB(Fills[i])) << "page " << i;
        Desk.Click(swatch);
    }
    EXPECT_EQ(Swatches[0]->Clicks, 1);
    EXPECT_EQ(Swatches[1]->Clicks, 1);
    EXPECT_EQ(Swatches[2]->Clicks, 1);
    EXPECT_EQ(Swatches[3]->Clicks, 0);
}

TEST_F(NotebookTest, AnIndexOutsideThePagesOrTheCurrentOneChangesNothing)
{
    int changes = 0;
    Notebook->OnPageChanged = [&](TObject*) { ++changes; };
    Notebook->SetPageIndex(2);
    // The first index past the four pages, the one below zero, the current one, and one far
    // outside.
    for (int index : {4, -1, 2, 100}) {
        Notebook->SetPageIndex(index);
        EXPECT_EQ(Notebook->PageIndex(), 2) << index;
    }
    // Only the move from 0 to 2 counts. Read the counter before SetActivePage("Intro") below,
    // which moves to page 3.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Visibility(), (std::vector<bool>{false, false, true, false}));
    Notebook->SetActivePage("Nowhere");
    EXPECT_EQ(Notebook->PageIndex(), 2);
    Notebook->SetActivePage("Intro");
    EXPECT_EQ(Notebook->PageIndex(), 3);
}

TEST_F(NotebookTest, TheFocusLeavesAPageThatHides)
{
    Swatches[0]->SetFocus();
    Notebook->SetPageIndex(1);
    EXPECT_EQ(Desk.Window->Host()->FocusedControl(), Swatches[1]);
    // Keys then go to controls of the current page only.
    Desk.Backend->PressKey(VK_TAB);
    // Swatches[1] is the only tab stop the fixture put on page 1, so Tab comes back to it; the
    // swatches on the hidden pages are tab stops too and must be passed over.
    EXPECT_EQ(Desk.Window->Host()->FocusedControl(), Swatches[1]);
}

// The focus on a control of one page, then a page where nothing takes it, then a page again:
// the page shown gives the focus to its first tab stop, so the keys reach a control again.
TEST_F(NotebookTest, APageShownWhileNothingHasTheFocusGivesItToItsFirstTabStop)
{
    TWindowHost* host = Desk.Window->Host();
    Swatches[2]->SetTabStop(false);
    Swatches[0]->SetFocus();
    ASSERT_EQ(host->FocusedControl(), Swatches[0]);
    Notebook->SetPageIndex(2);
    EXPECT_EQ(host->FocusedControl(), nullptr) << "the page has no tab stop";
    Notebook->SetPageIndex(3);
    EXPECT_EQ(host->FocusedControl(), Swatches[3]);
}

TEST_F(NotebookTest, WhereTheFocusWasDecidesWhetherThePageShownTakesIt)
{
    auto* outside = Desk.Add<TSwatch>(nullptr, 230, 20, 40, 30);
    outside->SetTabStop(true);
    struct TCase {
        const char* Name;
        TWinControl* FocusedBefore;
        TWinControl* FocusedAfter;
    };
    const TCase cases[] = {
        {"on the page that hides", Swatches[0], Swatches[1]},
        {"nowhere", nullptr, Swatches[1]},
        {"on the window itself", Desk.Window, Swatches[1]},
        {"on a control beside the notebook", outside, outside},
    };
    TWindowHost* host = Desk.Window->Host();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Notebook->SetPageIndex(0);
        host->SetFocusedControl(c.FocusedBefore);
        Notebook->SetPageIndex(1);
        EXPECT_EQ(host->FocusedControl(), c.FocusedAfter);
    }
}

TEST(NotebookLoadingTest, AStoredPageIndexWaitsForThePages)
{
    TDesk desk(300, 150);
    auto* notebook = new TNotebook(desk.Window);
    notebook->SetLoading(true);
    notebook->SetParent(desk.Window);
    // No page exists yet, so outside loading this index would be ignored as out of range.
    // SetLoading(true) has to come first for the 2 to be kept.
    notebook->SetPageIndex(2);
    for (const char* name : PageNames) {
        auto* page = new TPage(desk.Window);
        page->SetLoading(true);
        page->SetCaption(name);
        page->SetParent(notebook);
        page->Loaded();
    }
    // Must follow the last page: this is where the stored 2 is checked against the pages that have
    // joined and takes effect.
    notebook->Loaded();
    EXPECT_EQ(notebook->PageIndex(), 2);
    EXPECT_TRUE(notebook->Page(2)->Visible());
    EXPECT_FALSE(notebook->Page(0)->Visible());

    // Without a stored index page 0 shows; a stored index past the pages falls back to it.
    auto* other = new TNotebook(desk.Window);
    other->SetLoading(true);
    other->SetParent(desk.Window);
    other->SetPageIndex(7);
    // Pages made through their names this time. With two of them the stored 7 is out of range when
    // Loaded runs, so page 0 is chosen.
    other->Pages()->Add("One");
    other->Pages()->Add("Two");
    other->Loaded();
    EXPECT_EQ(other->PageIndex(), 0);
    EXPECT_TRUE(other->Page(0)->Visible());
    EXPECT_FALSE(other->Page(1)->Visible());
}

}
