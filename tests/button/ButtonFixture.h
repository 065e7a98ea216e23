// A headless desktop with one form for push-button tests: a button that counts its paints and
// logs its events, a focusable control that logs the dialog keys reaching it, a popup menu that
// records where it drops, and ways to read the press and hot look off the screen.
#pragma once

#include "pack/WyButton.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/controls/CustomControl.h"
#include "platform/controls/Menus.h"
#include "platform/controls/WindowHost.h"
#include "platform/forms/Form.h"

#include "tests/support/EventLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>


// Counts its paints; with a log, records its own events.
class TProbeButton : public TWyButton {
public:
    using TWyButton::TWyButton;
    int Paints = 0;
    int Clicks = 0;

    void PaintNow() { Paint(); }
    void Record(TLog* log)
    {
        auto add = [this, log](const std::string& what) { log->push_back(Name() + "." + what); };
        OnClick = [this, add](TObject*) {
            ++Clicks;
            add("click");
        };
        OnMouseEnter = [add](TObject*) { add("enter"); };
        OnMouseExit = [add](TObject*) { add("exit"); };
    }

protected:
    void Paint() override
    {
        ++Paints;
        TWyButton::Paint();
    }
};

// A focusable control that takes no key itself, so Enter and Escape go on to the form as
// dialog keys; it logs every dialog key that reaches it in the form's broadcast.
class TKeyProbe : public TCustomControl {
public:
    TKeyProbe(TComponent* owner, TLog* log)
        : TCustomControl(owner)
        , FLog(log)
    {
        SetTabStop(true);
    }
    void Dispatch(TMessage& m) override
    {
        if (m.Msg == CM_DIALOGKEY)
            FLog->push_back(Name() + ".dialogkey:" + std::to_string(m.WParam));
        TCustomControl::Dispatch(m);
    }

protected:
    void Paint() override
    {
        Canvas()->Brush()->SetColor(clWhite);
        Canvas()->FillRect(ClientRect());
    }

private:
    TLog* FLog;
};

// Remembers where it was asked to drop and, through the log, when.
class TRecordingMenu : public TPopupMenu {
public:
    using TPopupMenu::TPopupMenu;
    std::vector<TPoint> Points;
    std::function<void()> OnShown;
    void Popup(int X, int Y) override
    {
        Points.push_back({X, Y});
        if (OnShown)
            OnShown();
    }
};

// Public helpers, so tables of cases outside the fixture can drive it.
class ButtonTest : public ::testing::Test {
public:
    static constexpr TColor FormColor = 0x00335577;
    // Colours that tell the states apart on screen: the raised bevel's top-left pixel is
    // Light, the sunken one's is Shadow; a hot face is Hot.
    static constexpr TColor Face = clSilver;
    static constexpr TColor Light = clWhite;
    static constexpr TColor Shadow = clGray;
    static constexpr TColor Hot = clYellow;

protected:
    void SetUp() override
    {
        Backend = new THeadlessBackend(800, 600, 32);
        SetBackend(std::unique_ptr<TBackend>(Backend));
        Form = new TForm(nullptr);
        Form->SetName("Form");
        Form->SetColor(FormColor);
        Form->SetBounds(100, 50, 400, 300);
    }
    void TearDown() override
    {
        delete Form;
        SetBackend(nullptr);
    }

public:
    void ShowForm()
    {
        Form->Show();
        Backend->Idle();
    }
    // A button on `parent` (the form by default), placed before anything paints.
    TProbeButton* AddButton(const std::string& name, int left, int top, TWinControl* parent = nullptr)
    {
        auto* b = new TProbeButton(Form);
        b->SetName(name);
        b->SetParent(parent ? parent : Form);
        b->SetLeft(left);
        b->SetTop(top);
        b->SetColor(Face);
        return b;
    }
    // A button whose face shows its press on the bevel and its hot state in the face colour.
    TProbeButton* AddLoggedButton(const std::string& name, int left, int top)
    {
        TProbeButton* b = AddButton(name, left, top);
        b->SetHotTrackColor(Hot);
        b->Record(&Log);
        return b;
    }
    TKeyProbe* AddKeyProbe(const std::string& name, int left, int top)
    {
        auto* p = new TKeyProbe(Form, &Log);
        p->SetName(name);
        p->SetParent(Form);
        p->SetBounds(left, top, 60, 20);
        return p;
    }

    TPoint OnScreen(const TControl* c, int x, int y) const { return c->ClientToScreen({x, y}); }
    void MoveTo(const TControl* c, int x, int y)
    {
        TPoint p = OnScreen(c, x, y);
        Backend->MoveMouse(p.X, p.Y);
    }
    void MoveInto(const TControl* c) { MoveTo(c, c->Width() / 2, c->Height() / 2); }
    void MoveAway() { Backend->MoveMouse(5, 5); }
    void ClickOn(const TControl* c, TMouseButton button = mbLeft)
    {
        TPoint p = OnScreen(c, c->Width() / 2, c->Height() / 2);
        Backend->Click(p.X, p.Y, button);
    }
    void PressKey(int key, TShiftState shift = {})
    {
        Backend->KeyDown(key, shift);
        Backend->KeyUp(key, shift);
    }
    TColor ScreenColor(const TControl* c, int x, int y) const
    {
        TPoint p = OnScreen(c, x, y);
        return PixelToColor(Backend->ScreenPixel(p.X, p.Y));
    }
    // The sunken bevel of a bsNormal face.
    bool LooksPressed(const TControl* c) const { return ScreenColor(c, 0, 0) == Shadow; }
    bool LooksHot(const TControl* c) const { return ScreenColor(c, 2, 2) == Hot; }
    // Saves the screen for a look at what was drawn.
    void SaveScreen(const std::string& name) const
    {
        std::filesystem::create_directories(WY_TEST_OUTPUT_DIR);
        Backend->SaveScreenPng(std::string(WY_TEST_OUTPUT_DIR) + "/button-" + name + ".png");
    }

    THeadlessBackend* Backend = nullptr;
    TForm* Form = nullptr;
    TLog Log;
};
