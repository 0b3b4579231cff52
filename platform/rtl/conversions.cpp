// Val-like conversions, StrToInt, StrToFloat, FloatToStr, IntToStr and the fixed format.
#include "platform/rtl/conversions.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/rtl/c_numeric_locale.hpp"
#include "platform/rtl/cp1252.hpp"
#include "platform/rtl/exceptions.hpp"

namespace rtl {
namespace {

// Only the ASCII digits count, whatever the locale.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Returns -1 for any character that is not a hexadecimal digit, which the hexadecimal loop in
// ValWhole takes as the failing position.
int HexDigit(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The rules that tell the 32-bit and the 64-bit integer conversion apart.
struct WholeForm {
    bool hexAfterSign;  // 64-bit: "-$10" is hexadecimal
    bool hexPrefixX;    // 32-bit: "x10" is hexadecimal
    // The largest magnitude a decimal number without '-' may reach.
    std::uint64_t maxPositive;
    // One more than maxPositive in both forms used below, so the most negative value of the type
    // parses in decimal.
    std::uint64_t maxNegative;
    // The 32-bit form allows the full 0xFFFFFFFF pattern; the 64-bit form stops at
    // 0x7FFFFFFFFFFFFFFF, so "$8000000000000000" fails at its last digit.
    std::uint64_t maxHex;  // largest magnitude of a hexadecimal number
};

// The magnitude is kept apart from the sign; hex tells the caller to read the magnitude as a bit
// pattern.
struct WholeResult {
    std::uint64_t magnitude = 0;
    bool negative = false;
    bool hex = false;
};

// Sets code to i + 1, the 1-based position of character i; the end of s counts as a character.
WholeResult ValWhole(std::string_view s, Integer& code, const WholeForm& form) {
    WholeResult r;
    const std::size_t n = s.size();
    std::size_t i = 0;
    // The failing code is clamped to the largest Integer; the partial magnitude in r is the value
    // the caller gets on an error.
    auto fail = [&](std::size_t at) {
        code = static_cast<Integer>(std::min<std::size_t>(at + 1, 0x7FFFFFFF));
        return r;
    };
    while (i < n && s[i] == ' ') ++i;
    // An empty or all-blank text fails one past its end: "" gives code 1, "  " gives code 3.
    if (i == n) return fail(i);
    bool signSeen = false;
    if (s[i] == '-' || s[i] == '+') {
        r.negative = s[i] == '-';
        signSeen = true;
        ++i;
    }
    // In the 32-bit form a sign rules out hexadecimal, so "-$10" fails at '$' with code 2; in the
    // 64-bit form it reads 16 and returns -16.
    if (!signSeen || form.hexAfterSign) {
        if (i < n && (s[i] == '$' || (form.hexPrefixX && (s[i] == 'x' || s[i] == 'X')))) {
            r.hex = true;
            ++i;
        } else if (i + 1 < n && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
            r.hex = true;
            i += 2;
        }
    }
    // A sign or prefix with no digits after it, such as "-" or "$", fails one past the end.
    if (i == n) return fail(i);
    if (r.hex) {
        for (; i < n; ++i) {
            const int h = HexDigit(s[i]);
            // Testing before the shift keeps the result within maxHex: in the 32-bit form,
            // "$100000000" has magnitude 0x10000000 at its ninth digit, above 0x0FFFFFFF, and
            // fails there.
            if (h < 0 || r.magnitude > (form.maxHex >> 4)) return fail(i);
            r.magnitude = (r.magnitude << 4) | static_cast<std::uint64_t>(h);
        }
    } else {
        // The sign picks the limit, so "-2147483648" fits 32 bits while "2147483648" fails at its
        // last digit with code 10.
        const std::uint64_t limit = r.negative ? form.maxNegative : form.maxPositive;
        for (; i < n; ++i) {
            if (!IsDigit(s[i])) return fail(i);
            const std::uint64_t d = static_cast<std::uint64_t>(s[i] - '0');
            // This form never overflows: with limit 2147483647 and magnitude 214748364, a next
            // digit 7 passes (2147483640 / 10 = 214748364), while 8 fails (214748363).
            if (r.magnitude > (limit - d) / 10) return fail(i);
            r.magnitude = r.magnitude * 10 + d;
        }
    }
    // Code becomes 0 only after every character is consumed, so a trailing blank fails at its
    // position.
    code = 0;
    return r;
}

Int64 Signed(const WholeResult& r) {
    // Negating as unsigned keeps the most negative value free of overflow.
    return r.negative ? static_cast<Int64>(0 - r.magnitude) : static_cast<Int64>(r.magnitude);
}

// Long texts are shortened in messages so that an error box stays readable; a control
// character shows as a blank, so that the box shows the whole text and where it went wrong.
std::string Quoted(const std::string& s) {
    // The limit counts bytes, not characters.
    constexpr std::size_t shown = 100;
    if (s.size() <= shown) return "'" + ControlsAsBlanks(s) + "'";
    return "'" + ControlsAsBlanks(s.substr(0, shown)) + "...'";
}

// Uses the C locale, so '.' is always the decimal point; callers check the text's shape
// beforehand, so the end pointer is not needed, and an overflow comes back as infinity for them to
// test.
Ext ParseCDecimal(const std::string& text) { return strtold_l(text.c_str(), nullptr, CLocale()); }

}  // namespace

Integer ValInteger(std::string_view s, Integer& code) {
    // No hexadecimal after a sign, a bare 'x' prefix allowed, and any 32-bit pattern accepted in
    // hexadecimal.
    const WholeResult r =
        ValWhole(s, code, {false, true, 0x7FFFFFFFULL, 0x80000000ULL, 0xFFFFFFFFULL});
    // A hexadecimal number is a 32-bit pattern: "xFFFFFFFF" is -1.
    if (r.hex) return static_cast<Integer>(static_cast<std::uint32_t>(r.magnitude));
    // The limits keep a decimal result within 32 bits, so the narrowing cast keeps its value.
    return static_cast<Integer>(Signed(r));
}

Int64 ValInt64(std::string_view s, Integer& code) {
    // Hexadecimal is allowed after a sign but with no bare 'x', and capped at the largest positive
    // value, so "-$8000000000000000" fails although its decimal form parses.
    const WholeResult r = ValWhole(
        s, code,
        {true, false, 0x7FFFFFFFFFFFFFFFULL, 0x8000000000000000ULL, 0x7FFFFFFFFFFFFFFFULL});
    return Signed(r);
}

Ext ValReal(std::string_view s, Integer& code) {
    const std::size_t n = s.size();
    std::size_t i = 0;
    Ext digitsValue = 0.0L;  // the digits read so far, as one whole number
    auto fail = [&](std::size_t at) {
        code = static_cast<Integer>(std::min<std::size_t>(at + 1, 0x7FFFFFFF));
        // An infinite partial value is replaced by 0.
        return std::isfinite(digitsValue) ? digitsValue : 0.0L;
    };
    auto readDigits = [&] {
        // The integer and fractional digits run into one whole number, so "1.5x" fails with code 4
        // and the value 15.
        for (; i < n && IsDigit(s[i]); ++i) digitsValue = digitsValue * 10.0L + (s[i] - '0');
    };
    while (i < n && s[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    if (i == n) return fail(i);
    const std::size_t numberStart = i;
    readDigits();
    const bool intDigits = i > numberStart;
    bool fracDigits = false;
    if (i < n && s[i] == '.') {
        const std::size_t fracStart = ++i;
        readDigits();
        fracDigits = i > fracStart;
    }
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '-' || s[i] == '+')) ++i;
        // An exponent needs at least one digit: "1e" gives code 3 and "1e+" gives code 4.
        if (i == n || !IsDigit(s[i])) return fail(i);
        while (i < n && IsDigit(s[i])) ++i;
    }
    // Any other character left, a trailing blank included, fails at its position.
    if (i < n) return fail(i);
    Ext value = 0.0L;
    if (intDigits || fracDigits) {
        // The substring starts after the sign, so strtold sees only the checked digits, point and
        // exponent; the sign is applied at the end.
        value = ParseCDecimal(std::string(s.substr(numberStart)));
        if (!std::isfinite(value)) {
            digitsValue = 0.0L;
            // An overflow such as "1e5000" gives the value 0 and code n + 1.
            return fail(n);
        }
    }
    code = 0;
    return negative ? -value : value;
}

namespace {

// A nonzero code from the Val conversion becomes an EConvertError that quotes the text; the
// partial value is dropped.
template <class T>
T CheckedInteger(const std::string& s, T (*convert)(std::string_view, Integer&)) {
    Integer code = 0;
    const T value = convert(s, code);
    if (code != 0) throw EConvertError(Quoted(s) + " is not a valid integer value");
    return value;
}

}  // namespace

// Leading blanks and the $, x and 0x hexadecimal forms pass; trailing blanks fail.
Integer StrToInt(const std::string& s) { return CheckedInteger(s, &ValInteger); }

Int64 StrToInt64(const std::string& s) { return CheckedInteger(s, &ValInt64); }

// Copies the text into c in the C format, the locale's decimal separator turned into '.', and
// parses that copy.
Ext StrToFloat(const std::string& s, const FormatSettings& settings) {
    auto refuse = [&]() -> Ext {
        throw EConvertError(Quoted(s) + " is not a valid floating point value");
    };
    // Leading and trailing blanks, a sign, digits with at most one decimal separator, at least
    // one digit, an optional exponent.
    std::size_t begin = s.find_first_not_of(' ');
    if (begin == std::string::npos) return refuse();
    // Trailing blanks are cut off here, unlike in the Val conversions.
    std::size_t end = s.find_last_not_of(' ') + 1;
    std::string c;
    std::size_t i = begin;
    if (s[i] == '-' || s[i] == '+') c += s[i++];
    bool digits = false, point = false;
    for (; i < end; ++i) {
        if (IsDigit(s[i])) {
            digits = true;
            c += s[i];
        } else if (s[i] == settings.DecimalSeparator && !point) {
            point = true;
            c += '.';
        } else {
            break;
        }
    }
    // "-" or a lone separator has no digit and is refused.
    if (!digits) return refuse();
    if (i < end && (s[i] == 'e' || s[i] == 'E')) {
        c += s[i++];
        if (i < end && (s[i] == '-' || s[i] == '+')) c += s[i++];
        if (i == end || !IsDigit(s[i])) return refuse();
        for (; i < end && IsDigit(s[i]); ++i) c += s[i];
    }
    if (i != end) return refuse();
    const Ext value = ParseCDecimal(c);
    // An overflow such as "1e5000" gives infinity and is refused.
    if (!std::isfinite(value)) return refuse();
    return value;
}

std::string FloatToStr(Ext value, const FormatSettings& settings) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0.0L) return "0";
    char buffer[64];
    {
        ScopedCLocale c;
        // The exponent is taken after this rounding, so a value that rounds up to
        // 1.00000000000000e+15 goes to the scientific branch.
        std::snprintf(buffer, sizeof buffer, "%.14Le", value);  // d.dddddddddddddde[+-]x
    }
    std::string text = buffer;
    const bool negative = text[0] == '-';
    if (negative) text.erase(0, 1);
    const std::size_t e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    // The first digit and the fourteen after the point, skipping the '.'.
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    // The leading digit of a nonzero value is never '0', so digits stays non-empty: 1234.5 gives
    // "12345" with exponent 3.
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string result = negative ? "-" : "";
    if (exponent >= -4 && exponent < 15) {
        if (exponent >= 0) {
            // With exponent 3, whole is 4, so "12345" gives "1234" and then the separator and "5".
            const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
            // 1000 has digits "1"; padding gives "1000".
            if (digits.size() < whole) digits.append(whole - digits.size(), '0');
            result += digits.substr(0, whole);
            if (digits.size() > whole) result += settings.DecimalSeparator + digits.substr(whole);
        } else {
            result += '0';
            result += settings.DecimalSeparator;
            // 0.0123 has exponent -2: one zero after "0." and then "123".
            result += std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        }
    } else {
        result += digits[0];
        if (digits.size() > 1) result += settings.DecimalSeparator + digits.substr(1);
        // std::to_string gives no '+' and no leading zeros: "1.5E20", "1E-5".
        result += 'E' + std::to_string(exponent);
    }
    return result;
}

// A '-' sign and no thousands separator.
std::string IntToStr(Int64 value) { return std::to_string(value); }

std::string FormatFixed(Ext value, Int64 decimals, const FormatSettings& settings) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0.0L) value = 0.0L;  // no "-0.00" for a negative zero
    // Negative counts become 0 and counts above 18 become 18.
    const int precision = static_cast<int>(std::clamp<Int64>(decimals, 0, 18));
    std::vector<char> buffer(64);
    ScopedCLocale c;
    int length = std::snprintf(buffer.data(), buffer.size(), "%.*Lf", precision, value);
    // snprintf returns the full length even when it does not fit (1e300 needs far more than 64
    // bytes), so the buffer is enlarged and the call repeated.
    if (length >= static_cast<int>(buffer.size())) {
        buffer.resize(static_cast<std::size_t>(length) + 1);
        length = std::snprintf(buffer.data(), buffer.size(), "%.*Lf", precision, value);
    }
    std::string text(buffer.data(), static_cast<std::size_t>(length));
    // The %f output has at most one '.' and no grouping, so only the decimal separator changes.
    std::replace(text.begin(), text.end(), '.', settings.DecimalSeparator);
    return text;
}

}  // namespace rtl
