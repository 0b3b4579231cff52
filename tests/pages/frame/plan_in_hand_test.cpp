// The plan is the file it was read from or last written to: the save question writes into it,
// the settings remember it, the dialogs start in its folder, and an end that the desktop asks
// for leaves it as it is. Every run starts on a new account: an empty home, the program's
// folder with the six sample plans.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "planner/pages/pages.hpp"
#include "platform/os/registry.hpp"
#include "platform/ui/application.hpp"
#include "tests/support/headless_planner.hpp"
#include "tests/support/menu_item.hpp"
#include "tests/support/stored_settings.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using namespace pages;
using test_support::HeadlessOptions;
using test_support::HeadlessPlanner;
using test_support::Item;
using test_support::MarkedPlan;
using test_support::RememberedPlan;
using test_support::Settings;
using test_support::TestMachine;
using testing_support::NamesIn;
using testing_support::ReadBytes;

using ui::MessageButton;

// The six plans the installer places beside the program, kept in sorted order because the tests
// compare this list with a folder's listing without sorting it again.
const std::vector<std::string> SamplePlans = {"Double.plan",  "Higher.plan",  "Lower.plan",
                                              "Married.plan", "Single1.plan", "Single2.plan"};

// A first start shows Double.plan, so the first Open or Save of any run is preceded by this
// question about that plan.
const std::string SampleQuestion = "Do you first want to save [Double.plan]?";

// A new account: the program's folder as the installer leaves it, and a folder of the user's
// own for plans.
struct Account {
    // Each Account builds its own TestMachine, so the rows of a table never share plan files or
    // settings. The samples are placed first, then the Documents folder is made empty.
    Account() {
        machine.PlaceSamplePlans();
        std::filesystem::create_directory(Documents());
    }
    std::string Program() const { return machine.ProgramFolder(); }
    // The path ends in a slash so that a file name can simply be appended, as in Documents() +
    // "Mine.plan".
    std::string Documents() const { return machine.Root() + "home/Documents/"; }
    // The user's own plan, whose first person is "Mine".
    std::string WriteMine() const {
        return machine.WritePlan(Documents(), "Mine.plan", MarkedPlan("Mine"));
    }

    TestMachine machine;
};

// Line n of a plan file, counted from 1, without its line end.
std::string Line(const std::string& path, int n) {
    // A missing file leaves the stream failed, so every getline extracts nothing and the result
    // stays empty. The "folder gone" row relies on this.
    std::ifstream file(path, std::ios::binary);
    std::string line;
    for (int i = 0; i < n; ++i) std::getline(file, line);
    // Plan files may end their lines with CR LF. Dropping the CR lets a line compare equal to
    // plain text such as "91000".
    if (line.ends_with('\r')) line.pop_back();
    return line;
}

// The answer is queued before the click that raises the question, because the question is asked
// during that click.
void Answer(HeadlessPlanner& run, const std::string& question, MessageButton answer) {
    run.Messages.Expect(ui::MessageKind::Warning, question, answer);
}

// File, Open on the graph page after the sample plan the first start shows.
void OpenAfterTheSample(HeadlessPlanner& run, const std::string& path) {
    // The order matters. The Double.plan question comes first and is answered No. Then the open
    // dialog returns the path, and only then is Open clicked.
    Answer(run, SampleQuestion, MessageButton::No);
    run.Dialogs.ExpectOpen(path);
    Item(run.Planner().f1graph(), "Open1").UserClick();
}

// A start, then the user's own plan opened from its folder.
void StartWithMine(HeadlessPlanner& run, const Account& account) {
    run.Start();
    OpenAfterTheSample(run, account.WriteMine());
}

// The content is the Married sample's, but the caption, the question and the written first line
// name the file it came from. A renamed file also leaves no Married.plan behind.
TEST(PlanInHandTest, ACopyOrARenamedFileIsThePlanOfItsOwnName) {
    const struct {
        const char* road;
        bool renamed;
        bool commandLine;
    } rows[] = {
        {"a copy opened by the dialog", false, false},
        {"a copy on the command line", false, true},
        {"a renamed file opened by the dialog", true, false},
        {"a renamed file on the command line", true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.road);
        Account account;
        const std::string married = account.Program() + "Married.plan";
        const std::string foo = account.Program() + "Foo.plan";
        // Foo.plan is a byte copy of the sample, so only its name differs from Married.plan.
        std::filesystem::copy_file(married, foo);
        // Renamed rows remove the original, so the plan can only have come from Foo.plan.
        if (row.renamed) std::filesystem::remove(married);
        HeadlessOptions options;
        // On the command-line road the plan is opened by Start itself, and no Open follows.
        if (row.commandLine) options.Arguments = {foo};
        HeadlessPlanner run(account.machine, options);
        run.Start();
        if (!row.commandLine) OpenAfterTheSample(run, foo);
        Planner& planner = run.Planner();
        // The caption shows the file name without its ".plan" extension.
        EXPECT_EQ(planner.f1graph().Caption(), "Graph Page [ Foo ]");
        EXPECT_EQ(planner.Plan.Name1, "George Brandt");

        // Changing a value leaves unsaved changes, which is why Exit asks the save question below.
        planner.Plan.Salary1 = 91000;
        Answer(run, "Do you first want to save [Foo.plan]?", MessageButton::Yes);
        Item(planner.f1graph(), "Exit1").UserClick();

        EXPECT_TRUE(run.App.Terminated());
        EXPECT_EQ(Line(foo, 1), "Foo.plan");
        EXPECT_EQ(Line(foo, 21), "91000");
        if (row.renamed) {
            EXPECT_FALSE(std::filesystem::exists(married));
        } else {
            // In the copy rows, the sample must still match the distributed file byte for byte,
            // which proves the save never touched it.
            EXPECT_EQ(ReadBytes(married), ReadBytes(TestMachine::DistributionFile("Married.plan")));
        }
        EXPECT_EQ(RememberedPlan(), foo);
    }
}

// Every road of the save question: Yes writes the file the plan came from, and leaves a plan of
// the same name beside the program alone.
TEST(PlanInHandTest, YesWritesAPlanFromAnotherFolderBackIntoItsFile) {
    // Builds a row action that clicks the named menu item on the given page. Page and item are
    // captured by value because the action runs after this lambda returns.
    const auto click = [](int page, const char* item) {
        return [page, item](HeadlessPlanner& run) {
            Item(run.Planner().PageWindow(page), item).UserClick();
        };
    };
    // The open dialog returns no file, so only the save question's Yes has an effect, and the
    // program keeps running.
    const auto openCancelled = [](int page) {
        return [page](HeadlessPlanner& run) {
            run.Dialogs.ExpectOpen(std::nullopt);
            Item(run.Planner().PageWindow(page), "Open1").UserClick();
        };
    };
    const struct {
        const char* road;
        int page;
        std::function<void(HeadlessPlanner&)> act;
        // Whether this road terminates the application once the save succeeds.
        bool ends;
    } rows[] = {
        {"Exit on the graph page", GraphPageNumber, click(GraphPageNumber, "Exit1"), true},
        {"Exit on the plan page", PlanPageNumber, click(PlanPageNumber, "Exit1"), true},
        {"New on the graph page", GraphPageNumber, click(GraphPageNumber, "New1"), false},
        {"New on the plan page", PlanPageNumber, click(PlanPageNumber, "New1"), false},
        {"Open on the graph page", GraphPageNumber, openCancelled(GraphPageNumber), false},
        {"Open on the plan page", PlanPageNumber, openCancelled(PlanPageNumber), false},
        {"the graph page's close box", GraphPageNumber,
         [](HeadlessPlanner& run) { run.Planner().f1graph().UserClose(); }, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.road);
        Account account;
        const std::string mine = account.Documents() + "Mine.plan";
        const std::string bystander =
            account.machine.WritePlan(account.Program(), "Mine.plan", MarkedPlan("Bystander"));
        HeadlessPlanner run(account.machine);
        StartWithMine(run, account);
        // Plan-page rows move there first, so the action runs from that page's menu.
        if (row.page == PlanPageNumber) run.Planner().f1graph().LeaveTo(PlanPageNumber);
        // Changing the first person leaves unsaved changes, which is what makes every road ask the
        // save question.
        run.Planner().Plan.Name1 = "Changed";

        Answer(run, "Do you first want to save [Mine.plan]?", MessageButton::Yes);
        row.act(run);

        EXPECT_EQ(run.App.Terminated(), row.ends);
        EXPECT_EQ(Line(mine, 1), "Mine.plan");
        EXPECT_EQ(Line(mine, 3), "Changed");
        EXPECT_EQ(Line(bystander, 3), "Bystander");
        // The program folder must hold only the samples and the bystander, so no road may create
        // an extra file there.
        std::vector<std::string> beside = SamplePlans;
        beside.push_back("Mine.plan");
        std::sort(beside.begin(), beside.end());
        EXPECT_EQ(NamesIn(account.Program()), beside);
    }
}

// No at Exit keeps the file as it was but still remembers its path. The next start reopens that
// file, and a Yes from the close box writes into it.
TEST(PlanInHandTest, AfterNoAtExitTheNextStartOpensThatFileAndSavesIntoIt) {
    Account account;
    const std::string mine = account.Documents() + "Mine.plan";
    {
        // This block destroys the first run before the next start reads the settings it left.
        HeadlessPlanner run(account.machine);
        StartWithMine(run, account);
        run.Planner().Plan.Name1 = "Not kept";
        Answer(run, "Do you first want to save [Mine.plan]?", MessageButton::No);
        Item(run.Planner().f1graph(), "Exit1").UserClick();
    }
    EXPECT_EQ(Line(mine, 3), "Mine");
    EXPECT_EQ(RememberedPlan(), account.Documents() + "Mine.plan");

    HeadlessPlanner next(account.machine);
    next.Start();
    EXPECT_EQ(next.Planner().Plan.Name1, "Mine");
    EXPECT_EQ(next.Planner().f1graph().Caption(), "Graph Page [ Mine ]");
    next.Planner().Plan.Name1 = "Kept";
    Answer(next, "Do you first want to save [Mine.plan]?", MessageButton::Yes);
    next.Planner().f1graph().UserClose();
    EXPECT_EQ(Line(mine, 3), "Kept");
    // Saving the reopened plan put no copy beside the program.
    EXPECT_EQ(NamesIn(account.Program()), SamplePlans);
}

// Save into Documents switches the plan at once: the caption and the remembered path follow. Later
// Yes answers write there, and the next start reopens that file.
TEST(PlanInHandTest, APlanSavedIntoAnotherFolderStaysThere) {
    Account account;
    const std::string ours = account.Documents() + "Ours.plan";
    {
        HeadlessPlanner run(account.machine);
        run.Start();
        Planner& planner = run.Planner();
        run.Dialogs.ExpectSave(ours);
        Item(planner.f1graph(), "Save1").UserClick();
        // The caption changes immediately after the save, before anything else happens.
        EXPECT_EQ(planner.f1graph().Caption(), "Graph Page [ Ours ]");
        EXPECT_EQ(RememberedPlan(), ours);

        planner.Plan.Name1 = "Changed";
        Answer(run, "Do you first want to save [Ours.plan]?", MessageButton::Yes);
        Item(planner.f1graph(), "Exit1").UserClick();
    }
    EXPECT_EQ(Line(ours, 1), "Ours.plan");
    EXPECT_EQ(Line(ours, 3), "Changed");
    // The sample that the first start showed stays as it was distributed, even though Save was
    // chosen while it was the plan in hand.
    EXPECT_EQ(ReadBytes(account.Program() + "Double.plan"),
              ReadBytes(TestMachine::DistributionFile("Double.plan")));
    EXPECT_EQ(NamesIn(account.Program()), SamplePlans);
    EXPECT_EQ(RememberedPlan(), ours);

    HeadlessPlanner next(account.machine);
    next.Start();
    EXPECT_EQ(next.Planner().Plan.Name1, "Changed");
    EXPECT_EQ(next.Planner().f1graph().Caption(), "Graph Page [ Ours ]");
}

// Both plan dialogs, on either result page, start in the folder of the plan in hand.
TEST(PlanInHandTest, TheOpenAndSaveDialogsStartInTheFolderOfThePlan) {
    // Names the folder that a row's dialogs are expected to start in.
    enum class Folder { Program, Documents };
    const struct {
        const char* plan;
        std::function<void(HeadlessPlanner&, const Account&)> before;
        // Each road ends up asking about a different plan, so each row carries its own expected
        // question.
        const char* question;  // the save question before Open
        Folder folder;
        const char* fileName;
    } rows[] = {
        {"the sample plan of the first start", [](HeadlessPlanner&, const Account&) {},
         "Do you first want to save [Double.plan]?", Folder::Program, "Double"},
        {"a plan opened from another folder",
         [](HeadlessPlanner& run, const Account& account) {
             OpenAfterTheSample(run, account.WriteMine());
         },
         "Do you first want to save [Mine.plan]?", Folder::Documents, "Mine"},
        {"a plan saved into another folder",
         [](HeadlessPlanner& run, const Account& account) {
             run.Dialogs.ExpectSave(account.Documents() + "Ours.plan");
             Item(run.Planner().f1graph(), "Save1").UserClick();
         },
         "Do you first want to save [Ours.plan]?", Folder::Documents, "Ours"},
        {"a new file named in the open dialog",
         [](HeadlessPlanner& run, const Account& account) {
             // The opened name does not exist yet. It still becomes the plan, with its folder and
             // name.
             OpenAfterTheSample(run, account.Documents() + "Fresh.plan");
         },
         "Do you first want to save [Fresh.plan]?", Folder::Documents, "Fresh"},
        {"New after a plan from another folder",
         [](HeadlessPlanner& run, const Account& account) {
             OpenAfterTheSample(run, account.WriteMine());
             Answer(run, "Do you first want to save [Mine.plan]?", MessageButton::No);
             Item(run.Planner().f1graph(), "New1").UserClick();
         },
         "Do you first want to RENAME [JohnSmith.plan] and save it as a new file?", Folder::Program,
         "JohnSmith"},
    };
    for (const auto& row : rows) {
        for (const int page : {GraphPageNumber, PlanPageNumber}) {
            SCOPED_TRACE(std::string(row.plan) + " on page " + std::to_string(page));
            Account account;
            HeadlessPlanner run(account.machine);
            run.Start();
            row.before(run, account);
            // The page is chosen after the setup, so the setup's own clicks always come from the
            // graph page.
            if (page == PlanPageNumber) run.Planner().f1graph().LeaveTo(PlanPageNumber);
            ui::Form& shown = run.Planner().PageWindow(page);
            // The save dialog is cancelled, so nothing is written and the plan stays unsaved. The
            // following Open therefore asks the row's question.
            run.Dialogs.ExpectSave(std::nullopt);
            Item(shown, "Save1").UserClick();
            Answer(run, row.question, MessageButton::No);
            run.Dialogs.ExpectOpen(std::nullopt);
            Item(shown, "Open1").UserClick();

            const std::string folder =
                row.folder == Folder::Program ? account.Program() : account.Documents();
            // The last two dialog calls are the Save and the Open made just above, because the
            // setup's dialogs came earlier. The size check guards the indexing.
            const auto& calls = run.Dialogs.Calls();
            ASSERT_GE(calls.size(), 2u);
            for (const ui::DialogCall& call : {calls[calls.size() - 2], calls.back()}) {
                EXPECT_EQ(call.Options.InitialDir, folder);
                // The dialog's file name is the plan's name without its extension.
                EXPECT_EQ(call.Options.FileName, row.fileName);
            }
        }
    }
}

// The built-in plan, shown when no sample is there, is no file yet: its dialogs start beside
// the program, and Yes goes through the save dialog.
TEST(PlanInHandTest, TheBuiltInPlanStartsItsDialogsBesideTheProgram) {
    // Without Double.plan the first start has no sample to show, so the built-in plan is in hand.
    Account account;
    std::filesystem::remove(account.Program() + "Double.plan");
    HeadlessPlanner run(account.machine);
    run.Start();
    // Yes on the rename question has to go through the save dialog. That dialog is cancelled here,
    // so nothing is saved and Exit does not end the program.
    Answer(run, "Do you first want to RENAME [JohnSmith.plan] and save it as a new file?",
           MessageButton::Yes);
    run.Dialogs.ExpectSave(std::nullopt);
    Item(run.Planner().f1graph(), "Exit1").UserClick();
    EXPECT_FALSE(run.App.Terminated());
    // Exactly one dialog was shown, the save dialog opened by Yes.
    ASSERT_EQ(run.Dialogs.Calls().size(), 1u);
    EXPECT_EQ(run.Dialogs.Calls()[0].Options.InitialDir, account.Program());
    EXPECT_EQ(run.Dialogs.Calls()[0].Options.FileName, "JohnSmith");
}

// A plan named on the command line relative to the current folder is that folder's file, and
// is remembered by its full path in its plain form.
TEST(PlanInHandTest, ARelativeCommandLinePlanIsKeptByItsPlainFullPath) {
    // Each row runs from a folder below home and names the same Documents/Mine.plan. Worked
    // example for the second row: from Documents/in, ".." gives Documents, "in" gives
    // Documents/in, ".." gives Documents again, "." stays, and the result is Documents/Mine.plan.
    const struct {
        const char* from;  // below home/
        const char* path;
    } rows[] = {{"Documents", "Mine.plan"}, {"Documents/in", "../in/.././Mine.plan"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        Account account;
        account.WriteMine();
        std::filesystem::create_directory(account.Documents() + "in");
        // The current folder is process-wide. This guard restores it at the end of each row, so
        // later rows and tests start from where they began.
        struct BackToTheFolder {
            std::filesystem::path folder = std::filesystem::current_path();
            ~BackToTheFolder() { std::filesystem::current_path(folder); }
        } back;
        std::filesystem::current_path(account.machine.Root() + "home/" + row.from);
        HeadlessPlanner run(account.machine, {.Arguments = {row.path}});
        run.Start();
        // The program's current folder may change meanwhile: the plan is still the same file.
        std::filesystem::current_path(account.machine.Root());
        // The folder is kept in plain form, with a trailing slash and no "." or ".." parts left.
        EXPECT_EQ(run.Planner().State.PlanFolder, account.machine.Root() + "home/Documents/");
        run.Planner().Plan.Name1 = "Changed";
        Answer(run, "Do you first want to save [Mine.plan]?", MessageButton::Yes);
        Item(run.Planner().f1graph(), "Exit1").UserClick();
        EXPECT_EQ(Line(account.Documents() + "Mine.plan", 3), "Changed");
        EXPECT_EQ(RememberedPlan(), account.machine.Root() + "home/Documents/Mine.plan");
    }
}

// A name typed in another case than the file's opens that file, which the plan is then: its
// caption, the question and the settings name the file as it is named, and Yes writes it and no
// second file.
TEST(PlanInHandTest, ANameTypedInAnotherCaseIsThePlanOfTheFilesOwnName) {
    // The name is typed in lowercase, "married.plan", while the file on disk is Married.plan.
    for (const bool commandLine : {false, true}) {
        SCOPED_TRACE(commandLine ? "on the command line" : "in the open dialog");
        Account account;
        const std::string typed = account.Program() + "married.plan";
        HeadlessOptions options;
        if (commandLine) options.Arguments = {typed};
        HeadlessPlanner run(account.machine, options);
        run.Start();
        if (!commandLine) OpenAfterTheSample(run, typed);
        Planner& planner = run.Planner();
        EXPECT_EQ(planner.Plan.Name1, "George Brandt");
        // The plan takes the file's own spelling, not the spelling that was typed.
        EXPECT_EQ(planner.Plan.PlanFileName, "Married.plan");
        EXPECT_EQ(planner.f1graph().Caption(), "Graph Page [ Married ]");

        planner.Plan.Salary1 = 91000;
        Answer(run, "Do you first want to save [Married.plan]?", MessageButton::Yes);
        Item(planner.f1graph(), "Exit1").UserClick();
        EXPECT_EQ(Line(account.Program() + "Married.plan", 1), "Married.plan");
        EXPECT_EQ(Line(account.Program() + "Married.plan", 21), "91000");
        // Only the sample list is present, so no second file in the typed spelling was created.
        EXPECT_EQ(NamesIn(account.Program()), SamplePlans);
        EXPECT_EQ(RememberedPlan(), account.Program() + "Married.plan");
    }
}

// Settings and a plan an earlier version left beside the program: the plan opens, saves into
// that file, and is remembered exactly as before.
TEST(PlanInHandTest, APlanRememberedBesideTheProgramByAnEarlierVersionStillServes) {
    // Settings written as an earlier version left them, with PathFileName pointing at a plan in
    // the program folder. The start must open that plan and keep remembering the same path.
    Account account;
    const std::string ours =
        account.machine.WritePlan(account.Program(), "Ours.plan", MarkedPlan("Earlier"));
    {
        // This block closes the settings before the program starts and reads them.
        os::Registry settings = Settings(true);
        // These are the same place and size values that a first start writes (FirstStartSet in the
        // settings tests).
        for (const char* name : {"myTop", "myLeft"}) settings.WriteInteger(name, 20);
        for (const char* name : {"myHeight", "myHeightg"}) settings.WriteInteger(name, 574);
        for (const char* name : {"myWidth", "myWidthg"}) settings.WriteInteger(name, 506);
        settings.WriteString("PathFileName", account.Program() + "Ours.plan");
    }
    HeadlessPlanner run(account.machine);
    run.Start();
    Planner& planner = run.Planner();
    EXPECT_EQ(planner.Plan.Name1, "Earlier");
    EXPECT_EQ(planner.f1graph().Caption(), "Graph Page [ Ours ]");
    planner.Plan.Name1 = "Changed";
    Answer(run, "Do you first want to save [Ours.plan]?", MessageButton::Yes);
    Item(planner.f1graph(), "Exit1").UserClick();
    EXPECT_EQ(Line(ours, 3), "Changed");
    EXPECT_EQ(RememberedPlan(), account.Program() + "Ours.plan");
}

// A termination signal or the session's end: no question, the plan files as they were, the
// settings written with the shown page's place, and the next start opens the same plan.
TEST(EndWithoutQuestionTest, KeepsThePlanFileAndRemembersThePlan) {
    // Each row states which page's place the settings must keep, and which plan the next start
    // must find.
    const struct {
        const char* when;
        std::function<void(HeadlessPlanner&, const Account&)> before;
        int left, top;
        const char* rememberedFolder;  // "" for the program's folder
        const char* rememberedName;
        const char* nextName1;
    } rows[] = {
        {"on a first run",
         [](HeadlessPlanner& run, const Account&) { run.Planner().f1graph().UserMove(70, 80); }, 70,
         80, "", "Double.plan", "Daniel Okafor"},
        {"after an Open from another folder",
         [](HeadlessPlanner& run, const Account& account) {
             OpenAfterTheSample(run, account.WriteMine());
             // This change is never saved, since the end asks nothing. The next start must show
             // "Mine" again.
             run.Planner().Plan.Name1 = "Not kept";
         },
         20, 20, "Documents", "Mine.plan", "Mine"},
        {"on a data page",
         [](HeadlessPlanner& run, const Account&) {
             // The person page is the one shown, so its place is the one written, not the graph
             // page's.
             run.Planner().f1graph().LeaveTo(PersonPageNumber);
             run.Planner().f3person().UserMove(90, 100);
         },
         90, 100, "", "Double.plan", "Daniel Okafor"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.when);
        Account account;
        // An empty rememberedFolder selects the program folder, and any other value selects
        // Documents.
        const std::string remembered =
            (*row.rememberedFolder ? account.Documents() : account.Program()) + row.rememberedName;
        {
            HeadlessPlanner run(account.machine);
            run.Start();
            row.before(run, account);
            // No message box may appear during the end, so the count of shown boxes must not grow.
            const std::size_t boxesBefore = run.Shown().size();
            const std::string planBefore = ReadBytes(remembered);

            run.Planner().EndWithoutQuestion();

            EXPECT_TRUE(run.App.Terminated());
            EXPECT_EQ(run.Shown().size(), boxesBefore);
            EXPECT_EQ(ReadBytes(remembered), planBefore);
        }
        // Every row, including the first run that showed Double.plan, must leave the distributed
        // sample unchanged.
        EXPECT_EQ(ReadBytes(account.Program() + "Double.plan"),
                  ReadBytes(TestMachine::DistributionFile("Double.plan")));
        EXPECT_EQ(NamesIn(account.Program()), SamplePlans);
        os::Registry settings = Settings();
        EXPECT_EQ(settings.ReadInteger("myLeft"), row.left);
        EXPECT_EQ(settings.ReadInteger("myTop"), row.top);
        EXPECT_EQ(settings.ReadString("PathFileName"), remembered);

        HeadlessPlanner next(account.machine);
        next.Start();
        // The next start opens the remembered plan. Its first person shows that it is the file as
        // it was, without the unsaved change.
        EXPECT_EQ(next.Planner().Plan.Name1, row.nextName1);
    }
}

// Where the session manager lets the program ask: the save question, whose Cancel (or a Yes that
// could not save) asks to cancel the end; the program itself runs on either way.
TEST(EndWithoutQuestionTest, TheSessionManagersQuestionIsTheSaveQuestion) {
    // goOn is what AskBeforeTheSessionEnds must return, where false asks to cancel the end. line3
    // is the plan file's third line afterwards, and it is empty when the file is gone.
    const struct {
        const char* answer;
        MessageButton button;
        bool folderGone;
        bool goOn;
        const char* line3;
    } rows[] = {
        {"Cancel", MessageButton::Cancel, false, false, "Mine"},
        {"No", MessageButton::No, false, true, "Mine"},
        {"Yes", MessageButton::Yes, false, true, "Changed"},
        {"Yes, the folder gone", MessageButton::Yes, true, false, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer);
        Account account;
        const std::string mine = account.Documents() + "Mine.plan";
        HeadlessPlanner run(account.machine);
        StartWithMine(run, account);
        run.Planner().Plan.Name1 = "Changed";
        // Removing the plan's folder makes the Yes save fail. An error box with OK is expected,
        // and then the end is refused.
        if (row.folderGone) std::filesystem::remove_all(account.Documents());
        Answer(run, "Do you first want to save [Mine.plan]?", row.button);
        if (row.folderGone)
            run.Messages.Expect(ui::MessageKind::Error, "File not found", MessageButton::OK);

        EXPECT_EQ(run.Planner().AskBeforeTheSessionEnds(), row.goOn);

        // The session question never ends the program by itself, whatever the answer.
        EXPECT_FALSE(run.App.Terminated());
        EXPECT_EQ(Line(mine, 3), row.line3);
        EXPECT_EQ(NamesIn(account.Program()), SamplePlans);
    }
}

}  // namespace
