// Pixels of the Qt canvas on a real bitmap, and the BMP file loaded back.
#include "platform/qt/gfx/qt_bitmap.hpp"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "tests/support/temp_folder.hpp"

namespace qtui {
namespace {

using gfx::Color;
using gfx::RGB;

constexpr Color Red = RGB(255, 0, 0);

// Reads the whole row y through ReadRow and picks column x, so x and y must lie inside the bitmap.
Color PixelAt(const QtBitmap& bitmap, int x, int y) {
    std::vector<Color> row(static_cast<std::size_t>(bitmap.Width()));
    bitmap.ReadRow(y, row);
    return row[static_cast<std::size_t>(x)];
}

// lastPainted is the pixel just before the end point along the line, the final one the pen covers.
struct LineRow {
    const char* name;
    gfx::Point from, to, lastPainted;
};

// A one-pixel line paints its start through the pixel before its end and leaves the end white,
// while the pen position still moves to the end; the steep and shallow rows check that the last
// pixel steps back along the longer axis only, as {9,2} to {6,13} ends on {6,12}.
TEST(QtCanvasPixels, ThinLinesLeaveTheirEndPointUnpainted) {
    const LineRow rows[] = {
        {"horizontal", {2, 5}, {12, 5}, {11, 5}},
        {"vertical", {5, 2}, {5, 12}, {5, 11}},
        {"diagonal", {2, 2}, {9, 9}, {8, 8}},
        {"leftward", {12, 7}, {2, 7}, {3, 7}},
        {"upward", {7, 12}, {7, 2}, {7, 3}},
        {"up and left", {12, 12}, {4, 4}, {5, 5}},
        {"down and left", {12, 3}, {4, 11}, {5, 10}},
        {"steep, leftward", {9, 2}, {6, 13}, {6, 12}},
        {"shallow, upward", {2, 9}, {13, 6}, {12, 6}},
    };
    for (const LineRow& row : rows) {
        QtBitmap bitmap(16, 16);
        gfx::Canvas& canvas = bitmap.Canvas();
        canvas.Pen.Color = Red;
        canvas.MoveTo(row.from.X, row.from.Y);
        canvas.LineTo(row.to.X, row.to.Y);
        EXPECT_EQ(PixelAt(bitmap, row.from.X, row.from.Y), Red) << row.name;
        EXPECT_EQ(PixelAt(bitmap, row.lastPainted.X, row.lastPainted.Y), Red) << row.name;
        // Where nothing was drawn, a new QtBitmap reads back as clWhite.
        EXPECT_EQ(PixelAt(bitmap, row.to.X, row.to.Y), gfx::clWhite) << row.name;
        EXPECT_EQ(canvas.PenPos(), row.to) << row.name;
    }
}

TEST(QtCanvasPixels, WidePensDrawThickLines) {
    QtBitmap bitmap(30, 20);
    gfx::Canvas& canvas = bitmap.Canvas();
    canvas.Pen = {gfx::clBlack, 3};
    canvas.MoveTo(5, 10);
    canvas.LineTo(25, 10);
    // A pen 3 pixels wide centred on row 10 covers rows 9 to 11; row 13 lies outside it.
    for (int y : {9, 10, 11}) EXPECT_EQ(PixelAt(bitmap, 15, y), gfx::clBlack) << y;
    EXPECT_EQ(PixelAt(bitmap, 15, 13), gfx::clWhite);
}

// The rectangle has left and right at 100 and top and bottom at 30, so with DT_NOCLIP the text is
// centred on that point over aqua lines on every even row.
TEST(QtCanvasPixels, TextCoversTheGridWithAnOpaqueBox) {
    QtBitmap bitmap(200, 60);
    gfx::Canvas& canvas = bitmap.Canvas();
    canvas.Pen.Color = gfx::clAqua;
    for (int y = 0; y < 60; y += 2) {
        canvas.MoveTo(0, y);
        canvas.LineTo(200, y);
    }
    canvas.Font = {"Times New Roman Bold", 11, gfx::fsUnderline, gfx::clBlack};
    const gfx::TextFormat centred =
        gfx::DT_CENTER | gfx::DT_VCENTER | gfx::DT_SINGLELINE | gfx::DT_NOCLIP;
    const gfx::Rect at{100, 30, 100, 30};
    const gfx::Rect box = canvas.TextBox("Assets", at, centred);
    canvas.DrawText("Assets", at, centred);

    EXPECT_EQ(box.Width(), canvas.TextWidth("Assets"));
    EXPECT_GT(box.Width(), 20);
    EXPECT_NEAR((box.Left + box.Right) / 2, 100, 1);
    EXPECT_NEAR((box.Top + box.Bottom) / 2, 30, 1);
    // Counts pixels whose red part is below 128, the ink of the black text; more than 20 shows the
    // glyphs were drawn and not only the background.
    int dark = 0;
    for (int y = box.Top; y < box.Bottom; ++y) {
        for (int x = box.Left; x < box.Right; ++x) {
            const Color c = PixelAt(bitmap, x, y);
            EXPECT_NE(c, gfx::clAqua) << "grid shows through at " << x << "," << y;
            dark += gfx::RedOf(c) < 128;
        }
    }
    EXPECT_GT(dark, 20);
    // Adding Top % 2 moves an odd top down to the next even row, where a grid line lies, so two
    // pixels left of the box the grid must still be aqua.
    EXPECT_EQ(PixelAt(bitmap, box.Left - 2, box.Top + (box.Top % 2)), gfx::clAqua);
}

// The ink of the text runs across the box measured in the canvas's font, at any size.
TEST(QtCanvasPixels, TextIsDrawnInTheCanvasFont) {
    for (const int size : {8, 30}) {
        SCOPED_TRACE(size);
        QtBitmap bitmap(400, 100);
        gfx::Canvas& canvas = bitmap.Canvas();
        canvas.Font = {"Arial", size, 0, gfx::clBlack};
        const gfx::TextFormat left = gfx::DT_LEFT | gfx::DT_VCENTER | gfx::DT_SINGLELINE;
        const gfx::Rect at{10, 0, 390, 100};
        const gfx::Rect box = canvas.TextBox("MWMWMW", at, left);
        canvas.DrawText("MWMWMW", at, left);
        // The starts lie outside any column, so the first dark pixel replaces both; with no ink,
        // both checks below fail.
        int first = bitmap.Width(), last = -1;
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x)
                if (gfx::RedOf(PixelAt(bitmap, x, y)) < 128) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        EXPECT_NEAR(first, box.Left, 3);
        EXPECT_NEAR(last, box.Right, 3);
    }
}

// Ellipse(10, 10, 30, 30) draws its outline on pixels 10 and 29 and leaves pixel 30 black, so the
// box's right and bottom edges are outside the figure, and the inside takes the brush.
TEST(QtCanvasPixels, FiguresAreFilledWithTheBrushInsideTheirBox) {
    QtBitmap bitmap(40, 40);
    gfx::Canvas& canvas = bitmap.Canvas();
    canvas.Brush.Color = gfx::clBlack;
    canvas.FillRect({0, 0, 40, 40});
    canvas.Brush.Color = gfx::clWhite;
    canvas.Pen.Color = Red;
    canvas.Ellipse(10, 10, 30, 30);
    EXPECT_EQ(PixelAt(bitmap, 20, 20), gfx::clWhite);
    EXPECT_EQ(PixelAt(bitmap, 10, 20), Red);
    EXPECT_EQ(PixelAt(bitmap, 29, 20), Red);
    EXPECT_EQ(PixelAt(bitmap, 30, 20), gfx::clBlack);
    EXPECT_EQ(PixelAt(bitmap, 20, 29), Red);
    EXPECT_EQ(PixelAt(bitmap, 20, 30), gfx::clBlack);

    canvas.Brush.Color = RGB(0, 0, 255);
    canvas.Polygon({{2, 38}, {8, 32}, {14, 38}});  // a triangle pointing up
    EXPECT_EQ(PixelAt(bitmap, 8, 36), RGB(0, 0, 255));
    // A polygon's corners are painted by the pen, unlike the end point of LineTo.
    EXPECT_EQ(PixelAt(bitmap, 8, 32), Red);
    EXPECT_EQ(PixelAt(bitmap, 2, 38), Red);
    EXPECT_EQ(PixelAt(bitmap, 8, 31), gfx::clBlack);

    // Each figure is drawn with the pen as it is now, in its box as given: left 30, top 12.
    canvas.Pen.Color = RGB(0, 255, 0);
    canvas.Polygon({{22, 38}, {28, 32}, {34, 38}});
    EXPECT_EQ(PixelAt(bitmap, 28, 32), RGB(0, 255, 0));
    canvas.Ellipse(30, 12, 38, 20);
    EXPECT_EQ(PixelAt(bitmap, 30, 16), RGB(0, 255, 0));
    EXPECT_EQ(PixelAt(bitmap, 34, 16), RGB(0, 0, 255));
    // This pixel lies between the two triangles, so neither figure spills beyond its own shape.
    EXPECT_EQ(PixelAt(bitmap, 16, 34), gfx::clBlack);
}

class BitmapFile : public testing::Test {
  protected:
    // Declared before folder_ so the folder exists when folder_ is initialised from it.
    testing_support::TempFolder temp_;
    const std::filesystem::path folder_ = temp_.Folder();
};

TEST_F(BitmapFile, ACopyOfThePictureLoadsBackWithItsSizeAndPixels) {
    QtBitmap graph(64, 48);
    graph.Canvas().Pen.Color = Red;
    graph.Canvas().MoveTo(0, 0);
    graph.Canvas().LineTo(64, 48);
    graph.Canvas().Brush.Color = RGB(0, 128, 255);
    graph.Canvas().FillRect({30, 5, 40, 12});

    // What Save Bitmap does: a bitmap of the image's size with the picture copied in.
    QtBitmap copy(37, 23);  // 111 bytes a row, padded to 112
    copy.Canvas().Draw(0, 0, graph);
    const auto path = folder_ / "graph.bmp";
    copy.SaveToFile(path.string());

    const QImage loaded(QString::fromStdString(path.string()), "BMP");
    ASSERT_FALSE(loaded.isNull());
    ASSERT_EQ(loaded.width(), 37);
    ASSERT_EQ(loaded.height(), 23);
    int differing = 0;
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 37; ++x) {
            const QRgb rgb = loaded.pixel(x, y);
            // Each loaded pixel is compared with the source graph, so both the copy and the save
            // must keep every pixel of the 37 by 23 corner.
            differing += RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)) != PixelAt(graph, x, y);
        }
    }
    EXPECT_EQ(differing, 0);
    // (35, 8) lies inside the filled rectangle from 30 to 40 across and 5 to 12 down, and inside
    // the copy's width of 37.
    EXPECT_EQ(PixelAt(copy, 35, 8), RGB(0, 128, 255));
}

// A bitmap of width 0 takes lines and text without failing, keeps its height of 10, and converts
// to a QImage of width 0.
TEST(QtBitmap, EmptyBitmapsDrawNothing) {
    QtBitmapFactory factory;
    const auto empty = factory.CreateBitmap(0, 10);
    empty->Canvas().MoveTo(0, 0);
    empty->Canvas().LineTo(5, 5);
    empty->Canvas().DrawText("x", {0, 0, 0, 0}, gfx::DT_NOCLIP);
    EXPECT_EQ(empty->Width(), 0);
    EXPECT_EQ(empty->Height(), 10);
    EXPECT_EQ(ToQImage(*empty).width(), 0);
}

}  // namespace
}  // namespace qtui
