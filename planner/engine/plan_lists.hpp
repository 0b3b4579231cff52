// The plan's cars, students and events as short lists, and a person's amounts, so that one
// piece of code serves each kind.
#pragma once

#include <array>

#include "planner/engine/factors.hpp"
#include "planner/plan/plan.hpp"
#include "platform/rtl/types.hpp"

namespace engine {

// One car's years owned, years left and cost as the plan holds them; CarsOf fills three.
struct Car {
    rtl::Int64 yearsHad;
    rtl::Int64 yearsLeft;
    rtl::Int64 cost;
};

// ForecastOtherDebt compares endYear with the calendar year: the loan starts as debt at endYear
// and is repaid with level payments for debtYears years.
struct Student {
    rtl::Int64 startYear;
    rtl::Int64 endYear;
    rtl::Int64 cost;
    rtl::Int64 debt;
    rtl::Int64 debtYears;
};

struct Event {
    rtl::Int64 year;
    rtl::Int64 cost;
};

// One person's amounts and ages, so that tax code written once serves either person.
struct PersonAmounts {
    rtl::Money salary;
    rtl::Money pension;
    rtl::Money socialSecurity;
    rtl::Money taxDeferredContribution;
    rtl::Integer age;
    rtl::Integer retirementAge;
};

// Any value other than Person::One yields person 2's amounts.
inline PersonAmounts AmountsOf(const plan::Plan& p, Person person) {
    if (person == Person::One) {
        return {p.Salary1, p.Pension1,      p.SocialSecurity1, p.TaxDeferredContribution1,
                p.Age1,    p.RetirementAge1};
    }
    return {p.Salary2, p.Pension2,      p.SocialSecurity2, p.TaxDeferredContribution2,
            p.Age2,    p.RetirementAge2};
}

inline std::array<Car, 3> CarsOf(const plan::Plan& p) {
    return {{{p.CarYearsHad1, p.CarYearsLeft1, p.CarCost1},
             {p.CarYearsHad2, p.CarYearsLeft2, p.CarCost2},
             {p.CarYearsHad3, p.CarYearsLeft3, p.CarCost3}}};
}

// Element n is student n + 1, the order StudentLoansOf keeps, so index n pairs a student with its
// loan balance.
inline std::array<Student, 3> StudentsOf(const plan::Plan& p) {
    return {{{p.StudentStartYear1, p.StudentEndYear1, p.StudentCost1, p.StudentDebt1,
              p.StudentDebtYears1},
             {p.StudentStartYear2, p.StudentEndYear2, p.StudentCost2, p.StudentDebt2,
              p.StudentDebtYears2},
             {p.StudentStartYear3, p.StudentEndYear3, p.StudentCost3, p.StudentDebt3,
              p.StudentDebtYears3}}};
}

// The running loan balances, in the order of StudentsOf.
inline std::array<rtl::Money*, 3> StudentLoansOf(plan::EngineWorking& w) {
    // The pointers address fields of w itself, so writes through them change the working balances
    // and last only as long as w does.
    return {&w.StudentLoan1, &w.StudentLoan2, &w.StudentLoan3};
}

inline std::array<Event, 5> EventsOf(const plan::Plan& p) {
    return {{{p.EventYear1, p.EventCost1},
             {p.EventYear2, p.EventCost2},
             {p.EventYear3, p.EventCost3},
             {p.EventYear4, p.EventCost4},
             {p.EventYear5, p.EventCost5}}};
}

}  // namespace engine
