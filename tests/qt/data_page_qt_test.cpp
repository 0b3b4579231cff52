// A data page in a real window: what the user types into its edit reaches the plan when the
// page is left by its menu, the Tab key runs through its controls in the model's order, no
// label's leader runs under the control beside it, a name takes only what the plan file keeps,
// and keys held with Alt or Ctrl type no letters.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "planner/plan/plan_file.hpp"
#include "tests/qt/qt_planner.hpp"

namespace qttest {
namespace {

using DataPageQtTest = QtPlannerTest;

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

// The labels of a window as drawn: no label's text, its leader dots included, runs under a
// control that starts at its right in its row, measured in the font the label is drawn in; and
// the label shows its words whole. Gives how many labels have a control there.
int ExpectLeadersStopBeforeTheControlsBeside(QWidget& window) {
    int beside = 0;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window)) continue;
        const QRect box = label->geometry();
        const QFontMetrics metrics(label->font());
        const int drawnEnd =
            box.left() + std::min(box.width(), metrics.horizontalAdvance(label->text()));
        bool counted = false;
        for (QWidget* other :
             label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect near = other->geometry();
            const int shared = std::min(box.top() + box.height(), near.top() + near.height()) -
                               std::max(box.top(), near.top());
            if (other == label || !other->isVisibleTo(&window) || near.left() <= box.left() ||
                2 * shared <= std::min(box.height(), near.height())) {
                continue;
            }
            SCOPED_TRACE(label->objectName().toStdString() + " beside " +
                         other->objectName().toStdString());
            EXPECT_LT(drawnEnd, near.left()) << label->text().toStdString();
            if (!counted) {
                QString words = label->text();
                while (words.endsWith(QLatin1Char('.')) || words.endsWith(QLatin1Char(' ')))
                    words.chop(1);
                EXPECT_LE(metrics.horizontalAdvance(words), box.width()) << words.toStdString();
                counted = true;
                ++beside;
            }
        }
    }
    return beside;
}

// Every data and category page with every row shown, the home status page in each status.
TEST_F(DataPageQtTest, NoLabelsLeaderRunsUnderTheControlBesideIt) {
    planner.Plan.SecondPerson = true;
    planner.Plan.FilingStatus = 3;  // two single persons: every tax row shown
    int pagesSeen = 0;
    int labels = 0;
    VisitEveryWindow([&](ui::Form& form, QWidget& window) {
        auto& page = dynamic_cast<pages::Page&>(form);
        if (!pages::IsPageNumber(page.Number()) || page.Number() < pages::PersonPageNumber) return;
        SCOPED_TRACE(form.Name());
        ++pagesSeen;
        labels += ExpectLeadersStopBeforeTheControlsBeside(window);
        if (page.Number() != pages::HomeStatusPageNumber) return;
        for (const char* status :
             {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5"}) {
            SCOPED_TRACE(status);
            form.Find<ui::RadioButton>(status)->UserClick();
            labels += ExpectLeadersStopBeforeTheControlsBeside(window);
        }
    });
    EXPECT_EQ(pagesSeen, 15);
    EXPECT_GT(labels, 100);
}

// What the user types or pastes into a name is what the plan file keeps: characters CP-1252
// lacks and control characters are not entered, a line break becomes a blank, and a full edit
// takes no more.
TEST_F(DataPageQtTest, ANameTakesWhatAPlanLineHoldsTypedOrPastedAndTheFileKeepsIt) {
    app.ShowMainForm();
    planner.f1graph().LeaveTo(pages::PersonPageNumber);
    pages::Tf3person& page = planner.f3person();
    auto& name = WidgetOf<QLineEdit>(page, "Edit1");
    const auto expectShown = [&](const QString& text) {
        EXPECT_EQ(name.text().toStdString(), text.toStdString());
        EXPECT_EQ(page.Edit1.Text(), text.toStdString());
    };

    name.selectAll();
    QTest::keyClicks(&name, "ukasz");
    // A keyboard that has "Ł" types it in front; it is not entered and the cursor stays there.
    name.home(false);
    QTest::sendKeyEvent(QTest::Click, &name, Qt::Key_unknown, QString::fromUtf8("\u0141"),
                        Qt::NoModifier);
    expectShown("ukasz");
    QTest::keyClicks(&name, "L");
    expectShown("Lukasz");
    name.end(false);
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8("\r\nNowak\t \u2013 \u0141\U0001F600\u20AC"));
    QTest::keyClick(&name, Qt::Key_V, Qt::ControlModifier);
    const QString pasted = QString::fromUtf8("Lukasz Nowak \u2013 \u20AC");
    expectShown(pasted);
    QGuiApplication::clipboard()->setText(QString(5000, QChar(0xE9)));
    QTest::keyClick(&name, Qt::Key_V, Qt::ControlModifier);
    const QString full = pasted + QString(4096 - pasted.size(), QChar(0xE9));
    expectShown(full);
    QTest::keyClicks(&name, "x");
    expectShown(full);

    WindowOf(page).findChild<QMenuBar*>()->actions()[0]->trigger();
    ASSERT_FALSE(page.Visible());
    TempFolder folder;
    plan::SavePlan(planner.Plan, folder.Path("Name.plan"));
    planner.Plan.Name1.clear();
    ASSERT_TRUE(plan::LoadPlan(planner.Plan, planner.Working, planner.HomeEditSlots,
                               folder.Path("Name.plan")));
    EXPECT_EQ(planner.Plan.Name1, full.toStdString());
}

// A long paste keeps what the model keeps: the characters CP-1252 lacks go first, then the
// length is cut, so the window and the plan hold the same text.
TEST_F(DataPageQtTest, ALongPasteIntoANameKeepsInTheWindowWhatThePlanKeeps) {
    app.ShowMainForm();
    planner.f1graph().LeaveTo(pages::PersonPageNumber);
    pages::Tf3person& page = planner.f3person();
    auto& name = WidgetOf<QLineEdit>(page, "Edit1");
    const QString pair = QString::fromUtf8("\u00E9\u0141");  // CP-1252 has the first alone
    const struct {
        const char* name;
        int pairs;
        int kept;
    } rows[] = {
        {"6,000 characters: 3,000 kept, within the limit", 3000, 3000},
        {"10,000 characters: 5,000 in the code page, cut to 4,096", 5000, 4096},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        name.selectAll();
        QGuiApplication::clipboard()->setText(pair.repeated(row.pairs));
        QTest::keyClick(&name, Qt::Key_V, Qt::ControlModifier);
        // Counted, as a failure would print thousands of characters.
        EXPECT_EQ(name.text().size(), row.kept);
        EXPECT_EQ(name.text().count(QChar(0xE9)), row.kept);
        EXPECT_TRUE(page.Edit1.Text() == name.text().toStdString());
    }
}

// A page without a File menu leaves Alt+F to the focused amount, which must not take the "f";
// AltGr, whether the system reports it as a key of its own or as Ctrl and Alt together, still
// types its character. The memo the user may type into keeps the same rule.
TEST_F(DataPageQtTest, ALetterHeldWithAltOrCtrlIsNotEnteredButAnAltGrCharacterIs) {
    app.ShowMainForm();
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;  // what the keyboard gives
        const char* added;
    } keys[] = {
        {"Alt+F", Qt::Key_F, Qt::AltModifier, "f", ""},
        {"Alt+Shift+F", Qt::Key_F, Qt::AltModifier | Qt::ShiftModifier, "F", ""},
        {"Ctrl+F", Qt::Key_F, Qt::ControlModifier, "f", ""},
        {"Ctrl+Shift+F", Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier, "F", ""},
        {"AltGr as its own key", Qt::Key_E, Qt::NoModifier, "\u20AC", "\u20AC"},
        {"AltGr as Ctrl+Alt", Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, "\u20AC", "\u20AC"},
        {"Ctrl+V still pastes", Qt::Key_V, Qt::ControlModifier, "v", "7"},
        {"Shift+F", Qt::Key_F, Qt::ShiftModifier, "F", "F"},
    };
    QGuiApplication::clipboard()->setText("7");

    planner.f1graph().LeaveTo(pages::IncomePageNumber);
    pages::Tf5income& income = planner.f5income();
    auto& amount = WidgetOf<QLineEdit>(income, "Edit2");
    for (const auto& key : keys) {
        SCOPED_TRACE(std::string("amount, ") + key.name);
        income.Edit2.SetText("$1,000");
        amount.end(false);
        QTest::sendKeyEvent(QTest::Click, &amount, key.key, QString::fromUtf8(key.text),
                            key.modifiers);
        const std::string expected = std::string("$1,000") + key.added;
        EXPECT_EQ(amount.text().toStdString(), expected);
        EXPECT_EQ(income.Edit2.Text(), expected);
    }
    income.Hide();
    planner.f1graph().Show();

    planner.f1graph().LeaveTo(pages::ExpensePageNumber);
    pages::Tf4expense& summary = planner.f4expense();
    auto& memo = WidgetOf<QPlainTextEdit>(summary, "Memo1");
    for (const auto& key : keys) {
        SCOPED_TRACE(std::string("memo, ") + key.name);
        summary.Memo1.SetText("note");
        memo.moveCursor(QTextCursor::End);
        QTest::sendKeyEvent(QTest::Click, &memo, key.key, QString::fromUtf8(key.text),
                            key.modifiers);
        EXPECT_EQ(summary.Memo1.Text(), std::string("note") + key.added);
    }
}

}  // namespace
}  // namespace qttest
