// A small plan and its forecast drawn onto recording surfaces.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "planner/plan/plan.hpp"
#include "planner/views/draw_graph.hpp"
#include "planner/views/graph_state.hpp"
#include "platform/gfx/recording_bitmap.hpp"
#include "platform/os/screen_metrics.hpp"

namespace views_test {

using gfx::CallKind;
using gfx::CanvasCall;

// Collects what DrawGraph needs: a plan for Ann and Bob, a forecast, a fixed screen, the series
// names and check boxes, and a graph state. Draw renders the graph and returns the recorded canvas
// calls. Tests change fields between calls because Inputs is rebuilt from them each time.
struct GraphFixture {
    plan::Plan plan;
    plan::Forecast forecast;
    os::FixedScreenMetrics screen{1024, 768, 20};
    std::array<std::string, 8> names = {"Net Worth", "Investments", "Property Net", "Other Debt",
                                        "Expenses",  "Income",      "Taxes",        "Distribution"};
    std::array<bool, 8> checked{true, true, true, true, true, true, true, true};
    int width = 506;  // the first-run window
    int height = 574;
    bool inflationAdjusted = true;
    bool fontInstalled = false;
    gfx::RecordingBitmapFactory bitmaps;
    // state is built from bitmaps, and members initialise in declaration order, so bitmaps must
    // stay declared before state.
    views::GraphState state{bitmaps};

    GraphFixture() {
        plan.Name1 = "Ann";
        plan.Name2 = "Bob";
        plan.Age1 = 30;
        plan.CalendarYear = 2025;
    }

    // The image is the graph size less 8 pixels across and 46 down, so the first-run 506 x 574
    // gives 498 x 528.
    views::GraphInputs Inputs() const {
        return {.Plan = plan,
                .Forecast = forecast,
                .GraphWidth = width,
                .GraphHeight = height,
                .ImageWidth = width - 8,
                .ImageHeight = height - 46,
                .SeriesChecked = checked,
                .InflationAdjusted = inflationAdjusted,
                .GraphFontInstalled = fontInstalled,
                .Screen = screen,
                .SeriesNames = names};
    }

    // Series are numbered 1 to 8 and stored at index s - 1; an empty list unchecks every series.
    void CheckOnly(std::initializer_list<int> series) {
        checked.fill(false);
        for (int s : series) checked[s - 1] = true;
    }

    // The cast requires the state's graph bitmap to come from the recording factory; dynamic_cast
    // on a reference throws std::bad_cast otherwise.
    const std::vector<CanvasCall>& Draw() {
        views::DrawGraph(state, Inputs());
        return dynamic_cast<gfx::RecordingBitmap&>(*state.GraphBitmap).Canvas().Calls();
    }
};

// Returns the first DrawText call with exactly this text, or nullptr; the pointer points into
// calls.
inline const CanvasCall* FindText(const std::vector<CanvasCall>& calls, const std::string& text) {
    auto it = std::find_if(calls.begin(), calls.end(), [&](const CanvasCall& c) {
        return c.Kind == CallKind::DrawText && c.Text == text;
    });
    return it == calls.end() ? nullptr : &*it;
}

// Keeps the calls in their recorded order and returns copies of them.
inline std::vector<CanvasCall> Only(const std::vector<CanvasCall>& calls, CallKind kind,
                                    gfx::Color penColor) {
    std::vector<CanvasCall> selected;
    for (const CanvasCall& c : calls)
        if (c.Kind == kind && c.Pen.Color == penColor) selected.push_back(c);
    return selected;
}

}  // namespace views_test
