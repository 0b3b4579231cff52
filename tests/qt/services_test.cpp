// The services beside the windows: file dialogs, the help window, the shell's "open".
#include <QAbstractButton>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <fstream>

#include "platform/qt/help_window.hpp"
#include "platform/rtl/exceptions.hpp"
#include "tests/qt/qt_fixture.hpp"

namespace qttest {
namespace {

using DialogTest = QtBackendTest;

ui::FileDialogOptions SavePlanOptions(const std::string& folder) {
    return ui::FileDialogOptions{"Save Plan File", "Plan Files|*.plan", "plan",
                                 folder,           "JohnSmith",         true};
}

// As the user does; the dialog's own selectFile leaves a focused name field alone.
void TypeFileName(QFileDialog& dialog, const char* name) {
    auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(field, nullptr);
    field->selectAll();
    QTest::keyClicks(field, name);
}

TEST_F(DialogTest, TheSaveDialogCarriesItsOptionsAndReturnsTheChoice) {
    TempFolder folder;
    WhenModalOpens<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Save Plan File");
        EXPECT_EQ(dialog.nameFilters(), QStringList{"Plan Files (*.plan)"});
        EXPECT_EQ(dialog.defaultSuffix(), "plan");
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.directory().absolutePath(), QString::fromStdString(folder.Folder()));
        TypeFileName(dialog, "Mine");
        static_cast<QDialog&>(dialog).accept();  // the public slot runs the dialog's own accept
    });
    EXPECT_EQ(app.ExecuteSaveDialog(SavePlanOptions(folder.Folder())), folder.Path("Mine.plan"));

    WhenModalOpens<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(app.ExecuteOpenDialog(SavePlanOptions(folder.Folder())), std::nullopt);
}

TEST_F(DialogTest, SavingOverAnExistingFileIsAskedFirst) {
    TempFolder folder;
    std::ofstream(folder.Path("Old.plan")) << "plan\n";
    bool asked = false;
    WhenModalOpens<QFileDialog>([&](QFileDialog& dialog) {
        WhenModalOpens<QMessageBox>([&](QMessageBox& question) {
            asked = true;
            question.button(QMessageBox::Yes)->click();
        });
        TypeFileName(dialog, "Old");
        static_cast<QDialog&>(dialog).accept();  // the public slot runs the dialog's own accept
    });
    EXPECT_EQ(app.ExecuteSaveDialog(SavePlanOptions(folder.Folder())), folder.Path("Old.plan"));
    EXPECT_TRUE(asked);
}

TEST(HelpWindowTest, ShowsTheTopicOfTheContextAndFollowsItsLinks) {
    TempFolder folder;
    const std::string file = folder.Path("ledra.hlp");
    std::ofstream(file) << "<html><body>"
                           "<section id=\"help-0\"><h2>Contents</h2><a href=\"#help-400\">Graph</a>"
                           "</section>"
                           "<section id=\"help-400\"><h2>Graph Page</h2><p>The forecast.</p>"
                           "<a href=\"#help-500\">Plan</a></section>"
                           "<section id=\"help-500\"><h2>Plan Page</h2></section></body></html>";
    auto& help = dynamic_cast<qtui::QtHelpViewer&>(TheBackend().Help());

    help.ShowContext(file, 400);
    ASSERT_NE(help.Window(), nullptr);
    EXPECT_TRUE(help.Window()->isVisible());
    EXPECT_EQ(help.Window()->windowTitle(), "Graph Page");
    EXPECT_TRUE(help.Browser()->toPlainText().contains("The forecast."));
    EXPECT_FALSE(help.BackAction()->isEnabled());

    help.ShowContext(file, 1234);  // no such topic: the contents
    EXPECT_EQ(help.Window()->windowTitle(), "Contents");
    emit help.Browser()->anchorClicked(QUrl("#help-400"));
    EXPECT_EQ(help.Window()->windowTitle(), "Graph Page");
    emit help.Browser()->anchorClicked(QUrl("#help-500"));
    EXPECT_EQ(help.Window()->windowTitle(), "Plan Page");

    // Back goes along the way taken, by button or Alt+Left; Contents is context 0.
    help.BackAction()->trigger();
    EXPECT_EQ(help.Window()->windowTitle(), "Graph Page");
    EXPECT_EQ(help.BackAction()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Left));
    help.ContentsAction()->trigger();
    EXPECT_EQ(help.Window()->windowTitle(), "Contents");
    for (const char* before : {"Graph Page", "Contents", "Graph Page"}) {
        help.BackAction()->trigger();
        EXPECT_EQ(help.Window()->windowTitle(), before);
    }
    EXPECT_FALSE(help.BackAction()->isEnabled());

    EXPECT_THROW(help.ShowContext(folder.Path("missing.hlp"), 400), rtl::Exception);
    help.Window()->close();
}

// Catches what the desktop would be asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    void Open(const QUrl& url) { opened.append(url); }
};

TEST(DesktopShellTest, OpensWebAddressesAsSuchAndEverythingElseAsALocalFile) {
    UrlCatcher catcher;
    for (const char* scheme : {"http", "https", "file", "javascript", "mailto"})
        QDesktopServices::setUrlHandler(scheme, &catcher, "Open");
    const std::string here = QDir::currentPath().toStdString();
    struct Row {
        std::string target;
        QUrl opened;
    };
    const std::vector<Row> rows = {
        {"https://www.example.com/", QUrl("https://www.example.com/")},
        {"/opt/kestrova/Help_HTM.htm", QUrl::fromLocalFile("/opt/kestrova/Help_HTM.htm")},
        {"Help HTM.htm", QUrl::fromLocalFile(QString::fromStdString(here + "/Help HTM.htm"))},
        // No text reaches another scheme's handler.
        {"javascript:alert(1)",
         QUrl::fromLocalFile(QString::fromStdString(here + "/javascript:alert(1)"))},
        {"mailto:someone@example.com",
         QUrl::fromLocalFile(QString::fromStdString(here + "/mailto:someone@example.com"))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.target);
        catcher.opened.clear();
        TheBackend().Shell().Open(row.target);
        ASSERT_EQ(catcher.opened.size(), 1);
        EXPECT_EQ(catcher.opened.front(), row.opened);
    }
    for (const char* scheme : {"http", "https", "file", "javascript", "mailto"})
        QDesktopServices::unsetUrlHandler(scheme);
}

// Tab-separated lines ended by CR LF, as the plan table copies them, come back byte for byte.
TEST(ClipboardTest, PlainTextGoesThroughTheDesktopsClipboard) {
    const std::string text = "Age1\t   Net Worth\r\n90\t(-$1,234)\r\nMüller\t\r\n";
    TheBackend().Clipboard().SetText(text);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(text.c_str()));
    EXPECT_EQ(TheBackend().Clipboard().Text(), text);
    TheBackend().Clipboard().SetText("");
    EXPECT_EQ(TheBackend().Clipboard().Text(), "");
}

}  // namespace
}  // namespace qttest

#include "services_test.moc"
