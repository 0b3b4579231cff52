// The titles the screen graph and the printed graph share.
#pragma once

#include <string>

#include "planner/plan/plan.hpp"

namespace views {

inline constexpr const char* AssetAxisTitle = "Assets";
inline constexpr const char* CashFlowAxisTitle = "Annual Cash Flow";

// Names the second person only when the plan has one and withSecondName allows it.
std::string GraphTitle(const plan::Plan& plan, bool withSecondName);

std::string AgeAxisTitle(const plan::Plan& plan);

}  // namespace views
