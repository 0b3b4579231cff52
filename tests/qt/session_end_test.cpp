// The real program, sent a termination signal as the desktop does at the end of a session:
// it ends as Exit does, without the question, its settings written and its plan files as they
// were.
#include "platform/qt/session_end.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/registry_store.hpp"
#include "tests/qt/child_program.hpp"
#include "tests/qt/qt_planner.hpp"
#include "tests/support/stored_settings.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/test_machine.hpp"

namespace {

using qttest::Within;
using test_support::MarkedPlan;
using test_support::Settings;
using test_support::TestMachine;

TEST(SessionEndTest, ASignalEndsTheRealProgramAsExitDoesWithoutTheQuestion) {
    const struct {
        const char* name;
        int signal;
        bool planOnTheCommandLine;
    } rows[] = {
        {"SIGTERM on a first run", SIGTERM, false},
        {"SIGHUP with a plan from another folder", SIGHUP, true},
        {"SIGINT with a plan from another folder", SIGINT, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TestMachine machine;
        // The program's folder as the installer makes it.
        std::filesystem::copy_file(BUILT_LEDRA, machine.ProgramFile());
        machine.PlaceSamplePlans();
        const std::string mine =
            machine.WritePlan(machine.OtherFolder(), "Mine.plan", MarkedPlan("Mine"));
        const std::string sample = machine.ProgramFolder() + "Double.plan";
        const std::string mineBefore = testing_support::ReadBytes(mine);
        const std::string sampleBefore = testing_support::ReadBytes(sample);
        std::vector<std::string> arguments;
        if (row.planOnTheCommandLine) arguments.push_back(mine);

        const pid_t program =
            qttest::StartChild({.Program = machine.ProgramFile(), .Arguments = arguments});
        ASSERT_GT(program, 0);
        // The first start writes the window's place before it takes the plan; by then the
        // signals wait for the program's loop.
        const bool started = Within([] {
            os::Registry settings = Settings();
            return settings.KeyExists(kestrova::SettingsKey) && settings.ValueExists("myTop");
        });
        if (!started) {
            qttest::KillChild(program);
            FAIL() << "the program wrote no settings";
        }
        EXPECT_FALSE(Settings().ValueExists("PathFileName"));
        ::kill(program, row.signal);
        int status = 0;
        const bool ended = Within([&] { return ::waitpid(program, &status, WNOHANG) == program; });
        if (!ended) {
            ::kill(program, SIGKILL);
            ::waitpid(program, &status, 0);
            FAIL() << "the program did not end";
        }

        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        os::Registry settings = Settings();
        ASSERT_TRUE(settings.ValueExists("PathFileName"));
        EXPECT_EQ(settings.ReadString("PathFileName"),
                  row.planOnTheCommandLine ? machine.OtherFolder() + "Mine.plan"
                                           : machine.ProgramFolder() + "Double.plan");
        for (const char* size : {"myHeight", "myWidth", "myHeightg", "myWidthg"})
            EXPECT_TRUE(settings.ValueExists(size)) << size;
        EXPECT_EQ(testing_support::ReadBytes(mine), mineBefore);
        EXPECT_EQ(testing_support::ReadBytes(sample), sampleBefore);
    }
}

// Whether the program's one thread waits in an event loop's poll, as it does while a box is up.
bool WaitsInALoop(pid_t program) {
    std::ifstream syscall("/proc/" + std::to_string(program) + "/syscall");
    std::string number;
    syscall >> number;
    return number == std::to_string(SYS_poll) || number == std::to_string(SYS_ppoll);
}

// A signal while a box of the start is up ends the program at once, and nothing the start has
// not read is written: the settings are as this start found them, so the next start is what
// this one would have been.
TEST(SessionEndTest, ASignalEndsTheRealProgramWhileAStartUpBoxIsUp) {
    const struct {
        const char* road;
        bool refusedPlanOnTheCommandLine;
        const char* damage;  // of the settings file's value "myLeft", "" for none
        bool rememberedPlanGone;
    } rows[] = {
        {"a plan larger than 1 MiB on the command line", true, "", false},
        {"a text where the settings keep a number", false, "\"myLeft\"=\"60\"", false},
        {"a remembered plan whose folder is gone", false, "", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.road);
        TestMachine machine;
        std::filesystem::copy_file(BUILT_LEDRA, machine.ProgramFile());
        machine.PlaceSamplePlans();
        const std::string last =
            machine.WritePlan(machine.ProgramFolder(), "Last.plan", MarkedPlan("Last"));
        {
            os::Registry settings = Settings(true);
            for (const char* name : {"myTop", "myLeft"}) settings.WriteInteger(name, 40);
            for (const char* name : {"myHeight", "myHeightg"}) settings.WriteInteger(name, 574);
            for (const char* name : {"myWidth", "myWidthg"}) settings.WriteInteger(name, 506);
            settings.WriteString("PathFileName", row.rememberedPlanGone
                                                     ? machine.OtherFolder() + "gone/Mine.plan"
                                                     : last);
        }
        const std::string store = os::RegistryStore(os::HKEY_LOCAL_MACHINE).FileName();
        if (*row.damage) {
            std::string text = testing_support::ReadBytes(store);
            const std::size_t at = text.find("\"myLeft\"=dword:00000028");
            ASSERT_NE(at, std::string::npos) << text;
            text.replace(at, std::string("\"myLeft\"=dword:00000028").size(), row.damage);
            testing_support::WriteBytes(store, text);
        }
        const std::string big = machine.OtherFolder() + "Big.plan";
        testing_support::WriteBytes(big, std::string((1 << 20) + 1, '1'));
        const std::string settingsBefore = testing_support::ReadBytes(store);
        const std::string lastBefore = testing_support::ReadBytes(last);
        std::vector<std::string> arguments;
        if (row.refusedPlanOnTheCommandLine) arguments.push_back(big);

        const pid_t program = qttest::StartChild(
            {.Program = machine.ProgramFile(), .Arguments = arguments, .Quiet = true});
        ASSERT_GT(program, 0);
        if (!Within([program] { return WaitsInALoop(program); })) {
            qttest::KillChild(program);
            FAIL() << "the program never waited for an answer";
        }
        ::kill(program, SIGTERM);
        int status = 0;
        const auto sent = std::chrono::steady_clock::now();
        while (::waitpid(program, &status, WNOHANG) != program &&
               std::chrono::steady_clock::now() - sent < std::chrono::seconds(1))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (::waitpid(program, &status, WNOHANG) == 0) {
            qttest::KillChild(program);
            FAIL() << "the program did not end within a second";
        }

        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        EXPECT_EQ(testing_support::ReadBytes(store), settingsBefore);
        EXPECT_EQ(testing_support::ReadBytes(last), lastBefore);
        EXPECT_EQ(testing_support::NamesIn(machine.ProgramFolder()),
                  (std::vector<std::string>{"Double.plan", "Higher.plan", "Last.plan", "Lower.plan",
                                            "Married.plan", "Single1.plan", "Single2.plan",
                                            "ledra.exe"}));
    }
}

// The session manager's last word comes as Qt's quit, which would close every window and so
// run the graph page's close box with its question; a signal comes through the pipe. Both end
// the program without a box, the settings written.
class SessionEndQtTest : public qttest::QtPlannerTest {
  protected:
    void ExpectEndWithoutABox(const std::function<void()>& end) {
        app.ShowMainForm();
        qtui::SessionEnd sessionEnd;
        int asked = 0;
        sessionEnd.Handle({.AskFirst = [&asked] { return ++asked, true; },
                           .EndNow = [this] { planner.EndWithoutQuestion(); }});
        // A box would wait for an answer: it is closed, and the test fails.
        bool boxShown = false;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&boxShown] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                boxShown = true;
                modal->close();
            }
        });
        closer.start(100);
        end();
        Within([&] {
            QCoreApplication::processEvents();
            return app.Terminated();
        });
        EXPECT_TRUE(app.Terminated());
        EXPECT_FALSE(boxShown);
        EXPECT_EQ(asked, 0);
        EXPECT_EQ(Settings().ReadString("PathFileName"),
                  machine.ProgramFolder() + "JohnSmith.plan");
    }
};

TEST_F(SessionEndQtTest, TheSessionManagersQuitEndsWithoutABox) {
    ExpectEndWithoutABox([] {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    });
}

TEST_F(SessionEndQtTest, ASignalEndsWithoutABox) {
    ExpectEndWithoutABox([] { ::raise(SIGTERM); });
}

}  // namespace
