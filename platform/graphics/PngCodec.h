// PNG reading and writing through libpng's simplified API, to and from 32-bit surfaces.
#pragma once

#include "Surface.h"

#include <cstdint>
#include <span>
#include <vector>

// Any PNG libpng reads, as opaque RGB: a picture with alpha is composited onto white.
// Raises EInvalidGraphic with libpng's reason on bad data.
TSurface DecodePng(std::span<const std::uint8_t> bytes);
// An 8-bit RGB PNG; the surface's alpha is not written. Raises EInvalidGraphic for an empty surface.
std::vector<std::uint8_t> EncodePng(const TSurface& pixels);
