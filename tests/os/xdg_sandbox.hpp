// A temporary home with its own XDG folders for one test, removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "tests/support/temp_folder.hpp"

namespace os::testing {

class XdgSandbox : public ::testing::Test {
  protected:
    // Points HOME and both XDG base variables into a fresh temporary folder. No subfolder is
    // created here; WriteWhole makes them when needed.
    void SetUp() override {
        root_ = folder_.Folder();
        Set("HOME", root_);
        Set("XDG_CONFIG_HOME", root_ + "/config");
        Set("XDG_DATA_HOME", root_ + "/data");
    }

    // Restores every variable that Set touched: the saved value is put back, or the variable is
    // unset if it had none before the test.
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

    // Sets an environment variable for this test only.
    void Set(const std::string& name, const std::string& value) {
        // Only the first Set of a name saves the old value, so several Sets in one test still
        // restore the value from before the test.
        if (!saved_.contains(name)) {
            const char* old = getenv(name.c_str());
            // Copied into a string here because the pointer getenv returns need not stay valid
            // after the setenv below.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        setenv(name.c_str(), value.c_str(), 1);
    }

    const std::string& Root() const { return root_; }

    static std::string ReadWhole(const std::string& path) {
        return testing_support::ReadBytes(path);
    }

    static void WriteWhole(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        testing_support::WriteBytes(path, text);
    }

  private:
    testing_support::TempFolder folder_;
    std::string root_;
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace os::testing
