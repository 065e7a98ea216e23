// BMP files and DIB bodies: decoding into a 32-bit surface and encoding from one.
// Bad data raises EInvalidGraphic saying what is wrong; sizes are checked before anything is allocated.
#pragma once

#include "Colors.h"
#include "Surface.h"

#include <cstdint>
#include <span>
#include <vector>

// A decoded bitmap: its pixels and how they were stored.
struct TDibImage {
    TSurface Pixels;
    int BitsPerPixel = 24; // 1, 4, 8, 16, 24 or 32
    bool Rgb565 = false;   // 16 bits per pixel with a 5-6-5 layout (else 5-5-5)
    std::vector<TColor> Palette; // 1, 4 and 8 bits only
};

// Largest picture a decoder accepts.
constexpr int kMaxBitmapSide = 32768;
constexpr long long kMaxBitmapPixels = 1LL << 26;

// A BMP file (starting with "BM") or a DIB body (starting with its information header).
TDibImage DecodeBmp(std::span<const std::uint8_t> bytes);
// A DIB body only: information header, optional colour masks, palette, pixels.
TDibImage DecodeDib(std::span<const std::uint8_t> dib);

// A DIB body with a 40-byte header, bottom-up rows, at 1, 4, 8, 24 or 32 bits per pixel.
// Palette formats map each pixel to the palette entry of exactly its colour, else the nearest.
std::vector<std::uint8_t> EncodeDib(const TSurface& pixels, int bitsPerPixel, const std::vector<TColor>& palette);
// The same body behind a 14-byte file header.
std::vector<std::uint8_t> EncodeBmp(const TSurface& pixels, int bitsPerPixel, const std::vector<TColor>& palette);

// Replaces every pixel by its palette colour as EncodeDib would pick it.
void SnapToPalette(TSurface& pixels, const std::vector<TColor>& palette);

// The palettes a format gets when it has none: black/white, the 16 classic colours, 256 colours.
std::vector<TColor> StandardPalette(int bitsPerPixel);
