// Payroll taxes on a salary and the household's income taxes of a forecast year.
#pragma once

#include "planner/engine/factor_cache.hpp"
#include "planner/plan/plan.hpp"
#include "platform/rtl/types.hpp"

namespace engine {

using rtl::Ext;
using rtl::Int64;

// Social Security tax on one year's salary; the wage base follows the plan's calendar year.
Int64 SocialSecurityTax(const plan::Plan& plan, Int64 salary, FactorCache* cache = nullptr);

Int64 MedicareTax(Int64 salary);

// A person's income for tax purposes in year i, benefits included, with half of the
// household's investment return and of last year's distributions.
Int64 TaxableIncome1(const plan::Plan& plan, const plan::Forecast& forecast, Int64 year);
Int64 TaxableIncome2(const plan::Plan& plan, const plan::Forecast& forecast, Int64 year);

// The taxable part of a year's benefits; the factor carries the 2005 base amounts into the
// year. The other income is taken in 64 bits, which equals the 32-bit value inside its range.
Int64 TaxableSocialSecurity(const plan::Plan& plan, Int64 otherIncome, Int64 benefits, Ext factor);

// Income and payroll taxes of year i >= 2; reads year i's Taxable, Mortgage, PropertyTax and
// the TaxDeferredDraw of year i - 1.
Int64 ForecastIncomeTaxes(const plan::Plan& plan, const plan::Forecast& forecast, Int64 year,
                          FactorCache* cache = nullptr);

}  // namespace engine
