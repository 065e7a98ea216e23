// Frames, edges and embossed text of the classic three-dimensional look.
#include "Edges.h"

// Rings of one colour make one band, filled as four rectangles rather than a line per ring and
// side: the same pixels (the rings stop once the rectangle is empty), far fewer fills.
void Frame3D(TCanvas* canvas, TRect& rect, TColor topLeft, TColor bottomRight, int width)
{
    // Style and colour are saved together and put back, colour first and style last, on both paths
    // that touch the brush, so the caller's fill settings survive.
    TBrush* brush = canvas->Brush();
    TBrushStyle oldStyle = brush->Style();
    TColor oldColor = brush->Color();
    if (topLeft == bottomRight && width > 1) {
        const TRect outer = rect;
        for (int i = 0; i < width && !rect.IsEmpty(); ++i)
            rect = {rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1};
        // Still equal means the rectangle was empty on entry or no ring was taken. The brush is
        // untouched so far, so nothing needs restoring.
        if (rect == outer)
            return;
        brush->SetColor(topLeft);
        // The rings used up the whole inside: a 4 by 4 rectangle with width 3 is empty after two
        // rings, so the band is simply all of `outer`.
        if (rect.IsEmpty()) {
            canvas->FillRect(outer);
        } else {
            canvas->FillRect({outer.Left, outer.Top, outer.Right, rect.Top});
            canvas->FillRect({outer.Left, rect.Bottom, outer.Right, outer.Bottom});
            canvas->FillRect({outer.Left, rect.Top, rect.Left, rect.Bottom});
            canvas->FillRect({rect.Right, rect.Top, outer.Right, rect.Bottom});
        }
        brush->SetColor(oldColor);
        brush->SetStyle(oldStyle);
        return;
    }
    for (int i = 0; i < width && !rect.IsEmpty(); ++i) {
        const TRect& r = rect;
        brush->SetColor(topLeft);
        // Both topLeft strips stop one pixel short, which leaves the two shared corners to
        // bottomRight. A 1 by 1 rectangle therefore gets only bottomRight.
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
    // This call shrinks `rect` by one pixel, so the next one draws its ring just inside.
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
    // The highlight copy goes first, because the shadow copy must cover it where the two overlap.
    canvas->Font()->SetColor(clBtnHighlight);
    canvas->DrawText(shifted, text, format);
    canvas->Font()->SetColor(clBtnShadow);
    canvas->DrawText(rect, text, format);
    canvas->Font()->SetColor(old);
}
