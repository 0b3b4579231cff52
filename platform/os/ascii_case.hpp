// Comparisons that ignore ASCII case, as names of keys, values and schemes do.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace os {

// Only 'A' to 'Z' are mapped, so any byte outside ASCII, a UTF-8 byte too, stays as it is.
constexpr char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Sizes are compared first, so std::equal never reads past the end of b: "Plan" equals "pLAN", but
// "plan" differs from "plans".
constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

// A text shorter than the prefix gives false before substr is taken, and an empty prefix matches
// any text.
constexpr bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

inline std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = LowerAscii(c);
    return lower;
}

}  // namespace os
