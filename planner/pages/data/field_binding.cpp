// Filling a page's edits from the plan and reading them back, row by row.
#include "planner/pages/data/field_binding.hpp"

#include "planner/plan/number_text.hpp"
#include "planner/plan/plan_file.hpp"
#include "platform/rtl/conversions.hpp"

namespace pages {

FieldBinding Dollars(ui::Edit& edit, rtl::Money& value) { return {&edit, Codec::Dollars, &value}; }

FieldBinding WholeNumber(ui::Edit& edit, rtl::Integer& value) {
    return {&edit, Codec::Integer, &value};
}

FieldBinding Int64Number(ui::Edit& edit, rtl::Int64& value) {
    return {&edit, Codec::Int64, &value};
}

FieldBinding Percent(ui::Edit& edit, rtl::Rate& value, int decimals) {
    return {&edit, Codec::Rate, &value, decimals};
}

FieldBinding Text(ui::Edit& edit, std::string& value) {
    // The character set and length limit are set on the edit when the row is built, before any
    // fill.
    edit.SetCharacters(ui::CharacterSet::Cp1252Line);
    edit.SetMaxLength(static_cast<int>(plan::MaxLineLength));
    return {&edit, Codec::Text, &value};
}

// Takes the row by value and returns a copy with ShownOnly set; ReadFields then skips it, while
// FillFields still writes it.
FieldBinding ShownOnly(FieldBinding row) {
    row.ShownOnly = true;
    return row;
}

namespace {

std::string TextOf(const FieldBinding& row) {
    switch (row.Kind) {
        case Codec::Dollars:
            return plan::FormatDollars(*std::get<rtl::Money*>(row.Value));
        case Codec::Int64:
            // Int64 rows hold the same type as Money, so they are reached through the Money
            // pointer but shown as plain digits without dollar formatting.
            return rtl::IntToStr(*std::get<rtl::Money*>(row.Value));
        case Codec::Integer:
            return rtl::IntToStr(*std::get<rtl::Integer*>(row.Value));
        case Codec::Rate:
            return plan::FormatRate(*std::get<rtl::Rate*>(row.Value), row.Decimals);
        case Codec::Text:
            return *std::get<std::string*>(row.Value);
    }
    // Reached only for a Kind outside the five codecs; the edit then gets an empty text.
    return {};
}

// ParseMoney, but an amount above the largest a page takes is refused and not stored.
bool ParseTypedAmount(const std::string& text, rtl::Money& value, rtl::Integer& code) {
    // The parse goes into a copy, so an over-limit amount never reaches the plan:
    // 1,000,000,000,000,000 is one more than LargestTypedAmount, leaves value as it was and sets
    // code to 1, so the row reads as unreadable.
    rtl::Money amount = value;
    const bool blank = plan::ParseMoney(text, amount, code);
    if (amount <= LargestTypedAmount) {
        value = amount;
    } else if (code == 0) {
        code = 1;
    }
    return blank;
}

FieldReading Read(const FieldBinding& row) {
    const std::string& text = row.Edit->Text();
    // Text rows never set code or blank, so they are never unreadable or blank.
    rtl::Integer code = 0;
    bool blank = false;
    switch (row.Kind) {
        case Codec::Dollars:
            blank = ParseTypedAmount(text, *std::get<rtl::Money*>(row.Value), code);
            break;
        case Codec::Int64:
            blank = plan::ParseMoney(text, *std::get<rtl::Money*>(row.Value), code);
            break;
        case Codec::Integer:
            blank = plan::ParseInteger(text, *std::get<rtl::Integer*>(row.Value), code);
            break;
        case Codec::Rate:
            blank = plan::ParseRate(text, *std::get<rtl::Rate*>(row.Value), code);
            break;
        case Codec::Text:
            *std::get<std::string*>(row.Value) = text;
            break;
    }
    return {.Unreadable = code != 0, .Blank = blank};
}

// A row the user cannot change (hidden, or worked out by the program) refuses nothing: a text of
// it that does not read keeps the plan's value, which the user could not have corrected.
void ReadUnchangeable(const FieldBinding& row) {
    std::visit(
        [&](auto* value) {
            const auto kept = *value;
            // Read still stores a value it could parse; only an unreadable text puts the kept
            // value back, and the reading itself is dropped.
            if (Read(row).Unreadable) *value = kept;
        },
        row.Value);
}

}  // namespace

void FillFields(std::span<const FieldBinding> rows) {
    for (const FieldBinding& row : rows) row.Edit->SetText(TextOf(row));
}

FieldReading ReadFields(std::span<const FieldBinding> rows) {
    FieldReading reading;
    for (const FieldBinding& row : rows) {
        if (row.ShownOnly) continue;
        if (row.Edit->Editable()) {
            reading |= Read(row);
        } else {
            // Non-editable rows add nothing to the reading, so they never refuse the page or count
            // as blank.
            ReadUnchangeable(row);
        }
    }
    return reading;
}

}  // namespace pages
