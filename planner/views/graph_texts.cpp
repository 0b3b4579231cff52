// The titles the screen graph and the printed graph share.
#include "planner/views/graph_texts.hpp"

namespace views {

std::string GraphTitle(const plan::Plan& plan, bool withSecondName) {
    if (plan.SecondPerson && withSecondName)
        return "Financial Graph for " + plan.Name1 + " and " + plan.Name2;
    return "Financial Graph for " + plan.Name1;
}

std::string AgeAxisTitle(const plan::Plan& plan) { return "Age of " + plan.Name1; }

}  // namespace views
