// The plan table page: its table and menus, sizing, and the refresh of the table.
#include "planner/pages/results/plan_page.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "planner/pages/frame/planner.hpp"
#include "planner/pages/frame/setup_menu.hpp"
#include "planner/plan/number_text.hpp"
#include "planner/plan/shown_fields.hpp"

namespace pages {

namespace {

constexpr int DesignWidth = 508;
constexpr int DesignHeight = 576;

// One column of the table: its width, its title in row 0 (leading blanks included) and the
// forecast field of its money cells; the age column and the spacers show no field.
struct PlanColumn {
    int Width;
    std::string_view Title;
    plan::YearField Field;
};

constexpr int AgeColumn = 0;

// The age, then the shown fields group by group with a narrow empty spacer between two groups.
constexpr auto PlanColumns = [] {
    std::array<PlanColumn, 1 + plan::GroupedFieldCount + plan::ShownGroups.size() - 1> columns{};
    std::size_t col = AgeColumn;
    columns[col++] = {35, "Age1", nullptr};
    for (const plan::ShownGroup& group : plan::ShownGroups) {
        if (col > AgeColumn + 1) columns[col++] = {10, "", nullptr};
        for (const plan::ShownField& shown : group.Fields)
            columns[col++] = {shown.TableWidth, shown.TableTitle, shown.Value};
    }
    return columns;
}();

ui::StringGrid& AddGrid(ui::Form& form) {
    auto& grid = form.Add<ui::StringGrid>("sgrid");
    grid.SetAlign(ui::Align::Client);
    grid.SetAccessibleName("Forecast by year");
    grid.SetColor(ui::clAqua);
    grid.SetFixedColor(ui::clYellow);
    grid.SetFont(ui::Font{"MS Sans Serif", -11, ui::FontStyle::Bold, ui::clBlack});
    grid.SetDefaultColWidth(84);
    grid.SetDefaultRowHeight(19);
    grid.SetColCount(16);
    grid.SetRowCount(70);
    return grid;
}

int YearCount(const plan::Plan& plan) {
    return static_cast<int>(plan::ForecastYearCount(plan.Age1));
}

}  // namespace

Tf2plan::Tf2plan(const ui::FormInit& init, Planner& planner)
    : ResultPage(init, planner, PageTable[WindowIndex]), sgrid(AddGrid(*this)), Curr1(AddMenus()) {
    SetBounds(Left(), Top(), DesignWidth, DesignHeight);
    OnResize = [this] { FormResize(); };
}

ui::MenuItem& Tf2plan::AddMenus() {
    AddFileMenu([this](ui::MenuItem& file) {
        AddPrintItem(file, "PrintPlan1", "&Print Plan").OnClick = [this] { PrintPlan1Click(); };
    });

    AddSetupMenu(*this);
    AddExitItem(*this, "Plan1", "&Graph", GraphPageNumber);

    ui::MenuItem& copy = MainMenu1.Add("Copy1", "&Copy");
    ui::MenuItem& selection = copy.Add("CopySelection1", "Copy &Selection");
    selection.OnClick = [this] { CopySelection1Click(); };
    // Ctrl+C copies the selection as this item does, not a single cell.
    selection.SetShortCut(ui::CtrlKey('C'));
    copy.Add("CopyAll1", "Copy &All").OnClick = [this] { CopyAll1Click(); };

    AddWindowMenu();
    return AddDollarsItem("Curr1");
}

void Tf2plan::UpdatePlanMaxHeight() {
    // One table row of 20 pixels for each year until person 1 is the last forecast age.
    Owner().State.PlanMaxHeight = 20 * (plan::LastForecastAge - Owner().Plan.Age1) + 130;
}

void Tf2plan::FormCreate() {
    PlanCreating = true;
    const ProgramState& state = Owner().State;
    UpdatePlanMaxHeight();
    int width = state.PlanWidth;
    int height = state.PlanHeight;
    if (width < state.MinPageWidth) {
        width = state.MinPageWidth;
    } else if (width > state.PlanMaxWidth) {
        width = state.PlanMaxWidth;
    }
    if (height < state.MinPageHeight) {
        height = state.MinPageHeight;
    } else if (height > state.PlanMaxHeight) {
        height = state.PlanMaxHeight;
    }
    SetBounds(Left(), Top(), width, height);
    SetupPlanGrid();
    PlanCreating = false;
}

void Tf2plan::FormResize() {
    if (PlanCreating) return;
    ProgramState& state = Owner().State;
    UpdatePlanMaxHeight();
    // The largest size is applied last, so it wins where the limits cross.
    state.PlanWidth = std::min(std::max(Width(), state.MinPageWidth), state.PlanMaxWidth);
    state.PlanHeight = std::min(std::max(Height(), state.MinPageHeight), state.PlanMaxHeight);
    SetBounds(Left(), Top(), state.PlanWidth, state.PlanHeight);
}

void Tf2plan::SetupPlanGrid() {
    sgrid.SetColCount(static_cast<int>(PlanColumns.size()));
    for (std::size_t col = 0; col < PlanColumns.size(); ++col) {
        sgrid.SetColWidth(static_cast<int>(col), PlanColumns[col].Width);
        sgrid.SetCell(static_cast<int>(col), 0, std::string(PlanColumns[col].Title));
    }
}

void Tf2plan::FillPlanGrid() {
    const Planner& owner = Owner();
    for (int row = 1; row <= YearCount(owner.Plan); ++row) {
        const plan::ForecastYear& year = owner.Forecast[row];
        for (std::size_t col = 0; col < PlanColumns.size(); ++col) {
            if (const auto field = PlanColumns[col].Field)
                sgrid.SetCell(static_cast<int>(col), row, plan::FormatDollars(year.*field));
        }
    }
}

void Tf2plan::ShowRefreshed() {
    ShowDollarMode();
    FillPlanGrid();
    const int years = YearCount(Owner().Plan);
    sgrid.SetRowCount(years + 1);
    // Rows a plan with a younger person 1 filled keep their money cells out of sight, but no age.
    for (int row = 1; row <= plan::LastForecastAge; ++row) {
        sgrid.SetCell(AgeColumn, row,
                      row <= years ? std::to_string(Owner().Plan.Age1 + row - 1) : std::string());
        if (row > years) continue;
        for (std::size_t col = AgeColumn + 1; col < PlanColumns.size(); ++col) {
            if (!PlanColumns[col].Field) sgrid.SetCell(static_cast<int>(col), row, {});  // spacer
        }
    }
}

}  // namespace pages
