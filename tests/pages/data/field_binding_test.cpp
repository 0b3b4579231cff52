// The binding table's codecs: what each shows, what each reads back from every kind of entry.
#include "planner/pages/data/field_binding.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "planner/pages/pages.hpp"
#include "tests/support/headless_planner.hpp"

namespace {

using namespace pages;
using test_support::HeadlessPlanner;

class FieldBindingTest : public testing::Test {
  protected:
    // Only a page that shows takes what the user types.
    FieldBindingTest() { run.Planner().f1graph().LeaveTo(PersonPageNumber); }

    // Declared before edit, so edit's default initialiser can use run.
    HeadlessPlanner run;
    // Any edit serves; the rows below bind it to local values.
    ui::Edit& edit = run.Planner().f3person().Edit2;
};

using Value = std::variant<rtl::Money, rtl::Integer, rtl::Rate, std::string>;

// One row of the codec table: the typed text, the value expected after the read, and what the read
// reports.
struct Entry {
    const char* name;
    Codec codec;
    std::string typed;
    // What the value holds after the read, from 77 (or "old") before it; none where a number
    // too large leaves it to the conversion.
    std::optional<Value> stored;
    // Expected values of FieldReading.Unreadable and FieldReading.Blank; blank defaults to false.
    bool unreadable;
    bool blank = false;
};

// Twenty-five sevens go past 64 bits; ten thousand nines test a very long entry.
const std::string TwentyFiveDigits(25, '7');
const std::string TenThousand(10000, '9');

// The entries every data page must take; a money field and an event year share one reader.
const Entry Entries[] = {
    {"blank money", Codec::Dollars, "  ", rtl::Money{0}, false, true},
    {"separators", Codec::Dollars, "$1,200", rtl::Money{1200}, false},
    {"blank and close paren", Codec::Dollars, "1 500)", rtl::Money{1500}, false},
    {"fraction", Codec::Dollars, "12.5", rtl::Money{12}, true},
    {"minus", Codec::Dollars, "-5", rtl::Money{77}, true},
    {"open paren", Codec::Dollars, "(5)", rtl::Money{77}, true},
    {"letters", Codec::Dollars, "abc", rtl::Money{0}, true},
    {"hexadecimal", Codec::Dollars, "0x10", rtl::Money{16}, false},
    {"beyond 32 bits", Codec::Dollars, "3000000000", rtl::Money{3000000000LL}, false},
    {"25 digits", Codec::Dollars, TwentyFiveDigits, std::nullopt, true},
    {"10,000 characters", Codec::Dollars, TenThousand, std::nullopt, true},
    {"non-ASCII", Codec::Dollars, "\u20AC5", rtl::Money{0}, true},
    {"event year", Codec::Int64, "2030", rtl::Money{2030}, false},
    {"largest event year", Codec::Int64, "9223372036854775807", rtl::Money{INT64_MAX}, false},
    {"event year beyond 64 bits", Codec::Int64, "9223372036854775808", std::nullopt, true},
    {"blank age", Codec::Integer, "", rtl::Integer{0}, false, true},
    {"age", Codec::Integer, "45", rtl::Integer{45}, false},
    {"age beyond 32 bits", Codec::Integer, "2147483648", std::nullopt, true},
    {"age hexadecimal", Codec::Integer, "x10", rtl::Integer{16}, false},
    {"age fraction", Codec::Integer, "12.5", rtl::Integer{12}, true},
    {"age minus", Codec::Integer, "-5", rtl::Integer{77}, true},
    {"age letters", Codec::Integer, "ab", rtl::Integer{0}, true},
    {"rate", Codec::Rate, "2.5", rtl::Rate{2.5L}, false},
    {"rate minus", Codec::Rate, "-0.35", rtl::Rate{-0.35L}, false},
    {"rate parens", Codec::Rate, "(-0.35)", rtl::Rate{-0.35L}, false},
    {"rate blank", Codec::Rate, " ", rtl::Rate{0}, false, true},
    {"rate letters", Codec::Rate, "1.5x", rtl::Rate{15}, true},
    {"rate non-ASCII", Codec::Rate, "\u00E9", rtl::Rate{0}, true},
    {"name non-ASCII", Codec::Text, "J\u00F6rg \u20AC", std::string("J\u00F6rg \u20AC"), false},
    {"name blank", Codec::Text, "", std::string(), false},
};

// In the table, a partly read number keeps what the parse made: "12.5" stores 12 and "1.5x" stores
// 15, both flagged. A leading minus on a money field leaves the old 77, while a rate takes it.
TEST_F(FieldBindingTest, EachCodecReadsEveryEntryIntoItsValue) {
    for (const Entry& entry : Entries) {
        SCOPED_TRACE(entry.name);
        // Every local starts at 77 or "old", so a value that the read leaves alone is visible.
        rtl::Money money = 77;
        rtl::Integer integer = 77;
        rtl::Rate rate = 77;
        std::string text = "old";
        // Text is reached through the switch's break and the final return, so every codec yields a
        // binding.
        FieldBinding row = [&] {
            switch (entry.codec) {
                case Codec::Dollars:
                    return Dollars(edit, money);
                case Codec::Int64:
                    return Int64Number(edit, money);
                case Codec::Integer:
                    return WholeNumber(edit, integer);
                case Codec::Rate:
                    return Percent(edit, rate, 2);
                case Codec::Text:
                    break;
            }
            return Text(edit, text);
        }();
        edit.UserType(entry.typed);
        // The span covers just this row, so the reading reflects this entry alone.
        const FieldReading reading = ReadFields(std::span(&row, 1));
        EXPECT_EQ(reading.Unreadable, entry.unreadable);
        EXPECT_EQ(reading.Blank, entry.blank);
        // row.Value holds a pointer to the bound local. Visiting dereferences it whatever its
        // type, and wrapping the result in Value makes the comparison check the type as well as
        // the number.
        const Value stored = std::visit([](auto* value) { return Value(*value); }, row.Value);
        // Entries with no expected value skip this check, leaving a too-large number to the
        // conversion.
        if (entry.stored) {
            EXPECT_EQ(stored, *entry.stored);
        }
        // Reading never rewrites the edit, not even after a failed parse.
        EXPECT_EQ(edit.Text(), entry.typed) << "the typed text stays";
    }
}

TEST_F(FieldBindingTest, EachCodecShowsItsValue) {
    rtl::Money amount = -1234;
    rtl::Money year = 9223372036854775807LL;
    rtl::Integer age = 45;
    rtl::Rate rate = -0.5L;
    std::string name = "Mary";
    auto& page = run.Planner().f3person();
    const FieldBinding rows[] = {Dollars(page.Edit1, amount), Int64Number(page.Edit2, year),
                                 WholeNumber(page.Edit3, age), Percent(page.Edit4, rate, 1),
                                 Text(page.Edit5, name)};
    // Negative dollars show in parentheses with a minus, the 64-bit number shows without
    // separators, and a negative rate shows as "(-0.5)".
    FillFields(rows);
    EXPECT_EQ(page.Edit1.Text(), "(-$1,234)");
    EXPECT_EQ(page.Edit2.Text(), "9223372036854775807");
    EXPECT_EQ(page.Edit3.Text(), "45");
    EXPECT_EQ(page.Edit4.Text(), "(-0.5)");
    EXPECT_EQ(page.Edit5.Text(), "Mary");
}

TEST_F(FieldBindingTest, AReadGoesOnPastAFailedRowAndSkipsShownOnlyRows) {
    rtl::Money first = 1;
    rtl::Money second = 2;
    rtl::Money shown = 3;
    auto& page = run.Planner().f3person();
    const FieldBinding rows[] = {Dollars(page.Edit1, first), Dollars(page.Edit2, second),
                                 ShownOnly(Dollars(page.Edit3, shown))};
    // The first row fails, yet the second is still read as 20. The shown-only row keeps 3 although
    // "30" was typed.
    page.Edit1.UserType("x");
    page.Edit2.UserType("$20");
    page.Edit3.UserType("30");
    EXPECT_TRUE(ReadFields(rows).Unreadable);
    EXPECT_EQ(second, 20);
    EXPECT_EQ(shown, 3);
}

// A hidden, read-only or disabled edit: what the program wrote there is read, but a text that
// does not read keeps the value, as the parse would otherwise leave what it made of the text.
TEST_F(FieldBindingTest, ARowTheUserCannotChangeReadsWhatItCanAndRefusesNothing) {
    auto& page = run.Planner().f3person();
    rtl::Money hidden = 1;
    rtl::Money readOnly = 2;
    rtl::Money disabled = 3;
    rtl::Money shownHidden = 4;
    const FieldBinding rows[] = {Dollars(page.Edit1, hidden), Dollars(page.Edit2, readOnly),
                                 Dollars(page.Edit3, disabled), Dollars(page.Edit4, shownHidden)};
    // Of these texts only "$40" reads cleanly. The partial 12 from "12.5" is not stored, and
    // neither is anything made of "abc" or "(-$30)".
    page.Edit1.SetText("abc");
    page.Edit1.Hide();
    page.Edit2.SetText("12.5");
    page.Edit2.SetReadOnly(true);
    page.Edit3.SetText("(-$30)");
    page.Edit3.SetEnabled(false);
    page.Edit4.SetText("$40");
    page.Edit4.Hide();
    const FieldReading reading = ReadFields(rows);
    EXPECT_FALSE(reading.Unreadable);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(readOnly, 2);
    EXPECT_EQ(disabled, 3);
    EXPECT_EQ(shownHidden, 40);
}

}  // namespace
