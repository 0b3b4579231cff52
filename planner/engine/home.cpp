// Home and mortgage projection, one year per call in increasing year order.
#include "planner/engine/home.hpp"

#include <cmath>

#include "planner/engine/factors.hpp"
#include "planner/engine/money_math.hpp"
#include "planner/plan/choices.hpp"
#include "platform/rtl/checked_math.hpp"
#include "platform/rtl/rounding.hpp"

namespace engine {

namespace {

using rtl::RoundHalfEven;

// Every purchase takes a mortgage of this many years, and its level payment comes from
// PaymentFactor over the same term.
constexpr rtl::Integer PurchaseTerm = 30;
constexpr rtl::Integer ShortestTerm = 10;
constexpr rtl::Integer LongestTerm = 30;
// When the year's payment plus this margin reaches the principal, the mortgage ends that year
// rather than leaving a small balance.
constexpr Int64 PayoffMargin = 100;

void NoHome(plan::ForecastYear& y) {
    y.PropertyTax = 0;
    y.Property = 0;
    y.HomeEquity = 0;
}

// MortgageYearsLeft is not reset here: the payoff path sets it to zero itself, and the other
// caller runs only when it is already zero or below.
void EndMortgage(plan::EngineWorking& w, plan::ForecastYear& y) {
    w.MortgageTerm = 0;
    y.MortgagePayment = 0;
    w.MortgagePrincipal = 0;
    y.Mortgage = 0;
    w.MortgageLoan = 0;
}

// The loan is NewMortgage inflated over j years and the value NewHomePrice grown over j years, the
// amounts FundShortfall takes the down payment from, so equity starts at about that down payment.
void Purchase(EngineContext& c, Int64 j, plan::ForecastYear& y) {
    plan::Plan& p = c.plan;
    plan::EngineWorking& w = c.working;
    w.PropertyTaxBase = p.NewHomeTax;
    w.MortgageLoan = RoundHalfEven(InflationFactor(p, j, c.cache) * p.NewMortgage);
    w.MortgagePrincipal = w.MortgageLoan;
    y.Mortgage = w.MortgagePrincipal;
    w.MortgageTerm = PurchaseTerm;
    w.MortgageYearsLeft = PurchaseTerm;
    y.MortgagePayment = RoundHalfEven(PaymentFactor(p, PurchaseTerm, c.cache) * w.MortgageLoan);
    if (plan::Is(p.HomeStatus, plan::HomeStatus::RentThenBuy)) w.RentCost = 0;
    y.PropertyTax = RoundHalfEven(InflationFactor(p, j, c.cache) * w.PropertyTaxBase);
    y.Property =
        RoundHalfEven(rtl::Checked(rtl::IntPower(RealEstateGrowthFactor(p), j) * p.NewHomePrice));
    y.HomeEquity = CheckedSub(y.Property, w.MortgagePrincipal);
}

// Clears every mortgage field, years left included, and the home, and restarts rent at the plan's
// AnnualRent.
void Sale(EngineContext& c, plan::ForecastYear& y) {
    plan::EngineWorking& w = c.working;
    w.PropertyTaxBase = 0;
    w.MortgageLoan = 0;
    w.MortgagePrincipal = 0;
    w.MortgageTerm = 0;
    w.MortgageYearsLeft = 0;
    y.Mortgage = 0;
    y.MortgagePayment = 0;
    NoHome(y);
    w.RentCost = c.plan.AnnualRent;
}

// The years the old payment needs to repay the larger loan, held within 10 to 30.
rtl::Integer TermAfterBorrowing(Int64 oldPayment, Int64 loan, Ext r) {
    // q is the old payment as a share of the new loan; a loan of zero or less gives q = 0 and so
    // the shortest term.
    const Ext q = loan <= 0 ? 0.0L : static_cast<Ext>(oldPayment) / static_cast<Ext>(loan);
    if (q == 0) return ShortestTerm;
    if (!(q > r)) return LongestTerm;  // the old payment does not cover the interest
    // The annuity equation q = r / (1 − (1 + r)^−n) solved for n, truncated. For q = 0.1 and r =
    // 0.05: log 2 / log 1.05 ≈ 14.2, so 14 years.
    const Ext years = std::truncl(
        rtl::CheckedDiv(rtl::Checked(std::log(q / (q - r))), rtl::Checked(std::log(1.0L + r))));
    // Anything above 30 becomes 30 right after, so a longer term needs no conversion.
    return years > LongestTerm ? LongestTerm : static_cast<rtl::Integer>(years);
}

}  // namespace

void ProjectOwnedHome(EngineContext& c, Int64 i) {
    plan::Plan& p = c.plan;
    plan::EngineWorking& w = c.working;
    const plan::ForecastYear& prev = c.forecast[static_cast<int>(i - 1)];
    plan::ForecastYear& y = c.forecast[static_cast<int>(i)];

    if (prev.HomeEquityDraw > 0) {
        // Taken from the old term and loan before they change, so the new term is how long the
        // payment so far needs to repay the larger loan.
        const Int64 oldPayment =
            RoundHalfEven(PaymentFactor(p, w.MortgageTerm, c.cache) * w.MortgageLoan);
        // Last year's home equity draw joins the remaining principal and becomes the loan the
        // level payment is figured from.
        w.MortgageLoan = Sum(w.MortgagePrincipal, prev.HomeEquityDraw);
        w.MortgagePrincipal = w.MortgageLoan;
        y.Mortgage = w.MortgagePrincipal;
        if (w.MortgageTerm <= LongestTerm) {
            w.MortgageTerm =
                TermAfterBorrowing(oldPayment, w.MortgageLoan, p.MortgageRate / 100.0L);
        }
        if (w.MortgageTerm > LongestTerm) w.MortgageTerm = LongestTerm;
        w.MortgageYearsLeft = w.MortgageTerm;
        if (w.MortgageYearsLeft < ShortestTerm) {
            w.MortgageTerm = ShortestTerm;
            w.MortgageYearsLeft = ShortestTerm;
        }
    }

    if (w.MortgageYearsLeft > 0) {
        // The payment stays level: it comes from the loan and term set at purchase or the last
        // draw, while interest accrues on the current principal.
        y.MortgagePayment =
            RoundHalfEven(PaymentFactor(p, w.MortgageTerm, c.cache) * w.MortgageLoan);
        const Int64 interest = RoundHalfEven(w.MortgagePrincipal * p.MortgageRate / 100.0L);
        // Example: principal 5,000 and payment 4,950 give 5,050, not under 5,000, so the mortgage
        // ends instead of amortising.
        if (Sum(y.MortgagePayment, PayoffMargin) < w.MortgagePrincipal) {
            w.MortgagePrincipal = CheckedSub(Sum(w.MortgagePrincipal, interest), y.MortgagePayment);
            y.Mortgage = w.MortgagePrincipal;
            --w.MortgageYearsLeft;
        } else {
            // The last year clears the remaining balance without a payment.
            EndMortgage(w, y);
            w.MortgageYearsLeft = 0;
        }
    } else {
        EndMortgage(w, y);
    }

    // The tax base is inflated over i − 1 years, and the value grows one year from last year's.
    y.PropertyTax = RoundHalfEven(InflationFactor(p, i - 1, c.cache) * w.PropertyTaxBase);
    y.Property = RoundHalfEven(RealEstateGrowthFactor(p) * prev.Property);
    y.HomeEquity = CheckedSub(y.Property, w.MortgagePrincipal);
}

// j = i − 1 is compared with YearsToMove because FundShortfall funds the move in year k and this
// call builds year k + 1, so j equals k.
void ProjectHome(EngineContext& c, Int64 i) {
    const plan::Plan& p = c.plan;
    plan::ForecastYear& y = c.forecast[static_cast<int>(i)];
    const Int64 j = i - 1;
    const Int64 move = p.YearsToMove;
    switch (plan::As<plan::HomeStatus>(p.HomeStatus)) {
        case plan::HomeStatus::Rent:
            NoHome(y);
            break;
        case plan::HomeStatus::Own:
            ProjectOwnedHome(c, i);
            break;
        case plan::HomeStatus::RentThenBuy:
            if (j < move) {
                NoHome(y);
            } else if (j == move) {
                Purchase(c, j, y);
            } else {
                ProjectOwnedHome(c, i);
            }
            break;
        case plan::HomeStatus::OwnThenBuy:
            if (j == move) {
                Purchase(c, j, y);
            } else {
                ProjectOwnedHome(c, i);
            }
            break;
        case plan::HomeStatus::OwnThenRent:
            // After the sale year only rent is set; the year's home fields are not written here.
            if (j < move) {
                ProjectOwnedHome(c, i);
            } else if (j == move) {
                Sale(c, y);
            } else {
                c.working.RentCost = p.AnnualRent;
            }
            break;
        default:
            break;
    }
}

}  // namespace engine
