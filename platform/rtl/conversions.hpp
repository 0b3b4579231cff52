// Conversions between numbers and text with the run-time library's semantics.
#pragma once

#include <string>
#include <string_view>

#include "platform/rtl/format_settings.hpp"
#include "platform/rtl/types.hpp"

namespace rtl {

// Val-like conversions. Code is 0 on success, otherwise the 1-based position in s of the first
// character that does not fit (s.size() + 1 when the text ends too early). On an error the
// value is the number formed by the digits read before that position.
Integer ValInteger(std::string_view s, Integer& code);  // decimal or $/x/0x hexadecimal
Int64 ValInt64(std::string_view s, Integer& code);      // decimal or $/0x hexadecimal
// "." is the decimal point; on an error the digits read so far form one whole number, with
// neither the point's scaling nor the sign applied.
Ext ValReal(std::string_view s, Integer& code);

// The 32-bit conversion; EConvertError "'%s' is not a valid integer value".
Integer StrToInt(const std::string& s);
// The 64-bit conversion, with the same error.
Int64 StrToInt64(const std::string& s);

// A real with the given decimal separator; EConvertError "'%s' is not a valid floating point
// value".
Ext StrToFloat(const std::string& s, const FormatSettings& settings = CurrentFormatSettings());

// Up to 15 significant digits, plain notation for magnitudes from 0.0001 below 10^15,
// otherwise scientific ("1E-5").
std::string FloatToStr(Ext value, const FormatSettings& settings = CurrentFormatSettings());

std::string IntToStr(Int64 value);

// Fixed notation with the given number of decimals ("%.nf"), the settings' decimal separator.
std::string FormatFixed(Ext value, Int64 decimals,
                        const FormatSettings& settings = CurrentFormatSettings());

}  // namespace rtl
