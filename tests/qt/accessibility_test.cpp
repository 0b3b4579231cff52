// What a screen reader hears of the page windows through Qt's accessibility interfaces: every
// control the focus can reach has a name that says what it is for, labels are tied to the edits
// they name, radio buttons and windows have their own roles, and a name follows a label that
// the page changes.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/qt/qt_planner.hpp"

namespace qttest {
namespace {

class AccessibilityTest : public QtPlannerTest {
  protected:
    // Shows every page as the program does, each reached from the one before, and hands each
    // window to look while it is shown: the seventeen pages, the About page, the help page.
    void VisitEveryWindow(const std::function<void(ui::Form&, QWidget&)>& look) {
        app.ShowMainForm();
        pages::Page* current = &planner.f1graph();
        look(*current, WindowOf(*current));
        for (int page = pages::PlanPageNumber; page <= pages::LastPageNumber; ++page) {
            if (pages::IsCategoryPage(current->Number())) {
                current->ValidatedLeaveTo(pages::ExpensePageNumber);
                current = &planner.f4expense();
            }
            current->LeaveTo(page);
            app.RunPostedCalls();  // the home status page fills at its paint
            current = &planner.PageWindow(page);
            look(*current, WindowOf(*current));
        }
        current->About1Click();
        look(planner.f20about(), WindowOf(planner.f20about()));
        // The help page is never shown; its window is what a user would meet.
        look(planner.f18help(), WindowOf(planner.f18help()));
    }

    QAccessibleInterface& Accessible(QWidget& widget) {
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
// with the row where a control has no label, the series a graph box switches, what a memo holds.
TEST_F(AccessibilityTest, EachPageNamesItsControlsAsItsLabelsAndHeadingsSay) {
    const std::map<std::string, std::vector<std::pair<const char*, const char*>>> expected = {
        {"f1graph", {{"CheckBox3", "Net Worth"}, {"CheckBox10", "Distribution"}}},
        {"f2plan", {{"sgrid", "Forecast by year"}}},
        {"f3person",
         {{"Edit1", "Name #1"},
          {"Edit2", "First Person, current age"},
          {"Edit6", "Second Person, current age"},
          {"Edit8", "Second Person, Expected Social Security starting age"},
          {"CheckBox2", "Second Person"},
          {"Memo1", "Instructions"}}},
        {"f4expense",
         {{"Edit1", "Home Expenses"},
          {"Edit9", "Current Debt Expense"},
          {"Edit10", "Total Annual Expenses for this year"}}},
        {"f5income",
         {{"Edit2", "John Smith, total annual salary at start age"},
          {"Edit3", "Tax deferred contributions"},
          {"Edit10", "Mary Smith, Social Security in current dollars"}}},
        {"f6assets",
         {{"Edit1", "Taxable Balance"},
          {"Edit7", "Home Status/Assets"},
          {"Edit8", "Current Net Worth"}}},
        {"f7tax",
         {{"Edit3", "John Smith, Annual Social Security Tax"},
          {"Edit8", "Mary Smith, Annual Medicare Tax"},
          {"Edit9", "Total Annual FICA & Income Taxes"},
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
        {"f14food", {{"Edit9", "Food & Personal Total Annual Expenses"}}},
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

TEST_F(AccessibilityTest, RadioButtonsAreAnnouncedAsRadioButtonsWithTheirCheckedState) {
    planner.Plan.HomeStatus = 2;
    VisitEveryWindow([&](ui::Form& form, QWidget& window) {
        for (QWidget* widget : FocusableWidgets(window)) {
            if (!widget->objectName().startsWith(QStringLiteral("RadioButton"))) continue;
            SCOPED_TRACE(form.Name() + " " + widget->objectName().toStdString());
            const QAccessibleInterface& radio = Accessible(*widget);
            EXPECT_EQ(radio.role(), QAccessible::RadioButton);
            EXPECT_TRUE(radio.state().checkable);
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

}  // namespace
}  // namespace qttest
