// A speed button's popup menu opened by its accelerator (Alt+M) while Alt is held: the releases
// of the letter and of Alt that follow are not the user closing it; it stays open until the
// user chooses or dismisses, by the keys as by the pointer.
#include "FormsFixture.h"

#include "pack/WySpeedButton.h"
#include "platform/forms/PopupMenuWindow.h"

namespace {

class MenuAcceleratorTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        Main = NewForm("Main", 300, 150);
        Menu = new TPopupMenu(Main);
        for (const char* caption : {"Good morning", "Good night"}) {
            auto* item = new TMenuItem(Main);
            item->SetCaption(caption);
            item->OnClick = [this, caption](TObject*) { Chosen.push_back(caption); };
            Menu->Items()->Add(item);
        }
        auto* more = Add<TWySpeedButton>(Main, "MoreButton", 20, 20, 72, 25);
        more->SetCaption("&More");
        more->SetPopupMenu(Menu);
        Main->Show();
        Backend->Idle();
    }
    // Alt goes down, then M with it: the menu opens while both are held; `inMenu` runs then.
    void AltM(std::function<void()> inMenu)
    {
        Script({[&] {
            ASSERT_NE(TPopupMenuWindow::Current(), nullptr) << "Alt+M opened no menu";
            inMenu();
        }});
        Backend->KeyDown(VK_MENU, {ssAlt});
        Backend->KeyDown('M', {ssAlt});
        Backend->TypeAltChar('m');
        EXPECT_EQ(StepsRun(), 1u);
        EXPECT_EQ(TPopupMenuWindow::Current(), nullptr) << "the menu is still open";
    }

    TForm* Main = nullptr;
    TPopupMenu* Menu = nullptr;
    std::vector<std::string> Chosen;
};

}

TEST_F(MenuAcceleratorTest, TheKeysReleasedAfterAltMLeaveTheMenuOpen)
{
    struct TCase {
        const char* Name;
        std::function<void(THeadlessBackend*)> Then;
        std::vector<std::string> Chosen;
    };
    const TCase cases[] = {
        {"Down and Enter choose", [](THeadlessBackend* b) {
             b->PressKey(VK_DOWN);
             b->PressKey(VK_RETURN);
         }, {"Good morning"}},
        {"Escape dismisses", [](THeadlessBackend* b) { b->PressKey(VK_ESCAPE); }, {}},
        {"a fresh Alt dismisses", [](THeadlessBackend* b) { b->PressKey(VK_MENU, {ssAlt}); }, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Chosen.clear();
        AltM([&] {
            Backend->KeyUp('M', {ssAlt});
            Backend->KeyUp(VK_MENU, {});
            TPopupMenuWindow* menu = TPopupMenuWindow::Current();
            ASSERT_NE(menu, nullptr);
            ASSERT_FALSE(menu->Closed()) << "the releases closed the menu";
            c.Then(Backend);
        });
        EXPECT_EQ(Chosen, c.Chosen);
    }
}
