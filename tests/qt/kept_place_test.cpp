// The place and sizes the pages kept from the last run, measured against the free area of the
// test program's screen of 800 by 600 as Qt reports it.
#include <gtest/gtest.h>

#include "planner/pages/frame/planner.hpp"
#include "planner/pages/pages.hpp"
#include "platform/gfx/recording_bitmap.hpp"
#include "platform/gfx/recording_printer.hpp"
#include "platform/os/help_viewer.hpp"
#include "platform/os/shell.hpp"
#include "tests/qt/qt_fixture.hpp"
#include "tests/support/stored_settings.hpp"
#include "tests/support/test_machine.hpp"

namespace qttest {
namespace {

using KeptPlaceTest = QtBackendTest;

// Wider than the screen is high, so a free area read with its sides swapped would cut them.
TEST_F(KeptPlaceTest, PagesWiderThanTheScreenIsHighStartAsKept) {
    test_support::TestMachine machine;
    machine.PlaceSamplePlan();
    {
        os::Registry settings = test_support::Settings(true);
        settings.WriteInteger("myTop", 10);
        settings.WriteInteger("myLeft", 15);
        settings.WriteInteger("myHeight", 560);
        settings.WriteInteger("myWidth", 780);
        settings.WriteInteger("myHeightg", 590);
        settings.WriteInteger("myWidthg", 760);
    }
    os::RecordingHelpViewer help;
    os::RecordingShell shell;
    gfx::RecordingBitmapFactory bitmaps;
    gfx::RecordingPrinter printer;
    pages::Planner planner({app,
                            TheBackend().Screen(),
                            help,
                            shell,
                            bitmaps,
                            printer,
                            TheBackend().Clipboard(),
                            machine.ProgramFile(),
                            {}});

    EXPECT_EQ(planner.f1graph().Top(), 10);
    EXPECT_EQ(planner.f1graph().Left(), 15);
    EXPECT_EQ(planner.f1graph().Width(), 760);
    EXPECT_EQ(planner.f1graph().Height(), 590);
    EXPECT_EQ(planner.State.PlanWidth, 780);
    EXPECT_EQ(planner.State.PlanHeight, 560);
}

}  // namespace
}  // namespace qttest
