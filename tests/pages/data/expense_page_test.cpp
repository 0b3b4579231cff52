// The expense summary page: the eleven amounts the summary refresh shows, the category buttons
// that open the category pages unread, the two notes, and an amount that does not read back.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "planner/pages/pages.hpp"
#include "planner/plan/number_text.hpp"
#include "tests/support/headless_planner.hpp"

namespace {

using namespace pages;
using test_support::HeadlessPlanner;

class ExpensePageTest : public testing::Test {
  protected:
    // Members are initialised in declaration order, so run is built first, then planner binds to
    // it, and page and p bind through planner.
    ExpensePageTest() : planner(run.Planner()), page(planner.f4expense()), p(planner.Plan) {}

    // Opens the page as the graph page does: by leaving the graph page for the expense page
    // number.
    void Open() { planner.f1graph().LeaveTo(ExpensePageNumber); }
    // Registers a box the test expects next, always with an OK button; the tests later check that
    // no expected box is left pending.
    void ExpectBox(ui::MessageKind kind, const std::string& text, ui::Point at) {
        run.Messages.Expect(
            {.Kind = kind, .Text = text, .Buttons = ui::MessageButton::OK, .Position = at});
    }
    // Where the page's boxes are expected: 30 right of and 90 below the page's top-left corner. A
    // page at (100, 50) gives (130, 140), as the last test expects.
    ui::Point BoxPlace() const { return ui::Point{page.Left() + 30, page.Top() + 90}; }

    HeadlessPlanner run;
    Planner& planner;
    Tf4expense& page;
    plan::Plan& p;
};

// The rows stand top to bottom in the layout's order, each amount beside its button or label,
// the instructions below them, all inside the page.
TEST_F(ExpensePageTest, TheRowsStandTopToBottomWithTheirAmountsBesideThem) {
    // Each row pairs a button or label with the edit of its amount, in screen order; Button10
    // pairs with Edit11 and Label2 with Edit10.
    const struct {
        const char* control;
        const char* amount;
    } rows[] = {{"Button1", "Edit1"}, {"Button3", "Edit3"},  {"Button4", "Edit4"},
                {"Button5", "Edit5"}, {"Button6", "Edit6"},  {"Button8", "Edit8"},
                {"Button2", "Edit2"}, {"Button7", "Edit7"},  {"Button9", "Edit9"},
                {"Button10", "Edit11"}, {"Label2", "Edit10"}};
    // Bottom edge of the row above; it starts at 0, so the first row only needs a top that is not
    // negative.
    int rowsBottom = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.control);
        const ui::Control* control = page.Find<ui::Control>(row.control);
        const ui::Control* amount = page.Find<ui::Control>(row.amount);
        ASSERT_NE(control, nullptr);
        ASSERT_NE(amount, nullptr);
        EXPECT_GE(control->Top(), rowsBottom) << "below the row above";
        // An amount counts as beside its control when its vertical middle falls strictly between
        // the control's top and bottom edges.
        const int middle = amount->Top() + amount->Height() / 2;
        EXPECT_GT(middle, control->Top()) << "beside it";
        EXPECT_LT(middle, control->Top() + control->Height()) << "beside it";
        EXPECT_GT(amount->Left(), control->Left() + control->Width()) << "at the right";
        rowsBottom = control->Top() + control->Height();
    }
    EXPECT_GE(page.Memo1.Top(), rowsBottom);
    EXPECT_LE(page.Memo1.Top() + page.Memo1.Height(), page.ClientHeight());
}

TEST_F(ExpensePageTest, ARecalculationShowsTheElevenAmountsAndTheCaptionWhileHidden) {
    // The caption takes the file name up to its first dot: "Smith.Family.plan" shows "[ Smith ]",
    // while "NoDot" shows an empty name.
    p.PlanFileName = "Smith.Family.plan";
    p.CurrentDebt = 5000;
    // With no years to pay it off, the debt payment shown in Edit9 is the whole 5000 debt.
    p.DebtYears = 0;
    p.FoodTotal = 6543;
    run.Recalculate();
    EXPECT_FALSE(page.Visible());
    // Listed in Edit1 to Edit11 order, so amounts[n - 1] belongs to Edit n.
    const rtl::Money amounts[] = {
        p.HomeExpenses,          p.AutoExpenses,  p.MedicalExpenses,   p.CommunicationExpenses,
        p.EntertainmentExpenses, p.FoodExpenses,  p.EducationExpenses, p.OtherExpenses,
        p.DebtPayment,           p.TotalExpenses, p.TotalTaxes};
    for (int n = 1; n <= 11; ++n) {
        EXPECT_EQ(page.Find<ui::Edit>("Edit" + std::to_string(n))->Text(),
                  plan::FormatDollars(amounts[n - 1]))
            << "Edit" << n;
    }
    EXPECT_EQ(page.Edit6.Text(), "$6,543");
    EXPECT_EQ(page.Edit9.Text(), "$5,000");
    // The same refresh also fills the tax page's total, which must match the plan's total taxes.
    EXPECT_EQ(planner.f7tax().Edit9.Text(), plan::FormatDollars(p.TotalTaxes));
    EXPECT_EQ(page.Caption(), "Expense Summary Page [ Smith ]");
    p.PlanFileName = "NoDot";
    run.Recalculate();
    EXPECT_EQ(page.Caption(), "Expense Summary Page [  ]");
    // Neither refresh showed any box, although the page stayed hidden throughout.
    EXPECT_TRUE(run.Shown().empty());
}

TEST_F(ExpensePageTest, CategoryButtonsOpenTheirPagesUnreadAndTheReturnShowsTheNewTotal) {
    const std::pair<const char*, int> buttons[] = {
        {"Button1", HomePageNumber},          {"Button2", AutoPageNumber},
        {"Button3", MedicalPageNumber},       {"Button4", CommunicationPageNumber},
        {"Button5", EntertainmentPageNumber}, {"Button6", FoodPageNumber},
        {"Button7", EducationPageNumber},     {"Button8", OtherPageNumber}};
    // Each round puts unreadable text in Edit1 before the click. The target page must still open
    // with the expense page recorded as previous, so the click does not read the amounts.
    for (const auto& [name, target] : buttons) {
        SCOPED_TRACE(name);
        Open();
        page.Edit1.SetText("unreadable");  // never read on the way to a category
        page.Find<ui::Button>(name)->UserClick();
        EXPECT_TRUE(planner.PageWindow(target).Visible());
        EXPECT_EQ(planner.State.PreviousPage, ExpensePageNumber);
        // Leaving for the graph hides the category page, so the next round starts from a closed
        // state.
        planner.PageWindow(target).LeaveTo(GraphPageNumber);
    }
    Open();
    page.Button5.UserClick();
    // The total is changed while the entertainment page is open, so the later $777 can only come
    // from the return refreshing the summary from the plan.
    p.EntertainmentTotal = 777;
    planner.f13tain().LeaveTo(ExpensePageNumber);
    EXPECT_EQ(page.Edit5.Text(), "$777");
    EXPECT_TRUE(run.Shown().empty());
}

TEST_F(ExpensePageTest, TheNotesTellWhereDebtAndTaxesComeFromAndChangeNothing) {
    Open();
    // Copy of the whole plan, compared after both notes to show that they change nothing.
    const plan::Plan before = p;
    const std::string total = page.Edit10.Text();
    // Each box is registered before its click. The text must match exactly, including the \r\n
    // breaks and the space before some of them.
    ExpectBox(ui::MessageKind::Information,
              "The debt expense is taken\r\nfrom the assets page. If you\r\nwish to revise it "
              "click on\r\nthe Setup menu item and \r\nthen select Assets page.",
              BoxPlace());
    page.Button9.UserClick();
    ExpectBox(ui::MessageKind::Information,
              "The FICA and income tax expenses \r\nare taken from the taxes page and\r\n"
              "calculations using the income page.\r\nIf wish to revise them click on \r\nthe "
              "Setup menu item and then\r\nselect the desired page.",
              BoxPlace());
    page.Button10.UserClick();
    EXPECT_TRUE(page.Visible());
    EXPECT_EQ(p, before);
    EXPECT_EQ(page.Edit10.Text(), total);
    EXPECT_EQ(run.Messages.Pending(), 0u);
}

TEST_F(ExpensePageTest, AmountsCannotBeTypedTheMemoCanAndNothingReadsIt) {
    Open();
    const std::string amount = page.Edit1.Text();
    // The amounts do not take typing, so the text stays as the refresh wrote it.
    page.Edit1.UserType("9");
    EXPECT_EQ(page.Edit1.Text(), amount);
    page.Memo1.UserType("my notes");
    // The Graph item hides the page. The memo keeps its text through the reopen because neither
    // the leave nor the refresh touches it.
    page.Find<ui::MenuItem>("Graph1")->UserClick();
    Open();
    EXPECT_EQ(page.Memo1.Text(), "my notes");
}

TEST_F(ExpensePageTest, AnAmountThatDoesNotReadBackRefusesNothingNobodyCanTypeIt) {
    // A negative total shows as "(-$3,000)", a text the amount's own reader does not take back.
    p.MedicalTotal = -3000;  // only a plan file can hold this
    Open();
    EXPECT_EQ(page.Edit3.Text(), "(-$3,000)");
    // The Assets item leaves at once, with no box, and the plan keeps the negative amount.
    page.Find<ui::MenuItem>("Assets1")->UserClick();
    EXPECT_TRUE(planner.f6assets().Visible());
    EXPECT_EQ(p.MedicalExpenses, -3000);
    EXPECT_TRUE(run.Shown().empty());

    // The graph's recalculation tells of it once, at the hidden page, and goes on.
    planner.f6assets().Hide();
    Open();
    // The box is expected at the expense page's place even though the page is hidden by the time
    // the graph recalculates.
    ExpectBox(ui::MessageKind::Error, "Data entry error please correct.", BoxPlace());
    page.Find<ui::MenuItem>("Graph1")->UserClick();
    EXPECT_TRUE(planner.f1graph().Visible());
    EXPECT_EQ(run.Messages.Pending(), 0u);
}

TEST_F(ExpensePageTest, ASummaryTotalBeyondSixtyFourBitsShowsTheOverflowOverWhatThePlanHolds) {
    // Only a plan file can hold a total that the summary's grand total cannot add.
    p.FoodTotal = INT64_MAX;
    // INT64_MAX plus 1 cannot be added in 64 bits, so the grand total overflows.
    p.MedicalTotal = 1;
    // The overflow box is registered without a position, unlike the page boxes above.
    const auto expectOverflow = [&] {
        run.Messages.Expect(ui::MessageKind::Error, "Integer overflow", ui::MessageButton::OK);
    };
    expectOverflow();
    // Opening the summary from the graph's Expenses item runs the refresh that hits the overflow;
    // the page still shows afterwards.
    planner.f1graph().Find<ui::MenuItem>("Expenses1")->UserClick();
    EXPECT_TRUE(page.Visible());
    // shown reads the eleven edits and held formats the plan's eleven amounts in the same order.
    // Equal lists mean that each edit shows what the plan holds, even after the overflow.
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (int n = 1; n <= 11; ++n)
            texts.push_back(page.Find<ui::Edit>("Edit" + std::to_string(n))->Text());
        return texts;
    };
    const auto held = [&] {
        std::vector<std::string> texts;
        for (rtl::Money amount :
             {p.HomeExpenses, p.AutoExpenses, p.MedicalExpenses, p.CommunicationExpenses,
              p.EntertainmentExpenses, p.FoodExpenses, p.EducationExpenses, p.OtherExpenses,
              p.DebtPayment, p.TotalExpenses, p.TotalTaxes})
            texts.push_back(plan::FormatDollars(amount));
        return texts;
    };
    EXPECT_EQ(shown(), held());
    EXPECT_EQ(page.Edit6.Text(), "$9,223,372,036,854,775,807");
    // The Graph item reads the page back, and the graph's forecast overflows in the same place.
    expectOverflow();
    // A second overflow box is expected, from the graph's forecast. The page's texts must still
    // equal the plan's amounts afterwards.
    page.Find<ui::MenuItem>("Graph1")->UserClick();
    EXPECT_EQ(shown(), held());
    EXPECT_EQ(run.Messages.Pending(), 0u);
}

TEST_F(ExpensePageTest, TheRefreshsBoxComesAtTheHiddenPageAlsoAtTheEdgeOfTheCoordinates) {
    p.MedicalTotal = -3000;
    // Two amounts are unreadable, yet only one box is registered for the recalculation.
    p.FoodTotal = -6000;
    // Moving the page to (100, 50) puts the box at (130, 140).
    page.SetBounds(100, 50, page.Width(), page.Height());
    ExpectBox(ui::MessageKind::Error, "Data entry error please correct.", ui::Point{130, 140});
    run.Recalculate();
    EXPECT_EQ(p.MedicalExpenses, -3000) << "the amount just computed stays";
    // The settings may place the pages anywhere in 32 bits.
    page.SetBounds(INT_MAX - 10, INT_MAX, page.Width(), page.Height());
    ExpectBox(ui::MessageKind::Error, "Data entry error please correct.",
              ui::Point{INT_MAX, INT_MAX});
    run.Recalculate();
    EXPECT_EQ(run.Messages.Pending(), 0u);
}

}  // namespace
