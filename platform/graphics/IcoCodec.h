// ICO files: a directory of pictures of one icon at several sizes, each a PNG or a DIB body
// whose height counts the transparency mask below the colours. Bad data raises EInvalidGraphic
// saying what is wrong; every size and offset is checked against the data before anything is
// allocated.
#pragma once

#include "Surface.h"

#include <cstdint>
#include <span>
#include <vector>

struct TIcoImage {
    TSurface Pixels; // alpha 0 where the icon is transparent
    int BitsPerPixel = 32;
};

// Every picture of the file, in the order of its directory.
std::vector<TIcoImage> DecodeIco(std::span<const std::uint8_t> bytes);
// One picture as a 32-bit DIB with its mask.
std::vector<std::uint8_t> EncodeIco(const TSurface& pixels);
