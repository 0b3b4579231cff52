// The base of the fifteen data pages: a table of field bindings filled and read in order,
// the page's own checks after it, and exits that go on only when the page is accepted.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "planner/pages/data/field_binding.hpp"
#include "planner/pages/frame/page.hpp"

namespace pages {

inline constexpr std::string_view DataEntryError = "Data entry error please correct.";

class DataPage : public Page {
  public:
    DataPage(const ui::FormInit& init, Planner& planner, const PageInfo& info);

    // The read first; then the move to where ExitTarget leads, if anywhere.
    bool ValidatedLeaveTo(int target) override;

    // The page's binding table, in the order of its read.
    const std::vector<FieldBinding>& Fields() const { return fields_; }

  protected:
    // The page's constructor sets its table.
    void Bind(std::vector<FieldBinding> rows) { fields_ = std::move(rows); }

    // The table, then the page's own steps.
    void FillPage() override;
    virtual void FillMore() {}
    // The rows and what goes with them; a text the user can change that could not be read
    // refuses the page with the data entry error, else the page's own checks and corrections
    // follow.
    bool ReadPage() override;
    // What the read takes from the page; by default every row of the table.
    virtual FieldReading ReadRows();
    // What every read does after its rows, also a refused one.
    virtual void ReadMore() {}
    // The page's own checks of a read whose texts could all be read; by default none.
    virtual bool CheckPage(const FieldReading& reading);
    // The refusal: an error box with the text, and the page stays.
    bool Refuse(std::string_view text);

    // Where an exit leads after its read, nothing to stay: by default an accepted read goes to
    // the exit's own target and a refused one stays. The close box asks it for accepted reads.
    virtual std::optional<int> ExitTarget(bool accepted, int target);

    // Memo1 gets the instruction text when the page is created.
    void SetInstructions(ui::Memo& memo, std::string text);

    void FormCreate() override;
    void FormClose() override;

  private:
    std::vector<FieldBinding> fields_;
    ui::Memo* instructionMemo_ = nullptr;
    std::string instructions_;
};

}  // namespace pages
