// Start-up and end: CreateForm and the main form, Run until the main form closes, the close
// protocol, deferred freeing and the default title.
#include "FormsFixture.h"

namespace {

// A form class whose constructor binds OnCreate, as a form of a program does.
class TCountingForm : public TForm {
public:
    explicit TCountingForm(TComponent* owner)
        : TForm(owner)
    {
        // The handler is bound inside the constructor, so the event can reach it only when it
        // fires after construction has finished. Created belongs to the one form, so each form can
        // be asked how often its own OnCreate ran.
        OnCreate = [this](TObject*) { ++Created; };
        OnDestroy = [](TObject*) { ++Destroyed; };
    }
    int Created = 0;
    // Static, because it is read after the forms are gone. A test that uses it sets it back to 0
    // first.
    static inline int Destroyed = 0;
};

}

TEST_F(FormsTest, CreateFormMakesTheFirstFormTheMainOneAndFiresOnCreateOnce)
{
    TCountingForm* first = nullptr;
    TCountingForm* second = nullptr;
    App->CreateForm(first);
    App->CreateForm(second);
    EXPECT_EQ(App->MainForm(), first);
    EXPECT_EQ(first->Owner(), App.get());
    EXPECT_EQ(first->Created, 1);
    EXPECT_EQ(second->Created, 1);
    // A further call must not fire OnCreate again: the count stays at 1.
    first->AfterConstruction();
    EXPECT_EQ(first->Created, 1);
    // Forms start hidden, in the face colour, with the dialog font.
    EXPECT_FALSE(first->Visible());
    EXPECT_EQ(first->Color(), clBtnFace);
    EXPECT_EQ(first->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(first->Font()->Height(), -11);

    TCountingForm::Destroyed = 0;
    // The application owns both forms and destroys them with itself, so first and second dangle
    // from here on and the static count is what is left to read: two forms, 2.
    App.reset();
    EXPECT_EQ(TCountingForm::Destroyed, 2);
}

TEST_F(FormsTest, RunShowsTheMainFormAndReturnsWhenItCloses)
{
    TForm* form = NewForm("Main");
    TButton* close = AddButton(form, "Close", 100, 60);
    close->OnClick = [&](TObject*) { form->Close(); };
    int closeEvents = 0;
    // The action arrives as caHide, the same value that merely hides a second form. For the main
    // form the close ends Run all the same.
    form->OnClose = [&](TObject*, TCloseAction& action) {
        ++closeEvents;
        EXPECT_EQ(action, caHide);
    };
    // The steps have to be handed over before Run, which does not return until the main form
    // closes. The click in this one step closes it, so StepsRun ends at 1.
    Script({[&] {
        ASSERT_TRUE(form->Showing());
        ASSERT_NE(Backend->TopWindow(), nullptr);
        EXPECT_EQ(Backend->TopWindow()->Caption(), "Main");
        ClickMiddle(close);
    }});
    App->Run();
    EXPECT_TRUE(App->Terminated());
    EXPECT_EQ(closeEvents, 1);
    EXPECT_EQ(StepsRun(), 1u);
}

TEST_F(FormsTest, TheCloseBoxOfTheMainFormEndsRunUnlessCloseQueryRefuses)
{
    TForm* form = NewForm("Main");
    bool allow = false;
    int queries = 0;
    // Refuses as long as allow is false. Both variables are captured by reference, so a later step
    // can change the answer.
    form->OnCloseQuery = [&](TObject*, bool& canClose) {
        ++queries;
        canClose = allow;
    };
    // Goes in through the window's own events, as a click on the frame's close box does, and not
    // through Close of the form.
    auto closeBox = [&] { Backend->TopWindow()->Events()->CloseRequested(); };
    Script({
        closeBox,
        [&] {
            EXPECT_FALSE(App->Terminated());
            EXPECT_TRUE(form->Showing());
            allow = true;
            // Asks a second time, now with allow set. The refused request and this one make the 2
            // queries expected after Run.
            closeBox();
        },
    });
    App->Run();
    EXPECT_EQ(queries, 2);
    EXPECT_TRUE(App->Terminated());
}

TEST_F(FormsTest, RunWithoutAMainFormReturnsAtOnce)
{
    // No form is created, so Run has nothing to wait for and must come back without running a
    // step.
    Script({});
    App->Run();
    EXPECT_EQ(StepsRun(), 0u);
}

// Close of a form that is not the main one, by what OnClose leaves in Action.
TEST_F(FormsTest, CloseActionsOfASecondForm)
{
    struct TCase {
        const char* Name;
        TCloseAction Action;
        bool VisibleAfter;
        bool AliveAfterLoopTurn;
    };
    const TCase cases[] = {
        {"hide", caHide, false, true},
        {"none", caNone, true, true},
        {"free", caFree, false, false},
        {"minimize", caMinimize, false, true},
    };
    // Created ahead of the forms under test, so that none of them is the main form; closing one of
    // those would end the application, which the last check rules out.
    NewForm("Main")->Show();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TForm* form = NewForm(std::string("Second") + c.Name);
        form->Show();
        form->OnClose = [&](TObject*, TCloseAction& action) { action = c.Action; };
        // Tells whether the form still exists without touching the form pointer, which dangles
        // once a caFree form has been freed.
        TComponentGuard alive(form);
        form->Close();
        // A freed form stays until the event that closed it has been handled.
        ASSERT_TRUE(alive.Alive());
        if (c.Action != caFree) {
            EXPECT_EQ(form->Visible(), c.VisibleAfter);
        }
        // The deferred freeing happens in this turn of the loop. For caFree the guard goes from
        // alive to gone here; for the other three actions it stays alive.
        App->ProcessMessages();
        EXPECT_EQ(alive.Alive(), c.AliveAfterLoopTurn);
        // A form that was hidden, kept or minimized is still there and is deleted by hand, so that
        // the next case starts with the main form alone.
        if (alive.Alive())
            delete form;
    }
    EXPECT_FALSE(App->Terminated());
}

TEST_F(FormsTest, TheDefaultTitleIsTheExecutablesName)
{
    // An empty title means none is set, and Title falls back to the executable's name. The
    // expected text therefore depends on the test program being called test_forms.
    App->SetTitle("");
    EXPECT_EQ(App->Title(), "test_forms");
    App->SetTitle("Mine");
    EXPECT_EQ(App->Title(), "Mine");
}

TEST_F(FormsTest, GetParentFormIsTheTopMostParentWhenItIsAForm)
{
    TForm* form = NewForm("Main");
    auto* outer = Add<TCustomControl>(form, "Outer", 10, 10, 200, 100);
    auto* inner = AddButton(outer, "Inner", 5, 5);
    EXPECT_EQ(GetParentForm(inner), form);
    EXPECT_EQ(GetParentForm(form), form);
    EXPECT_EQ(GetParentForm(nullptr), nullptr);

    // A window that is no form and has no parent: the climb from the button ends at it, and the
    // answer is null. It is declared before the button, so the button is destroyed first, while
    // its parent still exists.
    TWinControl window(nullptr);
    TButton loose(nullptr);
    loose.SetParent(&window);
    EXPECT_EQ(GetParentForm(&loose), nullptr);
    EXPECT_EQ(GetParentForm(static_cast<TControl*>(new TButton(form))), nullptr) << "a control without a parent has no form";
}

// What showing sets off (the focus, the place the desktop gives the window) goes into the first
// frame, which is presented once.
TEST_F(FormsTest, TheFirstFrameOfTheMainFormIsPresentedOnce)
{
    TForm* form = NewForm("Main");
    TButton* ok = AddButton(form, "OK", 100, 60);
    // Reset after the form and its button are built, so that the count covers just what Run and
    // showing the form present.
    Backend->ResetCounters();
    Script({[&] {
        EXPECT_TRUE(ok->Focused());
        // By the time the first step runs, the focus is already set and the frame is out. The same
        // count after Run shows that no second frame followed.
        EXPECT_EQ(Backend->PresentCalls(), 1);
        App->Terminate();
    }});
    App->Run();
    EXPECT_EQ(Backend->PresentCalls(), 1);
}

TEST_F(FormsTest, OnShowRunsBeforeTheWindowAppearsOnHideAfterItWent)
{
    TForm* form = NewForm("Shown");
    std::vector<std::string> log;
    // Each entry records whether a window was up at the moment of the event, so the log holds the
    // order of event and window as well as the events themselves.
    form->OnShow = [&](TObject*) { log.push_back(std::string("show, window ") + (Backend->TopWindow() ? "up" : "none")); };
    form->OnHide = [&](TObject*) { log.push_back(std::string("hide, window ") + (Backend->TopWindow() ? "up" : "none")); };
    form->Show();
    // Showing a form that is already shown fires nothing: the log ends with one show entry, not
    // two.
    form->Show();
    form->SetCaption("Renamed");
    EXPECT_EQ(Backend->TopWindow()->Caption(), "Renamed");
    form->Hide();
    EXPECT_EQ(log, (std::vector<std::string>{"show, window none", "hide, window none"}));
}
