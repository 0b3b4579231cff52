// Page 4, the expense summary page: this year's category totals, debt payment, taxes and grand
// total, and the hub that opens the expense category pages.
#pragma once

#include "planner/engine/summary_view.hpp"
#include "planner/pages/data/data_page.hpp"
#include "platform/ui/buttons.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/text_controls.hpp"

namespace pages {

class Tf4expense : public DataPage, public engine::ExpenseSummaryView {
  public:
    static constexpr int WindowIndex = WindowOfPage(ExpensePageNumber);

    Tf4expense(const ui::FormInit& init, Planner& planner);

    void ShowSummary(const std::string& planFileName,
                     const engine::SummaryAmounts& amounts) override;
    const std::string& SummaryText(int field) const override;
    void ReportDataEntryError() override;

    // Where the debt and the tax amounts come from.
    void Button9Click();
    void Button10Click();

    // The rows in screen order; each amount is named by its row's number, not its place.
    ui::Button& Button1;
    ui::Edit& Edit1;
    ui::Button& Button3;
    ui::Edit& Edit3;
    ui::Button& Button4;
    ui::Edit& Edit4;
    ui::Button& Button5;
    ui::Edit& Edit5;
    ui::Button& Button6;
    ui::Edit& Edit6;
    ui::Button& Button8;
    ui::Edit& Edit8;
    ui::Button& Button2;
    ui::Edit& Edit2;
    ui::Button& Button7;
    ui::Edit& Edit7;
    ui::Button& Button9;
    ui::Edit& Edit9;
    ui::Button& Button10;
    ui::Edit& Edit11;
    ui::Label& Label2;
    ui::Edit& Edit10;
    ui::Memo& Memo1;

  protected:
    // The summary refresh is this page's fill and read.
    void FillPage() override;
    bool ReadPage() override;

  private:
    // Edit1 .. Edit11.
    std::array<ui::Edit*, engine::SummaryFieldCount> summaryEdits_;
};

}  // namespace pages
