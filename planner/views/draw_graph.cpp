// The graph page's picture.
#include "planner/views/draw_graph.hpp"

#include <algorithm>

#include "planner/views/graph_axes.hpp"
#include "planner/views/graph_helpers.hpp"
#include "planner/views/graph_texts.hpp"
#include "planner/views/nice_scale.hpp"
#include "planner/views/plot_frame.hpp"

namespace views {

namespace {

// Draws the graph page into a fresh bitmap the size of the screen less two menu heights: it lays
// out the plot frame, finds each axis's scale from the checked series, then draws the grids,
// titles, axis labels, series and legend. The helpers read MarkerSize, the two scales and
// TextFormat from the shared GraphState, so DrawGraph sets each before the calls that use it.
constexpr int Margin = 90;  // left and right
constexpr int Top = 50;

// Later series are drawn over earlier ones.
constexpr std::array<int, SeriesCount> DrawOrder = {4, 7, 8, 5, 6, 1, 3, 2};

// Widths up to 506 give 2, up to 1024 give 3, wider give 4; the fonts are sized from it, so an
// 800-pixel graph draws a 12-point title and a 10-point subtitle.
int MarkerSizeFor(rtl::Integer GraphWidth) {
    if (GraphWidth <= 506) return 2;
    return GraphWidth <= 1024 ? 3 : 4;
}

// Names are held in UTF-8; their length is counted in characters, as the plan file has them.
rtl::Int64 Characters(const std::string& text) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "é", two bytes,
    // counts as one character.
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// Two names that would not fit the window leave the second person out.
std::string Title(const GraphInputs& in) {
    const plan::Plan& p = in.Plan;
    // Sixteen pixels a character: "Ann" and "Bob" need 96, so any graph wider than 96 pixels keeps
    // both names.
    const rtl::Int64 width = (Characters(p.Name1) + Characters(p.Name2)) * 16;
    return GraphTitle(p, width < in.GraphWidth);
}

std::string Subtitle(const GraphInputs& in, int plotWidth) {
    // A plot 400 pixels wide or less gets the short " $ " unit.
    const std::string unit = plotWidth > 400 ? " Dollars " : " $ ";
    if (in.InflationAdjusted) return "(Inflation Adjusted" + unit + " in Thousands)";
    return "(Current Year " + std::to_string(in.Plan.CalendarYear) + unit + " in Thousands)";
}

int AxisScale(const GraphState& state, int Series) {
    return OnAssetAxis(Series) ? state.AssetScale : state.CashFlowScale;
}

void DrawLegend(GraphState& state, const GraphInputs& in, const PlotFrame& f) {
    gfx::Canvas& canvas = state.GraphBitmap->Canvas();
    const int Hg = in.GraphHeight;
    for (int s = 1; s <= SeriesCount; ++s) {
        canvas.Pen.Color = SeriesColor(s);
        canvas.Font.Color = SeriesColor(s);
        // The rows stand beside the page's series check boxes.
        const bool left = s <= 4;
        const int x = left ? f.Left - 40 : f.Left + f.Width - 30;
        // The right column starts 73 pixels higher: at a graph height of 600, row 1 stands at 458
        // and row 5 at 457.
        const int y = left ? Hg - 160 + 18 * s : Hg - 233 + 18 * s;
        DrawMarker(state, x, y, s);
        DrawLabel(state, x + 10, y, in.SeriesNames[s - 1]);
    }
}

// The largest checked value of each axis over the years drawn, in dollars; negative values
// never raise it above 0. Held in 64 bits, so values beyond 32 bits still find their scale.
struct AxisMaxima {
    rtl::Int64 Assets = 0;
    rtl::Int64 CashFlow = 0;
};

AxisMaxima ScaleMaxima(const GraphInputs& in) {
    // Both maxima start at 0, so a checked series whose values are all negative leaves its axis's
    // maximum at 0.
    AxisMaxima maxima;
    const int years = static_cast<int>(plan::ForecastYearCount(GraphAge(in.Plan.Age1)));
    for (int k = 1; k <= years; ++k)
        for (int s = 1; s <= SeriesCount; ++s) {
            if (!in.SeriesChecked[s - 1]) continue;
            rtl::Int64& maximum = OnAssetAxis(s) ? maxima.Assets : maxima.CashFlow;
            maximum = std::max(maximum, SeriesValue(in.Forecast[k], s));
        }
    return maxima;
}

}  // namespace

void DrawGraph(GraphState& state, const GraphInputs& in) {
    state.ToPrinter = false;
    const int Wg = in.GraphWidth;
    const int Hg = in.GraphHeight;
    const PlotFrame f = MakePlotFrame(Margin, Top, Wg - 2 * Margin, Hg - 230, in.Plan.Age1);
    state.MarkerSize = MarkerSizeFor(Wg);

    // The old bitmap is released before the new one is made, so two are not held at once.
    state.GraphBitmap.reset();
    const os::ScreenMetrics& screen = in.Screen;
    state.GraphBitmap = state.Bitmaps->CreateBitmap(
        screen.ScreenWidth(), screen.ScreenHeight() - 2 * screen.MenuHeight());
    gfx::Canvas& canvas = state.GraphBitmap->Canvas();

    const AxisMaxima maxima = ScaleMaxima(in);
    state.AssetScale = static_cast<rtl::Integer>(NiceScale(maxima.Assets));
    state.CashFlowScale = static_cast<rtl::Integer>(NiceScale(maxima.CashFlow));

    canvas.FillRect({0, 0, in.ImageWidth, in.ImageHeight});
    // Narrower screens, or a system without the condensed font, fall back to Times New Roman Bold.
    const bool condensed = screen.ScreenWidth() >= 700 && in.GraphFontInstalled;
    canvas.Font.Name = condensed ? "Abadi MT Condensed Extra Bold" : "Times New Roman Bold";
    canvas.Font.Size = state.MarkerSize + 9;
    canvas.Font.Style = gfx::fsUnderline;
    canvas.Font.Color = gfx::clBlack;

    canvas.Pen.Color = gfx::clAqua;
    DrawMinorGrid(state, f);
    canvas.Pen.Color = gfx::clBlack;
    DrawMajorGrid(state, f, {.Left = 4, .Right = 5, .Axis = 5}, DrawThickLine);

    state.TextFormat = TextCentered;
    DrawLabel(state, RoundToPixel(Wg / 2.0L), 10, Title(in));
    DrawLabel(state, RoundToPixel(Wg / 2.0L - 10), f.Top + f.Height + 50, AgeAxisTitle(in.Plan));

    // Plain style for the smaller texts that follow the underlined title and age axis title.
    canvas.Font.Style = 0;
    canvas.Font.Size = state.MarkerSize + 7;
    DrawLabel(state, RoundToPixel(Wg / 2.0L), f.Top - 16, Subtitle(in, f.Width));
    DrawLabel(state, f.Left, f.Top - 16, AssetAxisTitle);
    DrawLabel(state, f.Left + f.Width, f.Top - 16, CashFlowAxisTitle);

    DrawAxisLabels(state, f, state.AssetScale, state.CashFlowScale, 10, 12);

    state.TextFormat = TextLeft;
    // Unchecked series are skipped; each drawn series is scaled by the scale of its own axis,
    // asset or cash flow.
    for (int s : DrawOrder) {
        if (!in.SeriesChecked[s - 1]) continue;
        canvas.Pen.Color = SeriesColor(s);
        DrawSeries(state, f, in.Forecast, s, AxisScale(state, s), DrawThickLine, DrawMarker);
    }
    DrawLegend(state, in, f);
}

}  // namespace views
