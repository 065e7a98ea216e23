// Geometry value types shared by every layer: points, sizes and rectangles.
#pragma once

#include "Geometry.h"

#include <algorithm>

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

// A rectangle covers Left <= x < Right and Top <= y < Bottom. Its arithmetic clamps into int
// (see Geometry.h), so a rectangle of any edges has a width and can be moved.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return CoordSub(Right, Left); }
    int Height() const { return CoordSub(Bottom, Top); }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    TRect Offset(int dx, int dy) const { return {CoordAdd(Left, dx), CoordAdd(Top, dy), CoordAdd(Right, dx), CoordAdd(Bottom, dy)}; }
    TRect Intersect(const TRect& o) const
    {
        TRect r{std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right), std::min(Bottom, o.Bottom)};
        if (r.IsEmpty())
            return {};
        return r;
    }
    // The smallest rectangle holding both; an empty side is ignored.
    TRect Union(const TRect& o) const
    {
        if (IsEmpty())
            return o;
        if (o.IsEmpty())
            return *this;
        return {std::min(Left, o.Left), std::min(Top, o.Top), std::max(Right, o.Right), std::max(Bottom, o.Bottom)};
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};

inline TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }
inline TRect Bounds(int left, int top, int width, int height) { return {left, top, CoordAdd(left, width), CoordAdd(top, height)}; }
inline TPoint Point(int x, int y) { return {x, y}; }
