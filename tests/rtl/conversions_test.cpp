// The integer and real conversions, StrToInt, StrToFloat, FloatToStr and the fixed format.
#include "platform/rtl/conversions.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "platform/rtl/exceptions.hpp"

namespace rtl {
namespace {

// On success code is 0; otherwise it is the 1-based position of the character that stopped the
// parse, as the rows show: in "12.5" the '.' at position 3 stops it, and value keeps the 12 read
// before it.
struct IntRow {
    const char* text;
    Int64 value;
    Integer code;
};

// Hexadecimal is read after "x", "X", "$", "0x" or "0X" and wraps into 32 bits, so "xFFFFFFFF" is
// -1; a prefix with no digit after it fails one past the prefix, "0x" at 3.
TEST(ValInteger, DecimalHexadecimalAndErrorPositions) {
    const IntRow rows[] = {
        {"0", 0, 0},
        {"  42", 42, 0},
        {"-17", -17, 0},
        {"+17", 17, 0},
        {"2147483647", 2147483647, 0},
        {"-2147483648", -2147483648LL, 0},
        {"x10", 16, 0},
        {"X1f", 31, 0},
        {"$FF", 255, 0},
        {"0x10", 16, 0},
        {"0X7fffffff", 2147483647, 0},
        {"xFFFFFFFF", -1, 0},
        {"x000000001", 1, 0},  // leading zeros are not significant
        {"", 0, 1},
        {"   ", 0, 4},
        {"12.5", 12, 3},
        {"1e3", 1, 2},
        {"abc", 0, 1},
        {"12 ", 12, 3},  // trailing blanks do not fit
        {"-", 0, 2},
        {"$", 0, 2},
        {"0x", 0, 3},    // no digit after the prefix
        {"-x10", 0, 2},  // no hexadecimal after a sign
        {"x123456789", 0x12345678, 10},
        {"xG", 0, 2},
    };
    for (const IntRow& row : rows) {
        // code starts at -99 so that a call which never writes it fails the check.
        Integer code = -99;
        const Integer value = ValInteger(row.text, code);
        EXPECT_EQ(code, row.code) << '"' << row.text << '"';
        EXPECT_EQ(value, row.value) << '"' << row.text << '"';
    }
}

// For an out-of-range decimal only a nonzero code is required; its position and the value are not
// fixed.
TEST(ValInteger, TooLargeGivesACode) {
    for (const char* text : {"2147483648", "-2147483649", "99999999999999999999"}) {
        Integer code = 0;
        ValInteger(text, code);
        EXPECT_NE(code, 0) << text;
    }
}

// ValInt64 reads "0x" and "$" after an optional sign, so "-$10" is -16; unlike the 32-bit reader,
// "$8000000000000000" is refused rather than wrapped to a negative.
TEST(ValInt64, DecimalHexadecimalAndErrorPositions) {
    const IntRow rows[] = {
        {"2147483648", 2147483648LL, 0},
        {"9223372036854775807", std::numeric_limits<Int64>::max(), 0},
        {"-9223372036854775808", std::numeric_limits<Int64>::min(), 0},
        {"0x10", 16, 0},
        {"$7FFFFFFFFFFFFFFF", std::numeric_limits<Int64>::max(), 0},
        {"-$10", -16, 0},
        {"+0x10", 16, 0},
        {"x10", 0, 1},  // "x" alone is no prefix here
        {"12.5", 12, 3},
        {"", 0, 1},
    };
    for (const IntRow& row : rows) {
        Integer code = -99;
        const Int64 value = ValInt64(row.text, code);
        EXPECT_EQ(code, row.code) << '"' << row.text << '"';
        EXPECT_EQ(value, row.value) << '"' << row.text << '"';
    }
    for (const char* text : {"9223372036854775808", "-9223372036854775809", "$8000000000000000"}) {
        Integer code = 0;
        ValInt64(text, code);
        EXPECT_NE(code, 0) << text;
    }
}

// A lone "." reads as 0 and "5." as 5, but an exponent with no digits fails one past the end of
// the text: "1e" gives code 3 and "1e99999" gives code 8.
TEST(ValReal, FormsAndTheOddPartialValue) {
    struct Row {
        const char* text;
        Ext value;
        Integer code;
    };
    const Row rows[] = {
        {"2.5", 2.5L, 0},      {"-2.5", -2.5L, 0},   {" +3", 3.0L, 0}, {"1e3", 1000.0L, 0},
        {"1.5E-2", 0.015L, 0}, {".", 0.0L, 0},       {"5.", 5.0L, 0},  {".25", 0.25L, 0},
        {"1.5x", 15.0L, 4},   // digits taken as one whole number, unscaled
        {"-1.5x", 15.0L, 5},  // and unsigned
        {"", 0.0L, 1},         {"-", 0.0L, 2},       {"1e", 1.0L, 3},  {"1e+", 1.0L, 4},
        {"1,5", 1.0L, 2},      {"1e99999", 0.0L, 8},  // overflow: a code, never an infinity
    };
    for (const Row& row : rows) {
        Integer code = -99;
        const Ext value = ValReal(row.text, code);
        EXPECT_EQ(code, row.code) << '"' << row.text << '"';
        EXPECT_EQ(value, row.value) << '"' << row.text << '"';
    }
}

// The partial value of a million nines would be far out of range, so 0 comes back with the code; a
// fraction with a million zeros underflows to 0 and still counts as success.
TEST(ValReal, AMillionDigitsStayFinite) {
    Integer code = 0;
    const Ext value = ValReal(std::string(1000000, '9') + "x", code);
    EXPECT_EQ(code, 1000001);
    EXPECT_EQ(value, 0.0L);
    EXPECT_EQ(ValReal("0." + std::string(1000000, '0') + "1", code), 0.0L);
    EXPECT_EQ(code, 0);
}

// StrToInt accepts the same forms as ValInteger, hexadecimal included, and raises EConvertError on
// any failure, with the text quoted as given, so an empty text shows as ''.
TEST(StrToInt, RefusesWithTheLinesText) {
    EXPECT_EQ(StrToInt("-1500"), -1500);
    EXPECT_EQ(StrToInt("x10"), 16);
    for (const char* text : {"", "2147483648", "1.5", "x"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "no error for " << text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

// A box would end the text at a NUL or hide a CR: every control character shows as a blank.
TEST(StrToInt, ShowsTheControlCharactersOfTheTextAsBlanks) {
    // Each control character becomes exactly one blank, even when it takes two bytes: the UTF-8
    // form of U+0081 becomes a single blank, and the tab and DEL become one blank each.
    const struct {
        std::string text;
        const char* message;
    } rows[] = {
        {std::string("5\0"
                     "7",
                     3),
         "'5 7' is not a valid integer value"},
        {"61\r", "'61 ' is not a valid integer value"},
        {"\t1\x7f", "' 1 ' is not a valid integer value"},
        // The byte 0x81, which CP-1252 leaves undefined, read as its C1 control.
        {"8\xc2\x81", "'8 ' is not a valid integer value"},
        // Not controls: a no-break space and a malformed byte stay as they are.
        {"9\xc2\xa0\xff", "'9\xc2\xa0\xff' is not a valid integer value"},
    };
    for (const auto& row : rows) {
        try {
            StrToInt(row.text);
            ADD_FAILURE() << "no error for " << row.text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), row.message);
        }
    }
    // StrToFloat builds its message the same way; the length 4 keeps the ".5" after the NUL inside
    // the string.
    try {
        StrToFloat(std::string("2\0.5", 4));
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'2 .5' is not a valid floating point value");
    }
}

// Only the first 100 characters are quoted, followed by "...", so a huge text cannot make a huge
// message.
TEST(StrToInt, ShortensAHugeTextInTheMessage) {
    try {
        StrToInt(std::string(1000000, '7'));
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'" + std::string(100, '7') + "...' is not a valid integer value");
    }
}

// FormatSettings lists the thousands separator first and the decimal second, so point reads "2.5"
// and comma reads "2,5"; blanks around the number are allowed here.
TEST(StrToFloat, UsesTheGivenDecimalSeparator) {
    const FormatSettings point{',', '.'};
    const FormatSettings comma{'.', ','};
    EXPECT_EQ(StrToFloat("2.5", point), 2.5L);
    EXPECT_EQ(StrToFloat(" -1E-5 ", point), -1E-5L);
    EXPECT_EQ(StrToFloat("2,5", comma), 2.5L);
    EXPECT_EQ(StrToFloat("6", point), 6.0L);
    // A lone "." fails here although ValReal reads it as 0 with code 0, and a thousands separator
    // is never taken inside a number.
    for (const char* text : {"2,5", "", " ", "2.5.1", "1e", "abc", "1e99999", "-", "."}) {
        try {
            StrToFloat(text, point);
            ADD_FAILURE() << "no error for " << text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(),
                      "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
    EXPECT_THROW(StrToFloat("2.5", comma), EConvertError);
}

// At most 15 significant digits; an exponent, with no '+' and no leading zeros, appears below 1e-4
// or past 15 integer digits: 0.0001 stays fixed but 0.00001 is "1E-5", and 1234567890123456789
// rounds to "1.23456789012346E18".
TEST(FloatToStr, FifteenDigitsAndTheExponentRule) {
    const FormatSettings point{',', '.'};
    struct Row {
        Ext value;
        const char* text;
    };
    const Row rows[] = {
        {2.5L, "2.5"},
        {6.0L, "6"},
        {0.0L, "0"},
        {-0.0L, "0"},
        {-1500.0L, "-1500"},
        {0.0001L, "0.0001"},
        {0.00001L, "1E-5"},
        {0.1L, "0.1"},
        {1.0L / 3.0L, "0.333333333333333"},
        {2.0L / 3.0L, "0.666666666666667"},
        {123456789012345.0L, "123456789012345"},
        {999999999999999.0L, "999999999999999"},
        {1e15L, "1E15"},
        {1234567890123456789.0L, "1.23456789012346E18"},
        {-2.5e-7L, "-2.5E-7"},
        {1e100L, "1E100"},
    };
    for (const Row& row : rows) EXPECT_EQ(FloatToStr(row.value, point), row.text);
    EXPECT_EQ(FloatToStr(2.5L, FormatSettings{'.', ','}), "2,5");
}

// Fifteen digits cannot restore every long double exactly, so the round trip is checked to a
// relative 1e-14 and not by equality.
TEST(FloatToStr, RoundTripsThroughStrToFloatToFifteenDigits) {
    const FormatSettings point{',', '.'};
    for (Ext x : {2.5L, 6.75L, 0.123456789012345678L, 1e-20L, 3.14159265358979323846L, 1e300L}) {
        const Ext back = StrToFloat(FloatToStr(x, point), point);
        EXPECT_NEAR(static_cast<double>(back / x), 1.0, 1e-14) << FloatToStr(x, point);
    }
}

// FormatFixed writes exactly the given count of decimals and never an exponent: 1e30 with one
// decimal is 31 integer digits, the separator and one digit, 33 characters; -0.0 prints without a
// sign.
TEST(FormatFixed, DecimalsAndSeparator) {
    const FormatSettings point{',', '.'};
    EXPECT_EQ(FormatFixed(2.5L, 2, point), "2.50");
    EXPECT_EQ(FormatFixed(10.0L, 1, point), "10.0");
    EXPECT_EQ(FormatFixed(-0.5L, 1, point), "-0.5");
    EXPECT_EQ(FormatFixed(-0.0L, 2, point), "0.00");
    EXPECT_EQ(FormatFixed(1234567.0L, 0, point), "1234567");
    EXPECT_EQ(FormatFixed(2.5L, 2, FormatSettings{'.', ','}), "2,50");
    EXPECT_EQ(FormatFixed(1e30L, 1, point).size(), 33U);  // longer than any fixed buffer
}

// The most negative Int64 has no positive counterpart, so its magnitude cannot be made by negating
// first.
TEST(IntToStr, Writes64Bits) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-1500), "-1500");
    EXPECT_EQ(IntToStr(std::numeric_limits<Int64>::min()), "-9223372036854775808");
}

}  // namespace
}  // namespace rtl
