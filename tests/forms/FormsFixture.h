// An application of its own on a headless screen for each test, with helpers that make forms,
// put controls on them and click and read the screen.
#pragma once

#include "platform/controls/WindowHost.h"
#include "platform/forms/Button.h"
#include "platform/forms/Dialogs.h"
#include "platform/graphics/Graphics.h"
#include "tests/support/ScriptedAppTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class FormsTest : public ScriptedAppTest {
protected:
    FormsTest()
        : ScriptedAppTest(800, 600)
    {
    }
    void SetUp() override
    {
        ScriptedAppTest::SetUp();
        App->SetTitle("Forms test");
    }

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

};
