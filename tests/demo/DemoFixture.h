// The demonstration's main form, loaded from its built-in description by an application of
// the test's own on a headless screen, with pointer helpers in control coordinates and the
// state a user sees: the page shown, the entries down, the title.
#pragma once

#include "demo/Sample.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/controls/Menus.h"
#include "platform/controls/WindowHost.h"
#include "platform/forms/Application.h"
#include "platform/forms/Dialogs.h"
#include "platform/graphics/Graphics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

inline void PrintTo(const TRect& r, std::ostream* os)
{
    *os << "(" << r.Left << "," << r.Top << ")-(" << r.Right << "," << r.Bottom << ")";
}

class DemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Backend = new THeadlessBackend(1024, 768, 32);
        SetBackend(std::unique_ptr<TBackend>(Backend));
        App = std::make_unique<TApplication>();
        Saved = std::exchange(Application, App.get());
        App->Initialize();
        App->CreateForm(Form2);
        ASSERT_NE(Form2, nullptr);
    }
    void TearDown() override
    {
        App.reset();
        Form2 = nullptr;
        Application = Saved;
        SetEventExceptionHandler(nullptr);
        TPopupMenu::SetPresenter(nullptr);
        SetBackend(nullptr);
    }

    void Show()
    {
        Form2->Show();
        Backend->Idle();
    }

    // Points of a control, in its own client coordinates, on the screen.
    static TPoint At(const TControl* c, int x, int y) { return c->ClientToScreen({x, y}); }
    static TPoint Middle(const TControl* c) { return At(c, c->Width() / 2, c->Height() / 2); }
    void Click(const TControl* c)
    {
        TPoint p = Middle(c);
        Backend->Click(p.X, p.Y);
    }
    void Press(const TControl* c)
    {
        TPoint p = Middle(c);
        Backend->MoveMouse(p.X, p.Y);
        Backend->PressMouse();
    }
    void Release()
    {
        Backend->ReleaseMouse();
    }
    // Off the form, so that no control is hot.
    void MoveAway() { Backend->MoveMouse(2, 2); }

    // The four navigation entries, top to bottom.
    std::vector<TWySpeedButton*> Entries() const
    {
        return {Form2->WySpeedButton2, Form2->WySpeedButton3, Form2->WySpeedButton4, Form2->WySpeedButton6};
    }
    // The captions of the buttons among `buttons` that are down.
    template<typename B>
    static std::vector<std::string> DownOf(const std::vector<B*>& buttons)
    {
        std::vector<std::string> down;
        for (B* b : buttons)
            if (b->Down())
                down.push_back(b->Caption());
        return down;
    }
    std::vector<std::string> EntriesDown() const { return DownOf(Entries()); }
    std::string Title() const { return Form2->Panel3->Caption(); }
    // The index of the one page that shows; -1 when none or more than one do.
    int ShownPage() const
    {
        int shown = -1;
        for (int i = 0; i < Form2->Notebook1->PageCount(); ++i)
            if (Form2->Notebook1->Page(i)->Showing()) {
                if (shown >= 0)
                    return -1;
                shown = i;
            }
        return shown;
    }

    // Answers every message box that opens with Enter on its OK button, as a user would.
    void AnswerMessageBoxes()
    {
        App->OnIdle = [this](TObject*, bool& done) {
            if (ActiveMessageBox()) {
                Backend->PressKey(VK_RETURN);
                done = false;
            }
        };
    }

    // Each idle turn of the message loop runs the next step. A turn with no step left means
    // the loop should have ended: the test fails and the application terminates.
    void Script(std::vector<std::function<void()>> steps)
    {
        FSteps = std::move(steps);
        FNext = 0;
        App->OnIdle = [this](TObject*, bool& done) {
            done = false;
            if (ActiveMessageBox()) {
                Backend->PressKey(VK_RETURN);
                return;
            }
            if (FNext < FSteps.size()) {
                FSteps[FNext++]();
                return;
            }
            ADD_FAILURE() << "the message loop went on after the last of " << FSteps.size() << " steps";
            App->Terminate();
        };
    }
    std::size_t StepsRun() const { return FNext; }

    // What the form's window has painted, its client area from the top-left corner.
    TBitmap Snapshot()
    {
        Backend->Idle();
        const TSurface& s = Form2->Host()->Surface();
        TBitmap b(Form2->ClientWidth(), Form2->ClientHeight());
        for (int y = 0; y < b.Height() && y < s.Height(); ++y)
            for (int x = 0; x < b.Width() && x < s.Width(); ++x)
                b.Surface().At(x, y) = s.At(x, y);
        return b;
    }

    THeadlessBackend* Backend = nullptr;
    std::unique_ptr<TApplication> App;

private:
    TApplication* Saved = nullptr;
    std::vector<std::function<void()>> FSteps;
    std::size_t FNext = 0;
};
