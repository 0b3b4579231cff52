// CP-1252 to and from UTF-8.
#include "platform/rtl/cp1252.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace rtl {
namespace {

// Code points of the bytes 0x80 to 0x9F; the undefined ones map to the C1 control of that value.
constexpr std::array<char32_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CodePoint(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? High[byte - 0x80] : byte;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::optional<char> ToCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < High.size(); ++i)
        if (High[i] == c) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 for a malformed one.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& c) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length;
    char32_t minimum;
    if (lead < 0x80) {
        c = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, c = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        c = (c << 6) | (next & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

// Calls each(character, its sequence) along the UTF-8 text; a malformed sequence gives no
// character and its first byte alone, and decoding goes on after that byte.
template <class Each>
void ForEachCharacter(std::string_view text, Each each) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text, i, c);
        if (length == 0) {
            each(std::nullopt, text.substr(i, 1));
            ++i;
        } else {
            each(c, text.substr(i, length));
            i += length;
        }
    }
}

// Whether CP-1252 has the character (the five undefined bytes count, as their C1 controls).
bool InCp1252(char32_t c) { return ToCp1252(c).has_value(); }

// C0, DEL and C1.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Each line break (CR LF, CR or LF) becomes one blank; a character is kept when it is no control
// and kept(character) says so; malformed sequences are left out.
template <class Kept>
std::string KeepLine(std::string_view text, Kept kept) {
    std::string out;
    out.reserve(text.size());
    bool afterCr = false;
    ForEachCharacter(text, [&](std::optional<char32_t> c, std::string_view sequence) {
        const bool lf = c == U'\n';
        if (c == U'\r' || (lf && !afterCr)) {
            out += ' ';
        } else if (c && !IsControl(*c) && kept(*c)) {
            out += sequence;
        }
        afterCr = c == U'\r';
    });
    return out;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char byte : text) AppendUtf8(out, CodePoint(static_cast<unsigned char>(byte)));
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    ForEachCharacter(text, [&](std::optional<char32_t> c, std::string_view) {
        out += c ? ToCp1252(*c).value_or('?') : '?';
    });
    return out;
}

std::string KeepOneLine(std::string_view text) {
    std::string spaced(text);
    std::replace(spaced.begin(), spaced.end(), '\t', ' ');
    return KeepLine(spaced, [](char32_t) { return true; });
}

std::string KeepCp1252Line(std::string_view text) { return KeepLine(text, InCp1252); }

std::string ControlsAsBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    ForEachCharacter(text, [&](std::optional<char32_t> c, std::string_view sequence) {
        if (c && IsControl(*c)) {
            out += ' ';
        } else {
            out += sequence;
        }
    });
    return out;
}

}  // namespace rtl
