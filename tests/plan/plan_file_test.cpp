// Saving and loading plan files, their damaged forms, and the all-or-nothing load.
#include "planner/plan/plan_file.hpp"

#include <gtest/gtest.h>
#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "planner/plan/default_plan.hpp"
#include "platform/rtl/exceptions.hpp"
#include "platform/rtl/format_settings.hpp"
#include "tests/plan/plan_file_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace plan {
namespace {

using namespace plan_file_test;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// Every test below works on sample.plan through these shorthands for the fixture helpers.
std::string FixturePath() { return plan_file_test::FixturePath("sample.plan"); }

std::vector<std::string> FixtureLines() { return plan_file_test::FixtureLines("sample.plan"); }

TEST_F(PlanFile, FixtureLoadsIntoTheRightValues) {
    ASSERT_TRUE(Load(FixturePath()));
    EXPECT_EQ(plan.PlanFileName, "sample.plan");
    EXPECT_TRUE(plan.SecondPerson);
    EXPECT_EQ(plan.Name1, "Jos\u00E9 Ruiz");
    EXPECT_EQ(plan.Age1, 45);
    EXPECT_EQ(plan.TotalExpenses, 61300);
    EXPECT_EQ(plan.Salary1, 85000);
    EXPECT_EQ(plan.FilingStatus, 2);
    EXPECT_EQ(plan.HomeTotal, 26400);
    EXPECT_EQ(plan.AutoTotal, 6200);
    EXPECT_EQ(plan.MedicalTotal, 7200);
    EXPECT_EQ(plan.CommunicationTotal, 3800);
    EXPECT_EQ(plan.EntertainmentTotal, 10800);
    EXPECT_EQ(plan.FoodTotal, 12600);
    EXPECT_EQ(plan.OtherTotal, 1500);
    EXPECT_EQ(plan.HomeValue, 300000);
    EXPECT_EQ(plan.SocialSecurity2, 18000);
    EXPECT_EQ(plan.CurrentNetWorth, 302000);
    EXPECT_EQ(plan.TotalTaxes, 28185);
    EXPECT_EQ(plan.CalendarYear, 2024);
    EXPECT_EQ(plan.InflationRate, 3.2L);
    EXPECT_EQ(plan.RetirementReduction, 12.5L);
    EXPECT_EQ(plan.CarCost2, 22000);
    EXPECT_EQ(plan.StudentDebtYears1, 10);
    EXPECT_EQ(plan.OtherName2, "Charity \u20AC fund");
    EXPECT_EQ(plan.NewHomeTax, 0);
    EXPECT_EQ(plan.MortgageYears, 22);
    EXPECT_EQ(plan.EventName2, "New roof");
    EXPECT_EQ(plan.EventYear1, 2027);
    EXPECT_EQ(plan.EventCost1, 20000);
    EXPECT_EQ(plan.OtherAnnual, 1500);
    // DefaultPlan ran first.
    EXPECT_EQ(working, (EngineWorking{1, 2, 3, true, 5, 0, 7, 0, 0, 0, 0, 0}));
    // The load also rewrites the home edit slots: slot 4 no longer holds the fixture's "e".
    EXPECT_EQ(slots[4], "1");
}

TEST_F(PlanFile, SavingTheFixtureWritesItByteForByte) {
    ASSERT_TRUE(Load(FixturePath()));
    const std::string path = folder.Path("Sample.plan");
    SavePlan(plan, path);
    // The fixture is already in the writer's exact form, CP-1252 text and CR LF line ends
    // included, so a load followed by a save must reproduce every byte.
    EXPECT_EQ(ReadBytes(path), ReadBytes(FixturePath()));
}

TEST_F(PlanFile, EveryValueRoundTrips) {
    // Distinct values in every line, so that a swapped pair of lines shows.
    Plan saved;
    int n = 0;
    // next yields 1, 2, 3 and so on, one number per field, so no two fields filled below share a
    // value.
    auto next = [&] { return ++n; };
    saved.SecondPerson = false;
    // The names carry é and €, which CP-1252 holds, so they must survive the encoding unchanged.
    for (auto* s : {&saved.Name1, &saved.Name2, &saved.OtherName1, &saved.OtherName5,
                    &saved.EventName1, &saved.EventName5})
        *s = "text " + std::to_string(next()) + " \u00E9\u20AC";
    // Integer fields get negative numbers, so a lost sign would show.
    for (auto* i : {&saved.RetirementAge1, &saved.SocialSecurityAge1, &saved.Age2, &saved.DebtYears,
                    &saved.FilingStatus, &saved.CalendarYear, &saved.CarYearsLeft3,
                    &saved.StudentDebtYears3, &saved.HomeStatus, &saved.YearsToMove})
        *i = -next();
    saved.Age1 = 44;
    // Money fields get multiples of 1000, which none of the small numbers above can equal.
    for (auto* m : {&saved.HomeExpenses,       &saved.TotalExpenses, &saved.Salary1,
                    &saved.SocialSecurity2,    &saved.AnnualRent,    &saved.CurrentNetWorth,
                    &saved.MedicareTax2,       &saved.TotalTaxes,    &saved.HomeTotal,
                    &saved.AutoTotal,          &saved.MedicalCosts2, &saved.CommunicationTotal,
                    &saved.GiftsMiscellaneous, &saved.FoodTotal,     &saved.StudentDebt3,
                    &saved.OtherTotal,         &saved.NewHomeTax,    &saved.EventYear3,
                    &saved.EventCost5,         &saved.OtherAnnual})
        *m = 1000 * next();
    saved.OtherAmount1 = -2147483648LL;
    saved.OtherAmount2 = 2147483647LL;
    saved.OtherAmount3 = 9223372036854775807LL;  // what the pages let the user type
    // Each rate has at most 15 significant digits, the precision a saved rate keeps, so each
    // should come back equal. They span 0.00001 to 1e20 and include a negative value and zero.
    const Rate rates[] = {
        2.5L, 6.75L, -1.5L, 0.0001L, 0.00001L, 123456789012345.0L, 1e20L, 0.1L, 3.14159265358979L,
        0.0L};
    Rate* rateFields[] = {&saved.InflationRate,     &saved.MortgageRate,
                          &saved.RealEstateGrowth,  &saved.TaxableReturn,
                          &saved.TaxDeferredReturn, &saved.SalaryGrowth1,
                          &saved.SalaryGrowth2,     &saved.PensionCola1,
                          &saved.PensionCola2,      &saved.RetirementReduction};
    // The ten rates go to the ten rate fields in order.
    for (int i = 0; i < 10; ++i) *rateFields[i] = rates[i];

    const std::string path = folder.Path("Round.plan");
    SavePlan(saved, path);
    // SavePlan renames the plan it saves after the file it wrote. The loaded plan is also named
    // after its file, so the two compare equal.
    EXPECT_EQ(saved.PlanFileName, "Round.plan");
    ASSERT_TRUE(Load(path));
    EXPECT_EQ(plan, saved);
}

TEST_F(PlanFile, ATextLongerThanAPlanLineIsCutSoThatThePlanStillLoads) {
    Plan saved = InitialPlan();
    saved.Name1 = std::string(5000, 'n');
    SavePlan(saved, folder.Path("long.plan"));
    ASSERT_TRUE(Load(folder.Path("long.plan")));
    EXPECT_EQ(plan.Name1, std::string(4096, 'n'));
}

TEST_F(PlanFile, RatesComeBackToFifteenDigits) {
    Plan saved = InitialPlan();
    saved.InflationRate = 1.0L / 3.0L;
    SavePlan(saved, folder.Path("third.plan"));
    ASSERT_TRUE(Load(folder.Path("third.plan")));
    // 1/3 is written to 15 significant digits, so it comes back as 0.333333333333333 rather than
    // the full long double.
    EXPECT_EQ(plan.InflationRate, 0.333333333333333L);
}

TEST_F(PlanFile, WhatCp1252LacksIsWrittenAsAQuestionMark) {
    Plan saved = InitialPlan();
    saved.Name1 = "Li \u4E2D";
    saved.Name2 = "two\r\nlines";  // would shift every later line
    SavePlan(saved, folder.Path("names.plan"));
    ASSERT_TRUE(Load(folder.Path("names.plan")));
    EXPECT_EQ(plan.Name1, "Li ?");
    // The CR LF inside Name2 is written as two spaces, which keeps the name on one line.
    EXPECT_EQ(plan.Name2, "two  lines");
    // Age2 sits on the line after Name2, so its value proves no later line moved.
    EXPECT_EQ(plan.Age2, saved.Age2);
}

// Each damaged or unusual file, built from the fixture, and what loading it gives.
struct FileCase {
    const char* name;
    FileEdit bytes;
    std::string error;  // "" when the file loads
    std::function<void(const Plan&)> check = [](const Plan&) {};
};

TEST_F(PlanFile, DamagedAndUnusualFiles) {
    const std::string million(1000000, '9');
    // A line that is present but empty fails with the message of its number type, which is why
    // files that end early name '' as the bad value.
    const FileCase cases[] = {
        {"150 lines keep the default events", FirstLines(150), "",
         [](const Plan& p) {
             EXPECT_EQ(p.HomeStatus, 2);
             EXPECT_EQ(p.EventName1, "One Time Special Event #1");
             EXPECT_EQ(p.EventName5, "One Time Special Event #5");
             EXPECT_EQ(p.EventYear3, 2031);  // the current year, not the file's 2024
             EXPECT_EQ(p.EventCost1, 0);
             EXPECT_EQ(p.OtherAnnual, 0);
         }},
        {"150 lines and an empty one", FirstLines(150, "\r\n"), "'' is not a valid integer value"},
        {"165 lines keep OtherAnnual 0", FirstLines(165), "",
         [](const Plan& p) {
             EXPECT_EQ(p.EventCost2, 15000);
             EXPECT_EQ(p.OtherAnnual, 0);
         }},
        {"lines after 166 are not read",
         [](std::vector<std::string> l) { return CrLf(l) + "junk\r\n"; }, "",
         [](const Plan& p) { EXPECT_EQ(p.OtherAnnual, 1500); }},
        {"short file stops at a Money line", FirstLines(40), "'' is not a valid integer value"},
        {"short file stops at a rate line", FirstLines(52),
         "'' is not a valid floating point value"},
        {"empty file", [](auto) { return std::string(); }, "'' is not a valid integer value"},
        {"line 2 holding 0", WithLine(2, "0"), "",
         [](const Plan& p) { EXPECT_FALSE(p.SecondPerson); }},
        {"line 2 holding 3", WithLine(2, "3"), "",
         [](const Plan& p) { EXPECT_FALSE(p.SecondPerson); }},
        {"line 2 holding x", WithLine(2, "x"), "'x' is not a valid integer value"},
        {"money beyond 32 bits", WithLine(21, "3000000000"), "",
         [](const Plan& p) { EXPECT_EQ(p.Salary1, 3000000000LL); }},
        {"money at the 64-bit limit", WithLine(21, "-9223372036854775808"), "",
         [](const Plan& p) { EXPECT_EQ(p.Salary1, INT64_MIN); }},
        {"money beyond 64 bits", WithLine(21, "9223372036854775808"),
         "'9223372036854775808' is not a valid integer value"},
        {"an integer line stays 32-bit", WithLine(4, "3000000000"),
         "'3000000000' is not a valid integer value"},
        {"32-bit limits", WithLine(21, "-2147483648"), "",
         [](const Plan& p) { EXPECT_EQ(p.Salary1, -2147483648LL); }},
        {"hexadecimal and blanks", WithLine(4, "  x1E"), "",
         [](const Plan& p) { EXPECT_EQ(p.Age1, 30); }},
        {"rate with a decimal comma", WithLine(51, "2,5"),
         "'2,5' is not a valid floating point value"},
        {"LF line ends",
         [](std::vector<std::string> l) {
             // Bare LF line ends are read as line ends too, so all 166 lines still arrive.
             std::string text;
             for (const auto& line : l) text += line + "\n";
             return text;
         },
         "", [](const Plan& p) { EXPECT_EQ(p.OtherAnnual, 1500); }},
        {"age below 15 is held to 15", WithLine(4, "5"), "",
         [](const Plan& p) { EXPECT_EQ(p.Age1, 15); }},
        {"age above 90 is held to 90", WithLine(4, "200"), "",
         [](const Plan& p) { EXPECT_EQ(p.Age1, 90); }},
        {"a path in line 1 names nothing", WithLine(1, "../../etc/evil.plan"), "",
         [](const Plan& p) { EXPECT_EQ(p.PlanFileName, "case.plan"); }},
        {"a Windows path in line 1", WithLine(1, "C:\\Plans\\My.plan"), "",
         [](const Plan& p) { EXPECT_EQ(p.PlanFileName, "case.plan"); }},
        {"bytes CP-1252 leaves undefined", WithLine(3, "a\x81\x8D\x9D"), "",
         [](const Plan& p) { EXPECT_EQ(p.Name1, "a\u0081\u008D\u009D"); }},
        {"a NUL inside a name", WithLine(3, std::string("a\0b", 3)), "",
         [](const Plan& p) { EXPECT_EQ(p.Name1, std::string("a\0b", 3)); }},
        {"binary",
         [](auto) {
             return std::string(
                 "\x7F"
                 "ELF\x02\x01\x00\x00\xFF\xFE\r\r\n\x01",
                 14);
         },
         // The control character shows as a blank in the box.
         "' ' is not a valid integer value"},
        {"a million digits", WithLine(4, million),
         "Line 4 of the plan file is longer than 4096 characters."},
        {"a million digits in a rate", WithLine(51, million),
         "Line 51 of the plan file is longer than 4096 characters."},
        {"a name of 4,097 characters", WithLine(3, std::string(4097, 'n')),
         "Line 3 of the plan file is longer than 4096 characters."},
        {"a name of 4,096 characters", WithLine(3, std::string(4096, 'n')), "",
         [](const Plan& p) { EXPECT_EQ(p.Name1.size(), 4096u); }},
        {"10 MB on one line", [](auto) { return std::string(10 << 20, 'A'); },
         "The plan file is larger than 1 MiB."},
        {"one byte over 1 MiB",
         [](std::vector<std::string> l) {
             const std::string text = CrLf(l);
             return text + std::string((1 << 20) + 1 - text.size(), '\n');
         },
         "The plan file is larger than 1 MiB."},
        {"1 MiB exactly",
         [](std::vector<std::string> l) {
             const std::string text = CrLf(l);
             return text + std::string((1 << 20) - text.size(), '\n');
         },
         "", [](const Plan& p) { EXPECT_EQ(p.OtherAnnual, 1500); }},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        plan = InitialPlan();
        EXPECT_EQ(LoadBytes(c.bytes(FixtureLines())), c.error);
        if (c.error.empty()) {
            c.check(plan);
        } else {
            // On failure the plan must still equal the initial plan.
            EXPECT_EQ(plan, InitialPlan());
        }
    }
}

TEST_F(PlanFile, AFailedLoadChangesNothing) {
    // The fixture does not hold this value, so a copy of any value that was read into the plan
    // would show.
    plan.Salary1 = 42;
    const Plan before = plan;
    // working and slots are checked too, since a successful load changes them.
    const EngineWorking workingBefore = working;
    const HomeEditSlots slotsBefore = slots;
    auto lines = FixtureLines();
    lines[59] = "oops";  // the last rate line: everything before it has been read
    EXPECT_EQ(LoadBytes(CrLf(lines)), "'oops' is not a valid floating point value");
    EXPECT_EQ(plan, before);
    EXPECT_EQ(working, workingBefore);
    EXPECT_EQ(slots, slotsBefore);
}

TEST_F(PlanFile, AMissingFileIsNoFailure) {
    const Plan before = plan;
    // A path that does not exist and a folder both make Load return false without an exception.
    EXPECT_FALSE(Load(folder.Path("none.plan")));
    EXPECT_FALSE(Load(folder.Folder()));  // a folder is no plan file
    EXPECT_EQ(plan, before);
    // slots[0] keeps the fixture class's "a", so the slots are left alone as well.
    EXPECT_EQ(slots[0], "a");
}

// A copy or a renamed file is the plan of its own name, not of the one its line 1 holds.
TEST_F(PlanFile, TheFilesNameWinsOverTheNameInLineOne) {
    WriteBytes(folder.Path("Renamed.plan"), ReadBytes(FixturePath()));
    ASSERT_TRUE(Load(folder.Path("Renamed.plan")));
    EXPECT_EQ(plan.PlanFileName, "Renamed.plan");
}

TEST_F(PlanFile, NamesIgnoreCaseWhereTheExactOneIsMissing) {
    // The file is saved with one mix of case and loaded with another. The reader finds it, and the
    // plan takes the name the file really has.
    SavePlan(plan, folder.Path("Mixed.Plan"));
    plan.Salary1 = 5;
    EXPECT_TRUE(Load(folder.Path("mixed.PLAN")));
    // Salary1 returns to the saved 0, which shows the load happened.
    EXPECT_EQ(plan.Salary1, 0);
    EXPECT_EQ(plan.PlanFileName, "Mixed.Plan");
}

TEST_F(PlanFile, SaveKeepsAReadOnlyFileAndThePlansName) {
    const std::string path = folder.Path("ro.plan");
    WriteBytes(path, "old");
    // Only the owner may read the file, and the save must fail without touching its contents or
    // its mode.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    try {
        SavePlan(plan, path);
        ADD_FAILURE() << "no error";
    } catch (const rtl::EInOutError& e) {
        EXPECT_EQ(e.Message(), "File access denied");
    }
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::owner_read);
    // A failed save leaves the plan's name as InitialPlan set it.
    EXPECT_EQ(plan.PlanFileName, "JohnSmith.plan");
}

TEST_F(PlanFile, AFailedSaveKeepsTheOldFileAndThePlansName) {
    // A folder in the target's place cannot be replaced by a file.
    const std::string target = folder.Path("taken.plan");
    std::filesystem::create_directory(target);
    WriteBytes(target + "/inside", "kept");
    try {
        SavePlan(plan, target);
        ADD_FAILURE() << "no error";
    } catch (const rtl::EInOutError& e) {
        EXPECT_EQ(e.Message(), "File access denied");
    }
    EXPECT_EQ(ReadBytes(target + "/inside"), "kept");
    EXPECT_EQ(plan.PlanFileName, "JohnSmith.plan");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Folder()),
                            std::filesystem::directory_iterator()),
              1);  // no temporary file left behind

    // A target inside a folder that does not exist also fails with EInOutError.
    EXPECT_THROW(SavePlan(plan, folder.Path("missing/x.plan")), rtl::EInOutError);
}

TEST_F(PlanFile, AFailedSaveIntoAReadOnlyFolderKeepsTheOldFile) {
    const std::string path = folder.Path("keep.plan");
    SavePlan(plan, path);
    const std::string before = ReadBytes(path);
    // The folder is made read-only while the saved file itself stays writable. The save therefore
    // fails here only because it needs to create a file in the folder.
    std::filesystem::permissions(
        folder.Folder(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Permissions do not bind root, so as root the save runs as an ordinary user who owns the
    // folder and the file, in a process of its own.
    constexpr uid_t Nobody = 65534;
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(folder.Folder().c_str(), Nobody, Nobody), 0);
        ASSERT_EQ(::chown(path.c_str(), Nobody, Nobody), 0);
    }
    plan.Name1 = "changed";
    // EXPECT_EXIT runs the block in a child process, so dropping rights there leaves the test
    // process as it was. Exit codes 2, 3 and 1 mark a failed drop, a wrong message and a save that
    // did not fail; 0 is the expected result.
    EXPECT_EXIT(
        {
            if (root &&
                (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
                std::_Exit(2);
            try {
                SavePlan(plan, path);
            } catch (const rtl::EInOutError& e) {
                std::_Exit(e.Message() == "File access denied" ? 0 : 3);
            }
            std::_Exit(1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadBytes(path), before);
    // Only keep.plan may remain in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Folder()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(PlanFile, AWriteThatFailsHalfwayKeepsTheOldFile) {
    const std::string path = folder.Path("keep.plan");
    SavePlan(plan, path);
    const std::string before = ReadBytes(path);
    // A file size limit makes the write fail part of the way, as a full disk would.
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // SIGXFSZ is ignored so that passing the limit makes the write return an error instead of
    // ending the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // A limit of 100 bytes cuts the write short.
    small.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &small);
    plan.Name1 = "changed";
    try {
        SavePlan(plan, path);
        ADD_FAILURE() << "no error";
    } catch (const rtl::EInOutError& e) {
        EXPECT_EQ(e.Message(), "Disk full");
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Folder()),
                            std::filesystem::directory_iterator()),
              1);
}

// The pages take 64-bit amounts, so a plan the program saved must open again.
TEST_F(PlanFile, AmountsBeyond32BitsOpenAgain) {
    Plan saved = InitialPlan();
    saved.Salary1 = 3000000000LL;
    // An event year at the 64-bit maximum reads back in decimal, though the other test shows nine
    // hexadecimal digits fail on an event year line.
    saved.EventYear2 = 9223372036854775807LL;
    const std::string path = folder.Path("big.plan");
    SavePlan(saved, path);
    // The amount is written in plain digits on a line of its own, with no thousands separator.
    EXPECT_NE(ReadBytes(path).find("\r\n3000000000\r\n"), std::string::npos);
    // Load's result is not checked; the values below show whether it read the file.
    Load(path);
    EXPECT_EQ(plan.Salary1, 3000000000LL);
    EXPECT_EQ(plan.EventYear2, 9223372036854775807LL);
}

TEST_F(PlanFile, ACommaLocaleWritesWhatOnlyACommaLocaleReads) {
    Plan saved = InitialPlan();
    {
        rtl::ScopedFormatSettings comma{{'.', ','}};
        // Saved with ',' as the decimal point, so the rates are written with a comma.
        SavePlan(saved, folder.Path("comma.plan"));
    }
    try {
        // Under the fixture's '.' settings the comma rate fails, and the failure is an
        // EConvertError.
        Load(folder.Path("comma.plan"));
        ADD_FAILURE() << "no error";
    } catch (const rtl::EConvertError& e) {
        EXPECT_EQ(e.Message(), "'2,5' is not a valid floating point value");
    }
    // With the comma settings again, the same file loads and the rate reads as 2.5.
    rtl::ScopedFormatSettings comma{{'.', ','}};
    ASSERT_TRUE(Load(folder.Path("comma.plan")));
    EXPECT_EQ(plan.InflationRate, 2.5L);
}

}  // namespace
}  // namespace plan
