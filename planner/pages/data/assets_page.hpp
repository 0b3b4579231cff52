// Page 6, the assets page: investments and current debt typed, home assets and net worth shown.
#pragma once

#include "planner/pages/data/data_page.hpp"
#include "platform/ui/buttons.hpp"
#include "platform/ui/text_controls.hpp"

namespace pages {

class Tf6assets : public DataPage {
  public:
    static constexpr int WindowIndex = WindowOfPage(AssetsPageNumber);

    Tf6assets(const ui::FormInit& init, Planner& planner);

    // The read, whatever it finds, then the totals shown again; the page stays.
    void Update1Click();

    ui::Edit& Edit1;
    ui::Edit& Edit2;
    ui::Edit& Edit4;
    ui::Edit& Edit6;
    ui::Button& Button1;
    ui::Edit& Edit7;
    ui::Edit& Edit8;  // the current net worth
    ui::Memo& Memo1;

  protected:
    // The totals come first: the home assets shown are those they compute.
    void FillPage() override;
    // An accepted page raises the debt payment to what the debt needs and totals the page.
    bool CheckPage(const FieldReading& reading) override;

  private:
    void AddMenus();
    void SumAssets();
};

}  // namespace pages
