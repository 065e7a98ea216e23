// TControlScrollBar: a classic scroll bar that a control draws inside its own client area (the
// memo's): where its arrows, track and thumb lie for a position, which part a point hits,
// where a dragged thumb puts the position, and its picture. The control keeps the position
// and which part is held.
#pragma once

#include "platform/core/Types.h"
#include "platform/graphics/Canvas.h"

#include <cstdint>
#include <optional>

// The bar's thickness, which is also the arrow buttons' length.
constexpr int ScrollBarSize = 16;

enum class TScrollBarPart : std::uint8_t { None, LineBack, LineForward, PageBack, PageForward, Thumb };

// A bar's down-arrow button in `r`, raised, or held down (the combo box's drop-down button).
void DrawScrollDownButton(TCanvas* canvas, const TRect& r, bool enabled, bool pressed);

// One bar: its rectangle, the position in [0, Max], the units in view and per arrow click,
// and the thumb along the bar (Length 0: no thumb, the bar has nothing to scroll).
struct TControlScrollBar {
    TRect Rect;
    bool Vertical = false;
    int Position = 0;
    int Max = 0;
    int Page = 0;
    int Line = 0;
    int TrackStart = 0;
    int TrackLength = 0;
    int ThumbStart = 0;
    int ThumbLength = 0;

    // Places the arrows, the track and the thumb for Rect, Vertical, Position, Max and Page.
    void Layout();
    TScrollBarPart PartAt(TPoint p) const;
    // The position that puts the thumb's start at `thumbStart` along the bar; none when the
    // thumb has no room to move.
    std::optional<int> PositionForThumb(int thumbStart) const;
    // The two arrow buttons, the track and the thumb; `pressed` LineBack or LineForward draws
    // that arrow held down. Disabled, the arrows are grey and embossed.
    void Paint(TCanvas* canvas, bool enabled, TScrollBarPart pressed) const;
};
