// A headless desktop with one top-level window for the stock controls' tests, pointer and key
// helpers in window coordinates, snapshots of what the window painted, and the arrow glyph.
#pragma once

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/controls/WinControl.h"
#include "platform/controls/WindowHost.h"
#include "platform/graphics/Graphics.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const TRect& r, std::ostream* os)
{
    *os << "(" << r.Left << "," << r.Top << ")-(" << r.Right << "," << r.Bottom << ")";
}
inline void PrintTo(const TPoint& p, std::ostream* os)
{
    *os << "(" << p.X << "," << p.Y << ")";
}

// One window of a given client size on an 800 x 600 headless screen; owns every control
// created with it as owner.
class TDesk {
public:
    TDesk(int width, int height, TColor color = clBtnFace)
    {
        Backend = new THeadlessBackend(800, 600, 32);
        SetBackend(std::unique_ptr<TBackend>(Backend));
        Window = new TWinControl(nullptr);
        Window->SetName("Window");
        Window->SetColor(color);
        Window->SetBounds(40, 30, width, height);
    }
    ~TDesk()
    {
        delete Window;
        SetBackend(nullptr);
    }
    TDesk(const TDesk&) = delete;
    TDesk& operator=(const TDesk&) = delete;

    template<typename T>
    T* Add(TWinControl* parent, int left, int top, int width, int height)
    {
        auto* c = new T(Window);
        c->SetParent(parent ? parent : Window);
        c->SetBounds(left, top, width, height);
        return c;
    }

    void Show()
    {
        Window->Show();
        Backend->Idle();
    }
    TPoint At(int x, int y) const
    {
        TPoint o = Window->Host()->ScreenOrigin();
        return {o.X + x, o.Y + y};
    }
    // Points inside a control, given in its own client coordinates.
    TPoint At(const TControl* c, int x, int y) const
    {
        TPoint o = c->ClientOriginInWindow();
        return At(o.X + x, o.Y + y);
    }
    void MoveTo(TPoint p) { Backend->MoveMouse(p.X, p.Y); }
    void Press(TPoint p)
    {
        MoveTo(p);
        Backend->PressMouse();
    }
    void Release(TPoint p)
    {
        MoveTo(p);
        Backend->ReleaseMouse();
    }
    void Click(TPoint p) { Backend->Click(p.X, p.Y); }
    void Repaint()
    {
        Window->Invalidate();
        Backend->Idle();
    }

    TColor Pixel(int x, int y) const { return PixelToColor(Window->Host()->Surface().At(x, y)); }
    TColor Pixel(const TControl* c, int x, int y) const
    {
        TPoint o = c->ClientOriginInWindow();
        return Pixel(o.X + x, o.Y + y);
    }
    // The window's painted pixels into `bitmap` (its size, from the top-left corner).
    void Snapshot(TBitmap& bitmap)
    {
        Backend->Idle();
        const TSurface& s = Window->Host()->Surface();
        for (int y = 0; y < bitmap.Height() && y < s.Height(); ++y)
            for (int x = 0; x < bitmap.Width() && x < s.Width(); ++x)
                bitmap.Surface().At(x, y) = s.At(x, y);
    }

    THeadlessBackend* Backend;
    TWinControl* Window;
};

// The 16 x 16 arrow of the demonstration's stock buttons: silver background, a shaft of two
// cyan rows edged in black from the left to the middle and a cyan head on the right, outlined.
inline TBitmap ArrowGlyph()
{
    TBitmap b(16, 16);
    b.Surface().Fill(ColorToPixel(clSilver));
    auto put = [&](int x, int y, TColor c) { b.Surface().At(x, y) = ColorToPixel(c); };
    for (int x = 2; x <= 9; ++x) {
        put(x, 6, clBlack);
        put(x, 7, clAqua);
        put(x, 8, clAqua);
        put(x, 9, clBlack);
    }
    put(2, 7, clBlack);
    put(2, 8, clBlack);
    for (int x = 9; x <= 13; ++x) {
        int top = 3 + (x - 9), bottom = 12 - (x - 9);
        for (int y = top; y <= bottom; ++y)
            put(x, y, y == top || y == bottom || x == 13 ? clBlack : clAqua);
    }
    for (int y = 3; y <= 12; ++y)
        if (y < 7 || y > 8)
            put(9, y, clBlack);
    return b;
}
