// The graph picture of a small plan, checked call by call on a recording bitmap.
#include "planner/views/draw_graph.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "planner/views/graph_series.hpp"
#include "tests/views/graph_fixture.hpp"

namespace {

using namespace views_test;
using views::SeriesColor;

// A rectangle collapsed to one point, the form in which text anchors are compared.
gfx::Rect At(int x, int y) { return {x, y, x, y}; }

// ASSERT_NE returns from this helper only, so the calling test goes on after a missing text.
void ExpectText(const std::vector<CanvasCall>& calls, const std::string& text, int x, int y,
                gfx::TextFormat format) {
    const CanvasCall* call = FindText(calls, text);
    ASSERT_NE(call, nullptr) << text;
    EXPECT_EQ(call->Rect, At(x, y)) << text;
    EXPECT_EQ(call->Format, format) << text;
}

// Compares lines by their two ends only, ignoring pen, kind and every other call field.
struct Segment {
    gfx::Point From, To;
    bool operator==(const Segment&) const = default;
};

// Keeps only From and To of each call, in the order drawn.
std::vector<Segment> Segments(const std::vector<CanvasCall>& lines) {
    std::vector<Segment> segments;
    for (const CanvasCall& c : lines) segments.push_back({c.From, c.To});
    return segments;
}

// With no series checked, both scales stay 5 and the marker half-size is 2.
TEST(DrawGraph, FirstRunWindowWithNoSeriesChecked) {
    GraphFixture g;
    g.CheckOnly({});
    const std::vector<CanvasCall>& calls = g.Draw();

    // The bitmap is larger than the area painted: the first call fills only 0,0 to 498,528 in
    // white.
    EXPECT_EQ(g.state.GraphBitmap->Width(), 1024);
    EXPECT_EQ(g.state.GraphBitmap->Height(), 768 - 2 * 20);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].Kind, CallKind::FillRect);
    EXPECT_EQ(calls[0].Rect, (gfx::Rect{0, 0, 498, 528}));
    EXPECT_EQ(calls[0].Brush.Color, gfx::clWhite);
    EXPECT_FALSE(g.state.ToPrinter);
    EXPECT_EQ(g.state.MarkerSize, 2);
    EXPECT_EQ(g.state.AssetScale, 5);
    EXPECT_EQ(g.state.CashFlowScale, 5);

    // The title is centred at 253, half the default width of 506, and the axis title 10 to its
    // left.
    const CanvasCall* title = FindText(calls, "Financial Graph for Ann");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Rect, At(253, 10));
    EXPECT_EQ(title->Font, (gfx::Font{"Times New Roman Bold", 11, gfx::fsUnderline, gfx::clBlack}));
    ExpectText(calls, "Age of Ann", 243, 444, views::TextCentered);
    const CanvasCall* subtitle = FindText(calls, "(Inflation Adjusted $  in Thousands)");
    ASSERT_NE(subtitle, nullptr);
    EXPECT_EQ(subtitle->Rect, At(253, 34));
    EXPECT_EQ(subtitle->Font.Size, 9);
    EXPECT_EQ(subtitle->Font.Style, 0);
    ExpectText(calls, "Assets", 90, 34, views::TextCentered);
    ExpectText(calls, "Annual Cash Flow", 416, 34, views::TextCentered);

    // Both axes read 5 down to 0 at row 5 and -1 below it, in rows 57 apart.
    const std::vector<std::string> money = {"$5", "$4", "$3", "$2", "$1", "$0", "(-$1)"};
    // Money labels are the texts with '$' other than the subtitle. The first seven belong to the
    // left axis and the last seven to the right.
    std::vector<CanvasCall> labels;
    for (const CanvasCall& c : calls)
        if (c.Kind == CallKind::DrawText && c.Text.find('$') != std::string::npos &&
            c.Text.find("Thousands") == std::string::npos)
            labels.push_back(c);
    ASSERT_EQ(labels.size(), 14u);
    // Row k lies at 50 + 57k, from 50 to 392. Left labels are right-aligned at 80, just left of
    // the axis at 90, and right labels are left-aligned at 426.
    for (int k = 0; k <= 6; ++k) {
        EXPECT_EQ(labels[k].Text, money[k]);
        EXPECT_EQ(labels[k].Rect, At(80, 50 + 57 * k));
        EXPECT_EQ(labels[k].Format, views::TextRight);
        EXPECT_EQ(labels[7 + k].Text, money[k]);
        EXPECT_EQ(labels[7 + k].Rect, At(426, 50 + 57 * k));
        EXPECT_EQ(labels[7 + k].Format, views::TextLeft);
    }
    // Age labels 30 to 90 stand every 54 pixels from x 90, at y 406.
    for (int j = 0; j <= 6; ++j)
        ExpectText(calls, std::to_string(30 + 10 * j), 90 + 54 * j, 406, views::TextCentered);

    // The legend lists all eight series beside the page's check boxes.
    for (int s = 1; s <= 8; ++s) {
        const CanvasCall* name = FindText(calls, g.names[s - 1]);
        ASSERT_NE(name, nullptr) << s;
        // Legend text sits 10 pixels right of its marker. Series 1 to 4 are at x 60, y 432 to 486
        // in steps of 18, and series 5 to 8 at x 396, y 431 to 485.
        const gfx::Rect expected =
            s <= 4 ? At(60, 574 - 160 + 18 * s) : At(396, 574 - 233 + 18 * s);
        EXPECT_EQ(name->Rect, expected) << s;
        EXPECT_EQ(name->Format, views::TextLeft) << s;
        EXPECT_EQ(name->Font.Color, SeriesColor(s)) << s;
    }

    // Nothing but the grid and the legend markers: 48 minor and 20 major grid lines, the
    // four strokes each of the plus and the cross, two outlines of each other marker.
    EXPECT_EQ(g.state.GraphBitmap->Canvas().Pen.Width, 1);
    // Counts calls of one kind over the whole drawing.
    auto count = [&](CallKind kind) {
        return std::count_if(calls.begin(), calls.end(),
                             [kind](const CanvasCall& c) { return c.Kind == kind; });
    };
    // The 8 extra LineTo calls are the plus and the cross markers.
    EXPECT_EQ(count(CallKind::LineTo), 48 + 20 + 8);
    // The ten polygons are two outlines each for the house, triangle, square, inverted triangle
    // and diamond markers.
    EXPECT_EQ(count(CallKind::Polygon), 10);
    // The two ellipses are the circle marker's outer and inner outlines.
    EXPECT_EQ(count(CallKind::Ellipse), 2);
}

TEST(DrawGraph, GridOfTheFirstRunWindow) {
    GraphFixture g;
    const std::vector<CanvasCall>& calls = g.Draw();
    // The aqua lines are the minor grid: first the 24 horizontals, four per 57-pixel label row,
    // then the 24 verticals, four per 54-pixel decade.
    const std::vector<Segment> minor = Segments(Only(calls, CallKind::LineTo, gfx::clAqua));
    ASSERT_EQ(minor.size(), 48u);
    // Every 11 pixels within a label row, from the left to the right axis; likewise every 11
    // within a decade, from the top to the bottom border.
    EXPECT_EQ(minor[0], (Segment{{90, 61}, {416, 61}}));
    // The last horizontal is 44 below the last row's top: 50 + 285 + 44 = 379.
    EXPECT_EQ(minor[23], (Segment{{90, 50 + 5 * 57 + 44}, {416, 50 + 5 * 57 + 44}}));
    EXPECT_EQ(minor[24], (Segment{{101, 50}, {101, 394}}));
    // The last vertical is 44 right of the last decade's start: 90 + 270 + 44 = 404, short of the
    // right axis at 416.
    EXPECT_EQ(minor[47], (Segment{{90 + 5 * 54 + 44, 50}, {90 + 5 * 54 + 44, 394}}));

    // Black lines are the major grid. Horizontals run 86 to 421, 4 left of the left axis and 5
    // right of the right one, and axis verticals reach 5 beyond the borders at 45 and 399.
    const std::vector<Segment> major = Segments(Only(calls, CallKind::LineTo, gfx::clBlack));
    // A thick line is two one-pixel lines side by side. The zero line at 335 = 50 + 5 × 57 is
    // drawn once plain and then twice more as thick.
    const std::vector<Segment> expected = {
        {{86, 107}, {421, 107}},
        {{86, 164}, {421, 164}},
        {{86, 221}, {421, 221}},
        {{86, 278}, {421, 278}},
        {{86, 335}, {421, 335}},
        // thick: the top border, the zero line, the right axis, the bottom border, the left axis
        {{86, 50}, {421, 50}},
        {{86, 51}, {421, 51}},
        {{86, 335}, {421, 335}},
        {{86, 336}, {421, 336}},
        {{416, 45}, {416, 399}},
        {{417, 45}, {417, 399}},
        {{86, 394}, {421, 394}},
        {{86, 395}, {421, 395}},
        {{90, 45}, {90, 399}},
        {{91, 45}, {91, 399}},
        // the inner decade lines
        {{144, 50}, {144, 399}},
        {{198, 50}, {198, 399}},
        {{252, 50}, {252, 399}},
        {{306, 50}, {306, 399}},
        {{360, 50}, {360, 399}}};
    // Only the first 20 black lines are compared; any later black calls are not checked here.
    ASSERT_GE(major.size(), expected.size());
    EXPECT_EQ(std::vector<Segment>(major.begin(), major.begin() + expected.size()), expected);
}

// The half-size of the markers, which the screen fonts are sized from, steps at 506 and 1024.
TEST(DrawGraph, MarkerSizeStepsWithTheGraphWidth) {
    // The half-size is 2 up to a width of 506, 3 up to 1024, and 4 beyond.
    const struct {
        int width, markerSize;
    } rows[] = {{506, 2}, {507, 3}, {1024, 3}, {1025, 4}};
    // Each row gets a fresh fixture, so only width and screen differ from the default.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.width);
        GraphFixture g;
        g.width = row.width;
        g.screen = os::FixedScreenMetrics(1280, 1024);
        g.Draw();
        EXPECT_EQ(g.state.MarkerSize, row.markerSize);
    }
}

// The second name joins the title only when there is a second person and (3 + its length in
// characters) × 16 is below the width, so a width of 800 leaves out a name of 47. The currency
// word is "$" up to 580 and "Dollars" from 581. The first face is used only when it is installed
// and the screen is at least 700 wide; otherwise the fallback face is used.
TEST(DrawGraph, TitleSubtitleAndFace) {
    struct Row {
        int width;
        bool secondPerson;
        std::string name2;
        bool inflationAdjusted;
        int screenWidth;
        bool fontInstalled;
        std::string title, subtitle, face;
        // The title x is half the width rounded to even (581 gives 290, 801 gives 400), and the
        // axis title is 10 to its left.
        int titleX, axisTitleX;  // halves round to even
    };
    const std::string longName(47, 'b');  // (3 + 47) * 16 = 800
    // Counting the 56 bytes instead would give (3 + 56) × 16 = 944, which would leave the name out
    // at 506.
    std::string accented;                 // 28 characters in 56 bytes: (3 + 28) * 16 = 496
    for (int n = 0; n < 28; ++n) accented += "\u00e9";
    const std::vector<Row> rows = {
        {506, false, "Bob", true, 1024, true, "Financial Graph for Ann",
         "(Inflation Adjusted $  in Thousands)", "Abadi MT Condensed Extra Bold", 253, 243},
        {506, true, accented, true, 1024, false, "Financial Graph for Ann and " + accented,
         "(Inflation Adjusted $  in Thousands)", "Times New Roman Bold", 253, 243},
        {580, true, "Bob", false, 1024, false, "Financial Graph for Ann and Bob",
         "(Current Year 2025 $  in Thousands)", "Times New Roman Bold", 290, 280},
        {581, true, "Bob", true, 699, true, "Financial Graph for Ann and Bob",
         "(Inflation Adjusted Dollars  in Thousands)", "Times New Roman Bold", 290, 280},
        {800, true, longName, false, 700, true, "Financial Graph for Ann",
         "(Current Year 2025 Dollars  in Thousands)", "Abadi MT Condensed Extra Bold", 400, 390},
        {801, true, longName, true, 1024, true, "Financial Graph for Ann and " + longName,
         "(Inflation Adjusted Dollars  in Thousands)", "Abadi MT Condensed Extra Bold", 400, 390},
    };
    // SCOPED_TRACE comes after Draw, so it labels only the checks on each row's drawing.
    for (const Row& row : rows) {
        GraphFixture g;
        g.width = row.width;
        g.plan.SecondPerson = row.secondPerson;
        g.plan.Name2 = row.name2;
        g.inflationAdjusted = row.inflationAdjusted;
        g.screen = os::FixedScreenMetrics(row.screenWidth, 768);
        g.fontInstalled = row.fontInstalled;
        const std::vector<CanvasCall>& calls = g.Draw();
        SCOPED_TRACE(row.width);
        const CanvasCall* title = FindText(calls, row.title);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->Rect.Left, row.titleX);
        EXPECT_EQ(title->Font.Name, row.face);
        ASSERT_NE(FindText(calls, row.subtitle), nullptr);
        EXPECT_EQ(FindText(calls, row.subtitle)->Rect.Left, row.titleX);
        ASSERT_NE(FindText(calls, "Age of Ann"), nullptr);
        EXPECT_EQ(FindText(calls, "Age of Ann")->Rect.Left, row.axisTitleX);
    }
}

TEST(DrawGraph, ScalesComeFromTheCheckedSeriesOfTheDrawnYears) {
    GraphFixture g;
    // Year k holds age 29 + k for a person of 30.
    g.forecast[1].NetWorth = 3'000'000;
    g.forecast[2].Taxable = 60'000;
    g.forecast[2].TaxDeferred = 40'000;
    g.forecast[61].HomeEquity = 90'000;  // the last year drawn for a person of 30
    // Year 62 lies past the last year drawn, so this large debt must not raise the asset scale.
    g.forecast[62].OtherDebt = 9'000'000;
    g.forecast[5].Expenses = 300'000;
    g.forecast[3].Income = 900'000;
    g.forecast[4].Distribution = -2'000'000;

    // The 100 thousand of year 2 sets the asset scale to 100, and the 300 thousand of expenses
    // sets the cash-flow scale to 500.
    g.CheckOnly({2, 3, 4, 5, 8});
    const std::vector<CanvasCall>& calls = g.Draw();
    EXPECT_EQ(g.state.AssetScale, 100);
    EXPECT_EQ(g.state.CashFlowScale, 500);
    // The top-left label shows the asset scale, and the bottom-right label shows minus a fifth of
    // the cash-flow scale.
    ExpectText(calls, "$100", 80, 50, views::TextRight);
    ExpectText(calls, "(-$100)", 426, 50 + 6 * 57, views::TextLeft);

    // With only 1 and 6 checked, the 3 million and the 900 thousand set the scales to 5000 and
    // 1000 thousand.
    g.CheckOnly({1, 6});
    g.Draw();
    EXPECT_EQ(g.state.AssetScale, 5000);
    EXPECT_EQ(g.state.CashFlowScale, 1000);
}

TEST(DrawGraph, ZeroPairLeavesAGap) {
    GraphFixture g;
    // Years 1 to 7 stand at x 90, 95, 101, 106, 112, 117 and 123, steps of 326 / 60 rounded.
    for (int k : {1, 2, 3, 6}) g.forecast[k].HomeEquity = 1000;
    g.CheckOnly({3});
    const std::vector<CanvasCall>& calls = g.Draw();
    const gfx::Color blue = SeriesColor(3);

    // 1000 of a scale of 5 lies at y 279, zero at 337; years 4 and 5 are both zero.
    const std::vector<Segment> expected = {{{90, 279}, {95, 279}},   {{90, 280}, {95, 280}},
                                           {{95, 279}, {101, 279}},  {{95, 280}, {101, 280}},
                                           {{101, 279}, {106, 337}}, {{101, 280}, {106, 338}},
                                           {{112, 337}, {117, 279}}, {{112, 338}, {117, 280}},
                                           {{117, 279}, {123, 337}}, {{117, 280}, {123, 338}}};
    // Each line is drawn twice, the second one pixel lower. No line joins years 4 and 5, which are
    // both zero.
    EXPECT_EQ(Segments(Only(calls, CallKind::LineTo, blue)), expected);

    // A house marker (its apex) at every drawn year but the first of the zero pair, and one
    // in the legend; each drawn twice.
    std::vector<gfx::Point> apexes;
    // The second corner of the house polygon is its apex, 2 above the point.
    for (const CanvasCall& c : Only(calls, CallKind::Polygon, blue)) apexes.push_back(c.Points[1]);
    const std::vector<gfx::Point> expectedApexes = {{90, 277},  {90, 278},  {95, 277},  {95, 278},
                                                    {101, 277}, {101, 278}, {112, 335}, {112, 336},
                                                    {117, 277}, {117, 278}, {50, 466},  {50, 467}};
    EXPECT_EQ(apexes, expectedApexes);
}

// The diagonal cross of half-size 2 centred on (x, y), outer strokes then inner ones.
std::vector<Segment> Cross(int x, int y) {
    // Each diagonal is followed by its mirror, and the pair is then repeated one pixel to the
    // right.
    return {{{x - 1, y - 1}, {x + 2, y + 2}},
            {{x + 1, y - 1}, {x - 2, y + 2}},
            {{x, y - 1}, {x + 3, y + 2}},
            {{x + 2, y - 1}, {x - 1, y + 2}}};
}

TEST(DrawGraph, OtherDebtIsDrawnAgainstTheAssetsAxis) {
    GraphFixture g;
    g.forecast[1].OtherDebt = 20'000;
    g.forecast[2].OtherDebt = 40'000;
    g.forecast[3].OtherDebt = 10'000;
    g.forecast[1].Expenses = 300'000;
    g.CheckOnly({4, 5});
    const std::vector<CanvasCall>& calls = g.Draw();
    // The 40 thousand of other debt sets the asset scale to 50, and the 300 thousand of expenses
    // sets the cash-flow scale to 500.
    ASSERT_EQ(g.state.AssetScale, 50);
    ASSERT_EQ(g.state.CashFlowScale, 500);

    // On the Assets axis of 50 thousand: 20000 at 50 + R(0.6 x 1720 / 6) = 222, 40000 at 107,
    // 10000 at 279 and 0 at 337 (on the cash-flow axis of 500 they would lie at 325, 314, 331).
    // Years 1 to 4 stand at x 90, 95, 101, 106; years 4 and 5 are both zero.
    std::vector<Segment> expected = {{{90, 222}, {95, 107}}, {{90, 223}, {95, 108}}};
    for (const Segment& s : Cross(90, 222)) expected.push_back(s);
    expected.insert(expected.end(), {{{95, 107}, {101, 279}}, {{95, 108}, {101, 280}}});
    for (const Segment& s : Cross(95, 107)) expected.push_back(s);
    expected.insert(expected.end(), {{{101, 279}, {106, 337}}, {{101, 280}, {106, 338}}});
    for (const Segment& s : Cross(101, 279)) expected.push_back(s);
    // The legend's cross for series 4 comes last, at 50,486.
    for (const Segment& s : Cross(50, 486)) expected.push_back(s);  // the legend's

    const CanvasCall* lastAge = FindText(calls, "90");
    ASSERT_NE(lastAge, nullptr);
    // FindText's result is taken as pointing into calls, so subtracting data() gives its index.
    // Copying from one past it keeps only what is drawn after the last age label: the series and
    // the legend.
    const std::vector<CanvasCall> drawn(calls.begin() + (lastAge - calls.data()) + 1, calls.end());
    EXPECT_EQ(Segments(Only(drawn, CallKind::LineTo, SeriesColor(4))), expected);
}

TEST(DrawGraph, SeriesDrawOrderThenLegend) {
    GraphFixture g;
    for (int k : {1, 2}) {
        plan::ForecastYear& y = g.forecast[k];
        // Years 1 and 2 get a value in every series, so each of the eight draws something.
        y.NetWorth = y.HomeEquity = y.OtherDebt = y.Expenses = y.Income = y.Distribution = 1000;
        y.TaxDeferred = y.Taxable = y.IncomeTaxes = y.PropertyTax = 500;
    }
    const std::vector<CanvasCall>& calls = g.Draw();
    const CanvasCall* lastAge = FindText(calls, "90");
    ASSERT_NE(lastAge, nullptr);
    std::vector<gfx::Color> runs;
    // A colour is recorded each time the pen colour changes, so each series' calls count once per
    // run.
    for (auto it = calls.begin() + (lastAge - calls.data()) + 1; it != calls.end(); ++it)
        if (runs.empty() || runs.back() != it->Pen.Color) runs.push_back(it->Pen.Color);
    std::vector<gfx::Color> expected;
    // The series are drawn in the order 4, 7, 8, 5, 6, 1, 3, 2, and then the legend follows in the
    // order 1 to 8.
    for (int s : {4, 7, 8, 5, 6, 1, 3, 2, 1, 2, 3, 4, 5, 6, 7, 8})
        expected.push_back(SeriesColor(s));
    EXPECT_EQ(runs, expected);
}

TEST(DrawGraph, AgeNinetyDrawsOnePointAtTheRightAxis) {
    GraphFixture g;
    g.plan.Age1 = 90;
    g.forecast[1].NetWorth = 1000;
    g.CheckOnly({1});
    const std::vector<CanvasCall>& calls = g.Draw();
    // At age 90 the age axis runs from 80 at the left axis to 90 at the right axis, with no label
    // past 90.
    ExpectText(calls, "80", 90, 406, views::TextCentered);
    ExpectText(calls, "90", 416, 406, views::TextCentered);
    EXPECT_EQ(FindText(calls, "100"), nullptr);
    // A single drawn year has no neighbour, so it gets no line, only its marker.
    EXPECT_TRUE(Only(calls, CallKind::LineTo, SeriesColor(1)).empty());
    const std::vector<CanvasCall> circles = Only(calls, CallKind::Ellipse, SeriesColor(1));
    ASSERT_EQ(circles.size(), 4u);  // the point and the legend
    // The circle is drawn at 416,279: once with half-size 3 and once with half-size 2.
    EXPECT_EQ(circles[0].Rect, (gfx::Rect{413, 276, 419, 282}));
    EXPECT_EQ(circles[1].Rect, (gfx::Rect{414, 277, 418, 281}));
}

// A marker's figures as points relative to its centre: a line's two ends, a polygon's corners,
// an ellipse's box corners.
using Figure = std::vector<gfx::Point>;

// Only calls with the given pen colour are taken. Lines give their two ends, ellipses their box
// corners and polygons their corners, each relative to the centre.
std::vector<Figure> FiguresAround(const std::vector<CanvasCall>& calls, gfx::Color color,
                                  gfx::Point centre) {
    const auto relative = [&](gfx::Point p) { return gfx::Point{p.X - centre.X, p.Y - centre.Y}; };
    std::vector<Figure> figures;
    for (const CanvasCall& c : calls) {
        if (c.Pen.Color != color) continue;
        if (c.Kind == CallKind::LineTo) {
            figures.push_back({relative(c.From), relative(c.To)});
        } else if (c.Kind == CallKind::Ellipse) {
            figures.push_back({relative({c.Rect.Left, c.Rect.Top}),
                               relative({c.Rect.Right, c.Rect.Bottom})});
        } else if (c.Kind == CallKind::Polygon) {
            Figure corners;
            for (gfx::Point p : c.Points) corners.push_back(relative(p));
            figures.push_back(corners);
        }
    }
    return figures;
}

// The first-run window's legend, half-size 2: each series' figure, outer then inner.
TEST(DrawGraph, EachLegendMarkerIsItsSeriesFigureDrawnTwice) {
    // Only calls after the last age label are kept, so grid and axis calls cannot match a series
    // colour.
    GraphFixture g;
    g.CheckOnly({});
    const std::vector<CanvasCall>& calls = g.Draw();
    const CanvasCall* lastAge = FindText(calls, "90");
    ASSERT_NE(lastAge, nullptr);
    const std::vector<CanvasCall> legend(calls.begin() + (lastAge - calls.data()) + 1,
                                         calls.end());
    struct Marker {
        int series;
        gfx::Point centre;
        std::vector<Figure> figures;
    };
    // Left markers are centred at x 50 and right ones at x 386, one pixel higher. The outer figure
    // reaches 2 from the centre (3 for the circle) and the inner one 1 less, and the plus and
    // cross strokes are doubled one pixel over.
    const Marker markers[] = {
        {1, {50, 432}, {{{-3, -3}, {3, 3}}, {{-2, -2}, {2, 2}}}},
        {2,
         {50, 450},
         {{{-1, 0}, {3, 0}}, {{0, -1}, {0, 3}}, {{-1, 1}, {3, 1}}, {{1, -1}, {1, 3}}}},
        {3,
         {50, 468},
         {{{-2, 0}, {0, -2}, {2, 0}, {2, 2}, {-2, 2}}, {{-1, 0}, {0, -1}, {1, 0}, {1, 1}, {-1, 1}}}},
        {4,
         {50, 486},
         {{{-1, -1}, {2, 2}}, {{1, -1}, {-2, 2}}, {{0, -1}, {3, 2}}, {{2, -1}, {-1, 2}}}},
        {5, {386, 431}, {{{-2, 2}, {2, 2}, {0, -2}}, {{-1, 1}, {1, 1}, {0, -1}}}},
        {6,
         {386, 449},
         {{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}},
        {7, {386, 467}, {{{-2, -2}, {2, -2}, {0, 2}}, {{-1, -1}, {1, -1}, {0, 1}}}},
        {8,
         {386, 485},
         {{{-2, 0}, {0, -2}, {2, 0}, {0, 2}}, {{-1, 0}, {0, -1}, {1, 0}, {0, 1}}}},
    };
    for (const Marker& m : markers)
        EXPECT_EQ(FiguresAround(legend, SeriesColor(m.series), m.centre), m.figures)
            << "series " << m.series;
}

// A hand-edited plan file or settings file can carry any of these.
TEST(DrawGraph, OutlandishInputsStillDraw) {
    // The same fixture is drawn three times, once for each window size.
    GraphFixture g;
    g.plan.Age1 = -5;
    g.plan.Name1 = std::string(100000, 'n');
    g.plan.SecondPerson = true;
    g.forecast[1].NetWorth = std::numeric_limits<std::int64_t>::max();
    g.forecast[2].NetWorth = std::numeric_limits<std::int64_t>::min();
    g.forecast[1].Expenses = std::numeric_limits<std::int64_t>::min();
    g.forecast[2].Expenses = 1;
    for (auto [width, height] : {std::pair{0, 0}, {-100, 50}, {100000, 30000}}) {
        g.width = width;
        g.height = height;
        EXPECT_NO_THROW(g.Draw()) << width;
        // At every size the extreme net worth gives an asset scale of 1,000,000, while the most
        // negative expense leaves the cash-flow scale at 5.
        EXPECT_EQ(g.state.AssetScale, 1'000'000) << width;
        EXPECT_EQ(g.state.CashFlowScale, 5) << width;
    }
}

}  // namespace
