// What a screen reader hears of the page windows through Qt's accessibility interfaces: every
// control the focus can reach has a name that says what it is for, labels are tied to the edits
// they name, radio buttons and windows have their own roles, and a name follows a label that
// the page changes.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/qt/qt_planner.hpp"

namespace qttest {
namespace {

class AccessibilityTest : public QtPlannerTest {
  protected:
    // As a screen reader finds it: its questions come in through the event loop.
    QAccessibleInterface& Accessible(QWidget& widget) {
        QCoreApplication::sendPostedEvents();
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&widget);
        if (!found) throw std::logic_error("no accessible interface");
        return *found;
    }
    std::string NameOf(QWidget& widget) {
        return Accessible(widget).text(QAccessible::Name).toStdString();
    }
    std::string NameOf(const ui::Form& form, const char* control) {
        return NameOf(WidgetOf<QWidget>(form, control));
    }

    // The widgets a screen reader is offered: the window's accessible tree, walked from the top
    // (a table's cells left out).
    std::set<QObject*> Offered(QWidget& window) {
        std::set<QObject*> found;
        const auto walk = [&](const auto& self, QAccessibleInterface& at) -> void {
            if (at.object()) found.insert(at.object());
            if (at.role() == QAccessible::Table) return;
            for (int i = 0; i < at.childCount(); ++i) {
                if (QAccessibleInterface* child = at.child(i)) self(self, *child);
            }
        };
        walk(walk, Accessible(window));
        return found;
    }

    // Each control of the table is offered with its name; every other one the table names is not
    // offered.
    void ExpectOffered(const ui::Form& form,
                       const std::vector<std::pair<const char*, const char*>>& named,
                       const std::vector<const char*>& hidden) {
        const std::set<QObject*> offered = Offered(WindowOf(form));
        for (const auto& [control, name] : named) {
            SCOPED_TRACE(control);
            EXPECT_TRUE(offered.count(&WidgetOf<QWidget>(form, control)));
            EXPECT_EQ(NameOf(form, control), name);
        }
        for (const char* control : hidden) {
            SCOPED_TRACE(control);
            EXPECT_FALSE(offered.count(&WidgetOf<QWidget>(form, control)));
        }
    }
};

// The widgets of a window that the user can focus, by tab or by click.
std::vector<QWidget*> FocusableWidgets(QWidget& window) {
    std::vector<QWidget*> found;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isVisibleTo(&window) && widget->focusPolicy() != Qt::NoFocus)
            found.push_back(widget);
    }
    return found;
}

TEST_F(AccessibilityTest, EveryFocusableControlOfEveryWindowHasANameOfItsOwn) {
    int windows = 0;
    int controls = 0;
    VisitEveryWindow([&](ui::Form& form, QWidget& window) {
        SCOPED_TRACE(form.Name());
        ++windows;
        EXPECT_EQ(Accessible(window).role(), QAccessible::Window);
        for (QWidget* widget : FocusableWidgets(window)) {
            SCOPED_TRACE(widget->objectName().toStdString());
            ++controls;
            const std::string name = NameOf(*widget);
            EXPECT_FALSE(name.empty());
            EXPECT_NE(name, widget->objectName().toStdString());
        }
    });
    EXPECT_EQ(windows, 19);
    EXPECT_GT(controls, 150);
}

// A few names per page, the ambiguous ones above all: the label beside a control with its dots
// cut, the heading it stands under where the page shows that label twice, the column heading
// with the row where a control has no label, the series a graph box switches, what a memo holds;
// a figure beside a button apart from the button, and a label as its words without its leader.
TEST_F(AccessibilityTest, EachPageNamesItsControlsAsItsLabelsAndHeadingsSay) {
    const std::map<std::string, std::vector<std::pair<const char*, const char*>>> expected = {
        {"f1graph", {{"CheckBox3", "Net Worth"}, {"CheckBox10", "Distribution"}}},
        {"f2plan", {{"sgrid", "Forecast by year"}}},
        {"f3person",
         {{"Edit1", "First Person, name #1"},
          {"Edit2", "First Person, current age"},
          {"Edit6", "Second Person, current age"},
          {"Edit8", "Second Person, Expected Social Security starting age"},
          {"CheckBox2", "Second Person"},
          {"Memo1", "Instructions"}}},
        {"f4expense",
         {{"Button1", "Home Expenses"},
          {"Edit1", "Home Expenses, total"},
          {"Edit3", "Medical Expenses, total"},
          {"Edit4", "Communications Expenses, total"},
          {"Edit5", "Entertainment and Gift Expenses, total"},
          {"Edit6", "Food & Personal Expenses, total"},
          {"Edit8", "Special Events and Other Expenses, total"},
          {"Edit2", "Automobile Expenses, total"},
          {"Edit7", "Education Expenses, total"},
          {"Edit9", "Current Debt Expense, total"},
          {"Edit11", "Current FICA and Income Tax Expense, total"},
          {"Label2", "Total Annual Expenses for this year"},
          {"Edit10", "Total Annual Expenses for this year"}}},
        {"f5income",
         {{"Edit2", "John Smith, total annual salary at start age"},
          {"Edit3", "John Smith, tax deferred contributions"},
          {"Edit10", "Mary Smith, Social Security in current dollars"},
          {"Label2", "Total annual salary at start age"},
          {"Label10", "John Smith"},
          {"Label8", "Total private pensions in current dollars"}}},
        {"f6assets",
         {{"Edit1", "Taxable Balance"},
          {"Edit4", "Total Current Debt"},
          {"Button1", "Home Status/Assets"},
          {"Edit7", "Home Assets"},
          {"Edit8", "Current Net Worth"},
          {"Label6", "Total Current Debt"},
          {"Label9", "Current Net Worth"}}},
        {"f7tax",
         {{"Edit3", "John Smith, Annual Social Security Tax"},
          {"Edit8", "Mary Smith, Annual Medicare Tax"},
          {"Edit9", "Total Annual FICA & Income Taxes"},
          {"Label11", "Total Annual FICA & Income Taxes"},
          {"RadioButton2", "Married Filing Jointly"}}},
        {"f8assum",
         {{"Edit1", "Current Calendar Year"}, {"Edit4", "Real Estate Projected REAL Growth Rate"}}},
        {"f9home", {{"Edit1", "Home Annual Insurance"}, {"Edit8", "Total Home Annual Expenses"}}},
        {"f10auto",
         {{"Edit1", "Maintenance Costs"},
          {"Edit7", "Automobile #2 Replacement Cost, Years Had"},
          {"Edit8", "Automobile #2 Replacement Cost, Years Remaining"},
          {"Edit9", "Automobile #2 Replacement Cost, Expected Net Replacement Cost"}}},
        {"f11med",
         {{"Edit5", "Mary Smith, total medical insurance premiums"},
          {"Edit9", "Total medical annual expenses"}}},
        {"f12com", {{"Edit7", "Miscellaneous"}}},
        {"f13tain", {{"Edit5", "Total to Family"}}},
        {"f14food",
         {{"Edit9", "Food & Personal Total Annual Expenses"},
          {"Label3", "Annual Clothes Purchases"}}},
        {"f15edu",
         {{"Edit6", "Student #2, Start Year"},
          {"Edit7", "Student #2, End Year"},
          {"Edit10", "Student #2, Number of Years to Pay off Debt"}}},
        {"f16other",
         {{"Edit12", "Special Events 1"},
          {"Edit13", "Special Events 1, year"},
          {"Edit14", "Special Events 1, cost"},
          {"Edit25", "Special Events 5, year"},
          {"Edit6", "Other Expenses 1"},
          {"Edit5", "Other Expenses 5, cost"}}},
        {"f17assets",
         {{"Edit9", "Annual Rent"}, {"RadioButton4", "Own but expect to sell and buy again"}}},
        {"f20about", {{"Memo1", "Kestrova"}}},
        {"f18help", {{"Memo1", "Help"}}},
    };
    int pagesSeen = 0;
    VisitEveryWindow([&](ui::Form& form, QWidget&) {
        SCOPED_TRACE(form.Name());
        const auto rows = expected.find(form.Name());
        ASSERT_NE(rows, expected.end());
        ++pagesSeen;
        for (const auto& [control, name] : rows->second) {
            SCOPED_TRACE(control);
            EXPECT_EQ(NameOf(form, control), name);
        }
    });
    EXPECT_EQ(pagesSeen, static_cast<int>(expected.size()));
}

// A page that changes a label many times within one command is named once, on the event loop's
// next turn: before any question of a screen reader, which comes in through that loop.
TEST_F(AccessibilityTest, ANameIsRightWhenAScreenReaderAsks) {
    app.ShowMainForm();
    planner.f1graph().LeaveTo(pages::IncomePageNumber);
    pages::Tf5income& page = planner.f5income();
    QWidget& salary = WidgetOf<QWidget>(page, "Edit2");
    EXPECT_EQ(NameOf(salary), "John Smith, total annual salary at start age");

    auto* label = page.Find<ui::Label>("Label10");
    for (const char* name : {"Ann Lee", "Bo Lee", "Cy Lee"}) label->SetCaption(name);
    // A screen reader's question, which comes after the change.
    std::string asked;
    QMetaObject::invokeMethod(
        qApp, [&] { asked = salary.accessibleName().toStdString(); }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_EQ(asked, "Cy Lee, total annual salary at start age");
}

TEST_F(AccessibilityTest, RadioButtonsAreAnnouncedAsRadioButtonsWithTheirCheckedState) {
    planner.Plan.HomeStatus = 2;
    VisitEveryWindow([&](ui::Form& form, QWidget& window) {
        for (QWidget* widget : FocusableWidgets(window)) {
            if (!widget->objectName().startsWith(QStringLiteral("RadioButton"))) continue;
            SCOPED_TRACE(form.Name() + " " + widget->objectName().toStdString());
            const QAccessibleInterface& radio = Accessible(*widget);
            EXPECT_EQ(radio.role(), QAccessible::RadioButton);
            EXPECT_TRUE(radio.state().checkable);
            // The caption is its name, said once, not again as its description.
            EXPECT_EQ(radio.text(QAccessible::Description).toStdString(), "");
        }
        if (form.Name() == "f7tax") {
            EXPECT_EQ(Accessible(WidgetOf<QWidget>(form, "GroupBox1"))
                          .text(QAccessible::Description)
                          .toStdString(),
                      "");
        }
    });
    planner.f20about().Return1.Click();  // back to the home status page, as it was left
    pages::Tf17assets& page = planner.f17assets();
    ASSERT_TRUE(page.Visible());
    QAccessibleInterface& own = Accessible(WidgetOf<QWidget>(page, "RadioButton2"));
    QAccessibleInterface& rent = Accessible(WidgetOf<QWidget>(page, "RadioButton1"));
    EXPECT_TRUE(own.state().checked);
    EXPECT_FALSE(rent.state().checked);
    // The screen reader's press picks the status as a click does.
    rent.actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(planner.Plan.HomeStatus, 1);
    EXPECT_TRUE(rent.state().checked);
    EXPECT_FALSE(own.state().checked);
}

// A label names its edit through the labelled-by relation; a label whose text shows an "&" is
// left untied, as a tie would hide the "&", and its edit is named all the same.
TEST_F(AccessibilityTest, ALabelIsTiedToTheEditItNames) {
    app.ShowMainForm();
    planner.f1graph().LeaveTo(pages::PersonPageNumber);
    pages::Tf3person& person = planner.f3person();
    auto& age = WidgetOf<QWidget>(person, "Edit6");
    auto& label = WidgetOf<QLabel>(person, "Label8");
    const auto labels = Accessible(age).relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->object(), &label);
    const auto labelled = Accessible(label).relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled[0].first->object(), &age);
    // A heading stands over rows; it names only the box beside it.
    EXPECT_EQ(WidgetOf<QLabel>(person, "Label6").buddy(), &WidgetOf<QWidget>(person, "CheckBox2"));

    person.LeaveTo(pages::TaxPageNumber);
    pages::Tf7tax& tax = planner.f7tax();
    auto& total = WidgetOf<QLabel>(tax, "Label11");
    EXPECT_EQ(total.text().toStdString(), "Total Annual  FICA & Income Taxes.......");
    EXPECT_EQ(total.buddy(), nullptr);
    EXPECT_EQ(NameOf(tax, "Edit9"), "Total Annual FICA & Income Taxes");
}

// The home status page lays its rows out anew for each status: the names and the ties follow
// the labels; a heading that shows a person's name follows the plan, and a name the page gives
// follows the page.
TEST_F(AccessibilityTest, NamesFollowTheLabelsAPageLaysOutAnew) {
    planner.Plan.HomeStatus = 1;
    app.ShowMainForm();
    planner.f1graph().LeaveTo(pages::AssetsPageNumber);
    planner.f6assets().LeaveTo(pages::HomeStatusPageNumber);
    app.RunPostedCalls();
    pages::Tf17assets& page = planner.f17assets();
    struct Row {
        const char* radio;
        std::vector<std::pair<const char*, const char*>> names;
    };
    const Row rows[] = {
        {"RadioButton2",
         {{"Edit3", "Current Market Value of Home"}, {"Edit6", "Years Left to Pay on Mortgage"}}},
        {"RadioButton3",
         {{"Edit3", "Number of Years before Home Purchase"}, {"Edit9", "Annual Rent"}}},
        {"RadioButton5",
         {{"Edit1", "Market Value of Home Current Dollars"},
          {"Edit6", "Years Before You Expect to Sell"},
          {"Edit8", "Rent You Expect to Pay Current Dollars"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.radio);
        page.Find<ui::RadioButton>(row.radio)->UserClick();
        for (const auto& [edit, name] : row.names) {
            SCOPED_TRACE(edit);
            EXPECT_EQ(NameOf(page, edit), name);
            const std::string label = std::string("Label") + (edit + 4);
            EXPECT_EQ(WidgetOf<QLabel>(page, label.c_str()).buddy(),
                      &WidgetOf<QWidget>(page, edit));
        }
    }
    // Rows the status hides tie nothing.
    EXPECT_EQ(WidgetOf<QLabel>(page, "Label5").buddy(), nullptr);

    planner.Plan.Name2 = "Ann Lee";
    page.LeaveTo(pages::IncomePageNumber);
    EXPECT_EQ(NameOf(planner.f5income(), "Edit7"), "Ann Lee, total annual salary at start age");

    // A name the page gives reaches a window that is there already.
    pages::Tf1graph& graph = planner.f1graph();
    graph.CheckBox4.SetAccessibleName("Savings");
    EXPECT_EQ(NameOf(graph, "CheckBox4"), "Savings");
}

// Where a page has a heading per person, every row under it says whose it is, the rows shown
// once too; a total beneath is nobody's. A row the page hides is not offered at all, and one it
// shows again is named like the rest; the home status choice is a group named by its hint.
TEST_F(AccessibilityTest, RowsSayWhoseTheyAreAndHiddenRowsAreNotOffered) {
    planner.Plan.SecondPerson = true;
    planner.Plan.FilingStatus = 2;  // married filing jointly: one federal row for both
    planner.Plan.HomeStatus = 1;
    app.ShowMainForm();
    struct Step {
        const char* what;
        std::function<ui::Form&()> reach;
        std::vector<std::pair<const char*, const char*>> named;
        std::vector<const char*> hidden;
    };
    const auto status = [this](const char* radio) -> ui::Form& {
        planner.f17assets().Find<ui::RadioButton>(radio)->UserClick();
        return planner.f17assets();
    };
    const Step steps[] = {
        {"income, two persons",
         [this]() -> ui::Form& {
             planner.f1graph().LeaveTo(pages::IncomePageNumber);
             return planner.f5income();
         },
         {{"Edit2", "John Smith, total annual salary at start age"},
          {"Edit3", "John Smith, tax deferred contributions"},
          {"Edit4", "John Smith, total private pensions in current dollars"},
          {"Edit5", "John Smith, Social Security in current dollars"},
          {"Edit7", "Mary Smith, total annual salary at start age"},
          {"Edit8", "Mary Smith, tax deferred savings including employers"},
          {"Edit9", "Mary Smith, total private pensions in current dollars"},
          {"Edit10", "Mary Smith, Social Security in current dollars"},
          {"Memo1", "Instructions"}},
         {}},
        {"taxes, filing jointly",
         [this]() -> ui::Form& {
             planner.f5income().ValidatedLeaveTo(pages::TaxPageNumber);
             app.RunPostedCalls();  // the page fills at its paint
             return planner.f7tax();
         },
         {{"Edit1", "John Smith, Current Federal Income Tax"},
          {"Edit7", "Mary Smith, Annual Social Security Tax"},
          {"Edit9", "Total Annual FICA & Income Taxes"}},
         {"Edit5", "Edit6"}},
        {"taxes, two single persons",
         [this]() -> ui::Form& {
             planner.f7tax().RadioButton3.UserClick();
             return planner.f7tax();
         },
         {{"Edit5", "Mary Smith, Current Federal Income Tax"},
          {"Edit6", "Mary Smith, Current State and City Income Tax"}},
         {}},
        {"income, one person",
         [this]() -> ui::Form& {
             planner.Plan.SecondPerson = false;
             planner.f7tax().ValidatedLeaveTo(pages::IncomePageNumber);
             return planner.f5income();
         },
         {{"Edit2", "John Smith, total annual salary at start age"},
          {"Edit3", "John Smith, tax deferred contributions"}},
         {"Edit7", "Edit8", "Edit9", "Edit10"}},
        {"home status, rent",
         [this]() -> ui::Form& {
             planner.f5income().ValidatedLeaveTo(pages::AssetsPageNumber);
             planner.f6assets().ValidatedLeaveTo(pages::HomeStatusPageNumber);
             app.RunPostedCalls();  // the page fills at its paint
             return planner.f17assets();
         },
         {{"Panel1", "Select home status radio button"},
          {"RadioButton1", "Rent"},
          {"Edit9", "Annual Rent"}},
         {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8"}},
        {"home status, own but expect to sell and buy again",
         [&]() -> ui::Form& { return status("RadioButton4"); },
         {{"Edit1", "Market Value of Home Current Dollars"},
          {"Edit2", "Annual Real Estate Taxes Current Dollars"},
          {"Edit3", "Current Mortgage Balance"},
          {"Edit4", "Years Left to Pay on Mortgage"},
          {"Edit5", "Years before new Home Purchase"},
          {"Edit6", "New Purchase Price Current Dollars"},
          {"Edit7", "New Mortgage Loan Current Dollars"},
          {"Edit8", "New Real Estate Taxes Current Dollars"}},
         {"Edit9"}},
        {"home status, own but expect to rent",
         [&]() -> ui::Form& { return status("RadioButton5"); },
         {{"Edit4", "Years Left to Pay on Mortgage"},
          {"Edit6", "Years Before You Expect to Sell"},
          {"Edit8", "Rent You Expect to Pay Current Dollars"}},
         {"Edit5", "Edit7", "Edit9"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ui::Form& form = step.reach();
        ASSERT_TRUE(form.Visible());
        ExpectOffered(form, step.named, step.hidden);
    }
    EXPECT_EQ(Accessible(WidgetOf<QWidget>(planner.f17assets(), "Panel1")).role(),
              QAccessible::Grouping);
}

// The table reads its headings without the blanks that set them off; a spacer column has no
// heading, neither among the table's children nor for its cells.
TEST_F(AccessibilityTest, ThePlanTableReadsItsHeadingsWholeAndSpacersAsNone) {
    app.ShowMainForm();
    planner.f1graph().LeaveTo(pages::PlanPageNumber);
    QAccessibleInterface& table = Accessible(WidgetOf<QWidget>(planner.f2plan(), "sgrid"));
    ASSERT_EQ(table.role(), QAccessible::Table);
    QAccessibleTableInterface& cells = *table.tableInterface();
    ASSERT_EQ(cells.columnCount(), 17);
    std::vector<std::string> headings;
    int blanks = 0;
    for (int column = 0; column <= cells.columnCount(); ++column) {
        QAccessibleInterface& top = *table.child(column);
        if (top.role() == QAccessible::ColumnHeader)
            headings.push_back(top.text(QAccessible::Name).toStdString());
        if (top.role() == QAccessible::Whitespace) ++blanks;
    }
    const std::vector<std::string> expected = {
        "Age1",       "Net Worth",       "Tax Deferred",  "Taxable Invest", "Property", "Mortgage",
        "Other Debt", "Expenses",        "Income Taxes",  "Property Tax",   "Income",   "Salaries",
        "Pensions",   "Social Security", "Invest Return", "Distribution"};
    EXPECT_EQ(headings, expected);
    EXPECT_EQ(blanks, 2);

    const auto headingOf = [&](int column) {
        const QList<QAccessibleInterface*> found =
            cells.cellAt(0, column)->tableCellInterface()->columnHeaderCells();
        return found.isEmpty() ? std::string("(none)")
                               : found.front()->text(QAccessible::Name).toStdString();
    };
    EXPECT_EQ(headingOf(0), "Net Worth");
    EXPECT_EQ(headingOf(6), "(none)");  // grid column 7
    EXPECT_EQ(headingOf(16), "Distribution");
    // The cell the focus is on is the child the view reports, in the same numbering.
    QAccessibleInterface& first = *cells.cellAt(0, 0);
    EXPECT_EQ(table.indexOfChild(&first), cells.columnCount() + 2);
    EXPECT_EQ(first.text(QAccessible::Name).toStdString(), planner.f2plan().sgrid.Cell(1, 1));
    // A later year's figure, by either numbering, and the age it is the figure of.
    const ui::StringGrid& grid = planner.f2plan().sgrid;
    QAccessibleInterface& later = *cells.cellAt(2, 1);
    EXPECT_EQ(later.text(QAccessible::Name).toStdString(), grid.Cell(2, 3));
    EXPECT_EQ(table.child(3 * (cells.columnCount() + 1) + 2), &later);
    const QList<QAccessibleInterface*> age = later.tableCellInterface()->rowHeaderCells();
    ASSERT_EQ(age.size(), 1);
    EXPECT_EQ(age.front()->text(QAccessible::Name).toStdString(),
              std::to_string(planner.Plan.Age1 + 2));
}

}  // namespace
}  // namespace qttest
