// The program's start: settings, the first plan, the command line and the screen limits.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <optional>

#include "planner/pages/pages.hpp"
#include "planner/plan/default_plan.hpp"
#include "platform/os/files.hpp"
#include "platform/os/registry.hpp"
#include "platform/os/registry_store.hpp"
#include "platform/ui/application.hpp"
#include "tests/support/headless_planner.hpp"
#include "tests/support/stored_settings.hpp"

namespace {

using kestrova::SettingsKey;
using test_support::HeadlessOptions;
using test_support::HeadlessPlanner;
using test_support::MarkedPlan;
using test_support::Settings;
using test_support::TestMachine;

// The settings a run that saved them leaves behind.
void WriteSettings(int top, int left, int planHeight, int planWidth, int graphHeight,
                   int graphWidth, const std::string* pathFileName) {
    // The six sizes are written as integers and PathFileName as a string, because a value of the
    // wrong type makes the start fail, as the settings-fault suite shows. A null pathFileName
    // leaves no remembered plan, which the screen-area rows rely on so that only their sizes
    // matter.
    os::Registry registry = Settings(true);
    registry.WriteInteger("myTop", top);
    registry.WriteInteger("myLeft", left);
    registry.WriteInteger("myHeight", planHeight);
    registry.WriteInteger("myWidth", planWidth);
    registry.WriteInteger("myHeightg", graphHeight);
    registry.WriteInteger("myWidthg", graphWidth);
    if (pathFileName) registry.WriteString("PathFileName", *pathFileName);
}

// Every TEST_F and both parameterised suites below reach this single TestMachine through the
// machine member. Only the table-driven tests make their own machine for each row.
class StartUpTest : public testing::Test {
  protected:
    TestMachine machine;
};

// No settings exist before this start, so it counts as a first start: the sample Double.plan in
// the program folder is loaded and the default place and sizes are written.
TEST_F(StartUpTest, FirstStartWritesTheSizesAndLoadsTheSamplePlan) {
    machine.WritePlan(machine.ProgramFolder(), "Double.plan", MarkedPlan("Sample"));
    HeadlessPlanner run(machine);
    run.Start();
    pages::Planner& planner = run.Planner();

    EXPECT_EQ(planner.Plan.Name1, "Sample");
    EXPECT_EQ(planner.Plan.PlanFileName, "Double.plan");
    os::Registry settings = Settings();
    EXPECT_EQ(settings.ReadInteger("myTop"), 20);
    EXPECT_EQ(settings.ReadInteger("myLeft"), 20);
    EXPECT_EQ(settings.ReadInteger("myHeight"), 574);
    EXPECT_EQ(settings.ReadInteger("myWidth"), 506);
    EXPECT_EQ(settings.ReadInteger("myHeightg"), 574);
    EXPECT_EQ(settings.ReadInteger("myWidthg"), 506);
    // The sample plan is loaded without being stored as the remembered plan. The test near the end
    // of the file depends on this when a second start opens the sample again.
    EXPECT_FALSE(settings.ValueExists("PathFileName"));

    // The graph page takes the stored width through its sizing on the first change of size.
    pages::Tf1graph& graph = planner.f1graph();
    EXPECT_EQ(graph.Top(), 20);
    EXPECT_EQ(graph.Left(), 20);
    EXPECT_EQ(graph.Width(), 506);
    EXPECT_EQ(graph.Height(), 574);
    EXPECT_TRUE(planner.State.GraphSizingEnabled);
    // GraphFirstResize reading false after Start shows that the first resize, which applies the
    // stored width, has already run.
    EXPECT_FALSE(planner.State.GraphFirstResize);
    EXPECT_EQ(planner.State.ProgramFolder, machine.ProgramFolder());
    EXPECT_EQ(run.App.HelpFile(), machine.ProgramFolder() + "ledra.hlp");
    EXPECT_EQ(graph.HelpContext(), 400);
    EXPECT_EQ(planner.State.SeriesNames[0], "Net Worth");
    EXPECT_EQ(planner.State.SeriesNames[7], "Distribution");
}

// With no Double.plan in the program folder, the plan equals the built-in InitialPlan, yet the
// first-start sizes are still written.
TEST_F(StartUpTest, FirstStartWithoutTheSamplePlanKeepsTheInitialPlan) {
    HeadlessPlanner run(machine);
    run.Start();
    EXPECT_EQ(run.Planner().Plan, plan::InitialPlan());
    EXPECT_EQ(Settings().ReadInteger("myTop"), 20);
}

TEST_F(StartUpTest, CommandLineWordsAreJoinedIntoOnePlanPath) {
    machine.WritePlan(machine.ProgramFolder(), "Double.plan", MarkedPlan("Sample"));
    machine.WritePlan(machine.OtherFolder(), "My Plan.plan", MarkedPlan("Command"));
    // The path arrives as two words split at its space. Joining OtherFolder()+"My" and "Plan.plan"
    // with one space gives OtherFolder()+"My Plan.plan", the file written just above.
    HeadlessPlanner run(machine, {.Arguments = {machine.OtherFolder() + "My", "Plan.plan"}});
    run.Start();
    EXPECT_EQ(run.Planner().Plan.Name1, "Command");
    EXPECT_TRUE(run.Planner().State.OpenedFromCommandLine);
}

// A plan the start is asked for and cannot open: a box names the file and why, the built-in
// plan follows, and the settings still remember their plan after Exit, so that the next start
// asks for it again.
TEST_F(StartUpTest, APlanTheStartCannotOpenIsToldAndStaysRemembered) {
    // Each row names one way the start can fail to open a plan. It gives the path used, the file
    // and reason the error box must show, and the Name1 expected from the next start that has no
    // command line.
    const struct {
        const char* road;
        const char* commandLine;  // below the machine's folder; "" for none
        const char* remembered;   // in the settings, below the machine's folder; "" for none
        const char* file;         // the box's
        const char* reason;
        const char* nextName1;  // of the next start without a command line
    } rows[] = {
        {"a missing plan on the command line", "other/Gone.plan", "program/Last.plan",
         "other/Gone.plan", "File not found", "Remembered"},
        {"a missing plan on a first start's command line", "other/Gone.plan", "", "other/Gone.plan",
         "File not found", "Sample"},
        {"a remembered plan in a folder that is gone", "", "other/gone/Mine.plan",
         "other/gone/Mine.plan", "File not found", ""},
        {"a remembered plan with a folder in its place", "", "other/Mine.plan", "other/Mine.plan",
         "File access denied", ""},
    };
    // A fresh TestMachine for each row shadows the fixture's member, so each row starts from its
    // own files.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.road);
        TestMachine machine;
        machine.WritePlan(machine.ProgramFolder(), "Double.plan", MarkedPlan("Sample"));
        machine.WritePlan(machine.ProgramFolder(), "Last.plan", MarkedPlan("Remembered"));
        // This directory named Mine.plan makes the fourth row's remembered path a folder, which
        // gives "File access denied". The third row's other/gone/Mine.plan lies under a folder
        // that is never made, which gives "File not found".
        std::filesystem::create_directories(machine.OtherFolder() + "Mine.plan");
        const std::string remembered = machine.Root() + row.remembered;
        // Rows with a remembered path store top 40 and left 60. The second row stores nothing, so
        // its start is a first start.
        if (*row.remembered) WriteSettings(40, 60, 574, 506, 574, 506, &remembered);
        const auto expectBox = [&](HeadlessPlanner& run) {
            ui::ExpectedBox box;
            box.Kind = ui::MessageKind::Error;
            box.Text = "The plan file " + machine.Root() + row.file +
                       " cannot be opened: " + row.reason + ".";
            box.Buttons = ui::MessageButton::OK;
            // At the graph page's place from the settings, or the first start's.
            box.Position = *row.remembered ? ui::Point{90, 130} : ui::Point{50, 110};
            run.Messages.Expect(box);
        };
        {
            HeadlessOptions options;
            // Only the first two rows pass a command line. The other two fail on the path
            // remembered in the settings.
            if (*row.commandLine) options.Arguments = {machine.Root() + row.commandLine};
            HeadlessPlanner run(machine, options);
            expectBox(run);
            run.Start();
            EXPECT_EQ(run.Planner().Plan, plan::InitialPlan());
            EXPECT_EQ(run.Planner().f1graph().Caption(), "Graph Page [ JohnSmith ]");
            EXPECT_TRUE(run.Planner().State.GraphSizingEnabled);
            // Exit first asks whether to rename the built-in JohnSmith.plan. Answering No lets the
            // program end, which writes the settings checked below.
            run.Messages.Expect(ui::MessageKind::Warning,
                                "Do you first want to RENAME [JohnSmith.plan] and save it as a "
                                "new file?",
                                ui::MessageButton::No);
            run.Planner().f1graph().Find<ui::MenuItem>("Exit1")->UserClick();
            EXPECT_TRUE(run.App.Terminated());
        }
        os::Registry settings = Settings();
        // PathFileName exists exactly when one was written before the start. The command-line plan
        // that failed never replaces it, and a first start whose command-line plan failed stores
        // none.
        ASSERT_EQ(settings.ValueExists("PathFileName"), *row.remembered != '\0');
        if (*row.remembered) {
            EXPECT_EQ(settings.ReadString("PathFileName"), remembered);
        }

        HeadlessPlanner next(machine);
        // Rows with a nextName1 load that plan silently. Rows with an empty one fail again on the
        // same remembered path, show the same box, and end on the built-in plan, whose Name1 is
        // "John Smith".
        if (!*row.nextName1) expectBox(next);
        next.Start();
        EXPECT_EQ(next.Planner().Plan.Name1, *row.nextName1 ? row.nextName1 : "John Smith");
    }
}

// After such a start the plan the user opens, saves or makes is the one remembered; a
// cancelled Open keeps the remembered plan.
TEST_F(StartUpTest, TheRememberedPlanStaysUntilTheUserTakesAnother) {
    // The helper clicks the named menu item on the graph page, the place where each command below
    // starts.
    const auto item = [](HeadlessPlanner& run, const char* name) {
        run.Planner().f1graph().Find<ui::MenuItem>(name)->UserClick();
    };
    const std::string question =
        "Do you first want to RENAME [JohnSmith.plan] and save it as a new file?";
    // Each row pairs a menu command, played with its expected boxes and dialogs, with the path
    // remembered after the program ends.
    const struct {
        const char* command;
        std::function<void(HeadlessPlanner&, const TestMachine&)> act;
        const char* rememberedAfter;  // below the machine's folder
    } rows[] = {
        {"Open of another plan",
         [&](HeadlessPlanner& run, const TestMachine& machine) {
             run.Messages.Expect(ui::MessageKind::Warning, question, ui::MessageButton::No);
             run.Dialogs.ExpectOpen(machine.ProgramFolder() + "Double.plan");
             item(run, "Open1");
         },
         "program/Double.plan"},
        {"Open cancelled",
         [&](HeadlessPlanner& run, const TestMachine&) {
             run.Messages.Expect(ui::MessageKind::Warning, question, ui::MessageButton::No);
             // A nullopt answer stands for the user cancelling the Open dialog, so the unreachable
             // remembered path is kept.
             run.Dialogs.ExpectOpen(std::nullopt);
             item(run, "Open1");
         },
         "other/gone/Mine.plan"},
        {"Save",
         [&](HeadlessPlanner& run, const TestMachine& machine) {
             // Save asks no rename question and writes the plan where the Save dialog points.
             run.Dialogs.ExpectSave(machine.OtherFolder() + "Ours.plan");
             item(run, "Save1");
         },
         "other/Ours.plan"},
        {"New",
         [&](HeadlessPlanner& run, const TestMachine&) {
             run.Messages.Expect(ui::MessageKind::Warning, question, ui::MessageButton::No);
             // New asks the rename question, then leaves a new plan whose remembered path is
             // JohnSmith.plan in the program folder.
             item(run, "New1");
         },
         "program/JohnSmith.plan"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        TestMachine machine;
        machine.WritePlan(machine.ProgramFolder(), "Double.plan", MarkedPlan("Sample"));
        // OtherFolder exists but gone/ does not, so the remembered path fails with "File not
        // found" at every start of this test.
        std::filesystem::create_directories(machine.OtherFolder());
        const std::string gone = machine.OtherFolder() + "gone/Mine.plan";
        WriteSettings(20, 20, 574, 506, 574, 506, &gone);
        HeadlessPlanner run(machine);
        run.Messages.Expect(ui::MessageKind::Error,
                            "The plan file " + gone + " cannot be opened: File not found.",
                            ui::MessageButton::OK);
        run.Start();
        row.act(run, machine);
        // Ending without the closing question means RememberedPlan() reflects only what the row's
        // command left.
        run.Planner().EndWithoutQuestion();
        EXPECT_EQ(test_support::RememberedPlan(), machine.Root() + row.rememberedAfter);
    }
}

TEST_F(StartUpTest, LaterStartTakesPositionSizesAndLastPlanFromTheSettings) {
    const std::string remembered =
        machine.WritePlan(machine.ProgramFolder(), "Last.plan", MarkedPlan("Remembered"));
    WriteSettings(40, 60, 700, 1600, 650, 800, &remembered);
    // The screen is 1920 wide. Under it the graph page's 800 and the plan page's height of 700 are
    // taken unchanged.
    HeadlessPlanner run(machine, {.Arguments = {}, .ScreenWidth = 1920});
    run.Start();
    pages::Planner& planner = run.Planner();

    EXPECT_EQ(planner.Plan.Name1, "Remembered");
    EXPECT_EQ(planner.f1graph().Top(), 40);
    EXPECT_EQ(planner.f1graph().Left(), 60);
    EXPECT_EQ(planner.f1graph().Width(), 800);
    EXPECT_EQ(planner.f1graph().Height(), 650);
    // A stored plan page width of 1600 is cut to 1340.
    EXPECT_EQ(planner.State.PlanWidth, 1340);
    EXPECT_EQ(planner.f2plan().Width(), 1340);
    EXPECT_EQ(planner.f2plan().Height(), 700);
}

TEST_F(StartUpTest, ExtremePositionsStillPlaceMessageBoxes) {
    HeadlessPlanner run(machine);
    run.Start();
    // These extreme values test the box offsets at the edges of int. Left INT_MIN plus 30 stays in
    // range. Top INT_MAX plus 90 would overflow, and the expected box is held at INT_MAX instead.
    run.Planner().f1graph().SetTop(INT_MAX);
    run.Planner().f1graph().SetLeft(INT_MIN);
    run.Messages.Expect({.Kind = ui::MessageKind::Information,
                         .Text = "note",
                         .Answer = ui::MessageButton::OK,
                         .Buttons = std::nullopt,
                         .Position = ui::Point{INT_MIN + 30, INT_MAX}});
    run.Planner().f1graph().Message(ui::MessageKind::Information, "note");
}

TEST_F(StartUpTest, AStoreTheProgramCannotWriteStillGivesItsSizesAndPlan) {
    const std::string remembered =
        machine.WritePlan(machine.ProgramFolder(), "Last.plan", MarkedPlan("Remembered"));
    WriteSettings(40, 60, 700, 600, 650, 800, &remembered);
    // A read-only folder stops the user; a directory in the lock file's place stops anyone.
    const std::string store = os::RegistryStore(os::HKEY_LOCAL_MACHINE).FileName();
    std::filesystem::remove(store + ".lock");
    std::filesystem::create_directory(store + ".lock");
    const std::filesystem::path folder = std::filesystem::path(store).parent_path();
    std::filesystem::permissions(
        folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);

    HeadlessPlanner run(machine);
    run.Start();
    // Nothing is shown during the start, so reading the place, sizes and plan from a store that
    // cannot be written raises no error.
    EXPECT_THAT(run.Shown(), testing::IsEmpty());
    EXPECT_EQ(run.Planner().Plan.Name1, "Remembered");
    EXPECT_EQ(run.Planner().f1graph().Top(), 40);
    EXPECT_EQ(run.Planner().f1graph().Width(), 800);
    // Saving the settings then fails with the store's message, as it always has.
    run.Messages.Expect(ui::MessageKind::Error, "Failed to set data for 'myTop'",
                        ui::MessageButton::OK);
    // PrepareShutdown(40, 60) writes the settings, and myTop is the value named in the failure.
    run.Planner().PrepareShutdown(40, 60);
    // Restoring owner_all lets the test machine remove its folder afterwards. The EXPECT checks
    // above are not fatal, so this line is reached whether or not they passed.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

// A kept size larger than the screen's free area is cut to it; then the place moves the least
// that puts every page, frame and title bar included, inside that area.
TEST_F(StartUpTest, StoredWindowsAreBroughtOntoTheScreensFreeArea) {
    // The fields follow WriteSettings' argument order, and the same order is used for stored and
    // wanted values.
    struct Geometry {
        int top, left, planHeight, planWidth, graphHeight, graphWidth;
    };
    struct Row {
        const char* name;
        Geometry stored;
        Geometry want;
        os::ScreenArea area = {0, 0, 1280, 994};  // 1280 by 1024 with a panel of 30 at its foot
    };
    // Traces against the default area 1280 by 994 follow. Left 99999 moves to 774 (1280-506) and
    // top -100000 moves to 0. Left 400 with a plan page 1000 wide moves to 280. Top 295 plus a
    // graph height of 700 reaches 995, one past 994, so the top moves to 294. The maximized 1032
    // by 1288 is cut to 994 by 1280 and placed at 0,0. An all-zero area leaves every stored value
    // as it is.
    const std::vector<Row> rows = {
        {"another monitor's place",
         {-100000, 99999, 574, 506, 574, 506},
         {0, 1280 - 506, 574, 506, 574, 506}},
        {"larger than the screen", {0, 0, 5000, 1300, 3000, 4000000}, {0, 0, 994, 1280, 994, 1280}},
        {"ended maximized on a larger screen",
         {41, 5, 574, 506, 1032, 1288},
         {0, 0, 574, 506, 994, 1280}},
        {"fitting exactly", {294, 774, 600, 490, 700, 506}, {294, 774, 600, 490, 700, 506}},
        {"a pixel beyond the foot", {295, 774, 600, 490, 700, 506}, {294, 774, 600, 490, 700, 506}},
        {"plan page off the right edge",
         {100, 400, 574, 1000, 574, 506},
         {100, 280, 574, 1000, 574, 506}},
        {"a panel at the top",
         {10, 0, 574, 506, 574, 506},
         {27, 0, 574, 506, 574, 506},
         {0, 27, 1280, 997}},
        // The pages' least height is more than the free area: the title bar stays on it.
        {"free area lower than a page",
         {300, 20, 574, 506, 574, 506},
         {0, 20, 500, 506, 574, 506},
         {0, 0, 1280, 500}},
        {"no screen known",
         {99999, 99999, 574, 1300, 574, 4000},
         {99999, 99999, 574, 1300, 574, 4000},
         {0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Geometry& kept = row.stored;
        // Each row reuses the fixture's machine and overwrites the same six values. Passing
        // nullptr means no plan path is stored.
        WriteSettings(kept.top, kept.left, kept.planHeight, kept.planWidth, kept.graphHeight,
                      kept.graphWidth, nullptr);
        HeadlessPlanner run(machine);
        run.Screen.SetAvailableArea(row.area);
        run.Start();
        const pages::Planner& planner = run.Planner();
        EXPECT_EQ(planner.f1graph().Top(), row.want.top);
        EXPECT_EQ(planner.f1graph().Left(), row.want.left);
        EXPECT_EQ(planner.State.PlanHeight, row.want.planHeight);
        EXPECT_EQ(planner.State.PlanWidth, row.want.planWidth);
        EXPECT_EQ(planner.f1graph().Height(), row.want.graphHeight);
        EXPECT_EQ(planner.f1graph().Width(), row.want.graphWidth);
    }
}

// A first start killed outright remembers no plan yet: the next start opens the sample plan, as
// the first did.
TEST_F(StartUpTest, TheSamplePlanAgainAfterAFirstStartThatSavedNothing) {
    machine.WritePlan(machine.ProgramFolder(), "Double.plan", MarkedPlan("Sample"));
    {
        // This run is destroyed without Exit, so it writes no settings and no remembered plan.
        HeadlessPlanner first(machine);  // ends without writing the settings
        first.Start();
        ASSERT_EQ(first.Planner().Plan.Name1, "Sample");
    }
    ASSERT_FALSE(Settings().ValueExists("PathFileName"));
    HeadlessPlanner run(machine);
    run.Start();
    EXPECT_EQ(run.Planner().Plan.Name1, "Sample");
    EXPECT_EQ(run.Planner().Plan.PlanFileName, "Double.plan");
}

// The registry's error is shown, and the start goes on from where it stopped with the built-in
// plan, no screen limits and the graph page's sizing still off.
struct SettingsFault {
    const char* name;
    void (*damage)(os::Registry&);
    const char* message;
};

class StartUpSettingsFaultTest : public StartUpTest,
                                 public testing::WithParamInterface<SettingsFault> {};

TEST_P(StartUpSettingsFaultTest, SkipsTheRestOfTheStart) {
    const std::string remembered =
        machine.WritePlan(machine.ProgramFolder(), "Last.plan", MarkedPlan("Remembered"));
    WriteSettings(40, 60, 700, 600, 650, 800, &remembered);
    os::Registry settings = Settings();
    GetParam().damage(settings);

    // A screen height of 500 would hold pages at 500 when the start completes. The expected 400
    // and 574 are the values that follow from a 500 screen when the start stops at the settings
    // error and skips the screen-limit step.
    HeadlessPlanner run(machine, {.Arguments = {}, .ScreenHeight = 500});
    run.Messages.Expect(ui::MessageKind::Error, GetParam().message, ui::MessageButton::OK);
    run.Start();
    pages::Planner& planner = run.Planner();

    EXPECT_EQ(planner.Plan, plan::InitialPlan());
    EXPECT_FALSE(planner.State.GraphSizingEnabled);
    EXPECT_EQ(planner.State.SmallScreenHeight, 400);
    EXPECT_EQ(planner.State.MinPageHeight, 574);
    // A complete start sets the graph page's help context to 400. A value of 0 shows that step was
    // skipped.
    EXPECT_EQ(planner.f1graph().HelpContext(), 0);
    // Every window is there all the same, and the program runs on.
    EXPECT_TRUE(planner.f1graph().Visible());
    EXPECT_EQ(planner.f20about().ClassName(), "Tf20about");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StartUpSettingsFaultTest,
    testing::Values(SettingsFault{"TextForAnInteger",
                                  [](os::Registry& r) { r.WriteString("myLeft", "60"); },
                                  "Invalid data type for 'myLeft'"},
                    SettingsFault{"IntegerForAText",
                                  [](os::Registry& r) { r.WriteInteger("PathFileName", 7); },
                                  "Invalid data type for 'PathFileName'"},
                    SettingsFault{"MissingInteger",
                                  [](os::Registry& r) {
                                      // Deleting and reopening the key leaves only myTop, so
                                      // myLeft is the first value the start cannot read.
                                      r.DeleteKey(SettingsKey);
                                      r.OpenKey(SettingsKey, true);
                                      r.WriteInteger("myTop", 40);
                                  },
                                  "Failed to get data for 'myLeft'"}),
    [](const testing::TestParamInfo<SettingsFault>& info) { return info.param.name; });

TEST_F(StartUpTest, DamagedPlanFileIsShownAndKeepsTheInitialPlan) {
    machine.WritePlan(machine.ProgramFolder(), "Double.plan", MarkedPlan("Sample"));
    {
        // Line 5 holds an age; a letter there cannot be read.
        std::vector<std::string> lines;
        // The plan is read line by line so that only one line changes. Indexing lines[4] assumes
        // the sample plan has at least five lines.
        os::TextFileReader reader(machine.ProgramFolder() + "Double.plan");
        while (!reader.AtEnd()) lines.push_back(reader.ReadLine());
        lines[4] = "x";
        os::WriteTextFile(machine.ProgramFolder() + "Double.plan", lines, os::Sync::NoFlush);
    }
    HeadlessPlanner run(machine);
    run.Messages.Expect(ui::MessageKind::Error, "'x' is not a valid integer value",
                        ui::MessageButton::OK);
    run.Start();
    EXPECT_EQ(run.Planner().Plan, plan::InitialPlan());
    // Sizing stays off after a plan that cannot be read, as it does after a settings fault.
    EXPECT_FALSE(run.Planner().State.GraphSizingEnabled);
}

// screenHeight is the screen's height. sizeable says whether the windows from index 2 onward may
// be resized, heldHeight is the height they are held at, and minPageHeight is the expected
// MinPageHeight.
struct ScreenCase {
    int screenHeight;
    bool sizeable;
    int heldHeight;
    int minPageHeight;
};

class SmallScreenTest : public StartUpTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(SmallScreenTest, DataHelpAndAboutPagesAreHeldAtTheSmallScreenSize) {
    const ScreenCase& screen = GetParam();
    HeadlessPlanner run(machine, {.Arguments = {}, .ScreenHeight = screen.screenHeight});
    run.Start();
    pages::Planner& planner = run.Planner();
    EXPECT_EQ(planner.State.MinPageHeight, screen.minPageHeight);
    // The first two windows are skipped. The window-order test also leaves them out of the 500 by
    // 518 client-size check.
    for (std::size_t i = 2; i < pages::WindowCount; ++i) {
        pages::Page& page = *planner.Windows()[i];
        SCOPED_TRACE(page.ClassName());
        EXPECT_EQ(page.BorderStyle() == ui::BorderStyle::Sizeable, screen.sizeable);
        if (!screen.sizeable) continue;
        EXPECT_EQ(page.Height(), screen.heldHeight);
        EXPECT_EQ(page.Width(), 536);
        // Any size the user drags to is undone, and the page returns to the held height and a
        // width of 536.
        page.UserResize(700, 300);
        EXPECT_EQ(page.Height(), screen.heldHeight);
        EXPECT_EQ(page.Width(), 536);
    }
    // The graph page keeps the small-screen height whatever the user drags.
    if (screen.sizeable) {
        planner.f1graph().UserResize(900, 900);
        EXPECT_EQ(planner.f1graph().Height(), screen.heldHeight);
        EXPECT_EQ(planner.f1graph().Width(), 900);
    }
}

// The cases form a height ladder. At 500 and 549 the height is held at the screen height, which is
// also the least page height. At 550 and 555 it is held at 400 with a least height of 574. At 560
// the pages are not sizeable.
INSTANTIATE_TEST_SUITE_P(Screens, SmallScreenTest,
                         testing::Values(ScreenCase{500, true, 500, 500},
                                         ScreenCase{549, true, 549, 549},
                                         ScreenCase{550, true, 400, 574},
                                         ScreenCase{555, true, 400, 574},
                                         ScreenCase{560, false, 0, 574}),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                             // The test name is the screen height, for example Height500.
                             return "Height" + std::to_string(info.param.screenHeight);
                         });

TEST_F(StartUpTest, CreatesTheNineteenWindowsInOrderAndShowsOnlyTheGraphPage) {
    HeadlessPlanner run(machine);
    run.Start();
    const auto& forms = run.App.Forms();
    // The form list and pages::PageTable must agree in count and in order, index by index.
    ASSERT_EQ(forms.size(), pages::WindowCount);
    for (std::size_t i = 0; i < forms.size(); ++i) {
        SCOPED_TRACE(pages::PageTable[i].ClassName);
        EXPECT_EQ(forms[i]->ClassName(), pages::PageTable[i].ClassName);
        EXPECT_EQ(forms[i]->Name(), pages::PageTable[i].ObjectName);
        EXPECT_EQ(forms[i]->Visible(), i == 0);
        // Only the first 17 forms carry the help file. The rest have none.
        EXPECT_EQ(forms[i]->HelpFile(), i < 17 ? "ledra.hlp" : "");
        // Forms 0 and 1 are skipped because only forms from index 2 onward have the fixed 500 by
        // 518 client area and single border.
        if (i < 2) continue;
        EXPECT_EQ(forms[i]->ClientWidth(), 500);
        EXPECT_EQ(forms[i]->ClientHeight(), 518);
        EXPECT_EQ(forms[i]->BorderStyle(), ui::BorderStyle::Single);
    }
    EXPECT_EQ(run.App.MainForm(), &run.Planner().f1graph());
    EXPECT_EQ(run.Planner().f1graph().Caption(), "Graph Page [ JohnSmith ]");
}

}  // namespace
