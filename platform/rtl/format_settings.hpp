// The separators number texts use, taken once from the user's locale; tests inject their own.
#pragma once

namespace rtl {

struct FormatSettings {
    char ThousandSeparator = ',';  // '\0' writes no separator
    char DecimalSeparator = '.';

    bool operator==(const FormatSettings&) const = default;
};

// The locale's separators, except that a locale whose texts the parse routines could not read
// back (thousands separator other than ",", " " or none; decimal separator other than ".")
// gets "," and "." instead.
const FormatSettings& CurrentFormatSettings();

// The separators a locale would give, after the rule above.
FormatSettings FormatSettingsFor(char localeThousands, char localeDecimal);

// Makes CurrentFormatSettings() return other settings while it lives.
class ScopedFormatSettings {
  public:
    explicit ScopedFormatSettings(FormatSettings settings);
    ~ScopedFormatSettings();
    ScopedFormatSettings(const ScopedFormatSettings&) = delete;
    ScopedFormatSettings& operator=(const ScopedFormatSettings&) = delete;

  private:
    FormatSettings settings_;
    const FormatSettings* previous_;
};

}  // namespace rtl
