// wyform snap of the example dialog, as the README shows it and test.sh compares it.
#include "FormFile.h"
#include "FormScreen.h"

#include "tests/support/Golden.h"

#include <gtest/gtest.h>

namespace {

const std::string Example = std::string(WY_SOURCE_DIR) + "/examples/hello-dialog/HelloDialog.dfm";

}

TEST(WyformSnap, ExampleDialog)
{
    TFormFile file(Example);
    TFormScreen screen(file.Form());
    EXPECT_TRUE(Golden::MatchesGolden("hello_dialog", screen.Capture()));
}

// The states come from real input: the pressed button is down and its group follows it.
TEST(WyformSnap, InputStates)
{
    TFormFile file(Example, {ParsePropertySetting("Greeting.Caption='Hallo, Welt!'")});
    TFormScreen screen(file.Form());
    screen.Focus("CancelButton");
    screen.Press("GermanButton");
    const TBitmap picture = screen.Capture();
    EXPECT_TRUE(Golden::MatchesGolden("hello_dialog_pressed", ScaledBitmap(picture, 2)));
    EXPECT_THROW(screen.Hover("MoreMenu"), Exception) << "not a control";
    EXPECT_THROW(screen.Focus("Greeting"), Exception) << "a label takes no focus";
    EXPECT_THROW(screen.Press("Nobody"), Exception);
}
