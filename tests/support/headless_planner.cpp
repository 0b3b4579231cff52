// The headless Planner for tests.
#include "tests/support/headless_planner.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace test_support {

namespace {

// Reports a scripted-box mismatch as a non-fatal gtest failure, so the running test goes on and
// its later checks still run.
void FailTest(const std::string& message) { ADD_FAILURE() << message; }

}  // namespace

// Screen reads its size from options before options_ takes it over, which works because options_
// is declared, and so initialized, later. The Planner stays unmade until Start().
HeadlessPlanner::HeadlessPlanner(TestMachine& machine, HeadlessOptions options)
    : Messages(App, FailTest),
      Dialogs(App, FailTest),
      Screen(options.ScreenWidth, options.ScreenHeight),
      machine_(machine),
      options_(std::move(options)) {}

// ownMachine_ is declared before machine_, so the machine exists by the time machine_ binds to it.
// options_ keeps its defaults, so the start sees no arguments.
HeadlessPlanner::HeadlessPlanner()
    : Messages(App, FailTest),
      Dialogs(App, FailTest),
      Screen(HeadlessOptions{}.ScreenWidth, HeadlessOptions{}.ScreenHeight),
      ownMachine_(std::make_unique<TestMachine>()),
      machine_(*ownMachine_) {
    Start();
}

// The Planner goes before the application that holds its windows.
HeadlessPlanner::~HeadlessPlanner() = default;

void HeadlessPlanner::Start() {
    planner_ = std::make_unique<pages::Planner>(
        pages::PlannerServices{App, Screen, Help, Shell, Bitmaps, Printer, Clipboard,
                               machine_.ProgramFile(), options_.Arguments});
    App.ShowMainForm();
}

bool HeadlessPlanner::LoadPlan(const std::string& path) { return planner_->OpenPlanFile(path); }

void HeadlessPlanner::Recalculate() { planner_->Recalculate(); }

void HeadlessPlanner::ExpectPageBox(const ui::Form& page, ui::MessageKind kind, std::string text,
                                    ui::MessageButton answer) {
    std::optional<ui::MessageButtons> buttons;
    // Only an OK answer pins the offered buttons, to OK alone. For any other answer buttons stays
    // empty and the button set is left to the scripted service's own check. Example: a page at
    // Left 100, Top 50 expects its box at 130, 140.
    if (answer == ui::MessageButton::OK) buttons = ui::MessageButton::OK;
    Messages.Expect({.Kind = kind,
                     .Text = std::move(text),
                     .Answer = answer,
                     .Buttons = buttons,
                     .Position = ui::Point{page.Left() + 30, page.Top() + 90}});
}

}  // namespace test_support
