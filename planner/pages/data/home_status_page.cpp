// The home status page: its controls, the layouts and slots of the five statuses, fill and read.
#include "planner/pages/data/home_status_page.hpp"

#include <string>

#include "planner/engine/factors.hpp"
#include "planner/engine/home.hpp"
#include "planner/pages/data/home_status_map.hpp"
#include "planner/pages/data/page_controls.hpp"
#include "planner/pages/data/row_grid.hpp"
#include "planner/pages/frame/planner.hpp"
#include "planner/pages/frame/setup_menu.hpp"
#include "platform/rtl/rounding.hpp"

namespace pages {

namespace {

using plan::HomeStatus;

// Rows 1 to 8, then the rent row, which lies between rows 1 and 2.
constexpr std::array<int, HomeRowCount> LabelTops = {78, 105, 133, 160, 188, 215, 243, 271, 90};
constexpr std::array<int, HomeRowCount> EditTops = {76, 103, 131, 159, 186, 214, 242, 270, 88};

const ui::Font ChoiceFont{.Name = "MS Sans Serif", .Height = -13, .Style = ui::FontStyle::Bold};

ui::Panel& AddStatusPanel(Tf17assets& page) {
    auto& panel = page.Add<ui::Panel>("Panel1");
    panel.SetBounds(17, 12, 464, 58);
    panel.SetHint("Select home status radio button");
    panel.SetShowHint(true);
    panel.SetTabOrder(HomeRowCount + 1);
    return panel;
}

ui::RadioButton& AddStatusButton(ui::Panel& panel, const char* name, const char* caption, int left,
                                 int top, int width, int tabOrder) {
    auto& button = panel.Add<ui::RadioButton>(name);
    button.SetBounds(left, top, width, 17);
    button.SetCaption(caption);
    button.SetFont(ChoiceFont);
    button.SetTabOrder(tabOrder);
    return button;
}

std::array<ui::Label*, HomeRowCount> AddRowLabels(Tf17assets& page) {
    std::array<ui::Label*, HomeRowCount> labels{};
    for (int row = 0; row < HomeRowCount; ++row) {
        labels[row] = &AddLabel(page, "Label" + std::to_string(row + 1), "", grid::LabelLeft,
                                LabelTops[row], grid::LabelWidth);
    }
    return labels;
}

std::array<ui::Edit*, HomeRowCount> AddRowEdits(Tf17assets& page) {
    std::array<ui::Edit*, HomeRowCount> edits{};
    for (int row = 0; row < HomeRowCount; ++row) {
        edits[row] = &AddEntry(page, "Edit" + std::to_string(row + 1), grid::AmountLeft,
                               EditTops[row], grid::AmountWidth, grid::RowHeight, row);
        edits[row]->SetText("0");
    }
    return edits;
}

FieldBinding FieldOf(ui::Edit& edit, rtl::Money* value) { return Dollars(edit, *value); }
FieldBinding FieldOf(ui::Edit& edit, rtl::Integer* value) { return WholeNumber(edit, *value); }

// The slot numbers are 1 to 9.
std::string& SlotText(plan::HomeEditSlots& slots, int slot) {
    return slots[static_cast<std::size_t>(slot - 1)];
}

// The layout whose rows setedit copies: a status outside 1 to 4 counts as the last one.
const HomeStatusLayout& LayoutLeft(rtl::Integer status) {
    const HomeStatusLayout* layout = LayoutOf(status);
    return layout != nullptr ? *layout : LayoutOf(HomeStatus::OwnThenRent);
}

// Every accepted read, also under a status the page does not know: a move in year 0 or before
// would drop the home from the forecast without a sale.
bool Accepted(plan::Plan& p) {
    if (p.YearsToMove <= 0) p.YearsToMove = 1;
    return true;
}

}  // namespace

Tf17assets::Tf17assets(const ui::FormInit& init, Planner& planner)
    : DataPage(init, planner, PageTable[WindowIndex]),
      Panel1(AddStatusPanel(*this)),
      RadioButton1(AddStatusButton(Panel1, "RadioButton1", "Rent", 6, 9, 65, 0)),
      RadioButton2(AddStatusButton(Panel1, "RadioButton2", "Own", 6, 31, 65, 1)),
      RadioButton3(
          AddStatusButton(Panel1, "RadioButton3", "Rent but expect to buy", 76, 9, 181, 2)),
      RadioButton4(AddStatusButton(Panel1, "RadioButton4", "Own but expect to sell and buy again",
                                   76, 31, 381, 3)),
      RadioButton5(
          AddStatusButton(Panel1, "RadioButton5", "Own but expect to rent", 271, 9, 186, 4)),
      Labels(AddRowLabels(*this)),
      Edits(AddRowEdits(*this)),
      Memo1(AddInstructionMemo(*this, 17, 304, 465, 198, HomeRowCount)),
      status_({{&RadioButton1, HomeStatus::Rent},
               {&RadioButton2, HomeStatus::Own},
               {&RadioButton3, HomeStatus::RentThenBuy},
               {&RadioButton4, HomeStatus::OwnThenBuy},
               {&RadioButton5, HomeStatus::OwnThenRent}}) {
    RadioButton1.OnClick = [this] { StatusClick(HomeStatus::Rent); };
    RadioButton2.OnClick = [this] { StatusClick(HomeStatus::Own); };
    RadioButton3.OnClick = [this] { StatusClick(HomeStatus::RentThenBuy); };
    RadioButton4.OnClick = [this] { StatusClick(HomeStatus::OwnThenBuy); };
    RadioButton5.OnClick = [this] { StatusClick(HomeStatus::OwnThenRent); };
    AddMenus();
}

void Tf17assets::AddMenus() {
    // No Setup menu: the only way on is back to the assets page.
    AddExitItem(*this, "Return1", "&Return", AssetsPageNumber);
    AddWindowMenu("Windows1", "&Windows");
}

void Tf17assets::hidealledit() {
    for (int row = 0; row < HomeRowCount; ++row) {
        Edits[row]->Hide();
        Labels[row]->Hide();
        Labels[row]->SetCaption({});
    }
}

void Tf17assets::ShowLayout(HomeStatus status) {
    hidealledit();
    const HomeStatusLayout& layout = LayoutOf(status);
    for (int row = 0; row < HomeRowCount; ++row) {
        const HomeRow& cell = layout.Rows[row];
        if (cell.Slot == 0) continue;
        Edits[row]->Show();
        Labels[row]->Show();
        Labels[row]->SetCaption(cell.Caption);
    }
    Memo1.SetText(layout.Instructions);
}

void Tf17assets::setedit() {
    const HomeStatusLayout& layout = LayoutLeft(Owner().Plan.HomeStatus);
    for (int row = 0; row < HomeRowCount; ++row) {
        const int slot = layout.Rows[row].Slot;
        if (slot != 0) SlotText(Owner().HomeEditSlots, slot) = Edits[row]->Text();
    }
}

void Tf17assets::StatusClick(HomeStatus status) {
    setedit();
    ShowLayout(status);
    const HomeStatusLayout& layout = LayoutOf(status);
    for (int row = 0; row < HomeRowCount; ++row) {
        const int slot = layout.Rows[row].Slot;
        if (slot != 0) Edits[row]->SetText(SlotText(Owner().HomeEditSlots, slot));
    }
    Owner().Plan.HomeStatus = plan::Code(status);
    BindStatus();
}

void Tf17assets::BindStatus() {
    plan::Plan& p = Owner().Plan;
    std::vector<FieldBinding> rows;
    if (const HomeStatusLayout* layout = LayoutOf(p.HomeStatus)) {
        for (int row = 0; row < HomeRowCount; ++row) {
            const int slot = layout->Rows[row].Slot;
            if (slot == 0) continue;
            std::visit([&](auto* value) { rows.push_back(FieldOf(*Edits[row], value)); },
                       ValueOfSlot(p, slot));
        }
    }
    Bind(std::move(rows));
}

void Tf17assets::FillPage() {
    BindStatus();
    DataPage::FillPage();
}

void Tf17assets::FillMore() {
    const rtl::Integer status = Owner().Plan.HomeStatus;
    // The renting statuses show no amount in the rows they hide.
    if (status >= plan::Code(HomeStatus::Rent) && status <= plan::Code(HomeStatus::RentThenBuy)) {
        const HomeStatusLayout& layout = *LayoutOf(status);
        for (int row = 0; row < HomeRowCount - 1; ++row) {
            if (layout.Rows[row].Slot == 0) Edits[row]->SetText("$0");
        }
    }
    status_.Show(status);
}

bool Tf17assets::ReadPage() {
    plan::Plan& p = Owner().Plan;
    // A status without a layout has no rows to read.
    if (LayoutOf(p.HomeStatus) == nullptr) return Accepted(p);
    return DataPage::ReadPage();
}

FieldReading Tf17assets::ReadRows() {
    plan::Plan& p = Owner().Plan;
    // ReadPage has found the layout.
    const HomeStatusLayout& layout = *LayoutOf(p.HomeStatus);
    // The rows bound at the fill or the last switch, the rows on screen: where a hide has made
    // an unknown status 5, the page shows none, and its hidden texts must not reach the plan.
    const FieldReading reading = ReadFields(Fields());
    if (layout.ClearsUnused) {
        std::array<bool, HomeSlotCount + 1> shown{};
        for (const HomeRow& cell : layout.Rows) shown[static_cast<std::size_t>(cell.Slot)] = true;
        for (int slot = 1; slot <= HomeSlotCount; ++slot) {
            if (!shown[static_cast<std::size_t>(slot)])
                std::visit([](auto* value) { *value = 0; }, ValueOfSlot(p, slot));
        }
        // No move planned: the move is a year away, as for a new plan.
        if (!shown[5]) p.YearsToMove = 1;
    }
    return reading;
}

bool Tf17assets::CheckPage(const FieldReading&) {
    plan::Plan& p = Owner().Plan;
    if (engine::OwnsHomeNow(p)) {
        p.HousingPayment =
            rtl::RoundHalfEven(engine::PaymentFactor(p, p.MortgageYears) * p.MortgageBalance);
        p.RealEstateTax = p.HomeTax;
    } else {
        p.HousingPayment = p.AnnualRent;
        p.RealEstateTax = 0;
    }
    return Accepted(p);
}

void Tf17assets::FormCreate() {
    DataPage::FormCreate();
    hidealledit();
}

void Tf17assets::FormHide() {
    DataPage::FormHide();
    Owner().Plan.HomeStatus = plan::Code(status_.Checked().value_or(HomeStatus::OwnThenRent));
}

}  // namespace pages
