// Page captions: a fixed title, the plan's name up to its first ".", and " ]".
#pragma once

#include <string>
#include <string_view>

namespace pages {

// "JohnSmith" of "JohnSmith.plan", "my" of "my.plan.plan"; empty for a name without ".".
std::string PlanBaseName(const std::string& planFileName);

// "Graph Page [ JohnSmith ]".
std::string PageCaption(std::string_view title, const std::string& planFileName);

}  // namespace pages
