// The instruction paragraphs that several data pages append to their own instruction text.
#pragma once

#include <string_view>

namespace pages {

inline constexpr std::string_view HintNumberFormat =
    "\r\n\r\nNUMBER FORMAT\r\n"
    "Enter only whole numbers with or without commas. Fractional or decimal numbers will "
    "generate a data entry error message. The program automatically adds $ signs to the dollar "
    "value items and puts parenthesis around negative numbers.";

inline constexpr std::string_view HintFinished =
    "\r\n\r\nFINISHED\r\n"
    "When you are finished with this page click RETURN on the menu above or the [X] on the top "
    "right to go back to the previous page.";

inline constexpr std::string_view HintUpdate =
    "\r\n\r\nUPDATE COMMAND\r\n"
    "If you wish to see the results of changes, you may revise the total at the botton of the "
    "page, by clicking the menu UPDATE command. If you do not, the program will automatically "
    "update when you exit the page.";

inline constexpr std::string_view InflationNote =
    "Note the program automatically adjusts for inflation on all items. Values entered here for "
    "real estate taxes along with calculated mortage payments will automatically be included in "
    "your expense summary in the appropriate years. ";

// The government's earnings statement page, which the Social Security paragraphs name.
inline constexpr std::string_view GovernmentEarningsPage = "https://www.ssa.gov/myaccount/";

// The first paragraph of most expense category pages; some continue it.
inline constexpr std::string_view CategoryIntroduction =
    "INSTRUCTIONS\r\n"
    "Your check book and credit card statements are the best sources for the amounts on this "
    "page. Enter totals for one year.";

}  // namespace pages
