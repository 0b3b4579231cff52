// Plan values derived from other plan values: category totals, payroll-tax estimate, tax total,
// home assets and current net worth.
#pragma once

#include "planner/engine/summary_view.hpp"
#include "planner/plan/plan.hpp"

namespace engine {

void SumHomeExpenses(plan::Plan& plan);
void SumAutoExpenses(plan::Plan& plan);
void SumMedicalExpenses(plan::Plan& plan);
void SumCommunicationExpenses(plan::Plan& plan);
void SumEntertainmentExpenses(plan::Plan& plan);
void SumFoodExpenses(plan::Plan& plan);
void SumOtherExpenses(plan::Plan& plan);
void SumEducationExpenses(plan::Plan& plan);
void SumAllExpenses(plan::Plan& plan);

// The costs of the one-time events of a calendar year.
rtl::Int64 EventCosts(const plan::Plan& plan, rtl::Int64 calendarYear);

// The annual costs of the students who start in the plan's calendar year.
rtl::Int64 StartingStudentCosts(const plan::Plan& plan);

// The current year's payroll taxes of both persons, then SumTaxes.
void EstimateFica(plan::Plan& plan, TaxTotalView& total);

// TotalTaxes, also shown in the taxes page's total field.
void SumTaxes(plan::Plan& plan, TaxTotalView& total);

// HomeAssets and CurrentNetWorth, which the assets page shows.
void SumAssets(plan::Plan& plan);

}  // namespace engine
