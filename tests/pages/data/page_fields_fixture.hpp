// The fixture of the field tables of the data and category pages: each table lists a page's
// fields by hand from its layout, and the tests in data_page_fields_test.cpp type into them,
// leave the page, save, open and show it again, and walk its tab stops.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "planner/pages/pages.hpp"
#include "planner/plan/number_text.hpp"
#include "tests/support/headless_planner.hpp"

namespace page_fields {

using plan::Plan;

using PlanValue = std::variant<std::monostate, rtl::Money Plan::*, rtl::Integer Plan::*,
                               rtl::Rate Plan::*, std::string Plan::*, bool Plan::*>;
using Value = std::variant<std::monostate, rtl::Money, rtl::Integer, rtl::Rate, std::string, bool>;

enum class Kind {
    Typed,   // an edit the user types into
    Shown,   // an edit or label the page writes and the user cannot type into
    Chosen,  // a radio button or check box the user checks
    Stop,    // a tab stop that fills no plan value
};

constexpr int NoTab = -1;

struct Row {
    const char* control;
    Kind kind;
    PlanValue value;
    std::string typed;  // what the user types, which is also what the page's fill shows
    // What the plan holds once the page is left; for a shown field, only where the read forms
    // its value anew.
    Value stored;
    Value before;     // a chosen control's value when the page opens: the choice changes it
    int tab = NoTab;  // the tab order of a stop on the form
};

template <class T>
Row Entry(const char* edit, T Plan::*value, std::string typed, std::type_identity_t<T> stored,
          int tab) {
    return {edit, Kind::Typed, value, std::move(typed), stored, {}, tab};
}
inline Row Entry(const char* edit, std::string Plan::*value, const std::string& typed, int tab) {
    return {edit, Kind::Typed, value, typed, typed, {}, tab};
}
template <class T>
Row Shown(const char* control, T Plan::*value) {
    return {control, Kind::Shown, value, {}, {}, {}, NoTab};
}
// A shown total that the read forms: the plan holds it once the page is left, and the page
// shows it from its next fill on.
template <class T>
Row Formed(const char* control, T Plan::*value, std::type_identity_t<T> stored) {
    return {control, Kind::Shown, value, {}, stored, {}, NoTab};
}
template <class T>
Row Choice(const char* control, T Plan::*value, std::type_identity_t<T> before,
           std::type_identity_t<T> chosen) {
    return {control, Kind::Chosen, value, {}, chosen, before, NoTab};
}
inline Row Stop(const char* control, int tab) { return {control, Kind::Stop, {}, {}, {}, {}, tab}; }

inline bool IsFormed(const Row& row) {
    return row.kind == Kind::Shown && !std::holds_alternative<std::monostate>(row.stored);
}

struct PageTable {
    const char* name;
    int page;
    const char* exit;  // the validated menu item the user leaves by
    std::vector<Row> rows;
    // An information box with Yes and No that the exit asks, answered No.
    const char* question = nullptr;
    // The expense summary's button that opens the page, for the pages opened only there.
    const char* opener = nullptr;
};

// A failing row names its table.
inline void PrintTo(const PageTable& table, std::ostream* out) { *out << table.name; }
inline std::string TableName(const testing::TestParamInfo<PageTable>& info) {
    return info.param.name;
}

inline Value ValueIn(const Plan& p, const PlanValue& value) {
    return std::visit(
        [&](auto member) -> Value {
            if constexpr (std::is_same_v<decltype(member), std::monostate>) {
                return {};
            } else {
                return p.*member;
            }
        },
        value);
}

inline void Store(Plan& p, const PlanValue& value, const Value& stored) {
    std::visit(
        [&](auto member) {
            if constexpr (!std::is_same_v<decltype(member), std::monostate>) {
                using T = std::remove_reference_t<decltype(p.*member)>;
                p.*member = std::get<T>(stored);
            }
        },
        value);
}

// A shown amount as the pages write it.
inline std::string TextOf(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return plan::FormatDollars(std::get<rtl::Money>(value));
}

// A household whose every value differs from what the tables type, with every age set so that
// no income defaults one, and with a distinct amount on every line of the expense summary.
inline void TwoPersonPlan(Plan& p) {
    p.SecondPerson = true;
    p.Name1 = "Ann Rowe";
    p.Name2 = "Bob Rowe";
    p.Age1 = 40;
    p.EmploymentAge1 = 40;
    p.RetirementAge1 = 65;
    p.PensionAge1 = 65;
    p.SocialSecurityAge1 = 70;
    p.Age2 = 38;
    p.EmploymentAge2 = 38;
    p.RetirementAge2 = 64;
    p.PensionAge2 = 66;
    p.SocialSecurityAge2 = 69;
    p.Salary1 = 60000;
    p.Salary2 = 50000;
    p.FilingStatus = 2;
    p.FederalTax1 = 4000;
    p.StateTax1 = 1000;
    p.FederalTax2 = 3000;
    p.StateTax2 = 500;
    p.CalendarYear = 2024;
    p.TaxableBalance = 80000;
    p.TaxDeferredBalance = 120000;
    p.CurrentDebt = 5000;
    p.DebtYears = 3;
    p.HomeStatus = 2;
    p.HomeValue = 300000;
    p.HomeTax = 4000;
    p.MortgageBalance = 150000;
    p.MortgageYears = 20;
    p.YearsToMove = 1;
    p.HomeInsurance = 1200;
    p.HomeUtilities = 2400;
    p.HousingPayment = 12000;
    p.AutoTotal = 2100;
    p.MedicalTotal = 3300;
    p.CommunicationTotal = 1400;
    p.EntertainmentTotal = 2600;
    p.FoodTotal = 7700;
    p.OtherTotal = 900;
    p.StudentStartYear1 = 2024;
    p.StudentCost1 = 4500;
    // A later event the user moves into the calendar year.
    p.EventYear1 = 2030;
}

class DataPageFieldsTest : public testing::TestWithParam<PageTable> {
  protected:
    DataPageFieldsTest() : planner(run.Planner()), p(planner.Plan) { TwoPersonPlan(p); }

    pages::DataPage& TablePage() const {
        return dynamic_cast<pages::DataPage&>(planner.PageWindow(GetParam().page));
    }
    template <class T>
    T& Control(pages::Page& page, const char* name) const {
        T* control = page.Find<T>(name);
        if (control == nullptr) throw std::runtime_error(std::string("no control ") + name);
        return *control;
    }
    template <class T>
    T& Control(const Row& row) const {
        return Control<T>(TablePage(), row.control);
    }
    // As a menu or the expense summary's button opens it, and the message loop's next turn,
    // where the pages that fill at their next paint are filled.
    void Open() {
        for (pages::Page* window : planner.Windows())
            if (window->Visible()) window->Hide();
        if (const char* opener = GetParam().opener) {
            planner.f1graph().LeaveTo(pages::ExpensePageNumber);
            planner.f4expense().Paint();
            run.App.RunPostedCalls();
            Control<ui::Button>(planner.f4expense(), opener).UserClick();
        } else {
            planner.f1graph().LeaveTo(GetParam().page);
        }
        TablePage().Paint();
        run.App.RunPostedCalls();
    }
    // The choices come first: they decide which rows the page shows.
    void OpenAndChoose() {
        for (const Row& row : GetParam().rows)
            if (row.kind == Kind::Chosen) Store(p, row.value, row.before);
        Open();
        for (const Row& row : GetParam().rows) {
            if (row.kind != Kind::Chosen) continue;
            if (auto* box = TablePage().Find<ui::CheckBox>(row.control)) {
                if (!box->Checked()) box->UserClick();
            } else {
                Control<ui::RadioButton>(row).UserClick();
            }
        }
    }
    std::string Displayed(const Row& row) const {
        if (auto* edit = TablePage().Find<ui::Edit>(row.control)) return edit->Text();
        return Control<ui::Label>(row).Caption();
    }
    // Each field shown shows its plan value as the plan holds it now; once the page is read, a
    // total the read formed waits for the next fill.
    void ExpectShownValues(bool read = false) const {
        for (const Row& row : GetParam().rows) {
            if (row.kind != Kind::Shown || (read && IsFormed(row))) continue;
            EXPECT_EQ(Displayed(row), TextOf(ValueIn(p, row.value))) << row.control;
            if (auto* edit = TablePage().Find<ui::Edit>(row.control)) {
                EXPECT_TRUE(edit->ReadOnly()) << row.control;
            }
        }
    }
    void ExpectStoredValues(const char* when) const {
        for (const Row& row : GetParam().rows) {
            if (row.kind == Kind::Typed || row.kind == Kind::Chosen || IsFormed(row)) {
                EXPECT_EQ(ValueIn(p, row.value), row.stored) << row.control << " " << when;
            }
        }
    }

    test_support::HeadlessPlanner run;
    pages::Planner& planner;
    Plan& p;
};

}  // namespace page_fields
