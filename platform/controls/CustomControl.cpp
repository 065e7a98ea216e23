/*
 * Paints in layers: background unless csOpaque, the control's own content, then its children, once
 * the canvas binding has ended.
 */
#include "CustomControl.h"

TCustomControl::TCustomControl(TComponent* AOwner)
    : TWinControl(AOwner)
{
}

void TCustomControl::PaintWindow(TCanvas* canvas)
{
    if (!ControlStyle().Contains(csOpaque))
        EraseBackground(canvas);
    {
        TControlCanvas::TPaintScope bound(ControlCanvas(), *canvas);
        Paint();
    }
    PaintControls(canvas);
}
