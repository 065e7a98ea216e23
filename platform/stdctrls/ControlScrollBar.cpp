// TControlScrollBar: layout, hit testing, thumb tracking and the classic picture.
#include "ControlScrollBar.h"

#include "platform/graphics/Edges.h"
#include "platform/graphics/Graphics.h"

#include <algorithm>

namespace {

// The shortest thumb.
constexpr int MinThumb = 8;

enum class TArrow : std::uint8_t { Up, Down, Left, Right };

// A black triangle centred in `r`, 4 rows for a 16-pixel button; grey embossed when disabled.
void DrawArrowGlyph(TCanvas* canvas, const TRect& r, TArrow arrow, bool enabled)
{
    int n = std::max(1, std::min(r.Width(), r.Height()) / 4);
    auto triangle = [&](int dx, int dy, TColor color) {
        canvas->Brush()->SetColor(color);
        int cx = r.Left + r.Width() / 2 + dx, cy = r.Top + r.Height() / 2 + dy;
        for (int i = 0; i < n; ++i) {
            // Row i from the apex is 2i + 1 pixels long.
            switch (arrow) {
            case TArrow::Up: {
                int y = cy - n / 2 + i;
                canvas->FillRect({cx - i, y, cx + i + 1, y + 1});
                break;
            }
            case TArrow::Down: {
                int y = cy - n / 2 + n - 1 - i;
                canvas->FillRect({cx - i, y, cx + i + 1, y + 1});
                break;
            }
            case TArrow::Left: {
                int x = cx - n / 2 + i;
                canvas->FillRect({x, cy - i, x + 1, cy + i + 1});
                break;
            }
            case TArrow::Right: {
                int x = cx - n / 2 + n - 1 - i;
                canvas->FillRect({x, cy - i, x + 1, cy + i + 1});
                break;
            }
            }
        }
    };
    if (enabled) {
        triangle(0, 0, clBtnText);
        return;
    }
    triangle(1, 1, clBtnHighlight);
    triangle(0, 0, clBtnShadow);
}

// Raised; held down: a flat shadow frame with the glyph one pixel right and down.
void DrawArrowButton(TCanvas* canvas, TRect r, TArrow arrow, bool enabled, bool pressed)
{
    if (r.IsEmpty())
        return;
    if (pressed)
        Frame3D(canvas, r, clBtnShadow, clBtnShadow, 1);
    else
        DrawRaisedEdge(canvas, r);
    canvas->Brush()->SetColor(clBtnFace);
    canvas->FillRect(r);
    TRect glyph = pressed ? r.Offset(1, 1) : r;
    DrawArrowGlyph(canvas, glyph, arrow, enabled);
}

// The track's checkered white and face pattern, in step with the client's pixel grid.
void DrawTrack(TCanvas* canvas, const TRect& r)
{
    if (r.IsEmpty())
        return;
    TBitmap pattern(r.Width(), r.Height());
    std::uint32_t white = ColorToPixel(ColorToRGB(clBtnHighlight));
    std::uint32_t face = ColorToPixel(ColorToRGB(clBtnFace));
    for (int j = 0; j < r.Height(); ++j)
        for (int i = 0; i < r.Width(); ++i)
            pattern.Surface().At(i, j) = ((r.Left + i + r.Top + j) & 1) ? face : white;
    canvas->Draw(r.Left, r.Top, &pattern);
}

}

void DrawScrollDownButton(TCanvas* canvas, const TRect& r, bool enabled, bool pressed)
{
    DrawArrowButton(canvas, r, TArrow::Down, enabled, pressed);
}

// Arrows shrink to half the bar each when it is too short for both; the thumb is as long
// against the track as the page against the whole, but no shorter than MinThumb, and there is
// none when there is nothing to scroll or no room.
void TControlScrollBar::Layout()
{
    int start = Vertical ? Rect.Top : Rect.Left;
    int length = Vertical ? Rect.Height() : Rect.Width();
    int arrow = std::min(ScrollBarSize, length / 2);
    TrackStart = start + arrow;
    TrackLength = length - 2 * arrow;
    ThumbStart = ThumbLength = 0;
    if (Max > 0 && TrackLength >= MinThumb) {
        ThumbLength = std::max(MinThumb, int(std::int64_t(TrackLength) * Page / (Max + Page)));
        int room = TrackLength - ThumbLength;
        ThumbStart = TrackStart + int((std::int64_t(room) * Position + Max / 2) / Max);
    }
}

TScrollBarPart TControlScrollBar::PartAt(TPoint p) const
{
    if (!Rect.Contains(p))
        return TScrollBarPart::None;
    int at = Vertical ? p.Y : p.X;
    if (at < TrackStart)
        return TScrollBarPart::LineBack;
    if (at >= TrackStart + TrackLength)
        return TScrollBarPart::LineForward;
    if (ThumbLength == 0)
        return TScrollBarPart::None;
    if (at < ThumbStart)
        return TScrollBarPart::PageBack;
    if (at >= ThumbStart + ThumbLength)
        return TScrollBarPart::PageForward;
    return TScrollBarPart::Thumb;
}

// In proportion, rounded to the nearest position.
std::optional<int> TControlScrollBar::PositionForThumb(int thumbStart) const
{
    int room = TrackLength - ThumbLength;
    if (room <= 0)
        return std::nullopt;
    int offset = thumbStart - TrackStart;
    return int((std::int64_t(offset) * Max + (offset < 0 ? -room : room) / 2) / room);
}

void TControlScrollBar::Paint(TCanvas* canvas, bool enabled, TScrollBarPart pressed) const
{
    TRect back, forward, track;
    if (Vertical) {
        back = {Rect.Left, Rect.Top, Rect.Right, TrackStart};
        track = {Rect.Left, TrackStart, Rect.Right, TrackStart + TrackLength};
        forward = {Rect.Left, TrackStart + TrackLength, Rect.Right, Rect.Bottom};
    } else {
        back = {Rect.Left, Rect.Top, TrackStart, Rect.Bottom};
        track = {TrackStart, Rect.Top, TrackStart + TrackLength, Rect.Bottom};
        forward = {TrackStart + TrackLength, Rect.Top, Rect.Right, Rect.Bottom};
    }
    DrawArrowButton(canvas, back, Vertical ? TArrow::Up : TArrow::Left, enabled, pressed == TScrollBarPart::LineBack);
    DrawArrowButton(canvas, forward, Vertical ? TArrow::Down : TArrow::Right, enabled, pressed == TScrollBarPart::LineForward);
    DrawTrack(canvas, track);
    if (ThumbLength <= 0)
        return;
    TRect thumb = Vertical ? TRect{Rect.Left, ThumbStart, Rect.Right, ThumbStart + ThumbLength}
                           : TRect{ThumbStart, Rect.Top, ThumbStart + ThumbLength, Rect.Bottom};
    DrawRaisedEdge(canvas, thumb);
    canvas->Brush()->SetColor(clBtnFace);
    canvas->FillRect(thumb);
}
