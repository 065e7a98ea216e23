// TWindowHost: what a top-level control has on the desktop: the surface its controls paint
// into, the damaged and changed areas, the back-end window, and the routing of input and
// focus to its controls.
#pragma once

#include "Backend.h"
#include "ControlCanvas.h"
#include "platform/graphics/Canvas.h"

#include <memory>
#include <optional>
#include <vector>

class TControl;
class TWinControl;

class TWindowHost : public TWindowEvents, public TCanvasChangeListener {
public:
    explicit TWindowHost(TWinControl* control);
    ~TWindowHost() override;

    TWinControl* Control() const { return FControl; }
    TSurface& Surface();
    void ResizeSurface(int width, int height);

    // Damage: areas (window coordinates) to paint in the next paint pass.
    void Invalidate(const TRect& r);
    void InvalidateAll() { Invalidate(FSurface.Bounds()); }
    bool HasInvalid() const { return !FInvalid.IsEmpty(); }
    // Paints the damaged area in one pass in z-order, then forgets it.
    void PaintPending();
    // The top-level control's client place on the surface: (0, 0), clipped to its client area
    // and, while a paint pass runs, to the pass's clip. Every control's place starts here.
    TSurfacePlace ClientPlace() const;
    // The whole surface, border and all, likewise clipped.
    TSurfacePlace WindowPlace() const;
    // The control under a point of the window: the top-level control itself over its border
    // (a form's menu bar), nullptr outside the window.
    TControl* ControlAt(TPoint p, bool allowDisabled = false) const;

    // Changed pixels, to be presented; every canvas drawing on the surface reports here.
    void AddChanged(const TRect& r);
    void CanvasChanged(const TRect& surfaceRect) override { AddChanged(surfaceRect); }
    const std::vector<TRect>& Changed() const { return FChanged; }
    void Present();

    void ShowWindow(bool visible);
    bool WindowVisible() const { return FVisible; }
    TBackendWindow* Window() const { return FWindow.get(); }
    void SetCaption(const std::string& caption);
    // Where the client area's (0, 0) is on the screen.
    TPoint ScreenOrigin() const;
    void SetScreenOrigin(TPoint p);

    TWinControl* FocusedControl() const { return FFocused; }
    // Moves the focus: kill-focus to the old control, set-focus to the new, then
    // CM_FOCUSCHANGED to every control of the window.
    void SetFocusedControl(TWinControl* control);
    bool Active() const { return FActive; }
    // Whether the focused control shows the focus: not while another window has it. An open
    // menu of ours holding it for this window does not count. The focused control stays, and
    // shows its focus again when the window is active again.
    bool ShowsFocus() const { return !FInactiveLook; }

    // Called while a control is destroyed or leaves the window.
    void ControlRemoved(TControl* control);

    // TWindowEvents
    void MouseMove(TPoint p, TShiftState shift) override;
    void MouseButton(TMouseButton button, bool down, bool doubleClick, TPoint p, TShiftState shift) override;
    void MouseLeftWindow() override;
    void MouseWheel(int delta, TPoint p, TShiftState shift) override;
    void MouseHWheel(int delta, TPoint p, TShiftState shift) override;
    void Key(bool down, int virtualKey, std::intptr_t keyData, TShiftState shift) override;
    void Char(std::string_view ch, bool alt) override;
    void FocusChanged(bool focused) override;
    void CaptureLost() override;
    void CloseRequested() override;
    void Exposed(const TRect& r) override;
    void Resized(int clientWidth, int clientHeight) override;
    void FilesDropped(const std::vector<std::string>& paths) override;

    static const std::vector<TWindowHost*>& All();
    // True while `host` exists (a handler may have freed it).
    static bool IsLive(const TWindowHost* host);

private:
    // WM_MOUSEWHEEL or WM_MOUSEHWHEEL to the control under the pointer (or holding the capture).
    void RouteWheel(unsigned message, int delta, TPoint p, TShiftState shift);
    TWinControl* KeyTarget() const;
    void RouteMouse(unsigned message, TPoint p, TShiftState shift);
    void SetInactiveLook(bool inactive);

    TWinControl* FControl;
    TSurface FSurface;
    TCanvas FCanvas;
    TRect FInvalid;
    std::vector<TRect> FChanged;
    std::optional<TRect> FPaintClip;
    std::unique_ptr<TBackendWindow> FWindow;
    TPoint FScreenOrigin;
    bool FVisible = false;
    bool FActive = false;
    bool FPopup = false;
    bool FInactiveLook = false;
    TWinControl* FFocused = nullptr;
};
