// Money and rates as the pages show them, and the edit texts the pages read back.
#pragma once

#include <string>

#include "platform/rtl/types.hpp"

namespace plan {

using rtl::Int64;
using rtl::Integer;
using rtl::Money;
using rtl::Rate;

// "$1,234"; a negative amount as "(-$1,234)". The locale's thousands separator.
std::string FormatDollars(Money amount);

// "2.50" for 2.5 with 2 decimals; a negative value as "(-2.50)". The locale's decimal separator.
std::string FormatRate(Rate value, Int64 decimals);

// Each returns true when the text is blank; Code is 0 when the text was read as a number.
// Blanks, ",", "$", "+" and ")" are ignored and "." is the decimal point, whatever the locale.
// A "-" or "(" is an error for ParseInteger and ParseMoney (Value is then left as it was) and
// makes a rate negative.
bool ParseInteger(const std::string& text, Integer& value, Integer& code);
bool ParseMoney(const std::string& text, Money& value, Integer& code);
bool ParseRate(const std::string& text, Rate& value, Integer& code);

// Each returns the text with every occurrence of one character deleted.
std::string RemoveCommas(const std::string& text);
std::string RemoveSpaces(const std::string& text);  // the blank only
std::string RemoveMinus(const std::string& text);
std::string RemovePlus(const std::string& text);
std::string RemoveDollars(const std::string& text);
std::string RemoveOpenParens(const std::string& text);
std::string RemoveCloseParens(const std::string& text);

}  // namespace plan
