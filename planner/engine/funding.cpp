// Shortfall funding: taxable investments first, then by age the home's equity or the
// tax-deferred savings; the rest becomes consumer debt the next year.
#include "planner/engine/funding.hpp"

#include "planner/engine/factors.hpp"
#include "planner/engine/money_math.hpp"
#include "planner/engine/plan_lists.hpp"
#include "planner/plan/choices.hpp"
#include "platform/rtl/rounding.hpp"

namespace engine {

namespace {

using rtl::Int64;
using rtl::RoundHalfEven;

constexpr Int64 DrawAge = 60;
constexpr Ext SaleShare = 0.94L;
constexpr Ext BorrowingLimit = 0.75L;
constexpr Int64 StudentLoanFloor = 20;

// What the home brings when sold at 94 % of its value, less the mortgage.
Int64 SaleProceeds(const EngineContext& c, const plan::ForecastYear& y) {
    return RoundHalfEven(y.Property * SaleShare - static_cast<Ext>(c.working.MortgagePrincipal));
}

// A home sold or replaced at the start of year k + 1 is not borrowed against in year k: the
// sale or the purchase clears its mortgage without the draw, which would then never be owed.
bool HasHomeToBorrowAgainst(const plan::Plan& p, Int64 k) {
    switch (plan::As<plan::HomeStatus>(p.HomeStatus)) {
        case plan::HomeStatus::Rent:
            return false;
        case plan::HomeStatus::RentThenBuy:
            return k >= p.YearsToMove;
        case plan::HomeStatus::OwnThenBuy:
            return k != p.YearsToMove;
        case plan::HomeStatus::OwnThenRent:
            return k < p.YearsToMove;
        default:
            return true;
    }
}

// Draws the rest from the tax-deferred savings, leaving room for the year's minimum
// distribution. True when they cover the rest; otherwise all of them are drawn and the rest
// is what they could not cover. Drawn whole for less than that, they leave their excess in the
// taxable savings, as a surplus does, so that it is not lost.
bool DrawTaxDeferred(EngineContext& c, Int64 k, plan::ForecastYear& y, Int64& rest) {
    if (Sum(MinimumDistribution(c.plan, c.forecast, k), rest) <= y.TaxDeferred) {
        y.TaxDeferredDraw = rest;
        rest = 0;
        return true;
    }
    y.TaxDeferredDraw = y.TaxDeferred;
    c.working.TaxDeferredExhausted = true;
    rest = CheckedSub(rest, y.TaxDeferred);
    if (rest >= 0) return false;
    y.TaxableDraw = Sum(y.TaxableDraw, rest);
    rest = 0;
    return true;
}

void DrawHomeEquity(Int64 equity, plan::ForecastYear& y, Int64 rest) {
    if (rest <= equity) {
        y.HomeEquityDraw = rest;
        y.UnfundedShortfall = 0;
    } else {
        y.HomeEquityDraw = equity;
        y.UnfundedShortfall = CheckedSub(rest, equity);
    }
}

}  // namespace

void FundShortfall(EngineContext& c, Int64 k) {
    plan::Plan& p = c.plan;
    plan::ForecastYear& y = c.forecast[static_cast<int>(k)];
    Int64 need = CheckedSub(y.Expenses, y.Income);
    if (k > 1) need = Sum(need, c.forecast[static_cast<int>(k - 1)].TaxDeferredDraw);

    const bool moveYear = k == p.YearsToMove;
    if (moveYear && p.NewHomePrice > 0 &&
        (plan::Is(p.HomeStatus, plan::HomeStatus::RentThenBuy) ||
         plan::Is(p.HomeStatus, plan::HomeStatus::OwnThenBuy))) {
        const Int64 downPayment = RoundHalfEven(
            rtl::Checked(rtl::IntPower(RealEstateGrowthFactor(p), k) * p.NewHomePrice) -
            InflationFactor(p, k, c.cache) * p.NewMortgage);
        need = plan::Is(p.HomeStatus, plan::HomeStatus::RentThenBuy)
                   ? Sum(need, downPayment)
                   : Sum(CheckedSub(need, SaleProceeds(c, y)), downPayment);
        if (need < 0) {
            y.TaxableDraw = need;
            return;
        }
    } else if (moveYear && plan::Is(p.HomeStatus, plan::HomeStatus::OwnThenRent) &&
               p.HomeValue > 0) {
        need = CheckedSub(need, SaleProceeds(c, y));
        if (need < 0) {
            y.TaxableDraw = need;
            return;
        }
    }

    if (need <= y.Taxable) {
        // A negative need is a surplus the next year adds to the taxable balance.
        y.TaxableDraw = need;
        y.TaxDeferredDraw = 0;
        y.HomeEquityDraw = 0;
        y.UnfundedShortfall = 0;
        return;
    }
    y.TaxableDraw = y.Taxable;
    Int64 rest = CheckedSub(need, y.Taxable);

    // The draws are taken in year k + 1, when person 1 is Age1 + k.
    const bool underDrawAge = p.Age1 + k < DrawAge;
    if (!HasHomeToBorrowAgainst(p, k)) {
        if (underDrawAge) {
            y.UnfundedShortfall = rest;
        } else {
            y.HomeEquityDraw = 0;
            DrawTaxDeferred(c, k, y, rest);
            y.UnfundedShortfall = rest;
        }
        return;
    }
    const Int64 equity =
        RoundHalfEven(y.Property * BorrowingLimit - static_cast<Ext>(c.working.MortgagePrincipal));
    if (underDrawAge) {
        y.TaxDeferredDraw = 0;
        DrawHomeEquity(equity, y, rest);
    } else {
        y.HomeEquityDraw = 0;
        y.UnfundedShortfall = 0;
        if (!DrawTaxDeferred(c, k, y, rest)) DrawHomeEquity(equity, y, rest);
    }
}

Int64 ForecastOtherDebt(EngineContext& c, Int64 i) {
    plan::Plan& p = c.plan;
    plan::EngineWorking& w = c.working;
    plan::ForecastYear& prev = c.forecast[static_cast<int>(i - 1)];
    plan::ForecastYear& y = c.forecast[static_cast<int>(i)];

    Int64 balance = prev.ConsumerDebt;
    const bool newShortfall = prev.UnfundedShortfall > 0;
    if (newShortfall) {
        balance = Sum(balance, prev.UnfundedShortfall);
        if (prev.ConsumerDebtYears < 5) prev.ConsumerDebtYears = 10;
    }
    Int64 interest = RoundHalfEven(balance * p.MortgageRate / 100.0L);
    if (interest < 0) interest = 0;

    const Int64 yearsLeft = prev.ConsumerDebtYears;
    Int64 consumerPayment = 0;
    if (yearsLeft < 2) {
        // A debt with one year left is cleared without a further payment.
        y.ConsumerDebt = 0;
    } else if (newShortfall) {
        consumerPayment = interest;
        y.ConsumerDebt = balance;
        y.ConsumerDebtYears = yearsLeft;
    } else {
        consumerPayment = RoundHalfEven(PaymentFactor(p, yearsLeft, c.cache) * balance);
        y.ConsumerDebt = CheckedSub(Sum(prev.ConsumerDebt, interest), consumerPayment);
        y.ConsumerDebtYears = yearsLeft - 1;
    }

    const Int64 calendarYear = p.CalendarYear + i - 1;
    const std::array<Student, 3> students = StudentsOf(p);
    const std::array<rtl::Money*, 3> loans = StudentLoansOf(w);
    Int64 studentPayments = 0;
    for (std::size_t n = 0; n < students.size(); ++n) {
        const Student& s = students[n];
        Int64& loan = *loans[n];
        if (s.endYear <= calendarYear && calendarYear < s.endYear + s.debtYears) {
            const Int64 studentInterest = RoundHalfEven(loan * p.MortgageRate / 100.0L);
            // A level payment from the debt at completion.
            const Int64 payment = RoundHalfEven(PaymentFactor(p, s.debtYears, c.cache) * s.debt);
            loan = CheckedSub(Sum(loan, studentInterest), payment);
            if (loan < StudentLoanFloor) loan = 0;
            studentPayments = Sum(studentPayments, payment);
        } else {
            loan = 0;
        }
    }
    // The completion year charges the first payment and shows the whole debt.
    for (std::size_t n = 0; n < students.size(); ++n) {
        if (students[n].endYear == calendarYear) *loans[n] = students[n].debt;
    }

    y.DebtPayments = Sum(studentPayments, consumerPayment);
    return Sum(w.StudentLoan1, w.StudentLoan2, w.StudentLoan3, y.ConsumerDebt);
}

}  // namespace engine
