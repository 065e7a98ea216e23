// ScaleFromSetting and ScaleForScreen.
#include "WindowScale.h"

#include <algorithm>
#include <cmath>

std::optional<int> ScaleFromSetting(const char* value)
{
    if (!value || !*value)
        return std::nullopt;
    std::string v = value;
    if (v.size() == 1 && v[0] >= '1' && v[0] <= char('0' + MaxWindowScale))
        return v[0] - '0';
    throw EScaleSetting("WY_SCALE='" + v + "' is not a scale; use 1, 2 or 3");
}

int ScaleForScreen(float dpi, int screenWidth, int screenHeight)
{
    // Written this way round, the test also catches NaN.
    if (!(dpi > 0))
        return 1;
    // The 0.25 moves the step to 1.75: 168 dpi gives 2, 167 gives 1.
    int scale = std::clamp(int(std::floor(dpi / 96.0f + 0.25f)), 1, MaxWindowScale);
    // 1920 x 1080 at 2 leaves 540 rows, so it falls to 1.
    while (scale > 1 && (screenWidth / scale < 800 || screenHeight / scale < 600))
        --scale;
    return scale;
}
