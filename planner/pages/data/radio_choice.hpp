// A group of radio buttons that stands for one of the plan's choices.
#pragma once

#include <optional>
#include <vector>

#include "planner/plan/choices.hpp"
#include "platform/ui/buttons.hpp"

namespace pages {

template <class Choice>
class RadioChoice {
  public:
    struct Option {
        ui::RadioButton* Button;
        Choice Value;
    };

    explicit RadioChoice(std::vector<Option> options) : options_(std::move(options)) {}

    // Checks the button of the stored value; a value no button stands for checks none.
    void Show(rtl::Integer stored) const {
        for (const Option& option : options_) {
            if (plan::Code(option.Value) == stored) {
                option.Button->SetChecked(true);
                return;
            }
        }
        for (const Option& option : options_) option.Button->SetChecked(false);
    }

    // The choice of the checked button; none while no button is checked.
    std::optional<Choice> Checked() const {
        for (const Option& option : options_) {
            if (option.Button->Checked()) return option.Value;
        }
        return std::nullopt;
    }

  private:
    std::vector<Option> options_;
};

}  // namespace pages
