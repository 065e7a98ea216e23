// The classic three-dimensional look drawn on a canvas: nested one-pixel frames, the raised
// and sunken two-pixel edges, and the embossed text of a disabled control.
#pragma once

#include "Canvas.h"
#include "Colors.h"
#include "platform/core/Types.h"

#include <string_view>

// `width` nested one-pixel frames: top row and left column in `topLeft`, right column and
// bottom row in `bottomRight` (which also takes the top-right and bottom-left corners).
// `rect` shrinks by `width` on every side.
void Frame3D(TCanvas* canvas, TRect& rect, TColor topLeft, TColor bottomRight, int width);

// The classic two-pixel edges; `rect` shrinks by 2 on every side.
// Raised: white and 3D light outside-in at the top left, dark shadow and shadow at the bottom right.
void DrawRaisedEdge(TCanvas* canvas, TRect& rect);
// Sunken: shadow and dark shadow at the top left, white and 3D light at the bottom right.
void DrawSunkenEdge(TCanvas* canvas, TRect& rect);

// Text of a disabled control: once in white one pixel right and down, then in shadow grey.
// Flags are TCanvas::DrawText's; the canvas font keeps its colour afterwards.
void DrawDisabledText(TCanvas* canvas, std::string_view text, TRect rect, unsigned format);
