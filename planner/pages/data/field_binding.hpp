// One row of a data page's table: an edit, the plan value it shows and how its text is read.
#pragma once

#include <span>
#include <string>
#include <variant>

#include "platform/rtl/types.hpp"
#include "platform/ui/text_controls.hpp"

namespace pages {

// The largest amount a page takes: a thousand of them sum below the 64-bit limit, so no total
// formed from typed amounts can overflow. Plan files may hold larger ones.
inline constexpr rtl::Money LargestTypedAmount = 999'999'999'999'999;

// Money and Int64 are one type, so every row names its codec.
enum class Codec {
    Dollars,  // FormatDollars / ParseMoney, up to LargestTypedAmount
    Integer,  // decimal text / ParseInteger (32-bit)
    Int64,    // decimal text / the 64-bit conversion of ParseMoney
    Rate,     // FormatRate with the row's decimals / ParseRate
    Text,     // as typed
};

struct FieldBinding {
    ui::Edit* Edit;
    Codec Kind;
    std::variant<rtl::Money*, rtl::Integer*, rtl::Rate*, std::string*> Value;
    int Decimals = 0;        // rates only
    bool ShownOnly = false;  // filled, never read
};

FieldBinding Dollars(ui::Edit& edit, rtl::Money& value);
FieldBinding WholeNumber(ui::Edit& edit, rtl::Integer& value);
FieldBinding Int64Number(ui::Edit& edit, rtl::Int64& value);
FieldBinding Percent(ui::Edit& edit, rtl::Rate& value, int decimals);
// A text the plan file keeps: the edit takes only what a plan line can hold, so what the user
// sees is what the file keeps.
FieldBinding Text(ui::Edit& edit, std::string& value);
FieldBinding ShownOnly(FieldBinding row);

// What reading a table found: a text no parse routine could read, a number field left blank.
struct FieldReading {
    bool Unreadable = false;
    bool Blank = false;

    FieldReading& operator|=(const FieldReading& other) {
        Unreadable = Unreadable || other.Unreadable;
        Blank = Blank || other.Blank;
        return *this;
    }
};

// Each edit gets its value's text, in table order.
void FillFields(std::span<const FieldBinding> rows);
// Each row that is read stores its value at once, also when a later row fails: the pages keep
// every value they could read, even when they refuse to be left. Only the rows the user can
// change count: a hidden or read-only row whose text does not read keeps its value.
FieldReading ReadFields(std::span<const FieldBinding> rows);

}  // namespace pages
