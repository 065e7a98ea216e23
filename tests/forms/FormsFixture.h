// An application of its own on a headless screen for each test, and a script of steps that
// the message loop runs one per idle turn: tests drive Run, ShowModal, message boxes and
// menus from inside their loops.
#pragma once

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/controls/Menus.h"
#include "platform/controls/WindowHost.h"
#include "platform/forms/Application.h"
#include "platform/forms/Dialogs.h"
#include "platform/graphics/Graphics.h"
#include "platform/forms/Button.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Backend = new THeadlessBackend(800, 600, 32);
        SetBackend(std::unique_ptr<TBackend>(Backend));
        App = std::make_unique<TApplication>();
        Saved = std::exchange(Application, App.get());
        App->SetTitle("Forms test");
        App->Initialize();
    }
    void TearDown() override
    {
        App.reset();
        Application = Saved;
        SetEventExceptionHandler(nullptr);
        TPopupMenu::SetPresenter(nullptr);
        SetBackend(nullptr);
    }

    // Each idle turn of a message loop runs the next step. A turn with no step left is a
    // loop that should have ended: the test fails and the application terminates, which
    // ends every loop.
    void Script(std::vector<std::function<void()>> steps)
    {
        FSteps = std::move(steps);
        FNext = 0;
        App->OnIdle = [this](TObject*, bool& done) {
            done = false;
            if (FNext < FSteps.size()) {
                FSteps[FNext++]();
                return;
            }
            ADD_FAILURE() << "the message loop went on after the last of " << FSteps.size() << " steps";
            App->Terminate();
        };
    }
    std::size_t StepsRun() const { return FNext; }

    template<typename T = TForm>
    T* NewForm(const std::string& name, int width = 300, int height = 150)
    {
        T* form = nullptr;
        App->CreateForm(form);
        form->SetName(name);
        form->SetCaption(name);
        form->SetClientWidth(width);
        form->SetClientHeight(height);
        return form;
    }
    template<typename T>
    T* Add(TWinControl* parent, const std::string& name, int left, int top, int width, int height)
    {
        auto* c = new T(parent);
        c->SetName(name);
        c->SetParent(parent);
        c->SetBounds(left, top, width, height);
        return c;
    }
    TButton* AddButton(TWinControl* parent, const std::string& name, int left, int top, TModalResult result = mrNone)
    {
        auto* b = Add<TButton>(parent, name, left, top, 75, 25);
        b->SetCaption(name);
        b->SetModalResult(result);
        return b;
    }

    // A point of a control (its own client coordinates) on the screen.
    static TPoint ScreenPoint(const TControl* c, int x, int y) { return c->ClientToScreen({x, y}); }
    void ClickAt(const TControl* c, int x, int y)
    {
        TPoint p = ScreenPoint(c, x, y);
        Backend->Click(p.X, p.Y);
    }
    void ClickMiddle(const TControl* c) { ClickAt(c, c->Width() / 2, c->Height() / 2); }
    TColor ScreenColor(int x, int y) const { return PixelToColor(Backend->ScreenPixel(x, y)); }
    TColor ScreenColor(const TControl* c, int x, int y) const
    {
        TPoint p = ScreenPoint(c, x, y);
        return ScreenColor(p.X, p.Y);
    }
    // The screen into test-output/<name>.png, to look at.
    void SaveScreen(const std::string& name) const
    {
        std::filesystem::create_directories(WY_TEST_OUTPUT_DIR);
        Backend->SaveScreenPng(std::string(WY_TEST_OUTPUT_DIR) + "/" + name + ".png");
    }

    THeadlessBackend* Backend = nullptr;
    std::unique_ptr<TApplication> App;

private:
    TApplication* Saved = nullptr;
    std::vector<std::function<void()>> FSteps;
    std::size_t FNext = 0;
};
