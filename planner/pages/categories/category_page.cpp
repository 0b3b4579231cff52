// The category pages' menus, rows of amounts, total and read.
#include "planner/pages/categories/category_page.hpp"

#include <string>

#include "planner/pages/data/page_controls.hpp"
#include "planner/pages/data/row_grid.hpp"
#include "planner/pages/frame/planner.hpp"
#include "planner/pages/frame/setup_menu.hpp"
#include "platform/ui/label.hpp"

namespace pages {

namespace {

// The label shares its row's top with the row's edit and spans the standard label width.
void AddRowLabel(Page& page, const AmountRow& row) {
    AddLabel(page, std::string(row.Label), std::string(row.Caption), grid::LabelLeft, row.Top,
             grid::LabelWidth);
}

// The label's width runs from its own left edge to AmountLeft, so the caption ends where the
// amount begins. Its color comes from the row, red unless set otherwise.
ui::Edit& AddTotal(Page& page, const TotalRow& row) {
    ui::Label& label = AddLabel(page, std::string(row.Label), std::string(row.Caption),
                                row.LabelLeft, row.Top, grid::AmountLeft - row.LabelLeft);
    ui::Font font = label.Font();
    font.Color = row.LabelColor;
    label.SetFont(font);
    return AddDisplayEdit(page, std::string(row.Edit), grid::AmountLeft, row.Top, grid::AmountWidth,
                          grid::RowHeight);
}

}  // namespace

// declaration_ is held by reference, so the declaration must outlive the page; each page passes a
// namespace-scope constant. The total binding is ShownOnly, so a read never takes the total from
// its edit.
CategoryPage::CategoryPage(const ui::FormInit& init, Planner& planner, const PageInfo& info,
                           const CategoryDeclaration& declaration)
    : DataPage(init, planner, info), declaration_(declaration) {
    if (declaration.Total) {
        total_ = ShownOnly(
            Dollars(AddTotal(*this, *declaration.Total), planner.Plan.*declaration.Total->Value));
    }
    AddMenus();
}

void CategoryPage::AddMenus() {
    // Update1Click dereferences total_, so the item is added only when a total exists.
    if (total_) MainMenu1.Add("Update1", "&Update").OnClick = [this] { Update1Click(); };
    AddExitItem(*this, std::string(declaration_.ReturnItem), "&Return", ExpensePageNumber);
    AddWindowMenu();
}

// The edit starts at "0" and binds in dollars to the row's plan member.
FieldBinding CategoryPage::AddAmountRow(const AmountRow& row, int tabOrder) {
    AddRowLabel(*this, row);
    ui::Edit& edit = AddEntry(*this, std::string(row.Edit), grid::AmountLeft, row.Top,
                              grid::AmountWidth, grid::RowHeight, tabOrder);
    edit.SetText("0");
    return Dollars(edit, Owner().Plan.*row.Value);
}

// Tab orders are consecutive, e.g. firstTabOrder 3 with three rows gives 3, 4 and 5.
std::vector<FieldBinding> CategoryPage::AddAmountRows(std::span<const AmountRow> rows,
                                                      int firstTabOrder) {
    std::vector<FieldBinding> bound;
    for (const AmountRow& row : rows)
        bound.push_back(AddAmountRow(row, firstTabOrder + static_cast<int>(bound.size())));
    return bound;
}

std::vector<FieldBinding> CategoryPage::AddShownRows(std::span<const AmountRow> rows) {
    std::vector<FieldBinding> bound;
    for (const AmountRow& row : rows) {
        AddRowLabel(*this, row);
        ui::Edit& edit = AddDisplayEdit(*this, std::string(row.Edit), grid::AmountLeft, row.Top,
                                        grid::AmountWidth, grid::RowHeight);
        bound.push_back(ShownOnly(Dollars(edit, Owner().Plan.*row.Value)));
    }
    return bound;
}

// Appending the total last makes it fill after the rows the Sum routine reads.
void CategoryPage::BindRows(std::vector<FieldBinding> rows) {
    if (total_) rows.push_back(*total_);
    Bind(std::move(rows));
}

// A declaration without Sum leaves the plan's totals untouched after the read.
void CategoryPage::ReadMore() {
    if (declaration_.Sum) declaration_.Sum(Owner().Plan);
}

// A one-element span refills only the total edit; the rows keep what was typed.
void CategoryPage::Update1Click() {
    ReadPage();
    // The read has formed the total already.
    FillFields(std::span(&*total_, 1));
}

}  // namespace pages
