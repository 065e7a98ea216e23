// Sections: the screen and its windows; input; the clock; compositing.
#include "HeadlessBackend.h"

#include "platform/controls/IdleProcessing.h"
#include "platform/controls/Messages.h"
#include "platform/controls/TimerQueue.h"
#include "platform/core/CodePage.h"
#include "platform/core/SysUtils.h"
#include "platform/graphics/Graphics.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

// ---------------------------------------------------------------------------------------------
// The screen and its windows

THeadlessBackend::THeadlessBackend(int screenWidth, int screenHeight, int bitsPerPixel)
    : FScreen(screenWidth, screenHeight, 0xFF3A6EA5)
    , FBitsPerPixel(bitsPerPixel)
{
}

// Windows belong to whoever holds the pointer CreateWindow returned and may outlive the backend.
// Clearing FBackend makes their later Present, SetVisible, SetCapture and Activate calls return at
// once, and keeps their destructor away from the list.
THeadlessBackend::~THeadlessBackend()
{
    for (THeadlessWindow* w : FWindows)
        w->FBackend = nullptr;
}

std::unique_ptr<TBackendWindow> THeadlessBackend::CreateWindow(const TWindowParams& params, TWindowEvents* events)
{
    auto window = std::make_unique<THeadlessWindow>(this, params, events);
    // The backend keeps only a raw pointer, which the window's destructor removes again. The new
    // window is last, thus topmost, but stays hidden until SetVisible(true).
    FWindows.push_back(window.get());
    return window;
}

// Input comes from the test's calls, never from a queue: waiting is only a pause, so that a
// message loop left running here does not spin.
bool THeadlessBackend::ProcessEvents(bool wait, int timeoutMs)
{
    // The pause is real time and at most 20 ms: a timeout of 5 sleeps 5, one of 500 or a negative
    // one sleeps 20. The virtual clock doesn't move meanwhile.
    if (wait && timeoutMs != 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs < 0 ? 20 : std::min(timeoutMs, 20)));
    return false;
}

// Hint windows let the pointer through to the window below.
THeadlessWindow* THeadlessBackend::WindowAt(TPoint p) const
{
    // FWindows runs from bottom to top, so walking it backwards makes the first match the topmost
    // window.
    for (auto it = FWindows.rbegin(); it != FWindows.rend(); ++it)
        if ((*it)->FVisible && !(*it)->FParams.Hint && (*it)->FParams.ClientBounds.Contains(p))
            return *it;
    return nullptr;
}

THeadlessWindow* THeadlessBackend::TopWindow() const
{
    // Unlike WindowAt, this ignores the pointer. SetVisible uses it to choose the next window to
    // focus when the focused one is hidden.
    for (auto it = FWindows.rbegin(); it != FWindows.rend(); ++it)
        if ((*it)->FVisible && !(*it)->FParams.Hint)
            return *it;
    return nullptr;
}

THeadlessWindow* THeadlessBackend::HintWindow() const
{
    for (auto it = FWindows.rbegin(); it != FWindows.rend(); ++it)
        if ((*it)->FVisible && (*it)->FParams.Hint)
            return *it;
    return nullptr;
}

THeadlessWindow* THeadlessBackend::FocusWindow() const
{
    return FFocusWindow;
}

THeadlessWindow::THeadlessWindow(THeadlessBackend* backend, const TWindowParams& params, TWindowEvents* events)
    : FBackend(backend)
    , FParams(params)
    , FEvents(events)
{
    // Centering keeps only the size of the requested bounds and replaces their position. On a 1024
    // by 768 screen a 400 by 300 window gets left 312 and top 234.
    if (params.CenterOnScreen) {
        TSize s = backend->ScreenSize();
        TRect& b = FParams.ClientBounds;
        b = Bounds((s.cx - b.Width()) / 2, (s.cy - b.Height()) / 2, b.Width(), b.Height());
    }
    // At least one pixel each way is kept, so an empty client area still has a surface.
    FPresented.Resize(std::max(1, FParams.ClientBounds.Width()), std::max(1, FParams.ClientBounds.Height()), 0xFF000000);
}

THeadlessWindow::~THeadlessWindow()
{
    if (!FBackend)
        return;
    // The backend checks its window pointers only for null, so each one that names this window
    // must be cleared here. No focus or capture event is sent, and the focus isn't passed on.
    auto& list = FBackend->FWindows;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (FBackend->FPointerWindow == this)
        FBackend->FPointerWindow = nullptr;
    if (FBackend->FCaptureWindow == this)
        FBackend->FCaptureWindow = nullptr;
    if (FBackend->FFocusWindow == this)
        FBackend->FFocusWindow = nullptr;
    // Must follow the removal from the list, or this window would be painted again.
    if (FVisible)
        FBackend->Recomposite();
}

void THeadlessWindow::SetClientBounds(const TRect& r)
{
    FParams.ClientBounds = r;
    FPresented.Resize(std::max(1, r.Width()), std::max(1, r.Height()), 0xFF000000);
    if (FBackend && FVisible)
        FBackend->Recomposite();
}

void THeadlessWindow::SetVisible(bool visible)
{
    // Showing a window that is already visible therefore neither raises it nor activates it.
    if (visible == FVisible || !FBackend)
        return;
    FVisible = visible;
    auto& list = FBackend->FWindows;
    if (visible) {
        // A window that appears comes to the top and takes the focus (a hint only the top).
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        list.push_back(this);
        Activate();
    } else {
        if (FBackend->FPointerWindow == this)
            FBackend->FPointerWindow = nullptr;
        if (FBackend->FCaptureWindow == this)
            FBackend->FCaptureWindow = nullptr;
        // The focus is cleared before the handler runs, so the handler sees no focused window.
        // FVisible is already false, which keeps TopWindow from choosing this window again.
        if (FBackend->FFocusWindow == this) {
            FBackend->FFocusWindow = nullptr;
            FEvents->FocusChanged(false);
            if (THeadlessWindow* next = FBackend->TopWindow())
                next->Activate();
        }
    }
    FBackend->Recomposite();
}

void THeadlessWindow::Activate()
{
    // Activation moves only the focus; the stacking order stays as it is. Hint windows never take
    // the focus here.
    if (!FBackend || FBackend->FFocusWindow == this || FParams.Hint)
        return;
    THeadlessWindow* old = FBackend->FFocusWindow;
    FBackend->FFocusWindow = this;
    if (old)
        old->FEvents->FocusChanged(false);
    // The old window's handler may have moved the focus itself. If it activated a third window,
    // that one is now in FFocusWindow and this window must not be told it has the focus.
    if (FBackend && FBackend->FFocusWindow == this)
        FEvents->FocusChanged(true);
}

void THeadlessWindow::SetCapture(bool capture)
{
    if (!FBackend)
        return;
    // Only the holder can release the capture, so a late release from one window doesn't take it
    // from another.
    if (capture)
        FBackend->FCaptureWindow = this;
    else if (FBackend->FCaptureWindow == this)
        FBackend->FCaptureWindow = nullptr;
}

void THeadlessWindow::Present(const TSurface& surface, const std::vector<TRect>& rects)
{
    if (!FBackend)
        return;
    if (FPresented.Width() != surface.Width() || FPresented.Height() != surface.Height())
        FPresented.Resize(surface.Width(), surface.Height(), 0xFF000000);
    // The counters also cover hidden windows, and pixels in overlapping rectangles count once for
    // each rectangle.
    ++FBackend->FPresentCalls;
    for (const TRect& r0 : rects) {
        TRect r = r0.Intersect(surface.Bounds());
        FBackend->FPresentedPixels += (long long)r.Width() * r.Height();
        for (int y = r.Top; y < r.Bottom; ++y)
            std::copy(surface.Row(y) + r.Left, surface.Row(y) + r.Right, FPresented.Row(y) + r.Left);
    }
    // A hidden window's pixels stay in FPresented, and Recomposite brings them to the screen once
    // it is shown.
    if (!FVisible)
        return;
    // Put the presented areas on the screen, then redo what windows above cover of them.
    auto& list = FBackend->FWindows;
    auto self = std::find(list.begin(), list.end(), this);
    for (const TRect& r0 : rects) {
        // Client coordinates become screen coordinates: with the window at (100, 50), a rectangle
        // from (10, 10) to (30, 30) becomes (110, 60) to (130, 80).
        TRect screenRect = r0.Intersect(surface.Bounds()).Offset(FParams.ClientBounds.Left, FParams.ClientBounds.Top);
        // Starting at this window is enough, as windows below can't cover it. Each visible window
        // above then paints its own pixels over the shared part.
        for (auto it = self; it != list.end(); ++it) {
            THeadlessWindow* w = *it;
            if (!w->FVisible)
                continue;
            TRect part = screenRect.Intersect(w->FParams.ClientBounds).Intersect(FBackend->FScreen.Bounds());
            for (int y = part.Top; y < part.Bottom; ++y) {
                // The row pointer is moved back by the window's left edge so that screen columns
                // index it directly: with Left at 100, column 110 reads the window's column 10.
                const std::uint32_t* src = w->FPresented.Row(y - w->FParams.ClientBounds.Top) - w->FParams.ClientBounds.Left;
                std::copy(src + part.Left, src + part.Right, FBackend->FScreen.Row(y) + part.Left);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Compositing

void THeadlessBackend::Recomposite()
{
    // Starts from the constructor's background colour and paints bottom to top, so a later window
    // overwrites an earlier one where they overlap.
    FScreen.Fill(0xFF3A6EA5);
    for (THeadlessWindow* w : FWindows) {
        if (!w->FVisible)
            continue;
        TRect part = w->FParams.ClientBounds.Intersect(FScreen.Bounds());
        for (int y = part.Top; y < part.Bottom; ++y) {
            const std::uint32_t* src = w->FPresented.Row(y - w->FParams.ClientBounds.Top) - w->FParams.ClientBounds.Left;
            std::copy(src + part.Left, src + part.Right, FScreen.Row(y) + part.Left);
        }
    }
}

void THeadlessBackend::SaveScreenPng(const std::string& path) const
{
    TBitmap b(FScreen.Width(), FScreen.Height());
    b.Surface() = FScreen;
    b.SaveToPngFile(path);
}

// ---------------------------------------------------------------------------------------------
// Input

namespace {

TPoint ClientPoint(THeadlessWindow* w, TPoint screen)
{
    // Under capture the result may be negative or lie beyond the client area, because the pointer
    // needn't be over the window.
    return {screen.X - w->ClientBounds().Left, screen.Y - w->ClientBounds().Top};
}

}

void THeadlessBackend::SendMove()
{
    // With a capture, the move goes to the capturing window while FPointerWindow still follows the
    // window really under the pointer. Dragging out of a capturing window thus sends it
    // MouseLeftWindow and then further moves.
    THeadlessWindow* target = FCaptureWindow ? FCaptureWindow : WindowAt(FCursor);
    THeadlessWindow* over = WindowAt(FCursor);
    if (over != FPointerWindow) {
        THeadlessWindow* old = FPointerWindow;
        FPointerWindow = over;
        if (old)
            old->FEvents->MouseLeftWindow();
    }
    if (target)
        target->FEvents->MouseMove(ClientPoint(target, FCursor), FButtons + FModifiers);
}

void THeadlessBackend::MoveMouse(int x, int y)
{
    FCursor = {x, y};
    SendMove();
    Idle();
}

void THeadlessBackend::PressMouse(TMouseButton button)
{
    THeadlessWindow* target = FCaptureWindow ? FCaptureWindow : WindowAt(FCursor);
    if (!target)
        return;
    target->Activate();
    // The button is recorded before the event, so the press reports itself as held; ReleaseMouse
    // removes it first, so the release does not. A press that finds no window records nothing.
    FButtons.Include(button == mbLeft ? ssLeft : button == mbRight ? ssRight : ssMiddle);
    target->FEvents->MouseButton(button, true, false, ClientPoint(target, FCursor), FButtons + FModifiers);
    Idle();
}

void THeadlessBackend::ReleaseMouse(TMouseButton button)
{
    FButtons.Exclude(button == mbLeft ? ssLeft : button == mbRight ? ssRight : ssMiddle);
    THeadlessWindow* target = FCaptureWindow ? FCaptureWindow : WindowAt(FCursor);
    if (target)
        target->FEvents->MouseButton(button, false, false, ClientPoint(target, FCursor), FButtons + FModifiers);
    Idle();
}

void THeadlessBackend::Wheel(int delta)
{
    THeadlessWindow* target = FCaptureWindow ? FCaptureWindow : WindowAt(FCursor);
    if (target)
        target->FEvents->MouseWheel(delta, ClientPoint(target, FCursor), FButtons + FModifiers);
    Idle();
}

void THeadlessBackend::WheelAcross(int delta)
{
    THeadlessWindow* target = FCaptureWindow ? FCaptureWindow : WindowAt(FCursor);
    if (target)
        target->FEvents->MouseHWheel(delta, ClientPoint(target, FCursor), FButtons + FModifiers);
    Idle();
}

void THeadlessBackend::Click(int x, int y, TMouseButton button)
{
    MoveMouse(x, y);
    PressMouse(button);
    ReleaseMouse(button);
}

void THeadlessBackend::DoubleClick(int x, int y, TMouseButton button)
{
    Click(x, y, button);
    // The target is looked up again because the first click's handlers may have shown, hidden or
    // captured windows.
    THeadlessWindow* target = FCaptureWindow ? FCaptureWindow : WindowAt(FCursor);
    if (!target)
        return;
    FButtons.Include(button == mbLeft ? ssLeft : button == mbRight ? ssRight : ssMiddle);
    target->FEvents->MouseButton(button, true, true, ClientPoint(target, FCursor), FButtons + FModifiers);
    Idle();
    ReleaseMouse(button);
}

void THeadlessBackend::KeyDown(int virtualKey, TShiftState shift)
{
    // The modifiers are remembered so that later mouse events carry them too, until another key
    // call replaces them.
    FModifiers = shift;
    if (THeadlessWindow* w = FFocusWindow)
        w->FEvents->Key(true, virtualKey, shift.Contains(ssAlt) ? KF_ALTDOWN_BIT : 0, shift);
    Idle();
}

void THeadlessBackend::RepeatKey(int virtualKey, TShiftState shift)
{
    FModifiers = shift;
    if (THeadlessWindow* w = FFocusWindow)
        w->FEvents->Key(true, virtualKey, (shift.Contains(ssAlt) ? KF_ALTDOWN_BIT : 0) | KF_REPEAT_BIT, shift);
    Idle();
}

void THeadlessBackend::KeyUp(int virtualKey, TShiftState shift)
{
    FModifiers = shift;
    // By the Windows convention a key-up also carries the repeat bit, which says that the key was
    // down before.
    if (THeadlessWindow* w = FFocusWindow)
        w->FEvents->Key(false, virtualKey, (shift.Contains(ssAlt) ? KF_ALTDOWN_BIT : 0) | KF_REPEAT_BIT | KF_UP_BIT, shift);
    Idle();
}

void THeadlessBackend::PressKey(int virtualKey, TShiftState shift)
{
    KeyDown(virtualKey, shift);
    char c = 0;
    // Letters follow Shift: 'A' alone types 'a', with Shift 'A'. Digits and space ignore it, so
    // '1' with Shift still types '1'.
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        c = shift.Contains(ssShift) ? char(virtualKey) : char(std::tolower(virtualKey));
    else if ((virtualKey >= '0' && virtualKey <= '9') || virtualKey == VK_SPACE)
        c = char(virtualKey);
    // Ctrl suppresses the character, even together with Alt.
    if (c && !shift.Contains(ssCtrl)) {
        if (shift.Contains(ssAlt))
            TypeAltChar(c);
        else
            TypeChar(c);
    }
    // The empty shift state clears FModifiers, so modifiers of this key don't leak into later
    // mouse events.
    KeyUp(virtualKey, {});
}

void THeadlessBackend::TypeChar(char c)
{
    TypeText(std::string_view(&c, 1));
}

void THeadlessBackend::TypeAltChar(char c)
{
    TypeAltText(std::string_view(&c, 1));
}

void THeadlessBackend::SendChars(std::string_view text, bool alt)
{
    for (std::size_t i = 0, next; i < text.size(); i = next) {
        // NextCharIndex keeps multi-byte characters whole: a two-byte character followed by an
        // ASCII one gives two Char calls. The focus is read anew for each, so a handler that moves
        // it redirects the rest.
        next = NextCharIndex(text, i);
        if (THeadlessWindow* w = FFocusWindow)
            w->FEvents->Char(text.substr(i, next - i), alt);
        Idle();
    }
}

void THeadlessBackend::TypeText(std::string_view text) { SendChars(text, false); }
void THeadlessBackend::TypeAltText(std::string_view text) { SendChars(text, true); }

void THeadlessBackend::LeaveWindow()
{
    if (FPointerWindow) {
        THeadlessWindow* old = FPointerWindow;
        FPointerWindow = nullptr;
        old->FEvents->MouseLeftWindow();
    }
    // The cursor returns to its initial place off the screen. FCaptureWindow is untouched, so a
    // capturing window still receives later input.
    FCursor = {-1, -1};
    Idle();
}

void THeadlessBackend::Deactivate()
{
    if (THeadlessWindow* w = FFocusWindow) {
        // No other window receives the focus, unlike when the focused window is hidden. Keys sent
        // afterwards are dropped until a window is activated.
        FFocusWindow = nullptr;
        w->FEvents->FocusChanged(false);
    }
    Idle();
}

void THeadlessBackend::CancelCapture()
{
    if (THeadlessWindow* w = FCaptureWindow) {
        // Cleared first, so the handler already finds the capture gone. SetCapture(false) gives it
        // up without this event.
        FCaptureWindow = nullptr;
        w->FEvents->CaptureLost();
    }
    Idle();
}

// ---------------------------------------------------------------------------------------------
// The clock

void THeadlessBackend::AdvanceTime(int milliseconds)
{
    if (milliseconds < 0)
        throw EInvalidOperation("AdvanceTime: " + std::to_string(milliseconds) + " ms is negative");
    // A handler may advance the clock itself (a test's step inside a modal loop); the clock
    // never goes back.
    std::int64_t end = FClock + milliseconds;
    // The next due time is asked anew each turn, as handlers may change the timers. From clock
    // 100, advancing 50 with timers due at 120 and 170 stops at 120, fires, and ends at 150.
    while (std::optional<std::int64_t> due = NextTimerDue()) {
        // A nested AdvanceTime may have carried the clock past this call's end; timers due up to
        // that later time still fire.
        if (*due > std::max(end, FClock))
            break;
        FClock = std::max(FClock, *due);
        FireDueTimers(FClock);
        Idle();
    }
    FClock = std::max(FClock, end);
}

void THeadlessBackend::Idle()
{
    if (OnIdle)
        OnIdle();
    else
        ProcessIdle();
}

void THeadlessWindow::DropFiles(const std::vector<std::string>& paths)
{
    // A refused drop sends no event, but the idle processing below still runs.
    if (FParams.AcceptFiles && FEvents)
        FEvents->FilesDropped(paths);
    FBackend->Idle();
}
