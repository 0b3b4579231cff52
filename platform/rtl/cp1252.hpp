// The Windows ANSI code page (CP-1252) that plan files are written in, to and from UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace rtl {

// Every byte converts; the five bytes CP-1252 leaves undefined become U+0081, U+008D, U+008F,
// U+0090 and U+009D, as Windows maps them, so that they come back unchanged.
std::string Cp1252ToUtf8(std::string_view text);

// A character CP-1252 lacks, and every malformed UTF-8 sequence, is written as "?".
std::string Utf8ToCp1252(std::string_view text);

// The UTF-8 text as one line of CP-1252 text: each line break (CR LF, CR or LF) becomes one
// blank; every other control character, the characters CP-1252 lacks and malformed sequences
// are left out.
std::string KeepCp1252Line(std::string_view text);

// The same line without the code page's limit, for text that is shown and never stored (a
// window title): a tab, like a line break, shows as a blank; only the controls change.
std::string KeepOneLine(std::string_view text);

// The UTF-8 text with each control character (a NUL, a CR, each half of a line break) shown as
// one blank, for a file's text quoted in a message: a box would hide it, or end the text there.
std::string ControlsAsBlanks(std::string_view text);

}  // namespace rtl
