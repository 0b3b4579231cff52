// The three programs, started as a user starts them, each show their window. Qt's "minimal"
// platform, told to, writes every picture a window hands it into the working folder
// ("output0000.png" and on): a picture of the window's size is the window come up.
#include <gtest/gtest.h>

#include <QImageReader>
#include <QSize>
#include <filesystem>
#include <string>

#include "tests/qt/child_program.hpp"
#include "tests/support/test_machine.hpp"

namespace qttest {
namespace {

using test_support::TestMachine;

bool HoldsAPictureOfTheSize(const std::string& folder, QSize size) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".png") continue;
        // A picture still being written has no size yet.
        if (QImageReader(QString::fromStdString(entry.path().string())).size() == size) return true;
    }
    return false;
}

TEST(ProgramWindowTest, EachProgramShowsItsWindow) {
    const struct {
        const char* program;
        const char* built;
        QSize window;
    } rows[] = {
        // The graph page at its least width, 506, on the platform's screen of 240 by 320, whose
        // height it takes: a sizeable frame of 4 a side and a caption of 19 go.
        {"ledra.exe", BUILT_LEDRA, QSize(506 - 2 * 4, 320 - 19 - 2 * 4)},
        {"install.exe", BUILT_INSTALL, QSize(519, 220)},
        // With nothing installed it shows its window with the error in the memo.
        {"uninstall.exe", BUILT_UNINSTALL, QSize(544, 284)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.program);
        TestMachine machine;
        const std::string folder = machine.ProgramFolder();
        std::filesystem::copy_file(row.built, folder + row.program);
        machine.PlaceSamplePlans();

        const pid_t child =
            StartChild({.Program = folder + row.program,
                        .WorkingFolder = folder,
                        .Environment = {"QT_QPA_PLATFORM=minimal", "QT_DEBUG_BACKINGSTORE=1"},
                        .Quiet = true});
        ASSERT_GT(child, 0);
        EXPECT_TRUE(Within([&] { return HoldsAPictureOfTheSize(folder, row.window); }))
            << "no window of its size came up";
        KillChild(child);
    }
}

}  // namespace
}  // namespace qttest
