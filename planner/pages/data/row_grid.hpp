// The columns the data pages line their rows up on: a dotted label, then the entry at the right.
#pragma once

namespace pages::grid {

inline constexpr int LabelLeft = 17;
inline constexpr int LabelWidth = 368;
inline constexpr int AmountLeft = 383;  // the labels' last pixels lie under the amounts
inline constexpr int AmountWidth = 98;
inline constexpr int RowHeight = 21;  // one edit

}  // namespace pages::grid
