// One Qt backend for the whole test program, a fresh application per test, and helpers that
// reach the widgets and drive the modal windows the model opens.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QWidget>
#include <fstream>
#include <functional>
#include <string>

#include "platform/qt/backend.hpp"
#include "platform/qt/form_window.hpp"
#include "platform/ui/ui.hpp"
#include "tests/support/temp_folder.hpp"

namespace qttest {

qtui::Backend& TheBackend();

using testing_support::TempFolder;

// A help file with the graph page's topic alone; returns its path.
inline std::string WriteGraphPageHelp(const TempFolder& folder) {
    const std::string file = folder.Path("ledra.hlp");
    std::ofstream(file) << "<html><body><section id=\"help-400\"><h2>Graph Page</h2></section>"
                           "</body></html>";
    return file;
}

class PlainForm : public ui::Form {
  public:
    explicit PlainForm(const ui::FormInit& init) : Form(init, "TPlainForm") {}
};

class QtBackendTest : public ::testing::Test {
  protected:
    QtBackendTest() { TheBackend().Attach(app); }

    qtui::FormWindow& WindowOf(const ui::Form& form) {
        auto* window = dynamic_cast<qtui::FormWindow*>(TheBackend().WindowOf(form));
        if (!window) throw std::logic_error("the form has no window");
        return *window;
    }
    // The widget of a control, by the control's name.
    template <class W>
    W& WidgetOf(const ui::Form& form, const char* name) {
        auto* widget = WindowOf(form).findChild<W*>(QString::fromLatin1(name));
        if (!widget) throw std::logic_error(std::string("no widget of the kind for ") + name);
        return *widget;
    }

    ui::Application app;
};

// Runs act on the modal window of type W once it is open (a box or dialog opened by the code
// that runs next); gives up after a few seconds so a missing window fails instead of hanging.
template <class W>
void WhenModalOpens(std::function<void(W&)> act);

void WhenModalOpensImpl(std::function<bool(QWidget&)> act);

template <class W>
void WhenModalOpens(std::function<void(W&)> act) {
    WhenModalOpensImpl([act](QWidget& modal) {
        auto* window = qobject_cast<W*>(&modal);
        if (!window) return false;
        act(*window);
        return true;
    });
}

}  // namespace qttest
