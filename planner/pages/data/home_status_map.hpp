// The home status page's edit map: for each status, which of the nine rows it shows, with which
// caption, and which slot (and so which plan value) each row stands for.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>

#include "planner/plan/choices.hpp"
#include "planner/plan/plan.hpp"

namespace pages {

inline constexpr int HomeRowCount = 9;
inline constexpr int HomeSlotCount = 9;

struct HomeRow {
    int Slot = 0;  // 1 to 9; 0: the row is hidden in this status
    const char* Caption = "";
};

struct HomeStatusLayout {
    plan::HomeStatus Status;
    std::array<HomeRow, HomeRowCount> Rows;  // Edit1 .. Edit9
    // Whether a read clears the values the status does not show (all but the last status do).
    bool ClearsUnused;
    const std::string& Instructions;
};

// The layout of a stored status; none for a value outside 1 to 5.
const HomeStatusLayout* LayoutOf(rtl::Integer status);
const HomeStatusLayout& LayoutOf(plan::HomeStatus status);

// The plan value that slot 1 to 9 holds the text of: an amount or a whole number.
using HomeValue = std::variant<rtl::Money*, rtl::Integer*>;
HomeValue ValueOfSlot(plan::Plan& plan, int slot);

}  // namespace pages
