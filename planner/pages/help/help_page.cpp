// The memo page: a read-only memo over the whole client area and a Return command.
#include "planner/pages/help/help_page.hpp"

namespace pages {

Tf18help::Tf18help(const ui::FormInit& init, Planner& planner)
    : Tf18help(init, planner, PageTable[WindowIndex]) {}

Tf18help::Tf18help(const ui::FormInit& init, Planner& planner, const PageInfo& info)
    : Page(init, planner, info),
      Return1(MainMenu1.Add("Return1", "&Return")),
      Memo1(Add<ui::Memo>("Memo1")) {
    Return1.OnClick = [this] { FormClose(); };
    Memo1.SetAlign(ui::Align::Client);
    Memo1.SetReadOnly(true);
    Memo1.SetTabStop(false);
    Memo1.SetScrollBars(ui::ScrollStyle::Vertical);
    Memo1.SetColor(ui::clInfoBk);
    Memo1.SetFont(ui::Font{.Name = "MS Sans Serif", .Height = -13, .Style = ui::FontStyle::Bold});
}

}  // namespace pages
