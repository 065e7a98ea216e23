// Contrast: how well a caption stands out from what lies under it, as the ratio of relative
// luminances used for accessible colours (1:1 to 21:1; 4.5:1 is the least for text).
#pragma once

#include "platform/graphics/Colors.h"
#include "platform/graphics/Graphics.h"

#include <optional>
#include <string>

constexpr double MinimumContrast = 4.5;

double ContrastRatio(TColor a, TColor b);
// #RRGGBB of a colour, system colours resolved.
std::string HexColor(TColor color);

struct TCaptionContrast {
    double Ratio = 0;
    TColor Caption = clBlack;
    TColor Face = clBlack; // the mean of the pixels under the caption
};

// `with` and `without` are the same area painted with and without the caption; the pixels
// that differ are the caption's, and `without` shows what lies under them. Nothing when no
// pixel differs (a caption that is all spaces, or drawn where it cannot be seen).
std::optional<TCaptionContrast> MeasureCaption(const TBitmap& with, const TBitmap& without, TColor caption);
