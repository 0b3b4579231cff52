// The parse routines and the conversions under them take any text without a fault.
#include <cstdint>
#include <string>

#include "planner/plan/number_text.hpp"
#include "platform/rtl/conversions.hpp"
#include "platform/rtl/exceptions.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    rtl::Integer code = 0;
    rtl::Integer integer = 0;
    plan::ParseInteger(text, integer, code);
    plan::Money money = 0;
    plan::ParseMoney(text, money, code);
    if (code == 0) {
        // What a money field shows must read back as the same amount.
        plan::Money back = 0;
        rtl::Integer backCode = 0;
        plan::ParseMoney(plan::FormatDollars(money), back, backCode);
        if (money >= 0 && (backCode != 0 || back != money)) __builtin_trap();
    }
    plan::Rate rate = 0;
    plan::ParseRate(text, rate, code);
    plan::FormatRate(rate, 2);
    try {
        rtl::StrToInt(text);
    } catch (const rtl::EConvertError&) {
    }
    try {
        rtl::FloatToStr(rtl::StrToFloat(text, rtl::FormatSettings{',', '.'}));
    } catch (const rtl::EConvertError&) {
    }
    return 0;
}
