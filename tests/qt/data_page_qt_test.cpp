// A data page in a real window: what the user types into its edit reaches the plan when the
// page is left by its menu.
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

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
};

TEST_F(DataPageQtTest, TypedAgeReachesThePlanThroughTheGraphMenuItem) {
    pages::Planner planner({app,
                            TheBackend().Screen(),
                            help,
                            shell,
                            bitmaps,
                            printer,
                            TheBackend().Clipboard(),
                            machine.ProgramFile(),
                            {}});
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

}  // namespace
}  // namespace qttest
