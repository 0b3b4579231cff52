// The built-in initial plan and the default plan.
#include "planner/plan/default_plan.hpp"

#include <string>

#include "platform/rtl/clock.hpp"

namespace plan {
namespace {

// What both starting plans share; everything else is 0 or empty.
Plan CommonStart() {
    Plan p;
    p.PlanFileName = "JohnSmith.plan";
    p.SecondPerson = true;
    p.Name1 = "John Smith";
    p.Age1 = 30;
    p.Name2 = "Mary Smith";
    p.Age2 = 28;
    // 2 is the code of FilingStatus::MarriedJointly, matching the second person set above.
    p.FilingStatus = 2;
    // These pointers must stay in the order of DefaultRates; the loop runs DefaultRates.size()
    // times, ten, one per pointer, so a new rate needs both lists extended.
    Rate* rates[] = {&p.InflationRate,      &p.MortgageRate,      &p.RealEstateGrowth,
                     &p.TaxableReturn,      &p.TaxDeferredReturn, &p.SalaryGrowth1,
                     &p.SalaryGrowth2,      &p.PensionCola1,      &p.PensionCola2,
                     &p.RetirementReduction};
    for (std::size_t i = 0; i < DefaultRates.size(); ++i) *rates[i] = DefaultRates[i];
    std::string* otherNames[] = {&p.OtherName1, &p.OtherName2, &p.OtherName3, &p.OtherName4,
                                 &p.OtherName5};
    // Gives "Other Annual Expense #1" through "Other Annual Expense #5".
    for (int i = 0; i < 5; ++i) *otherNames[i] = "Other Annual Expense #" + std::to_string(i + 1);
    // 1 is the code of HomeStatus::Rent.
    p.HomeStatus = 1;
    p.YearsToMove = 1;
    p.EventName1 = "One Time Special Event #1";
    return p;
}

// The years and event names in which the two starting plans differ.
void SetYears(Plan& p, Integer calendarYear, Int64 eventYear, const std::string& eventTitle) {
    p.CalendarYear = calendarYear;
    // All six student start and end years take the calendar year.
    for (Integer* year : {&p.StudentStartYear1, &p.StudentEndYear1, &p.StudentStartYear2,
                          &p.StudentEndYear2, &p.StudentStartYear3, &p.StudentEndYear3})
        *year = calendarYear;
    for (Int64* year : {&p.EventYear1, &p.EventYear2, &p.EventYear3, &p.EventYear4, &p.EventYear5})
        *year = eventYear;
    std::string* names[] = {&p.EventName2, &p.EventName3, &p.EventName4, &p.EventName5};
    // Event names 2 to 5 get the title with numbers 2 to 5, such as "One Time Event #2";
    // EventName1 keeps the name CommonStart gave it in both plans.
    for (int i = 0; i < 4; ++i) *names[i] = eventTitle + std::to_string(i + 2);
}

}  // namespace

Plan InitialPlan() {
    Plan p = CommonStart();
    // The initial plan has calendar year 2005 and every event year 0.
    SetYears(p, 2005, 0, "One Time Event #");
    return p;
}

HomeEditSlots StartingHomeEditSlots() {
    return {"$0", "$0", "$0", "0", "1", "$0", "$0", "$0", "$0"};
}

void DefaultPlan(Plan& plan, EngineWorking& working, HomeEditSlots& slots) {
    plan = CommonStart();
    // The year is read from the clock when the plan is reset, so a New in year Y sets the
    // calendar, student and event years all to Y.
    const Integer year = rtl::CurrentYear();
    SetYears(plan, year, year, "One Time Special Event #");
    working.MortgageTerm = 0;
    working.MortgagePrincipal = 0;
    working.MortgageLoan = 0;
    working.StudentLoan1 = 0;
    working.StudentLoan2 = 0;
    working.StudentLoan3 = 0;
    slots = StartingHomeEditSlots();
}

// Assigning a value-initialized Forecast replaces every year at once.
void ClearForecast(Forecast& forecast) { forecast = Forecast{}; }

}  // namespace plan
