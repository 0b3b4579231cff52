// Renders every page window of the Planner into a PNG file, so the pages can be seen without a
// desktop: NN-name.png, NN the page number, 18 the help page and 20 the About page; the graph
// page also in current-year dollars (01-graph-current.png), the home status page once per
// status (17-home-status-1.png to -5.png), and the help window at the graph page's topic
// (19-help-window.png).
#include <array>
#include <iostream>
#include <string>
#include <string_view>

#include "planner/pages/frame/planner.hpp"
#include "planner/pages/pages.hpp"
#include "platform/os/files.hpp"
#include "platform/os/help_viewer.hpp"
#include "platform/os/shell.hpp"
#include "platform/qt/backend.hpp"
#include "platform/qt/gfx/qt_bitmap.hpp"
#include "platform/qt/help_window.hpp"
#include "platform/qt/image_binding.hpp"
#include "platform/ui/application.hpp"

namespace {

constexpr std::array<std::string_view, 17> PageFileNames = {
    "01-graph",   "02-plan",          "03-personal",      "04-expenses", "05-income",
    "06-assets",  "07-taxes",         "08-assumptions",   "09-home",     "10-automobile",
    "11-medical", "12-communication", "13-entertainment", "14-food",     "15-education",
    "16-other",   "17-home-status"};

// No one is there to answer a box: it is reported and the run fails.
class ReportingMessages : public ui::MessageService {
  public:
    ui::MessageButton Show(const ui::MessageRequest& request) override {
        std::cerr << "unexpected message box: " << ui::Describe(request) << "\n";
        ++count;
        return ui::EscapeAnswer(request.Buttons);
    }
    int count = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kestrova_screenshots OUTPUT_FOLDER PROGRAM_FILE\n";
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    // The Planner finds its sample plan and help file beside this path.
    const std::string programFile = argv[2];

    qtui::Backend backend(argc, argv);
    backend.AddControlKind(qtui::BindImage);
    ui::Application app;
    backend.Attach(app);
    ReportingMessages messages;
    app.SetMessageService(&messages);
    os::RecordingHelpViewer help;
    os::RecordingShell shell;
    qtui::QtBitmapFactory bitmaps;
    pages::Planner planner({app,
                            backend.Screen(),
                            help,
                            shell,
                            bitmaps,
                            backend.Printer(),
                            backend.Clipboard(),
                            programFile,
                            {}});
    app.ShowMainForm();

    bool written = true;
    auto shoot = [&](ui::Form& form, std::string_view name) {
        const std::string path = folder + std::string(name) + ".png";
        if (!backend.SaveScreenshot(form, path)) {
            std::cerr << "cannot write " << path << "\n";
            written = false;
        }
    };
    // Each page as the program shows it: reached from the page before, filled by its showing.
    pages::Page* current = &planner.f1graph();
    shoot(*current, PageFileNames[0]);
    // The same graph in the dollars of the plan's first year, then back for the other pages.
    pages::Tf1graph& graph = planner.f1graph();
    graph.DollarsInflationAdjusted1.Click();
    shoot(graph, "01-graph-current");
    graph.DollarsInflationAdjusted1.Click();
    for (int page = pages::PlanPageNumber; page <= pages::LastPageNumber; ++page) {
        // A category page opens from the expense summary, and its Return leads back there.
        if (pages::IsCategoryPage(current->Number())) {
            current->ValidatedLeaveTo(pages::ExpensePageNumber);
            current = &planner.f4expense();
        }
        current->LeaveTo(page);
        // The message loop's turn, in which the pages that fill at their paint are filled.
        app.RunPostedCalls();
        current = &planner.PageWindow(page);
        // The table shows a selection beside its fixed row and column.
        if (page == pages::PlanPageNumber) planner.f2plan().sgrid.SetSelection({2, 3, 4, 6});
        if (page != pages::HomeStatusPageNumber) shoot(*current, PageFileNames[page - 1]);
    }
    // The home status page once in each status's layout.
    pages::Tf17assets& homeStatus = planner.f17assets();
    for (int status = 1; status <= 5; ++status) {
        homeStatus.Find<ui::RadioButton>("RadioButton" + std::to_string(status))->UserClick();
        shoot(homeStatus, std::string(PageFileNames[pages::HomeStatusPageNumber - 1]) + "-" +
                              std::to_string(status));
    }
    shoot(planner.f18help(), "18-help");
    current->About1Click();
    shoot(planner.f20about(), "20-about");
    auto& viewer = dynamic_cast<qtui::QtHelpViewer&>(backend.Help());
    viewer.ShowContext(os::FolderPart(programFile) + "ledra.hlp", 400);
    if (!viewer.Window()->grab().save(QString::fromStdString(folder + "19-help-window.png"))) {
        std::cerr << "cannot write the help window's picture\n";
        written = false;
    }
    return written && messages.count == 0 ? 0 : 1;
}
