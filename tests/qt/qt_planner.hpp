// The whole Planner in real windows on a test machine of its own, its boxes and dialogs Qt's.
#pragma once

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
