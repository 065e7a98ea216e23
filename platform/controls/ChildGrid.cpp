/*
 * Sorts the children's rectangles into a grid, so that a point leads to the few that may contain
 * it. Build sizes the grid, counts the entries of the cells, turns the counts into offsets and
 * then fills one shared array. CellAt maps a point to its cell, whose slice VisitFromTop merges
 * with the large children from the back. The grid keeps indices and not the rectangles, so it must
 * be built again when the bounds or their order change.
 */
#include "ChildGrid.h"

#include <algorithm>
#include <cmath>

namespace {

// A child that reaches into more cells than this is listed apart.
constexpr long long MaxCellsPerChild = 16;
constexpr long long MaxSide = 1024;

long long CeilDiv(long long a, long long b) { return (a + b - 1) / b; }

}

// About one cell per child, shaped like the area they cover.
void TChildGrid::Build(const std::vector<TRect>& bounds)
{
    FBox = {};
    long long count = 0;
    for (const TRect& b : bounds)
        if (!b.IsEmpty()) {
            FBox = FBox.Union(b);
            ++count;
        }
    FEntries.clear();
    FLarge.clear();
    if (count == 0) {
        FCols = FRows = 0;
        FStart.assign(1, 0);
        return;
    }
    const long long w = (long long)FBox.Right - FBox.Left, h = (long long)FBox.Bottom - FBox.Top;
    // With 100 children over 400 x 100 this gives 20 columns and 5 rows of 20 x 20 cells.
    FCols = std::clamp<long long>((long long)std::ceil(std::sqrt(double(count) * double(w) / double(h))), 1, MaxSide);
    FRows = std::clamp<long long>(CeilDiv(count, FCols), 1, MaxSide);
    // Rounding up keeps the last pixel's cell index below FCols.
    FCellWidth = std::max<long long>(1, CeilDiv(w, FCols));
    FCellHeight = std::max<long long>(1, CeilDiv(h, FRows));

    struct TSpan {
        long long X0, Y0, X1, Y1; // cells, inclusive
    };
    auto span = [&](const TRect& b) {
        return TSpan{(b.Left - (long long)FBox.Left) / FCellWidth, (b.Top - (long long)FBox.Top) / FCellHeight,
            (b.Right - 1 - (long long)FBox.Left) / FCellWidth, (b.Bottom - 1 - (long long)FBox.Top) / FCellHeight};
    };
    auto isLarge = [](const TSpan& s) { return (s.X1 - s.X0 + 1) * (s.Y1 - s.Y0 + 1) > MaxCellsPerChild; };

    FStart.assign(std::size_t(FCols * FRows + 1), 0);
    for (const TRect& b : bounds) {
        if (b.IsEmpty())
            continue;
        TSpan s = span(b);
        if (isLarge(s))
            continue;
        for (long long y = s.Y0; y <= s.Y1; ++y)
            for (long long x = s.X0; x <= s.X1; ++x)
                ++FStart[std::size_t(y * FCols + x + 1)];
    }
    // The counts were stored one place ahead, so 2, 0, 3 become the starts 0, 2, 2, 5.
    for (std::size_t c = 1; c < FStart.size(); ++c)
        FStart[c] += FStart[c - 1];
    FEntries.resize(FStart.back());
    std::vector<std::size_t> next(FStart.begin(), FStart.end() - 1);
    // Ascending i leaves each cell in list order, which the merge in VisitFromTop relies on.
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        if (bounds[i].IsEmpty())
            continue;
        TSpan s = span(bounds[i]);
        if (isLarge(s)) {
            FLarge.push_back(int(i));
            continue;
        }
        for (long long y = s.Y0; y <= s.Y1; ++y)
            for (long long x = s.X0; x <= s.X1; ++x)
                FEntries[next[std::size_t(y * FCols + x)]++] = int(i);
    }
}

long long TChildGrid::CellAt(TPoint p) const
{
    if (FCols == 0 || !FBox.Contains(p))
        return -1;
    long long x = (p.X - (long long)FBox.Left) / FCellWidth, y = (p.Y - (long long)FBox.Top) / FCellHeight;
    return y * FCols + x;
}
