// Whether a full repaint of a window paints every pixel, whatever the surface held before: the
// window repainted over two different prior fills must come out the same. It shows a control
// that leaves part of itself out while its parent counts on it to cover it.
#pragma once

#include "platform/controls/WinControl.h"
#include "platform/controls/WindowHost.h"

#include <gtest/gtest.h>

#include <cstdint>

inline TSurface RepaintOver(TWinControl* window, std::uint32_t prior)
{
    TWindowHost* host = window->Host();
    host->Surface().Fill(prior);
    host->InvalidateAll();
    host->PaintPending();
    return host->Surface();
}

inline ::testing::AssertionResult RepaintsEveryPixel(TWinControl* window)
{
    TSurface green = RepaintOver(window, 0xFF00FF00u);
    TSurface blue = RepaintOver(window, 0xFF0000FFu);
    for (int y = 0; y < green.Height(); ++y)
        for (int x = 0; x < green.Width(); ++x)
            if (green.At(x, y) != blue.At(x, y))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " keeps what was there before the repaint";
    return ::testing::AssertionSuccess();
}
