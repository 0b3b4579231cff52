// Yearly expenses: living costs carried from today's dollars, plus the year's own payments.
#include "planner/engine/expenses.hpp"

#include "planner/engine/factors.hpp"
#include "planner/engine/money_math.hpp"
#include "planner/engine/plan_lists.hpp"
#include "planner/engine/totals.hpp"
#include "planner/plan/choices.hpp"
#include "platform/rtl/rounding.hpp"

namespace engine {

namespace {

using rtl::RoundHalfEven;

// The stored value lies just below the decimal 1.3, and rounded products follow it.
constexpr Ext HomeCostScale = 1.3L;

// Scales a home cost in today's dollars for the home status after the move; other statuses keep
// it. RentThenBuy makes 1000 into 1300.
Int64 ScaledAfterMove(const plan::Plan& p, Int64 cost) {
    switch (plan::As<plan::HomeStatus>(p.HomeStatus)) {
        case plan::HomeStatus::RentThenBuy:  // renting now, buying later
            return RoundHalfEven(cost * HomeCostScale);
        case plan::HomeStatus::OwnThenBuy:  // a new home costs in proportion to its price
            if (p.HomeValue > 0) {
                // The integer product is checked first. A cost of 2000 with NewHomePrice 300000
                // and HomeValue 200000 gives 3000. A HomeValue of 0 or below leaves the cost as it
                // is.
                return RoundHalfEven(static_cast<Ext>(rtl::CheckedMul(p.NewHomePrice, cost)) /
                                     static_cast<Ext>(p.HomeValue));
            }
            return cost;
        case plan::HomeStatus::OwnThenRent:  // owning now, renting later
            if (p.HomeValue > 0 && p.AnnualRent > 0) return RoundHalfEven(cost / HomeCostScale);
            return cost;
        default:
            return cost;
    }
}

}  // namespace

// Fixed costs and upkeep stay apart because ForecastExpenses cuts only upkeep by the retirement
// factor.
void HomeRunningCosts(const plan::Plan& p, plan::EngineWorking& w, Int64 j) {
    w.HomeFixedCost = Sum(p.HomeInsurance, p.HomeUtilities);
    w.HomeUpkeepCost = Sum(p.HomeRepairs, p.HomeSupplies, p.HomeMiscellaneous);
    if (j >= p.YearsToMove) {
        w.HomeFixedCost = ScaledAfterMove(p, w.HomeFixedCost);
        w.HomeUpkeepCost = ScaledAfterMove(p, w.HomeUpkeepCost);
    }
}

Int64 CarReplacements(const plan::Plan& p, Int64 j) {
    Int64 total = 0;
    for (const Car& car : CarsOf(p)) {
        const Int64 cycle = car.yearsHad + car.yearsLeft;
        if (cycle <= 0) continue;
        // Without years had the first replacement comes one year sooner.
        const Int64 dueAt = car.yearsHad == 0 ? car.yearsLeft - 1 : car.yearsLeft;
        // A car is due every cycle years at offset dueAt: yearsHad 2 and yearsLeft 3 give j = 3,
        // 8, 13; yearsHad 0 and yearsLeft 4 give j = 3, 7, 11.
        if (j % cycle == dueAt) total = Sum(total, car.cost);
    }
    return total;
}

Int64 EducationCosts(const plan::Plan& p, Int64 j, FactorCache* cache) {
    const Int64 year = p.CalendarYear + j;
    Int64 total = 0;
    for (const Student& student : StudentsOf(p)) {
        // A student counts from startYear up to, not including, endYear; each student's cost is
        // inflated and rounded by itself.
        if (student.startYear <= year && year < student.endYear) {
            total = Sum(total, RoundHalfEven(InflationFactor(p, j, cache) * student.cost));
        }
    }
    return total;
}

Int64 ForecastExpenses(EngineContext& c, Int64 i) {
    const plan::Plan& p = c.plan;
    const plan::EngineWorking& w = c.working;
    const Int64 j = i - 1;
    // Runs first: w is the same working values, and the reads of HomeUpkeepCost and HomeFixedCost
    // below need this year's figures.
    HomeRunningCosts(p, c.working, j);
    const Int64 eventCosts = EventCosts(p, p.CalendarYear + j);
    const Ext reduction = RetirementExpenseFactor(p, j);
    const Int64 cars = CarReplacements(p, j);
    // Discretionary costs, car replacements and upkeep are cut together by the retirement factor
    // and rounded once.
    const Int64 reducible = RoundHalfEven(
        reduction * Sum(p.CommunicationTotal, p.EntertainmentTotal, p.FoodTotal, p.OtherAnnual,
                        p.AutoMaintenance, p.AutoInsurance, p.AutoFuel, cars, w.HomeUpkeepCost));
    const Int64 education = EducationCosts(p, j, c.cache);
    const plan::ForecastYear& y = c.forecast[static_cast<int>(i)];
    // The year's own payments and education are added as they stand; the rest, in today's dollars,
    // is inflated by j years and rounded once.
    return Sum(
        y.DebtPayments, y.IncomeTaxes, y.PropertyTax, education, y.MortgagePayment,
        RoundHalfEven(InflationFactor(p, j, c.cache) *
                      Sum(eventCosts, p.MedicalTotal, w.RentCost, w.HomeFixedCost, reducible)));
}

}  // namespace engine
