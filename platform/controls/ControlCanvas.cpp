/*
 * Works out where a control lies on its window's surface and binds the control's canvas there.
 * PlaceInWindow climbs to the top-level control, then applies PlaceChild once per level on the way
 * back down. CreateHandle binds to that result, a paint scope to the pass's own place; both go
 * through Bind, which records host and place for DropIfStale to compare later.
 */
#include "ControlCanvas.h"

#include "Control.h"
#include "WinControl.h"
#include "WindowHost.h"
#include "platform/core/Geometry.h"

// ---------------------------------------------------------------------------------------------
// Places

TChildPlace PlaceChild(const TSurfacePlace& parentClient, const TControl& child)
{
    TRect clip = parentClient.Clip;
    // Only the clip is emptied; the origins below are still computed, and deeper descendants
    // inherit the empty clip through the intersections.
    if (const TWinControl* parent = child.Parent())
        if (!parent->Visible() && !parent->ComponentState().Contains(csDesigning))
            clip = {};
    TPoint at{CoordAdd(parentClient.Origin.X, child.Left()), CoordAdd(parentClient.Origin.Y, child.Top())};
    TSurfacePlace frame{at, clip.Intersect(Bounds(at.X, at.Y, child.Width(), child.Height()))};
    // Borders of windowed controls sit between their bounds and their client area.
    TRect border = child.IsWindowed() ? static_cast<const TWinControl&>(child).BorderWidths() : TRect{};
    // With a parent origin of (10, 20), a child at (5, 5) and a border of 2 left and top, the
    // frame starts at (15, 25) and the client area at (17, 27).
    TPoint inner{CoordAdd(at.X, border.Left), CoordAdd(at.Y, border.Top)};
    return {frame, {inner, frame.Clip.Intersect(child.ClientRect().Offset(inner.X, inner.Y))}};
}

TSurfacePlace PlaceInWindow(const TControl& control, const TSurfacePlace& window)
{
    if (!control.Parent()) {
        // A top-level control's window border (a form's menu bar) lies inside its window.
        TRect b = control.IsWindowed() ? static_cast<const TWinControl&>(control).WindowBorder() : TRect{};
        TPoint at{CoordAdd(window.Origin.X, b.Left), CoordAdd(window.Origin.Y, b.Top)};
        return {at, window.Clip.Intersect(control.ClientRect().Offset(at.X, at.Y))};
    }
    return PlaceChild(PlaceInWindow(*control.Parent(), window), control).Client;
}

// ---------------------------------------------------------------------------------------------
// The control canvas

TControlCanvas::TPaintScope::TPaintScope(TControlCanvas* canvas, TCanvas& pass)
    : FCanvas(canvas)
{
    canvas->Bind(canvas->FControl->Host(), CanvasPlace(pass));
    // Must follow Bind, which clears the covered areas.
    canvas->SetCoveredAreas(pass.CoveredAreas());
}

void TControlCanvas::Bind(TWindowHost* host, const TSurfacePlace& place)
{
    // The host is dereferenced here, so callers must pass a non-null one.
    SetSurface(&host->Surface());
    SetCanvasPlace(*this, place);
    SetChangeListener(host);
    SetCoveredAreas({});
    FHost = host;
    FPlace = place;
}

void TControlCanvas::FreeHandle()
{
    SetSurface(nullptr);
    SetChangeListener(nullptr);
    SetCoveredAreas({});
    FHost = nullptr;
}

// Surface() also keeps the depth the surface reports in step with the screen.
void TControlCanvas::DropIfStale()
{
    if (!HandleAllocated())
        return;
    TWindowHost* host = FControl->Host();
    // The null test comes first because the later tests dereference the host.
    if (!host || host != FHost || &host->Surface() != Surface() || PlaceInWindow(*FControl, host->WindowPlace()) != FPlace)
        FreeHandle();
}

void TControlCanvas::CreateHandle()
{
    TWinControl* top = FControl->TopLevel();
    // A top-level control needs no parent; any other control without one is refused.
    if (!top || (FControl != top && !FControl->Parent()))
        throw EInvalidOperation("Control '" + FControl->Name() + "' has no parent window");
    TWindowHost* host = top->HandleNeeded();
    Bind(host, PlaceInWindow(*FControl, host->WindowPlace()));
}
