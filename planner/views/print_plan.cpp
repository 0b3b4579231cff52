// The printed plan.
#include "planner/views/print_plan.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "planner/plan/number_text.hpp"
#include "planner/plan/shown_fields.hpp"
#include "planner/views/graph_helpers.hpp"
#include "planner/views/plot_frame.hpp"
#include "planner/views/print_job.hpp"

namespace views {

namespace {

constexpr std::array<std::string_view, 3> AgeHeader = {"Age for", "Name #1", ""};

constexpr int RowsPerPage = 40;
constexpr int FirstDataRow = 5;  // the level the first year of every page stands below
constexpr int LastRow = 45;      // the frame's bottom line

// The table's place on the page, in printer pixels.
struct Layout {
    int Wp, L, T, u, h;
};

Layout PageLayout(const GraphState& state) {
    const int Wp = state.PrintPageWidth;
    const int Hp = state.PrintPageHeight;
    Layout at{.Wp = Wp,
              .L = RoundToPixel(Wp * 0.1L),
              .T = RoundToPixel(Hp * 0.1L),
              .u = RoundToPixel(Hp * 0.004L),
              .h = 0};
    const int B = RoundToPixel(Hp * 0.04L);
    at.h = RoundToPixel(static_cast<rtl::Ext>(Hp - at.T - B) / LastRow);
    return at;
}

// The section's first header row, where its frame starts: its headers fill the rows down to the
// first year's level.
int TopRow(const plan::ShownGroup& section) {
    std::size_t lines = 0;
    for (const plan::ShownField& shown : section.Fields) {
        for (std::size_t line = 0; line < shown.PrintHeader.size(); ++line)
            if (!shown.PrintHeader[line].empty()) lines = std::max(lines, line + 1);
    }
    return FirstDataRow - static_cast<int>(lines);
}

// One page: a section and the forecast years 'first' to 'last' on it.
struct PlanPage {
    const plan::ShownGroup& Section;
    int First;
    int Last;
    std::string Suffix;
};

struct PlanTexts {
    std::string Title;
    std::string DollarNote;
};

void PrintPlanPage(GraphState& state, const PlanPage& page, const PlanTexts& texts,
                   const plan::Plan& plan, const plan::Forecast& forecast, gfx::Printer& printer) {
    gfx::Canvas& canvas = *state.PrinterCanvas;
    const Layout at = PageLayout(state);
    const plan::ShownGroup& section = page.Section;
    // The age column, then one for each field.
    const int columns = static_cast<int>(section.Fields.size()) + 1;
    const int topRow = TopRow(section);
    const int cw = RoundToPixel(static_cast<rtl::Ext>(at.Wp - 2 * at.L) / columns);
    const int right = at.Wp - at.L;
    const int centre = RoundToPixel(at.Wp / 2.0L);
    auto level = [&](int row) { return at.T + row * at.h; };

    canvas.Brush.Color = gfx::clWhite;
    canvas.FillRect({0, 0, printer.PageWidth(), printer.PageHeight()});

    // The printer's own typeface; only size, style and colour are set.
    canvas.Font.Size = 16;
    canvas.Font.Style = gfx::fsUnderline;
    canvas.Font.Color = gfx::clBlack;
    state.TextFormat = TextCentered;
    DrawLabel(state, centre, at.T - 10 * at.u, texts.Title);
    DrawLabel(state, centre, at.T - 10 * at.u + 2 * at.h, std::string(section.Name) + page.Suffix);
    canvas.Font.Size = 12;
    canvas.Font.Style = 0;
    DrawLabel(state, centre, at.T - 8 * at.u + 3 * at.h, texts.DollarNote);

    // Thin aqua lines between the years, black ones every five years and around the columns.
    canvas.Pen.Color = gfx::clAqua;
    auto across = [&](int row) { DrawLine(state, at.L, level(row), right, level(row)); };
    across(3);
    across(4);
    for (int i = 1; i <= 8; ++i)
        for (int j = 1; j <= 4; ++j) across(5 * i + j);
    canvas.Pen.Color = gfx::clBlack;
    for (int i = 1; i <= 9; ++i) across(5 * i);
    across(topRow);
    DrawLine(state, at.L, level(topRow), at.L, level(LastRow));
    DrawLine(state, right, level(topRow), right, level(LastRow));
    for (int c = 1; c < columns; ++c) {
        const int x = at.L + c * cw;
        DrawLine(state, x, level(topRow), x, level(LastRow));
    }

    // Every text starts at its point, vertically centred on it, 2u right of and below its level.
    canvas.Font.Size = 8;
    canvas.Font.Style = gfx::fsBold;
    state.TextFormat = TextLeft;
    auto cell = [&](int c, int row, const std::string& text) {
        DrawLabel(state, at.L + 2 * at.u + c * cw, level(row) + 2 * at.u, text);
    };
    // The first year of every page stands below the level of row 5.
    auto rowOf = [&](int year) { return year - page.First + FirstDataRow; };
    for (int year = page.First; year <= page.Last; ++year)
        cell(0, rowOf(year), std::to_string(plan.Age1 + year - 1));
    auto header = [&](int c, const std::array<std::string_view, 3>& lines) {
        for (std::size_t line = 0; line < lines.size(); ++line) {
            if (!lines[line].empty())
                cell(c, topRow + static_cast<int>(line), std::string(lines[line]));
        }
    };
    header(0, AgeHeader);
    for (int c = 1; c < columns; ++c) header(c, section.Fields[c - 1].PrintHeader);
    for (int year = page.First; year <= page.Last; ++year) {
        for (int c = 1; c < columns; ++c) {
            const plan::YearField field = section.Fields[c - 1].Value;
            cell(c, rowOf(year), plan::FormatDollars(forecast[year].*field));
        }
    }
}

}  // namespace

void PrintPlan(GraphState& state, const plan::Plan& plan, const plan::Forecast& forecast,
               bool inflationAdjusted, gfx::Printer& printer) {
    const int years = static_cast<int>(plan::ForecastYearCount(plan.Age1));
    state.TwoPagePlan = years > RowsPerPage;
    const PlanTexts texts{
        .Title = "Financial Plan for " + plan.Name1 +
                 (plan.SecondPerson ? " and " + plan.Name2 : std::string()),
        .DollarNote = inflationAdjusted
                          ? "(Dollars are Inflation Adjusted)"
                          : "(Dollars in Current Year " + std::to_string(plan.CalendarYear) + ")"};
    gfx::PrintCommand command(printer);
    for (const plan::ShownGroup& section : plan::ShownGroups) {
        const PlanPage first{section, 1, std::min(RowsPerPage, years),
                             state.TwoPagePlan ? " - Page 1 of 2" : ""};
        PrintOnePage(state, printer,
                     [&] { PrintPlanPage(state, first, texts, plan, forecast, printer); });
        if (!state.TwoPagePlan) continue;
        const PlanPage second{section, RowsPerPage + 1, years, " - Page 2 of 2"};
        PrintOnePage(state, printer,
                     [&] { PrintPlanPage(state, second, texts, plan, forecast, printer); });
    }
    command.End();
}

}  // namespace views
