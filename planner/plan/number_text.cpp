// Money and rate texts, and the parse routines of the data pages.
#include "planner/plan/number_text.hpp"

#include <algorithm>

#include "platform/rtl/conversions.hpp"
#include "platform/rtl/format_settings.hpp"

namespace plan {
namespace {

// The text is taken by value, so the caller's string is unchanged; every occurrence of c is
// erased.
std::string Remove(std::string text, char c) {
    text.erase(std::remove(text.begin(), text.end(), c), text.end());
    return text;
}

// What the deletions all three parse routines share leave of a text.
struct Cleaned {
    std::string s;
    bool blank;    // the text was empty or blanks only
    bool negated;  // a "-" or a "(" was deleted
};

Cleaned Clean(const std::string& text) {
    // Spaces go first, so a text of blanks only becomes empty and is flagged blank.
    Cleaned c{RemoveSpaces(text), false, false};
    c.blank = c.s.empty();
    if (c.blank) c.s.push_back('0');  // = "0", which GCC 12 falsely flags with -Wrestrict
    c.s = RemoveDollars(RemoveCommas(c.s));
    const std::size_t before = c.s.size();
    c.s = RemoveMinus(c.s);
    // Any "-" anywhere counts, found by the change of length: "5-3" becomes "53" and is negated.
    c.negated = c.s.size() != before;
    c.s = RemovePlus(c.s);
    const std::size_t beforeParens = c.s.size();
    c.s = RemoveOpenParens(c.s);
    // "(1,200)" becomes "1200" and is negated; a ")" alone removes nothing that counts.
    c.negated = c.negated || c.s.size() != beforeParens;
    c.s = RemoveCloseParens(c.s);
    return c;
}

template <typename T, typename Convert>
bool ParseWhole(const std::string& text, T& value, Integer& code, Convert convert) {
    const Cleaned c = Clean(text);
    // A negated whole number is refused: code is set to 1 and value is left as it was.
    if (c.negated) {
        code = 1;
    } else {
        value = convert(c.s, code);
    }
    // The result is only the blank flag; whether the text converted is reported through code.
    return c.blank;
}

}  // namespace

std::string FormatDollars(Money amount) {
    const char separator = rtl::CurrentFormatSettings().ThousandSeparator;
    // The magnitude as unsigned, so that the most negative amount has one too.
    const std::uint64_t magnitude =
        amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    // The digits are grouped from the right: for "1234567" a separator goes before indexes 1 and
    // 4, giving "1,234,567"; a '\0' separator gives no grouping.
    const std::string digits = std::to_string(magnitude);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0 && separator != '\0') grouped += separator;
        grouped += digits[i];
    }
    // -1500 with ',' as separator gives "(-$1,500)".
    return amount < 0 ? "(-$" + grouped + ")" : "$" + grouped;
}

std::string FormatRate(Rate value, Int64 decimals) {
    const std::string text = rtl::FormatFixed(value, decimals);
    // ParseRate reads a parenthesised text back as a negative rate.
    return value < 0 ? "(" + text + ")" : text;
}

bool ParseInteger(const std::string& text, Integer& value, Integer& code) {
    return ParseWhole(text, value, code, rtl::ValInteger);
}

bool ParseMoney(const std::string& text, Money& value, Integer& code) {
    return ParseWhole(text, value, code, rtl::ValInt64);
}

bool ParseRate(const std::string& text, Rate& value, Integer& code) {
    const Cleaned c = Clean(text);
    // The sign comes back as one leading "-", so "-2.5", "(2.5)" and "(-2.5)" all parse as -2.5;
    // unlike whole numbers and money, rates may be negative.
    value = rtl::ValReal(c.negated ? "-" + c.s : c.s, code);
    return c.blank;
}

std::string RemoveCommas(const std::string& text) { return Remove(text, ','); }
std::string RemoveSpaces(const std::string& text) { return Remove(text, ' '); }
std::string RemoveMinus(const std::string& text) { return Remove(text, '-'); }
std::string RemovePlus(const std::string& text) { return Remove(text, '+'); }
std::string RemoveDollars(const std::string& text) { return Remove(text, '$'); }
std::string RemoveOpenParens(const std::string& text) { return Remove(text, '('); }
std::string RemoveCloseParens(const std::string& text) { return Remove(text, ')'); }

}  // namespace plan
