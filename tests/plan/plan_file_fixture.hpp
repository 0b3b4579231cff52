// What the plan file tests share: the fixture files, files built from their lines, and a plan
// with working values and slots to load into.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "planner/plan/default_plan.hpp"
#include "planner/plan/plan_file.hpp"
#include "platform/rtl/clock.hpp"
#include "platform/rtl/exceptions.hpp"
#include "platform/rtl/format_settings.hpp"
#include "tests/support/temp_folder.hpp"

namespace plan::plan_file_test {

inline std::string FixturePath(const std::string& name) {
    const char* source = std::getenv("KESTROVA_SOURCE_DIR");
    return std::string(source != nullptr ? source : ".") + "/tests/fixtures/plan/" + name;
}

// The text cut at every CR LF; what follows the last one, if anything, is a line of its own, so
// that a missing or bare line end shows.
inline std::vector<std::string> CrLfLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

inline std::vector<std::string> FixtureLines(const std::string& name) {
    return CrLfLines(testing_support::ReadBytes(FixturePath(name)));
}

inline std::string CrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// A plan file made from a fixture's lines.
using FileEdit = std::function<std::string(std::vector<std::string>)>;

inline FileEdit FirstLines(std::size_t n, std::string after = "") {
    return [n, after](std::vector<std::string> lines) {
        lines.resize(n);
        return CrLf(lines) + after;
    };
}

inline FileEdit WithLine(std::size_t number, std::string text) {
    return [number, text](std::vector<std::string> lines) {
        lines[number - 1] = text;
        return CrLf(lines);
    };
}

class PlanFile : public ::testing::Test {
  protected:
    rtl::ScopedFormatSettings english{{',', '.'}};
    rtl::ScopedCurrentYear year{2031};
    testing_support::TempFolder folder;
    Plan plan = InitialPlan();
    EngineWorking working{1, 2, 3, true, 5, 6, 7, 8, 9, 10, 11, 12};
    HomeEditSlots slots{"a", "b", "c", "d", "e", "f", "g", "h", "i"};

    bool Load(const std::string& path) { return LoadPlan(plan, working, slots, path); }

    // Loads the bytes as a file; the error message, or "" when it loaded.
    std::string LoadBytes(const std::string& bytes) {
        const std::string path = folder.Path("case.plan");
        testing_support::WriteBytes(path, bytes);
        try {
            EXPECT_TRUE(Load(path));
            return "";
        } catch (const rtl::Exception& e) {
            return e.Message();
        }
    }
};

}  // namespace plan::plan_file_test
