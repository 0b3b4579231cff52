// The sample plans of the distribution: they load and save unchanged, together cover every home
// and filing status, and forecast as their reviewed golden tables say.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>
#include <string>

#include "planner/engine/driver.hpp"
#include "planner/plan/plan_file.hpp"
#include "tests/engine/engine_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;

// The plans are read from the dist folder under the source root; the golden tables take their file
// names from these names without the extension.
const std::array<const char*, 6> SamplePlans = {"Double.plan",  "Lower.plan",   "Higher.plan",
                                                "Married.plan", "Single1.plan", "Single2.plan"};

// Paths resolve against the folder named by the environment variable, or against the working
// directory when it is unset.
fs::path SourceDir() {
    const char* dir = std::getenv("KESTROVA_SOURCE_DIR");
    return dir != nullptr ? fs::path(dir) : fs::path(".");
}

// The plan and its working state land in the fixture; the edit slots are a local that no test here
// inspects.
void Load(engine_test::EngineFixture& f, const char* name) {
    plan::HomeEditSlots slots;
    ASSERT_TRUE(plan::LoadPlan(f.plan, f.working, slots, (SourceDir() / "dist" / name).string()));
}

// One line per year: the index, the calendar year, person 1's age and the 24 fields in order.
std::string ForecastTable(const plan::Plan& p, const plan::Forecast& forecast) {
    // The header names must stay in the same order as the values at the line that lists them per
    // year, since each row is read against the header by position.
    static const char* const Fields[] = {
        "NetWorth",     "TaxDeferred",     "Taxable",        "HomeEquity",
        "OtherDebt",    "Expenses",        "IncomeTaxes",    "PropertyTax",
        "Income",       "Salaries",        "Pensions",       "SocialSecurity",
        "InvestReturn", "Distribution",    "Mortgage",       "MortgagePayment",
        "Property",     "DebtPayments",    "ConsumerDebt",   "ConsumerDebtYears",
        "TaxableDraw",  "TaxDeferredDraw", "HomeEquityDraw", "UnfundedShortfall"};
    std::ostringstream out;
    out << "year calendar age";
    for (const char* field : Fields) out << ' ' << field;
    out << '\n';
    // The rows run until person 1 turns 90: the age is Age1 + i - 1, so for Age1 = 40 the last row
    // is i = 51.
    for (int i = 1; i <= 91 - p.Age1; ++i) {
        const plan::ForecastYear& y = forecast[i];
        const rtl::Int64 values[] = {
            y.NetWorth,     y.TaxDeferred,     y.Taxable,        y.HomeEquity,
            y.OtherDebt,    y.Expenses,        y.IncomeTaxes,    y.PropertyTax,
            y.Income,       y.Salaries,        y.Pensions,       y.SocialSecurity,
            y.InvestReturn, y.Distribution,    y.Mortgage,       y.MortgagePayment,
            y.Property,     y.DebtPayments,    y.ConsumerDebt,   y.ConsumerDebtYears,
            y.TaxableDraw,  y.TaxDeferredDraw, y.HomeEquityDraw, y.UnfundedShortfall};
        // Fixed widths for the first three columns and single spaces between values; the golden
        // files are compared byte for byte, so any change of layout means writing every table
        // afresh.
        out << std::setw(4) << i << ' ' << std::setw(8) << p.CalendarYear + i - 1 << ' '
            << std::setw(3) << p.Age1 + i - 1;
        for (const rtl::Int64 value : values) out << ' ' << value;
        out << '\n';
    }
    return out.str();
}

TEST(SamplePlans, LoadAndSaveByteForByte) {
    testing_support::TempFolder folder;
    for (const char* name : SamplePlans) {
        engine_test::EngineFixture f;
        Load(f, name);
        // Each plan is saved into the temporary folder under its own name and then compared with
        // the distributed file.
        const std::string copy = folder.Path(name);
        plan::SavePlan(f.plan, copy);
        EXPECT_EQ(ReadBytes(copy), ReadBytes(SourceDir() / "dist" / name)) << name;
    }
}

TEST(SamplePlans, CoverEveryHomeAndFilingStatus) {
    std::set<int> homeStatuses;
    std::set<int> filingStatuses;
    for (const char* name : SamplePlans) {
        engine_test::EngineFixture f;
        Load(f, name);
        homeStatuses.insert(f.plan.HomeStatus);
        filingStatuses.insert(f.plan.FilingStatus);
        const plan::Plan& p = f.plan;
        for (const rtl::Money total :
             {p.HomeExpenses, p.AutoExpenses, p.MedicalExpenses, p.CommunicationExpenses,
              p.EntertainmentExpenses, p.FoodExpenses, p.OtherAnnual}) {
            EXPECT_GT(total, 0) << name;
        }
    }
    // Both the home statuses 1 to 5 and the filing statuses 1 to 4 must each appear in at least
    // one sample plan.
    EXPECT_EQ(homeStatuses, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(filingStatuses, (std::set<int>{1, 2, 3, 4}));
}

TEST(SamplePlans, ForecastHoldsItsIdentitiesEveryYear) {
    for (const char* name : SamplePlans) {
        engine_test::EngineFixture f;
        Load(f, name);
        engine::Recalculate(f.context);
        EXPECT_EQ(f.view.Errors, 0) << name;
        for (int i = 1; i <= 91 - f.plan.Age1; ++i) {
            const plan::ForecastYear& y = f.forecast[i];
            EXPECT_EQ(y.NetWorth, y.TaxDeferred + y.Taxable + y.HomeEquity - y.OtherDebt)
                << name << ", year " << i;
            EXPECT_EQ(y.Income,
                      y.Salaries + y.Pensions + y.SocialSecurity + y.InvestReturn + y.Distribution)
                << name << ", year " << i;
            EXPECT_EQ(y.HomeEquity, y.Property - y.Mortgage) << name << ", year " << i;
            if (i > 1) {
                const plan::ForecastYear& prev = f.forecast[i - 1];
                // The draws of one year come out of the next year's taxable balance; a negative
                // draw, a surplus, raises it.
                EXPECT_EQ(y.Taxable, prev.Taxable - prev.TaxableDraw) << name << ", year " << i;
            }
        }
    }
}

// Set KESTROVA_UPDATE_GOLDEN=1 to write the tables afresh, then review every change.
TEST(SamplePlans, ForecastMatchesGoldenTable) {
    // Any value of the variable turns updating on, even 0, since only its presence is checked.
    const bool update = std::getenv("KESTROVA_UPDATE_GOLDEN") != nullptr;
    for (const char* name : SamplePlans) {
        engine_test::EngineFixture f;
        Load(f, name);
        engine::Recalculate(f.context);
        const std::string table = ForecastTable(f.plan, f.forecast);
        const fs::path golden = SourceDir() / "tests" / "fixtures" / "golden" /
                                (fs::path(name).stem().string() + ".txt");
        if (update) {
            fs::create_directories(golden.parent_path());
            // Binary mode keeps the bytes exactly as built; the comparison that follows then reads
            // back the table just written.
            std::ofstream(golden, std::ios::binary) << table;
        }
        EXPECT_EQ(table, ReadBytes(golden)) << name;
    }
}

}  // namespace
