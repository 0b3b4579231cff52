// The Windows BMP file format: 24 bits a pixel, rows bottom-up, each padded to four bytes.
#pragma once

#include <string>

namespace gfx {

class Bitmap;

// The whole file's bytes.
std::string EncodeBmp(const Bitmap& bitmap);

}  // namespace gfx
