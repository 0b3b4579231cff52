// Writing the settings, and ending the program when they cannot be written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>

#include "planner/pages/pages.hpp"
#include "planner/plan/default_plan.hpp"
#include "platform/os/files.hpp"
#include "platform/os/registry.hpp"
#include "platform/os/registry_store.hpp"
#include "platform/rtl/exceptions.hpp"
#include "platform/ui/application.hpp"
#include "tests/support/headless_planner.hpp"
#include "tests/support/stored_settings.hpp"

namespace {

using kestrova::SettingsKey;
using test_support::HeadlessPlanner;
using test_support::MarkedPlan;
using test_support::Settings;
using test_support::TestMachine;

// Deletes the whole settings key, as removal by the uninstaller would while the program runs.
void RemoveSettingsKey() { ASSERT_TRUE(Settings().DeleteKey(SettingsKey)); }

// Closing the graph page first asks whether to save the unnamed plan.
void DeclineToSave(HeadlessPlanner& program) {
    // Queues the No answer to the rename question that the built-in plan raises when the program
    // is ended.
    program.Messages.Expect(
        ui::MessageKind::Warning,
        "Do you first want to RENAME [JohnSmith.plan] and save it as a new file?",
        ui::MessageButton::No);
}

class SettingsTest : public testing::Test {
  protected:
    // Each test starts after a first start on its own TestMachine, so the settings key already
    // exists.
    SettingsTest() : run(machine) { run.Start(); }

    TestMachine machine;
    HeadlessPlanner run;
};

TEST_F(SettingsTest, RemembersPageSizesAndThePlansFile) {
    pages::Planner& planner = run.Planner();
    ASSERT_TRUE(
        run.LoadPlan(machine.WritePlan(machine.OtherFolder(), "Away.plan", MarkedPlan("A"))));
    planner.f1graph().UserResize(700, 600);

    // The first argument is the top and the second the left, as the reads below show: 33 lands in
    // myTop and 44 in myLeft.
    planner.SaveSettings(33, 44);
    os::Registry settings = Settings();
    EXPECT_EQ(settings.ReadInteger("myTop"), 33);
    EXPECT_EQ(settings.ReadInteger("myLeft"), 44);
    EXPECT_EQ(settings.ReadInteger("myWidthg"), 700);
    EXPECT_EQ(settings.ReadInteger("myHeightg"), 600);
    // The plan page was not resized, so its current size is what gets written.
    EXPECT_EQ(settings.ReadInteger("myWidth"), planner.f2plan().Width());
    EXPECT_EQ(settings.ReadInteger("myHeight"), planner.f2plan().Height());
    EXPECT_EQ(settings.ReadString("PathFileName"), machine.OtherFolder() + "Away.plan");

    // The next start finds the plan where it is.
    HeadlessPlanner next(machine);
    next.Start();
    EXPECT_EQ(next.Planner().Plan.Name1, "A");
    EXPECT_EQ(next.Planner().f1graph().Width(), 700);
    EXPECT_EQ(next.Planner().f1graph().Top(), 33);
}

// Once the key has been deleted, SaveSettings fails on its first value, myTop, and raises the
// registry error. It must not create the key again.
TEST_F(SettingsTest, AVanishedKeyIsNotMadeAgain) {
    RemoveSettingsKey();
    try {
        run.Planner().SaveSettings(20, 20);
        // Reached only if SaveSettings returned without throwing.
        ADD_FAILURE() << "no error";
    } catch (const rtl::ERegistryException& error) {
        EXPECT_EQ(error.Message(), "Failed to set data for 'myTop'");
    }
    EXPECT_FALSE(Settings().KeyExists(SettingsKey));
}

// UserMove takes left then top, so a move to (70, 80) is stored as myLeft 70 and myTop 80.
TEST_F(SettingsTest, ClosingTheGraphPageWritesTheSettingsAndEnds) {
    pages::Tf1graph& graph = run.Planner().f1graph();
    graph.UserMove(70, 80);
    DeclineToSave(run);
    graph.UserClose();
    EXPECT_TRUE(run.App.Terminated());
    // The ShuttingDown flag is set on this path as well as the application being terminated.
    EXPECT_TRUE(run.Planner().State.ShuttingDown);
    EXPECT_EQ(Settings().ReadInteger("myTop"), 80);
    EXPECT_EQ(Settings().ReadInteger("myLeft"), 70);
}

// Save and Open on either result page remember that page's own place.
TEST_F(SettingsTest, SaveAndOpenRememberThePlaceOfThePageTheyWereChosenOn) {
    pages::Planner& planner = run.Planner();
    planner.f1graph().UserMove(30, 70);
    // Save on the graph page writes the settings with that page's place, 30 and 70.
    run.Dialogs.ExpectSave(machine.OtherFolder() + "Mine.plan");
    planner.f1graph().Find<ui::MenuItem>("Save1")->UserClick();
    EXPECT_EQ(Settings().ReadInteger("myTop"), 70);
    EXPECT_EQ(Settings().ReadInteger("myLeft"), 30);

    // The plan page has its own place, so a save chosen there stores 40 and 90 instead.
    planner.f1graph().LeaveTo(pages::PlanPageNumber);
    planner.f2plan().UserMove(40, 90);
    run.Dialogs.ExpectSave(machine.OtherFolder() + "Mine.plan");
    planner.f2plan().Find<ui::MenuItem>("Save1")->UserClick();
    EXPECT_EQ(Settings().ReadInteger("myTop"), 90);
    EXPECT_EQ(Settings().ReadInteger("myLeft"), 40);

    // Open asks the save question about Mine.plan first, and still records the plan page's new
    // place of 50 and 110.
    planner.f2plan().UserMove(50, 110);
    run.Messages.Expect(ui::MessageKind::Warning, "Do you first want to save [Mine.plan]?",
                        ui::MessageButton::No);
    run.Dialogs.ExpectOpen(machine.OtherFolder() + "Mine.plan");
    planner.f2plan().Find<ui::MenuItem>("Open1")->UserClick();
    EXPECT_EQ(Settings().ReadInteger("myTop"), 110);
    EXPECT_EQ(Settings().ReadInteger("myLeft"), 50);
}

// New forgets the plan's file in the settings too, and remembers the page's own place.
TEST_F(SettingsTest, NewRemembersTheNewPlanAndThePagesPlace) {
    pages::Planner& planner = run.Planner();
    ASSERT_TRUE(
        run.LoadPlan(machine.WritePlan(machine.OtherFolder(), "Away.plan", MarkedPlan("A"))));
    planner.SaveSettings(20, 20);
    planner.f1graph().UserMove(30, 70);
    run.Messages.Expect(ui::MessageKind::Warning, "Do you first want to save [Away.plan]?",
                        ui::MessageButton::No);
    planner.f1graph().Find<ui::MenuItem>("New1")->UserClick();
    os::Registry settings = Settings();
    EXPECT_EQ(settings.ReadString("PathFileName"), machine.ProgramFolder() + "JohnSmith.plan");
    EXPECT_EQ(settings.ReadInteger("myTop"), 70);
    EXPECT_EQ(settings.ReadInteger("myLeft"), 30);
}

// A maximized page has the screen's size and place; the settings keep the ones it returns to.
TEST_F(SettingsTest, AProgramEndedWithMaximizedPagesKeepsTheirNormalSizes) {
    pages::Planner& planner = run.Planner();
    pages::Tf1graph& graph = planner.f1graph();
    pages::Tf2plan& plan = planner.f2plan();
    graph.UserResize(700, 600);
    graph.UserMove(70, 80);
    plan.UserResize(650, 620);
    // What the window system reports of a window it maximizes on a 1280 by 1024 screen.
    for (pages::Page* page : std::array<pages::Page*, 2>{&plan, &graph}) {
        page->UserWindowState(ui::WindowState::Maximized);
        page->UserResize(1288, 1032);
        page->UserMove(-4, -4);
    }
    ASSERT_EQ(graph.Width(), 1288);
    // The running state follows the maximized size. The settings below must still hold the sizes
    // and place set before maximizing.
    ASSERT_EQ(planner.State.GraphWidth, 1288);
    ASSERT_EQ(planner.State.PlanHeight, 1032);
    DeclineToSave(run);
    graph.UserClose();

    os::Registry settings = Settings();
    EXPECT_EQ(settings.ReadInteger("myTop"), 80);
    EXPECT_EQ(settings.ReadInteger("myLeft"), 70);
    EXPECT_EQ(settings.ReadInteger("myWidthg"), 700);
    EXPECT_EQ(settings.ReadInteger("myHeightg"), 600);
    EXPECT_EQ(settings.ReadInteger("myWidth"), 650);
    EXPECT_EQ(settings.ReadInteger("myHeight"), 620);
}

// The uninstaller may remove the key while the program runs: the user still gets out.
TEST_F(SettingsTest, AFailedWriteAtTheEndIsShownAndTheProgramStillEnds) {
    const auto expectFailedWrite = [](HeadlessPlanner& program) {
        program.Messages.Expect(ui::MessageKind::Error, "Failed to set data for 'myTop'",
                                ui::MessageButton::OK);
    };
    const std::function<void(HeadlessPlanner&)> ends[] = {
        [&](HeadlessPlanner& program) {
            DeclineToSave(program);
            expectFailedWrite(program);
            program.Planner().f1graph().UserClose();
        },
        [&](HeadlessPlanner& program) {
            expectFailedWrite(program);
            program.Planner().ExitProgram(20, 20);
        },
        [&](HeadlessPlanner& program) {
            expectFailedWrite(program);
            program.Planner().EndWithoutQuestion();
        },
    };
    for (const auto& end : ends) {
        // Each end needs its own machine, because the key is deleted on every pass.
        TestMachine otherMachine;
        HeadlessPlanner program(otherMachine);
        program.Start();
        RemoveSettingsKey();
        end(program);
        EXPECT_TRUE(program.App.Terminated());
    }
}

TEST(DamagedSettingsTest, AreShownAtStartAndAtTheEndAndLeftAsTheyAre) {
    TestMachine machine;
    // A store file cut short, which the store cannot read.
    const std::string damaged = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACH";
    const std::string storeFile = os::RegistryStore(os::HKEY_LOCAL_MACHINE).FileName();
    std::filesystem::create_directories(std::filesystem::path(storeFile).parent_path());
    os::WriteTextFile(storeFile, {damaged}, os::Sync::NoFlush);
    std::string message;
    // Reading the store directly captures the exact message the program is expected to show. The
    // ASSERT below confirms that the read did fail.
    try {
        os::RegistryStore(os::HKEY_LOCAL_MACHINE).Read();
    } catch (const rtl::ERegistryException& error) {
        message = error.Message();
    }
    ASSERT_FALSE(message.empty());

    HeadlessPlanner run(machine);
    run.Messages.Expect(ui::MessageKind::Error, message, ui::MessageButton::OK);
    run.Start();
    // With unreadable settings the start falls back to the initial plan.
    EXPECT_EQ(run.Planner().Plan, plan::InitialPlan());
    DeclineToSave(run);
    // The end reports the same error a second time, when it tries to write the settings.
    run.Messages.Expect(ui::MessageKind::Error, message, ui::MessageButton::OK);
    run.Planner().f1graph().UserClose();
    EXPECT_TRUE(run.App.Terminated());

    std::ifstream file(storeFile, std::ios::binary);
    // The file must be exactly as WriteTextFile left it, so the program rewrote none of the
    // damaged store.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), damaged + "\r\n");
}

// Runs the action in a child process whose files may grow to `limit` bytes: the size limit
// kills it in mid-write, wherever the write then is. False when it ran to its end.
bool KilledAtFileSize(rlim_t limit, const std::function<void()>& action) {
    // After fork the child has its own copy of the parent's memory, including any HeadlessPlanner.
    // Only files written on disk carry over to the parent.
    const pid_t child = fork();
    if (child < 0) {
        ADD_FAILURE() << "no child process";
        return false;
    }
    if (child == 0) {
        // Writing past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process. So a
        // write that crosses the limit kills the child in the middle of that write.
        const rlimit fileSize{limit, limit};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        try {
            action();
        } catch (...) {
            // _exit skips the child's copy of atexit handlers and test teardown, so only the
            // parent reports results. An exception exits with 1, which the check below counts as a
            // failure.
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    // The child must either die by a signal or run to its end with status 0.
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
    return WIFSIGNALED(status);
}

using SettingsSet = std::array<std::pair<const char*, int>, 6>;
// The place and size values that a first start writes.
const SettingsSet FirstStartSet = {{{"myTop", 20},
                                    {"myLeft", 20},
                                    {"myHeight", 574},
                                    {"myWidth", 506},
                                    {"myHeightg", 574},
                                    {"myWidthg", 506}}};

// True only if each of the six values exists and equals the expected number. An extra value in the
// key does not matter.
bool HoldsSet(const os::Registry& settings, const SettingsSet& set) {
    for (const auto& [name, value] : set)
        if (!settings.ValueExists(name) || settings.ReadInteger(name) != value) return false;
    return true;
}

// A program killed while it writes the settings, wherever the store file then is: the limit
// grows in steps shorter than one value's line, so a write of any one value would be cut.
constexpr rlim_t LimitStep = 16;

TEST(SettingsCutShortTest, LeaveACommandsWholeSetOrNoneOfIt) {
    bool killed = true;
    // The limit grows from 0 until a start runs to its end unkilled. Every cut point in the file
    // therefore gets tried.
    for (rlim_t limit = 0; killed; limit += LimitStep) {
        SCOPED_TRACE("first start cut at " + std::to_string(limit) + " bytes");
        TestMachine machine;
        killed = KilledAtFileSize(limit, [&] { HeadlessPlanner(machine).Start(); });
        // When the key exists it must hold the whole first-start set. The key may be absent only
        // when the child was killed.
        if (os::Registry settings = Settings(); settings.KeyExists(SettingsKey)) {
            EXPECT_TRUE(HoldsSet(settings, FirstStartSet));
        } else {
            EXPECT_TRUE(killed);
        }
        // The next start always starts cleanly, as a first start when the first was lost.
        HeadlessPlanner next(machine);
        next.Start();
        EXPECT_THAT(next.Shown(), testing::IsEmpty());
        os::Registry settings = Settings();
        EXPECT_TRUE(HoldsSet(settings, FirstStartSet));
        EXPECT_TRUE(next.Planner().State.GraphSizingEnabled);
    }

    TestMachine machine;
    HeadlessPlanner run(machine);
    run.Start();
    run.Planner().f1graph().UserResize(700, 600);
    // The values that SaveSettings(1234, 5678) writes after the graph page was resized to 700 by
    // 600.
    const SettingsSet saved = {{{"myTop", 1234},
                                {"myLeft", 5678},
                                {"myHeight", run.Planner().f2plan().Height()},
                                {"myWidth", run.Planner().f2plan().Width()},
                                {"myHeightg", 600},
                                {"myWidthg", 700}}};
    killed = true;
    for (rlim_t limit = 0; killed; limit += LimitStep) {
        SCOPED_TRACE("settings saved cut at " + std::to_string(limit) + " bytes");
        // Each child saves from its copy of this run. Later passes may start from a store that an
        // earlier pass already wrote in full.
        killed = KilledAtFileSize(limit, [&] { run.Planner().SaveSettings(1234, 5678); });
        os::Registry settings = Settings();
        const bool whole =
            HoldsSet(settings, saved) &&
            settings.ReadString("PathFileName") == machine.ProgramFolder() + "JohnSmith.plan";
        const bool before =
            HoldsSet(settings, FirstStartSet) && !settings.ValueExists("PathFileName");
        // A killed save must leave either the whole new set with the plan's path, or the
        // first-start set with no PathFileName. A save that runs to its end must leave the whole
        // set.
        EXPECT_TRUE(killed ? whole || before : whole);
    }
}

}  // namespace
