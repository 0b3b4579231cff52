// The base of the eight expense category pages: opened from the expense summary only, and
// every exit but About returns there. A page declares its Return item, its total and the routine
// that forms it; the base adds the menus, the rows of amounts and the read with its total.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "planner/pages/data/data_page.hpp"
#include "planner/plan/plan.hpp"
#include "platform/ui/color.hpp"
#include "platform/ui/text_controls.hpp"

namespace pages {

// A label at the left and the edit of one amount at the right of the same row.
struct AmountRow {
    std::string_view Label;
    std::string_view Caption;
    std::string_view Edit;
    int Top;  // the edit's
    rtl::Money plan::Plan::*Value;
};

// The total under the rows: a label ending at a read-only amount.
struct TotalRow {
    std::string_view Label;
    std::string_view Caption;
    int LabelLeft;
    std::string_view Edit;
    int Top;
    rtl::Money plan::Plan::*Value;
    ui::Color LabelColor = ui::clRed;
};

struct CategoryDeclaration {
    std::string_view ReturnItem;  // the "&Return" item: "Return1" or "Summary1"
    // The category's routine of totals, run by every read, also a refused one.
    void (*Sum)(plan::Plan&) = nullptr;
    // A page that shows its total also has the Update command.
    std::optional<TotalRow> Total = std::nullopt;
};

class CategoryPage : public DataPage {
  public:
    // The read, whatever it finds, then the total shown again; the page stays.
    void Update1Click();

  protected:
    CategoryPage(const ui::FormInit& init, Planner& planner, const PageInfo& info,
                 const CategoryDeclaration& declaration);

    // The rows' labels and edits, the edits at the tab orders from firstTabOrder on.
    std::vector<FieldBinding> AddAmountRows(std::span<const AmountRow> rows, int firstTabOrder);
    FieldBinding AddAmountRow(const AmountRow& row, int tabOrder);
    // Rows the page shows and never reads.
    std::vector<FieldBinding> AddShownRows(std::span<const AmountRow> rows);

    // The page's rows in the order of its read; the total is filled after them.
    void BindRows(std::vector<FieldBinding> rows);

    // The category's total, formed by every read.
    void ReadMore() override;

  private:
    void AddMenus();

    const CategoryDeclaration& declaration_;
    std::optional<FieldBinding> total_;
};

}  // namespace pages
