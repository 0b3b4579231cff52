// Page captions from the plan's name.
#include "planner/pages/caption_rule.hpp"

namespace pages {

// Everything after the first dot is dropped. A name without a dot gives an empty base, so the
// caption is just the title and " ]".
std::string PlanBaseName(const std::string& planFileName) {
    const auto dot = planFileName.find('.');
    return dot == std::string::npos ? std::string() : planFileName.substr(0, dot);
}

std::string PageCaption(std::string_view title, const std::string& planFileName) {
    return std::string(title) + PlanBaseName(planFileName) + " ]";
}

}  // namespace pages
