// The demonstration's main form, loaded from its built-in description by an application of
// the test's own on a headless screen, with pointer helpers in control coordinates and the
// state a user sees: the page shown, the entries down, the title.
#pragma once

#include "demo/Sample.h"
#include "platform/controls/WindowHost.h"
#include "platform/forms/Dialogs.h"
#include "platform/graphics/Graphics.h"
#include "tests/support/ScriptedAppTest.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const TRect& r, std::ostream* os)
{
    *os << "(" << r.Left << "," << r.Top << ")-(" << r.Right << "," << r.Bottom << ")";
}

class DemoTest : public ScriptedAppTest {
protected:
    DemoTest()
        : ScriptedAppTest(1024, 768)
    {
    }
    void SetUp() override
    {
        ScriptedAppTest::SetUp();
        App->CreateForm(Form2);
        ASSERT_NE(Form2, nullptr);
    }
    void TearDown() override
    {
        ScriptedAppTest::TearDown();
        Form2 = nullptr;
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

    // Answers every message box that opens with Enter on its OK button, as a user would; a
    // script does so before each of its steps.
    bool TakeTurn() override
    {
        if (!ActiveMessageBox())
            return false;
        Backend->PressKey(VK_RETURN);
        return true;
    }
    void AnswerMessageBoxes()
    {
        App->OnIdle = [this](TObject*, bool& done) {
            if (TakeTurn())
                done = false;
        };
    }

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

};
