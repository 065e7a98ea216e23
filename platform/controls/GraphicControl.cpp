/*
 * Binds the control's canvas to the pass's place while Paint runs.
 */
#include "GraphicControl.h"

TGraphicControl::TGraphicControl(TComponent* AOwner)
    : TControl(AOwner)
{
}

void TGraphicControl::PaintTo(TCanvas* canvas)
{
    TControlCanvas::TPaintScope bound(ControlCanvas(), *canvas);
    Paint();
}
