// The example dialog in a real window: Alt+M opens the "More" button's menu, which takes the
// focus while Alt is still held; the menu stays open once both keys are up, and the keys go on to
// it: Down and Enter choose its first item, Escape then ends the dialog.
#include "DesktopFixture.h"

namespace {

using namespace desktop;

// Client coordinates of the dialog: the greeting, and where the menu opens below "More".
constexpr int GreetingLeft = 16, GreetingTop = 16, GreetingWidth = 298, GreetingHeight = 24;
constexpr int MenuLeft = 250, MenuTop = 86, MenuWidth = 100, MenuHeight = 50;

class MenuAcceleratorTest : public DesktopTest {
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Dialog = Start(HELLO_DIALOG_PATH);
        auto g = WaitForWindow("Hello");
        ASSERT_TRUE(g) << "the dialog did not open";
        Form = *g;
        ASSERT_TRUE(WaitForPaint(Form)) << "the dialog was not painted";
    }

    std::vector<std::uint32_t> MenuArea(const TScreenshot& shot) const
    {
        return Area(shot, Form.X + MenuLeft, Form.Y + MenuTop, MenuWidth, MenuHeight);
    }
    std::vector<std::uint32_t> Greeting(const TScreenshot& shot) const
    {
        return Area(shot, Form.X + GreetingLeft, Form.Y + GreetingTop, GreetingWidth, GreetingHeight);
    }

    std::unique_ptr<TProcess> Dialog;
    TGeometry Form;
};

}

TEST_F(MenuAcceleratorTest, AltMOpensTheMenuAndItStaysOpenAfterTheKeysComeUp)
{
    auto closed = Screenshot();
    ASSERT_TRUE(closed);
    Xdotool({"key", "alt+m"});
    auto opened = WaitForChange(MenuArea(*closed), Form.X + MenuLeft, Form.Y + MenuTop, MenuWidth, MenuHeight);
    ASSERT_TRUE(opened) << "Alt+M opened no menu";
    SaveWindow(*opened, TGeometry{"", Form.X, Form.Y, Form.Width, Form.Height}, "hello-dialog-menu");
    std::this_thread::sleep_for(500ms);
    auto later = Screenshot();
    ASSERT_TRUE(later);
    EXPECT_EQ(MenuArea(*later), MenuArea(*opened)) << "the menu closed again";

    Xdotool({"key", "Down", "key", "Return"});
    auto chosen = WaitForChange(Greeting(*later), Form.X + GreetingLeft, Form.Y + GreetingTop, GreetingWidth, GreetingHeight);
    EXPECT_TRUE(chosen) << "Down and Enter chose no item";
    if (chosen) {
        EXPECT_EQ(MenuArea(*chosen), MenuArea(*closed)) << "the menu stays after its item was chosen";
    }
    Xdotool({"key", "Escape"});
    EXPECT_EQ(Dialog->Wait(5s), std::optional<int>(0));
}
