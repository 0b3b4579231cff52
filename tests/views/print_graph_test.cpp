// The printed graph of a small plan, checked on a recording printer.
#include "planner/views/print_graph.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "planner/views/graph_series.hpp"
#include "platform/gfx/exceptions.hpp"
#include "platform/gfx/recording_printer.hpp"
#include "platform/rtl/exceptions.hpp"
#include "tests/views/graph_fixture.hpp"

namespace {

using namespace views_test;
using views::SeriesColor;

// A letter page at 600 pixels per inch: Wp 4800, Hp 6350 * 15 / 16 = 5953 (truncated),
// L 720, T 1191, B 893, u 38, plot 3360 x 3869, rows 645 apart, decades 560 apart.
constexpr int L = 720, T = 1191, U = 38, PlotHeight = 3869;

gfx::Rect At(int x, int y) { return {x, y, x, y}; }

std::vector<CanvasCall> PrintOnce(GraphFixture& g, gfx::RecordingPrinter& printer) {
    g.Draw();  // the printout takes the scales of the last drawing
    views::PrintGraph(g.state, g.Inputs(), printer);
    EXPECT_EQ(printer.Jobs().size(), 1u);
    EXPECT_EQ(printer.CommandEnds(), std::vector<std::size_t>{1});  // a command of its own
    return printer.Jobs().empty() ? std::vector<CanvasCall>{} : printer.Jobs().back();
}

TEST(PrintGraph, PageLayoutAndTexts) {
    GraphFixture g;
    g.plan.SecondPerson = true;
    g.plan.Name1 = std::string(40, 'a');  // too long for the screen title, not for the page
    g.inflationAdjusted = false;
    g.CheckOnly({});
    gfx::RecordingPrinter printer;
    const std::vector<CanvasCall> calls = PrintOnce(g, printer);
    ASSERT_FALSE(calls.empty());
    EXPECT_TRUE(g.state.ToPrinter);
    EXPECT_EQ(g.state.PrintPageWidth, 4800);
    EXPECT_EQ(g.state.PrintPageHeight, 5953);
    EXPECT_EQ(g.state.PrinterCanvas, nullptr);

    EXPECT_EQ(calls[0].Kind, CallKind::FillRect);
    EXPECT_EQ(calls[0].Rect, (gfx::Rect{0, 0, 4800, 6350}));
    EXPECT_EQ(calls[0].Brush.Color, gfx::clWhite);

    const CanvasCall* title = FindText(calls, "Financial Graph for " + g.plan.Name1 + " and Bob");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Rect, At(2400, T - 13 * U));
    EXPECT_EQ(title->Format, views::TextCentered);
    EXPECT_EQ(title->Font.Size, 16);
    EXPECT_EQ(title->Font.Style, gfx::fsUnderline);
    // The printer keeps its own typeface.
    EXPECT_EQ(title->Font.Name, gfx::Font{}.Name);
    const CanvasCall* subtitle = FindText(calls, "(Current Year 2025 Dollars in Thousands)");
    ASSERT_NE(subtitle, nullptr);
    EXPECT_EQ(subtitle->Rect, At(2400, T - 3 * U));
    EXPECT_EQ(subtitle->Font.Size, 12);
    EXPECT_EQ(subtitle->Font.Style, 0);
    ASSERT_NE(FindText(calls, "Age of " + g.plan.Name1), nullptr);
    EXPECT_EQ(FindText(calls, "Age of " + g.plan.Name1)->Rect, At(2400, T + PlotHeight + 10 * U));
    ASSERT_NE(FindText(calls, "Annual Cash Flow"), nullptr);
    EXPECT_EQ(FindText(calls, "Annual Cash Flow")->Rect, At(4800 - L, T - 3 * U));
    ASSERT_NE(FindText(calls, "Assets"), nullptr);
    EXPECT_EQ(FindText(calls, "Assets")->Rect, At(L, T - 3 * U));

    // The scales of the screen drawing, labels 2u from the axes; ages 3u below the plot.
    const CanvasCall* top = FindText(calls, "$5");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Rect, At(L - 2 * U, T));
    EXPECT_EQ(top->Format, views::TextRight);
    ASSERT_NE(FindText(calls, "(-$1)"), nullptr);
    EXPECT_EQ(FindText(calls, "(-$1)")->Rect, At(L - 2 * U, T + 6 * 645));
    ASSERT_NE(FindText(calls, "60"), nullptr);
    EXPECT_EQ(FindText(calls, "60")->Rect, At(L + 3 * 560, T + PlotHeight + 3 * U));

    // Every grid line is printed twice, the copy 3 pixels lower or to the right; no legend.
    std::vector<CanvasCall> lines;
    for (const CanvasCall& c : calls)
        if (c.Kind == CallKind::LineTo) lines.push_back(c);
    ASSERT_EQ(lines.size(), 2u * (48 + 15));  // minor and major grid lines
    for (size_t n = 0; n < lines.size(); n += 2) {
        const bool vertical = lines[n].From.X == lines[n].To.X;
        const gfx::Point offset = vertical ? gfx::Point{3, 0} : gfx::Point{0, 3};
        EXPECT_EQ(lines[n + 1].From.X, lines[n].From.X + offset.X) << n;
        EXPECT_EQ(lines[n + 1].From.Y, lines[n].From.Y + offset.Y) << n;
        EXPECT_EQ(lines[n + 1].To.X, lines[n].To.X + offset.X) << n;
        EXPECT_EQ(lines[n + 1].To.Y, lines[n].To.Y + offset.Y) << n;
    }
    EXPECT_EQ(lines[0].From, (gfx::Point{L, T + 129}));  // round(3869 / 30) below the top
    for (const std::string& name : g.names) EXPECT_EQ(FindText(calls, name), nullptr) << name;
}

TEST(PrintGraph, LegendListsOnlyTheCheckedSeries) {
    GraphFixture g;
    g.forecast[1].HomeEquity = 1000;
    g.forecast[2].HomeEquity = 1000;
    g.forecast[1].IncomeTaxes = 1000;
    g.CheckOnly({3, 7});
    gfx::RecordingPrinter printer;
    const std::vector<CanvasCall> calls = PrintOnce(g, printer);

    const int row3 = T + PlotHeight + 16 * U;
    const CanvasCall* property = FindText(calls, "Property Net");
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(property->Rect, At(L - 3 * U, row3));
    EXPECT_EQ(property->Format, views::TextLeft);
    EXPECT_EQ(property->Font.Color, SeriesColor(3));
    const CanvasCall* taxes = FindText(calls, "Taxes");
    ASSERT_NE(taxes, nullptr);
    EXPECT_EQ(taxes->Rect, At(4800 - L - 7 * U, row3));
    EXPECT_EQ(taxes->Font.Color, SeriesColor(7));
    for (const char* name : {"Net Worth", "Investments", "Other Debt", "Expenses"})
        EXPECT_EQ(FindText(calls, name), nullptr) << name;

    // Half-size round(4800 * 0.005) = 24: three nested triangles for series 7, two for the
    // house; markers at the point and in the legend.
    const std::vector<CanvasCall> triangles = Only(calls, CallKind::Polygon, SeriesColor(7));
    ASSERT_EQ(triangles.size(), 6u);
    const int x = 4800 - L - 10 * U;
    EXPECT_EQ(triangles[3].Points,
              (std::vector<gfx::Point>{{x - 24, row3 - 24}, {x + 24, row3 - 24}, {x, row3 + 24}}));
    EXPECT_EQ(triangles[5].Points,
              (std::vector<gfx::Point>{{x - 20, row3 - 20}, {x + 20, row3 - 20}, {x, row3 + 20}}));
    EXPECT_EQ(Only(calls, CallKind::Polygon, SeriesColor(3)).size(), 2u * 3);

    // The segment of the first year, thin and doubled 3 pixels lower; the house series is
    // printed after the taxes.
    const std::vector<CanvasCall> house = Only(calls, CallKind::LineTo, SeriesColor(3));
    ASSERT_EQ(house.size(), 4u);
    const int y = T + 2579;  // round(0.8 * 5 * 3869 / 6)
    EXPECT_EQ(house[0].From, (gfx::Point{L, y}));
    EXPECT_EQ(house[0].To, (gfx::Point{L + 56, y}));
    EXPECT_EQ(house[1].From, (gfx::Point{L, y + 3}));
    const auto first = [&](gfx::Color color) {
        return std::find_if(calls.begin(), calls.end(),
                            [&](const CanvasCall& c) { return c.Pen.Color == color; });
    };
    EXPECT_LT(first(SeriesColor(7)), first(SeriesColor(3)));
}

TEST(PrintGraph, OtherDebtIsPrintedAgainstTheAssetsAxis) {
    GraphFixture g;
    g.forecast[1].OtherDebt = 10'000;
    g.forecast[2].OtherDebt = 10'000;
    g.forecast[3].OtherDebt = 40'000;
    g.forecast[1].Expenses = 300'000;
    g.CheckOnly({4, 5});
    gfx::RecordingPrinter printer;
    const std::vector<CanvasCall> calls = PrintOnce(g, printer);
    ASSERT_EQ(g.state.AssetScale, 50);
    ASSERT_EQ(g.state.CashFlowScale, 500);

    // 10000 of the Assets axis's 50 thousand lies at T + round(0.8 x 5 x 3869 / 6) = T + 2579
    // (of the cash-flow axis's 500 thousand it would lie at T + 3160); years 1 and 2 stand at
    // x 720 and 776. The grid is black too, but no grid line ends at 776.
    std::vector<std::pair<gfx::Point, gfx::Point>> ending;
    for (const CanvasCall& c : Only(calls, CallKind::LineTo, SeriesColor(4)))
        if (c.To.X == L + 56) ending.emplace_back(c.From, c.To);
    const int y = T + 2579;
    const std::vector<std::pair<gfx::Point, gfx::Point>> expected = {{{L, y}, {L + 56, y}},
                                                                     {{L, y + 3}, {L + 56, y + 3}}};
    EXPECT_EQ(ending, expected);
}

// Later series are printed over earlier ones, in an order of their own; each brings its
// legend entry along.
TEST(PrintGraph, SeriesPrintOrder) {
    GraphFixture g;
    for (int k : {1, 2}) {
        plan::ForecastYear& y = g.forecast[k];
        y.NetWorth = y.HomeEquity = y.OtherDebt = y.Expenses = y.Income = y.Distribution = 1000;
        y.TaxDeferred = y.Taxable = y.IncomeTaxes = y.PropertyTax = 500;
    }
    gfx::RecordingPrinter printer;
    const std::vector<CanvasCall> calls = PrintOnce(g, printer);
    const CanvasCall* lastAge = FindText(calls, "90");
    ASSERT_NE(lastAge, nullptr);
    std::vector<gfx::Color> runs;
    for (auto it = calls.begin() + (lastAge - calls.data()) + 1; it != calls.end(); ++it)
        if (runs.empty() || runs.back() != it->Pen.Color) runs.push_back(it->Pen.Color);
    std::vector<gfx::Color> expected;
    for (int s : {2, 4, 7, 8, 5, 6, 3, 1}) expected.push_back(SeriesColor(s));
    EXPECT_EQ(runs, expected);
}

// Fails at the first text, as a printer that runs out of resources mid-page would.
class FailingCanvas : public gfx::RecordingCanvas {
  protected:
    void DoDrawText(const std::string&, const gfx::Rect&, gfx::TextFormat,
                    const gfx::Rect&) override {
        throw gfx::EPrinter("Printer fault");
    }
};

class FailingPrinter : public gfx::Printer {
  public:
    void BeginDoc() override { printing_ = true; }
    void EndDoc() override {
        printing_ = false;
        ++ended_;
    }
    bool Printing() const override { return printing_; }
    void EndCommand() noexcept override { ++commandsEnded_; }
    int PageWidth() const override { return 4800; }
    int PageHeight() const override { return 6350; }
    gfx::Canvas& Canvas() override { return canvas_; }
    int Ended() const { return ended_; }
    int CommandsEnded() const { return commandsEnded_; }

  private:
    FailingCanvas canvas_;
    bool printing_ = false;
    int ended_ = 0;
    int commandsEnded_ = 0;
};

TEST(PrintGraph, AFaultEndsTheJobAndPropagates) {
    GraphFixture g;
    FailingPrinter printer;
    EXPECT_THROW(views::PrintGraph(g.state, g.Inputs(), printer), gfx::EPrinter);
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(printer.Ended(), 1);
    EXPECT_EQ(printer.CommandsEnded(), 1);
    EXPECT_EQ(g.state.PrinterCanvas, nullptr);
}

TEST(PrintGraph, BeforeAnyDrawingPrintsNoSeries) {
    GraphFixture g;
    g.forecast[1].NetWorth = 1000;
    gfx::RecordingPrinter printer;
    views::PrintGraph(g.state, g.Inputs(), printer);  // scales still 0
    ASSERT_EQ(printer.Jobs().size(), 1u);
    // Only the legend's double circle.
    EXPECT_EQ(Only(printer.Jobs()[0], CallKind::Ellipse, SeriesColor(1)).size(), 2u);
}

TEST(PrintGraph, AFileThatCannotBeWrittenRaisesItsError) {
    GraphFixture g;
    gfx::RecordingPrinter printer;
    printer.FailNextCommandEnd(rtl::EInOutError("File access denied", 5));
    try {
        views::PrintGraph(g.state, g.Inputs(), printer);
        ADD_FAILURE() << "the printout ended without its file";
    } catch (const rtl::EInOutError& e) {
        EXPECT_STREQ(e.what(), "File access denied");
    }
    EXPECT_EQ(printer.CommandEnds(), std::vector<std::size_t>{1}) << "ended once";
}

}  // namespace
