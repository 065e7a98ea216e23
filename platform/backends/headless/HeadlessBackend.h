// THeadlessBackend: an off-screen desktop of a set size and colour depth. Tests drive it with
// real pointer and key input and read back the pixels that were presented.
#pragma once

#include "platform/controls/Backend.h"
#include "platform/graphics/Surface.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class THeadlessWindow;

class THeadlessBackend : public TBackend {
public:
    explicit THeadlessBackend(int screenWidth = 1024, int screenHeight = 768, int bitsPerPixel = 32);
    ~THeadlessBackend() override;

    std::string Name() const override { return "headless"; }
    std::unique_ptr<TBackendWindow> CreateWindow(const TWindowParams& params, TWindowEvents* events) override;
    TSize ScreenSize() const override { return {FScreen.Width(), FScreen.Height()}; }
    int ScreenBitsPerPixel() const override { return FBitsPerPixel; }
    void SetScreenBitsPerPixel(int bits) { FBitsPerPixel = bits; }
    TPoint CursorPos() const override { return FCursor; }
    bool ProcessEvents(bool wait, int timeoutMs) override;
    void SetCursor(TCursor cursor) override { FShownCursor = cursor; }
    // A virtual clock: it stands still until AdvanceTime moves it.
    std::int64_t TickCount() const override { return FClock; }
    // Moves the clock on by `milliseconds`, stopping at each time a timer is due: the due
    // timers fire in order, each as often as its interval fits, with the idle processing after
    // each. Raises EInvalidOperation for a negative time.
    void AdvanceTime(int milliseconds);
    // The cursor last set.
    TCursor ShownCursor() const { return FShownCursor; }
    // A clipboard of its own, in UTF-8; tests put text on it and read what was copied.
    std::string ClipboardText() const override { return FClipboard; }
    void SetClipboardText(const std::string& utf8) override { FClipboard = utf8; }
    // 1 unless a test sets another, as a scaled desktop would have it.
    int DesktopScale() const override { return FDesktopScale; }
    void SetDesktopScale(int scale) { FDesktopScale = scale; }

    // Input, in screen coordinates. Each call delivers its events at once (no queue) and then
    // runs the idle processing, as a real message loop would after the event.
    void MoveMouse(int x, int y);
    void PressMouse(TMouseButton button = mbLeft);
    void ReleaseMouse(TMouseButton button = mbLeft);
    void Click(int x, int y, TMouseButton button = mbLeft);
    // Press, release, then the second press (a double click) and its release.
    void DoubleClick(int x, int y, TMouseButton button = mbLeft);
    // The wheel turns by `delta` (WHEEL_DELTA a notch, positive away from the user) with the
    // pointer where it is, to the window under it or the one holding the capture.
    void Wheel(int delta);
    // The wheel tilted or swept sideways by `delta` (positive to the right), as Wheel.
    void WheelAcross(int delta);
    void KeyDown(int virtualKey, TShiftState shift = {});
    // A key-down the keyboard's auto-repeat sends while the key is held.
    void RepeatKey(int virtualKey, TShiftState shift = {});
    void KeyUp(int virtualKey, TShiftState shift = {});
    // KeyDown then KeyUp; for character keys (letters, digits, space) also the character.
    void PressKey(int virtualKey, TShiftState shift = {});
    // A character of one byte in the code page (any byte of a single-byte one, ASCII in UTF-8).
    void TypeChar(char c);
    void TypeAltChar(char c);
    // Text in the code page, character by character, each whole, as the desktop's text input
    // delivers it (TypeText(Utf8ToCodePage(utf8)) is what a desktop window gets of typed UTF-8).
    void TypeText(std::string_view text);
    // Alt with each character of `text` (in the code page), as Alt with a key of the layout.
    void TypeAltText(std::string_view text);
    // The pointer leaves the desktop window it is over (the capture does not keep it there);
    // a window loses the focus; the system takes the mouse capture away from its window.
    void LeaveWindow();
    void Deactivate();
    void CancelCapture();
    void Idle();
    // Replaces the idle processing run after each input (the application installs its own).
    std::function<void()> OnIdle;

    // The screen as presented: every visible window's presented pixels at its place.
    const TSurface& Screen() const { return FScreen; }
    std::uint32_t ScreenPixel(int x, int y) const { return FScreen.At(x, y); }
    void SaveScreenPng(const std::string& path) const;

    // Presentation counters, for tests and benchmarks.
    long long PresentedPixels() const { return FPresentedPixels; }
    int PresentCalls() const { return FPresentCalls; }
    void ResetCounters()
    {
        FPresentedPixels = 0;
        FPresentCalls = 0;
    }

    const std::vector<THeadlessWindow*>& Windows() const { return FWindows; }
    // The topmost visible window (a menu or message box above a form), hints left out.
    THeadlessWindow* TopWindow() const;
    // The topmost visible hint window; nullptr when no hint shows.
    THeadlessWindow* HintWindow() const;

private:
    friend class THeadlessWindow;
    THeadlessWindow* WindowAt(TPoint screenPoint) const;
    THeadlessWindow* FocusWindow() const;
    void Recomposite();
    void SendMove();
    void SendChars(std::string_view text, bool alt);

    TSurface FScreen;
    int FBitsPerPixel;
    TPoint FCursor{-1, -1};
    TCursor FShownCursor = crDefault;
    std::int64_t FClock = 0;
    std::string FClipboard;
    int FDesktopScale = 1;
    TShiftState FButtons;
    TShiftState FModifiers;
    std::vector<THeadlessWindow*> FWindows; // bottom to top
    THeadlessWindow* FPointerWindow = nullptr;
    THeadlessWindow* FCaptureWindow = nullptr;
    THeadlessWindow* FFocusWindow = nullptr;
    long long FPresentedPixels = 0;
    int FPresentCalls = 0;
};

class THeadlessWindow : public TBackendWindow {
public:
    THeadlessWindow(THeadlessBackend* backend, const TWindowParams& params, TWindowEvents* events);
    ~THeadlessWindow() override;

    void SetCaption(const std::string& caption) override { FParams.Caption = caption; }
    void SetClientBounds(const TRect& screenRect) override;
    TRect ClientBounds() const override { return FParams.ClientBounds; }
    void SetVisible(bool visible) override;
    void Present(const TSurface& surface, const std::vector<TRect>& rects) override;
    void SetCapture(bool capture) override;
    void Activate() override;
    // Kept in the parameters, where tests read them.
    void SetWindowState(TWindowState state) override { FParams.WindowState = state; }
    void SetIcon(const TSurface& icon) override { FParams.Icon = icon; }
    // Files dropped on the window from the desktop; a window that does not accept files
    // ignores them, as the desktop would.
    void DropFiles(const std::vector<std::string>& paths);

    const std::string& Caption() const { return FParams.Caption; }
    const TWindowParams& Params() const { return FParams; }
    bool Visible() const { return FVisible; }
    TWindowEvents* Events() const { return FEvents; }
    // What the window has presented so far.
    const TSurface& Presented() const { return FPresented; }

private:
    friend class THeadlessBackend;
    THeadlessBackend* FBackend;
    TWindowParams FParams;
    TWindowEvents* FEvents;
    TSurface FPresented;
    bool FVisible = false;
};
