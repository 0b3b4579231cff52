// The printed plan on a recording printer: its pages, their rows, layout and texts.
#include "planner/views/print_plan.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "planner/plan/number_text.hpp"
#include "platform/gfx/exceptions.hpp"
#include "platform/gfx/recording_bitmap.hpp"
#include "platform/gfx/recording_printer.hpp"
#include "platform/rtl/exceptions.hpp"
#include "tests/views/graph_fixture.hpp"

namespace {

using gfx::CallKind;
using gfx::CanvasCall;
using views_test::FindText;

// A letter page at 600 pixels per inch: Wp 4800, Hp 6350 * 15 / 16 = 5953, L 480, T 595, B 238,
// u 24, rows round(5120 / 45) = 114 apart; columns 549 wide (960 for the expenses).
constexpr int L = 480, T = 595, U = 24, H = 114, Cw = 549;

// A text's rectangle is expected to collapse to the point it starts at, so positions are compared
// as rectangles of zero size.
gfx::Rect At(int x, int y) { return {x, y, x, y}; }
// Where a text of column c in row k starts.
gfx::Rect Cell(int c, int k, int cw = Cw) { return At(L + 2 * U + c * cw, T + k * H + 2 * U); }

// state is constructed from bitmaps, and members initialise in declaration order, so bitmaps must
// stay declared before state.
struct PlanFixture {
    plan::Plan plan;
    plan::Forecast forecast;
    gfx::RecordingBitmapFactory bitmaps;
    views::GraphState state{bitmaps};
    gfx::RecordingPrinter printer;

    // Only the first person's age is set; tests that need both names in the title set SecondPerson
    // themselves.
    explicit PlanFixture(int age1) {
        plan.Name1 = "Ann";
        plan.Name2 = "Bob";
        plan.Age1 = age1;
        plan.CalendarYear = 2025;
    }
    // Returns the printer's recorded jobs, one per printed page in these tests; passing false
    // switches the dollar note away from inflation-adjusted dollars.
    const std::vector<std::vector<CanvasCall>>& Print(bool inflationAdjusted = true) {
        views::PrintPlan(state, plan, forecast, inflationAdjusted, printer);
        return printer.Jobs();
    }
};

// The ages a page prints in its age column, top to bottom, with the row of the last one.
struct AgeColumn {
    std::vector<int> ages;
    // The Top of the last age text, left at 0 when the page prints no age.
    int lastRowY = 0;
};

// Only column 0 starts at L + 2U = 528, and every other column starts at least one column width
// further right, so matching that left edge picks the age column. Texts with a non-digit, such as
// header lines, are skipped. The empty check is needed because find_first_not_of on an empty
// string returns npos, and std::stoi would then throw.
AgeColumn AgesOn(const std::vector<CanvasCall>& page) {
    AgeColumn column;
    for (const CanvasCall& call : page) {
        if (call.Kind != CallKind::DrawText || call.Rect.Left != L + 2 * U) continue;
        if (call.Text.empty() || call.Text.find_first_not_of("0123456789") != std::string::npos)
            continue;
        column.ages.push_back(std::stoi(call.Text));
        column.lastRowY = call.Rect.Top;
    }
    return column;
}

// Inclusive at both ends; empty when from exceeds to.
std::vector<int> Ages(int from, int to) {
    std::vector<int> ages;
    for (int age = from; age <= to; ++age) ages.push_back(age);
    return ages;
}

// A page holds forty years in rows 5 to 44. Age 51 gives 40 years (51..90) on one page ending at
// row 44. Age 50 gives 41, so age 90 spills alone to row 5 of a second page. Age 15 gives 76 years
// split 40 and 36, the last at row 5 + 35 = 40.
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
        // Each section prints its own pages, so the page count is three times the pages per
        // section.
        ASSERT_EQ(jobs.size(), row.twoPages ? 6u : 3u);
        // All pages belong to one print command, which ends after the last.
        EXPECT_EQ(f.printer.CommandEnds(), std::vector<std::size_t>{jobs.size()});
        EXPECT_EQ(f.state.TwoPagePlan, row.twoPages);
        std::size_t job = 0;
        // Sections come in this order, and each page of a section comes directly after the one
        // before it.
        for (const char* section : {"Assets", "Expenses", "Income"}) {
            const std::string first = row.twoPages ? " - Page 1 of 2" : "";
            EXPECT_NE(FindText(jobs[job], section + first), nullptr) << section;
            const AgeColumn firstAges = AgesOn(jobs[job++]);
            EXPECT_EQ(firstAges.ages, row.firstPageAges) << section;
            if (!row.twoPages) {
                // Rows are H apart from T, and a text sits 2U below its row line: row 44 puts age
                // 90 at 595 + 44 * 114 + 48 = 5659.
                EXPECT_EQ(firstAges.lastRowY, T + row.lastRow * H + 2 * U);
                continue;
            }
            EXPECT_NE(FindText(jobs[job], section + std::string(" - Page 2 of 2")), nullptr);
            const AgeColumn secondAges = AgesOn(jobs[job++]);
            EXPECT_EQ(secondAges.ages, row.secondPageAges) << section;
            EXPECT_EQ(secondAges.lastRowY, T + row.lastRow * H + 2 * U);
        }
    }
}

// Age 88 leaves years 88, 89 and 90, one page per section. Forecast year 1 prints in row 5, so
// year 3 is row 7. The negative distribution checks the parentheses, minus sign and thousands
// separator, and the accented second name checks that the title takes the text as given.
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

    // The white fill covers the full 6350-pixel page, not the 5953 kept in PrintPageHeight.
    EXPECT_EQ(assets[0].Kind, CallKind::FillRect);
    EXPECT_EQ(assets[0].Rect, (gfx::Rect{0, 0, 4800, 6350}));
    EXPECT_EQ(assets[0].Brush.Color, gfx::clWhite);

    const CanvasCall* title = FindText(income, "Financial Plan for Ann and Zoë Müller");
    ASSERT_NE(title, nullptr);
    // Centre x 2400 is half the page width; the title stands 10U above T, at 595 - 240 = 355.
    EXPECT_EQ(title->Rect, At(2400, T - 10 * U));
    EXPECT_EQ(title->Format, views::TextCentered);
    EXPECT_EQ(title->Font.Size, 16);
    EXPECT_EQ(title->Font.Style, gfx::fsUnderline);
    EXPECT_EQ(title->Font.Name, gfx::Font{}.Name);  // the printer's own typeface
    ASSERT_NE(FindText(income, "Income"), nullptr);
    EXPECT_EQ(FindText(income, "Income")->Rect, At(2400, T - 10 * U + 2 * H));
    const CanvasCall* note = FindText(income, "(Dollars in Current Year 2025)");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Rect, At(2400, T - 8 * U + 3 * H));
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
    // The expenses section uses 960-wide columns, so its third column starts at 528 + 3 * 960 =
    // 3408.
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
    // Aqua lines are the two heading rules at rows 3 and 4, plus four between the years in each of
    // eight five-year groups, each drawn twice.
    EXPECT_EQ(assetLines.aqua.size(), 2u * (2 + 32));
    // Black lines are nine fifth-year rules, one more across, the two side borders and six
    // separators for the seven assets columns, each drawn twice.
    EXPECT_EQ(assetLines.black.size(), 2u * (9 + 1 + 2 + 6));
    EXPECT_EQ(assetLines.aqua[0].From, (gfx::Point{L, T + 3 * H}));
    EXPECT_EQ(assetLines.aqua[0].To, (gfx::Point{4800 - L, T + 3 * H}));
    EXPECT_EQ(assetLines.aqua[1].From, (gfx::Point{L, T + 3 * H + 3}));
    EXPECT_EQ(assetLines.aqua[2].From, (gfx::Point{L, T + 4 * H}));
    // Across the page: aqua under the headings (rows 3 and 4) and between the years, black at
    // every fifth year, rows 5, 10 ... 45.
    for (int i = 1; i <= 8; ++i)
        for (int j = 1; j <= 4; ++j) {
            // The index skips the two heading rules and, through the factor 2, takes the first
            // copy of each pair: i 1, j 1 gives index 4, the rule at row 6.
            const CanvasCall& line = assetLines.aqua[2 * (2 + 4 * (i - 1) + (j - 1))];
            EXPECT_EQ(line.From, (gfx::Point{L, T + (5 * i + j) * H})) << i << " " << j;
            EXPECT_EQ(line.To, (gfx::Point{4800 - L, T + (5 * i + j) * H})) << i << " " << j;
        }
    for (int i = 1; i <= 9; ++i) {
        const CanvasCall& line = assetLines.black[2 * (i - 1)];
        EXPECT_EQ(line.From, (gfx::Point{L, T + 5 * i * H})) << i;
        EXPECT_EQ(line.To, (gfx::Point{4800 - L, T + 5 * i * H})) << i;
    }
    // The last black line is the shifted copy of the separator after the sixth value column, moved
    // 3 pixels right and running from top row 3 to row 45.
    const CanvasCall& lastColumn = assetLines.black.back();
    EXPECT_EQ(lastColumn.From, (gfx::Point{L + 6 * Cw + 3, T + 3 * H}));
    EXPECT_EQ(lastColumn.To, (gfx::Point{L + 6 * Cw + 3, T + 45 * H}));
    const Lines incomeLines = linesOf(income);
    // Indices 20 and 22 are the first copies of the 11th and 12th black lines, after the nine
    // fifth-year rules and the one more across. The income borders start at row 2, its top row.
    const CanvasCall& leftBorder = incomeLines.black[2 * 10];
    EXPECT_EQ(leftBorder.From, (gfx::Point{L, T + 2 * H}));
    EXPECT_EQ(leftBorder.To, (gfx::Point{L, T + 45 * H}));
    const CanvasCall& rightBorder = incomeLines.black[2 * 11];
    EXPECT_EQ(rightBorder.From, (gfx::Point{4800 - L, T + 2 * H}));
    EXPECT_EQ(rightBorder.To, (gfx::Point{4800 - L, T + 45 * H}));
    // A ruled table: no line runs aslant.
    for (const std::vector<CanvasCall>* page : {&assets, &income}) {
        for (const CanvasCall& c : *page) {
            if (c.Kind == CallKind::LineTo) {
                EXPECT_TRUE(c.From.X == c.To.X || c.From.Y == c.To.Y)
                    << c.From.X << "," << c.From.Y;
            }
        }
    }
    // The expenses page has four columns, hence three separators instead of six.
    EXPECT_EQ(linesOf(jobs[1]).black.size(), 2u * (9 + 1 + 2 + 3));
}

// Age 60 gives 31 years, one page per section; without SecondPerson the title names only the first
// person.
TEST(PrintPlan, OnePersonAndInflationAdjustedDollars) {
    PlanFixture f(60);
    const auto& jobs = f.Print(true);
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_NE(FindText(jobs[0], "Financial Plan for Ann"), nullptr);
    EXPECT_NE(FindText(jobs[0], "(Dollars are Inflation Adjusted)"), nullptr);
}

using Year = plan::ForecastYear;
using Field = rtl::Int64 Year::*;

// Every field of a forecast year, in the record's order.
constexpr Field AllFields[] = {
    &Year::NetWorth,     &Year::TaxDeferred,     &Year::Taxable,        &Year::HomeEquity,
    &Year::OtherDebt,    &Year::Expenses,        &Year::IncomeTaxes,    &Year::PropertyTax,
    &Year::Income,       &Year::Salaries,        &Year::Pensions,       &Year::SocialSecurity,
    &Year::InvestReturn, &Year::Distribution,    &Year::Mortgage,       &Year::MortgagePayment,
    &Year::Property,     &Year::DebtPayments,    &Year::ConsumerDebt,   &Year::ConsumerDebtYears,
    &Year::TaxableDraw,  &Year::TaxDeferredDraw, &Year::HomeEquityDraw, &Year::UnfundedShortfall};

// A printed column: its header lines from the section's top row down, and the field it shows.
struct ExpectedColumn {
    // The header lines listed from the section's top row down.
    std::vector<std::string> header;
    // The forecast member whose figures the column should print.
    Field field;
};
struct ExpectedSection {
    std::string name;
    // The row of the first header line, which is also the row of the age header.
    int topRow;
    // The width passed to Cell for every column of the section.
    int columnWidth;
    std::vector<ExpectedColumn> columns;  // after the age column
};

// The three sections in print order; the income headers have up to three lines and start at row 2.
const std::vector<ExpectedSection> ExpectedSections = {
    {"Assets",
     3,
     Cw,
     {{{"Net", "Worth"}, &Year::NetWorth},
      {{"Investments", "Tax Deferred"}, &Year::TaxDeferred},
      {{"Investments", "Taxable"}, &Year::Taxable},
      {{"Property", "Value"}, &Year::Property},
      {{"Mortgage", "Balance"}, &Year::Mortgage},
      {{"Other", "Debt"}, &Year::OtherDebt}}},
    {"Expenses",
     3,
     960,
     {{{"Total", "Expenses"}, &Year::Expenses},
      {{"Income", "Taxes"}, &Year::IncomeTaxes},
      {{"Property", "Taxes"}, &Year::PropertyTax}}},
    {"Income",
     2,
     Cw,
     {{{"Total", "Income"}, &Year::Income},
      {{"Salaries", "Income"}, &Year::Salaries},
      {{"Pensions", "Income"}, &Year::Pensions},
      {{"Social", "Security", "Income"}, &Year::SocialSecurity},
      {{"Investments", "Taxable", "Income"}, &Year::InvestReturn},
      {{"Investments", "Tax Defferred", "Distributions"}, &Year::Distribution}}},
};

// Every text of a page by the point it starts at.
using Point = std::pair<int, int>;
// emplace keeps the first text at a point, so a second text at the same start is reported as
// printed over it and is left out of the map.
std::map<Point, std::string> TextsOn(const std::vector<CanvasCall>& page) {
    std::map<Point, std::string> texts;
    for (const CanvasCall& call : page) {
        if (call.Kind != CallKind::DrawText) continue;
        const auto [at, added] = texts.emplace(Point{call.Rect.Left, call.Rect.Top}, call.Text);
        EXPECT_TRUE(added) << "\"" << call.Text << "\" printed over \"" << at->second << "\"";
    }
    return texts;
}

// A text the page should print, with where it stands in words for a failure.
struct ExpectedText {
    std::string text;
    std::string where;
};

// The check runs both ways. Each expected point must hold its text, and a missing one reads as
// "(nothing)". Any printed point that is not expected fails, so a stray or misplaced text is
// caught.
void ExpectSameTexts(const std::map<Point, std::string>& printed,
                     const std::map<Point, ExpectedText>& expected) {
    for (const auto& [at, wanted] : expected) {
        const auto found = printed.find(at);
        EXPECT_EQ(found == printed.end() ? "(nothing)" : found->second, wanted.text)
            << wanted.where;
    }
    for (const auto& [at, text] : printed) {
        EXPECT_TRUE(expected.contains(at))
            << "\"" << text << "\" printed at " << at.first << ", " << at.second;
    }
}

// Age 15 spreads 76 years over two pages (years 1..40 and 41..76); age 88 gives three years on one
// page. Each row pairs its case with its dollar note and heading suffixes.
TEST(PrintPlan, EveryCellShowsTheFieldItsHeaderNames) {
    struct Row {
        int age1;
        bool inflationAdjusted;
        std::string note;
        std::vector<std::pair<int, int>> pages;  // the years on each page of a section
        std::vector<std::string> suffixes;
    };
    const Row rows[] = {
        {15,
         false,
         "(Dollars in Current Year 2025)",
         {{1, 40}, {41, 76}},
         {" - Page 1 of 2", " - Page 2 of 2"}},
        {88, true, "(Dollars are Inflation Adjusted)", {{1, 3}}, {""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("Age1 " + std::to_string(row.age1));
        PlanFixture f(row.age1);
        f.plan.SecondPerson = true;
        // Field n (counted from 1) of year r holds n * 1000 + r, the net worth below zero: no
        // two figures of the forecast are alike, nor are those of the fields no page prints.
        for (int r = 1; r <= 91 - row.age1; ++r) {
            for (std::size_t n = 0; n < std::size(AllFields); ++n)
                f.forecast[r].*AllFields[n] = static_cast<rtl::Int64>(n + 1) * 1000 + r;
            f.forecast[r].NetWorth = -f.forecast[r].NetWorth;
        }
        const auto& jobs = f.Print(row.inflationAdjusted);
        ASSERT_EQ(jobs.size(), 3 * row.pages.size());

        std::size_t job = 0;
        for (const ExpectedSection& section : ExpectedSections) {
            for (std::size_t p = 0; p < row.pages.size(); ++p) {
                SCOPED_TRACE(section.name + row.suffixes[p]);
                const int cw = section.columnWidth;
                std::map<Point, ExpectedText> expected;
                // These texts appear on every page: the title, the section heading with its page
                // suffix and the dollar note, at the positions PageLayoutTextsAndFigures checks.
                expected[{2400, T - 10 * U}] = {"Financial Plan for Ann and Bob", "title"};
                expected[{2400, T - 10 * U + 2 * H}] = {section.name + row.suffixes[p], "section"};
                expected[{2400, T - 8 * U + 3 * H}] = {row.note, "dollar note"};
                auto place = [&](int c, int k, std::string text, std::string where) {
                    const gfx::Rect at = Cell(c, k, cw);
                    expected[{at.Left, at.Top}] = {std::move(text), std::move(where)};
                };
                std::vector<std::string> names = {"age column"};
                // The age header takes two lines, at the top row and the row below it.
                place(0, section.topRow, "Age for", "age header");
                place(0, section.topRow + 1, "Name #1", "age header");
                for (std::size_t c = 0; c < section.columns.size(); ++c) {
                    const ExpectedColumn& column = section.columns[c];
                    std::string name = "column";
                    for (const std::string& line : column.header) name += " " + line;
                    names.push_back(name);
                    for (std::size_t line = 0; line < column.header.size(); ++line)
                        place(static_cast<int>(c + 1), section.topRow + static_cast<int>(line),
                              column.header[line], name + ", header");
                }
                // k puts each page's first year in row 5, so year 41 also lands at row 5 on the
                // second page. Because age = age1 + r - 1, year 1 is age1 itself.
                const auto [first, last] = row.pages[p];
                for (int r = first; r <= last; ++r) {
                    const int k = r - first + 5;
                    const int age = row.age1 + r - 1;
                    const std::string year = ", age " + std::to_string(age);
                    place(0, k, std::to_string(age), names[0] + year);
                    for (std::size_t c = 0; c < section.columns.size(); ++c)
                        place(static_cast<int>(c + 1), k,
                              plan::FormatDollars(f.forecast[r].*section.columns[c].field),
                              names[c + 1] + year);
                }
                // Jobs are matched to sections in print order, page 1 before page 2 of each
                // section.
                ExpectSameTexts(TextsOn(jobs[job++]), expected);
            }
        }
    }
}

// Fails as the second job starts, as a printer taken away mid-printout would.
class SecondJobFails : public gfx::RecordingPrinter {
  public:
    // A recorded job means the first page got through, so the second BeginDoc throws before
    // anything is recorded for it.
    void BeginDoc() override {
        if (!Jobs().empty()) throw gfx::EPrinter("Printer fault");
        RecordingPrinter::BeginDoc();
    }
};

// After the fault the printout stops with one page recorded and the printer no longer printing.
// The command still ends once, after that page.
TEST(PrintPlan, AFaultEndsThePrintoutAndKeepsThePagesPrinted) {
    PlanFixture f(60);
    SecondJobFails printer;
    EXPECT_THROW(views::PrintPlan(f.state, f.plan, f.forecast, true, printer), gfx::EPrinter);
    EXPECT_EQ(printer.Jobs().size(), 1u);
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(printer.CommandEnds(), std::vector<std::size_t>{1});  // a file keeps its page
}

// The file of the command cannot be written: the printout tells so, once, after its last page.
TEST(PrintPlan, AFileThatCannotBeWrittenRaisesItsErrorAfterTheLastPage) {
    // FailNextCommandEnd makes the printer's next command end raise the given error. PrintPlan
    // must end the command once, after all three pages, and let the error propagate.
    PlanFixture f(60);
    f.printer.FailNextCommandEnd(rtl::EInOutError("Disk full", 101));
    try {
        views::PrintPlan(f.state, f.plan, f.forecast, true, f.printer);
        ADD_FAILURE() << "the printout ended without its file";
    } catch (const rtl::EInOutError& e) {
        EXPECT_STREQ(e.what(), "Disk full");
    }
    EXPECT_EQ(f.printer.CommandEnds(), std::vector<std::size_t>{3});
    EXPECT_FALSE(f.printer.Printing());
}

}  // namespace
