// The fixture of the income, assets and assumptions page tests: a two-person plan of 2024 on a
// headless Planner, and the moves a user makes between the pages.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "planner/pages/pages.hpp"
#include "tests/support/headless_planner.hpp"

namespace pages_test {

// Open leads from the graph page to a page, Choose picks a menu item and tells whether the page
// was left, Showing is the page shown.
class SetupPagesTest : public testing::Test {
  protected:
    SetupPagesTest() : planner(run.Planner()), p(planner.Plan) {
        p.Age1 = 40;
        p.Age2 = 38;
        p.SecondPerson = true;
        p.CalendarYear = 2024;
    }
    template <class PageT>
    PageT& Open(PageT& page) {
        planner.f1graph().LeaveTo(page.Number());
        return page;
    }
    bool Choose(pages::Page& page, const char* item) {
        page.Find<ui::MenuItem>(item)->UserClick();
        return !page.Visible();
    }
    pages::Page* Showing() const {
        for (pages::Page* window : planner.Windows())
            if (window->Visible()) return window;
        return nullptr;
    }
    void ExpectBox(pages::Page& page, ui::MessageKind kind, const std::string& text,
                   ui::MessageButton answer = ui::MessageButton::OK) {
        run.ExpectPageBox(page, kind, text, answer);
    }

    test_support::HeadlessPlanner run;
    pages::Planner& planner;
    plan::Plan& p;
};

}  // namespace pages_test
