// The whole Planner in real windows on a test machine of its own, its boxes and dialogs Qt's.
#pragma once

#include <functional>

#include "planner/pages/frame/planner.hpp"
#include "planner/pages/pages.hpp"
#include "platform/gfx/recording_bitmap.hpp"
#include "platform/gfx/recording_printer.hpp"
#include "platform/os/help_viewer.hpp"
#include "platform/os/shell.hpp"
#include "tests/qt/qt_fixture.hpp"
#include "tests/support/test_machine.hpp"

namespace qttest {

// Drawing on the tests' recording bitmaps, or on the program's own.
template <class Bitmaps>
class QtPlannerTestOn : public QtBackendTest {
  protected:
    // Shows every page as the program does, each reached from the one before, and hands each
    // window to look while it is shown: the seventeen pages, the About page, the help page.
    void VisitEveryWindow(const std::function<void(ui::Form&, QWidget&)>& look) {
        app.ShowMainForm();
        pages::Page* current = &planner.f1graph();
        look(*current, WindowOf(*current));
        for (int page = pages::PlanPageNumber; page <= pages::LastPageNumber; ++page) {
            if (pages::IsCategoryPage(current->Number())) {
                current->ValidatedLeaveTo(pages::ExpensePageNumber);
                current = &planner.f4expense();
            }
            current->LeaveTo(page);
            app.RunPostedCalls();  // the home status page fills at its paint
            current = &planner.PageWindow(page);
            look(*current, WindowOf(*current));
        }
        current->About1Click();
        look(planner.f20about(), WindowOf(planner.f20about()));
        // The help page is never shown; its window is what a user would meet.
        look(planner.f18help(), WindowOf(planner.f18help()));
    }

    test_support::TestMachine machine;
    os::RecordingHelpViewer help;
    os::RecordingShell shell;
    Bitmaps bitmaps;
    gfx::RecordingPrinter printer;
    pages::Planner planner{{app,
                            TheBackend().Screen(),
                            help,
                            shell,
                            bitmaps,
                            printer,
                            TheBackend().Clipboard(),
                            machine.ProgramFile(),
                            {}}};
};

using QtPlannerTest = QtPlannerTestOn<gfx::RecordingBitmapFactory>;

}  // namespace qttest
