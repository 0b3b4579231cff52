// Bitmap sizes and the BMP file: header fields, bottom-up rows, padding, atomic saving.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gfx/bmp_file.hpp"
#include "platform/gfx/exceptions.hpp"
#include "platform/gfx/recording_bitmap.hpp"
#include "tests/support/temp_folder.hpp"

namespace gfx {
namespace {

// Pixels of its own, so the file's byte order can be checked.
class PixelBitmap : public RecordingBitmap {
  public:
    // Pixels are held row by row from the top, so the vector must hold width × height colours.
    PixelBitmap(int width, int height, std::vector<Color> pixels)
        : RecordingBitmap(width, height), pixels_(std::move(pixels)) {}
    void ReadRow(int y, std::span<Color> row) const override {
        // Row y starts at y × Width() in the stored vector.
        std::copy_n(pixels_.begin() + y * Width(), Width(), row.begin());
    }

  private:
    std::vector<Color> pixels_;
};

// Reads size bytes at offset at as a little-endian unsigned number, shifting the highest byte in
// first: bytes 36 00 00 00 give 54.
std::uint32_t Field(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// A 14-byte file header and a 40-byte info header precede the rows. Three 24-bit pixels are 9
// bytes, padded to 12, so two rows make 24 and the file 78. The offsets follow the BMP layout:
// file size, pixel offset, header size, width, height, planes, bit count, compression, image size,
// the two resolutions and the two colour counts.
TEST(BmpFile, HeadersDescribeA24BitBottomUpPicture) {
    const std::string file = EncodeBmp(RecordingBitmap(3, 2));
    const std::uint32_t rowBytes = 12;  // 9 bytes of pixels padded to 4
    EXPECT_EQ(file.substr(0, 2), "BM");
    EXPECT_EQ(Field(file, 2, 4), 54 + 2 * rowBytes);
    EXPECT_EQ(file.size(), 54 + 2 * rowBytes);
    EXPECT_EQ(Field(file, 6, 4), 0u);
    EXPECT_EQ(Field(file, 10, 4), 54u);
    EXPECT_EQ(Field(file, 14, 4), 40u);
    EXPECT_EQ(Field(file, 18, 4), 3u);
    EXPECT_EQ(Field(file, 22, 4), 2u);  // positive: bottom-up
    EXPECT_EQ(Field(file, 26, 2), 1u);
    EXPECT_EQ(Field(file, 28, 2), 24u);
    EXPECT_EQ(Field(file, 30, 4), 0u);
    EXPECT_EQ(Field(file, 34, 4), 2 * rowBytes);
    EXPECT_EQ(Field(file, 38, 4), 3780u);
    EXPECT_EQ(Field(file, 42, 4), 3780u);
    EXPECT_EQ(Field(file, 46, 4), 0u);
    EXPECT_EQ(Field(file, 50, 4), 0u);
}

// The bottom row comes first, and each 2-pixel row is 6 bytes of blue, green and red, padded with
// two zeros to 8: 16 bytes in all.
TEST(BmpFile, RowsRunBottomUpInBlueGreenRedWithPadding) {
    const Color top[] = {RGB(1, 2, 3), RGB(4, 5, 6)};
    const Color bottom[] = {RGB(7, 8, 9), RGB(10, 11, 12)};
    const PixelBitmap bitmap(2, 2, {top[0], top[1], bottom[0], bottom[1]});
    const std::string pixels = EncodeBmp(bitmap).substr(54);
    const std::string expected{
        "\x09\x08\x07\x0C\x0B\x0A\0\0"
        "\x03\x02\x01\x06\x05\x04\0\0",
        16};
    EXPECT_EQ(pixels, expected);
}

TEST(BmpFile, RowsOfWholeWordsGetNoPadding) {
    // Four 24-bit pixels are 12 bytes, already a multiple of 4. An empty picture is the 54 header
    // bytes alone.
    EXPECT_EQ(EncodeBmp(RecordingBitmap(4, 3)).size(), 54u + 3 * 12);
    EXPECT_EQ(EncodeBmp(RecordingBitmap(0, 0)).size(), 54u);
}

// A negative width becomes 0, and a size too large to hold throws EOutOfResources, while a
// screen-sized bitmap keeps its size.
TEST(Bitmap, SizesAreNeverNegativeAndNeverTooLarge) {
    const RecordingBitmap negative(-3, 5);
    EXPECT_EQ(negative.Width(), 0);
    EXPECT_EQ(negative.Height(), 5);
    EXPECT_THROW(RecordingBitmap(100000, 100000), EOutOfResources);
    RecordingBitmapFactory factory;
    const auto screen = factory.CreateBitmap(1920, 1032);
    EXPECT_EQ(screen->Width(), 1920);
    EXPECT_EQ(screen->Height(), 1032);
}

class BitmapFile : public testing::Test {
  protected:
    testing_support::TempFolder temp_;
    // Declared after temp_, so it is initialised from the folder temp_ has already made.
    const std::filesystem::path folder_ = temp_.Folder();
};

// The old content is gone and the folder holds only the picture, so no temporary is left behind.
TEST_F(BitmapFile, SaveReplacesTheFileWithTheWholePicture) {
    const auto path = folder_ / "graph.bmp";
    std::ofstream(path) << "an older picture";
    const RecordingBitmap bitmap(5, 4);
    bitmap.SaveToFile(path.string());
    EXPECT_EQ(testing_support::ReadBytes(path.string()), EncodeBmp(bitmap));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
}

// Saving into a folder that does not exist raises the file error and creates nothing.
TEST_F(BitmapFile, AFolderThatIsMissingRaisesTheFileError) {
    const auto path = folder_ / "missing" / "graph.bmp";
    EXPECT_THROW(RecordingBitmap(5, 4).SaveToFile(path.string()), rtl::EInOutError);
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace gfx
