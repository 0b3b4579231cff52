// Where the summary refresh shows what it derives: the expense summary page and the taxes page's
// total. The pages implement these views; the engine knows nothing more of them.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "platform/rtl/types.hpp"

namespace engine {

// The expense summary's eleven amounts, by the number of their field (Edit1 .. Edit11): the
// eight categories, the debt payment, the grand total and the taxes.
inline constexpr std::size_t SummaryFieldCount = 11;
// Of them the read takes back the eight categories.
inline constexpr int ReadSummaryFields = 8;
using SummaryAmounts = std::array<rtl::Money, SummaryFieldCount>;

class ExpenseSummaryView {
  public:
    // The caption by the plan's name, and each amount as text, whether or not the page shows.
    virtual void ShowSummary(const std::string& planFileName, const SummaryAmounts& amounts) = 0;
    // What field 1 to 11 shows now: the text the read parses.
    virtual const std::string& SummaryText(int field) const = 0;
    // The data-entry error box at the page, whether or not it shows.
    virtual void ReportDataEntryError() = 0;

  protected:
    ~ExpenseSummaryView() = default;
};

class TaxTotalView {
  public:
    // TotalTaxes in the taxes page's total field, whether or not the page shows.
    virtual void ShowTaxTotal(rtl::Money amount) = 0;

  protected:
    ~TaxTotalView() = default;
};

struct SummaryViews {
    ExpenseSummaryView& expenseSummary;
    TaxTotalView& taxTotal;
};

}  // namespace engine
