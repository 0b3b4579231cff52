// Page captions from the plan's name.
#include "planner/plan/caption_rule.hpp"

namespace plan {

namespace {
constexpr std::string_view CaptionEnd = " ]";
}

std::string_view PlanBaseName(std::string_view planFileName) {
    // Only the first "." counts; a name with no "." yields an empty base, so the caption is then
    // the title followed directly by " ]".
    const auto dot = planFileName.find('.');
    return dot == std::string_view::npos ? std::string_view() : planFileName.substr(0, dot);
}

std::string PageCaption(std::string_view title, std::string_view planFileName) {
    std::string caption(title);
    caption.append(PlanBaseName(planFileName)).append(CaptionEnd);
    return caption;
}

bool IsPageCaption(std::string_view caption, std::string_view title,
                   std::string_view planFileName) {
    const std::string_view name = PlanBaseName(planFileName);
    // The length is checked first, so the name's slice starts right after the title and cannot
    // overlap the " ]" end.
    return caption.size() == title.size() + name.size() + CaptionEnd.size() &&
           caption.starts_with(title) && caption.ends_with(CaptionEnd) &&
           caption.substr(title.size(), name.size()) == name;
}

}  // namespace plan
