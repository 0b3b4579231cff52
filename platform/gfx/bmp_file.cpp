// Writes the file header, the info header and the pixel rows of a BMP file.
#include "platform/gfx/bmp_file.hpp"

#include <cstdint>
#include <vector>

#include "platform/gfx/bitmap.hpp"

namespace gfx {

namespace {

constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::int32_t PixelsPerMeter = 3780;  // 96 pixels per inch, the screen's

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string EncodeBmp(const Bitmap& bitmap) {
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    const std::uint32_t rowBytes = (3 * static_cast<std::uint32_t>(width) + 3) & ~3u;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(height);
    const std::uint32_t offBits = FileHeaderSize + InfoHeaderSize;

    std::string out;
    out.reserve(offBits + imageBytes);
    out += "BM";
    PutLittleEndian(out, offBits + imageBytes, 4);
    PutLittleEndian(out, 0, 4);  // two reserved words
    PutLittleEndian(out, offBits, 4);

    PutLittleEndian(out, InfoHeaderSize, 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(width), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(height), 4);  // positive: bottom-up rows
    PutLittleEndian(out, 1, 2);                                   // planes
    PutLittleEndian(out, 24, 2);                                  // bits a pixel
    PutLittleEndian(out, 0, 4);                                   // no compression
    PutLittleEndian(out, imageBytes, 4);
    PutLittleEndian(out, PixelsPerMeter, 4);
    PutLittleEndian(out, PixelsPerMeter, 4);
    PutLittleEndian(out, 0, 4);  // colours used: no palette
    PutLittleEndian(out, 0, 4);  // important colours: all

    std::vector<Color> row(static_cast<std::size_t>(width));
    const std::size_t padding = rowBytes - 3 * static_cast<std::uint32_t>(width);
    for (int y = height - 1; y >= 0; --y) {
        bitmap.ReadRow(y, row);
        for (const Color c : row) {
            out.push_back(static_cast<char>(BlueOf(c)));
            out.push_back(static_cast<char>(GreenOf(c)));
            out.push_back(static_cast<char>(RedOf(c)));
        }
        out.append(padding, '\0');
    }
    return out;
}

}  // namespace gfx
