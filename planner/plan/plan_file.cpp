// The plan file's reader and writer, both walking one table of lines.
#include "planner/plan/plan_file.hpp"

#include <algorithm>
#include <array>
#include <variant>
#include <vector>

#include "planner/plan/default_plan.hpp"
#include "platform/rtl/conversions.hpp"
#include "platform/rtl/cp1252.hpp"
#include "platform/rtl/exceptions.hpp"

namespace plan {
namespace {

// A line's member and, through the member's type, its kind: text, the second-person flag
// ("2" or "1"), a 32-bit integer, a 64-bit amount or year, a rate.
using Line =
    std::variant<std::string Plan::*, bool Plan::*, Integer Plan::*, Int64 Plan::*, Rate Plan::*>;

// clang-format off
constexpr std::array<Line, 166> Lines = {
    &Plan::PlanFileName, &Plan::SecondPerson,
    &Plan::Name1, &Plan::Age1, &Plan::RetirementAge1, &Plan::SocialSecurityAge1,
    &Plan::Name2, &Plan::Age2, &Plan::RetirementAge2, &Plan::SocialSecurityAge2,
    &Plan::HomeExpenses, &Plan::AutoExpenses, &Plan::MedicalExpenses,
    &Plan::CommunicationExpenses, &Plan::EntertainmentExpenses, &Plan::FoodExpenses,
    &Plan::EducationExpenses, &Plan::OtherExpenses, &Plan::TotalExpenses,
    &Plan::EmploymentAge1, &Plan::Salary1, &Plan::TaxDeferredContribution1, &Plan::PensionAge1,
    &Plan::Pension1, &Plan::SocialSecurity1,
    &Plan::EmploymentAge2, &Plan::Salary2, &Plan::TaxDeferredContribution2, &Plan::PensionAge2,
    &Plan::Pension2, &Plan::SocialSecurity2,
    &Plan::AnnualRent,
    &Plan::TaxableBalance, &Plan::TaxDeferredBalance, &Plan::CurrentDebt, &Plan::DebtPayment,
    &Plan::DebtYears, &Plan::HomeAssets, &Plan::CurrentNetWorth,
    &Plan::FilingStatus,
    &Plan::FederalTax1, &Plan::StateTax1, &Plan::SocialSecurityTax1, &Plan::MedicareTax1,
    &Plan::FederalTax2, &Plan::StateTax2, &Plan::SocialSecurityTax2, &Plan::MedicareTax2,
    &Plan::TotalTaxes,
    &Plan::CalendarYear,
    &Plan::InflationRate, &Plan::MortgageRate, &Plan::RealEstateGrowth, &Plan::TaxableReturn,
    &Plan::TaxDeferredReturn, &Plan::SalaryGrowth1, &Plan::SalaryGrowth2, &Plan::PensionCola1,
    &Plan::PensionCola2, &Plan::RetirementReduction,
    &Plan::HomeInsurance, &Plan::HomeUtilities, &Plan::HomeSupplies, &Plan::HomeRepairs,
    &Plan::HomeMiscellaneous, &Plan::HousingPayment, &Plan::RealEstateTax, &Plan::HomeTotal,
    &Plan::AutoMaintenance, &Plan::AutoInsurance, &Plan::AutoFuel,
    &Plan::CarYearsHad1, &Plan::CarYearsLeft1, &Plan::CarCost1,
    &Plan::CarYearsHad2, &Plan::CarYearsLeft2, &Plan::CarCost2,
    &Plan::CarYearsHad3, &Plan::CarYearsLeft3, &Plan::CarCost3,
    &Plan::AutoTotal,
    &Plan::MedicalPremiums1, &Plan::MedicalCopays1, &Plan::DrugCosts1, &Plan::MedicalCosts1,
    &Plan::MedicalPremiums2, &Plan::MedicalCopays2, &Plan::DrugCosts2, &Plan::MedicalCosts2,
    &Plan::MedicalTotal,
    &Plan::HomePhone, &Plan::CellPhones, &Plan::Television, &Plan::InternetAccess,
    &Plan::ElectronicGear, &Plan::SoftwarePurchases, &Plan::CommunicationMiscellaneous,
    &Plan::CommunicationTotal,
    &Plan::Vacations, &Plan::Restaurants, &Plan::Hobbies, &Plan::FunMiscellaneous,
    &Plan::GiftsToFamily, &Plan::GiftsToFriends, &Plan::GiftsToCharity,
    &Plan::GiftsMiscellaneous, &Plan::EntertainmentTotal,
    &Plan::Groceries, &Plan::DryCleaning, &Plan::Clothes, &Plan::Grooming, &Plan::PocketCash,
    &Plan::LifeInsurance, &Plan::PersonalMiscellaneous, &Plan::FoodTotal,
    &Plan::StudentStartYear1, &Plan::StudentEndYear1, &Plan::StudentCost1, &Plan::StudentDebt1,
    &Plan::StudentDebtYears1,
    &Plan::StudentStartYear2, &Plan::StudentEndYear2, &Plan::StudentCost2, &Plan::StudentDebt2,
    &Plan::StudentDebtYears2,
    &Plan::StudentStartYear3, &Plan::StudentEndYear3, &Plan::StudentCost3, &Plan::StudentDebt3,
    &Plan::StudentDebtYears3,
    &Plan::OtherName1, &Plan::OtherName2, &Plan::OtherName3, &Plan::OtherName4,
    &Plan::OtherName5,
    &Plan::OtherAmount1, &Plan::OtherAmount2, &Plan::OtherAmount3, &Plan::OtherAmount4,
    &Plan::OtherAmount5,
    &Plan::OtherTotal,
    &Plan::HomeStatus, &Plan::HomeValue, &Plan::HomeTax, &Plan::MortgageBalance,
    &Plan::MortgageYears, &Plan::YearsToMove, &Plan::NewHomePrice, &Plan::NewMortgage,
    &Plan::NewHomeTax,
    &Plan::EventName1, &Plan::EventName2, &Plan::EventName3, &Plan::EventName4,
    &Plan::EventName5,
    &Plan::EventYear1, &Plan::EventYear2, &Plan::EventYear3, &Plan::EventYear4,
    &Plan::EventYear5,
    &Plan::EventCost1, &Plan::EventCost2, &Plan::EventCost3, &Plan::EventCost4,
    &Plan::EventCost5,
    &Plan::OtherAnnual,
};
// clang-format on

// Every plan file has the core lines; the events and then OtherAnnual may be missing.
constexpr std::size_t CoreLines = 150;
constexpr std::size_t EventLines = 165;

// Far beyond any plan the program writes; a larger file or line is not a plan and would only
// cost memory and time.
constexpr std::uintmax_t MaxPlanFileSize = 1 << 20;

struct LineText {
    std::string operator()(const std::string& text) const {
        // A line break inside a text would shift every later line.
        std::string line = text;
        std::replace(line.begin(), line.end(), '\r', ' ');
        std::replace(line.begin(), line.end(), '\n', ' ');
        // A text longer than a plan line can be would make the file unreadable.
        line = rtl::Utf8ToCp1252(line);
        line.resize(std::min(line.size(), MaxLineLength));
        return line;
    }
    std::string operator()(bool flag) const { return flag ? "2" : "1"; }
    std::string operator()(Integer value) const { return rtl::IntToStr(value); }
    std::string operator()(Int64 value) const { return rtl::IntToStr(value); }
    std::string operator()(Rate value) const { return rtl::FloatToStr(value); }
};

std::string WriteLine(const Plan& plan, const Line& line) {
    return std::visit([&](auto member) { return LineText{}(plan.*member); }, line);
}

// An amount or event year: beyond 32 bits in decimal, as the pages let the user type such
// amounts; a hexadecimal number stays the 32-bit conversion's, an unsigned pattern of at most
// eight digits ("xFFFFFFFF" is -1).
Int64 ReadWide(const std::string& text) {
    if (text.find_first_of("$xX") != std::string::npos) return rtl::StrToInt(text);
    return rtl::StrToInt64(text);
}

void ReadLine(Plan& plan, const Line& line, const std::string& fileText) {
    const std::string text = rtl::Cp1252ToUtf8(fileText);
    std::visit(
        [&](auto member) {
            auto& value = plan.*member;
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                value = text;
            } else if constexpr (std::is_same_v<T, bool>) {
                value = rtl::StrToInt(text) == 2;
            } else if constexpr (std::is_same_v<T, Rate>) {
                value = rtl::StrToFloat(text);
            } else if constexpr (std::is_same_v<T, Int64>) {
                value = ReadWide(text);
            } else {
                value = rtl::StrToInt(text);
            }
        },
        line);
}

}  // namespace

void SavePlan(Plan& plan, const std::string& fileName, os::Sync sync) {
    Plan saved = plan;
    saved.PlanFileName = os::NamePart(fileName);
    std::vector<std::string> lines;
    lines.reserve(Lines.size());
    for (const Line& line : Lines) lines.push_back(WriteLine(saved, line));
    os::WriteTextFile(fileName, lines, sync);
    plan.PlanFileName = saved.PlanFileName;
}

bool LoadPlan(Plan& plan, EngineWorking& working, HomeEditSlots& slots,
              const std::string& fileName) {
    const std::string path = os::ResolveFileName(fileName);
    if (!os::FileExists(path)) return false;
    os::TextFileReader reader(path);
    if (reader.Size() > MaxPlanFileSize)
        throw rtl::EConvertError("The plan file is larger than 1 MiB.");

    // Read into copies, so that a file that fails to load leaves everything as it was.
    Plan loaded;
    EngineWorking loadedWorking = working;
    HomeEditSlots loadedSlots = slots;
    DefaultPlan(loaded, loadedWorking, loadedSlots);
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        if (i == CoreLines && reader.AtEnd()) break;
        if (i == EventLines && reader.AtEnd()) break;
        const std::string line = reader.ReadLine();
        if (line.size() > MaxLineLength)
            throw rtl::EConvertError("Line " + std::to_string(i + 1) +
                                     " of the plan file is longer than 4096 characters.");
        ReadLine(loaded, Lines[i], line);
    }

    // The plan is the file it was read from: a copy or a renamed file is not the plan its line 1
    // names, and a Yes to the save question must write into the file the user chose.
    loaded.PlanFileName = os::NamePart(path);
    // The forecast has room from age 11 only; the personal data page holds the age to
    // YoungestAge..LastForecastAge.
    loaded.Age1 = std::clamp<Integer>(loaded.Age1, YoungestAge, LastForecastAge);

    plan = std::move(loaded);
    working = loadedWorking;
    slots = std::move(loadedSlots);
    return true;
}

}  // namespace plan
