// PictureData: the bytes of a picture in a form description, in each framing a description may
// hold them:
//   a BMP file, a DIB body or a PNG                                       as our writer stores them
//   a 4-byte little-endian size, then a BMP file (or a PNG)               a glyph's Data
//   the graphic's class name as a length-prefixed string, then its data   a picture's Data
// Bad data raises EInvalidGraphic saying what is wrong, a graphic class other than a bitmap or
// a PNG picture among them.
#pragma once

#include <cstdint>
#include <span>

class TBitmap;
class TPicture;

void LoadBitmapData(TBitmap& bitmap, std::span<const std::uint8_t> bytes);
void LoadPictureData(TPicture& picture, std::span<const std::uint8_t> bytes);
