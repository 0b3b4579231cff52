// The installer run from the distribution folder that `make dist` assembles from the sources and
// the built programs: it installs the samples as shipped, whatever the user saved beside the
// build's Planner.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/setup/setup_machine.hpp"

namespace setup_testing {
namespace {

using testing_support::ReadBytes;
using testing_support::WriteBytes;
using ui::MessageButton;
using ui::MessageKind;

void WriteProgram(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    WriteBytes(path, bytes);
    fs::permissions(path, fs::perms(0755));
}

TEST_F(SetupMachine, FromTheBuildsDistributionFolderTheShippedSamplesAreInstalled) {
    const std::string build = machine.Root() + "build/";
    // `make run`'s Planner, beside which the user saved their household over the sample and a
    // bitmap; the setup programs are built apart.
    WriteProgram(build + "dist/ledra.exe", "the Planner");
    WriteBytes(build + "dist/Double.plan", "Double.plan\r\n2\r\nOur Household\r\n");
    WriteBytes(build + "dist/Graph.bmp", "BM");
    WriteProgram(build + "setup/install.exe", "the installer");
    WriteProgram(build + "setup/uninstall.exe", "the uninstaller");
    const std::string source = std::getenv("KESTROVA_SOURCE_DIR");
    const std::string assemble =
        "bash '" + source + "/scripts/assemble-distribution.sh' '" + source + "/dist' '" + build +
        "distribution' '" + build + "ledra.zip' '" + machine.Root() + "kept' '" + build +
        "dist/ledra.exe' '" + build + "setup/install.exe' '" + build + "setup/uninstall.exe'";
    ASSERT_EQ(std::system(assemble.c_str()), 0);

    InstallerRun run(build + "distribution");
    run.messages.Expect(MessageKind::Information,
                        "A new directory:\r\n" + DefaultDir() + "\r\nhas been created.",
                        MessageButton::OK);
    run.messages.Expect(MessageKind::Confirmation, "Do you want a desktop icon for\r\nKestrova?",
                        MessageButton::No);
    run.Install(DefaultDir());

    const std::string installed = DefaultDir() + "/";
    const std::string sample = ReadBytes(installed + "Double.plan");
    EXPECT_EQ(sample.substr(0, 31), "Double.plan\r\n2\r\nDaniel Okafor\r\n");
    EXPECT_EQ(sample, ReadBytes(test_support::TestMachine::DistributionFile("Double.plan")));
    EXPECT_EQ(ReadBytes(installed + "ledra.exe"), "the Planner");
    EXPECT_EQ(ReadBytes(installed + "install.exe"), "the installer");
    EXPECT_FALSE(fs::exists(installed + "Graph.bmp"));
    // The archive beside the distribution folder.
    EXPECT_EQ(ReadBytes(installed + "ledra.zip"), ReadBytes(build + "ledra.zip"));
    EXPECT_EQ(run.beeper.Count, 0);
}

}  // namespace
}  // namespace setup_testing
