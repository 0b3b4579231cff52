// A summary view without pages: it keeps the texts the refresh shows as the pages' fields would,
// so the refresh's read-back runs on them, and counts its error boxes.
#pragma once

#include <array>
#include <string>

#include "planner/engine/summary_view.hpp"
#include "planner/plan/number_text.hpp"

namespace test_support {

class KeptSummaryView : public engine::ExpenseSummaryView, public engine::TaxTotalView {
  public:
    void ShowSummary(const std::string& planFileName,
                     const engine::SummaryAmounts& amounts) override {
        PlanFileName = planFileName;
        for (std::size_t n = 0; n < amounts.size(); ++n) Texts[n] = plan::FormatDollars(amounts[n]);
    }
    const std::string& SummaryText(int field) const override {
        return Texts.at(static_cast<std::size_t>(field - 1));
    }
    void ReportDataEntryError() override { ++Errors; }
    void ShowTaxTotal(rtl::Money amount) override { TaxTotal = plan::FormatDollars(amount); }

    engine::SummaryViews Views() { return {*this, *this}; }

    std::string PlanFileName;
    std::array<std::string, engine::SummaryFieldCount> Texts;  // Edit1 .. Edit11
    std::string TaxTotal;
    int Errors = 0;
};

}  // namespace test_support
