// The forecast fields the views show, each named once with its headings. The plan table (and so
// its clipboard copy) and the printed plan show the three groups in this order, the graph draws
// from these fields, and the dollar mode converts exactly these, so no view shows a field in
// other dollars than the rest.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "planner/plan/plan.hpp"

namespace plan {

using YearField = Int64 ForecastYear::*;

struct ShownField {
    YearField Value;
    std::string_view TableTitle;                  // the plan table's row 0, leading blanks included
    int TableWidth;                               // of the plan table's column
    std::array<std::string_view, 3> PrintHeader;  // the printed plan's header lines, top down
};

// One section of the printed plan; the plan table sets a spacer column between two groups.
struct ShownGroup {
    std::string_view Name;
    std::span<const ShownField> Fields;
};

inline constexpr std::array<ShownField, 6> AssetFields = {{
    {&ForecastYear::NetWorth, "   Net Worth", 92, {"Net", "Worth"}},
    {&ForecastYear::TaxDeferred, "Tax Deferred", 84, {"Investments", "Tax Deferred"}},
    {&ForecastYear::Taxable, "Taxable Invest", 92, {"Investments", "Taxable"}},
    {&ForecastYear::Property, "   Property", 82, {"Property", "Value"}},
    {&ForecastYear::Mortgage, " Mortgage", 75, {"Mortgage", "Balance"}},
    {&ForecastYear::OtherDebt, " Other Debt", 75, {"Other", "Debt"}},
}};

inline constexpr std::array<ShownField, 3> ExpenseFields = {{
    {&ForecastYear::Expenses, "  Expenses", 75, {"Total", "Expenses"}},
    {&ForecastYear::IncomeTaxes, "Income Taxes", 90, {"Income", "Taxes"}},
    {&ForecastYear::PropertyTax, "Property Tax", 82, {"Property", "Taxes"}},
}};

inline constexpr std::array<ShownField, 6> IncomeFields = {{
    {&ForecastYear::Income, "   Income", 70, {"Total", "Income"}},
    {&ForecastYear::Salaries, " Salaries", 70, {"Salaries", "Income"}},
    {&ForecastYear::Pensions, " Pensions", 75, {"Pensions", "Income"}},
    {&ForecastYear::SocialSecurity, "Social Security", 95, {"Social", "Security", "Income"}},
    {&ForecastYear::InvestReturn, "Invest Return", 85, {"Investments", "Taxable", "Income"}},
    {&ForecastYear::Distribution,
     " Distribution",
     81,
     {"Investments", "Tax Defferred", "Distributions"}},
}};

inline constexpr std::array<ShownGroup, 3> ShownGroups = {{
    {"Assets", AssetFields},
    {"Expenses", ExpenseFields},
    {"Income", IncomeFields},
}};

// The graph's "Property Net" series alone shows the home equity.
inline constexpr std::array<YearField, 1> GraphOnlyFields = {&ForecastYear::HomeEquity};

// The fields the plan table and the printed plan show.
inline constexpr std::size_t GroupedFieldCount = [] {
    std::size_t count = 0;
    for (const ShownGroup& group : ShownGroups) count += group.Fields.size();
    return count;
}();

// Whether a view may show the field, that is whether the dollar mode converts it.
constexpr bool IsShown(YearField field) {
    for (const ShownGroup& group : ShownGroups)
        for (const ShownField& shown : group.Fields)
            if (shown.Value == field) return true;
    for (YearField graphOnly : GraphOnlyFields)
        if (graphOnly == field) return true;
    return false;
}

}  // namespace plan
