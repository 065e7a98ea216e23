// A headless desktop with one window for speed-button tests, a button that counts its paints and
// logs its events, glyph strips of solid cells, and a backdrop control to look through.
#pragma once

#include "pack/WySpeedButton.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/controls/GraphicControl.h"
#include "platform/controls/Menus.h"
#include "platform/controls/WinControl.h"
#include "platform/controls/WindowHost.h"

#include "tests/support/EventLog.h"
#include "tests/support/HeadlessWindowTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>


// Counts its paints; with a log, records its events with the Down state each one sees.
class TProbeButton : public TWySpeedButton {
public:
    using TWySpeedButton::TWySpeedButton;
    int Paints = 0;

    void PaintNow() { Paint(); }
    void Record(TLog* log)
    {
        auto add = [this, log](const std::string& what) { log->push_back(Name() + "." + what + (Down() ? "(down)" : "(up)")); };
        OnMouseDown = [add](TObject*, TMouseButton, TShiftState, int, int) { add("mousedown"); };
        OnMouseUp = [add](TObject*, TMouseButton, TShiftState, int, int) { add("mouseup"); };
        OnClick = [add](TObject*) { add("click"); };
        OnDblClick = [add](TObject*) { add("dblclick"); };
        OnMouseEnter = [add](TObject*) { add("enter"); };
        OnMouseExit = [add](TObject*) { add("exit"); };
    }

protected:
    void Paint() override
    {
        ++Paints;
        TWySpeedButton::Paint();
    }
};

// Derived from the button: still a member of its group.
class TDerivedProbeButton : public TProbeButton {
public:
    using TProbeButton::TProbeButton;
};

// A checkerboard of two colours in 2-pixel squares: what a transparent face shows through.
class TCheckerboard : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    static constexpr TColor A = 0x00204080;
    static constexpr TColor B = 0x00C0E000;
    static TColor At(int x, int y) { return ((x / 2 + y / 2) % 2) ? B : A; }

protected:
    void Paint() override
    {
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                Canvas()->SetPixels(x, y, At(x, y));
    }
};

// Remembers where it was asked to drop and what the button looked like then.
class TRecordingMenu : public TPopupMenu {
public:
    using TPopupMenu::TPopupMenu;
    std::vector<TPoint> Points;
    TLog* Log = nullptr;
    void Popup(int X, int Y) override
    {
        Points.push_back({X, Y});
        if (Log)
            Log->push_back("popup");
    }
};

// A strip of solid cells, one colour each; every cell's bottom-left pixel is Key, the colour
// the painter leaves out.
inline std::unique_ptr<TBitmap> SolidStrip(int cellWidth, int cellHeight, const std::vector<TColor>& colors)
{
    constexpr TColor Key = clFuchsia;
    auto strip = std::make_unique<TBitmap>(cellWidth * int(colors.size()), cellHeight);
    for (int i = 0; i < int(colors.size()); ++i)
        for (int y = 0; y < cellHeight; ++y)
            for (int x = 0; x < cellWidth; ++x)
                strip->Canvas()->SetPixels(i * cellWidth + x, y, (x == 0 && y == cellHeight - 1) ? Key : colors[std::size_t(i)]);
    return strip;
}

class SpeedButtonTest : public HeadlessWindowTest {
protected:
    static constexpr TColor WindowColor = 0x00335577;

    SpeedButtonTest()
        : HeadlessWindowTest(WindowColor, Bounds(100, 50, 400, 300))
    {
    }
    // A button on `parent` (the window by default), parent set before anything paints.
    template<typename T = TProbeButton>
    T* AddButton(const std::string& name, int left, int top, TWinControl* parent = nullptr, int width = 100, int height = 23)
    {
        auto* b = new T(Window);
        b->SetName(name);
        b->SetParent(parent ? parent : Window);
        b->SetBounds(left, top, width, height);
        return b;
    }
    TWinControl* AddPanel(const std::string& name, int left, int top, int width, int height, TColor color = clSilver)
    {
        auto* p = new TWinControl(Window);
        p->SetName(name);
        p->SetParent(Window);
        p->SetColor(color);
        p->SetBounds(left, top, width, height);
        return p;
    }

    // A point in a control's client coordinates, on the screen.
    TPoint OnScreen(const TControl* c, int x, int y) const { return c->ClientToScreen({x, y}); }
    void MoveTo(const TControl* c, int x, int y)
    {
        TPoint p = OnScreen(c, x, y);
        Backend->MoveMouse(p.X, p.Y);
    }
    void MoveAway() { Backend->MoveMouse(5, 5); }
    void ClickOn(const TControl* c, TMouseButton button = mbLeft)
    {
        TPoint p = OnScreen(c, c->Width() / 2, c->Height() / 2);
        Backend->Click(p.X, p.Y, button);
    }
    TColor ScreenColor(const TControl* c, int x, int y) const
    {
        TPoint p = OnScreen(c, x, y);
        return PixelToColor(Backend->ScreenPixel(p.X, p.Y));
    }
    // Saves the screen for a look at what was drawn.
    void SaveScreen(const std::string& name) const
    {
        std::filesystem::create_directories(WY_TEST_OUTPUT_DIR);
        Backend->SaveScreenPng(std::string(WY_TEST_OUTPUT_DIR) + "/speedbutton-" + name + ".png");
    }
};
