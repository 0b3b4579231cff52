// The Planner without Qt, for tests: scripted message boxes and dialogs, a fixed screen, a
// recording help viewer and shell, on a temporary machine.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "planner/pages/frame/planner.hpp"
#include "platform/gfx/recording_bitmap.hpp"
#include "platform/gfx/recording_printer.hpp"
#include "platform/os/help_viewer.hpp"
#include "platform/os/screen_metrics.hpp"
#include "platform/os/shell.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/clipboard.hpp"
#include "platform/ui/scripted_services.hpp"
#include "tests/support/test_machine.hpp"

namespace test_support {

struct HeadlessOptions {
    std::vector<std::string> Arguments;  // the command line without the program's name
    int ScreenWidth = 1280;
    int ScreenHeight = 1024;
};

// A box nobody scripted, or a scripted one that never came, fails the running test.
class HeadlessPlanner {
  public:
    // On a machine of its own, started at once: for tests that only need a working Planner.
    HeadlessPlanner();
    // On the given machine, not started yet: script the boxes the start shows, then Start().
    explicit HeadlessPlanner(TestMachine& machine, HeadlessOptions options = {});
    ~HeadlessPlanner();

    // Runs the program's start (all page windows, settings, first plan) and shows the graph
    // page as the message loop does.
    void Start();
    bool Started() const { return planner_ != nullptr; }

    pages::Planner& Planner() const { return *planner_; }
    TestMachine& Machine() const { return machine_; }

    // Reads a plan file into the Planner's plan as the program does, which then is that file;
    // false when there is none.
    bool LoadPlan(const std::string& path);
    void Recalculate();
    const plan::Forecast& Forecast() const { return planner_->Forecast; }
    // Expects the next box at the page's Left + 30, Top + 90, where every page puts its boxes;
    // answered with OK it must offer OK alone, any other answer must be among its buttons.
    void ExpectPageBox(const ui::Form& page, ui::MessageKind kind, std::string text,
                       ui::MessageButton answer = ui::MessageButton::OK);
    // Every box shown so far, scripted or not.
    const std::vector<ui::MessageRequest>& Shown() const { return Messages.Shown(); }

    ui::Application App;
    ui::ScriptedMessages Messages;
    ui::ScriptedDialogs Dialogs;
    os::FixedScreenMetrics Screen;
    os::RecordingHelpViewer Help;
    os::RecordingShell Shell;
    gfx::RecordingBitmapFactory Bitmaps;
    gfx::RecordingPrinter Printer;
    ui::RecordingClipboard Clipboard;

  private:
    std::unique_ptr<TestMachine> ownMachine_;
    TestMachine& machine_;
    HeadlessOptions options_;
    std::unique_ptr<pages::Planner> planner_;
};

}  // namespace test_support
