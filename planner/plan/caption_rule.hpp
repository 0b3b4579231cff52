// Page captions: a fixed title, the plan's name up to its first ".", and " ]".
#pragma once

#include <string>
#include <string_view>

namespace plan {

// "JohnSmith" of "JohnSmith.plan", "my" of "my.plan.plan"; empty for a name without ".".
std::string_view PlanBaseName(std::string_view planFileName);

// "Graph Page [ JohnSmith ]".
std::string PageCaption(std::string_view title, std::string_view planFileName);

// Whether caption is already PageCaption(title, planFileName); builds no text, so that the
// forecast's refresh of a page caption allocates nothing when the caption stands.
bool IsPageCaption(std::string_view caption, std::string_view title, std::string_view planFileName);

}  // namespace plan
