// Message dialogs: captions by type, the row of buttons and which of them answer Enter and
// Escape, and the fallback without a back-end.
#include "FormsFixture.h"

#include "platform/stdctrls/Label.h"

#include <cstdlib>

TEST_F(FormsTest, MessageDlgButtonsCaptionsAndTheKeysThatAnswer)
{
    struct TCase {
        const char* Name;
        TMsgDlgType Type;
        TMsgDlgButtons Buttons;
        std::vector<std::string> Row; // button names, left to right
        const char* Caption;
        int Key;
        TModalResult Result;
    };
    // Escape takes Cancel where there is one, then No, and a lone OK answers it as well. Enter
    // takes Yes in the first row and Abort, the first of its three, in the error row.
    const TCase cases[] = {
        {"confirmation, Enter", mtConfirmation, {mbYes, mbNo, mbCancel}, {"Yes", "No", "Cancel"}, "Confirm", VK_RETURN, mrYes},
        {"confirmation, Escape picks Cancel", mtConfirmation, {mbYes, mbNo, mbCancel}, {"Yes", "No", "Cancel"}, "Confirm", VK_ESCAPE, mrCancel},
        {"without Cancel, Escape picks No", mtWarning, {mbYes, mbNo}, {"Yes", "No"}, "Warning", VK_ESCAPE, mrNo},
        {"information, a lone OK", mtInformation, {mbOK}, {"OK"}, "Information", VK_ESCAPE, mrOk},
        {"error, retry", mtError, {mbAbort, mbRetry, mbIgnore}, {"Abort", "Retry", "Ignore"}, "Error", VK_RETURN, mrAbort},
        {"custom takes the title", mtCustom, {mbOK, mbCancel}, {"OK", "Cancel"}, "Forms test", VK_ESCAPE, mrCancel},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The step is queued before MessageDlg is called, because that call returns only once the
        // box has been answered. The step runs while the box is showing and ends it with the key.
        Script({[&] {
            TCustomForm* box = ActiveMessageBox();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->Caption(), c.Caption);
            EXPECT_EQ(box->BorderStyle(), bsDialog);
            // Starting at -1 lets the first button stand at 0. Each further button must lie to the
            // right of the one before, which checks the order without fixing any distances.
            int left = -1;
            for (const std::string& name : c.Row) {
                auto* b = dynamic_cast<TButton*>(box->FindComponent(name));
                ASSERT_NE(b, nullptr) << name;
                EXPECT_GT(b->Left(), left) << name;
                left = b->Left();
            }
            auto* text = dynamic_cast<TLabel*>(box->FindComponent("Message"));
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->Caption(), "Really?");
            // Each type but mtCustom brings a picture.
            EXPECT_EQ(box->FindComponent("Image") != nullptr, c.Type != mtCustom);
            Backend->PressKey(c.Key);
        }});
        EXPECT_EQ(MessageDlg("Really?", c.Type, c.Buttons), c.Result);
        // The record of the last box outlives the box itself, so its result can still be compared
        // after the answer.
        EXPECT_EQ(LastMessageBox().Result, c.Result);
    }
}

TEST_F(FormsTest, MessageBoxFlagsChooseButtonsAndIconAndAClickAnswers)
{
    Script({[&] {
        auto* no = dynamic_cast<TButton*>(ActiveMessageBox()->FindComponent("No"));
        ASSERT_NE(no, nullptr);
        ClickMiddle(no);
    }});
    EXPECT_EQ(MessageBox("Save the changes?", "Editor", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(LastMessageBox().Caption, "Editor");
    // MB_ICONQUESTION maps to mtConfirmation, yet the caption stays the one passed in instead of
    // that type's "Confirm".
    EXPECT_EQ(LastMessageBox().Type, mtConfirmation);
}

TEST_F(FormsTest, TheDefaultButtonFlagChoosesWhatEnterPresses)
{
    struct TCase {
        const char* Name;
        unsigned Flags;
        const char* Default; // the button with the default frame and the focus
        int Result;          // Enter's answer
    };
    // A default flag that points past the last button falls back to the first: MB_DEFBUTTON3 with
    // only Yes and No gives Yes, and MB_DEFBUTTON2 with a lone OK gives OK.
    const TCase cases[] = {
        {"first", MB_YESNO | MB_DEFBUTTON1, "Yes", IDYES},
        {"second", MB_YESNO | MB_DEFBUTTON2, "No", IDNO},
        {"second of three, with an icon", MB_ABORTRETRYIGNORE | MB_ICONSTOP | MB_DEFBUTTON2, "Retry", IDRETRY},
        {"third", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3, "Cancel", IDCANCEL},
        {"a third of two is the first", MB_YESNO | MB_DEFBUTTON3, "Yes", IDYES},
        {"a fourth of three is the first", MB_YESNOCANCEL | MB_DEFBUTTON4, "Yes", IDYES},
        {"a second of one is the first", MB_OK | MB_DEFBUTTON2, "OK", IDOK},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Script({[&] {
            TCustomForm* box = ActiveMessageBox();
            ASSERT_NE(box, nullptr);
            // All the buttons are compared, not just the expected one, so a second button with the
            // default frame or the focus fails the test too.
            for (TControl* control : box->ControlList())
                if (auto* b = dynamic_cast<TButton*>(control)) {
                    EXPECT_EQ(b->Default(), b->Name() == c.Default) << b->Name();
                    EXPECT_EQ(b->Focused(), b->Name() == c.Default) << b->Name();
                }
            Backend->PressKey(VK_RETURN);
        }});
        EXPECT_EQ(MessageBox("Replace it?", "Editor", c.Flags), c.Result);
    }
}

TEST_F(FormsTest, LongTextWrapsAtHalfTheScreen)
{
    // Forty times five characters make a text of 200, far too long for one line within the limit
    // of 400 pixels.
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "word ";
    // The dialog is only built and measured, never shown, and the caller owns it.
    std::unique_ptr<TCustomForm> box(CreateMessageDialog(text, mtInformation, {mbOK}));
    auto* label = dynamic_cast<TLabel*>(box->FindComponent("Message"));
    ASSERT_NE(label, nullptr);
    EXPECT_LE(label->Width(), 400);
    EXPECT_GT(label->Height(), 2 * 13);
    // The box has to be wide enough for the wrapped label, or the ends of its lines would be cut
    // off.
    EXPECT_GE(box->ClientWidth(), label->Left() + label->Width());
}

TEST_F(FormsTest, WithoutABackEndTheTextGoesToStderrAndTheDefaultAnswers)
{
    SetBackend(nullptr);
    // The fixture's pointer is cleared together with the back-end, so that nothing goes on using
    // one that is no longer installed.
    Backend = nullptr;
    testing::internal::CaptureStderr();
    // Yes answers although No is named first, and in the next call MB_DEFBUTTON2 makes it No: the
    // fallback gives the answer that Enter would have given on a screen.
    EXPECT_EQ(MessageDlg("No screen", mtWarning, {mbNo, mbYes}), mrYes);
    EXPECT_EQ(MessageBox("Replace it?", "Editor", MB_YESNO | MB_DEFBUTTON2), IDNO);
    // MessageDlg puts the caption of its type before the text, MessageBox the caption it was
    // given.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Warning: No screen\nEditor: Replace it?\n");
}
