// The setup programs' windows as the user meets them: in the middle of the screen, with the
// keyboard focus where it is at start.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "setup/uninstall_form.hpp"
#include "tests/qt/qt_fixture.hpp"
#include "tests/support/stored_settings.hpp"
#include "tests/support/test_machine.hpp"

namespace qttest {
namespace {

using SetupWindowTest = QtBackendTest;

TEST_F(SetupWindowTest, TheUninstallerStartsInTheScreensMiddleWithTheFocusOnCancel) {
    test_support::TestMachine machine;
    os::Registry settings = test_support::Settings(true);
    settings.WriteString("Install", machine.Root() + "Zandle Plan");

    os::FileRemover remover;
    auto& form = app.CreateForm<setup::Tuninstallf>("uninstallf", remover);
    app.ShowMainForm();
    QApplication::processEvents();
    auto& cancel = WidgetOf<QPushButton>(form, "Button2");
    EXPECT_EQ(WindowOf(form).focusWidget(), &cancel);
    EXPECT_TRUE(WidgetOf<QPushButton>(form, "Button1").isVisible());
    // In the middle of the test's screen of 800 by 600.
    EXPECT_NEAR(form.Left() + form.Width() / 2, 400, 1);
    EXPECT_NEAR(form.Top() + form.Height() / 2, 300, 1);

    // Space presses the focused button: Cancel, which ends the program and removes nothing.
    QTest::keyClick(WindowOf(form).focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(app.Terminated());
    EXPECT_TRUE(settings.KeyExists(kestrova::SettingsKey));
}

}  // namespace
}  // namespace qttest
