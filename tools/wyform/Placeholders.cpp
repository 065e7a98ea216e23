/*
 * Draws a labelled frame for each skipped control whose container is showing. DrawPlaceholders
 * turns the control's bounds, given in the container's client area, into an offset from the form's
 * client origin by way of screen coordinates, and Intersected cuts them to what the container can
 * show. PlaceholderColor then picks a colour that stands out from the container's own. The form
 * must still be showing when this runs, or its containers are passed over.
 */
#include "Placeholders.h"

#include "platform/controls/Control.h"
#include "platform/graphics/Canvas.h"

#include <algorithm>

namespace {

// Rectangles that do not meet give a zero or negative width or height, which the caller has to
// test for.
TRect Intersected(const TRect& a, const TRect& b)
{
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

// Grey where it stands out from what is behind it; otherwise black or white, whichever does more.
TColor PlaceholderColor(TColor behind)
{
    if (ContrastRatio(clGray, behind) >= 3)
        return clGray;
    return ContrastRatio(clBlack, behind) >= ContrastRatio(clWhite, behind) ? clBlack : clWhite;
}

}

void DrawPlaceholders(TBitmap& picture, const TFormFile& file)
{
    TForm* form = file.Form();
    const TPoint formOrigin = form->ClientToScreen({0, 0});
    TCanvas* canvas = picture.Canvas();
    canvas->Font()->Assign(form->Font());
    for (const TSkippedControl& s : file.Skipped()) {
        auto* container = dynamic_cast<TControl*>(s.Container);
        if (!container || !container->IsShowing())
            continue;
        // The container's client area in the picture; the placeholder shows within it only.
        const TPoint origin = container->ClientToScreen({0, 0});
        const TPoint offset{origin.X - formOrigin.X, origin.Y - formOrigin.Y};
        const TRect client = container->ClientRect();
        const TRect visible = Intersected({offset.X + client.Left, offset.Y + client.Top, offset.X + client.Right, offset.Y + client.Bottom},
            {0, 0, picture.Width(), picture.Height()});
        const TRect r{offset.X + s.Bounds.Left, offset.Y + s.Bounds.Top, offset.X + s.Bounds.Right, offset.Y + s.Bounds.Bottom};
        const TRect shown = Intersected(r, visible);
        if (shown.Width() <= 0 || shown.Height() <= 0)
            continue;
        const auto saved = canvas->SaveState();
        // The clip is the visible part, but the frame is drawn from the full bounds, so a control
        // cut by its container shows no false edge at the cut.
        canvas->IntersectClip(shown);
        const TColor color = PlaceholderColor(container->Color());
        canvas->Font()->SetColor(color);
        canvas->Brush()->SetColor(color);
        canvas->FrameRect(r);
        canvas->Brush()->SetStyle(bsClear);
        const std::string label = s.ClassName + (s.Name.empty() ? "" : " " + s.Name);
        canvas->TextRect({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, r.Left + 3, r.Top + 2, label);
        canvas->Brush()->SetStyle(bsSolid);
        canvas->RestoreState(saved);
    }
}
