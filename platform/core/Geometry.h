// Coordinate arithmetic that cannot overflow, shared by all geometry code. A control's
// position and size lie in the layout range, the signed 16-bit coordinates that window systems
// can show; window and canvas coordinates (a position plus its parents' offsets, a rectangle's
// edges) may lie beyond it but stay within int. Every sum, difference and scaling is computed
// in 64 bits and clamped into its range: too large a result becomes the bound, never wraps.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

inline constexpr int MinLayoutCoord = -32768;
inline constexpr int MaxLayoutCoord = 32767;

constexpr bool InLayoutRange(std::int64_t value) { return value >= MinLayoutCoord && value <= MaxLayoutCoord; }

// Into the layout range: for positions and sizes of controls.
constexpr int ClampLayout(std::int64_t value) { return int(std::clamp<std::int64_t>(value, MinLayoutCoord, MaxLayoutCoord)); }
// Into int's range: for window and canvas coordinates.
constexpr int ClampCoord(std::int64_t value)
{
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// a + b and a - b into the layout range.
constexpr int LayoutAdd(int a, int b) { return ClampLayout(std::int64_t(a) + b); }
constexpr int LayoutSub(int a, int b) { return ClampLayout(std::int64_t(a) - b); }
// a + b and a - b into int's range.
constexpr int CoordAdd(int a, int b) { return ClampCoord(std::int64_t(a) + b); }
constexpr int CoordSub(int a, int b) { return ClampCoord(std::int64_t(a) - b); }

// value * M / D rounded to the nearest integer, halves away from zero; D > 0. Not clamped:
// whoever scales checks the result against the range of what it sets.
std::int64_t ScaleRounded(std::int64_t value, int M, int D);
