// Where a control draws: its place on the surface of its top-level window, by one rule that the
// paint pass, the control's canvas and its window coordinates all follow; and TControlCanvas,
// the canvas of one control, bound to that place.
#pragma once

#include "platform/core/Types.h"
#include "platform/graphics/Canvas.h"

class TControl;
class TWindowHost;

// A control's place on its window's surface, in surface pixels: Origin is where the control's
// own (0, 0) lies, Clip the part of the surface that drawing for it may touch (empty when none
// of it shows). It is the origin and clip of a canvas drawing for the control; a paint pass
// carries one from each control to its children.
struct TSurfacePlace {
    TPoint Origin;
    TRect Clip;
    friend bool operator==(const TSurfacePlace&, const TSurfacePlace&) = default;
};

// The places of a child, from its parent's client place. Frame is its whole bounds, where a
// windowed control's border goes; Client its client area inside the border, where it draws
// its content and its children (for a windowless control the same as Frame). Nothing of a
// child of a hidden parent shows (unless designing); whether the child itself is visible is
// the paint pass's business, not the place's.
struct TChildPlace {
    TSurfacePlace Frame;
    TSurfacePlace Client;
};
TChildPlace PlaceChild(const TSurfacePlace& parentClient, const TControl& child);

// The client place of `control` inside its top-level window, whose whole surface stands at
// `window`: the top-level control's client area inside its border, then PlaceChild down to
// the control.
TSurfacePlace PlaceInWindow(const TControl& control, const TSurfacePlace& window);

// The place a canvas stands at, and moving a canvas to a place.
inline TSurfacePlace CanvasPlace(const TCanvas& canvas)
{
    TCanvas::State s = canvas.SaveState();
    return {s.Origin, s.Clip};
}
inline void SetCanvasPlace(TCanvas& canvas, const TSurfacePlace& place) { canvas.RestoreState({place.Origin, place.Clip}); }

// The canvas of a control: bound on demand to the surface of the top-level window behind the
// control, at the control's client place there.
//
// When a binding goes stale. A binding holds the surface, origin and clip of the control's
// place at the time it was made. It is stale as soon as PlaceInWindow gives another place: the
// control or an ancestor moved, was resized or changed parent, an ancestor changed its border or
// was shown or hidden, the window's client area or surface changed, a paint pass began or ended.
// ControlCanvas() compares before it hands the canvas out and drops a stale binding; the next
// drawing operation binds again. Nothing else drops a binding, except: a paint pass binds the
// canvas of the control it paints from the pass's own state, for that paint only (TPaintScope);
// and a control leaving its window, or a window losing its host, drops the bindings inside at
// once (TControl::FreeCanvasHandles), so that a canvas kept across that raises instead of
// drawing into a surface that may be gone.
class TControlCanvas : public TCanvas {
public:
    explicit TControlCanvas(TControl* control)
        : FControl(control)
    {
    }

    // Binds the canvas where a paint pass stands (`pass`, the pass's canvas at this control's
    // client place, with the areas its children cover) while the control paints; the binding
    // ends with the scope.
    class TPaintScope {
    public:
        TPaintScope(TControlCanvas* canvas, TCanvas& pass);
        ~TPaintScope() { FCanvas->FreeHandle(); }
        TPaintScope(const TPaintScope&) = delete;
        TPaintScope& operator=(const TPaintScope&) = delete;

    private:
        TControlCanvas* FCanvas;
    };

    // Forgets a binding that has gone stale (see above).
    void DropIfStale();
    // Forgets the binding; the next drawing operation binds again.
    void FreeHandle();

protected:
    void CreateHandle() override;

private:
    void Bind(TWindowHost* host, const TSurfacePlace& place);

    TControl* FControl;
    TWindowHost* FHost = nullptr;
    // The place the binding was made for.
    TSurfacePlace FPlace;
};
