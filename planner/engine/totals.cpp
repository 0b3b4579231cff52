// Plan totals: exact 64-bit sums of today's dollars.
#include "planner/engine/totals.hpp"

#include "planner/engine/home.hpp"
#include "planner/engine/money_math.hpp"
#include "planner/engine/plan_lists.hpp"
#include "planner/engine/taxes.hpp"
#include "planner/plan/choices.hpp"
#include "planner/plan/choices.hpp"

namespace engine {

// RealEstateTax is one of the summed terms, so it is set from HomeTax first; the home total
// therefore always counts the tax as HomeTax holds it.
void SumHomeExpenses(plan::Plan& p) {
    p.RealEstateTax = p.HomeTax;
    p.HomeTotal = Sum(p.HomeInsurance, p.HomeUtilities, p.HomeSupplies, p.HomeRepairs,
                      p.HomeMiscellaneous, p.HousingPayment, p.RealEstateTax);
}

void SumAutoExpenses(plan::Plan& p) {
    p.AutoTotal = Sum(p.AutoMaintenance, p.AutoInsurance, p.AutoFuel);
    // A car with neither years had nor years left is no car; car 1's cost always stays.
    if (Sum(p.CarYearsHad2, p.CarYearsLeft2) == 0) p.CarCost2 = 0;
    if (Sum(p.CarYearsHad3, p.CarYearsLeft3) == 0) p.CarCost3 = 0;
    // A car with no years left is replaced this year, so its cost joins the operating costs. Car 2
    // or 3 with both counts zero was cleared above and adds 0, but car 1 adds its full cost.
    // Example: maintenance 1000, insurance 800 and fuel 1200 give 3000; with CarYearsLeft1 0 and
    // CarCost1 20000 the total is 23000.
    if (p.CarYearsLeft1 == 0) p.AutoTotal = Sum(p.AutoTotal, p.CarCost1);
    if (p.CarYearsLeft2 == 0) p.AutoTotal = Sum(p.AutoTotal, p.CarCost2);
    if (p.CarYearsLeft3 == 0) p.AutoTotal = Sum(p.AutoTotal, p.CarCost3);
}

// Both persons' four medical items each.
void SumMedicalExpenses(plan::Plan& p) {
    p.MedicalTotal = Sum(p.MedicalPremiums1, p.MedicalCopays1, p.DrugCosts1, p.MedicalCosts1,
                         p.MedicalPremiums2, p.MedicalCopays2, p.DrugCosts2, p.MedicalCosts2);
}

void SumCommunicationExpenses(plan::Plan& p) {
    p.CommunicationTotal = Sum(p.HomePhone, p.CellPhones, p.Television, p.InternetAccess,
                               p.ElectronicGear, p.SoftwarePurchases, p.CommunicationMiscellaneous);
}

void SumEntertainmentExpenses(plan::Plan& p) {
    p.EntertainmentTotal =
        Sum(p.Vacations, p.Restaurants, p.Hobbies, p.FunMiscellaneous, p.GiftsToFamily,
            p.GiftsToFriends, p.GiftsToCharity, p.GiftsMiscellaneous);
}

void SumFoodExpenses(plan::Plan& p) {
    p.FoodTotal = Sum(p.Groceries, p.DryCleaning, p.Clothes, p.Grooming, p.PocketCash,
                      p.LifeInsurance, p.PersonalMiscellaneous);
}

void SumOtherExpenses(plan::Plan& p) {
    p.OtherAnnual =
        Sum(p.OtherAmount1, p.OtherAmount2, p.OtherAmount3, p.OtherAmount4, p.OtherAmount5);
    // OtherAnnual must be formed first because it is a term here. The result is the repeating
    // amounts plus only this calendar year's events.
    p.OtherTotal = Sum(p.OtherAnnual, EventCosts(p, p.CalendarYear));
}

// Only students whose start year is the plan's calendar year count; students who started earlier
// add nothing.
void SumEducationExpenses(plan::Plan& p) { p.EducationExpenses = StartingStudentCosts(p); }

// Each event dated exactly calendarYear adds its cost, and two events of the same year both count.
// Example: 500 and 1500 in 2030 give 2000 for 2030. A year with no events gives 0.
Int64 EventCosts(const plan::Plan& p, Int64 calendarYear) {
    Int64 total = 0;
    for (const Event& event : EventsOf(p)) {
        if (event.year == calendarYear) total = Sum(total, event.cost);
    }
    return total;
}

// Same walk as EventCosts, matching each student's start year to the plan's calendar year.
Int64 StartingStudentCosts(const plan::Plan& p) {
    Int64 total = 0;
    for (const Student& student : StudentsOf(p)) {
        if (student.startYear == p.CalendarYear) total = Sum(total, student.cost);
    }
    return total;
}

// TotalTaxes is read as it stands, so new payroll or income taxes reach this total only after
// SumTaxes has run.
void SumAllExpenses(plan::Plan& p) {
    p.TotalExpenses = Sum(p.HomeExpenses, p.AutoExpenses, p.MedicalExpenses,
                          p.CommunicationExpenses, p.EntertainmentExpenses, p.FoodExpenses,
                          p.EducationExpenses, p.OtherExpenses, p.DebtPayment, p.TotalTaxes);
}

void EstimateFica(plan::Plan& p, TaxTotalView& total) {
    // Only a person working from the current age on pays payroll tax this year.
    const bool works1 = p.EmploymentAge1 == p.Age1;
    // No FactorCache is passed, so the default null is used.
    p.SocialSecurityTax1 = works1 ? SocialSecurityTax(p, p.Salary1) : 0;
    p.MedicareTax1 = works1 ? MedicareTax(p.Salary1) : 0;
    const bool works2 = p.EmploymentAge2 == p.Age2;
    p.SocialSecurityTax2 = works2 ? SocialSecurityTax(p, p.Salary2) : 0;
    p.MedicareTax2 = works2 ? MedicareTax(p.Salary2) : 0;
    // Forming the tax total last lets TotalTaxes and the shown field take up the payroll taxes
    // just set.
    SumTaxes(p, total);
}

// Person 2's payroll taxes always count, but person 2's federal and state taxes count only for the
// two separate filings. Example under joint filing: federal 9000, state 2000, Social Security 6200
// and Medicare 1450 for person 1 and zero for person 2 give 18650, whatever FederalTax2 holds.
void SumTaxes(plan::Plan& p, TaxTotalView& total) {
    p.TotalTaxes = Sum(p.FederalTax1, p.StateTax1, p.SocialSecurityTax1, p.MedicareTax1,
                       p.SocialSecurityTax2, p.MedicareTax2);
    // Under joint filing person 1's fields hold the joint taxes.
    if (plan::Is(p.FilingStatus, plan::FilingStatus::TwoSingles) ||
        plan::Is(p.FilingStatus, plan::FilingStatus::MarriedSeparately)) {
        p.TotalTaxes = Sum(p.TotalTaxes, p.FederalTax2, p.StateTax2);
    }
    // The view shows the same value that the plan now holds.
    total.ShowTaxTotal(p.TotalTaxes);
}

// Equity counts only while OwnsHomeNow holds; otherwise it is 0. Example: taxable 50000,
// tax-deferred 100000, debt 20000 and a 300000 home with a 200000 mortgage give 100000 equity and
// 230000 net worth.
void SumAssets(plan::Plan& p) {
    p.HomeAssets = OwnsHomeNow(p) ? CheckedSub(p.HomeValue, p.MortgageBalance) : 0;
    p.CurrentNetWorth =
        Sum(CheckedSub(Sum(p.TaxableBalance, p.TaxDeferredBalance), p.CurrentDebt), p.HomeAssets);
}

}  // namespace engine
