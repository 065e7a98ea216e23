// A test with an application of its own on a headless screen, torn down after each test, and
// a script of steps that the message loop runs one per idle turn: tests drive Run, ShowModal,
// message boxes and menus from inside their loops.
#pragma once

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/controls/IdleProcessing.h"
#include "platform/controls/Menus.h"
#include "platform/forms/Application.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class ScriptedAppTest : public ::testing::Test {
protected:
    ScriptedAppTest(int screenWidth, int screenHeight)
        : FScreenWidth(screenWidth)
        , FScreenHeight(screenHeight)
    {
    }
    void SetUp() override
    {
        Backend = new THeadlessBackend(FScreenWidth, FScreenHeight, 32);
        SetBackend(std::unique_ptr<TBackend>(Backend));
        App = std::make_unique<TApplication>();
        FSaved = std::exchange(Application, App.get());
        App->Initialize();
    }
    void TearDown() override
    {
        App.reset();
        Application = FSaved;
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
            if (TakeTurn())
                return;
            if (FNext < FSteps.size()) {
                FSteps[FNext++]();
                return;
            }
            ADD_FAILURE() << "the message loop went on after the last of " << FSteps.size() << " steps";
            App->Terminate();
        };
    }
    std::size_t StepsRun() const { return FNext; }
    // A fixture's own use of an idle turn before the script's next step; true when it took
    // the turn.
    virtual bool TakeTurn() { return false; }

    THeadlessBackend* Backend = nullptr;
    std::unique_ptr<TApplication> App;

private:
    int FScreenWidth;
    int FScreenHeight;
    TApplication* FSaved = nullptr;
    std::vector<std::function<void()>> FSteps;
    std::size_t FNext = 0;
};
