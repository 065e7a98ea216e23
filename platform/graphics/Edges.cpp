// Frames, edges and embossed text of the classic three-dimensional look.
#include "Edges.h"

void Frame3D(TCanvas* canvas, TRect& rect, TColor topLeft, TColor bottomRight, int width)
{
    TBrush* brush = canvas->Brush();
    TBrushStyle oldStyle = brush->Style();
    TColor oldColor = brush->Color();
    for (int i = 0; i < width && !rect.IsEmpty(); ++i) {
        const TRect& r = rect;
        brush->SetColor(topLeft);
        canvas->FillRect({r.Left, r.Top, r.Right - 1, r.Top + 1});
        canvas->FillRect({r.Left, r.Top, r.Left + 1, r.Bottom - 1});
        brush->SetColor(bottomRight);
        canvas->FillRect({r.Right - 1, r.Top, r.Right, r.Bottom});
        canvas->FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom});
        rect = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }
    brush->SetColor(oldColor);
    brush->SetStyle(oldStyle);
}

void DrawRaisedEdge(TCanvas* canvas, TRect& rect)
{
    Frame3D(canvas, rect, clBtnHighlight, cl3DDkShadow, 1);
    Frame3D(canvas, rect, cl3DLight, clBtnShadow, 1);
}

void DrawSunkenEdge(TCanvas* canvas, TRect& rect)
{
    Frame3D(canvas, rect, clBtnShadow, clBtnHighlight, 1);
    Frame3D(canvas, rect, cl3DDkShadow, cl3DLight, 1);
}

void DrawDisabledText(TCanvas* canvas, std::string_view text, TRect rect, unsigned format)
{
    TColor old = canvas->Font()->Color();
    TRect shifted = rect.Offset(1, 1);
    canvas->Font()->SetColor(clBtnHighlight);
    canvas->DrawText(shifted, text, format);
    canvas->Font()->SetColor(clBtnShadow);
    canvas->DrawText(rect, text, format);
    canvas->Font()->SetColor(old);
}
