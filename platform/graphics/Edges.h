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

// The classic marks of the toggle controls, drawn with `topLeft` as their corner.
// Check box: 13 x 13, a sunken edge around a 9 x 9 well in the window colour and a check mark
// of seven three-pixel columns. The well is button face while pressed, grayed or disabled; the
// mark is grey when grayed or disabled.
void DrawCheckBoxMark(TCanvas* canvas, TPoint topLeft, bool checked, bool grayed, bool enabled, bool pressed);
// Radio button: a 12 x 12 ring (shadow and dark shadow above the diagonal, white and 3D light
// below it) around a round well, with a round dot when checked; the same colours as the box.
void DrawRadioMark(TCanvas* canvas, TPoint topLeft, bool checked, bool enabled, bool pressed);
