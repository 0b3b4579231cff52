// Money and rate texts, and the parse routines of the data pages.
#include "planner/plan/number_text.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "platform/rtl/format_settings.hpp"

namespace plan {
namespace {

// Every test here starts with ',' grouping thousands and '.' as the decimal point. The first of
// the pair is the thousands separator and the second the decimal separator, as the tests below
// that swap them show.
class NumberText : public ::testing::Test {
  protected:
    rtl::ScopedFormatSettings english{{',', '.'}};
};

TEST_F(NumberText, FormatDollars) {
    // Negative amounts go in parentheses with the minus kept inside. The smallest 64-bit Money has
    // no positive counterpart, yet its full magnitude, one more than the largest, is expected in
    // the text.
    const std::pair<Money, const char*> rows[] = {
        {0, "$0"},
        {1, "$1"},
        {999, "$999"},
        {1000, "$1,000"},
        {1234, "$1,234"},
        {1000000, "$1,000,000"},
        {-1, "(-$1)"},
        {-1234, "(-$1,234)"},
        {std::numeric_limits<Money>::max(), "$9,223,372,036,854,775,807"},
        {std::numeric_limits<Money>::min(), "(-$9,223,372,036,854,775,808)"},
    };
    for (const auto& [amount, text] : rows) EXPECT_EQ(FormatDollars(amount), text);
}

TEST_F(NumberText, FormatDollarsUsesTheThousandsSeparator) {
    {
        // A NUL thousands separator means no grouping at all, so -1234567 gives "(-$1234567)".
        // These settings end at the closing brace, before the blank separator is set.
        rtl::ScopedFormatSettings none{{'\0', '.'}};
        EXPECT_EQ(FormatDollars(-1234567), "(-$1234567)");
    }
    rtl::ScopedFormatSettings blank{{' ', '.'}};
    EXPECT_EQ(FormatDollars(1234567), "$1 234 567");
}

TEST_F(NumberText, FormatRate) {
    struct Row {
        Rate value;
        Int64 decimals;
        const char* text;
    };
    // Rates keep exactly the requested number of decimals. They pad with zeros, so 2.5 at 2 gives
    // "2.50", and print no point at 0 decimals. Negatives take the same parentheses as dollars.
    const Row rows[] = {
        {0.0L, 2, "0.00"},    {2.5L, 2, "2.50"},     {10.0L, 1, "10.0"},
        {-0.5L, 1, "(-0.5)"}, {-2.5L, 2, "(-2.50)"}, {6.0L, 0, "6"},
    };
    for (const Row& row : rows) EXPECT_EQ(FormatRate(row.value, row.decimals), row.text);
    // With '.' grouping and ',' as the decimal point, the fraction separator follows the settings
    // and gives "(-2,50)".
    rtl::ScopedFormatSettings comma{{'.', ','}};
    EXPECT_EQ(FormatRate(-2.5L, 2), "(-2,50)");
}

// One row per field text: the result and code of each routine, and the value where the code
// is 0 or the routine writes it anyway (kept means the value was left as it was).
struct ParseRow {
    const char* text;
    bool blank;
    Integer intCode;
    Integer intValue;
    Integer moneyCode;
    Money moneyValue;
    Integer rateCode;
    Rate rateValue;
};

// No row parses to this sentinel. A routine that leaves its output alone on failure shows as Kept,
// while one that zeroes it shows as 0.
constexpr Integer Kept = -777;

TEST_F(NumberText, ParseRoutines) {
    // Blank or all-space text makes each routine return true with code 0 and value 0; any other
    // text returns false. A nonzero code matches the 1-based position where reading stopped. For
    // example, "2.5" stops the integer routines at the '.' (2), and "1e3" at the 'e' (2).
    // "2147483648" stops at its tenth digit, with the first nine digits, 214748364, already
    // stored. Integer and money reject minus signs and parentheses at position 1 and keep the
    // value, while the rate routine reads "-5", "(5)" and "5-" alike as -5.
    const ParseRow rows[] = {
        {"", true, 0, 0, 0, 0, 0, 0.0L},
        {"   ", true, 0, 0, 0, 0, 0, 0.0L},
        {"$", false, 1, 0, 1, 0, 1, 0.0L},
        {",", false, 1, 0, 1, 0, 1, 0.0L},
        {")", false, 1, 0, 1, 0, 1, 0.0L},
        {"$1,500", false, 0, 1500, 0, 1500, 0, 1500.0L},
        {"1 500)", false, 0, 1500, 0, 1500, 0, 1500.0L},
        {"-5", false, 1, Kept, 1, Kept, 0, -5.0L},
        {"(5)", false, 1, Kept, 1, Kept, 0, -5.0L},
        {"5-", false, 1, Kept, 1, Kept, 0, -5.0L},
        {"5+", false, 0, 5, 0, 5, 0, 5.0L},
        {"2.5", false, 2, 2, 2, 2, 0, 2.5L},
        {"(2.5)", false, 1, Kept, 1, Kept, 0, -2.5L},
        {"1e3", false, 2, 1, 2, 1, 0, 1000.0L},
        {"2147483648", false, 10, 214748364, 0, 2147483648LL, 0, 2147483648.0L},
        {"x10", false, 0, 16, 1, 0, 1, 0.0L},
        {"0x10", false, 0, 16, 0, 16, 2, 0.0L},
        {"(1.5x", false, 1, Kept, 1, Kept, 5, 15.0L},
        {"abc", false, 1, 0, 1, 0, 1, 0.0L},
    };
    for (const ParseRow& row : rows) {
        SCOPED_TRACE(std::string("text \"") + row.text + "\"");
        // The code starts at -1, so a routine that leaves it unwritten fails the code check.
        Integer code = -1;
        Integer intValue = Kept;
        // The same text goes through all three routines in turn, and each call is expected to
        // overwrite the shared code.
        EXPECT_EQ(ParseInteger(row.text, intValue, code), row.blank);
        EXPECT_EQ(code, row.intCode);
        EXPECT_EQ(intValue, row.intValue);
        Money moneyValue = Kept;
        EXPECT_EQ(ParseMoney(row.text, moneyValue, code), row.blank);
        EXPECT_EQ(code, row.moneyCode);
        EXPECT_EQ(moneyValue, row.moneyValue);
        Rate rateValue = Kept;
        EXPECT_EQ(ParseRate(row.text, rateValue, code), row.blank);
        EXPECT_EQ(code, row.rateCode);
        EXPECT_EQ(rateValue, row.rateValue);
    }
}

// Every amount FormatDollars writes, with its '$' and grouping separators, must parse back exactly
// with code 0, up to the largest Money.
TEST_F(NumberText, ParseMoneyReadsBackFormatDollars) {
    for (Money x : {Money{0}, Money{7}, Money{1234}, Money{1000000}, Money{2147483648LL},
                    std::numeric_limits<Money>::max()}) {
        Money back = -1;
        Integer code = -1;
        ParseMoney(FormatDollars(x), back, code);
        EXPECT_EQ(code, 0) << x;
        EXPECT_EQ(back, x);
    }
}

TEST_F(NumberText, RatesReadBackUnderEveryLocaleTheProgramAccepts) {
    for (char decimal : {'.', ','}) {
        // A locale with a comma decimal separator gets "." instead.
        rtl::ScopedFormatSettings locale{rtl::FormatSettingsFor('.', decimal)};
        Rate back = 0;
        Integer code = -1;
        // Under either decimal separator, the text FormatRate produces must read back as 2.5 with
        // code 0.
        ParseRate(FormatRate(2.5L, 2), back, code);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(back, 2.5L);
    }
}

// Each routine drops every copy of its own character and leaves all other characters in place,
// such as the tab.
TEST(RemoveRoutines, DeleteEveryOccurrenceOfTheirCharacterOnly) {
    EXPECT_EQ(RemoveCommas(",1,,2,"), "12");
    EXPECT_EQ(RemoveSpaces(" 1 \t2 "), "1\t2");
    EXPECT_EQ(RemoveMinus("--1-"), "1");
    EXPECT_EQ(RemovePlus("+1+"), "1");
    EXPECT_EQ(RemoveDollars("$$1"), "1");
    EXPECT_EQ(RemoveOpenParens("((1"), "1");
    EXPECT_EQ(RemoveCloseParens("1))"), "1");
    EXPECT_EQ(RemoveCommas(std::string(1000000, ',')), "");  // linear, not one pass per comma
}

}  // namespace
}  // namespace plan
