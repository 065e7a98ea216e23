// Exceptions that leave event handlers: caught by the dispatch, reported in a message box
// with the application's title, and the program goes on.
#include "FormsFixture.h"

#include "platform/stdctrls/Image.h"

class ExceptionReportTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        Main = NewForm("Main", 300, 120);
        Main->SetBounds(20, 20, 300, 120);
        Raiser = AddButton(Main, "Raiser", 20, 20);
        // Counts before it throws, so the failing click is included. Only the first click since
        // Clicks was last 0 throws; later ones pass quietly, which is how the tests see that the
        // program goes on.
        Raiser->OnClick = [this](TObject*) {
            if (++Clicks == 1)
                throw Exception("Whoops...");
        };
        Closer = AddButton(Main, "Closer", 120, 20);
        Closer->OnClick = [this](TObject*) { Main->Close(); };
    }
    // For use while a box is open: it goes through ActiveMessageBox without a check, so callers
    // test that for null first.
    TButton* OkOfTheBox() const { return dynamic_cast<TButton*>(ActiveMessageBox()->FindComponent("OK")); }

    TForm* Main = nullptr;
    TButton* Raiser = nullptr;
    TButton* Closer = nullptr;
    int Clicks = 0;
};

TEST_F(ExceptionReportTest, AnExceptionFromOnClickShowsTheBoxAndTheNextClickStillWorks)
{
    // Count keeps running from test to test, so the tests compare it with its value before the
    // click and not with a fixed number.
    int before = LastMessageBox().Count;
    Script({
        [&] { ClickMiddle(Raiser); }, // the box's own loop runs the next steps
        [&] {
            TCustomForm* box = ActiveMessageBox();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(LastMessageBox().Text, "Whoops...") << "ends in a full stop already";
            EXPECT_EQ(LastMessageBox().Caption, "Forms test");
            EXPECT_EQ(LastMessageBox().Type, mtError);
            EXPECT_EQ(Backend->TopWindow()->Caption(), "Forms test");
            EXPECT_TRUE(box->Modal());
            // The error icon: a red disc with a white cross through its middle.
            auto* icon = dynamic_cast<TImage*>(box->FindComponent("Image"));
            ASSERT_NE(icon, nullptr);
            // Three points tell the icon's parts apart: (6, 16) is on the middle row, left of the
            // cross and still on the disc, (16, 16) is where the strokes meet, and (0, 0) is the
            // corner outside the disc, where the form shows through.
            EXPECT_EQ(ScreenColor(icon, 6, 16), clRed);
            EXPECT_EQ(ScreenColor(icon, 16, 16), clWhite);
            EXPECT_EQ(ScreenColor(icon, 0, 0), ColorToRGB(clBtnFace));
            SaveScreen("exception_report");
            ASSERT_NE(OkOfTheBox(), nullptr);
            EXPECT_TRUE(OkOfTheBox()->Focused());
            ClickMiddle(OkOfTheBox());
        },
        [&] {
            EXPECT_EQ(ActiveMessageBox(), nullptr);
            EXPECT_EQ(LastMessageBox().Result, mrOk);
            // The second click does not throw. Had the first exception damaged the dispatch,
            // Clicks would not reach 2.
            ClickMiddle(Raiser);
            EXPECT_EQ(Clicks, 2);
            EXPECT_EQ(LastMessageBox().Count, before + 1) << "no second report";
            // Closes the main form, which is what lets Run return.
            ClickMiddle(Closer);
        },
    });
    App->Run();
    EXPECT_EQ(StepsRun(), 3u);
}

TEST_F(ExceptionReportTest, EnterAndEscapeCloseTheBoxToo)
{
    for (int key : {VK_RETURN, VK_ESCAPE}) {
        SCOPED_TRACE(key);
        // Back to 0, so that the handler throws again for the second key.
        Clicks = 0;
        // There is no Run in this test to show the main form, so it is shown by hand before it can
        // be clicked.
        Main->Show();
        Script({
            [&] { ClickMiddle(Raiser); },
            [&] {
                ASSERT_NE(ActiveMessageBox(), nullptr);
                Backend->PressKey(key);
            },
        });
        // One turn of the loop: the click's report runs the box's own loop inside it.
        App->HandleMessage();
        EXPECT_EQ(ActiveMessageBox(), nullptr);
        EXPECT_EQ(LastMessageBox().Result, mrOk) << "the lone OK button answers Escape too";
    }
}

TEST_F(ExceptionReportTest, OnExceptionTakesTheReportInsteadOfTheBox)
{
    std::string seen;
    // The sender is the application, not the button whose handler threw. The text is copied into
    // seen, because the exception is gone once the report is over.
    App->OnException = [&](TObject* sender, const std::exception& e) {
        EXPECT_EQ(sender, App.get());
        seen = e.what();
    };
    int before = LastMessageBox().Count;
    Main->Show();
    // Needs no script: with OnException set no box opens, so the click returns by itself. The
    // unchanged count afterwards confirms it.
    ClickMiddle(Raiser);
    EXPECT_EQ(seen, "Whoops...");
    EXPECT_EQ(LastMessageBox().Count, before);
}

TEST(ExceptionReportText, AddsAFullStopUnlessThereIsOne)
{
    struct TCase {
        const char* Message;
        const char* Shown;
    };
    // Nothing but a full stop at the end counts, so "Why?" becomes "Why?." with both marks. An
    // empty message stays empty and does not turn into a lone full stop.
    const TCase cases[] = {
        {"Whoops...", "Whoops..."},
        {"Invalid class typecast", "Invalid class typecast."},
        {"Done.", "Done."},
        {"Why?", "Why?."},
        {"", ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ExceptionReportText(c.Message), c.Shown) << '"' << c.Message << '"';
}

TEST_F(ExceptionReportTest, AReportThatFailsItselfGoesToStderr)
{
    // The handler that should report fails as well. Its exception must not escape from the
    // dispatch either, so both messages end up in one line on stderr, the first one with its text
    // unchanged.
    App->OnException = [](TObject*, const std::exception&) { throw Exception("no screen left"); };
    Main->Show();
    testing::internal::CaptureStderr();
    ClickMiddle(Raiser);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Forms test: Whoops... (and the report failed: no screen left)\n");
    // This click does not throw, and it arrives: the failed report has left the dispatch working.
    ClickMiddle(Raiser);
    EXPECT_EQ(Clicks, 2) << "the program goes on";
}
