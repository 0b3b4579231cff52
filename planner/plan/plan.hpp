// The household plan, the yearly forecast records and the engine's working values.
#pragma once

#include <array>
#include <string>

#include "platform/rtl/types.hpp"

namespace plan {

using rtl::Int64;
using rtl::Integer;
using rtl::Money;
using rtl::Rate;

// The 166 values of one plan, in the order of the plan file's lines.
struct Plan {
    // Plan name and persons
    std::string PlanFileName;
    bool SecondPerson = false;
    std::string Name1;
    Integer Age1 = 0;
    Integer RetirementAge1 = 0;
    Integer SocialSecurityAge1 = 0;
    std::string Name2;
    Integer Age2 = 0;
    Integer RetirementAge2 = 0;
    Integer SocialSecurityAge2 = 0;

    // Expense summary
    Money HomeExpenses = 0;
    Money AutoExpenses = 0;
    Money MedicalExpenses = 0;
    Money CommunicationExpenses = 0;
    Money EntertainmentExpenses = 0;
    Money FoodExpenses = 0;
    Money EducationExpenses = 0;
    Money OtherExpenses = 0;
    Money TotalExpenses = 0;

    // Income
    Integer EmploymentAge1 = 0;
    Money Salary1 = 0;
    Money TaxDeferredContribution1 = 0;
    Integer PensionAge1 = 0;
    Money Pension1 = 0;
    Money SocialSecurity1 = 0;
    Integer EmploymentAge2 = 0;
    Money Salary2 = 0;
    Money TaxDeferredContribution2 = 0;
    Integer PensionAge2 = 0;
    Money Pension2 = 0;
    Money SocialSecurity2 = 0;

    // Rent, assets and debt
    Money AnnualRent = 0;
    Money TaxableBalance = 0;
    Money TaxDeferredBalance = 0;
    Money CurrentDebt = 0;
    Money DebtPayment = 0;
    Integer DebtYears = 0;
    Money HomeAssets = 0;
    Money CurrentNetWorth = 0;

    // Taxes
    Integer FilingStatus = 0;
    Money FederalTax1 = 0;
    Money StateTax1 = 0;
    Money SocialSecurityTax1 = 0;
    Money MedicareTax1 = 0;
    Money FederalTax2 = 0;
    Money StateTax2 = 0;
    Money SocialSecurityTax2 = 0;
    Money MedicareTax2 = 0;
    Money TotalTaxes = 0;

    // Calendar year and rates
    Integer CalendarYear = 0;
    Rate InflationRate = 0;
    Rate MortgageRate = 0;
    Rate RealEstateGrowth = 0;
    Rate TaxableReturn = 0;
    Rate TaxDeferredReturn = 0;
    Rate SalaryGrowth1 = 0;
    Rate SalaryGrowth2 = 0;
    Rate PensionCola1 = 0;
    Rate PensionCola2 = 0;
    Rate RetirementReduction = 0;

    // Home expenses
    Money HomeInsurance = 0;
    Money HomeUtilities = 0;
    Money HomeSupplies = 0;
    Money HomeRepairs = 0;
    Money HomeMiscellaneous = 0;
    Money HousingPayment = 0;
    Money RealEstateTax = 0;
    Money HomeTotal = 0;

    // Automobile expenses
    Money AutoMaintenance = 0;
    Money AutoInsurance = 0;
    Money AutoFuel = 0;
    Integer CarYearsHad1 = 0;
    Integer CarYearsLeft1 = 0;
    Money CarCost1 = 0;
    Integer CarYearsHad2 = 0;
    Integer CarYearsLeft2 = 0;
    Money CarCost2 = 0;
    Integer CarYearsHad3 = 0;
    Integer CarYearsLeft3 = 0;
    Money CarCost3 = 0;
    Money AutoTotal = 0;

    // Medical expenses
    Money MedicalPremiums1 = 0;
    Money MedicalCopays1 = 0;
    Money DrugCosts1 = 0;
    Money MedicalCosts1 = 0;
    Money MedicalPremiums2 = 0;
    Money MedicalCopays2 = 0;
    Money DrugCosts2 = 0;
    Money MedicalCosts2 = 0;
    Money MedicalTotal = 0;

    // Communication expenses
    Money HomePhone = 0;
    Money CellPhones = 0;
    Money Television = 0;
    Money InternetAccess = 0;
    Money ElectronicGear = 0;
    Money SoftwarePurchases = 0;
    Money CommunicationMiscellaneous = 0;
    Money CommunicationTotal = 0;

    // Entertainment and gifts
    Money Vacations = 0;
    Money Restaurants = 0;
    Money Hobbies = 0;
    Money FunMiscellaneous = 0;
    Money GiftsToFamily = 0;
    Money GiftsToFriends = 0;
    Money GiftsToCharity = 0;
    Money GiftsMiscellaneous = 0;
    Money EntertainmentTotal = 0;

    // Food and personal
    Money Groceries = 0;
    Money DryCleaning = 0;
    Money Clothes = 0;
    Money Grooming = 0;
    Money PocketCash = 0;
    Money LifeInsurance = 0;
    Money PersonalMiscellaneous = 0;
    Money FoodTotal = 0;

    // Students
    Integer StudentStartYear1 = 0;
    Integer StudentEndYear1 = 0;
    Money StudentCost1 = 0;
    Money StudentDebt1 = 0;
    Integer StudentDebtYears1 = 0;
    Integer StudentStartYear2 = 0;
    Integer StudentEndYear2 = 0;
    Money StudentCost2 = 0;
    Money StudentDebt2 = 0;
    Integer StudentDebtYears2 = 0;
    Integer StudentStartYear3 = 0;
    Integer StudentEndYear3 = 0;
    Money StudentCost3 = 0;
    Money StudentDebt3 = 0;
    Integer StudentDebtYears3 = 0;

    // Other annual expenses
    std::string OtherName1;
    std::string OtherName2;
    std::string OtherName3;
    std::string OtherName4;
    std::string OtherName5;
    Money OtherAmount1 = 0;
    Money OtherAmount2 = 0;
    Money OtherAmount3 = 0;
    Money OtherAmount4 = 0;
    Money OtherAmount5 = 0;
    Money OtherTotal = 0;

    // Home status
    Integer HomeStatus = 0;
    Money HomeValue = 0;
    Money HomeTax = 0;
    Money MortgageBalance = 0;
    Integer MortgageYears = 0;
    Integer YearsToMove = 0;
    Money NewHomePrice = 0;
    Money NewMortgage = 0;
    Money NewHomeTax = 0;

    // One-time special events
    std::string EventName1;
    std::string EventName2;
    std::string EventName3;
    std::string EventName4;
    std::string EventName5;
    Int64 EventYear1 = 0;
    Int64 EventYear2 = 0;
    Int64 EventYear3 = 0;
    Int64 EventYear4 = 0;
    Int64 EventYear5 = 0;
    Money EventCost1 = 0;
    Money EventCost2 = 0;
    Money EventCost3 = 0;
    Money EventCost4 = 0;
    Money EventCost5 = 0;
    Money OtherAnnual = 0;

    bool operator==(const Plan&) const = default;
};

// One forecast year: 23 amounts in the dollars of that year and one count of years.
struct ForecastYear {
    Int64 NetWorth = 0;
    Int64 TaxDeferred = 0;
    Int64 Taxable = 0;
    Int64 HomeEquity = 0;
    Int64 OtherDebt = 0;
    Int64 Expenses = 0;
    Int64 IncomeTaxes = 0;
    Int64 PropertyTax = 0;
    Int64 Income = 0;
    Int64 Salaries = 0;
    Int64 Pensions = 0;
    Int64 SocialSecurity = 0;
    Int64 InvestReturn = 0;
    Int64 Distribution = 0;
    Int64 Mortgage = 0;
    Int64 MortgagePayment = 0;
    Int64 Property = 0;
    Int64 DebtPayments = 0;
    Int64 ConsumerDebt = 0;
    Int64 ConsumerDebtYears = 0;
    Int64 TaxableDraw = 0;
    Int64 TaxDeferredDraw = 0;
    Int64 HomeEquityDraw = 0;
    Int64 UnfundedShortfall = 0;

    bool operator==(const ForecastYear&) const = default;
};

// The youngest current age a person has: the personal data page raises a lower one to it.
inline constexpr Integer YoungestAge = 15;
// The forecast runs until person 1 is this old.
inline constexpr Integer LastForecastAge = 90;

// The forecast's years for person 1 aged age1 now: this year up to LastForecastAge. In 64 bits,
// as an age that no page or plan file has checked may be anything.
constexpr Int64 ForecastYearCount(Integer age1) { return LastForecastAge + 1 - Int64{age1}; }

// The yearly records, numbered 1 to 80; element 1 is the plan's calendar year.
class Forecast {
  public:
    static constexpr int Size = 80;

    // Raises rtl::ERangeError outside 1..80.
    ForecastYear& operator[](int year);
    const ForecastYear& operator[](int year) const;

    bool operator==(const Forecast&) const = default;

  private:
    std::array<ForecastYear, Size> years_{};
};

// State the engine carries from one forecast year to the next within one recalculation.
struct EngineWorking {
    Money RentCost = 0;
    Money HomeFixedCost = 0;
    Money HomeUpkeepCost = 0;
    bool TaxDeferredExhausted = false;
    Money PropertyTaxBase = 0;
    Integer MortgageTerm = 0;
    Integer MortgageYearsLeft = 0;
    Money MortgagePrincipal = 0;
    Money MortgageLoan = 0;
    Money StudentLoan1 = 0;
    Money StudentLoan2 = 0;
    Money StudentLoan3 = 0;

    bool operator==(const EngineWorking&) const = default;
};

// The texts the home status page keeps across status changes; slot n is element n - 1.
using HomeEditSlots = std::array<std::string, 9>;

}  // namespace plan
