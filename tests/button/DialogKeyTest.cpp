// Default and Cancel through the form's broadcast of dialog keys, the accelerator, and the
// button's own enabled flag, which keeps the platform-level control enabled.
#include "ButtonFixture.h"

namespace {

// The focus sits on a control that passes Enter and Escape on to the form, which offers them
// to its controls in turn: edit, ok (Default), cancel (Cancel), then a probe that logs what
// is left over.
class DialogKeyTest : public ButtonTest {
protected:
    void SetUp() override
    {
        ButtonTest::SetUp();
        Edit = AddKeyProbe("edit", 20, 10);
        Ok = AddLoggedButton("ok", 20, 40);
        Ok->SetDefault(true);
        Cancel = AddLoggedButton("cancel", 130, 40);
        Cancel->SetCancel(true);
        Later = AddKeyProbe("later", 20, 80);
        ShowForm();
        ASSERT_TRUE(Edit->Focused());
    }

    TKeyProbe* Edit = nullptr;
    TProbeButton* Ok = nullptr;
    TProbeButton* Cancel = nullptr;
    TKeyProbe* Later = nullptr;
};

TEST_F(DialogKeyTest, EnterClicksTheDefaultButtonWhateverModifiersAreHeld)
{
    for (TShiftState shift : {TShiftState{}, TShiftState{ssShift}, TShiftState{ssCtrl}, TShiftState{ssAlt}}) {
        SCOPED_TRACE(shift.Bits());
        Log.clear();
        PressKey(VK_RETURN, shift);
        EXPECT_EQ("edit.dialogkey:13 ok.click", Joined(Log));
    }
}

TEST_F(DialogKeyTest, EscapeClicksTheCancelButtonOnlyWithoutModifiers)
{
    struct TCase {
        TShiftState Shift;
        const char* Expected;
    };
    const TCase cases[] = {
        {{}, "edit.dialogkey:27 cancel.click"},
        {{ssShift}, "edit.dialogkey:27 later.dialogkey:27"},
        {{ssCtrl}, "edit.dialogkey:27 later.dialogkey:27"},
        {{ssAlt}, "edit.dialogkey:27 later.dialogkey:27"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Shift.Bits());
        Log.clear();
        PressKey(VK_ESCAPE, c.Shift);
        EXPECT_EQ(c.Expected, Joined(Log));
    }
}

// Nothing but Default is tested for Enter: a Default button that cannot click still takes the
// key, so the controls after it never see it.
TEST_F(DialogKeyTest, DefaultButtonThatCannotClickStillTakesEnter)
{
    struct TCase {
        const char* Name;
        std::function<void(TProbeButton*)> Prepare;
        const char* Expected;
    };
    const TCase cases[] = {
        {"enabled", nullptr, "edit.dialogkey:13 ok.click"},
        {"disabled", [](TProbeButton* b) { b->SetEnabled(false); }, "edit.dialogkey:13"},
        {"invisible", [](TProbeButton* b) { b->SetVisible(false); }, "edit.dialogkey:13"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Ok->SetEnabled(true);
        Ok->SetVisible(true);
        if (c.Prepare)
            c.Prepare(Ok);
        Log.clear();
        PressKey(VK_RETURN);
        EXPECT_EQ(c.Expected, Joined(Log));
        EXPECT_EQ(1, Form->Perform(CM_DIALOGKEY, VK_RETURN, 0));
    }
}

// A Cancel button that cannot click lets Escape go on to the later controls.
TEST_F(DialogKeyTest, CancelButtonThatCannotClickPassesEscapeOn)
{
    for (bool disable : {true, false}) {
        SCOPED_TRACE(disable ? "disabled" : "invisible");
        Cancel->SetEnabled(!disable);
        Cancel->SetVisible(disable);
        Log.clear();
        PressKey(VK_ESCAPE);
        EXPECT_EQ("edit.dialogkey:27 later.dialogkey:27", Joined(Log));
    }
}

// The focused button's own key handling runs after the dialog key went round the form. One
// Enter clicks one button: when the Default button took it, the focused button does not press
// as well; without a Default button the focused one clicks on the way up.
TEST_F(DialogKeyTest, OneEnterClicksOneButton)
{
    Ok->SetFocus();
    Backend->KeyDown(VK_RETURN);
    EXPECT_EQ("edit.dialogkey:13 ok.click", Joined(Log));
    EXPECT_FALSE(LooksPressed(Ok));
    Backend->KeyUp(VK_RETURN);
    EXPECT_EQ("edit.dialogkey:13 ok.click", Joined(Log));

    Log.clear();
    Cancel->SetFocus();
    PressKey(VK_RETURN);
    EXPECT_EQ("edit.dialogkey:13 ok.click", Joined(Log));

    Log.clear();
    Ok->SetDefault(false);
    Backend->KeyDown(VK_RETURN);
    EXPECT_TRUE(LooksPressed(Cancel));
    Backend->KeyUp(VK_RETURN);
    EXPECT_EQ("edit.dialogkey:13 later.dialogkey:13 cancel.click", Joined(Log));
}

// Every button lets go of its press when a dialog key goes round, also one held by the mouse
// while another control has the focus.
TEST_F(DialogKeyTest, DialogKeyLetsGoOfEveryPress)
{
    MoveInto(Cancel);
    Backend->PressMouse();
    ASSERT_TRUE(LooksPressed(Cancel));
    EXPECT_EQ(0, Form->Perform(CM_DIALOGKEY, VK_F1, 0));
    Backend->Idle();
    EXPECT_FALSE(LooksPressed(Cancel));
    Backend->ReleaseMouse();
    EXPECT_EQ("cancel.enter edit.dialogkey:112 later.dialogkey:112", Joined(Log));
}

// ---------------------------------------------------------------------------------------------
// The accelerator

TEST_F(ButtonTest, AcceleratorClicksAndIsTakenOnlyWhenTheButtonCanClick)
{
    struct TCase {
        const char* Name;
        const char* Caption;
        char Key;
        std::function<void(TProbeButton*, TWinControl*)> Prepare;
        int Clicks;
    };
    const TCase cases[] = {
        {"plain", "&Save", 's', nullptr, 1},
        {"other case", "&save", 'S', nullptr, 1},
        {"later letter", "Sa&ve", 'v', nullptr, 1},
        {"other letter", "S&ave", 's', nullptr, 0},
        {"literal ampersand", "&&Save", 's', nullptr, 0},
        {"disabled", "&Save", 's', [](TProbeButton* b, TWinControl*) { b->SetEnabled(false); }, 0},
        {"invisible", "&Save", 's', [](TProbeButton* b, TWinControl*) { b->SetVisible(false); }, 0},
        {"parent not showing", "&Save", 's', [](TProbeButton*, TWinControl* panel) { panel->SetVisible(false); }, 0},
    };
    ShowForm();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* panel = new TWinControl(Form);
        panel->SetParent(Form);
        panel->SetBounds(10, 10, 200, 100);
        TProbeButton* b = AddButton("b", 10, 10, panel);
        b->Record(&Log);
        b->SetCaption(c.Caption);
        if (c.Prepare)
            c.Prepare(b, panel);
        EXPECT_EQ(c.Clicks, Form->Perform(CM_DIALOGCHAR, c.Key, KF_ALTDOWN_BIT));
        Backend->TypeAltChar(c.Key);
        EXPECT_EQ(2 * c.Clicks, b->Clicks);
        delete b;
        delete panel;
    }
}

// The window text, which follows the name, is not the caption and has no accelerator.
TEST_F(ButtonTest, AcceleratorComesFromTheOwnCaptionOnly)
{
    TProbeButton* b = AddLoggedButton("b", 20, 40);
    b->SetText("&Window text");
    ShowForm();
    Backend->TypeAltChar('w');
    EXPECT_EQ(0, b->Clicks);
}

// ---------------------------------------------------------------------------------------------
// The own enabled flag

TEST_F(DialogKeyTest, DisabledButtonIgnoresEveryInputButKeepsTheFocusByTab)
{
    Cancel->SetCaption("&Quit");
    Cancel->SetEnabled(false);
    EXPECT_FALSE(Cancel->Enabled());
    EXPECT_TRUE(Cancel->InputEnabled());

    // A press neither presses nor focuses it.
    MoveInto(Cancel);
    Backend->PressMouse();
    EXPECT_TRUE(Edit->Focused());
    Backend->ReleaseMouse();
    // Its accelerator and Escape pass it by.
    Backend->TypeAltChar('q');
    PressKey(VK_ESCAPE);
    EXPECT_EQ("cancel.enter edit.dialogkey:27 later.dialogkey:27", Joined(Log));

    // Tab still reaches it, and focused it takes neither Enter nor Space.
    Ok->SetDefault(false);
    Ok->SetEnabled(false);
    PressKey(VK_TAB);
    PressKey(VK_TAB);
    ASSERT_TRUE(Cancel->Focused());
    Log.clear();
    PressKey(VK_SPACE);
    PressKey(VK_RETURN);
    EXPECT_EQ("edit.dialogkey:13 later.dialogkey:13", Joined(Log));
    EXPECT_EQ(0, Cancel->Clicks);
}

}
