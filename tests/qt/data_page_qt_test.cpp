// A data page in a real window: what the user types into its edit reaches the plan when the
// page is left by its menu, and the Tab key runs through its controls in the model's order.
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <string>
#include <vector>

#include "planner/pages/pages.hpp"
#include "planner/pages/planner.hpp"
#include "platform/gfx/recording_bitmap.hpp"
#include "platform/gfx/recording_printer.hpp"
#include "tests/qt/qt_fixture.hpp"
#include "tests/support/test_machine.hpp"

namespace qttest {
namespace {

class DataPageQtTest : public QtBackendTest {
  protected:
    test_support::TestMachine machine;
    os::RecordingHelpViewer help;
    os::RecordingShell shell;
    gfx::RecordingBitmapFactory bitmaps;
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

TEST_F(DataPageQtTest, TypedAgeReachesThePlanThroughTheGraphMenuItem) {
    app.ShowMainForm();
    planner.f1graph().LeaveTo(pages::PersonPageNumber);
    pages::Tf3person& page = planner.f3person();

    auto& age = WidgetOf<QLineEdit>(page, "Edit2");
    age.selectAll();
    QTest::keyClicks(&age, "52");
    EXPECT_EQ(page.Edit2.Text(), "52");

    QMenuBar& bar = *WindowOf(page).findChild<QMenuBar*>();
    ASSERT_EQ(bar.actions()[0]->text(), "&Graph");
    bar.actions()[0]->trigger();
    EXPECT_EQ(planner.Plan.Age1, 52);
    EXPECT_FALSE(page.Visible());
    EXPECT_TRUE(planner.f1graph().Visible());
}

// The names of the widgets the focus reaches from the one it has when the window opens, one Tab
// key at a time, until it comes back there.
std::vector<std::string> TabChainOf(QWidget& window) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return {"the window never became active"};
    QWidget* const first = QApplication::focusWidget();
    std::vector<std::string> names;
    for (QWidget* focused = first; focused != nullptr && names.size() < 50;) {
        names.push_back(focused->objectName().toStdString());
        QTest::keyClick(focused, Qt::Key_Tab);
        focused = QApplication::focusWidget();
        if (focused == first) break;
    }
    return names;
}

// Pages of edits, group boxes and radio buttons open on the first control of the model's tab
// order and Tab runs through the rest in that order, a container's controls at its place.
TEST_F(DataPageQtTest, TheTabKeyRunsThroughTheWidgetsInTheModelsTabOrder) {
    planner.Plan.SecondPerson = true;
    planner.Plan.FilingStatus = 3;  // two single persons: every row shown, button 1 disabled
    app.ShowMainForm();
    struct Row {
        int page;
        std::vector<std::string> expected;
    };
    const Row rows[] = {
        {pages::TaxPageNumber,
         {"Edit1", "Edit2", "Edit5", "Edit6", "RadioButton2", "RadioButton3", "RadioButton4"}},
        {pages::OtherPageNumber,
         {"Edit13", "Edit14", "Edit16", "Edit17", "Edit19", "Edit20", "Edit22", "Edit23", "Edit25",
          "Edit26", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}},
    };
    for (const Row& row : rows) {
        pages::Page& page = planner.PageWindow(row.page);
        SCOPED_TRACE(page.Name());
        planner.f1graph().LeaveTo(row.page);
        EXPECT_EQ(TabChainOf(WindowOf(page)), row.expected);
        page.Hide();
        planner.f1graph().Show();
    }
}

}  // namespace
}  // namespace qttest
