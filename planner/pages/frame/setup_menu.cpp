// The Setup menu from one table, with the few pages whose item names differ.
#include "planner/pages/frame/setup_menu.hpp"

#include <array>
#include <string_view>

#include "planner/pages/frame/page.hpp"

namespace pages {

namespace {

// One Setup-menu entry: the component name, the caption with its & accelerator key, and the number
// of the page the entry leads to.
struct SetupItem {
    std::string_view Name;
    std::string_view Caption;
    int Target;
};

// The rows appear under Setup in this order; a page changes a row's name or caption only through
// Variants.
constexpr std::array<SetupItem, 6> SetupItems = {{
    {"PersonalData1", "&Personal Data", PersonPageNumber},
    {"Assets1", "&Assets", AssetsPageNumber},
    {"Income1", "&Income", IncomePageNumber},
    {"axes1", "&Taxes", TaxPageNumber},
    {"Expenses1", "&Expenses", ExpensePageNumber},
    {"Assumptions1", "Assu&mptions", AssumptionsPageNumber},
}};

// Where one page names or labels an item otherwise; an empty field keeps the table's.
struct SetupItemVariant {
    // A variant applies only on page Page and only to the row whose Target equals its Target.
    int Page;
    int Target;
    std::string_view Name;
    std::string_view Caption;
};

// On the expense page, the personal-data row is named "Expenses1" and the page's own row
// "Expenses2"; when several variants match, later non-empty fields overwrite earlier ones.
constexpr std::array<SetupItemVariant, 5> Variants = {{
    {GraphPageNumber, PersonPageNumber, "PersonelData1", ""},
    {PlanPageNumber, PersonPageNumber, "PersonelData1", ""},
    {ExpensePageNumber, PersonPageNumber, "Expenses1", ""},
    {ExpensePageNumber, ExpensePageNumber, "Expenses2", ""},
    {AssumptionsPageNumber, AssumptionsPageNumber, "", "&Assumptions"},
}};

// The row is taken by value, so the table stays untouched; a page with no matching variant gets
// the row back unchanged.
SetupItem ItemOnPage(SetupItem item, int page) {
    for (const SetupItemVariant& variant : Variants) {
        if (variant.Page != page || variant.Target != item.Target) continue;
        if (!variant.Name.empty()) item.Name = variant.Name;
        if (!variant.Caption.empty()) item.Caption = variant.Caption;
    }
    return item;
}

}  // namespace

ui::MenuItem& AddSetupMenu(Page& page) {
    ui::MenuItem& setup = page.MainMenu1.Add("Setup1", "&Setup");
    for (const SetupItem& row : SetupItems) {
        const SetupItem item = ItemOnPage(row, page.Number());
        // Each item is appended under Setup, after any item already there.
        ui::MenuItem& added = setup.Add(std::string(item.Name), std::string(item.Caption));
        // The page's own item gets no click handler, so choosing it does nothing; only the six
        // setup pages have such an item.
        if (item.Target == page.Number()) {
            added.SetChecked(true);
            added.SetEnabled(false);
        } else {
            // The handler keeps a reference to the page, so the item must not outlive the page;
            // target is copied because item is a local.
            added.OnClick = [&page, target = item.Target] { page.ValidatedLeaveTo(target); };
        }
    }
    return setup;
}

void AddSetupPageMenus(Page& page, SetupBarOrder order) {
    // GraphFirst gives Graph, Setup, Plan, Window; SetupFirst gives Setup, Graph, Plan, Window.
    // Both come after any menu the page already added.
    if (order == SetupBarOrder::GraphFirst) AddExitItem(page, "Graph1", "&Graph", GraphPageNumber);
    AddSetupMenu(page);
    if (order == SetupBarOrder::SetupFirst) AddExitItem(page, "Graph1", "&Graph", GraphPageNumber);
    AddExitItem(page, "Plan1", "&Plan", PlanPageNumber);
    page.AddWindowMenu();
}

ui::MenuItem& AddExitItem(Page& page, std::string name, std::string caption, int target) {
    ui::MenuItem& item = page.MainMenu1.Add(std::move(name), std::move(caption));
    item.OnClick = [&page, target] { page.ValidatedLeaveTo(target); };
    return item;
}

}  // namespace pages
