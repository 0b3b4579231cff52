// The printed plan on a recording printer: its pages, their rows, layout and texts.
#include "planner/views/print_plan.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/exceptions.hpp"
#include "platform/gfx/recording_bitmap.hpp"
#include "platform/gfx/recording_printer.hpp"
#include "tests/views/graph_fixture.hpp"

namespace {

using gfx::CallKind;
using gfx::CanvasCall;
using views_test::FindText;

// A letter page at 600 pixels per inch: Wp 4800, Hp 6350 * 15 / 16 = 5953, L 480, T 595, B 238,
// u 24, rows round(5120 / 45) = 114 apart; columns 549 wide (960 for the expenses).
constexpr int kL = 480, kT = 595, kU = 24, kH = 114, kCw = 549;

gfx::Rect At(int x, int y) { return {x, y, x, y}; }
// Where a text of column c in row k starts.
gfx::Rect Cell(int c, int k, int cw = kCw) {
    return At(kL + 2 * kU + c * cw, kT + k * kH + 2 * kU);
}

struct PlanFixture {
    plan::Plan plan;
    plan::Forecast forecast;
    gfx::RecordingBitmapFactory bitmaps;
    views::GraphState state{bitmaps};
    gfx::RecordingPrinter printer;

    explicit PlanFixture(int age1) {
        plan.Name1 = "Ann";
        plan.Name2 = "Bob";
        plan.Age1 = age1;
        plan.CalendarYear = 2025;
    }
    const std::vector<std::vector<CanvasCall>>& Print(bool inflationAdjusted = true) {
        views::PrintPlan(state, plan, forecast, inflationAdjusted, printer);
        return printer.Jobs();
    }
};

// The ages a page prints in its age column, top to bottom, with the row of the last one.
struct AgeColumn {
    std::vector<int> ages;
    int lastRowY = 0;
};

AgeColumn AgesOn(const std::vector<CanvasCall>& page) {
    AgeColumn column;
    for (const CanvasCall& call : page) {
        if (call.Kind != CallKind::DrawText || call.Rect.Left != kL + 2 * kU) continue;
        if (call.Text.empty() || call.Text.find_first_not_of("0123456789") != std::string::npos)
            continue;
        column.ages.push_back(std::stoi(call.Text));
        column.lastRowY = call.Rect.Top;
    }
    return column;
}

std::vector<int> Ages(int from, int to) {
    std::vector<int> ages;
    for (int age = from; age <= to; ++age) ages.push_back(age);
    return ages;
}

TEST(PrintPlan, ThreeSectionsOnOneOrTwoPagesEach) {
    struct Row {
        int age1;
        bool twoPages;
        std::vector<int> firstPageAges;
        std::vector<int> secondPageAges;
        int lastRow;  // the row position of age 90
    };
    const Row rows[] = {
        {51, false, Ages(51, 90), {}, 44},
        {50, true, Ages(50, 89), {90}, 5},
        {15, true, Ages(15, 54), Ages(55, 90), 40},
        {90, false, {90}, {}, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("Age1 " + std::to_string(row.age1));
        PlanFixture f(row.age1);
        const auto& jobs = f.Print();
        ASSERT_EQ(jobs.size(), row.twoPages ? 6u : 3u);
        // All pages belong to one print command, which ends after the last.
        EXPECT_EQ(f.printer.CommandEnds(), std::vector<std::size_t>{jobs.size()});
        EXPECT_EQ(f.state.TwoPagePlan, row.twoPages);
        std::size_t job = 0;
        for (const char* section : {"Assets", "Expenses", "Income"}) {
            const std::string first = row.twoPages ? " - Page 1 of 2" : "";
            EXPECT_NE(FindText(jobs[job], section + first), nullptr) << section;
            const AgeColumn firstAges = AgesOn(jobs[job++]);
            EXPECT_EQ(firstAges.ages, row.firstPageAges) << section;
            if (!row.twoPages) {
                EXPECT_EQ(firstAges.lastRowY, kT + row.lastRow * kH + 2 * kU);
                continue;
            }
            EXPECT_NE(FindText(jobs[job], section + std::string(" - Page 2 of 2")), nullptr);
            const AgeColumn secondAges = AgesOn(jobs[job++]);
            EXPECT_EQ(secondAges.ages, row.secondPageAges) << section;
            EXPECT_EQ(secondAges.lastRowY, kT + row.lastRow * kH + 2 * kU);
        }
    }
}

TEST(PrintPlan, PageLayoutTextsAndFigures) {
    PlanFixture f(88);
    f.plan.SecondPerson = true;
    f.plan.Name2 = "Zoë Müller";
    f.forecast[1].Distribution = -1234;
    f.forecast[3].Distribution = 5;
    f.forecast[3].NetWorth = 77;
    const auto& jobs = f.Print(false);
    ASSERT_EQ(jobs.size(), 3u);
    const std::vector<CanvasCall>& assets = jobs[0];
    const std::vector<CanvasCall>& income = jobs[2];
    EXPECT_EQ(f.state.PrintPageWidth, 4800);
    EXPECT_EQ(f.state.PrintPageHeight, 5953);
    EXPECT_TRUE(f.state.ToPrinter);

    EXPECT_EQ(assets[0].Kind, CallKind::FillRect);
    EXPECT_EQ(assets[0].Rect, (gfx::Rect{0, 0, 4800, 6350}));
    EXPECT_EQ(assets[0].Brush.Color, gfx::clWhite);

    const CanvasCall* title = FindText(income, "Financial Plan for Ann and Zoë Müller");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Rect, At(2400, kT - 10 * kU));
    EXPECT_EQ(title->Format, views::TextCentered);
    EXPECT_EQ(title->Font.Size, 16);
    EXPECT_EQ(title->Font.Style, gfx::fsUnderline);
    EXPECT_EQ(title->Font.Name, gfx::Font{}.Name);  // the printer's own typeface
    ASSERT_NE(FindText(income, "Income"), nullptr);
    EXPECT_EQ(FindText(income, "Income")->Rect, At(2400, kT - 10 * kU + 2 * kH));
    const CanvasCall* note = FindText(income, "(Dollars in Current Year 2025)");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Rect, At(2400, kT - 8 * kU + 3 * kH));
    EXPECT_EQ(note->Font.Size, 12);
    EXPECT_EQ(note->Font.Style, 0);

    // The income headers start one row higher, three lines in the last columns.
    const CanvasCall* defferred = FindText(income, "Tax Defferred");
    ASSERT_NE(defferred, nullptr);
    EXPECT_EQ(defferred->Rect, Cell(6, 3));
    EXPECT_EQ(defferred->Format, views::TextLeft);
    EXPECT_EQ(defferred->Font.Size, 8);
    EXPECT_EQ(defferred->Font.Style, gfx::fsBold);
    ASSERT_NE(FindText(income, "Distributions"), nullptr);
    EXPECT_EQ(FindText(income, "Distributions")->Rect, Cell(6, 4));
    ASSERT_NE(FindText(assets, "Tax Deferred"), nullptr);
    EXPECT_EQ(FindText(assets, "Tax Deferred")->Rect, Cell(2, 4));
    ASSERT_NE(FindText(jobs[1], "Property"), nullptr);
    EXPECT_EQ(FindText(jobs[1], "Property")->Rect, Cell(3, 3, 960));

    ASSERT_NE(FindText(income, "(-$1,234)"), nullptr);
    EXPECT_EQ(FindText(income, "(-$1,234)")->Rect, Cell(6, 5));
    ASSERT_NE(FindText(assets, "$77"), nullptr);
    EXPECT_EQ(FindText(assets, "$77")->Rect, Cell(1, 7));

    // Every line is printed twice, 3 pixels lower or to the right: aqua between the years,
    // black every five years, around the table from its top row and between the columns.
    struct Lines {
        std::vector<CanvasCall> aqua, black;
    };
    auto linesOf = [](const std::vector<CanvasCall>& page) {
        Lines lines;
        for (const CanvasCall& c : page) {
            if (c.Kind != CallKind::LineTo) continue;
            (c.Pen.Color == gfx::clAqua ? lines.aqua : lines.black).push_back(c);
        }
        return lines;
    };
    const Lines assetLines = linesOf(assets);
    EXPECT_EQ(assetLines.aqua.size(), 2u * (2 + 32));
    EXPECT_EQ(assetLines.black.size(), 2u * (9 + 1 + 2 + 6));
    EXPECT_EQ(assetLines.aqua[0].From, (gfx::Point{kL, kT + 3 * kH}));
    EXPECT_EQ(assetLines.aqua[0].To, (gfx::Point{4800 - kL, kT + 3 * kH}));
    EXPECT_EQ(assetLines.aqua[1].From, (gfx::Point{kL, kT + 3 * kH + 3}));
    const CanvasCall& lastColumn = assetLines.black.back();
    EXPECT_EQ(lastColumn.From, (gfx::Point{kL + 6 * kCw + 3, kT + 3 * kH}));
    EXPECT_EQ(lastColumn.To, (gfx::Point{kL + 6 * kCw + 3, kT + 45 * kH}));
    const Lines incomeLines = linesOf(income);
    const CanvasCall& leftBorder = incomeLines.black[2 * 10];
    EXPECT_EQ(leftBorder.From, (gfx::Point{kL, kT + 2 * kH}));
    EXPECT_EQ(leftBorder.To, (gfx::Point{kL, kT + 45 * kH}));
    EXPECT_EQ(linesOf(jobs[1]).black.size(), 2u * (9 + 1 + 2 + 3));
}

TEST(PrintPlan, OnePersonAndInflationAdjustedDollars) {
    PlanFixture f(60);
    const auto& jobs = f.Print(true);
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_NE(FindText(jobs[0], "Financial Plan for Ann"), nullptr);
    EXPECT_NE(FindText(jobs[0], "(Dollars are Inflation Adjusted)"), nullptr);
}

// Fails as the second job starts, as a printer taken away mid-printout would.
class SecondJobFails : public gfx::RecordingPrinter {
  public:
    void BeginDoc() override {
        if (!Jobs().empty()) throw gfx::EPrinter("Printer fault");
        RecordingPrinter::BeginDoc();
    }
};

TEST(PrintPlan, AFaultEndsThePrintoutAndKeepsThePagesPrinted) {
    PlanFixture f(60);
    SecondJobFails printer;
    EXPECT_THROW(views::PrintPlan(f.state, f.plan, f.forecast, true, printer), gfx::EPrinter);
    EXPECT_EQ(printer.Jobs().size(), 1u);
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(printer.CommandEnds(), std::vector<std::size_t>{1});  // a file keeps its page
}

}  // namespace
