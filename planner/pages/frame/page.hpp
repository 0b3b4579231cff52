// The base of every page window: the handlers all pages share, navigation, the Window menu.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "planner/pages/frame/page_numbers.hpp"
#include "planner/pages/frame/page_table.hpp"
#include "platform/ui/form.hpp"
#include "platform/ui/message_service.hpp"

namespace pages {

class Planner;

// A page adds its controls and menus in its constructor and overrides FillPage and ReadPage;
// the frame runs them at the moments the program's navigation gives.
class Page : public ui::Form {
  public:
    Page(const ui::FormInit& init, Planner& planner, const PageInfo& info);

    const PageInfo& Info() const { return info_; }
    // 1 to 17; 0 for the help and About pages.
    int Number() const { return info_.Number; }
    Planner& Owner() const { return planner_; }

    // What showing the page does, unless it is a return: the caption rule, then the page's fill.
    void Fill();
    // The caption: the page's title, the plan's name up to its first "." and " ]".
    void ApplyCaption();
    void ApplyCaption(std::string_view planFileName);

    // Hides this page, stores its number in PreviousPage and shows page target (1 to 17). A
    // category page returning to the expense summary and the home status page returning to the
    // assets page leave PreviousPage as it is.
    void LeaveTo(int target);
    // The validated exit: the page's read routine first; the move only when it accepts.
    virtual bool ValidatedLeaveTo(int target);

    // A modal box with its top-left corner at the page's Left + 30, Top + 90.
    ui::MessageButton Message(ui::MessageKind kind, const std::string& text,
                              ui::MessageButtons buttons = ui::MessageButton::OK);

    // The Window menu's commands.
    void Help1Click();
    void HelpHTM1Click();
    void ZandleGraphicsHomePage1Click();
    void About1Click();

    // Appends "&Window" with the help items, the maker's home page and "&About".
    ui::MenuItem& AddWindowMenu(std::string name = "Window1", std::string caption = "&Window");

    ui::MainMenu& MainMenu1;

  protected:
    // The page's own fill and read routines; a page without edits has nothing to read.
    virtual void FillPage() {}
    virtual bool ReadPage() { return true; }

    // The standard handlers; each applies to the pages the shared table names.
    virtual void FormCreate();
    virtual void FormActivate();
    virtual void FormCloseQuery(bool& canClose);
    virtual void FormClose();
    virtual void FormHide();
    void FormResize();

    bool SmallScreen() const;
    // The page the close box leads to after an accepted read.
    int CloseTarget() const;

  private:
    // Opens the file or web address through the desktop; a failure is told in a box of the
    // page's, also when the desktop reports it later.
    void OpenThroughShell(const std::string& target);
    bool* StaleFlag();
    // The taxes and home status pages' fill, queued at their activation.
    void FillIfStale();

    Planner& planner_;
    const PageInfo& info_;
    // Goes with the page, so a failure reported after that finds no page to tell.
    std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace pages
