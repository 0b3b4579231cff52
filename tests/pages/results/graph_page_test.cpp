// The graph page: when the forecast is recomputed and converted, the save question, the
// plan-file commands, printing, the saved bitmap and the check boxes' place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "planner/pages/pages.hpp"
#include "planner/plan/plan_file.hpp"
#include "platform/ui/application.hpp"
#include "tests/support/forecast_effect.hpp"
#include "tests/support/headless_planner.hpp"
#include "tests/support/menu_item.hpp"
#include "tests/support/stored_settings.hpp"

namespace {

using namespace pages;
using test_support::ForecastEffect;
using test_support::HeadlessPlanner;
using test_support::Item;
using test_support::MarkedPlan;
using test_support::RememberedPlan;
using test_support::TestMachine;

// Asked by a program started without the sample plan, and by any plan still carrying the name that
// start gives it. Its Yes opens the save dialog instead of writing in place, as the save-question
// rows show.
const std::string UnnamedQuestion =
    "Do you first want to RENAME [JohnSmith.plan] and save it as a new file?";

const std::string SampleQuestion = "Do you first want to save [Double.plan]?";

// Reaches the page through the planner on every call, so each use sees the page the running
// program holds after Start.
Tf1graph& Graph(HeadlessPlanner& program) { return program.Planner().f1graph(); }

// Queues one warning box with exactly this text and the button it will return. It has to be queued
// before the action that shows the box, so every caller sets it up first and clicks afterward.
void Answer(HeadlessPlanner& program, const std::string& question, ui::MessageButton answer) {
    program.Messages.Expect(ui::MessageKind::Warning, question, answer);
}

// Loads a file with the program's own loader, using throwaway working state and edit slots. It
// returns nullopt when LoadPlan reports false. A loader that throws passes the exception on, which
// the failed-open test uses to learn the error text.
std::optional<plan::Plan> ReadBack(const std::string& path) {
    plan::Plan plan;
    plan::EngineWorking working;
    plan::HomeEditSlots slots{};
    if (!plan::LoadPlan(plan, working, slots, path)) return std::nullopt;
    return plan;
}

// Each move of the page against the forecast it leaves: recomputed, converted or untouched.
// A marker in year 1, which no conversion changes, shows whether the engine ran.
TEST(GraphPageModesTest, RecomputeAndConvertExactlyWhereTheMoveAsks) {
    using Move = std::function<void(HeadlessPlanner&, TestMachine&)>;
    // Each row runs in a fresh machine and program: the starting mode and previous page are set,
    // the move is made, then the picture and the forecast are compared with what was taken before.
    struct Row {
        const char* move;
        bool currentYear;  // the mode before the move
        // Stored into State.PreviousPage before the move. As the row names read it, 2 is the plan
        // page and 3 a data page; the show handler decides whether to recompute from this value.
        int previousPage;
        Move act;
        // What ExpectForecastEffect must find when it compares the forecast after the move with
        // the copy taken before it.
        ForecastEffect effect;
        // Whether Image1 holds a different bitmap object after the move; About and back is the
        // only row that expects the old one.
        bool redrawn;
    };
    // A hide and show cycle runs the page's show handling again, with whatever PreviousPage and
    // mode the row set.
    const Move showAgain = [](HeadlessPlanner& p, TestMachine&) {
        Graph(p).Hide();
        Graph(p).Show();
    };
    // The same click converts in either direction. The row's starting mode picks which: from
    // inflation-adjusted the forecast is Deflated, from current-year it is Inflated.
    const Move toggle = [](HeadlessPlanner& p, TestMachine&) {
        Graph(p).DollarsInflationAdjusted1.UserClick();
    };
    const Row rows[] = {
        {"shown from a data page", false, 3, showAgain, ForecastEffect::Recomputed, true},
        {"shown from a data page in current-year mode", true, 3, showAgain,
         ForecastEffect::Recomputed, true},
        {"shown from the plan page", true, 2, showAgain, ForecastEffect::Untouched, true},
        {"back from About", true, 3,
         [](HeadlessPlanner& p, TestMachine&) {
             // Returning from About must neither recompute nor redraw, so its row expects
             // Untouched and an unchanged bitmap.
             Graph(p).About1Click();
             p.Planner().f20about().UserClose();
         },
         ForecastEffect::Untouched, false},
        {"New after the plan page", true, 2,
         [](HeadlessPlanner& p, TestMachine&) {
             // New first asks about the loaded sample plan; No drops it and New goes on,
             // recomputing even when the plan page was the last one left.
             Answer(p, SampleQuestion, ui::MessageButton::No);
             Graph(p).New1Click();
         },
         ForecastEffect::Recomputed, true},
        {"Open", true, 3,
         [](HeadlessPlanner& p, TestMachine& m) {
             Answer(p, SampleQuestion, ui::MessageButton::No);
             // WritePlan returns the path it wrote, and the open dialog is primed to hand that
             // path back, so Open loads a marked plan from another folder.
             p.Dialogs.ExpectOpen(m.WritePlan(m.OtherFolder(), "Opened.plan", MarkedPlan("O")));
             Graph(p).Open1Click();
         },
         ForecastEffect::Recomputed, true},
        {"Save after the plan page", true, 2,
         [](HeadlessPlanner& p, TestMachine& m) {
             // Saving into the program folder keeps the forecast as it was, since the last page
             // left was the plan page.
             p.Dialogs.ExpectSave(m.ProgramFolder() + "Saved.plan");
             Graph(p).Save1Click();
         },
         ForecastEffect::Untouched, true},
        {"to current-year dollars", false, 3, toggle, ForecastEffect::Deflated, true},
        {"to inflation-adjusted dollars", true, 3, toggle, ForecastEffect::Inflated, true},
        {"series box clicked", true, 3,
         [](HeadlessPlanner& p, TestMachine&) { Graph(p).CheckBox5.UserClick(); },
         ForecastEffect::Untouched, true},
        {"window resized", true, 3,
         [](HeadlessPlanner& p, TestMachine&) { Graph(p).UserResize(700, 640); },
         ForecastEffect::Untouched, true},
    };
    // Every row builds its own machine and program, so the mode, page history and files of one row
    // cannot reach the next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.move);
        TestMachine machine;
        machine.PlaceSamplePlan();
        HeadlessPlanner program(machine);
        program.Start();
        Tf1graph& page = Graph(program);
        // Switches to current-year mode before PreviousPage is set and before the marker is
        // written, so the switch itself is not the move under test.
        if (row.currentYear) page.DollarsInflationAdjusted1.Click();
        program.Planner().State.PreviousPage = row.previousPage;
        plan::Forecast& forecast = program.Planner().Forecast;
        // Written after Start: a recompute overwrites it, while a conversion keeps it, so
        // ExpectForecastEffect can tell a rerun engine from a converted forecast.
        forecast[1].NetWorth = test_support::ForecastMarker;
        const plan::Forecast before = forecast;
        // Only the pointer is kept. A redraw is detected by Image1 holding a different bitmap
        // object afterward, not by comparing pixels.
        const gfx::Bitmap* pictureBefore = page.Image1.Picture();

        row.act(program, machine);

        EXPECT_EQ(page.Image1.Picture() != pictureBefore, row.redrawn);
        // The starting mode goes along so the helper knows which conversion direction the effect
        // refers to.
        test_support::ExpectForecastEffect(program, before, row.effect, row.currentYear);
    }
}

// The save question before New: its text for the plan's name, the file the answer writes, and
// whether New then goes on.
TEST(SaveQuestionTest, AsksSavesAndGoesOnAsTheAnswerSays) {
    // One answer to the question New asks: the plan's file name, the button pressed, the save
    // dialog's reply if it opens, and what must follow.
    struct Row {
        const char* planName;
        ui::MessageButton answer;
        std::optional<std::string> dialogAnswer;  // the save dialog's path, when it opens
        // Only the renaming question's Yes opens the save dialog in these rows; a plain save
        // question writes straight into the plan's file.
        bool dialogOpens;
        const char* question;
        const char* writtenFile;  // relative to the program's folder; empty: nothing written
        // Whether New replaced the plan, seen as Name1 no longer reading "Kept".
        bool goesOn;
    };
    // Cancel stops New and writes nothing; No goes on without writing; Yes writes the plan's own
    // file. For the renaming question, a cancelled dialog (nullopt) stops New, and the reply
    // "Renamed" writes Renamed.plan, the extension being added to the bare name typed.
    const Row rows[] = {
        {"Mine.plan",
         ui::MessageButton::Cancel,
         {},
         false,
         "Do you first want to save [Mine.plan]?",
         "",
         false},
        {"Mine.plan",
         ui::MessageButton::No,
         {},
         false,
         "Do you first want to save [Mine.plan]?",
         "",
         true},
        // Into the plan's file, here beside the program.
        {"Mine.plan",
         ui::MessageButton::Yes,
         {},
         false,
         "Do you first want to save [Mine.plan]?",
         "Mine.plan",
         true},
        {"johnsmith.plan",
         ui::MessageButton::Yes,
         {},
         false,
         "Do you first want to save [johnsmith.plan]?",
         "johnsmith.plan",
         true},
        // A line break or a tab in the name shows as a blank, as in the titles.
        {"Line\r\nbreak\ttab.plan",
         ui::MessageButton::No,
         {},
         false,
         "Do you first want to save [Line break tab.plan]?",
         "",
         true},
        {"JohnSmith.plan", ui::MessageButton::No, {}, false, UnnamedQuestion.c_str(), "", true},
        {"JohnSmith.plan", ui::MessageButton::Yes, std::nullopt, true, UnnamedQuestion.c_str(), "",
         false},
        {"JohnSmith.plan", ui::MessageButton::Yes, "Renamed", true, UnnamedQuestion.c_str(),
         "Renamed.plan", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.planName) + " " + row.question);
        TestMachine machine;
        // No sample plan is placed, so the program folder starts with nothing in it; the emptiness
        // check below relies on that.
        HeadlessPlanner program(machine);
        program.Start();
        Planner& planner = program.Planner();
        // Marks the current plan: a file written from it holds "Kept", and New replacing it
        // changes Name1.
        planner.Plan.Name1 = "Kept";
        // A bare file name with no folder, so a plain Yes writes the file beside the program.
        planner.Plan.PlanFileName = row.planName;
        // The box is expected at a fixed offset from the page's top-left corner: 30 across and 90
        // down.
        const ui::Point at{Graph(program).Left() + 30, Graph(program).Top() + 90};
        program.Messages.Expect(
            {.Kind = ui::MessageKind::Warning,
             .Text = row.question,
             .Answer = row.answer,
             .Buttons = ui::MessageButton::Yes | ui::MessageButton::No | ui::MessageButton::Cancel,
             .Position = at});
        // A dialog reply of nullopt stands for the user cancelling the save dialog.
        if (row.dialogOpens) {
            program.Dialogs.ExpectSave(
                row.dialogAnswer ? machine.ProgramFolder() + *row.dialogAnswer : row.dialogAnswer);
        }

        Graph(program).New1Click();

        EXPECT_EQ(planner.Plan.Name1 != "Kept", row.goesOn);
        // Read before the row's check. With an empty writtenFile this names the folder itself, and
        // the result is then never used.
        const auto written = ReadBack(machine.ProgramFolder() + row.writtenFile);
        if (*row.writtenFile) {
            ASSERT_TRUE(written.has_value());
            EXPECT_EQ(written->Name1, "Kept");
            // The saved file records its own file name as PlanFileName.
            EXPECT_EQ(written->PlanFileName, row.writtenFile);
        }
        // Nothing stray is written: the program folder holds anything at all only when the row
        // expects a file.
        EXPECT_EQ(std::filesystem::exists(machine.ProgramFolder()) &&
                      !std::filesystem::is_empty(machine.ProgramFolder()),
                  *row.writtenFile != '\0');
        if (row.dialogOpens) {
            // The renaming dialog starts in the program folder with the plan's name minus its
            // extension, and asks before overwriting.
            EXPECT_EQ(program.Dialogs.Calls().at(0).Options,
                      (ui::FileDialogOptions{.Title = "Save Plan File",
                                             .Filter = "Plan Files|*.plan",
                                             .DefaultExt = "plan",
                                             .InitialDir = machine.ProgramFolder(),
                                             .FileName = "JohnSmith",
                                             .OverwritePrompt = true}));
        }
    }
}

// Cancel keeps the program running; the close box and Exit end it without asking again.
TEST(SaveQuestionTest, CancelKeepsTheProgramRunning) {
    // Both ways out of the page go through the same save question.
    const std::function<void(Tf1graph&)> ends[] = {
        [](Tf1graph& page) { page.Exit1Click(); },
        [](Tf1graph& page) { page.UserClose(); },
    };
    for (const auto& end : ends) {
        TestMachine machine;
        HeadlessPlanner program(machine);
        program.Start();
        // Started without the sample plan, so the unnamed plan's renaming question is the one
        // asked.
        Answer(program, UnnamedQuestion, ui::MessageButton::Cancel);
        end(Graph(program));
        // After Cancel the program is neither terminated nor hidden.
        EXPECT_FALSE(program.App.Terminated());
        EXPECT_TRUE(Graph(program).Visible());
        // The question is asked again on the second attempt; No then lets the program end and sets
        // ShuttingDown.
        Answer(program, UnnamedQuestion, ui::MessageButton::No);
        end(Graph(program));
        EXPECT_TRUE(program.App.Terminated());
        EXPECT_TRUE(program.Planner().State.ShuttingDown);
    }
}

// Every test of this fixture starts with the sample plan loaded and the graph page as the program
// shows it after Start.
class GraphPageTest : public testing::Test {
  protected:
    GraphPageTest() : program(machine) {
        // Placed before Start so the program loads the sample plan as it starts.
        machine.PlaceSamplePlan();
        program.Start();
    }
    Tf1graph& page() { return Graph(program); }
    Planner& planner() { return program.Planner(); }

    // Declared before program, so it is constructed first; program's constructor receives an
    // already built machine, since members initialize in declaration order.
    TestMachine machine;
    HeadlessPlanner program;
};

TEST_F(GraphPageTest, OpenTakesThePlanItsNameAndAllSeriesAndRemembersIt) {
    // Each click turns off one series box; Open must bring both back.
    page().CheckBox4.UserClick();
    page().CheckBox9.UserClick();
    Answer(program, SampleQuestion, ui::MessageButton::No);
    program.Dialogs.ExpectOpen(
        machine.WritePlan(machine.OtherFolder(), "Away.plan", MarkedPlan("A")));

    // Clicked through the page's menu item, as the user would, rather than by calling the handler.
    Item(page(), "Open1").UserClick();

    EXPECT_EQ(planner().Plan.Name1, "A");
    // The caption names the opened file without its extension.
    EXPECT_EQ(page().Caption(), "Graph Page [ Away ]");
    for (ui::CheckBox* box : {&page().CheckBox4, &page().CheckBox9}) EXPECT_TRUE(box->Checked());
    // The settings remember the full path of the opened file.
    EXPECT_EQ(RememberedPlan(), machine.OtherFolder() + "Away.plan");
    // The open dialog starts in the program folder where the sample lives, offers its name without
    // extension, and sets no overwrite prompt.
    EXPECT_EQ(program.Dialogs.Calls().at(0).Options,
              (ui::FileDialogOptions{.Title = "Open Plan File",
                                     .Filter = "Plan Files|*.plan",
                                     .DefaultExt = "plan",
                                     .InitialDir = machine.ProgramFolder(),
                                     .FileName = "Double",
                                     .OverwritePrompt = false}));
}

// A damaged file: its error is shown and the plan the user had stays, name and all.
TEST_F(GraphPageTest, AFailedOpenKeepsThePlanTheUserHad) {
    // A file whose first lines read but whose third cannot be taken as a number, so loading it
    // fails.
    const std::string broken = machine.OtherFolder() + "Broken.plan";
    {
        std::ofstream file(broken, std::ios::binary);
        file << "Broken.plan\r\n1\r\nnot a number\r\n";
    }
    std::string error;
    // The expected error text is taken from the loader itself by reading the file directly, so the
    // box must quote exactly what the loader reports.
    try {
        ReadBack(broken);
    } catch (const std::exception& e) {
        error = e.what();
    }
    // Guards the test's premise that the loader throws for this file.
    ASSERT_FALSE(error.empty());
    // The plan, forecast and remembered path are copied before the open so each can be compared
    // afterward.
    const plan::Plan had = planner().Plan;
    const plan::Forecast forecastHad = planner().Forecast;
    const std::string remembered = RememberedPlan();
    Answer(program, SampleQuestion, ui::MessageButton::No);
    program.Dialogs.ExpectOpen(broken);
    // The error box with the loader's text must appear, answered by OK.
    program.Messages.Expect(ui::MessageKind::Error, error, ui::MessageButton::OK);

    Item(page(), "Open1").UserClick();

    EXPECT_EQ(planner().Plan, had);
    EXPECT_TRUE(planner().Forecast == forecastHad);
    EXPECT_EQ(page().Caption(), "Graph Page [ Double ]");
    EXPECT_EQ(RememberedPlan(), remembered);
}

// A name typed in the dialog that names no file keeps the values under that name.
TEST_F(GraphPageTest, OpeningAMissingFileRenamesThePlan) {
    // The open dialog returns a path in another folder where no file exists. The plan keeps its
    // values, takes the new file name, and the settings remember that path.
    const plan::Plan had = planner().Plan;
    Answer(program, SampleQuestion, ui::MessageButton::No);
    program.Dialogs.ExpectOpen(machine.OtherFolder() + "Fresh.plan");
    Item(page(), "Open1").UserClick();
    EXPECT_EQ(planner().Plan.PlanFileName, "Fresh.plan");
    EXPECT_EQ(planner().Plan.Name1, had.Name1);
    EXPECT_EQ(RememberedPlan(), machine.OtherFolder() + "Fresh.plan");
}

// "\\" is a character of a file name here: a name the user chose keeps it, in the plan's name,
// in the settings and in every later save.
TEST_F(GraphPageTest, ABackslashInAChosenNameStaysInTheName) {
    // The backslash sits inside the file name, after the folder part.
    const std::string chosen = machine.ProgramFolder() + "my\\plan.plan";
    program.Dialogs.ExpectSave(chosen);
    Item(page(), "Save1").UserClick();
    // The plan's file name is everything after the folder, backslash included.
    EXPECT_EQ(planner().Plan.PlanFileName, "my\\plan.plan");
    EXPECT_EQ(page().Caption(), "Graph Page [ my\\plan ]");
    EXPECT_EQ(RememberedPlan(), chosen);

    // The save question writes that file again, and no other.
    planner().Plan.Name1 = "Changed";
    // With Name1 changed, Yes to the question writes the chosen file before the open goes on.
    Answer(program, "Do you first want to save [my\\plan.plan]?", ui::MessageButton::Yes);
    // This open names a file that does not exist, so the plan is renamed rather than loaded.
    program.Dialogs.ExpectOpen(machine.OtherFolder() + "your\\plan.plan");
    Item(page(), "Open1").UserClick();
    // The saved file holds the changed name, proving that Yes wrote it.
    EXPECT_EQ(ReadBack(chosen)->Name1, "Changed");
    // Only the sample and the chosen file are in the folder; no file was made from a part of the
    // name.
    EXPECT_EQ(testing_support::NamesIn(machine.ProgramFolder()),
              (std::vector<std::string>{"Double.plan", "my\\plan.plan"}));
    // A name typed in the open dialog that names no file is taken whole as well.
    EXPECT_EQ(planner().Plan.PlanFileName, "your\\plan.plan");
    EXPECT_EQ(RememberedPlan(), machine.OtherFolder() + "your\\plan.plan");

    // Opened again, the file keeps its name.
    Answer(program, "Do you first want to save [your\\plan.plan]?", ui::MessageButton::No);
    // Opening the chosen file again sets the name back to it, backslash and all.
    program.Dialogs.ExpectOpen(chosen);
    Item(page(), "Open1").UserClick();
    EXPECT_EQ(planner().Plan.PlanFileName, "my\\plan.plan");
    EXPECT_EQ(RememberedPlan(), chosen);
}

// Any name this machine allows can be chosen; line 1 keeps what the code page holds of it, and
// the file opens again under the name it has, so the caption, the settings and the save
// question all name the file the user chose.
TEST_F(GraphPageTest, ANameOutsideTheCodePageOpensAgainUnderThatName) {
    const std::string name = "Zo\u00EB \u2713 \u65E5\u672C.plan";
    const std::string chosen = machine.ProgramFolder() + name;
    program.Dialogs.ExpectSave(chosen);
    Item(page(), "Save1").UserClick();
    // Opened in binary so the first line comes back byte for byte.
    std::ifstream file(chosen, std::ios::binary);
    std::string line1;
    std::getline(file, line1);
    // Each character the code page holds stays one byte, each other becomes '?'. Lines end in CR
    // LF, so getline leaves the CR at the end.
    EXPECT_EQ(line1, "Zo\xEB ? ??.plan\r");

    const std::string question = "Do you first want to save [" + name + "]?";
    Answer(program, question, ui::MessageButton::No);
    // Opening the sample first means the next open truly reloads the chosen file from disk.
    program.Dialogs.ExpectOpen(machine.ProgramFolder() + "Double.plan");
    Item(page(), "Open1").UserClick();
    Answer(program, SampleQuestion, ui::MessageButton::No);
    program.Dialogs.ExpectOpen(chosen);
    Item(page(), "Open1").UserClick();
    EXPECT_EQ(planner().Plan.PlanFileName, name);
    EXPECT_EQ(page().Caption(), "Graph Page [ Zo\u00EB \u2713 \u65E5\u672C ]");
    EXPECT_EQ(RememberedPlan(), chosen);

    // Yes writes that file again, and no other.
    planner().Plan.Name1 = "Changed";
    Answer(program, question, ui::MessageButton::Yes);
    // The open dialog is cancelled, yet the save chosen by Yes has already happened.
    program.Dialogs.ExpectOpen(std::nullopt);
    Item(page(), "Open1").UserClick();
    EXPECT_EQ(ReadBack(chosen)->Name1, "Changed");
    // Again only the sample and the chosen file exist; no '?' variant of the name was written.
    EXPECT_EQ(testing_support::NamesIn(machine.ProgramFolder()),
              (std::vector<std::string>{"Double.plan", name}));
}

TEST_F(GraphPageTest, PrintsOneJobOnlyAfterTheDialogsOk) {
    // A cancelled print dialog must start no print job at all.
    program.Dialogs.ExpectPrint(false);
    Item(page(), "PrintGraph1").UserClick();
    EXPECT_TRUE(program.Printer.Jobs().empty());

    program.Dialogs.ExpectPrint(true);
    Item(page(), "PrintGraph1").UserClick();
    // Each print makes exactly one recorded job: a list of canvas calls.
    ASSERT_EQ(program.Printer.Jobs().size(), 1u);
    const auto& calls = program.Printer.Jobs()[0];
    // Finds the title among the drawn texts; it is built from both names in the plan.
    const auto title = std::find_if(calls.begin(), calls.end(), [&](const gfx::CanvasCall& call) {
        return call.Kind == gfx::CallKind::DrawText &&
               call.Text ==
                   "Financial Graph for " + planner().Plan.Name1 + " and " + planner().Plan.Name2;
    });
    EXPECT_NE(title, calls.end());
}

// The names the program starts with stand beside the colours of their series.
TEST_F(GraphPageTest, ThePrintedLegendNamesEachSeriesInItsColour) {
    // The series names paired with the colours their legend entries must be drawn in.
    const struct {
        const char* name;
        gfx::Color color;
    } legend[] = {
        {"Net Worth", gfx::RGB(0, 128, 0)},    {"Investments", gfx::RGB(128, 128, 0)},
        {"Property Net", gfx::RGB(0, 0, 255)}, {"Other Debt", gfx::RGB(0, 0, 0)},
        {"Expenses", gfx::RGB(255, 0, 0)},     {"Income", gfx::RGB(128, 255, 0)},
        {"Taxes", gfx::RGB(255, 0, 255)},      {"Distribution", gfx::RGB(0, 128, 255)},
    };
    program.Dialogs.ExpectPrint(true);
    Item(page(), "PrintGraph1").UserClick();
    ASSERT_EQ(program.Printer.Jobs().size(), 1u);
    const auto& calls = program.Printer.Jobs()[0];
    // For each name, the first DrawText with that text must exist and use that font colour.
    for (const auto& entry : legend) {
        const auto drawn = std::find_if(calls.begin(), calls.end(), [&](const gfx::CanvasCall& c) {
            return c.Kind == gfx::CallKind::DrawText && c.Text == entry.name;
        });
        ASSERT_NE(drawn, calls.end()) << entry.name;
        EXPECT_EQ(drawn->Font.Color, entry.color) << entry.name;
    }
}

// Reads four bytes starting at the given offset, least significant byte first, and returns them as
// a signed value. The loop starts at the highest byte and shifts left each step: bytes 0xD0, 0x02,
// 0, 0 give 0x02D0, which is 720.
std::int32_t LittleEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    // Returned as signed so a negative height, which a top-down bitmap stores, reads back as
    // negative.
    return static_cast<std::int32_t>(value);
}

// The bitmap has the image's size, which follows the page; a read-only old file is replaced.
TEST_F(GraphPageTest, SavedBitmapHasTheImagesSize) {
    page().UserResize(720, 610);
    const std::string path = machine.OtherFolder() + "Graph.bmp";
    // The folder may not exist yet, so it is made before the old file is written.
    std::filesystem::create_directories(machine.OtherFolder());
    { std::ofstream(path) << "old"; }
    // The old file is left readable only by its owner; saving must still replace it.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    // The reply has no extension; the bitmap is then expected at Graph.bmp.
    program.Dialogs.ExpectSave(machine.OtherFolder() + "Graph");

    Item(page(), "SaveBitmap1").UserClick();

    std::ifstream file(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    // The header must reach byte 26 so that both the width at offset 18 and the height at offset
    // 22 can be read.
    ASSERT_GE(bytes.size(), 26u);
    // A BMP file starts with the two letters BM.
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(LittleEndian32(bytes, 18), page().ClientWidth());
    // Only the magnitude of the height is compared, since either row order may be stored.
    EXPECT_EQ(std::abs(LittleEndian32(bytes, 22)), page().ClientHeight());
    EXPECT_EQ(program.Dialogs.Calls().at(0).Options,
              (ui::FileDialogOptions{.Title = "Save Bitmap File",
                                     .Filter = "Bitmap Files|*.bmp",
                                     .DefaultExt = "bmp",
                                     .InitialDir = machine.ProgramFolder(),
                                     .FileName = "Double",
                                     .OverwritePrompt = true}));
}

// Save Bitmap starts in the plan's folder, as the plan's own dialogs do; cancelled, it writes
// nothing.
TEST_F(GraphPageTest, SaveBitmapStartsBesideThePlan) {
    // Opening a plan from another folder moves the folder and name that later dialogs start from.
    Answer(program, SampleQuestion, ui::MessageButton::No);
    program.Dialogs.ExpectOpen(
        machine.WritePlan(machine.OtherFolder(), "Away.plan", MarkedPlan("A")));
    Item(page(), "Open1").UserClick();
    // A cancelled save dialog, so no bitmap may be written.
    program.Dialogs.ExpectSave(std::nullopt);
    Item(page(), "SaveBitmap1").UserClick();
    // Calls are counted from the start of the program: the open dialog first, then the bitmap
    // dialog.
    ASSERT_EQ(program.Dialogs.Calls().size(), 2u);
    EXPECT_EQ(program.Dialogs.Calls()[1].Options.Title, "Save Bitmap File");
    EXPECT_EQ(program.Dialogs.Calls()[1].Options.InitialDir, machine.OtherFolder());
    EXPECT_EQ(program.Dialogs.Calls()[1].Options.FileName, "Away");
    // The cancelled save left only the opened plan in that folder.
    EXPECT_EQ(testing_support::NamesIn(machine.OtherFolder()),
              std::vector<std::string>{"Away.plan"});
}

// A file's line that cannot be read is quoted whole in the error box: a NUL would end the text
// there and a CR would not show, so each control character shows as a blank.
TEST_F(GraphPageTest, TheErrorBoxQuotesTheWholeLine) {
    // UTF-16 little-endian text: a byte-order mark, then each ASCII character followed by a zero
    // byte.
    const std::string utf16 = [] {
        std::string text = "\xff\xfe";
        for (char c : std::string("Wide.plan\r\n2\r\n")) text += std::string{c, '\0'};
        return text;
    }();
    // Each file carries one line the loader cannot read, paired with the message that must quote
    // it.
    const struct {
        const char* file;
        std::string content;
        const char* message;
    } rows[] = {
        {"Nul.plan",
         std::string("Nul.plan\r\n2\r\nAnn\r\n5\0"
                     "7\r\n",
                     23),
         "'5 7' is not a valid integer value"},
        {"Cr.plan", "Cr.plan\r\n2\r\nAnn\r\n61\r\r\n", "'61 ' is not a valid integer value"},
        {"Wide.plan", utf16, "' 2   ' is not a valid integer value"},
    };
    // Every row opens its damaged file on the same program, so each failed open must leave the
    // sample plan in place.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        const std::string path = machine.OtherFolder() + row.file;
        std::filesystem::create_directories(machine.OtherFolder());
        // Written in binary so the CR, LF and NUL bytes reach the file exactly as given.
        std::ofstream(path, std::ios::binary) << row.content;
        // The name comes from the current plan, which stays the sample's after each failed open.
        Answer(program, "Do you first want to save [" + planner().Plan.PlanFileName + "]?",
               ui::MessageButton::No);
        program.Dialogs.ExpectOpen(path);
        program.Messages.Expect(ui::MessageKind::Error, row.message, ui::MessageButton::OK);
        Item(page(), "Open1").UserClick();
        // The failed open left the caption, and so the plan's name, unchanged.
        EXPECT_EQ(page().Caption(), "Graph Page [ Double ]");
    }
}

// The right column follows the width and both columns the height, within the smallest size.
TEST_F(GraphPageTest, CheckBoxesFollowTheWindowsSize) {
    struct Row {
        int width, height, expectedWidth, expectedHeight;
    };
    // The second size is below the page's smallest size, so it is raised to 506 by 574 and the
    // boxes follow that size.
    for (const Row& row : {Row{900, 700, 900, 700}, Row{300, 200, 506, 574}}) {
        page().UserResize(row.width, row.height);
        ASSERT_EQ(page().Width(), row.expectedWidth);
        ASSERT_EQ(page().Height(), row.expectedHeight);
        // Distances from the page's bottom edge to each row's top; each row sits 18 pixels below
        // the one above it.
        const int tops[] = {149, 131, 113, 95};
        ui::CheckBox* left[] = {&page().CheckBox3, &page().CheckBox4, &page().CheckBox5,
                                &page().CheckBox6};
        ui::CheckBox* right[] = {&page().CheckBox7, &page().CheckBox8, &page().CheckBox9,
                                 &page().CheckBox10};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(left[i]->Left(), 24);
            // The right column keeps 148 pixels from the page's right edge.
            EXPECT_EQ(right[i]->Left(), row.expectedWidth - 148);
            EXPECT_EQ(left[i]->Top(), row.expectedHeight - tops[i]);
            EXPECT_EQ(right[i]->Top(), row.expectedHeight - tops[i]);
            // So narrow that the design captions ("CheckBox3" ...) do not show.
            for (ui::CheckBox* box : {left[i], right[i]}) {
                EXPECT_EQ(box->Width(), 15) << box->Name();
                EXPECT_EQ(box->Height(), 17) << box->Name();
            }
        }
    }
}

// The left column top to bottom, then the right one, as the series are numbered.
TEST_F(GraphPageTest, TheTabKeyRunsThroughTheSeriesBoxesInTheirOrder) {
    std::vector<const ui::Control*> stops;
    for (const auto& control : page().Controls())
        if (control->TabStop()) stops.push_back(control.get());
    // stable_sort keeps the control list's order among equal TabOrder values, so the result is a
    // fixed sequence.
    std::stable_sort(stops.begin(), stops.end(), [](const ui::Control* a, const ui::Control* b) {
        return a->TabOrder() < b->TabOrder();
    });
    std::vector<std::string> walked;
    for (const ui::Control* stop : stops) walked.push_back(stop->Name());
    // Only the eight series boxes are tab stops, in the numbered order.
    EXPECT_EQ(walked,
              (std::vector<std::string>{"CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6",
                                        "CheckBox7", "CheckBox8", "CheckBox9", "CheckBox10"}));
}

TEST_F(GraphPageTest, DollarItemNamesTheCalendarYearInForceWhenShownAgain) {
    // The first click switches to current-year dollars; the item is then unchecked and names the
    // plan's year.
    page().DollarsInflationAdjusted1.UserClick();
    EXPECT_FALSE(page().DollarsInflationAdjusted1.Checked());
    EXPECT_EQ(page().DollarsInflationAdjusted1.Caption(),
              "&Dollars(Current " + std::to_string(planner().Plan.CalendarYear) + ")");
    // The year changes behind the page; showing it again must refresh the caption from the plan.
    planner().Plan.CalendarYear += 3;
    page().Hide();
    page().Show();
    EXPECT_EQ(page().DollarsInflationAdjusted1.Caption(),
              "&Dollars(Current " + std::to_string(planner().Plan.CalendarYear) + ")");
    // The second click returns to inflation-adjusted dollars and the fixed caption.
    page().DollarsInflationAdjusted1.UserClick();
    EXPECT_TRUE(page().DollarsInflationAdjusted1.Checked());
    EXPECT_EQ(page().DollarsInflationAdjusted1.Caption(), "&Dollars(Inflation Adjusted)");
}

// Open in current-year dollars names the opened plan's year on both pages, whichever opens it.
TEST(GraphPageDollarsTest, OpenInCurrentYearDollarsNamesTheOpenedPlansYear) {
    // Each page runs in its own program, so the open starts from the page under test.
    for (const int page : {GraphPageNumber, PlanPageNumber}) {
        SCOPED_TRACE(page);
        TestMachine machine;
        HeadlessPlanner program(machine);
        program.Start();
        Graph(program).DollarsInflationAdjusted1.UserClick();
        // Checks the year the program starts with before anything is opened.
        ASSERT_EQ(Graph(program).DollarsInflationAdjusted1.Caption(), "&Dollars(Current 2005)");
        plan::Plan later = MarkedPlan("Later");
        later.CalendarYear = 2031;
        const std::string path = machine.WritePlan(machine.OtherFolder(), "Later.plan", later);
        // The plan page is entered only when it is the one opening, so the graph page otherwise
        // opens the plan.
        if (page == PlanPageNumber) Graph(program).LeaveTo(PlanPageNumber);
        Answer(program, UnnamedQuestion, ui::MessageButton::No);
        program.Dialogs.ExpectOpen(path);
        // Open1 is looked up on whichever page window is under test.
        program.Planner().PageWindow(page).Find<ui::MenuItem>("Open1")->UserClick();
        // Both pages' dollar items must stay unchecked and name the opened plan's year.
        for (const ui::MenuItem* item :
             {&Graph(program).DollarsInflationAdjusted1, &program.Planner().f2plan().Curr1}) {
            EXPECT_FALSE(item->Checked());
            EXPECT_EQ(item->Caption(), "&Dollars(Current 2031)");
        }
    }
}

// New in current-year dollars names the new plan's year, the current one.
TEST_F(GraphPageTest, NewInCurrentYearDollarsNamesTheNewPlansYear) {
    // Fixing the sample's year makes it differ from the new plan's year, which the assertion after
    // New relies on.
    planner().Plan.CalendarYear = 2005;
    page().DollarsInflationAdjusted1.UserClick();
    ASSERT_EQ(page().DollarsInflationAdjusted1.Caption(), "&Dollars(Current 2005)");
    const int sampleYear = planner().Plan.CalendarYear;
    program.Messages.Expect(ui::MessageKind::Warning, "Do you first want to save [Double.plan]?",
                            ui::MessageButton::No);
    Item(page(), "New1").UserClick();
    ASSERT_NE(planner().Plan.CalendarYear, sampleYear);
    // New keeps current-year mode and names the new plan's year.
    EXPECT_FALSE(page().DollarsInflationAdjusted1.Checked());
    EXPECT_EQ(page().DollarsInflationAdjusted1.Caption(),
              "&Dollars(Current " + std::to_string(planner().Plan.CalendarYear) + ")");
}

}  // namespace
