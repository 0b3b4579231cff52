// The canvas contract as the recording canvas keeps it: pen position, argument checks,
// the tools in force at each call and the placement of text.
#include "platform/gfx/recording_canvas.hpp"

#include <gtest/gtest.h>

#include "platform/gfx/recording_bitmap.hpp"

namespace gfx {
namespace {

// Each LineTo records its start at the pen position, then moves the pen to its end. Setting only
// Pen.Color keeps width 1. Describe prints a colour value in hex with red in the low byte, so
// RGB(255, 0, 0) shows as 0000FF.
TEST(RecordingCanvas, LinesRunFromThePenPositionAndMoveIt) {
    RecordingCanvas canvas;
    canvas.MoveTo(10, 20);
    canvas.Pen.Color = clAqua;
    canvas.LineTo(30, 20);
    canvas.Pen = {RGB(255, 0, 0), 3};
    canvas.LineTo(30, 40);

    ASSERT_EQ(canvas.Calls().size(), 3u);
    EXPECT_EQ(Describe(canvas.Calls()[0]), "MoveTo (10,20)");
    EXPECT_EQ(Describe(canvas.Calls()[1]), "LineTo (10,20)-(30,20) pen FFFF00/1");
    EXPECT_EQ(Describe(canvas.Calls()[2]), "LineTo (30,20)-(30,40) pen 0000FF/3");
    EXPECT_EQ(canvas.PenPos(), (Point{30, 40}));
}

// Nothing is recorded for a one-point polygon, a zero-width fill, a fill whose bottom is above its
// top or a bitmap with no width. The ellipse, given its corners in reverse, is recorded with its
// box reordered.
TEST(RecordingCanvas, DegenerateFiguresDrawNothingAndBoxesAreNormalised) {
    RecordingCanvas canvas;
    canvas.Polygon({{1, 1}});
    canvas.FillRect({5, 5, 5, 9});
    canvas.FillRect({5, 9, 8, 2});
    canvas.Ellipse(20, 30, 10, 5);
    RecordingBitmap empty(0, 7);
    canvas.Draw(0, 0, empty);

    ASSERT_EQ(canvas.Calls().size(), 1u);
    EXPECT_EQ(canvas.Calls()[0].Kind, CallKind::Ellipse);
    EXPECT_EQ(canvas.Calls()[0].Rect, (Rect{10, 5, 20, 30}));
}

// Draw records the bitmap's box: origin 7, 8 plus its 40 by 30 size gives 47, 38. The polygon
// keeps the default pen 000000/1.
TEST(RecordingCanvas, FiguresKeepTheirPointsAndTheBrush) {
    RecordingCanvas canvas;
    canvas.Brush.Color = RGB(1, 2, 3);
    canvas.Polygon({{0, 5}, {5, 0}, {10, 5}});
    RecordingBitmap source(40, 30);
    canvas.Draw(7, 8, source);

    EXPECT_EQ(Describe(canvas.Calls()[0]), "Polygon (0,5) (5,0) (10,5) pen 000000/1 brush 030201");
    EXPECT_EQ(canvas.Calls()[1].Rect, (Rect{7, 8, 47, 38}));
}

// Height is the point size at the resolution: 9 × 96 / 72 = 12, and 12 × 600 / 72 = 100 on the
// printer. Width counts characters, not bytes, at 6 pixels each here, so the UTF-8 text is as wide
// as Age.
TEST(RecordingCanvas, TextMetricsFollowTheFontSizeAndResolution) {
    RecordingCanvas screen;
    screen.Font.Size = 9;  // 12 pixels at 96 per inch
    EXPECT_EQ(screen.TextHeight("x"), 12);
    EXPECT_EQ(screen.TextWidth("Age"), 18);
    EXPECT_EQ(screen.TextWidth("\xC3\xA9t\xC3\xA9"), 18);  // three characters in five bytes
    EXPECT_EQ(screen.TextWidth(""), 0);

    RecordingCanvas printer(600);
    printer.Font.Size = 12;
    EXPECT_EQ(printer.TextHeight("x"), 100);
}

struct PlacementRow {
    TextFormat format;
    Rect rect;
    Rect box;  // "Net" at 10 points: 13 pixels high, 6 a character
};

// The box is 3 × 6 = 18 wide and 13 high. Left, centre and right put it at, around or before x =
// 100, and DT_VCENTER gives a top of 50 - 13 / 2 = 44. In the 41 by 20 rectangle, centring gives
// (41 - 18) / 2 = 11 and (20 - 13) / 2 = 3. Without DT_VCENTER the top stays 0, and DT_RIGHT gives
// 41 - 18 = 23.
TEST(RecordingCanvas, DrawTextPlacesTheBoxByTheFormat) {
    const PlacementRow rows[] = {
        {DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP, {100, 50, 100, 50}, {100, 44, 118, 57}},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP, {100, 50, 100, 50}, {91, 44, 109, 57}},
        {DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP, {100, 50, 100, 50}, {82, 44, 100, 57}},
        {DT_CENTER | DT_VCENTER, {0, 0, 41, 20}, {11, 3, 29, 16}},
        {DT_RIGHT, {0, 0, 41, 20}, {23, 0, 41, 13}},
    };
    for (const PlacementRow& row : rows) {
        RecordingCanvas canvas;
        canvas.Font.Size = 10;
        canvas.DrawText("Net", row.rect, row.format);
        ASSERT_EQ(canvas.Calls().size(), 1u);
        const CanvasCall& call = canvas.Calls()[0];
        EXPECT_EQ(call.TextBox, row.box) << Describe(call);
        EXPECT_EQ(call.Rect, row.rect);
        EXPECT_EQ(call.Format, row.format);
        // TextBox must give the same box without drawing.
        EXPECT_EQ(canvas.TextBox("Net", row.rect, row.format), row.box);
    }
}

// At 11 points the box is 15 high and 105 wide. Centred both ways around 253, 10, it runs from 201
// to 306 and from 3 to 18. The call keeps the whole font and the white brush behind the text.
TEST(RecordingCanvas, TextCallsKeepTheFontAndTheBackground) {
    RecordingCanvas canvas;
    canvas.Font = {"Times New Roman Bold", 11, fsUnderline, RGB(0, 128, 0)};
    canvas.DrawText("Financial Graph", {253, 10, 253, 10}, 0x125);
    EXPECT_EQ(Describe(canvas.Calls()[0]),
              "DrawText \"Financial Graph\" (253,10)-(253,10) $125 box (201,3)-(306,18) "
              "font Times New Roman Bold 11 underline 008000 brush FFFFFF");
}

// Points × dpi / 72, rounded to nearest. 11 × 96 / 72 = 14.67 gives 15, and the half in 5 × 36 /
// 72 = 2.5 rounds up to 3. Zero and negative sizes give 1.
TEST(FontPixelHeight, RoundsPointsAtTheResolution) {
    struct Row {
        int points, dpi, pixels;
    } const rows[] = {
        {9, 96, 12}, {11, 96, 15}, {10, 96, 13},   {3, 96, 4},  // 4.0
        {5, 36, 3},  {8, 600, 67}, {12, 600, 100}, {16, 1200, 267}, {0, 96, 1}, {-5, 96, 1},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FontPixelHeight(row.points, row.dpi), row.pixels)
            << row.points << " pt at " << row.dpi;
    }
}

}  // namespace
}  // namespace gfx
