// Contrast: how well a caption stands out from what lies under it, as the ratio of relative
// luminances used for accessible colours (1:1 to 21:1; 4.5:1 is the least for text).
#pragma once

#include "platform/graphics/Colors.h"
#include "platform/graphics/Graphics.h"

#include <optional>
#include <string>

constexpr double MinimumContrast = 4.5;

struct TCaptionContrast {
    double Ratio = 0;
    TColor Caption = clBlack;
    TColor Face = clBlack; // the mean of the pixels under the caption
};

// The same area painted three times: with the caption in black, in white, and without it.
// The pixels where black and white differ are the caption's; `without` shows what lies under
// them; `caption` is the colour the caption really has. Nothing when no pixel differs (a
// caption of spaces, or one drawn where it cannot be seen).
std::optional<TCaptionContrast> MeasureCaption(const TBitmap& black, const TBitmap& white, const TBitmap& without, TColor caption);
