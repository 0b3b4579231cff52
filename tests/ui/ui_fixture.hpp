// A test application with scripted boxes, a plain form class and an observer that records.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/exceptions.hpp"
#include "platform/ui/scripted_services.hpp"
#include "platform/ui/ui.hpp"

namespace uitest {

// The smallest concrete form: it passes the given init and a fixed class name to Form.
class PlainForm : public ui::Form {
  public:
    explicit PlainForm(const ui::FormInit& init) : Form(init, "TPlainForm") {}
};

// Every notice as one line: "Caption Form1", "Added Edit1", "Created Form1" ...
class RecordingObserver : public ui::Observer {
  public:
    // Notices in arrival order, compared whole in tests.
    std::vector<std::string> Events;

    void FormCreated(ui::Form& form) override { Events.push_back("Created " + form.Name()); }
    void FormDestroyed(ui::Form& form) override { Events.push_back("Destroyed " + form.Name()); }
    void ComponentAdded(ui::Component& c) override { Events.push_back("Added " + c.Name()); }
    // Properties without a case in Name all record as "Other", so this observer cannot tell
    // Content from Selection.
    void PropertyChanged(ui::Component& c, ui::Property p) override {
        Events.push_back(Name(p) + " " + c.Name());
    }
    void RepaintRequested(ui::Form& form) override { Events.push_back("Repaint " + form.Name()); }
    void CallPosted(ui::Form& form) override { Events.push_back("Posted " + form.Name()); }
    void Terminated() override { Events.push_back("Terminated"); }
    void ApplicationDestroyed(ui::Application&) override { Events.push_back("Gone"); }

    // Maps a property to the word used in Events.
    static std::string Name(ui::Property p) {
        switch (p) {
            case ui::Property::Caption:
                return "Caption";
            case ui::Property::Text:
                return "Text";
            case ui::Property::Bounds:
                return "Bounds";
            case ui::Property::Visible:
                return "Visible";
            case ui::Property::Color:
                return "Color";
            case ui::Property::Font:
                return "Font";
            case ui::Property::Checked:
                return "Checked";
            case ui::Property::Active:
                return "Active";
            case ui::Property::Focus:
                return "Focus";
            default:
                return "Other";
        }
    }
};

// Each test gets a fresh application with scripted boxes installed on it.
class UiTest : public ::testing::Test {
  protected:
    ui::Application app;
    // Any box shown without an expectation, or an expectation left unused, fails the test through
    // ADD_FAILURE. Being declared after app, boxes is built on the live application and destroyed
    // before it.
    ui::ScriptedMessages boxes{app, [](const std::string& m) { ADD_FAILURE() << m; }};

    // Tests default to the name Form1, which the observer strings such as "Bounds Form1" rely on.
    PlainForm& NewForm(const std::string& name = "Form1") {
        return app.CreateForm<PlainForm>(name);
    }
};

}  // namespace uitest
