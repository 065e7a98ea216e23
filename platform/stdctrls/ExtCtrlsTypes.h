// Enumerations the stock controls share: bevels, text layout, scroll bars.
#pragma once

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
