// The services beside the windows: file and print dialogs, the help window, the shell's
// "open", the printer made at first use.
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/qt/deferred_printer.hpp"
#include "platform/qt/desktop_shell.hpp"
#include "platform/qt/gfx/qt_printer.hpp"
#include "platform/qt/help_window.hpp"
#include "platform/rtl/exceptions.hpp"
#include "tests/qt/qt_fixture.hpp"
#include "tests/support/pdf_pages.hpp"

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
        // The plan's own name is proposed.
        ASSERT_NE(dialog.findChild<QLineEdit*>("fileNameEdit"), nullptr);
        EXPECT_EQ(dialog.findChild<QLineEdit*>("fileNameEdit")->text(), "JohnSmith");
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

    // No keeps the dialog open for another name; cancelled then, it chose nothing.
    asked = false;
    WhenModalOpens<QFileDialog>([&](QFileDialog& dialog) {
        WhenModalOpens<QMessageBox>([&](QMessageBox& question) {
            asked = true;
            question.button(QMessageBox::No)->click();
        });
        TypeFileName(dialog, "Old");
        static_cast<QDialog&>(dialog).accept();
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    EXPECT_EQ(app.ExecuteSaveDialog(SavePlanOptions(folder.Folder())), std::nullopt);
    EXPECT_TRUE(asked);
    EXPECT_EQ(testing_support::ReadBytes(folder.Path("Old.plan")), "plan\n");
}

// Neither dialog insists on an existing file: Open takes a new name, which the plan is then
// given, as readily as an existing one. A box the dialog shows over itself to refuse the name
// is closed and counted.
TEST_F(DialogTest, BothDialogsTakeANewNameAndAnExistingOne) {
    TempFolder folder;
    std::ofstream(folder.Path("Old.plan")) << "plan\n";
    int refusals = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&refusals] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++refusals;
            box->close();
        }
    });
    closer.start(20);
    const struct {
        const char* dialog;
        bool open;
        const char* typed;
        const char* chosen;
    } rows[] = {{"Open", true, "Fresh", "Fresh.plan"},
                {"Open", true, "Old", "Old.plan"},
                {"Save", false, "Fresh", "Fresh.plan"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.dialog) + " " + row.typed);
        WhenModalOpens<QFileDialog>([&row](QFileDialog& dialog) {
            TypeFileName(dialog, row.typed);
            static_cast<QDialog&>(dialog).accept();
            if (dialog.isVisible()) dialog.reject();
        });
        ui::FileDialogOptions options = SavePlanOptions(folder.Folder());
        options.Title = row.open ? "Open Plan File" : "Save Plan File";
        const std::optional<std::string> chosen =
            row.open ? app.ExecuteOpenDialog(options) : app.ExecuteSaveDialog(options);
        EXPECT_EQ(chosen, folder.Path(row.chosen));
        EXPECT_EQ(refusals, 0);
    }
}

TEST(HelpWindowTest, ShowsTheTopicOfTheContextAndFollowsItsLinks) {
    TempFolder folder;
    const std::string file = folder.Path("ledra.hlp");
    std::ofstream(file) << "<html><head><title>Kestrova Help</title></head><body>"
                           "<section id=\"help-0\"><h2>Contents</h2><a href=\"#help-400\">Graph</a>"
                           "</section>"
                           "<section id=\"help-400\"><h2>Graph Page</h2><p>The forecast.</p>"
                           "<a href=\"#help-500\">Plan</a></section>"
                           "<section id=\"help-500\"><h2>Plan Page</h2></section></body></html>";
    auto& help = dynamic_cast<qtui::QtHelpViewer&>(TheBackend().Help());

    help.ShowContext(file, 400);
    ASSERT_NE(help.Window(), nullptr);
    EXPECT_TRUE(help.Window()->isVisible());
    EXPECT_EQ(help.Window()->windowTitle(), "Kestrova Help: Graph Page");
    EXPECT_TRUE(help.Browser()->toPlainText().contains("The forecast."));
    EXPECT_FALSE(help.BackAction()->isEnabled());
    help.ShowContext(file, 400);  // asked for again: still nothing to go back to
    EXPECT_FALSE(help.BackAction()->isEnabled());

    help.ShowContext(file, 1234);  // no such topic: the contents
    EXPECT_EQ(help.Window()->windowTitle(), "Kestrova Help: Contents");
    emit help.Browser()->anchorClicked(QUrl("#help-400"));
    EXPECT_EQ(help.Window()->windowTitle(), "Kestrova Help: Graph Page");
    emit help.Browser()->anchorClicked(QUrl("#help-500"));
    EXPECT_EQ(help.Window()->windowTitle(), "Kestrova Help: Plan Page");

    // Back goes along the way taken, by button or Alt+Left; Contents is context 0.
    help.BackAction()->trigger();
    EXPECT_EQ(help.Window()->windowTitle(), "Kestrova Help: Graph Page");
    EXPECT_EQ(help.BackAction()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Left));
    help.ContentsAction()->trigger();
    EXPECT_EQ(help.Window()->windowTitle(), "Kestrova Help: Contents");
    for (const char* before :
         {"Kestrova Help: Graph Page", "Kestrova Help: Contents", "Kestrova Help: Graph Page"}) {
        help.BackAction()->trigger();
        EXPECT_EQ(help.Window()->windowTitle(), before);
    }
    EXPECT_FALSE(help.BackAction()->isEnabled());

    EXPECT_THROW(help.ShowContext(folder.Path("missing.hlp"), 400), rtl::Exception);

    // Escape closes the window.
    help.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help.Window()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(help.Window()->isVisible());
}

using HelpWindowFocusTest = QtBackendTest;

// The help key of a window shows its topic; a window without a help context shows none.
TEST_F(HelpWindowFocusTest, TheHelpKeyShowsTheTopicOfTheWindowsContext) {
    TempFolder folder;
    const std::string file = WriteGraphPageHelp(folder);
    auto& help = dynamic_cast<qtui::QtHelpViewer&>(TheBackend().Help());
    if (help.Window()) help.Window()->close();
    auto& page = app.CreateForm<PlainForm>("Graph");
    page.SetHelpFile(file);
    page.Show();
    page.UserHelp();
    EXPECT_TRUE(help.Window() == nullptr || !help.Window()->isVisible()) << "context 0";
    page.SetHelpContext(400);
    page.UserHelp();
    ASSERT_NE(help.Window(), nullptr);
    EXPECT_TRUE(help.Window()->isVisible());
    EXPECT_EQ(help.Window()->windowTitle(), "Help: Graph Page");
    help.Window()->close();
}

// Help asked for again while its window is open behind the page: the window comes to the front
// with the keyboard, so Escape and Alt+Left work at once.
TEST_F(HelpWindowFocusTest, HelpAskedForAgainTakesTheFocusFromThePage) {
    TempFolder folder;
    const std::string file = WriteGraphPageHelp(folder);
    auto& help = dynamic_cast<qtui::QtHelpViewer&>(TheBackend().Help());
    auto& page = app.CreateForm<PlainForm>("Graph");
    page.SetBounds(20, 20, 300, 200);
    page.Show();
    help.ShowContext(file, 400);
    EXPECT_TRUE(QTest::qWaitForWindowActive(help.Window()));

    WindowOf(page).activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&WindowOf(page)));
    help.ShowContext(file, 400);
    EXPECT_TRUE(QTest::qWaitForWindowActive(help.Window()));
    help.Window()->close();
}

// Puts a stand-in for xdg-open first in PATH while it lives: it writes its arguments into a file
// beside itself and ends with the code that $KESTROVA_OPENER_EXIT gives.
class FakeOpener {
  public:
    FakeOpener() : path_(qgetenv("PATH")) {
        const std::string script = folder.Path("xdg-open");
        std::ofstream(script) << "#!/bin/sh\nprintf '%s|' \"$@\" >> '" << Opened()
                              << "'\nexit \"$KESTROVA_OPENER_EXIT\"\n";
        std::filesystem::permissions(script, std::filesystem::perms(0755));
        qputenv("PATH", QByteArray::fromStdString(folder.Folder()));
    }
    ~FakeOpener() {
        qputenv("PATH", path_);
        qunsetenv("KESTROVA_OPENER_EXIT");
    }
    std::string Opened() const { return folder.Path("opened"); }
    // What the openers were given so far, each argument ended by "|".
    std::string Arguments() const {
        std::ifstream file(Opened());
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    void Remove() const { std::filesystem::remove(folder.Path("xdg-open")); }
    // Still found on the PATH, but its interpreter is missing: it cannot be started.
    void MakeUnstartable() const {
        std::ofstream(folder.Path("xdg-open")) << "#!/nonexistent/interpreter\n";
    }

  private:
    TempFolder folder;
    QByteArray path_;
};

// Runs the event loop until the shell's openers have ended; gives up after a while.
void WaitForOpeners(const qtui::DesktopShell& shell) {
    for (int turn = 0; turn < 1000 && !shell.findChildren<QProcess*>().isEmpty(); ++turn)
        QTest::qWait(10);
    EXPECT_TRUE(shell.findChildren<QProcess*>().isEmpty()) << "an opener did not end";
}

TEST(DesktopShellTest, HandsWebAddressesAndLocalFilesToTheOpenerAndHearsItFail) {
    FakeOpener opener;
    auto& shell = dynamic_cast<qtui::DesktopShell&>(TheBackend().Shell());
    const std::string here = QDir::currentPath().toStdString();
    struct Row {
        std::string target;
        std::string argument;
        const char* exit;
    };
    const std::vector<Row> rows = {
        {"https://www.example.com/", "https://www.example.com/", "0"},
        {"/opt/kestrova/Help_HTM.htm", "/opt/kestrova/Help_HTM.htm", "4"},
        {"Help HTM.htm", here + "/Help HTM.htm", "0"},
        // No text reaches another scheme's handler.
        {"javascript:alert(1)", here + "/javascript:alert(1)", "3"},
        {"mailto:someone@example.com", here + "/mailto:someone@example.com", "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.target);
        std::filesystem::remove(opener.Opened());
        qputenv("KESTROVA_OPENER_EXIT", row.exit);
        int failures = 0;
        shell.Open(row.target, [&] { ++failures; });
        WaitForOpeners(shell);
        EXPECT_EQ(opener.Arguments(), row.argument + "|");
        EXPECT_EQ(failures, std::string(row.exit) == "0" ? 0 : 1);
    }

    // An opener that cannot be started fails as one that reports a failure.
    opener.MakeUnstartable();
    int failures = 0;
    shell.Open("https://www.example.com/", [&] { ++failures; });
    WaitForOpeners(shell);
    EXPECT_EQ(failures, 1);

    // Without an opener the failure is told at once.
    opener.Remove();
    failures = 0;
    shell.Open("https://www.example.com/", [&] { ++failures; });
    EXPECT_EQ(failures, 1);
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

// A printout that failed before it began asks whether one is under way: no printer has been made
// yet, and none is printing.
using PrintDialogTest = QtBackendTest;

// Print goes on only where the user pressed Print in the dialog.
TEST_F(PrintDialogTest, OnlyTheDialogsPrintGoesOn) {
    for (const bool print : {true, false}) {
        SCOPED_TRACE(print ? "Print" : "Cancel");
        WhenModalOpens<QPrintDialog>(
            [print](QPrintDialog& dialog) { print ? dialog.accept() : dialog.reject(); });
        EXPECT_EQ(app.ExecutePrintDialog(), print);
    }
}

TEST(DeferredPrinterTest, NothingPrintsBeforeThePrinterIsMade) {
    qtui::DeferredPrinter printer;
    EXPECT_FALSE(printer.Printing());
    printer.EndCommand();
    EXPECT_FALSE(printer.Printing());
}

// Once made, every job reaches the printer: here a PDF of two pages, one a job.
TEST(DeferredPrinterTest, EveryJobReachesThePrinterOnceMade) {
    TempFolder folder;
    qtui::DeferredPrinter printer;
    printer.Made().Device().setOutputFormat(QPrinter::PdfFormat);
    printer.Made().Device().setOutputFileName(QString::fromStdString(folder.Path("jobs.pdf")));
    for (const char* title : {"First", "Second"}) {
        printer.BeginDoc();
        EXPECT_TRUE(printer.Printing());
        EXPECT_EQ(printer.PageWidth(), printer.Made().PageWidth());
        printer.Canvas().DrawText(title, {100, 100, 1000, 200}, gfx::DT_NOCLIP);
        printer.EndDoc();
        EXPECT_FALSE(printer.Printing());
    }
    printer.EndCommand();
    EXPECT_THAT(testing_support::PdfPageTexts(folder.Path("jobs.pdf")),
                testing::ElementsAre(testing::HasSubstr("First"), testing::HasSubstr("Second")));
}

}  // namespace
}  // namespace qttest
