// The expense summary refresh; it writes into the pages also while they are hidden.
#include "planner/engine/refresh.hpp"

#include <string_view>

#include "planner/engine/factors.hpp"
#include "planner/engine/page_text.hpp"
#include "planner/engine/totals.hpp"
#include "planner/plan/caption_rule.hpp"
#include "platform/rtl/rounding.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/form.hpp"

namespace engine {

namespace {

// The eight category amounts in the order of Edit1 to Edit8.
std::array<rtl::Money*, 8> SummaryAmounts(plan::Plan& p) {
    return {&p.HomeExpenses,          &p.AutoExpenses,          &p.MedicalExpenses,
            &p.CommunicationExpenses, &p.EntertainmentExpenses, &p.FoodExpenses,
            &p.EducationExpenses,     &p.OtherExpenses};
}

constexpr std::string_view CaptionTitle = "Expense Summary Page [ ";

// An unchanged caption is left alone, so that a run builds no new text.
void ShowCaption(ui::Form* page, const std::string& planFileName) {
    if (page == nullptr || plan::IsPageCaption(page->Caption(), CaptionTitle, planFileName)) return;
    page->SetCaption(plan::PageCaption(CaptionTitle, planFileName));
}

}  // namespace

void FillExpensePage(EngineContext& c) {
    plan::Plan& p = c.plan;
    SummaryFields& f = c.fields;
    // A DebtYears below 1 makes the whole debt this year's payment.
    p.DebtPayment = rtl::RoundHalfEven(PaymentFactor(p, p.DebtYears) * p.CurrentDebt);
    SumHomeExpenses(p);
    EstimateFica(p, f);
    SumEducationExpenses(p);
    // The other category totals stand as their pages or the plan file left them.
    p.HomeExpenses = p.HomeTotal;
    p.AutoExpenses = p.AutoTotal;
    p.MedicalExpenses = p.MedicalTotal;
    p.CommunicationExpenses = p.CommunicationTotal;
    p.EntertainmentExpenses = p.EntertainmentTotal;
    p.FoodExpenses = p.FoodTotal;
    p.OtherExpenses = p.OtherTotal;
    ShowCaption(f.expensePage, p.PlanFileName);
    const std::array<rtl::Money*, 8> amounts = SummaryAmounts(p);
    for (std::size_t n = 0; n < amounts.size(); ++n) ShowDollars(f.expenseEdits[n], *amounts[n]);
    ShowDollars(f.expenseEdits[8], p.DebtPayment);
    ShowDollars(f.expenseEdits[10], p.TotalTaxes);
    SumAllExpenses(p);
    ShowDollars(f.expenseEdits[9], p.TotalExpenses);
}

bool ReadExpensePage(EngineContext& c) {
    SummaryFields& f = c.fields;
    bool accepted = true;
    const std::array<rtl::Money*, 8> amounts = SummaryAmounts(c.plan);
    for (std::size_t n = 0; n < amounts.size(); ++n) {
        if (f.expenseEdits[n] == nullptr) continue;
        // A text that does not read back keeps the amount just computed.
        rtl::Money amount = *amounts[n];
        rtl::Integer code = 0;
        plan::ParseMoney(f.expenseEdits[n]->Text(), amount, code);
        if (code == 0) {
            *amounts[n] = amount;
        } else {
            accepted = false;
        }
    }
    if (!accepted && f.expensePage != nullptr) {
        ui::Form& page = *f.expensePage;
        page.App().MessageBox(ui::MessageKind::Error, "Data entry error please correct.",
                              ui::MessageButton::OK, MessagePosition(page));
    }
    return accepted;
}

}  // namespace engine
