// Colours and fonts as the backend receives them.
#include <gtest/gtest.h>

#include "platform/ui/color.hpp"
#include "platform/ui/font.hpp"

namespace {

// Named system colours must stay distinct values from other named colours and resolve to fixed RGB
// values.
TEST(Colors, NamesStayDistinctAndResolveToTheirRgb) {
    EXPECT_NE(ui::clWindow, ui::clWhite);
    EXPECT_NE(ui::clBtnFace, ui::clActiveBorder);
    EXPECT_EQ(ui::clWindow.Resolve(), (ui::Rgb{255, 255, 255}));
    EXPECT_EQ(ui::clMoneyGreen.Resolve(), (ui::Rgb{192, 220, 192}));
    EXPECT_EQ(ui::clAqua.Resolve(), (ui::Rgb{0, 255, 255}));
    EXPECT_EQ(ui::Color::FromRgb(1, 2, 3).Resolve(), (ui::Rgb{1, 2, 3}));
    EXPECT_EQ(ui::ColorName(ui::clInfoBk), "clInfoBk");
    // A custom colour prints as a hex value with blue first and red last.
    EXPECT_EQ(ui::ColorName(ui::Color::FromRgb(0x12, 0x34, 0x56)), "$00563412");
}

// Size rounds the pixel height to points, as in -15 giving 11 and -16 giving 12. PixelHeight is
// the magnitude of Height.
TEST(Fonts, PointsAndPixels) {
    ui::Font font;
    for (auto [height, points] : {std::pair{-11, 8}, {-13, 10}, {-16, 12}, {-15, 11}}) {
        font.Height = height;
        EXPECT_EQ(font.Size(), points) << height;
        EXPECT_EQ(font.PixelHeight(), -height);
    }
    // SetSize turns points back into a negative pixel height, so 12 gives -16 and 8 gives -11.
    font.SetSize(12);
    EXPECT_EQ(font.Height, -16);
    font.SetSize(8);
    EXPECT_EQ(font.Height, -11);
}

}  // namespace
