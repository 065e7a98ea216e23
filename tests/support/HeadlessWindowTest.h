// A test with a headless desktop and one top-level window on it, torn down after each test.
#pragma once

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/controls/WinControl.h"
#include "tests/support/EventLog.h"

#include <gtest/gtest.h>

#include <memory>

// Builds a fresh backend and window for each test from the colour and bounds given to the
// constructor. The window starts unshown, so a test can add controls before calling ShowWindow.
class HeadlessWindowTest : public ::testing::Test {
protected:
    explicit HeadlessWindowTest(TColor windowColor = clWhite, TRect windowBounds = Bounds(100, 50, 300, 200))
        : FWindowColor(windowColor)
        , FWindowBounds(windowBounds)
    {
    }
    void SetUp() override
    {
        Backend = new THeadlessBackend(800, 600, 32);
        // The unique_ptr hands over ownership; Backend remains a non-owning pointer for the tests.
        SetBackend(std::unique_ptr<TBackend>(Backend));
        Window = new TWinControl(nullptr);
        Window->SetName("Window");
        Window->SetColor(FWindowColor);
        Window->SetBoundsRect(FWindowBounds);
    }
    void TearDown() override
    {
        // The window goes first, while the backend it was created under is still installed.
        delete Window;
        SetBackend(nullptr);
    }
    void ShowWindow()
    {
        Window->Show();
        Backend->Idle();
    }

    THeadlessBackend* Backend = nullptr;
    TWinControl* Window = nullptr;
    TLog Log;

private:
    TColor FWindowColor;
    TRect FWindowBounds;
};
