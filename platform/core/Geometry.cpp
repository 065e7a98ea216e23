#include "Geometry.h"

std::int64_t ScaleRounded(std::int64_t value, int M, int D)
{
    // Values beyond 2^31 are taken as 2^31, so that the product stays within 2^62.
    constexpr std::int64_t limit = std::int64_t(1) << 31;
    value = std::clamp(value, -limit, limit);
    std::int64_t n = value * M;
    std::int64_t q = ((n < 0 ? -n : n) + D / 2) / D;
    return n < 0 ? -q : q;
}
