// Sections: the host's surface and damage; painting and presenting; the desktop window; focus;
// input routing.
#include "WindowHost.h"

#include "Control.h"
#include "DragObject.h"
#include "IdleProcessing.h"
#include "MouseState.h"
#include "WinControl.h"
#include "platform/core/CodePage.h"
#include "platform/core/Geometry.h"
#include "platform/core/ScopedChange.h"

#include <algorithm>
#include <cstdio>

namespace {

std::vector<TWindowHost*>& Hosts()
{
    static std::vector<TWindowHost*> hosts;
    return hosts;
}

// The last window other than a menu that had the focus: an open menu holds it for that one.
TWindowHost*& MenuOwner()
{
    static TWindowHost* owner = nullptr;
    return owner;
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
    FSurface.Resize(std::max(1, control->WindowSize().cx), std::max(1, control->WindowSize().cy));
    FCanvas.SetSurface(&FSurface);
    FCanvas.SetChangeListener(this);
    FScreenOrigin = {control->Left(), control->Top()};
    Hosts().push_back(this);
}

TWindowHost::~TWindowHost()
{
    auto& all = Hosts();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    if (MenuOwner() == this)
        MenuOwner() = nullptr;
    MouseStateHostRemoved(this);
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

// The surface holds the whole top-level control; a border it has (a form's menu bar) lies
// around the client area.
TSurfacePlace TWindowHost::WindowPlace() const
{
    TRect clip = FSurface.Bounds();
    if (FPaintClip)
        clip = clip.Intersect(*FPaintClip);
    return {{0, 0}, clip};
}

TSurfacePlace TWindowHost::ClientPlace() const
{
    return PlaceInWindow(*FControl, WindowPlace());
}

TControl* TWindowHost::ControlAt(TPoint p, bool allowDisabled) const
{
    if (!Bounds(0, 0, FControl->WindowSize().cx, FControl->WindowSize().cy).Contains(p))
        return nullptr;
    TRect b = FControl->WindowBorder();
    TPoint client{p.X - b.Left, p.Y - b.Top};
    if (!FControl->ClientRect().Contains(client))
        return FControl;
    return FControl->ControlAtPos(client, allowDisabled);
}

// The pass walks the controls with its canvas standing at each one's place in turn.
void TWindowHost::PaintPending()
{
    if (FInvalid.IsEmpty())
        return;
    TRect r = FInvalid;
    FInvalid = {};
    TScopedChange<std::optional<TRect>> clip(FPaintClip, r);
    FCanvas.SetSurface(&FSurface);
    if (FControl->WindowBorder() != TRect{}) {
        SetCanvasPlace(FCanvas, WindowPlace());
        FControl->PaintNonClient(&FCanvas);
    }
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
                FPopup = params.Popup;
                FWindow = b->CreateWindow(params, this);
                TRect cb = FWindow->ClientBounds();
                FScreenOrigin = {cb.Left, cb.Top};
            }
        }
        // The first paint and present come with the next idle pass, after what showing sets
        // off (focus, the window's place), so the first frame is presented once.
        FVisible = true;
        InvalidateAll();
        AddChanged(FSurface.Bounds());
        if (FWindow)
            FWindow->SetVisible(true);
        return;
    }
    FVisible = false;
    MouseStateWindowHidden(this);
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
        FWindow->SetClientBounds(Bounds(p.X, p.Y, FControl->WindowSize().cx, FControl->WindowSize().cy));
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
        TControl* target = CaptureControl() ? CaptureControl() : ControlAt(p);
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
    if (down)
        GuardedDispatch(NoteInputPressed);
    // Before the release is routed: what it opens (a context menu) shows its own shapes.
    if (!down && !shift.Contains(ssLeft) && !shift.Contains(ssRight) && !shift.Contains(ssMiddle))
        NoteButtonsUp();
    RouteMouse(ButtonMessage(button, down, doubleClick), p, shift);
}

// To the capturing control, or the one under the pointer; a control that does not take the
// turn hands it to its parent (TControl's WM_MOUSEWHEEL).
void TWindowHost::MouseWheel(int delta, TPoint p, TShiftState shift)
{
    RouteWheel(WM_MOUSEWHEEL, delta, p, shift);
}

void TWindowHost::MouseHWheel(int delta, TPoint p, TShiftState shift)
{
    RouteWheel(WM_MOUSEHWHEEL, delta, p, shift);
}

void TWindowHost::RouteWheel(unsigned message, int delta, TPoint p, TShiftState shift)
{
    GuardedDispatch([&] {
        SetPointerPosition(this, p);
        if (!FControl->Enabled() || delta == 0)
            return;
        TControl* target = CaptureControl() ? CaptureControl() : ControlAt(p);
        if (!target)
            return;
        TPoint screen = FControl->ClientToScreen(p);
        target->Perform(message, MakeWheelParam(delta, shift.Bits()), MakeMousePos(screen.X, screen.Y));
    });
}

// Also under the capture: the capturing control is off its place now, so it hears at once.
void TWindowHost::MouseLeftWindow()
{
    if (PointerLeftWindow(this))
        GuardedDispatch(ForgetMouseControl);
}

void TWindowHost::Key(bool down, int virtualKey, std::intptr_t keyData, TShiftState shift)
{
    GuardedDispatch([&] {
        SetKeyboardShiftState(shift);
        if (down)
            NoteInputPressed();
        if (!FControl->Enabled())
            return;
        if (down && TDragManager::HandleKeyDown(virtualKey))
            return;
        TComponentGuard top(FControl);
        if (FControl->Perform(CM_PREVIEWKEY, virtualKey, down ? keyData : keyData | KF_UP_BIT) != 0 || !top.Alive())
            return;
        TWinControl* target = KeyTarget();
        TComponentGuard alive(target);
        if (down)
            for (TWinControl* c = target; c; c = c->Parent()) {
                TComponentGuard around(c);
                if (c->Perform(CM_CHILDKEY, virtualKey, keyData) != 0 || !around.Alive() || !alive.Alive())
                    return;
            }
        TMessage m{down ? CN_KEYDOWN : CN_KEYUP, virtualKey, keyData, 0};
        target->WndProc(m);
        if (m.Result != 0 || !alive.Alive())
            return;
        target->Perform(down ? WM_KEYDOWN : WM_KEYUP, virtualKey, keyData);
    });
}

// The character goes on as its code (CharCode); what is not one whole character is dropped.
void TWindowHost::Char(std::string_view ch, bool alt)
{
    GuardedDispatch([&] {
        const std::intptr_t code = CharCode(ch);
        if (code <= 0 || !FControl->Enabled())
            return;
        TComponentGuard top(FControl);
        if (FControl->Perform(CM_PREVIEWCHAR, code, alt ? KF_ALTDOWN_BIT : 0) != 0 || !top.Alive())
            return;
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
    // Between the loss of one window and the gain of the next the look may turn inactive for
    // a moment; nothing is painted before both have come.
    if (!FPopup) {
        if (focused)
            MenuOwner() = this;
        SetInactiveLook(!focused);
    } else if (TWindowHost* owner = MenuOwner()) {
        owner->SetInactiveLook(!focused);
    }
    if (focused)
        return;
    TComponentGuard alive(FControl);
    GuardedDispatch([this] { CancelMouseMode(this); });
    if (!alive.Alive())
        return;
    if (PointerLeftWindow(this))
        GuardedDispatch(ForgetMouseControl);
}

void TWindowHost::SetInactiveLook(bool inactive)
{
    if (inactive == FInactiveLook)
        return;
    FInactiveLook = inactive;
    if (FFocused)
        FFocused->Invalidate();
}

void TWindowHost::CaptureLost()
{
    TComponentGuard alive(FControl);
    GuardedDispatch([this] { CancelMouseMode(this); });
    if (!alive.Alive())
        return;
    if (WindowCaptureLost(this))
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

// The desktop's window holds the client area and the window border; the rest of the border
// lies outside it.
void TWindowHost::Resized(int windowWidth, int windowHeight)
{
    TRect b = FControl->BorderWidths(), w = FControl->WindowBorder();
    int width = CoordAdd(CoordAdd(CoordSub(CoordSub(windowWidth, w.Left), w.Right), b.Left), b.Right);
    int height = CoordAdd(CoordAdd(CoordSub(CoordSub(windowHeight, w.Top), w.Bottom), b.Top), b.Bottom);
    FControl->SetBounds(FControl->Left(), FControl->Top(), width, height);
}

// The names arrive as the file system holds them and go on as text in the code page; one the
// code page cannot hold would name another file, so it is left out and said on stderr.
void TWindowHost::FilesDropped(const std::vector<std::string>& paths)
{
    std::vector<std::string> names;
    for (const std::string& path : paths) {
        if (TextHoldsFileName(path))
            names.push_back(FileSystemToText(path));
        else
            std::fprintf(stderr, "%s: the dropped file %s is left out: code page %d cannot hold its name\n", FControl->Name().c_str(),
                FileSystemToText(path).c_str(), CodePage());
    }
    if (names.empty())
        return;
    GuardedDispatch([&] { FControl->DropFiles(names); });
}

const std::vector<TWindowHost*>& TWindowHost::All()
{
    return Hosts();
}

bool TWindowHost::IsLive(const TWindowHost* host)
{
    auto& all = Hosts();
    return std::find(all.begin(), all.end(), host) != all.end();
}

