// Each of the plan file's 166 lines, read from and written to the place the file format gives
// it, and the edges of what the reader accepts: a file whose every line holds its own value, so
// that two lines exchanged in the reader or the writer show, also when they are exchanged in both.
#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "planner/plan/plan_file.hpp"
#include "tests/plan/plan_file_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace plan {
namespace {

using namespace plan_file_test;

using Member =
    std::variant<std::string Plan::*, bool Plan::*, Integer Plan::*, Int64 Plan::*, Rate Plan::*>;
using Value = std::variant<std::string, bool, Integer, Int64, Rate>;

// One row of the table: the file line's 1-based number, the member's name for messages, a pointer
// to the member in Plan, and the value the fixture stores on that line.
struct Line {
    int number;
    const char* name;
    Member member;
    Value value;
};

// The value parameter uses std::type_identity_t, so T is deduced from the member pointer alone. A
// literal such as 47 or a string then converts to the member's own type, and Value holds exactly
// the alternative that FixturePlan later asks for.
template <class T>
Line At(int number, const char* name, T Plan::*member, std::type_identity_t<T> value) {
    return {number, name, member, value};
}

// The fixture's name; line 1 holds another, which the plan does not take: it is the file it
// was read from.
const char* const FixtureName = "distinct_lines.plan";

// What each line of the fixture holds, in the file format's order. Every line differs from every
// other, no value is that of either starting plan, and the derived totals need not add up: the
// reader computes nothing.
#define LINE(number, member, value) At(number, #member, &Plan::member, value)
// Rows must run in line order with no gaps. The tests index this table by line number minus one
// and check that before relying on it.
const std::vector<Line> Lines = {
    LINE(1, PlanFileName, "Hollis Family.plan"),
    LINE(2, SecondPerson, false),
    LINE(3, Name1, "Zo\u00EB Hollis"),
    LINE(4, Age1, 47),
    LINE(5, RetirementAge1, 63),
    LINE(6, SocialSecurityAge1, 67),
    LINE(7, Name2, "Rafe Hollis\u2013Ng"),
    LINE(8, Age2, 44),
    LINE(9, RetirementAge2, 61),
    LINE(10, SocialSecurityAge2, 68),
    LINE(11, HomeExpenses, 26415),
    LINE(12, AutoExpenses, 6230),
    LINE(13, MedicalExpenses, 7185),
    LINE(14, CommunicationExpenses, 3840),
    LINE(15, EntertainmentExpenses, 10770),
    LINE(16, FoodExpenses, 12655),
    LINE(17, EducationExpenses, 9020),
    LINE(18, OtherExpenses, 1535),
    LINE(19, TotalExpenses, 98765),
    LINE(20, EmploymentAge1, 48),
    LINE(21, Salary1, 85250),
    LINE(22, TaxDeferredContribution1, 6150),
    LINE(23, PensionAge1, 65),
    LINE(24, Pension1, 12340),
    LINE(25, SocialSecurity1, 23460),
    LINE(26, EmploymentAge2, 45),
    LINE(27, Salary2, 61375),
    LINE(28, TaxDeferredContribution2, 4280),
    LINE(29, PensionAge2, 66),
    LINE(30, Pension2, 9870),
    LINE(31, SocialSecurity2, 18190),
    LINE(32, AnnualRent, 14520),
    LINE(33, TaxableBalance, 83275),
    LINE(34, TaxDeferredBalance, 142610),
    LINE(35, CurrentDebt, 7430),
    LINE(36, DebtPayment, 2585),
    LINE(37, DebtYears, 6),
    LINE(38, HomeAssets, 224150),
    LINE(39, CurrentNetWorth, 442455),
    LINE(40, FilingStatus, 3),
    LINE(41, FederalTax1, 7150),
    LINE(42, StateTax1, 2355),
    LINE(43, SocialSecurityTax1, 5286),
    LINE(44, MedicareTax1, 1236),
    LINE(45, FederalTax2, 5945),
    LINE(46, StateTax2, 1745),
    LINE(47, SocialSecurityTax2, 3805),
    LINE(48, MedicareTax2, 890),
    LINE(49, TotalTaxes, 28412),
    LINE(50, CalendarYear, 2029),
    LINE(51, InflationRate, 3.1L),
    LINE(52, MortgageRate, 6.875L),
    LINE(53, RealEstateGrowth, -0.25L),
    LINE(54, TaxableReturn, 2.2L),
    LINE(55, TaxDeferredReturn, 3.45L),
    LINE(56, SalaryGrowth1, 1.25L),
    LINE(57, SalaryGrowth2, 0.75L),
    LINE(58, PensionCola1, 0.5L),
    LINE(59, PensionCola2, 1.8L),
    LINE(60, RetirementReduction, 12.5L),
    LINE(61, HomeInsurance, 1215),
    LINE(62, HomeUtilities, 2460),
    LINE(63, HomeSupplies, 845),
    LINE(64, HomeRepairs, 1530),
    LINE(65, HomeMiscellaneous, 395),
    LINE(66, HousingPayment, 16380),
    LINE(67, RealEstateTax, 5310),
    LINE(68, HomeTotal, 28135),
    LINE(69, AutoMaintenance, 1140),
    LINE(70, AutoInsurance, 1680),
    LINE(71, AutoFuel, 2070),
    LINE(72, CarYearsHad1, 5),
    LINE(73, CarYearsLeft1, 11),
    LINE(74, CarCost1, 24500),
    LINE(75, CarYearsHad2, 9),
    LINE(76, CarYearsLeft2, 13),
    LINE(77, CarCost2, 21750),
    LINE(78, CarYearsHad3, 2),
    LINE(79, CarYearsLeft3, 14),
    LINE(80, CarCost3, 18950),
    LINE(81, AutoTotal, 6385),
    LINE(82, MedicalPremiums1, 2340),
    LINE(83, MedicalCopays1, 415),
    LINE(84, DrugCosts1, 620),
    LINE(85, MedicalCosts1, 735),
    LINE(86, MedicalPremiums2, 2185),
    LINE(87, MedicalCopays2, 360),
    LINE(88, DrugCosts2, 540),
    LINE(89, MedicalCosts2, 810),
    LINE(90, MedicalTotal, 8005),
    LINE(91, HomePhone, 420),
    LINE(92, CellPhones, 1260),
    LINE(93, Television, 960),
    LINE(94, InternetAccess, 780),
    LINE(95, ElectronicGear, 575),
    LINE(96, SoftwarePurchases, 235),
    LINE(97, CommunicationMiscellaneous, 145),
    LINE(98, CommunicationTotal, 4375),
    LINE(99, Vacations, 4850),
    LINE(100, Restaurants, 2640),
    LINE(101, Hobbies, 1175),
    LINE(102, FunMiscellaneous, 430),
    LINE(103, GiftsToFamily, 1320),
    LINE(104, GiftsToFriends, 465),
    LINE(105, GiftsToCharity, 1950),
    LINE(106, GiftsMiscellaneous, 285),
    LINE(107, EntertainmentTotal, 13115),
    LINE(108, Groceries, 8740),
    LINE(109, DryCleaning, 310),
    LINE(110, Clothes, 1865),
    LINE(111, Grooming, 690),
    LINE(112, PocketCash, 1040),
    LINE(113, LifeInsurance, 1425),
    LINE(114, PersonalMiscellaneous, 265),
    LINE(115, FoodTotal, 14335),
    LINE(116, StudentStartYear1, 2030),
    LINE(117, StudentEndYear1, 2034),
    LINE(118, StudentCost1, 18600),
    LINE(119, StudentDebt1, 27500),
    LINE(120, StudentDebtYears1, 10),
    LINE(121, StudentStartYear2, 2032),
    LINE(122, StudentEndYear2, 2036),
    LINE(123, StudentCost2, 19850),
    LINE(124, StudentDebt2, 31200),
    LINE(125, StudentDebtYears2, 12),
    LINE(126, StudentStartYear3, 2035),
    LINE(127, StudentEndYear3, 2039),
    LINE(128, StudentCost3, 21400),
    LINE(129, StudentDebt3, 34750),
    LINE(130, StudentDebtYears3, 8),
    LINE(131, OtherName1, "Piano lessons"),
    LINE(132, OtherName2, "Club dues"),
    LINE(133, OtherName3, "Pet care"),
    LINE(134, OtherName4, "Allotment"),
    LINE(135, OtherName5, "Caf\u00E9 club \u20AC"),
    LINE(136, OtherAmount1, 1860),
    LINE(137, OtherAmount2, 555),
    LINE(138, OtherAmount3, 1230),
    LINE(139, OtherAmount4, 375),
    LINE(140, OtherAmount5, 615),
    LINE(141, OtherTotal, 4620),
    LINE(142, HomeStatus, 4),
    LINE(143, HomeValue, 412000),
    LINE(144, HomeTax, 5290),
    LINE(145, MortgageBalance, 188000),
    LINE(146, MortgageYears, 17),
    LINE(147, YearsToMove, 7),
    LINE(148, NewHomePrice, 275000),
    LINE(149, NewMortgage, 120000),
    LINE(150, NewHomeTax, 3905),
    LINE(151, EventName1, "Silver wedding"),
    LINE(152, EventName2, "New roof"),
    LINE(153, EventName3, "Sabbatical"),
    LINE(154, EventName4, "Sailing boat"),
    LINE(155, EventName5, "Daughter\u2019s wedding"),
    LINE(156, EventYear1, 2033),
    LINE(157, EventYear2, 2037),
    LINE(158, EventYear3, 2038),
    LINE(159, EventYear4, 2040),
    LINE(160, EventYear5, 2042),
    LINE(161, EventCost1, 12500),
    LINE(162, EventCost2, 16800),
    LINE(163, EventCost3, 22000),
    LINE(164, EventCost4, 38500),
    LINE(165, EventCost5, 26750),
    LINE(166, OtherAnnual, 4660),
};
#undef LINE

// Reads the member the pointer names and wraps it in the variant alternative of that member's
// type. Two values taken from the same member therefore compare as the same alternative.
Value ValueIn(const Plan& p, const Member& member) {
    return std::visit([&](auto m) -> Value { return p.*m; }, member);
}

// The plan the fixture holds, every value set from the table above.
Plan FixturePlan() {
    // Starts from a default-constructed Plan, so any member the table does not name keeps its
    // default. The whole-plan comparison in the load test catches such a member.
    Plan p;
    for (const Line& line : Lines) {
        std::visit(
            [&](auto m) {
                using T = std::remove_reference_t<decltype(p.*m)>;
                // std::get<T> asks for the type At stored, so each assignment copies the row's
                // value unchanged.
                p.*m = std::get<T>(line.value);
            },
            line.member);
    }
    return p;
}

// Strings are quoted so that empty or blank-edged texts stay visible. The 21 significant digits
// let two rates that differ only far after the point print differently.
std::string Shown(const Value& value) {
    std::ostringstream out;
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                out << '"' << v << '"';
            } else if constexpr (std::is_same_v<T, bool>) {
                out << (v ? "true" : "false");
            } else {
                out << std::setprecision(21) << v;
            }
        },
        value);
    return out.str();
}

// Each value in which the plans differ, named by its line.
void ExpectSamePlan(const Plan& actual, const Plan& expected) {
    // Reports every differing line by number and name rather than stopping at the first, so a swap
    // of two lines shows both lines.
    for (const Line& line : Lines) {
        const Value got = ValueIn(actual, line.member);
        const Value want = ValueIn(expected, line.member);
        EXPECT_TRUE(got == want) << "line " << line.number << " " << line.name << " holds "
                                 << Shown(got) << " in place of " << Shown(want);
    }
}

class PlanFileLines : public PlanFile {};

TEST_F(PlanFileLines, EachLineLoadsIntoItsOwnValue) {
    // The table, its order and the fixture's line count are checked first. A gap or a misordered
    // row would make every later message name the wrong line.
    ASSERT_EQ(Lines.size(), 166u);
    for (std::size_t i = 0; i < Lines.size(); ++i) ASSERT_EQ(Lines[i].number, int(i) + 1);
    ASSERT_EQ(FixtureLines(FixtureName).size(), 166u);
    ASSERT_TRUE(Load(FixturePath(FixtureName)));
    Plan expected = FixturePlan();
    // The loaded plan takes its name from the path it was read from, so the expected name is the
    // fixture's own file name.
    expected.PlanFileName = FixtureName;
    ExpectSamePlan(plan, expected);
    EXPECT_EQ(plan, expected) << "a value that no line of the table names";
}

TEST_F(PlanFileLines, EachValueIsWrittenToItsOwnLine) {
    const std::string path = folder.Path("Hollis Family.plan");
    Plan saved = FixturePlan();
    SavePlan(saved, path);
    const std::vector<std::string> written = CrLfLines(testing_support::ReadBytes(path));
    const std::vector<std::string> expected = FixtureLines(FixtureName);
    // A different line count would make the per-line messages below pair the wrong lines, so the
    // test stops here.
    ASSERT_EQ(written.size(), expected.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        EXPECT_EQ(written[i], expected[i]) << "line " << i + 1 << " " << Lines[i].name;
    }
    // Alike lines can still differ in a missing last line end.
    EXPECT_TRUE(testing_support::ReadBytes(path) ==
                testing_support::ReadBytes(FixturePath(FixtureName)))
        << "the line ends differ";
}

// A file made from the fixture, and how the plan it loads departs from the fixture's plan.
struct EdgeCase {
    const char* name;
    FileEdit bytes;
    std::string error;  // "" when the file loads
    // Applied to the expected fixture plan. The default does nothing, for cases whose load must
    // match the fixture exactly.
    std::function<void(Plan&)> change = [](Plan&) {};
};

// What the default plan of 2031 holds for the lines after the core.
void DefaultEvents(Plan& p) {
    p.EventName1 = "One Time Special Event #1";
    p.EventName2 = "One Time Special Event #2";
    p.EventName3 = "One Time Special Event #3";
    p.EventName4 = "One Time Special Event #4";
    p.EventName5 = "One Time Special Event #5";
    p.EventYear1 = p.EventYear2 = p.EventYear3 = p.EventYear4 = p.EventYear5 = 2031;
    p.EventCost1 = p.EventCost2 = p.EventCost3 = p.EventCost4 = p.EventCost5 = 0;
    p.OtherAnnual = 0;
}

TEST_F(PlanFileLines, EdgesOfWhatTheReaderTakes) {
    const EdgeCase cases[] = {
        {"age 14 is raised to the youngest age", WithLine(4, "14"), "",
         [](Plan& p) { p.Age1 = 15; }},
        {"the youngest age stays", WithLine(4, "15"), "", [](Plan& p) { p.Age1 = 15; }},
        {"the last forecast age stays", WithLine(4, "90"), "", [](Plan& p) { p.Age1 = 90; }},
        {"age 91 is held to the last forecast age", WithLine(4, "91"), "",
         [](Plan& p) { p.Age1 = 90; }},
        {"149 lines stop at the last core line", FirstLines(149),
         "'' is not a valid integer value"},
        {"150 lines keep the default plan's events and OtherAnnual", FirstLines(150), "",
         DefaultEvents},
        {"164 lines stop at the last event cost", FirstLines(164),
         "'' is not a valid integer value"},
        {"165 lines keep the default OtherAnnual", FirstLines(165), "",
         [](Plan& p) { p.OtherAnnual = 0; }},
        {"line 2 reads the number 2 however it is written", WithLine(2, " +02"), "",
         [](Plan& p) { p.SecondPerson = true; }},
        {"an integer line at the largest 32-bit value", WithLine(37, "2147483647"), "",
         [](Plan& p) { p.DebtYears = 2147483647; }},
        {"an integer line one above it", WithLine(37, "2147483648"),
         "'2147483648' is not a valid integer value"},
        {"an integer line at the smallest 32-bit value", WithLine(37, "-2147483648"), "",
         [](Plan& p) { p.DebtYears = -2147483647 - 1; }},
        {"an integer line one below it", WithLine(37, "-2147483649"),
         "'-2147483649' is not a valid integer value"},
        // Beyond 32 bits an amount is read in decimal only: in hexadecimal it is the 32-bit
        // conversion's pattern, unsigned.
        {"a money line in hexadecimal", WithLine(21, "x10"), "", [](Plan& p) { p.Salary1 = 16; }},
        {"a money line of eight hexadecimal digits", WithLine(21, "$FFFFFFFF"), "",
         [](Plan& p) { p.Salary1 = -1; }},
        {"an event year of nine hexadecimal digits", WithLine(156, "0x100000000"),
         "'0x100000000' is not a valid integer value"},
        {"a money line in hexadecimal with a sign", WithLine(21, "-$10"),
         "'-$10' is not a valid integer value"},
        {"a money line one below the smallest 64-bit value", WithLine(21, "-9223372036854775809"),
         "'-9223372036854775809' is not a valid integer value"},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The plan is reset before each case, so a plan left by an earlier case cannot pass for
        // this one's result.
        plan = InitialPlan();
        // Each case edits a fresh copy of the fixture's lines.
        const std::string error = LoadBytes(c.bytes(FixtureLines(FixtureName)));
        EXPECT_EQ(error, c.error);
        // A wrong error makes the plan comparison meaningless, so only the error mismatch is
        // reported.
        if (error != c.error) continue;
        Plan expected = InitialPlan();
        // On error the expected plan stays the initial one, because a failed load changes nothing.
        // On success it is the fixture's plan, named case.plan after the file LoadBytes writes,
        // with the case's change applied.
        if (c.error.empty()) {
            expected = FixturePlan();
            expected.PlanFileName = "case.plan";
            c.change(expected);
        }
        ExpectSamePlan(plan, expected);
    }
}

}  // namespace
}  // namespace plan
