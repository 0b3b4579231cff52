// The Windows faces drawn with the free faces installed here.
#include "platform/qt/gfx/font_faces.hpp"

#include <gtest/gtest.h>

#include <QFontInfo>

namespace qtui {
namespace {

// Each row pairs a face name as asked for with the family and boldness MapFace must choose: a Bold
// in the name becomes the bold flag and is dropped from the family, case does not matter
// ("arial"), and Wingdings and the empty name both land on Liberation Sans.
TEST(FontFaces, WindowsFacesMapToMetricCompatibleFaces) {
    struct Row {
        const char* windowsFace;
        const char* family;
        bool bold;
    } const rows[] = {
        {"Times New Roman Bold", "Liberation Serif", true},
        {"Times New Roman", "Liberation Serif", false},
        {"Abadi MT Condensed Extra Bold", "Liberation Sans Narrow", true},
        {"arial", "Liberation Sans", false},
        {"Courier New", "Liberation Mono", false},
        {"MS Sans Serif", "Liberation Sans", false},
        {"Arial Narrow", "Liberation Sans Narrow", false},
        {"Wingdings", "Liberation Sans", false},
        {"", "Liberation Sans", false},
    };
    for (const Row& row : rows) {
        const FaceChoice choice = MapFace(row.windowsFace);
        EXPECT_EQ(choice.Family.toStdString(), row.family) << row.windowsFace;
        EXPECT_EQ(choice.Bold, row.bold) << row.windowsFace;
        // The face is really there: the font found for it is the one asked for.
        const QFont font = ToQFont({row.windowsFace, 10, 0, gfx::clBlack}, 96);
        EXPECT_EQ(QFontInfo(font).family().toStdString(), row.family) << row.windowsFace;
    }
}

// Pixel size is points times dpi over 72, rounded: 11 pt at 96 dpi is 14.67, so 15; 16 pt at 1200
// dpi is 266.67, so 267.
TEST(FontFaces, SizeAndStyleFollowTheFont) {
    const QFont screen = ToQFont({"Arial", 11, gfx::fsBold | gfx::fsUnderline, gfx::clBlack}, 96);
    EXPECT_EQ(screen.pixelSize(), 15);
    EXPECT_TRUE(screen.bold());
    EXPECT_TRUE(screen.underline());
    const QFont printer = ToQFont({"Arial", 16, 0, gfx::clBlack}, 1200);
    EXPECT_EQ(printer.pixelSize(), 267);
    EXPECT_FALSE(printer.bold());
    EXPECT_FALSE(printer.underline());
}

}  // namespace
}  // namespace qtui
