// The graph page's file commands: the save question and dialog both views use, printing, the
// bitmap.
#include <memory>
#include <optional>

#include "planner/pages/frame/planner.hpp"
#include "planner/pages/results/graph_page.hpp"
#include "planner/plan/caption_rule.hpp"
#include "planner/views/print_graph.hpp"
#include "platform/os/files.hpp"
#include "platform/rtl/cp1252.hpp"
#include "platform/ui/application.hpp"

namespace pages {

namespace {

// The name a plan has until the user saves it under a name of its own.
constexpr const char* UnnamedPlan = "JohnSmith.plan";

}  // namespace

bool Tf1graph::SaveFirst() {
    Planner& owner = Owner();
    const bool unnamed = owner.Plan.PlanFileName == UnnamedPlan;
    // A line break or a tab in the name shows as a blank, as in the titles.
    const std::string name = rtl::KeepOneLine(owner.Plan.PlanFileName);
    const std::string question =
        "Do you first want to " +
        (unnamed ? "RENAME [" + name + "] and save it as a new file" : "save [" + name + "]") + "?";
    const ui::MessageButton answer =
        Message(ui::MessageKind::Warning, question,
                ui::MessageButton::Yes | ui::MessageButton::No | ui::MessageButton::Cancel);
    if (answer == ui::MessageButton::Cancel) return false;
    if (answer == ui::MessageButton::Yes) {
        // Cancelling the dialog after Yes cancels the command too: going on would lose the plan
        // the user just asked to keep.
        if (unnamed) return SaveCurrent();
        // Into the file the plan was read from or last written to, wherever it is.
        owner.SavePlanFile(owner.PlanPath());
    }
    return true;
}

bool Tf1graph::SaveCurrent() {
    ui::FileDialogOptions options = PlanFileDialog("Save Plan File", Owner());
    options.OverwritePrompt = true;
    const std::optional<std::string> path = App().ExecuteSaveDialog(options);
    if (!path) return false;
    // The plan takes the file's name only once the file is written.
    Owner().SavePlanFile(*path);
    return true;
}

void Tf1graph::PrintGraph1Click() {
    if (!App().ExecutePrintDialog()) return;
    views::PrintGraph(graph_, Inputs(), Owner().Printer());
}

void Tf1graph::SaveBitmap1Click() {
    // The graph as the screen shows it, without the check boxes that lie over it.
    std::unique_ptr<gfx::Bitmap> copy =
        Owner().Bitmaps().CreateBitmap(Image1.Width(), Image1.Height());
    if (const gfx::Bitmap* picture = Image1.Picture()) copy->Canvas().Draw(0, 0, *picture);
    const std::optional<std::string> path = App().ExecuteSaveDialog(
        {.Title = "Save Bitmap File",
         .Filter = "Bitmap Files|*.bmp",
         .DefaultExt = "bmp",
         // Beside the plan, where its own dialogs start.
         .InitialDir = Owner().State.PlanFolder,
         .FileName = std::string(plan::PlanBaseName(Owner().Plan.PlanFileName)),
         .OverwritePrompt = true});
    if (!path) return;
    // A read-only file becomes writable; the bitmap then replaces it whole or not at all.
    os::ClearFileAttributes(*path);
    copy->SaveToFile(*path);
}

}  // namespace pages
