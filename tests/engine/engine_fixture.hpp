// A plan, its forecast and the three pages the summary refresh writes into, without a Planner.
#pragma once

#include <string>
#include <vector>

#include "planner/engine/engine_context.hpp"
#include "planner/plan/plan.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/form.hpp"
#include "platform/ui/message_service.hpp"
#include "platform/ui/text_controls.hpp"

namespace engine_test {

// Records every box and answers OK.
class RecordingMessages : public ui::MessageService {
  public:
    ui::MessageButton Show(const ui::MessageRequest& request) override {
        boxes.push_back(request);
        return ui::MessageButton::OK;
    }
    std::vector<ui::MessageRequest> boxes;
};

struct EngineFixture {
    EngineFixture() {
        app.SetMessageService(&messages);
        expensePage.SetBounds(100, 50, 600, 500);
        for (std::size_t n = 0; n < fields.expenseEdits.size(); ++n) {
            fields.expenseEdits[n] = &expensePage.Add<ui::Edit>("Edit" + std::to_string(n + 1));
        }
        fields.expensePage = &expensePage;
        fields.taxTotal = &taxesPage.Add<ui::Edit>("Edit9");
        fields.assetNetWorth = &assetsPage.Add<ui::Edit>("Edit8");
    }

    const std::string& ExpenseText(int editNumber) const {
        return fields.expenseEdits[static_cast<std::size_t>(editNumber - 1)]->Text();
    }

    ui::Application app;
    RecordingMessages messages;
    ui::Form& graphPage = app.CreateForm<ui::Form>("f1graph", "Tf1graph");
    ui::Form& expensePage = app.CreateForm<ui::Form>("f4expense", "Tf4expense");
    ui::Form& taxesPage = app.CreateForm<ui::Form>("f7tax", "Tf7tax");
    ui::Form& assetsPage = app.CreateForm<ui::Form>("f6assets", "Tf6assets");
    plan::Plan plan;
    plan::Forecast forecast;
    plan::EngineWorking working;
    engine::SummaryFields fields;
    engine::EngineContext context{plan, forecast, working, fields};
};

}  // namespace engine_test
