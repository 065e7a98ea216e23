// How a window or a control is framed: forms use every member, bordered controls the first two.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

enum TFormBorderStyle : std::uint8_t { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;

inline constexpr std::array<std::pair<TFormBorderStyle, std::string_view>, 6> FormBorderStyleNames = {{
    {bsNone, "bsNone"}, {bsSingle, "bsSingle"}, {bsSizeable, "bsSizeable"},
    {bsDialog, "bsDialog"}, {bsToolWindow, "bsToolWindow"}, {bsSizeToolWin, "bsSizeToolWin"},
}};

