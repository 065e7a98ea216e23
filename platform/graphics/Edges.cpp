// Frames, edges and embossed text of the classic three-dimensional look.
#include "Edges.h"

#include <cstdint>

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

void DrawCheckBoxMark(TCanvas* canvas, TPoint topLeft, bool checked, bool grayed, bool enabled, bool pressed)
{
    TBrush* brush = canvas->Brush();
    brush->SetStyle(bsSolid);
    TRect r{topLeft.X, topLeft.Y, topLeft.X + 13, topLeft.Y + 13};
    DrawSunkenEdge(canvas, r);
    brush->SetColor(pressed || grayed || !enabled ? clBtnFace : clWindow);
    canvas->FillRect(r);
    if (!checked && !grayed)
        return;
    // The mark's columns, from its left: the top of each three-pixel column.
    static constexpr int columnTops[7] = {2, 3, 4, 3, 2, 1, 0};
    brush->SetColor(grayed || !enabled ? clBtnShadow : clWindowText);
    for (int i = 0; i < 7; ++i) {
        int x = r.Left + 1 + i, y = r.Top + 1 + columnTops[i];
        canvas->FillRect({x, y, x + 1, y + 3});
    }
}

namespace {

// One row of a round mark: pixels [From, To) of row Y, in one of the mark's colours.
struct TMarkSpan {
    std::int8_t Y, From, To;
    std::uint8_t Role; // 0 shadow, 1 highlight, 2 dark shadow, 3 3D light, 4 well, 5 dot
};

// The 12 x 12 radio mark: the outer ring, the inner ring, the well and the dot, as runs.
constexpr TMarkSpan RadioSpans[] = {
    {0, 4, 8, 0}, {1, 2, 4, 0}, {1, 8, 10, 0}, {2, 1, 2, 0}, {3, 1, 2, 0}, {4, 0, 1, 0}, {5, 0, 1, 0},
    {6, 0, 1, 0}, {7, 0, 1, 0}, {8, 1, 2, 0}, {9, 1, 2, 0},
    {2, 10, 11, 1}, {3, 10, 11, 1}, {4, 11, 12, 1}, {5, 11, 12, 1}, {6, 11, 12, 1}, {7, 11, 12, 1},
    {8, 10, 11, 1}, {9, 10, 11, 1}, {10, 2, 4, 1}, {10, 8, 10, 1}, {11, 4, 8, 1},
    {1, 4, 8, 2}, {2, 2, 4, 2}, {2, 8, 10, 2}, {3, 2, 3, 2}, {4, 1, 2, 2}, {5, 1, 2, 2}, {6, 1, 2, 2},
    {7, 1, 2, 2}, {8, 2, 3, 2},
    {3, 9, 10, 3}, {4, 10, 11, 3}, {5, 10, 11, 3}, {6, 10, 11, 3}, {7, 10, 11, 3}, {8, 9, 10, 3},
    {9, 2, 4, 3}, {9, 8, 10, 3}, {10, 4, 8, 3},
    {2, 4, 8, 4}, {3, 3, 9, 4}, {4, 2, 10, 4}, {5, 2, 10, 4}, {6, 2, 10, 4}, {7, 2, 10, 4}, {8, 3, 9, 4},
    {9, 4, 8, 4},
    {4, 5, 7, 5}, {5, 4, 8, 5}, {6, 4, 8, 5}, {7, 5, 7, 5},
};

}

void DrawRadioMark(TCanvas* canvas, TPoint topLeft, bool checked, bool enabled, bool pressed)
{
    const TColor colors[6] = {clBtnShadow, clBtnHighlight, cl3DDkShadow, cl3DLight,
        pressed || !enabled ? clBtnFace : clWindow, enabled ? clWindowText : clBtnShadow};
    TBrush* brush = canvas->Brush();
    brush->SetStyle(bsSolid);
    for (const TMarkSpan& s : RadioSpans) {
        if (s.Role == 5 && !checked)
            continue;
        brush->SetColor(colors[s.Role]);
        canvas->FillRect({topLeft.X + s.From, topLeft.Y + s.Y, topLeft.X + s.To, topLeft.Y + s.Y + 1});
    }
}
