// The printed graph.
#include "planner/views/print_graph.hpp"

#include <array>

#include "planner/views/graph_axes.hpp"
#include "planner/views/graph_helpers.hpp"
#include "planner/views/graph_texts.hpp"
#include "planner/views/plot_frame.hpp"
#include "planner/views/print_job.hpp"

namespace views {

namespace {

// Not the screen's order.
constexpr std::array<int, SeriesCount> PrintOrder = {2, 4, 7, 8, 5, 6, 3, 1};

std::string Subtitle(const GraphInputs& in) {
    if (in.InflationAdjusted) return "(Inflation Adjusted Dollars in Thousands)";
    return "(Current Year " + std::to_string(in.Plan.CalendarYear) + " Dollars in Thousands)";
}

void PrintPage(GraphState& state, const GraphInputs& in, gfx::Printer& printer) {
    gfx::Canvas& canvas = *state.PrinterCanvas;
    const int Wp = state.PrintPageWidth;
    const int Hp = state.PrintPageHeight;
    // The margins are 15% of the width on each side, 20% above and 15% below the used height, with
    // u = 0.8% of the width as the spacing unit. With Wp 4800, L = 720, u = 38 and the plot is
    // 3360 wide.
    const int L = RoundToPixel(Wp * 0.15L);
    const int B = RoundToPixel(Hp * 0.15L);
    const int T = RoundToPixel(Hp * 0.2L);
    const int u = RoundToPixel(Wp * 0.008L);
    const PlotFrame f = MakePlotFrame(L, T, Wp - 2 * L, Hp - T - B, in.Plan.Age1);

    canvas.Brush.Color = gfx::clWhite;
    // The fill covers the whole page, including the part below the fifteen sixteenths the layout
    // uses.
    canvas.FillRect({0, 0, printer.PageWidth(), printer.PageHeight()});

    canvas.Pen.Color = gfx::clAqua;
    DrawMinorGrid(state, f);
    canvas.Pen.Color = gfx::clBlack;
    // DrawLine doubles each line on the printer, so the borders and the row lines share one
    // weight.
    DrawMajorGrid(state, f, {.Left = u, .Right = u, .Axis = u}, DrawLine);

    // The printer's own typeface; only size, style and colour are set.
    canvas.Font.Size = 16;
    canvas.Font.Style = gfx::fsUnderline;
    canvas.Font.Color = gfx::clBlack;
    state.TextFormat = TextCentered;
    DrawLabel(state, RoundToPixel(Wp / 2.0L), T - 13 * u, GraphTitle(in.Plan, true));
    DrawLabel(state, RoundToPixel(Wp / 2.0L), T + f.Height + 10 * u, AgeAxisTitle(in.Plan));

    canvas.Font.Style = 0;
    canvas.Font.Size = 12;
    DrawLabel(state, RoundToPixel(Wp / 2.0L), T - 3 * u, Subtitle(in));
    DrawLabel(state, L, T - 3 * u, AssetAxisTitle);
    DrawLabel(state, Wp - L, T - 3 * u, CashFlowAxisTitle);

    // The scales come from the last screen drawing; while they are 0, the labels read 0 and
    // PlanSeriesPoint plots nothing.
    DrawAxisLabels(state, f, state.AssetScale, state.CashFlowScale, 2 * u, 3 * u);

    state.TextFormat = TextLeft;
    // Later series are drawn over earlier ones, so series 1 ends up on top.
    for (int s : PrintOrder) {
        canvas.Pen.Color = SeriesColor(s);
        canvas.Font.Color = SeriesColor(s);
        // An unchecked series gets neither a curve nor a legend entry.
        if (!in.SeriesChecked[s - 1]) continue;
        const rtl::Int64 scale = OnAssetAxis(s) ? state.AssetScale : state.CashFlowScale;
        DrawSeries(state, f, in.Forecast, s, scale, DrawLine, PrintMarker);
        // Left column for the asset series, right column for the cash flow ones.
        const int row = T + f.Height + (4 + 4 * ((s - 1) % 4 + 1)) * u;
        const int markerX = OnAssetAxis(s) ? L - 6 * u : Wp - L - 10 * u;
        PrintMarker(state, markerX, row, s);
        DrawLabel(state, markerX + 3 * u, row, in.SeriesNames[s - 1]);
    }
}

}  // namespace

void PrintGraph(GraphState& state, const GraphInputs& in, gfx::Printer& printer) {
    gfx::PrintCommand command(printer);
    PrintOnePage(state, printer, [&] { PrintPage(state, in, printer); });
    // This line is reached only when the page printed without throwing.
    command.End();
}

}  // namespace views
