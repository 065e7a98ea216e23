// TChildGrid: which children of a control may lie under a point, so that hit testing among many
// children looks at a few: a grid over the children's bounds, each cell listing the children
// that reach into it; children that reach into many cells are listed once, apart.
#pragma once

#include "platform/core/Types.h"

#include <cstddef>
#include <vector>

class TChildGrid {
public:
    // Indexes `bounds`, one rectangle per child in list order.
    void Build(const std::vector<TRect>& bounds);

    // Calls `visit(index)` for each child whose bounds may contain `p`, from the last in the
    // list to the first, until it returns true. Every child whose bounds contain p is visited
    // (unless the walk stopped before it); others may be.
    template<typename F>
    void VisitFromTop(TPoint p, F visit) const
    {
        std::size_t cellBegin = 0, cellEnd = 0;
        if (long long cell = CellAt(p); cell >= 0) {
            cellBegin = FStart[std::size_t(cell)];
            cellEnd = FStart[std::size_t(cell) + 1];
        }
        std::size_t large = FLarge.size();
        while (cellEnd > cellBegin || large > 0) {
            int index;
            if (large == 0 || (cellEnd > cellBegin && FEntries[cellEnd - 1] > FLarge[large - 1]))
                index = FEntries[--cellEnd];
            else
                index = FLarge[--large];
            if (visit(index))
                return;
        }
    }

private:
    // The cell holding p, or -1 outside the grid.
    long long CellAt(TPoint p) const;

    TRect FBox; // every non-empty bounds lies inside
    long long FCols = 0, FRows = 0, FCellWidth = 1, FCellHeight = 1;
    // Cell c lists FEntries[FStart[c] .. FStart[c + 1]), in list order.
    std::vector<std::size_t> FStart;
    std::vector<int> FEntries;
    // Children that reach into many cells, in list order.
    std::vector<int> FLarge;
};
