// The graph page: its controls and menus, sizing, activation and drawing.
#include "planner/pages/results/graph_page.hpp"

#include "planner/pages/frame/planner.hpp"
#include "planner/pages/frame/setup_menu.hpp"
#include "platform/os/screen_metrics.hpp"

namespace pages {

namespace {

// This is the page's size at creation. StartUp later sets the stored height, and the first resize
// applies the stored width.
constexpr int DesignWidth = 508;
constexpr int DesignHeight = 572;

ui::Image& AddImage(ui::Form& form) {
    auto& image = form.Add<ui::Image>("Image1");
    image.SetAlign(ui::Align::Client);
    return image;
}

// Every box starts checked, so the first drawing shows all eight series; its caption is its
// component name.
ui::CheckBox& AddSeriesBox(ui::Form& form, const char* name, int left, int top, int tabOrder) {
    auto& box = form.Add<ui::CheckBox>(name);
    box.SetCaption(name);
    box.SetBounds(left, top, 15, 17);
    box.SetTabOrder(tabOrder);
    box.SetChecked(true);
    return box;
}

}  // namespace

Tf1graph::Tf1graph(const ui::FormInit& init, Planner& planner)
    : ResultPage(init, planner, PageTable[WindowIndex]),
      Image1(AddImage(*this)),
      CheckBox3(AddSeriesBox(*this, "CheckBox3", 24, 426, 0)),
      CheckBox4(AddSeriesBox(*this, "CheckBox4", 24, 443, 1)),
      CheckBox5(AddSeriesBox(*this, "CheckBox5", 24, 461, 2)),
      CheckBox6(AddSeriesBox(*this, "CheckBox6", 24, 479, 3)),
      CheckBox7(AddSeriesBox(*this, "CheckBox7", 363, 426, 4)),
      CheckBox8(AddSeriesBox(*this, "CheckBox8", 363, 444, 5)),
      CheckBox9(AddSeriesBox(*this, "CheckBox9", 363, 463, 6)),
      CheckBox10(AddSeriesBox(*this, "CheckBox10", 363, 482, 7)),
      DollarsInflationAdjusted1(AddMenus()),
      graph_(planner.Bitmaps()) {
    // The page keeps its position and takes the design size.
    SetBounds(Left(), Top(), DesignWidth, DesignHeight);
    // All eight boxes share one handler, and any toggle redraws the whole graph.
    for (ui::CheckBox* box : SeriesBoxes()) box->OnClick = [this] { CheckBox3Click(); };
    OnCanResize = [this](int& width, int& height, bool& resize) {
        FormCanResize(width, height, resize);
    };
    // A hidden page is drawn when it is shown; start-up sizes it before that.
    OnResize = [this] {
        // While start-up resizes the hidden page this skips drawing; the graph is drawn once the
        // page is visible.
        if (Visible()) DrawGraph();
    };
}

// The bar is built in this order: File with Print Graph and Save Bitmap, Setup, Plan, Window, and
// last the dollars item, which is returned.
ui::MenuItem& Tf1graph::AddMenus() {
    AddFileMenu([this](ui::MenuItem& file) {
        AddPrintItem(file, "PrintGraph1", "&Print Graph").OnClick = [this] { PrintGraph1Click(); };
        file.Add("SaveBitmap1", "Save &Bitmap").OnClick = [this] { SaveBitmap1Click(); };
    });

    AddSetupMenu(*this);
    AddExitItem(*this, "Plan1", "&Plan", PlanPageNumber);
    AddWindowMenu();
    return AddDollarsItem("DollarsInflationAdjusted1");
}

void Tf1graph::FormCreate() {
    // A screen reader calls each box by the series it switches, as the legend beside it says,
    // also when the rest of the start-up fails.
    struct NameBoxesAtEnd {
        Tf1graph& page;
        // The destructor runs both on a normal return and while an exception from StartUp unwinds.
        // If the names were never filled, no box is named.
        ~NameBoxesAtEnd() {
            const auto& names = page.Owner().State.SeriesNames;
            for (std::size_t s = 0; s < names.size(); ++s)
                page.SeriesBoxes()[s]->SetAccessibleName(names[s]);
        }
    } nameBoxes{*this};
    // StartUp reads the settings and loads the plan; see the guard above for how failure is
    // handled.
    Owner().StartUp();
}

// Drawing and printing both take this snapshot of the plan, the forecast, the stored and actual
// sizes, and the box states.
views::GraphInputs Tf1graph::Inputs() const {
    const Planner& owner = Owner();
    views::GraphInputs in{.Plan = owner.Plan,
                          .Forecast = owner.Forecast,
                          .GraphWidth = owner.State.GraphWidth,
                          .GraphHeight = owner.State.GraphHeight,
                          .ImageWidth = Image1.Width(),
                          .ImageHeight = Image1.Height(),
                          .SeriesChecked = {},
                          .InflationAdjusted = InflationAdjusted(),
                          .GraphFontInstalled = owner.State.GraphFontInstalled,
                          .Screen = owner.Screen(),
                          .SeriesNames = owner.State.SeriesNames};
    const auto boxes = SeriesBoxes();
    // SeriesChecked[s] follows the box order of SeriesBoxes, the same order used for SeriesNames.
    for (std::size_t s = 0; s < boxes.size(); ++s) in.SeriesChecked[s] = boxes[s]->Checked();
    return in;
}

void Tf1graph::DrawGraph() {
    // DrawGraph leaves a fresh bitmap in graph_.GraphBitmap. Moving it into the image empties
    // graph_ until the next drawing.
    views::DrawGraph(graph_, Inputs());
    // Every drawing makes a new bitmap, so the finished one can go to the image as it is.
    Image1.SetPicture(std::move(graph_.GraphBitmap));
}

void Tf1graph::CheckBox3Click() {
    // The flag keeps CheckAllSeries from redrawing once per box.
    if (!checkingAll_) DrawGraph();
}

std::array<ui::CheckBox*, 8> Tf1graph::SeriesBoxes() const {
    return {&CheckBox3, &CheckBox4, &CheckBox5, &CheckBox6,
            &CheckBox7, &CheckBox8, &CheckBox9, &CheckBox10};
}

// The flag is set only for the loop's duration; a box's click handler that runs meanwhile skips
// its redraw.
void Tf1graph::CheckAllSeries() {
    checkingAll_ = true;
    for (ui::CheckBox* box : SeriesBoxes()) box->SetChecked(true);
    checkingAll_ = false;
}

void Tf1graph::FormCanResize(int& newWidth, int& newHeight, bool& resize) {
    (void)resize;  // every change is allowed, with the size adjusted
    ProgramState& state = Owner().State;
    // Before StartUp enables sizing, the proposed size passes unchanged and is not stored.
    if (!state.GraphSizingEnabled) return;
    // The first resize after start-up, caused by StartUp's SetHeight, replaces the proposed width
    // with the stored one.
    if (state.GraphFirstResize) {
        newWidth = state.GraphWidth;
        state.GraphFirstResize = false;
    }
    if (newWidth < state.MinPageWidth) newWidth = state.MinPageWidth;
    if (newHeight < state.MinPageHeight) newHeight = state.MinPageHeight;
    // On a small screen the height is fixed, even when this undoes the minimum just applied.
    if (SmallScreen()) newHeight = state.SmallScreenHeight;
    state.GraphHeight = newHeight;
    state.GraphWidth = newWidth;
    // The check boxes stay beside the legend rows near the bottom edge.
    const auto boxes = SeriesBoxes();
    // Each offset is measured up from the bottom edge. At height 572 the left boxes' tops are 423,
    // 441, 459 and 477, and at width 508 the right column's left edge is 360.
    constexpr std::array<int, 4> RowOffsets = {149, 131, 113, 95};
    for (std::size_t row = 0; row < RowOffsets.size(); ++row) {
        boxes[row]->SetTop(newHeight - RowOffsets[row]);
        // Box row+4 is the right-hand partner of box row and follows the right edge as well as the
        // bottom.
        boxes[row + 4]->SetBounds(newWidth - 148, newHeight - RowOffsets[row],
                                  boxes[row + 4]->Width(), boxes[row + 4]->Height());
    }
}

// The page closes unless the user cancels the save question or its dialog.
void Tf1graph::FormCloseQuery(bool& canClose) { canClose = SaveFirst(); }

// The page's current position goes into the settings, together with both pages' normal sizes.
void Tf1graph::FormClose() { Owner().PrepareShutdown(Top(), Left()); }

}  // namespace pages
