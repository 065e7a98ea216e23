#include "GraphicControl.h"

TGraphicControl::TGraphicControl(TComponent* AOwner)
    : TControl(AOwner)
{
}

void TGraphicControl::PaintTo(TCanvas*)
{
    // The control's own canvas binds within the paint pass's clip.
    FreeCanvasHandles();
    Paint();
    FreeCanvasHandles();
}
