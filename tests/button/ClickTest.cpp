// What a click does: OnClick, then the modal result handed to the form, then the popup menu at
// the bottom-left corner; and a click handler that frees the button.
#include "ButtonFixture.h"

namespace {

TEST_F(ButtonTest, ClickHandsTheModalResultReadAfterOnClickToTheForm)
{
    struct TCase {
        const char* Name;
        TModalResult Button;
        TModalResult SetInOnClick; // -1: OnClick leaves it alone
        TModalResult Form;
    };
    const TCase cases[] = {
        {"ok", mrOk, -1, mrOk},
        {"changed in OnClick", mrOk, mrNo, mrNo},
        {"set in OnClick", mrNone, mrYes, mrYes},
        // None: the form keeps what it had.
        {"none", mrNone, -1, mrRetry},
        {"cleared in OnClick", mrOk, mrNone, mrRetry},
    };
    TProbeButton* b = AddButton("b", 20, 20);
    ShowForm();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Form->SetModalResult(mrRetry);
        b->SetModalResult(c.Button);
        TModalResult set = c.SetInOnClick;
        b->OnClick = [b, set](TObject*) {
            if (set >= 0)
                b->SetModalResult(set);
        };
        ClickOn(b);
        EXPECT_EQ(c.Form, Form->ModalResult());
    }
}

// The form is the top-most parent, also through a panel; a top-most parent that is no form
// gets nothing, and the click goes on with the popup menu.
TEST_F(ButtonTest, ModalResultGoesToTheTopMostParentWhenThatIsAForm)
{
    auto* panel = new TWinControl(Form);
    panel->SetParent(Form);
    panel->SetBounds(10, 10, 200, 100);
    TProbeButton* inPanel = AddButton("inPanel", 10, 10, panel);
    inPanel->SetModalResult(mrIgnore);
    ShowForm();
    ClickOn(inPanel);
    EXPECT_EQ(mrIgnore, Form->ModalResult());

    auto* window = new TWinControl(nullptr);
    window->SetBounds(500, 50, 200, 100);
    auto* b = new TProbeButton(window);
    b->SetParent(window);
    b->SetModalResult(mrOk);
    b->Record(&Log);
    auto* menu = new TRecordingMenu(window);
    b->SetPopupMenu(menu);
    window->Show();
    Backend->Idle();
    ClickOn(b);
    EXPECT_EQ(1, b->Clicks);
    EXPECT_EQ(1u, menu->Points.size());
    delete window;
}

// The menu drops at the bottom-left corner in screen coordinates, once OnClick has run and the
// form has its result.
TEST_F(ButtonTest, PopupMenuDropsBelowTheButtonAfterOnClickAndTheModalResult)
{
    TProbeButton* b = AddLoggedButton("b", 30, 40);
    b->SetModalResult(mrAbort);
    auto* menu = new TRecordingMenu(Form);
    menu->OnShown = [this] { Log.push_back("popup, form result " + std::to_string(Form->ModalResult())); };
    b->SetPopupMenu(menu);
    ShowForm();
    ClickOn(b);
    EXPECT_EQ("b.enter b.click popup, form result 3", Joined(Log));
    ASSERT_EQ(1u, menu->Points.size());
    TPoint origin = Form->Host()->ScreenOrigin();
    EXPECT_EQ(origin.X + 30, menu->Points[0].X);
    EXPECT_EQ(origin.Y + 40 + 23, menu->Points[0].Y);

    // Every way of clicking drops it.
    b->SetCaption("&Menu");
    Backend->TypeAltChar('m');
    b->SetFocus();
    PressKey(VK_SPACE);
    EXPECT_EQ(3u, menu->Points.size());
}

// The popup arrow marks a button with a menu.
TEST_F(ButtonTest, PopupMenuShowsTheArrow)
{
    TProbeButton* b = AddButton("b", 20, 20);
    ShowForm();
    EXPECT_EQ(Face, ScreenColor(b, 100 - 11, 23 / 2 - 1));
    auto* menu = new TRecordingMenu(Form);
    b->SetPopupMenu(menu);
    b->PaintNow();
    Backend->Idle();
    EXPECT_EQ(clBlack, ScreenColor(b, 100 - 11, 23 / 2 - 1));
}

// A handler may free the button; nothing of it is touched afterwards.
TEST_F(ButtonTest, ClickHandlerMayFreeTheButton)
{
    struct TCase {
        const char* Name;
        std::function<void(ButtonTest&, TProbeButton*)> Click;
    };
    const TCase cases[] = {
        {"mouse", [](ButtonTest& t, TProbeButton* b) { t.ClickOn(b); }},
        {"space",
            [](ButtonTest& t, TProbeButton* b) {
                b->SetFocus();
                t.PressKey(VK_SPACE);
            }},
        {"default", [](ButtonTest& t, TProbeButton*) { t.PressKey(VK_RETURN); }},
        {"accelerator", [](ButtonTest& t, TProbeButton*) { t.Backend->TypeAltChar('f'); }},
    };
    ShowForm();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TProbeButton* b = AddButton("b", 20, 20);
        b->SetCaption("&Free");
        b->SetDefault(true);
        b->SetModalResult(mrOk);
        b->SetPopupMenu(new TRecordingMenu(Form));
        TComponentGuard alive(b);
        b->OnClick = [b](TObject*) { delete b; };
        c.Click(*this, b);
        EXPECT_FALSE(alive.Alive());
    }
}

}
