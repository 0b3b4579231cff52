// The test program's screen of 800 by 600: the backend's screen metrics give it, the windows
// beside the pages (the help window and the file dialogs) lie wholly on it, and the dialogs'
// columns show a file's texts whole.
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTest>
#include <QTreeView>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <vector>

#include "platform/os/screen_metrics.hpp"
#include "platform/qt/help_window.hpp"
#include "tests/qt/qt_fixture.hpp"
#include "tests/support/test_machine.hpp"

// A rectangle in a failure reads "left,top width x height".
static void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << "," << rect.y() << " " << rect.width() << " x " << rect.height();
}

namespace qttest {
namespace {

const QRect SmallScreen(0, 0, 800, 600);

QRect ScreenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The start-up places the pages in the area the backend gives: the screen's own.
TEST(ScreenMetricsTest, AreTheScreensSizeAndFreeArea) {
    const os::ScreenMetrics& screen = TheBackend().Screen();
    EXPECT_EQ(screen.ScreenWidth(), 800);
    EXPECT_EQ(screen.ScreenHeight(), 600);
    const os::ScreenArea area = screen.AvailableArea();
    EXPECT_EQ(QRect(area.Left, area.Top, area.Width, area.Height), SmallScreen);
}

TEST(HelpWindowOnScreenTest, IsCutToTheScreenAndBroughtBackOntoItEachTimeItOpens) {
    ASSERT_EQ(ScreenArea(), SmallScreen);
    TempFolder folder;
    const std::string file = WriteGraphPageHelp(folder);
    auto& help = dynamic_cast<qtui::QtHelpViewer&>(TheBackend().Help());

    help.ShowContext(file, 400);
    QWidget& window = *help.Window();
    // 560 by 600 inside a frame of 2 pixels a side is 604 high: cut to the screen's 600.
    EXPECT_EQ(window.frameGeometry().top(), 0);
    EXPECT_EQ(window.frameGeometry().size(), QSize(564, 600));

    // Left partly off the screen's lower right, it opens again wholly on it, moved the least.
    window.close();
    window.move(500, 300);
    help.ShowContext(file, 400);
    EXPECT_EQ(window.frameGeometry(), QRect(236, 0, 564, 600));
    window.close();
}

// The few corrections kept for a window system that fights the place are not spent on the
// maximizings the user asks for: a later size too wide for the screen is still cut back.
TEST(HelpWindowOnScreenTest, AfterMaximizingAndRestoringAResizeBeyondTheScreenIsStillPutOnIt) {
    ASSERT_EQ(ScreenArea(), SmallScreen);
    TempFolder folder;
    const std::string file = WriteGraphPageHelp(folder);
    auto& help = dynamic_cast<qtui::QtHelpViewer&>(TheBackend().Help());
    help.ShowContext(file, 400);
    QWidget& window = *help.Window();
    window.move(100, 0);
    QTest::qWait(20);
    ASSERT_EQ(window.frameGeometry(), QRect(100, 0, 564, 600));
    for (int time = 0; time < 4; ++time) {
        window.showMaximized();
        QTest::qWait(20);
        ASSERT_EQ(window.frameGeometry(), SmallScreen);
        window.showNormal();
        QTest::qWait(20);
    }
    // 700 by 500 inside the frame of 2 pixels a side: 704 wide from 100 would end at 804.
    window.resize(700, 500);
    QTest::qWait(20);
    EXPECT_EQ(window.frameGeometry(), QRect(96, 0, 704, 504));
    window.close();
}

// The Qt settings of a new user: the file dialog keeps its column widths there from one use to
// the next.
class NewUsersQtSettings {
  public:
    NewUsersQtSettings() { SetPath(folder_.Folder()); }
    ~NewUsersQtSettings() { SetPath(std::getenv("XDG_CONFIG_HOME")); }

  private:
    static void SetPath(const std::string& folder) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(folder));
    }
    TempFolder folder_;
};

// Item views leave a margin beside a cell's text on both sides, and the name column has the
// file's icon before it; a narrower column elides its text ("1,0…tes").
int WidthToShowWhole(const QTreeView& view, int column, const QString& text) {
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const int icon = column == 0 ? view.style()->pixelMetric(QStyle::PM_SmallIconSize) : 0;
    return icon + view.fontMetrics().horizontalAdvance(text) + 2 * margin;
}

using FileDialogOnScreenTest = QtBackendTest;

TEST_F(FileDialogOnScreenTest, AFilesNameSizeTypeAndDateReadWholeOnFirstShow) {
    ASSERT_EQ(ScreenArea(), SmallScreen);
    struct Row {
        const char* name;
        ui::DialogKind kind;
        const char* otherPlan;  // beside the sample plan, or none
    };
    const std::vector<Row> rows = {
        {"the open dialog", ui::DialogKind::Open, nullptr},
        {"the save dialog", ui::DialogKind::Save, nullptr},
        // A name wider than the screen: the dialog stops at the screen's edges, and the name
        // gives way to the other columns.
        {"a folder with a long name in it", ui::DialogKind::Save,
         "The plan for the years after both of us have retired and moved to the coast, with the "
         "house sold.plan"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NewUsersQtSettings settings;
        TempFolder folder;
        // A sample plan from the program's folder, of about a thousand bytes.
        const std::string plan = folder.Path("Lower.plan");
        std::filesystem::copy_file(test_support::TestMachine::DistributionFile("Lower.plan"), plan);
        if (row.otherPlan) std::filesystem::copy_file(plan, folder.Path(row.otherPlan));
        WhenModalOpens<QFileDialog>([&](QFileDialog& dialog) {
            auto* view = dialog.findChild<QTreeView*>("treeView");
            ASSERT_NE(view, nullptr);
            const auto* model = qobject_cast<const QFileSystemModel*>(view->model());
            ASSERT_NE(model, nullptr);
            // The folder is listed in the background; the texts are the model's own.
            const auto cutColumns = [&] {
                const QModelIndex file = model->index(QString::fromStdString(plan));
                QStringList cut;
                for (int column = 0; column < 4; ++column) {
                    const QString text = model->data(file.siblingAtColumn(column)).toString();
                    const int width = view->header()->sectionSize(column);
                    if (text.isEmpty() || width < WidthToShowWhole(*view, column, text))
                        cut << QString("\"%1\" in %2").arg(text).arg(width);
                }
                return cut.join("; ").toStdString();
            };
            for (int turn = 0; turn < 500 && !cutColumns().empty(); ++turn) QTest::qWait(10);
            EXPECT_EQ(cutColumns(), "");
            EXPECT_LE(view->header()->length(), view->viewport()->width()) << "all four in view";
            QTest::qWait(20);  // the window system's last word on the place
            EXPECT_TRUE(ScreenArea().contains(dialog.frameGeometry()))
                << testing::PrintToString(dialog.frameGeometry());
            dialog.reject();
        });
        const ui::FileDialogOptions options{
            "Plan File", "Plan Files|*.plan", "plan", folder.Folder(), "Lower", false};
        if (row.kind == ui::DialogKind::Open) {
            app.ExecuteOpenDialog(options);
        } else {
            app.ExecuteSaveDialog(options);
        }
    }
}

}  // namespace
}  // namespace qttest
