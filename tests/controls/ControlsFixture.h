// A headless desktop with one top-level window, and controls that log what reaches them.
#pragma once

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/controls/CustomControl.h"
#include "platform/controls/GraphicControl.h"
#include "platform/controls/WinControl.h"
#include "platform/controls/WindowHost.h"

#include "tests/support/EventLog.h"
#include "tests/support/HeadlessWindowTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>


// Logs mouse, click and hover traffic with its own name, and paints itself in one colour.
template<typename Base>
class TLogging : public Base {
public:
    // The control keeps the log by pointer and never deletes it, so the log must outlive the
    // control.
    TLogging(TComponent* owner, TLog* log, const std::string& name)
        : Base(owner)
        , FLog(log)
    {
        this->SetName(name);
    }
    TColor Fill = clRed;
    int Paints = 0;
    // Answer given to both dialog messages: nonzero ends the message here, zero lets the base
    // class handle it after it has been logged.
    std::intptr_t DialogResult = 0;

    // Logged before the base class runs, so the entry comes ahead of anything a click sets off.
    // The other overrides keep the same order.
    void Click() override
    {
        Add("click");
        Base::Click();
    }
    void DblClick() override
    {
        Add("dblclick");
        Base::DblClick();
    }
    // Enter and leave stop here and never reach the base class, while a focus change is logged and
    // passed on.
    void Dispatch(TMessage& m) override
    {
        switch (m.Msg) {
        case CM_MOUSEENTER:
            Add("enter");
            return;
        case CM_MOUSELEAVE:
            Add("leave");
            return;
        case CM_DIALOGKEY:
            Add("dialogkey:" + std::to_string(m.WParam));
            m.Result = DialogResult;
            // Result was just overwritten with DialogResult, so whatever the sender had put there
            // is lost and zero means nobody has taken the key yet.
            if (!m.Result)
                Base::Dispatch(m);
            return;
        case CM_DIALOGCHAR:
            Add(std::string("dialogchar:") + char(m.WParam));
            m.Result = DialogResult;
            if (!m.Result)
                Base::Dispatch(m);
            return;
        case CM_FOCUSCHANGED:
            Add("focuschanged");
            Base::Dispatch(m);
            return;
        default:
            Base::Dispatch(m);
        }
    }

protected:
    void MouseDown(TMouseButton b, TShiftState s, int x, int y) override
    {
        // A double left press at 3,4 on a control named Panel logs "Panel.down:left+double@3,4".
        Add(std::string("down:") + Button(b) + (s.Contains(ssDouble) ? "+double" : "") + "@" + std::to_string(x) + "," + std::to_string(y));
        Base::MouseDown(b, s, x, y);
    }
    void MouseUp(TMouseButton b, TShiftState s, int x, int y) override
    {
        Add(std::string("up:") + Button(b));
        Base::MouseUp(b, s, x, y);
    }
    void Paint() override
    {
        ++Paints;
        this->Canvas()->Brush()->SetColor(Fill);
        this->Canvas()->FillRect(this->ClientRect());
    }

private:
    static const char* Button(TMouseButton b) { return b == mbLeft ? "left" : b == mbRight ? "right" : "middle"; }
    // The name is read at each call, so a control renamed later logs under its new name.
    void Add(const std::string& what) { FLog->push_back(this->Name() + "." + what); }
    TLog* FLog;
};

using TLoggingGraphic = TLogging<TGraphicControl>;
using TLoggingWindowed = TLogging<TCustomControl>;

class ControlsTest : public HeadlessWindowTest {
protected:
    // A point given in the window's client coordinates, on the screen.
    TPoint At(int x, int y) const
    {
        // The origin is asked for at each call, so a point stays right after the window moves.
        // Negative offsets are fine and give points left of or above the client area.
        TPoint o = Window->Host()->ScreenOrigin();
        return {o.X + x, o.Y + y};
    }
    void MoveTo(int x, int y)
    {
        TPoint p = At(x, y);
        Backend->MoveMouse(p.X, p.Y);
    }
    TColor ScreenColor(int x, int y) const
    {
        TPoint p = At(x, y);
        return PixelToColor(Backend->ScreenPixel(p.X, p.Y));
    }
};
