// The About page: the program, its version and how to reach the maker; it returns to the page
// the user came from.
#pragma once

#include <string>
#include <vector>

#include "planner/pages/help/help_page.hpp"
#include "platform/ui/image.hpp"

namespace pages {

// The memo's lines, without their line ends.
std::vector<std::string> AboutText();

class Tf20about : public Tf18help {
  public:
    static constexpr int WindowIndex = AboutWindowIndex;

    Tf20about(const ui::FormInit& init, Planner& planner);

    ui::Image& Image1;  // the program's icon

  protected:
    // The caption and the text, written anew on every showing.
    void FormActivate() override;
};

}  // namespace pages
