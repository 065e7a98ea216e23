// Enumerations the stock controls share (bevels, text layout, scroll bars) and the classic
// three-dimensional edges they draw with.
#pragma once

#include "platform/core/Types.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

enum TBevelCut : std::uint8_t { bvNone, bvLowered, bvRaised, bvSpace };
enum TTextLayout : std::uint8_t { tlTop, tlCenter, tlBottom };
enum TScrollStyle : std::uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

// Member names as a form description writes them, in ordinal order.
inline constexpr std::array<std::pair<TBevelCut, std::string_view>, 4> BevelCutNames = {{
    {bvNone, "bvNone"}, {bvLowered, "bvLowered"}, {bvRaised, "bvRaised"}, {bvSpace, "bvSpace"},
}};
inline constexpr std::array<std::pair<TTextLayout, std::string_view>, 3> TextLayoutNames = {{
    {tlTop, "tlTop"}, {tlCenter, "tlCenter"}, {tlBottom, "tlBottom"},
}};
inline constexpr std::array<std::pair<TScrollStyle, std::string_view>, 4> ScrollStyleNames = {{
    {ssNone, "ssNone"}, {ssHorizontal, "ssHorizontal"}, {ssVertical, "ssVertical"}, {ssBoth, "ssBoth"},
}};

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
