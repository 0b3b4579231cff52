// The handlers every page shares and the moves between pages.
#include "planner/pages/frame/page.hpp"

#include <algorithm>
#include <climits>

#include "planner/pages/frame/planner.hpp"
#include "planner/plan/caption_rule.hpp"
#include "platform/os/help_viewer.hpp"
#include "platform/os/screen_metrics.hpp"
#include "platform/os/shell.hpp"
#include "platform/ui/application.hpp"

namespace pages {

namespace {

// The data, help and About pages: a fixed frame around a client area of 500 by 518 pixels.
constexpr int DesignClientWidth = 500;
constexpr int DesignClientHeight = 518;

bool HasFixedFrame(int page) { return page >= PersonPageNumber || page == 0; }

// A box's top-left corner at the page's Left + 30, Top + 90. A page's position comes from the
// settings, which may hold any 32-bit value, so the sums are held within int.
ui::Point MessagePosition(const ui::Form& page) {
    auto offset = [](int position, int by) {
        return static_cast<int>(
            std::clamp<long long>(static_cast<long long>(position) + by, INT_MIN, INT_MAX));
    };
    return ui::Point{offset(page.Left(), 30), offset(page.Top(), 90)};
}

}  // namespace

Page::Page(const ui::FormInit& init, Planner& planner, const PageInfo& info)
    : ui::Form(init, std::string(info.ClassName)),
      MainMenu1(AddMenu("MainMenu1")),
      planner_(planner),
      info_(info) {
    planner.Enter(*this);
    SetCaption(std::string(info.DesignCaption));
    SetColor(info.Color);
    SetHelpContext(info.HelpContext);
    if (IsPageNumber(info.Number)) SetHelpFile(std::string(PageHelpFile));
    if (HasFixedFrame(info.Number)) {
        SetBorderStyle(ui::BorderStyle::Single);
        SetBorderIcons({.SystemMenu = true, .Minimize = false, .Maximize = false});
        // Every such page has a menu bar, though its items come later in the constructor.
        SetBounds(info.Left, info.Top, DesignClientWidth + 2 * BorderWidth(),
                  DesignClientHeight + 2 * BorderWidth() + TitleHeight() +
                      ui::FrameMetrics::MenuBarHeight);
    } else {
        SetBounds(info.Left, info.Top, Width(), Height());
    }

    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    OnHide = [this] { FormHide(); };
    OnResize = [this] { FormResize(); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    OnClose = [this] { FormClose(); };
}

void Page::Fill() {
    ApplyCaption();
    FillPage();
}

void Page::ApplyCaption() { ApplyCaption(planner_.Plan.PlanFileName); }

void Page::ApplyCaption(std::string_view planFileName) {
    // Every recalculation renews the expense summary's caption: a same one builds no text.
    if (plan::IsPageCaption(Caption(), info_.CaptionTitle, planFileName)) return;
    SetCaption(plan::PageCaption(info_.CaptionTitle, planFileName));
}

void Page::LeaveTo(int target) {
    const bool returning = (IsCategoryPage(Number()) && target == ExpensePageNumber) ||
                           (Number() == HomeStatusPageNumber && target == AssetsPageNumber);
    Page& next = planner_.PageWindow(target);
    Hide();
    if (!returning) planner_.State.PreviousPage = Number();
    next.Show();
}

bool Page::ValidatedLeaveTo(int target) {
    if (!ReadPage()) return false;
    LeaveTo(target);
    return true;
}

ui::MessageButton Page::Message(ui::MessageKind kind, const std::string& text,
                                ui::MessageButtons buttons) {
    return App().MessageBox(kind, text, buttons, MessagePosition(*this));
}

void Page::Help1Click() { planner_.Help().ShowContext(HelpFile(), info_.HelpCommandContext); }

void Page::OpenThroughShell(const std::string& target) {
    planner_.Shell().Open(target, [this, alive = std::weak_ptr<int>(alive_), target] {
        if (alive.expired()) return;
        // The desktop may report from outside any event of the page's: the box waits its turn.
        App().PostCall(*this, [this, target] {
            Message(ui::MessageKind::Error,
                    "Could not open " + target +
                        "\r\n\r\nThe desktop's opener (xdg-open, from the package xdg-utils) is "
                        "missing or found no program for it.");
        });
    });
}

void Page::HelpHTM1Click() { OpenThroughShell(planner_.State.ProgramFolder + "Help_HTM.htm"); }

void Page::ZandleGraphicsHomePage1Click() { OpenThroughShell(std::string(os::MakerHomePage)); }

void Page::About1Click() {
    Hide();
    planner_.State.PreviousPage = Number();
    planner_.Windows()[AboutWindowIndex]->Show();
}

ui::MenuItem& Page::AddWindowMenu(std::string name, std::string caption) {
    ui::MenuItem& window = MainMenu1.Add(std::move(name), std::move(caption));
    window.Add("Help1", "&Help Win32").OnClick = [this] { Help1Click(); };
    window.Add(std::string(info_.HelpHtmName), std::string(info_.HelpHtmCaption)).OnClick = [this] {
        HelpHTM1Click();
    };
    window.Add(std::string(info_.HomePageName), "&Zandle Graphics Home Page").OnClick = [this] {
        ZandleGraphicsHomePage1Click();
    };
    window.Add("N1", "-");
    window.Add("About1", "&About").OnClick = [this] { About1Click(); };
    return window;
}

bool Page::SmallScreen() const { return planner_.Screen().ScreenHeight() < SmallScreenLimit; }

void Page::FormCreate() {
    if (!HasFixedFrame(Number()) || !SmallScreen()) return;
    SetBorderStyle(ui::BorderStyle::Sizeable);
    // The window's first sizing already holds it at the small-screen size.
    FormResize();
}

void Page::FormActivate() {
    if (!IsPageNumber(Number())) return;
    ProgramState& state = planner_.State;
    if (state.PageReturning) {
        state.PageReturning = false;
        return;
    }
    if (bool* stale = StaleFlag()) {
        // The fill waits for the message loop, as a paint would, and never runs inside a paint.
        *stale = true;
        App().PostCall(*this, [this] { FillIfStale(); });
    } else {
        Fill();
    }
}

void Page::FillIfStale() {
    bool* stale = StaleFlag();
    // A page hidden before the loop came to it keeps its flag for its next activation.
    if (!*stale || !Visible()) return;
    Fill();
    *stale = false;
}

void Page::FormHide() {
    planner_.State.PageTop = Top();
    planner_.State.PageLeft = Left();
    planner_.PlacePages();
}

void Page::FormResize() {
    if (!HasFixedFrame(Number()) || !SmallScreen()) return;
    const ProgramState& state = planner_.State;
    SetBounds(Left(), Top(), state.SmallScreenWidth, state.SmallScreenHeight);
}

void Page::FormCloseQuery(bool& canClose) {
    if (Number() >= PersonPageNumber) canClose = ReadPage();
}

int Page::CloseTarget() const {
    if (IsCategoryPage(Number())) return ExpensePageNumber;
    if (Number() == HomeStatusPageNumber) return AssetsPageNumber;
    return GraphPageNumber;
}

void Page::FormClose() {
    if (IsPageNumber(Number())) {
        LeaveTo(CloseTarget());
    } else {
        Hide();
        planner_.ShowPage(planner_.State.PreviousPage);
    }
}

bool* Page::StaleFlag() {
    if (info_.Fill != FillTime::Paint) return nullptr;
    return Number() == TaxPageNumber ? &planner_.State.TaxPageStale
                                     : &planner_.State.HomeStatusPageStale;
}

}  // namespace pages
