// TAlignment: horizontal placement of a caption (and what goes with it) inside a control.
#pragma once

#include <cstdint>

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
