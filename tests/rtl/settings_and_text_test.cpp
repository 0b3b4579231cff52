// The locale's separators, the year override and the CP-1252 conversion.
#include <gtest/gtest.h>

#include "platform/rtl/clock.hpp"
#include "platform/rtl/cp1252.hpp"
#include "platform/rtl/format_settings.hpp"

namespace rtl {
namespace {

// A pair is kept only when the decimal is '.' and the thousands separator is ',', a blank or NUL;
// every other pair falls back to {',', '.'}, as the rows' results show.
TEST(FormatSettingsFor, KeepsOnlySeparatorsTheParseRoutinesReadBack) {
    struct Row {
        char thousands, decimal;
        FormatSettings expected;
    };
    const Row rows[] = {
        {',', '.', {',', '.'}},                               // English
        {' ', '.', {' ', '.'}},    {'\0', '.', {'\0', '.'}},  // no grouping
        {'.', ',', {',', '.'}},     // German: "$1.234" would read back as 1
        {' ', ',', {',', '.'}},     // French: "2,50" would read back as 250
        {'\'', '.', {',', '.'}},    // Swiss
        {'\x01', '.', {',', '.'}},  // a multi-byte separator
    };
    for (const Row& row : rows)
        EXPECT_EQ(FormatSettingsFor(row.thousands, row.decimal), row.expected)
            << int(row.thousands) << ' ' << row.decimal;
}

// Each ScopedFormatSettings sets the current settings for its lifetime and restores the ones it
// found, so nested scopes unwind like a stack.
TEST(ScopedFormatSettings, InjectsAndRestoresNested) {
    const FormatSettings original = CurrentFormatSettings();
    {
        ScopedFormatSettings outer({'.', ','});
        EXPECT_EQ(CurrentFormatSettings().DecimalSeparator, ',');
        {
            ScopedFormatSettings inner({'\0', '.'});
            EXPECT_EQ(CurrentFormatSettings(), (FormatSettings{'\0', '.'}));
        }
        EXPECT_EQ(CurrentFormatSettings(), (FormatSettings{'.', ','}));
    }
    EXPECT_EQ(CurrentFormatSettings(), original);
}

// ScopedCurrentYear fixes CurrentYear for its scope; outside it the year comes from the system
// clock and is only checked against a lower bound.
TEST(ScopedCurrentYear, OverridesTheSystemDate) {
    const Integer system = CurrentYear();
    EXPECT_GE(system, 2024);
    {
        ScopedCurrentYear fixed(2031);
        EXPECT_EQ(CurrentYear(), 2031);
    }
    EXPECT_EQ(CurrentYear(), system);
}

// All 256 bytes must come back, so a byte with no assigned character, such as 0x81, must map to a
// code point that maps back to it, here U+0081.
TEST(Cp1252, EveryByteComesBackUnchanged) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
    EXPECT_EQ(Cp1252ToUtf8("Jos\xE9 \x80"), "Jos\u00E9 \u20AC");
    EXPECT_EQ(Cp1252ToUtf8("\x81"), "\u0081");
}

// A character the code page lacks becomes one '?', and so does each byte of malformed UTF-8: the
// cut three-byte sequence gives two, the surrogate's encoding three.
TEST(Cp1252, WhatItLacksBecomesAQuestionMark) {
    EXPECT_EQ(Utf8ToCp1252("\u20AC \u00FC \u0160"), "\x80 \xFC \x8A");
    EXPECT_EQ(Utf8ToCp1252("\u4E2D\U0001F600x"), "??x");
    // Malformed UTF-8: a stray continuation, a cut sequence, an overlong form, a surrogate.
    EXPECT_EQ(Utf8ToCp1252("\x80|\xE2\x82|\xC0\xAF|\xED\xA0\x80"), "?|??|??|???");
}

// Every CR, LF or CRLF becomes one blank, so "A\r\n\r\nB" keeps two; other C0 controls, DEL, C1
// controls, characters the code page lacks and malformed bytes are dropped, while the no-break
// space stays.
TEST(Cp1252, OneLineTakesABlankForEachLineBreakAndLeavesOutControlsAndWhatItLacks) {
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"Anna\r\nOle", "Anna Ole"},
        {"Anna\nOle\r", "Anna Ole "},
        {"A\r\n\r\nB\n\nC\r\rD", "A  B  C  D"},
        {"\tA\x01\x1F\x7F\u0081\u009D\u00A0B", "A\u00A0B"},
        {"Jos\u00E9 \u20AC \u0141\U0001F600\xC0\xAF", "Jos\u00E9 \u20AC "},
    };
    for (const auto& c : cases) EXPECT_EQ(KeepCp1252Line(c.text), c.line) << c.text;
}

}  // namespace
}  // namespace rtl
