// PictureData: the bytes of a picture in a form description, in each framing a description may
// hold them:
//   a BMP file, a DIB body or a PNG                                       as our writer stores them
//   a 4-byte little-endian size, then a BMP file (or a PNG)               a glyph's Data
//   the graphic's class name as a length-prefixed string, then its data   a picture's Data
//   an icon's Data, or a picture's of class TIcon                          an ICO file
// Bad data raises EInvalidGraphic saying what is wrong, a graphic class other than a bitmap, a
// PNG picture or an icon among them. What we write is framed the classic way, so that other programs'
// readers take it: a glyph's size before its BMP file, a picture's class name before its data.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class TBitmap;
class TPicture;

void LoadBitmapData(TBitmap& bitmap, std::span<const std::uint8_t> bytes);
void LoadPictureData(TPicture& picture, std::span<const std::uint8_t> bytes);
// Empty for an empty bitmap or picture.
std::vector<std::uint8_t> BitmapData(const TBitmap& bitmap);
std::vector<std::uint8_t> PictureData(const TPicture& picture);
