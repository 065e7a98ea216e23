// ShowModal: the result a button, a key or the close box hands back; other windows blocked
// meanwhile; refusals by OnCloseQuery; misuse.
#include "FormsFixture.h"

namespace {

// Opens a three-button dialog and acts on it from inside ShowModal. That call does not return
// until the dialog has closed, so a test first hands its steps to Script, then calls ShowModal and
// compares what it returns. The pointers in a TDialog stay usable afterwards, since closing hides
// the form and does not free it. Tests that need no modal loop use Show.
struct TDialog {
    TForm* Form;
    TButton* Ok;
    TButton* Cancel;
    TButton* Retry; // no modal result of its own: its OnClick sets the form's
};

}

class ModalTest : public FormsTest {
protected:
    TDialog MakeDialog()
    {
        TForm* form = NewForm("Dialog", 260, 80);
        form->SetBorderStyle(bsDialog);
        form->SetPosition(poScreenCenter);
        TDialog d{form, AddButton(form, "OK", 10, 40, mrOk), AddButton(form, "Cancel", 90, 40, mrCancel), AddButton(form, "Retry", 170, 40)};
        d.Ok->SetDefault(true);
        d.Cancel->SetCancel(true);
        // The form pointer is captured by value because the handler runs long after this
        // function's locals are gone.
        d.Retry->OnClick = [form](TObject*) { form->SetModalResult(mrRetry); };
        return d;
    }
};

TEST_F(ModalTest, ReturnsTheResultOfWhatClosedIt)
{
    struct TCase {
        const char* Name;
        std::function<void(TDialog&)> Act;
        TModalResult Expected;
    };
    const TCase cases[] = {
        {"click OK", [this](TDialog& d) { ClickMiddle(d.Ok); }, mrOk},
        {"click Cancel", [this](TDialog& d) { ClickMiddle(d.Cancel); }, mrCancel},
        {"OnClick sets the form's result", [this](TDialog& d) { ClickMiddle(d.Retry); }, mrRetry},
        {"Enter on the default button", [this](TDialog&) { Backend->PressKey(VK_RETURN); }, mrOk},
        {"Escape on the cancel button", [this](TDialog&) { Backend->PressKey(VK_ESCAPE); }, mrCancel},
        {"close box", [this](TDialog&) { Backend->TopWindow()->Events()->CloseRequested(); }, mrCancel},
        {"Close", [](TDialog& d) { d.Form->Close(); }, mrCancel},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TDialog d = MakeDialog();
        // The step may capture d and c by reference, as it runs while ShowModal below is still on
        // the stack.
        Script({[&] {
            ASSERT_TRUE(d.Form->Showing());
            EXPECT_TRUE(d.Form->Modal());
            EXPECT_EQ(d.Form->ActiveControl(), d.Ok) << "the first control in tab order takes the focus";
            c.Act(d);
        }});
        EXPECT_EQ(d.Form->ShowModal(), c.Expected);
        EXPECT_FALSE(d.Form->Visible());
        EXPECT_FALSE(d.Form->Modal());
        delete d.Form;
    }
}

TEST_F(ModalTest, OtherWindowsGetNoInputMeanwhile)
{
    TForm* main = NewForm("Main", 400, 300);
    // Both windows get fixed places that do not overlap, the dialog starting at (450, 350), so the
    // click on Counter lands on the main window and not on the dialog.
    main->SetPosition(poDesigned);
    main->SetBounds(0, 0, 400, 300);
    TButton* counter = AddButton(main, "Counter", 10, 10);
    int clicks = 0;
    counter->OnClick = [&](TObject*) { ++clicks; };
    main->Show();
    TDialog d = MakeDialog();
    d.Form->SetPosition(poDesigned);
    d.Form->SetBounds(450, 350, 260, 80);
    Script({[&] {
        EXPECT_FALSE(main->Enabled());
        ClickMiddle(counter);
        Backend->TopWindow()->Events()->CloseRequested(); // the dialog's, which is on top
        EXPECT_TRUE(d.Form->Visible()) << "close waits for the loop";
    }});
    EXPECT_EQ(d.Form->ShowModal(), mrCancel);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(main->Enabled());
    // The same click now counts, which shows that the zero above came from the blocking and not
    // from a missed point.
    ClickMiddle(counter);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ModalTest, OnCloseQueryAndOnCloseCanKeepItOpen)
{
    TDialog d = MakeDialog();
    int queries = 0;
    // The first click is refused here and never reaches OnClose. The second passes the query but
    // gets caNone, and the third passes both, which makes three queries and two closes.
    d.Form->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = ++queries > 1; };
    int closes = 0;
    d.Form->OnClose = [&](TObject*, TCloseAction& action) {
        if (++closes == 1)
            action = caNone;
    };
    Script({
        [&] { ClickMiddle(d.Ok); },                            // refused by OnCloseQuery
        [&] { EXPECT_TRUE(d.Form->Showing()); ClickMiddle(d.Ok); }, // refused by OnClose
        [&] { EXPECT_TRUE(d.Form->Showing()); ClickMiddle(d.Cancel); },
    });
    // The two refused clicks were on OK, so mrCancel also shows that no result of a refused
    // attempt is kept.
    EXPECT_EQ(d.Form->ShowModal(), mrCancel);
    EXPECT_EQ(queries, 3);
    EXPECT_EQ(closes, 2);
}

TEST_F(ModalTest, AVisibleFormCannotBeShownModally)
{
    TDialog d = MakeDialog();
    d.Form->Show();
    // Nothing is scripted, because the exception has to come before the modal loop starts.
    EXPECT_THROW(d.Form->ShowModal(), EInvalidOperation);
}

TEST_F(ModalTest, TerminatingTheApplicationEndsTheModalLoop)
{
    TDialog d = MakeDialog();
    Script({[&] { App->Terminate(); }});
    // A caller cannot tell termination from a cancel by the result alone.
    EXPECT_EQ(d.Form->ShowModal(), mrCancel);
}

TEST_F(ModalTest, ActiveControlIsFocusedOnShowAndFollowsTheFocus)
{
    TDialog d = MakeDialog();
    // Replaces the default choice, which would be OK as the first in tab order.
    d.Form->SetActiveControl(d.Cancel);
    EXPECT_FALSE(d.Cancel->Focused()) << "not before the form shows";
    d.Form->Show();
    EXPECT_TRUE(d.Cancel->Focused());
    Backend->PressKey(VK_TAB);
    EXPECT_EQ(d.Form->ActiveControl(), d.Retry);
    TForm* other = NewForm("Other");
    TButton* foreign = AddButton(other, "Foreign", 0, 0);
    EXPECT_THROW(d.Form->SetActiveControl(foreign), EInvalidOperation);
    // Retry is the active control by now, so the form must drop its pointer when the button is
    // destroyed.
    delete d.Retry;
    EXPECT_EQ(d.Form->ActiveControl(), nullptr);
}

TEST_F(ModalTest, ADialogCentredOnTheScreenKeepsItsPlaceWhenResized)
{
    TDialog d = MakeDialog();
    d.Form->Show();
    TRect b = Backend->TopWindow()->ClientBounds();
    EXPECT_EQ(b, Bounds((800 - 260) / 2, (600 - 80) / 2, 260, 80));
    EXPECT_EQ(d.Form->Left(), b.Left);
    EXPECT_FALSE(Backend->TopWindow()->Params().Sizeable) << "a dialog frame is fixed";
    d.Form->SetClientHeight(100);
    // The top stays at 260 while the height grows from 80 to 100; centring again would move it to
    // 250.
    EXPECT_EQ(Backend->TopWindow()->ClientBounds(), Bounds(b.Left, b.Top, 260, 100));
}
