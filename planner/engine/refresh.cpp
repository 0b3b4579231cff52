// The expense summary refresh; it shows on the pages also while they are hidden.
#include "planner/engine/refresh.hpp"

#include "planner/engine/factors.hpp"
#include "planner/engine/totals.hpp"
#include "planner/plan/number_text.hpp"

namespace engine {

namespace {

// The eight category amounts in the order of Edit1 to Edit8.
std::array<rtl::Money*, ReadSummaryFields> SummaryAmountsOf(plan::Plan& p) {
    return {&p.HomeExpenses,          &p.AutoExpenses,          &p.MedicalExpenses,
            &p.CommunicationExpenses, &p.EntertainmentExpenses, &p.FoodExpenses,
            &p.EducationExpenses,     &p.OtherExpenses};
}

void ShowSummary(const plan::Plan& p, ExpenseSummaryView& view) {
    view.ShowSummary(p.PlanFileName,
                     {p.HomeExpenses, p.AutoExpenses, p.MedicalExpenses, p.CommunicationExpenses,
                      p.EntertainmentExpenses, p.FoodExpenses, p.EducationExpenses, p.OtherExpenses,
                      p.DebtPayment, p.TotalExpenses, p.TotalTaxes});
}

void RenewSummaryValues(plan::Plan& p, TaxTotalView& taxTotal) {
    p.DebtPayment = CurrentDebtPayment(p);
    SumHomeExpenses(p);
    EstimateFica(p, taxTotal);
    SumEducationExpenses(p);
    // The other category totals stand as their pages or the plan file left them.
    p.HomeExpenses = p.HomeTotal;
    p.AutoExpenses = p.AutoTotal;
    p.MedicalExpenses = p.MedicalTotal;
    p.CommunicationExpenses = p.CommunicationTotal;
    p.EntertainmentExpenses = p.EntertainmentTotal;
    p.FoodExpenses = p.FoodTotal;
    p.OtherExpenses = p.OtherTotal;
    SumAllExpenses(p);
}

}  // namespace

void FillExpensePage(plan::Plan& p, SummaryViews views) {
    try {
        RenewSummaryValues(p, views.taxTotal);
    } catch (...) {
        // A sum that overflows ends the refresh; the page still shows what the plan holds by
        // then, so that its read takes back no figure the refresh could not renew.
        ShowSummary(p, views.expenseSummary);
        throw;
    }
    ShowSummary(p, views.expenseSummary);
}

bool ReadExpensePage(plan::Plan& p, const ExpenseSummaryView& view) {
    bool accepted = true;
    const std::array<rtl::Money*, ReadSummaryFields> amounts = SummaryAmountsOf(p);
    for (int field = 1; field <= ReadSummaryFields; ++field) {
        rtl::Money& stored = *amounts[static_cast<std::size_t>(field - 1)];
        // A text that does not read back keeps the amount just computed.
        rtl::Money amount = stored;
        rtl::Integer code = 0;
        plan::ParseMoney(view.SummaryText(field), amount, code);
        if (code == 0) {
            stored = amount;
        } else {
            accepted = false;
        }
    }
    return accepted;
}

}  // namespace engine
