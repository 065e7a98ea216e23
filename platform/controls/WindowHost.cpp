// Sections: the host's surface and damage; painting and presenting; the desktop window; focus;
// input routing; the process-wide mouse state; idle processing.
#include "WindowHost.h"

#include "Control.h"
#include "DragObject.h"
#include "WinControl.h"

#include <algorithm>

namespace {

std::vector<TWindowHost*>& Hosts()
{
    static std::vector<TWindowHost*> hosts;
    return hosts;
}

bool IsHost(TWindowHost* h)
{
    auto& all = Hosts();
    return std::find(all.begin(), all.end(), h) != all.end();
}

struct TMouseState {
    TControl* Hot = nullptr;      // got enter, no leave since
    TControl* Capture = nullptr;
    // Got a press; some mouse button is still held.
    TControl* Pressed = nullptr;
    TWindowHost* PointerHost = nullptr;
    TPoint Pointer;
};

TMouseState& Mouse()
{
    static TMouseState state;
    return state;
}

bool Within(const TControl* c, const TControl* ancestor)
{
    for (; c; c = c->Parent())
        if (c == ancestor)
            return true;
    return false;
}

TPoint ToControl(TControl* c, TPoint p)
{
    TPoint o = c->ClientOriginInWindow();
    return {p.X - o.X, p.Y - o.Y};
}

}

// ---------------------------------------------------------------------------------------------
// Surface and damage

TWindowHost::TWindowHost(TWinControl* control)
    : FControl(control)
{
    TRect c = control->ClientRect();
    FSurface.Resize(std::max(1, c.Width()), std::max(1, c.Height()));
    FCanvas.SetSurface(&FSurface);
    FCanvas.SetChangeListener(this);
    FScreenOrigin = {control->Left(), control->Top()};
    Hosts().push_back(this);
}

TWindowHost::~TWindowHost()
{
    auto& all = Hosts();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    TMouseState& m = Mouse();
    if (m.PointerHost == this)
        m.PointerHost = nullptr;
    if (m.Hot && Within(m.Hot, FControl))
        m.Hot = nullptr;
    if (m.Capture && Within(m.Capture, FControl))
        m.Capture = nullptr;
    if (m.Pressed && Within(m.Pressed, FControl))
        m.Pressed = nullptr;
    FWindow.reset();
}

TSurface& TWindowHost::Surface()
{
    if (TBackend* b = CurrentBackend())
        FSurface.SetBitsPerPixel(b->ScreenBitsPerPixel());
    return FSurface;
}

void TWindowHost::ResizeSurface(int width, int height)
{
    FSurface.Resize(std::max(1, width), std::max(1, height));
    FCanvas.SetSurface(&FSurface);
    InvalidateAll();
}

void TWindowHost::Invalidate(const TRect& r)
{
    FInvalid = FInvalid.Union(r.Intersect(FSurface.Bounds()));
}

// ---------------------------------------------------------------------------------------------
// Painting and presenting

TSurfacePlace TWindowHost::ClientPlace() const
{
    TRect clip = FSurface.Bounds().Intersect(FControl->ClientRect());
    if (FPaintClip)
        clip = clip.Intersect(*FPaintClip);
    return {{0, 0}, clip};
}

// The pass walks the controls with its canvas standing at each one's place in turn.
void TWindowHost::PaintPending()
{
    if (FInvalid.IsEmpty())
        return;
    TRect r = FInvalid;
    FInvalid = {};
    struct TClipReset {
        TWindowHost* Host;
        ~TClipReset() { Host->FPaintClip.reset(); }
    } reset{this};
    FPaintClip = r;
    FCanvas.SetSurface(&FSurface);
    TSurfacePlace window = ClientPlace();
    if (window.Clip.IsEmpty())
        return;
    SetCanvasPlace(FCanvas, window);
    FControl->PaintTo(&FCanvas);
}

// Changed areas are kept as a short list: a new area inside a listed one is dropped, listed
// ones inside the new one go; past a handful everything becomes one bounding box.
void TWindowHost::AddChanged(const TRect& r)
{
    TRect a = r.Intersect(FSurface.Bounds());
    if (a.IsEmpty())
        return;
    for (const TRect& e : FChanged)
        if (e.Intersect(a) == a)
            return;
    FChanged.erase(std::remove_if(FChanged.begin(), FChanged.end(), [&](const TRect& e) { return a.Intersect(e) == e; }), FChanged.end());
    FChanged.push_back(a);
    if (FChanged.size() > 16) {
        TRect all;
        for (const TRect& e : FChanged)
            all = all.Union(e);
        FChanged = {all};
    }
}

void TWindowHost::Present()
{
    if (FChanged.empty())
        return;
    if (FWindow && FVisible)
        FWindow->Present(FSurface, FChanged);
    FChanged.clear();
}

// ---------------------------------------------------------------------------------------------
// The desktop window

void TWindowHost::ShowWindow(bool visible)
{
    if (visible == FVisible && (FWindow || !CurrentBackend()))
        return;
    if (visible) {
        if (!FWindow) {
            if (TBackend* b = CurrentBackend()) {
                TWindowParams params;
                FControl->CreateParams(params);
                FWindow = b->CreateWindow(params, this);
                TRect cb = FWindow->ClientBounds();
                FScreenOrigin = {cb.Left, cb.Top};
            }
        }
        FVisible = true;
        InvalidateAll();
        PaintPending();
        AddChanged(FSurface.Bounds());
        if (FWindow) {
            FWindow->SetVisible(true);
            Present();
        }
        return;
    }
    FVisible = false;
    TMouseState& m = Mouse();
    if (m.Capture && Within(m.Capture, FControl))
        SetCaptureControl(nullptr);
    if (m.PointerHost == this) {
        m.PointerHost = nullptr;
        ForgetMouseControl();
    }
    if (FWindow)
        FWindow->SetVisible(false);
}

void TWindowHost::SetCaption(const std::string& caption)
{
    if (FWindow)
        FWindow->SetCaption(caption);
}

TPoint TWindowHost::ScreenOrigin() const
{
    if (FWindow) {
        TRect cb = FWindow->ClientBounds();
        return {cb.Left, cb.Top};
    }
    return FScreenOrigin;
}

void TWindowHost::SetScreenOrigin(TPoint p)
{
    FScreenOrigin = p;
    if (FWindow) {
        TRect c = FControl->ClientRect();
        FWindow->SetClientBounds(Bounds(p.X, p.Y, c.Width(), c.Height()));
    }
}

// ---------------------------------------------------------------------------------------------
// Focus

void TWindowHost::SetFocusedControl(TWinControl* control)
{
    if (control == FFocused)
        return;
    TWinControl* old = FFocused;
    FFocused = control;
    TComponentGuard keep(FControl);
    if (old) {
        TComponentGuard oldAlive(old);
        old->Perform(WM_KILLFOCUS, 0, std::intptr_t(control));
        if (!keep.Alive())
            return;
    }
    if (control && FFocused == control) {
        control->Perform(WM_SETFOCUS, 0, std::intptr_t(old));
        if (!keep.Alive())
            return;
    }
    FControl->Perform(CM_FOCUSCHANGED, 0, std::intptr_t(FFocused));
}

void TWindowHost::ControlRemoved(TControl* control)
{
    if (FFocused && Within(FFocused, control) && FFocused != FControl)
        FFocused = nullptr;
}

TWinControl* TWindowHost::KeyTarget() const
{
    return FFocused ? FFocused : FControl;
}

// ---------------------------------------------------------------------------------------------
// Input routing

namespace {

unsigned ButtonMessage(TMouseButton b, bool down, bool dbl)
{
    unsigned base = b == mbLeft ? WM_LBUTTONDOWN : b == mbRight ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
    if (!down)
        return base + 1;
    return dbl ? base + 2 : base;
}

}

// A mouse message goes to the capturing control, else to the control under the pointer, in
// that control's own coordinates.
void TWindowHost::RouteMouse(unsigned message, TPoint p, TShiftState shift)
{
    GuardedDispatch([&] {
        SetPointerPosition(this, p);
        // A disabled window (behind a modal one) takes no input.
        if (!FControl->Enabled())
            return;
        TControl* target = Mouse().Capture ? Mouse().Capture : FControl->ControlAtPos(p);
        if (!target)
            return;
        TPoint local = ToControl(target, p);
        target->Perform(message, std::intptr_t(shift.Bits()), MakeMousePos(local.X, local.Y));
    });
}

void TWindowHost::MouseMove(TPoint p, TShiftState shift)
{
    RouteMouse(WM_MOUSEMOVE, p, shift);
}

void TWindowHost::MouseButton(TMouseButton button, bool down, bool doubleClick, TPoint p, TShiftState shift)
{
    // A press can arrive in the same batch of events as the move onto the control, before any
    // idle processing: bring enter and leave up to date first, so the control knows it is hot.
    SetPointerPosition(this, p);
    GuardedDispatch(UpdateMouseControl);
    RouteMouse(ButtonMessage(button, down, doubleClick), p, shift);
}

// Also under the capture: the capturing control is off its place now, so it hears at once.
void TWindowHost::MouseLeftWindow()
{
    TMouseState& m = Mouse();
    if (m.PointerHost == this)
        m.PointerHost = nullptr;
    if (m.Hot && Within(m.Hot, FControl))
        GuardedDispatch(ForgetMouseControl);
}

void TWindowHost::Key(bool down, int virtualKey, std::intptr_t keyData, TShiftState shift)
{
    GuardedDispatch([&] {
        SetKeyboardShiftState(shift);
        if (!FControl->Enabled())
            return;
        if (down && TDragManager::HandleKeyDown(virtualKey))
            return;
        TWinControl* target = KeyTarget();
        TComponentGuard alive(target);
        TMessage m{down ? CN_KEYDOWN : CN_KEYUP, virtualKey, keyData, 0};
        target->WndProc(m);
        if (m.Result != 0 || !alive.Alive())
            return;
        target->Perform(down ? WM_KEYDOWN : WM_KEYUP, virtualKey, keyData);
    });
}

void TWindowHost::Char(char c, bool alt)
{
    GuardedDispatch([&] {
        if (!FControl->Enabled())
            return;
        std::intptr_t code = (unsigned char)c;
        if (alt) {
            FControl->Perform(CM_DIALOGCHAR, code, KF_ALTDOWN_BIT);
            return;
        }
        TWinControl* target = KeyTarget();
        TComponentGuard alive(target);
        TMessage m{CN_CHAR, code, 0, 0};
        target->WndProc(m);
        if (m.Result != 0 || !alive.Alive())
            return;
        target->Perform(WM_CHAR, code, 0);
    });
}

// The press under way ends without its release, and the pointer counts as gone until it
// moves again, so neither a pressed nor a hot state can stick.
void TWindowHost::FocusChanged(bool focused)
{
    FActive = focused;
    if (focused)
        return;
    TComponentGuard alive(FControl);
    GuardedDispatch([this] { CancelMouseMode(this); });
    if (!alive.Alive())
        return;
    TMouseState& m = Mouse();
    if (m.PointerHost == this)
        m.PointerHost = nullptr;
    if (m.Hot && Within(m.Hot, FControl))
        GuardedDispatch(ForgetMouseControl);
}

void TWindowHost::CaptureLost()
{
    TComponentGuard alive(FControl);
    GuardedDispatch([this] { CancelMouseMode(this); });
    if (!alive.Alive())
        return;
    TMouseState& m = Mouse();
    if (m.Capture && Within(m.Capture, FControl))
        m.Capture = nullptr;
    if (m.PointerHost != this)
        GuardedDispatch(ForgetMouseControl);
}

void TWindowHost::CloseRequested()
{
    GuardedDispatch([&] {
        if (FControl->Enabled())
            FControl->Perform(WM_CLOSE);
    });
}

void TWindowHost::Exposed(const TRect& r)
{
    AddChanged(r);
}

void TWindowHost::Resized(int clientWidth, int clientHeight)
{
    TRect b = FControl->BorderWidths();
    FControl->SetBounds(FControl->Left(), FControl->Top(), clientWidth + b.Left + b.Right, clientHeight + b.Top + b.Bottom);
}

const std::vector<TWindowHost*>& TWindowHost::All()
{
    return Hosts();
}

// ---------------------------------------------------------------------------------------------
// The mouse state
//
// The hot control is the one that got CM_MOUSEENTER and no CM_MOUSELEAVE since. Without a
// capture it is the control under the pointer; while a control holds the capture only that
// control can be hot (leave when the pointer goes off it, enter when it comes back).

TControl* MouseControl() { return Mouse().Hot; }
TControl* CaptureControl() { return Mouse().Capture; }
TControl* PressedControl() { return Mouse().Pressed; }

// A drag lives on its source's capture: taking the capture away ends it.
void SetCaptureControl(TControl* control)
{
    TMouseState& m = Mouse();
    if (m.Capture == control)
        return;
    TControl* old = m.Capture;
    m.Capture = control;
    if (old)
        if (TWindowHost* h = old->Host())
            if (h->Window())
                h->Window()->SetCapture(false);
    if (control)
        if (TWindowHost* h = control->Host())
            if (h->Window())
                h->Window()->SetCapture(true);
    if (old)
        TDragManager::End(old, false);
}

void NoteMousePress(TControl* control)
{
    Mouse().Pressed = control;
}

void ForgetMousePress(TControl* control)
{
    if (Mouse().Pressed == control)
        Mouse().Pressed = nullptr;
}

void CancelMouseMode(TWindowHost* host)
{
    TMouseState& m = Mouse();
    TWinControl* window = host->Control();
    TControl* pressed = m.Pressed && Within(m.Pressed, window) ? m.Pressed : nullptr;
    TComponentGuard alive(window);
    if (pressed) {
        m.Pressed = nullptr;
        pressed->Perform(WM_CANCELMODE);
    }
    if (alive.Alive() && m.Capture && m.Capture != pressed && Within(m.Capture, window))
        m.Capture->Perform(WM_CANCELMODE);
}

TPoint PointerScreenPos()
{
    TMouseState& m = Mouse();
    if (m.PointerHost && IsHost(m.PointerHost)) {
        TPoint o = m.PointerHost->ScreenOrigin();
        return {o.X + m.Pointer.X, o.Y + m.Pointer.Y};
    }
    if (TBackend* b = CurrentBackend())
        return b->CursorPos();
    return m.Pointer;
}

// The first control's own window comes first; of the others, those made later (menus and
// dialogs after their owners) count as lying above.
TControl* ControlAtScreen(TPoint screen, const TControl* first)
{
    auto at = [screen](TWindowHost* h) -> TControl* {
        if (!IsHost(h) || !h->WindowVisible() || !h->Control()->Enabled())
            return nullptr;
        TPoint o = h->ScreenOrigin();
        TPoint p{screen.X - o.X, screen.Y - o.Y};
        if (!h->Control()->ClientRect().Contains(p))
            return nullptr;
        return h->Control()->ControlAtPos(p);
    };
    if (first)
        if (TWindowHost* h = first->Host())
            if (TControl* c = at(h))
                return c;
    std::vector<TWindowHost*> hosts = Hosts();
    for (auto it = hosts.rbegin(); it != hosts.rend(); ++it)
        if (TControl* c = at(*it))
            return c;
    return nullptr;
}

void SetPointerPosition(TWindowHost* host, TPoint clientPoint)
{
    Mouse().PointerHost = host;
    Mouse().Pointer = clientPoint;
}

void ForgetMouseControl()
{
    TMouseState& m = Mouse();
    TControl* hot = m.Hot;
    m.Hot = nullptr;
    if (hot)
        hot->Perform(CM_MOUSELEAVE);
}

void MouseStateControlRemoved(TControl* control)
{
    TMouseState& m = Mouse();
    if (m.Hot && Within(m.Hot, control))
        m.Hot = nullptr;
    if (m.Pressed && Within(m.Pressed, control))
        m.Pressed = nullptr;
    if (m.Capture && Within(m.Capture, control))
        SetCaptureControl(nullptr);
}

void UpdateMouseControl()
{
    TMouseState& m = Mouse();
    TControl* under = nullptr;
    TWindowHost* host = m.PointerHost;
    if (host && IsHost(host) && host->WindowVisible() && host->Control()->Enabled() && host->Control()->ClientRect().Contains(m.Pointer))
        under = host->Control()->ControlAtPos(m.Pointer, true);
    TControl* wanted = m.Capture ? (under == m.Capture ? m.Capture : nullptr) : under;
    if (wanted == m.Hot)
        return;
    TControl* old = m.Hot;
    m.Hot = wanted;
    if (old) {
        old->Perform(CM_MOUSELEAVE);
        // A handler may have destroyed the new control or moved the pointer state on.
        if (m.Hot != wanted)
            return;
    }
    if (wanted)
        wanted->Perform(CM_MOUSEENTER);
}

// ---------------------------------------------------------------------------------------------
// Idle processing

namespace {
std::function<void(const std::exception&)>& ExceptionHandler()
{
    static std::function<void(const std::exception&)> handler;
    return handler;
}
}

void SetEventExceptionHandler(std::function<void(const std::exception&)> handler)
{
    ExceptionHandler() = std::move(handler);
}

void GuardedDispatch(const std::function<void()>& dispatch)
{
    if (!ExceptionHandler()) {
        dispatch();
        return;
    }
    try {
        dispatch();
    } catch (const std::exception& e) {
        ExceptionHandler()(e);
    }
}

void PaintAllPending()
{
    std::vector<TWindowHost*> hosts = Hosts();
    for (TWindowHost* h : hosts)
        if (IsHost(h))
            h->PaintPending();
}

void ProcessIdle()
{
    GuardedDispatch(UpdateMouseControl);
    PaintAllPending();
    std::vector<TWindowHost*> hosts = Hosts();
    for (TWindowHost* h : hosts)
        if (IsHost(h))
            h->Present();
}
