// The plan table page's printing and clipboard commands.
#include <string>
#include <vector>

#include "planner/pages/frame/planner.hpp"
#include "planner/pages/results/graph_page.hpp"
#include "planner/pages/results/plan_page.hpp"
#include "planner/views/print_plan.hpp"
#include "platform/os/files.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/clipboard.hpp"

namespace pages {

namespace {

// Each row of the rectangle as its cells joined by TAB, every row ended by CR LF.
std::string CellsText(const ui::StringGrid& grid, const ui::GridRect& cells) {
    // Rows are gathered first and joined once at the end, so a rectangle of one row still ends
    // with CR LF.
    std::vector<std::string> rows;
    for (int row = cells.Top; row <= cells.Bottom; ++row) {
        std::string line;
        for (int col = cells.Left; col <= cells.Right; ++col) {
            // A tab goes only between cells, so a row of three cells gives "a<TAB>b<TAB>c" with no
            // tab at either end.
            if (col > cells.Left) line += '\t';
            line += grid.Cell(col, row);
        }
        rows.push_back(std::move(line));
    }
    return os::JoinCrLf(rows);
}

}  // namespace

void Tf2plan::PrintPlan1Click() {
    // A cancelled print dialog prints nothing.
    if (!App().ExecutePrintDialog()) return;
    Planner& owner = Owner();
    // The printout uses the graph page's drawing state and the current dollar mode, so it follows
    // the graph's settings rather than anything of the table.
    views::PrintPlan(owner.f1graph().Drawing(), owner.Plan, owner.Forecast, InflationAdjusted(),
                     owner.Printer());
}

void Tf2plan::CopySelection1Click() {
    const ui::GridRect selection = sgrid.Selection();
    // The text is taken before the current cell moves, because moving it collapses the selection.
    const std::string text = CellsText(sgrid, selection);
    sgrid.SetCurrentCell(selection.Left, selection.Top);
    Owner().Clipboard().SetText(text);
}

void Tf2plan::CopyAll1Click() {
    // The current cell moves to the first money cell of the first year, and the copied rectangle
    // spans from the title row and age column to the last column and row.
    sgrid.SetCurrentCell(1, 1);
    Owner().Clipboard().SetText(
        CellsText(sgrid, {0, 0, sgrid.ColCount() - 1, sgrid.RowCount() - 1}));
}

}  // namespace pages
