// The back-end interface: the desktop (or an off-screen stand-in) that shows top-level windows
// and reports input. Everything above it is the same on every back-end.
#pragma once

#include "Cursors.h"
#include "Keyboard.h"
#include "platform/core/Types.h"
#include "platform/graphics/Surface.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a top-level window stands on the desktop.
enum TWindowState : std::uint8_t { wsNormal, wsMinimized, wsMaximized };

struct TWindowParams {
    std::string Caption;
    TRect ClientBounds;     // client area in screen coordinates
    bool Sizeable = false;
    bool Decorated = true;  // title bar and frame
    bool Dialog = false;    // a dialog's frame: a close box only, no minimise or maximise
    bool Popup = false;     // a menu or message window: no frame, above its owner
    // A hint: no frame, above every window; it takes neither the focus nor the pointer (the
    // pointer acts on the window below it).
    bool Hint = false;
    bool CenterOnScreen = false;
    // The frame's buttons; a dialog's frame has the close box only.
    bool CloseBox = true;
    bool MinimizeBox = true;
    bool MaximizeBox = true;
    bool StayOnTop = false;
    TWindowState WindowState = wsNormal;
    // Files dropped on the window from the desktop are reported (FilesDropped).
    bool AcceptFiles = false;
    // The window's icon for the desktop; empty for the desktop's own.
    TSurface Icon;
    // The client sizes the user may resize the window to; 0 leaves a limit open.
    TSize MinClientSize;
    TSize MaxClientSize;
};

// What a window reports to the control layer. Points are client coordinates of the window.
class TWindowEvents {
public:
    virtual ~TWindowEvents() = default;
    virtual void MouseMove(TPoint p, TShiftState shift) = 0;
    virtual void MouseButton(TMouseButton button, bool down, bool doubleClick, TPoint p, TShiftState shift) = 0;
    // The pointer left the window's client area, also while the window holds the capture.
    virtual void MouseLeftWindow() = 0;
    // The wheel turned by `delta` (WHEEL_DELTA a notch, positive away from the user) with the
    // pointer at p.
    virtual void MouseWheel(int delta, TPoint p, TShiftState shift) = 0;
    // The wheel tilted or swept sideways by `delta` (WHEEL_DELTA a notch, positive to the right).
    virtual void MouseHWheel(int delta, TPoint p, TShiftState shift) = 0;
    virtual void Key(bool down, int virtualKey, std::intptr_t keyData, TShiftState shift) = 0;
    // A typed character, whole, in the code page (one byte, or one to four under UTF-8); `alt`
    // for Alt+character.
    virtual void Char(std::string_view ch, bool alt) = 0;
    virtual void FocusChanged(bool focused) = 0;
    virtual void CaptureLost() = 0;
    virtual void CloseRequested() = 0;
    virtual void Exposed(const TRect& r) = 0;
    virtual void Resized(int clientWidth, int clientHeight) = 0;
    // Files dropped on a window that accepts them, as full paths in UTF-8.
    virtual void FilesDropped(const std::vector<std::string>& paths) { (void)paths; }
};

class TBackendWindow {
public:
    virtual ~TBackendWindow() = default;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetClientBounds(const TRect& screenRect) = 0;
    virtual TRect ClientBounds() const = 0;
    virtual void SetVisible(bool visible) = 0;
    // Copies the given areas of the window's surface to the screen.
    virtual void Present(const TSurface& surface, const std::vector<TRect>& rects) = 0;
    // Keeps mouse events coming while a button is held outside the window.
    virtual void SetCapture(bool capture) = 0;
    virtual void Activate() = 0;
    virtual void SetWindowState(TWindowState state) { (void)state; }
    virtual void SetIcon(const TSurface& icon) { (void)icon; }
    // Where the client area's (0, 0) lies on the screen in the desktop's pixels, where the
    // window knows it more finely than ClientBounds in the program's (a scaled window may lie
    // at an odd desktop pixel); nothing where it does not.
    virtual std::optional<TPoint> DesktopClientOrigin() const { return std::nullopt; }
};

// Milliseconds of a steady clock, counted from its first use.
std::int64_t SteadyMilliseconds();

class TBackend {
public:
    virtual ~TBackend() = default;
    virtual std::string Name() const = 0;
    virtual std::unique_ptr<TBackendWindow> CreateWindow(const TWindowParams& params, TWindowEvents* events) = 0;
    virtual TSize ScreenSize() const = 0;
    virtual int ScreenBitsPerPixel() const = 0;
    virtual TPoint CursorPos() const = 0;
    // Handles pending events; with `wait`, first waits up to timeoutMs (negative: without a
    // limit) for one, but not past the time the next timer is due. Returns whether any event
    // was handled. Timers fire from the message loop (FireDueTimers), not here.
    virtual bool ProcessEvents(bool wait, int timeoutMs) = 0;
    // Wakes a waiting ProcessEvents (after a state change that needs a new loop turn).
    virtual void Wake() { }
    // The clock timers go by, in milliseconds; real time unless the back-end keeps its own.
    virtual std::int64_t TickCount() const { return SteadyMilliseconds(); }
    // The pointer's shape from now on, on every window (a drag shows its cursor this way).
    virtual void SetCursor(TCursor cursor) = 0;
    // The system clipboard's text, in UTF-8 as the desktop keeps it; empty when it holds none.
    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(const std::string& utf8) = 0;
    // The desktop's pixels across one of the program's (a window scale); screen coordinates
    // times this are where assistive technology finds a control.
    virtual int DesktopScale() const { return 1; }
};

// The back-end in use; nullptr until one is set (windows then stay off-screen).
TBackend* CurrentBackend();
void SetBackend(std::unique_ptr<TBackend> backend);
// Shows a cursor through the current back-end, telling it only of changes.
void ShowPointerCursor(TCursor cursor);
