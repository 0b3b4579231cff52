// The forecast driver: year 1 from the plan's current values, each later year from the last.
#include "planner/engine/driver.hpp"

#include "planner/engine/expenses.hpp"
#include "planner/engine/factor_cache.hpp"
#include "planner/engine/factors.hpp"
#include "planner/engine/funding.hpp"
#include "planner/engine/home.hpp"
#include "planner/engine/money_math.hpp"
#include "planner/engine/plan_lists.hpp"
#include "planner/engine/refresh.hpp"
#include "planner/engine/taxes.hpp"
#include "planner/engine/totals.hpp"
#include "planner/plan/default_plan.hpp"
#include "platform/rtl/rounding.hpp"

namespace engine {

namespace {

using rtl::Int64;
using rtl::RoundHalfEven;

// Salaries, pensions and Social Security of year i, each rounded once for both persons.
void PersonIncomes(const plan::Plan& p, Int64 i, plan::ForecastYear& y, FactorCache* cache) {
    y.Salaries = RoundHalfEven(SalaryFactor1(p, i, cache) * p.Salary1 +
                               SalaryFactor2(p, i, cache) * p.Salary2);
    y.Pensions = RoundHalfEven(PensionFactor1(p, i, cache) * p.Pension1 +
                               PensionFactor2(p, i, cache) * p.Pension2);
    y.SocialSecurity = RoundHalfEven(SocialSecurityFactor1(p, i, cache) * p.SocialSecurity1 +
                                     SocialSecurityFactor2(p, i, cache) * p.SocialSecurity2);
}

Int64 TotalIncome(const plan::ForecastYear& y) {
    return Sum(y.Salaries, y.Pensions, y.SocialSecurity, y.InvestReturn, y.Distribution);
}

Int64 NetWorth(const plan::ForecastYear& y) {
    return CheckedSub(Sum(y.TaxDeferred, y.Taxable, y.HomeEquity), y.OtherDebt);
}

// A contribution follows last year's salary factor while the person is below retirement age.
Int64 Contribution(const plan::Plan& p, Person person, Int64 i, FactorCache* cache) {
    const PersonAmounts own = AmountsOf(p, person);
    if (own.age + i - 1 >= own.retirementAge) return 0;
    return RoundHalfEven(SalaryFactor(p, person, i - 1, cache) * own.taxDeferredContribution);
}

void ForecastLaterYear(EngineContext& c, Int64 i) {
    plan::Plan& p = c.plan;
    FundShortfall(c, i - 1);
    ProjectHome(c, i);
    const plan::ForecastYear& prev = c.forecast[static_cast<int>(i - 1)];
    plan::ForecastYear& y = c.forecast[static_cast<int>(i)];

    const Int64 c1 = Contribution(p, Person::One, i, c.cache);
    const Int64 c2 = Contribution(p, Person::Two, i, c.cache);
    y.Distribution = MinimumDistribution(p, c.forecast, i);
    if (y.Distribution < prev.TaxDeferredDraw) y.Distribution = prev.TaxDeferredDraw;
    if (y.Distribution < 0) y.Distribution = 0;
    // Formed in 64 bits; inside the 32-bit range this is the exact sum.
    y.TaxDeferred =
        c.working.TaxDeferredExhausted
            ? 0
            : Sum(c1,
                  CheckedSub(RoundHalfEven(TaxDeferredGrowthFactor(p) * prev.TaxDeferred),
                             y.Distribution),
                  c2);

    y.OtherDebt = ForecastOtherDebt(c, i);
    PersonIncomes(p, i, y, c.cache);
    y.Taxable = CheckedSub(prev.Taxable, prev.TaxableDraw);
    // The investment return is income, not added to the balance.
    y.InvestReturn = RoundHalfEven((TaxableGrowthFactor(p) - 1.0L) * y.Taxable);
    y.Income = TotalIncome(y);
    y.IncomeTaxes = ForecastIncomeTaxes(p, c.forecast, i, c.cache);
    y.Expenses = ForecastExpenses(c, i);
    y.NetWorth = NetWorth(y);
}

}  // namespace

void ForecastFirstYear(EngineContext& c) {
    plan::Plan& p = c.plan;
    plan::EngineWorking& w = c.working;
    plan::ForecastYear& y = c.forecast[1];

    y.TaxDeferred = p.TaxDeferredBalance;
    y.Taxable = p.TaxableBalance;
    FillExpensePage(p, c.views);
    // The refresh tells of an amount that did not read back, and goes on.
    if (!ReadExpensePage(p, c.views.expenseSummary)) c.views.expenseSummary.ReportDataEntryError();
    y.IncomeTaxes = p.TotalTaxes;
    PersonIncomes(p, 1, y, c.cache);
    y.InvestReturn = RoundHalfEven((TaxableGrowthFactor(p) - 1.0L) * y.Taxable);
    y.Distribution = MinimumDistribution(p, c.forecast, 1);
    y.Income = TotalIncome(y);
    w.PropertyTaxBase = p.HomeTax;
    w.StudentLoan1 = 0;
    w.StudentLoan2 = 0;
    w.StudentLoan3 = 0;

    y.ConsumerDebt = p.CurrentDebt;
    y.ConsumerDebtYears = p.DebtYears;
    y.OtherDebt = y.ConsumerDebt;
    // A debt with no years left is paid whole, as the expense summary shows it.
    y.DebtPayments = CurrentDebtPayment(p);
    // Loans of students who finish later begin in ForecastOtherDebt.
    const std::array<Student, 3> students = StudentsOf(p);
    const std::array<rtl::Money*, 3> loans = StudentLoansOf(w);
    for (std::size_t n = 0; n < students.size(); ++n) {
        const Student& s = students[n];
        if (s.endYear != p.CalendarYear) continue;
        y.OtherDebt = Sum(y.OtherDebt, s.debt);
        *loans[n] = s.debt;
        y.DebtPayments =
            Sum(y.DebtPayments, RoundHalfEven(PaymentFactor(p, s.debtYears, c.cache) * *loans[n]));
    }

    y.TaxableDraw = 0;
    y.TaxDeferredDraw = 0;
    y.HomeEquityDraw = 0;
    y.UnfundedShortfall = 0;

    if (OwnsHomeNow(p)) {
        w.MortgagePrincipal = p.MortgageBalance;
        y.Mortgage = w.MortgagePrincipal;
        w.MortgageLoan = w.MortgagePrincipal;
        w.MortgageTerm = p.MortgageYears;
        w.MortgageYearsLeft = w.MortgageTerm;
        y.MortgagePayment =
            RoundHalfEven(PaymentFactor(p, w.MortgageTerm, c.cache) * w.MortgageLoan);
        y.PropertyTax = p.HomeTax;
        y.Property = p.HomeValue;
        y.HomeEquity = CheckedSub(p.HomeValue, p.MortgageBalance);
        w.RentCost = 0;
    } else {
        w.MortgagePrincipal = 0;
        y.Mortgage = 0;
        w.MortgageLoan = 0;
        w.MortgageTerm = 0;
        w.MortgageYearsLeft = 0;
        y.MortgagePayment = 0;
        y.PropertyTax = 0;
        y.Property = 0;
        y.HomeEquity = 0;
        w.RentCost = p.AnnualRent;
    }

    const Int64 startingStudents = StartingStudentCosts(p);
    // Car 1 counts whenever it is due; cars 2 and 3 only when they exist.
    Int64 cars = p.CarYearsLeft1 == 0 ? p.CarCost1 : 0;
    if (p.CarYearsLeft2 == 0 && p.CarYearsHad2 != 0) cars = Sum(cars, p.CarCost2);
    if (p.CarYearsLeft3 == 0 && p.CarYearsHad3 != 0) cars = Sum(cars, p.CarCost3);
    y.Expenses =
        Sum(y.DebtPayments, y.IncomeTaxes, y.PropertyTax, startingStudents, cars, w.RentCost,
            y.MortgagePayment, p.AutoMaintenance, p.AutoInsurance, p.AutoFuel, p.HomeInsurance,
            p.HomeUtilities, p.HomeRepairs, p.HomeSupplies, p.HomeMiscellaneous,
            p.CommunicationTotal, p.EntertainmentTotal, p.FoodTotal, p.OtherTotal, p.MedicalTotal);
    y.NetWorth = NetWorth(y);
}

void Recalculate(EngineContext& context) {
    // A fresh cache for every run: the plan may have changed since the last one.
    FactorCache cache;
    EngineContext c{context.plan, context.forecast, context.working, context.views, &cache};
    plan::ClearForecast(c.forecast);
    // A run ended by a fault may have left the flag set.
    c.working.TaxDeferredExhausted = false;
    ForecastFirstYear(c);
    const Int64 lastYear = plan::ForecastYearCount(c.plan.Age1);
    for (Int64 i = 2; i <= lastYear; ++i) {
        ForecastLaterYear(c, i);
        if (i == lastYear) c.working.TaxDeferredExhausted = false;
    }
}

}  // namespace engine
