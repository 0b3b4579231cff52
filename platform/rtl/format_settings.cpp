// The separators from the user's locale, read once.
#include "platform/rtl/format_settings.hpp"

#include <langinfo.h>
#include <locale.h>

#include <cstring>
#include <string>

namespace rtl {
namespace {

const FormatSettings* injected = nullptr;

// Only single-byte separators can be used; a multi-byte one (a no-break space in UTF-8) counts
// as one the parse routines cannot read.
char SingleByte(const char* text, char unusable) {
    if (text == nullptr || text[0] == '\0') return '\0';
    return std::strlen(text) == 1 ? text[0] : unusable;
}

FormatSettings FromLocale() {
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) return FormatSettings{};
    const std::string name = nl_langinfo_l(_NL_LOCALE_NAME(LC_NUMERIC), locale);
    FormatSettings settings{};
    // With no locale chosen at all the program writes its usual "$1,234".
    if (name != "C" && name != "POSIX" && name.rfind("C.", 0) != 0) {
        settings = FormatSettingsFor(SingleByte(nl_langinfo_l(THOUSEP, locale), '\x01'),
                                     SingleByte(nl_langinfo_l(RADIXCHAR, locale), '\x01'));
    }
    freelocale(locale);
    return settings;
}

}  // namespace

FormatSettings FormatSettingsFor(char localeThousands, char localeDecimal) {
    const bool readable =
        (localeThousands == ',' || localeThousands == ' ' || localeThousands == '\0') &&
        localeDecimal == '.';
    if (!readable) return FormatSettings{',', '.'};
    return FormatSettings{localeThousands, localeDecimal};
}

const FormatSettings& CurrentFormatSettings() {
    static const FormatSettings fromLocale = FromLocale();
    return injected != nullptr ? *injected : fromLocale;
}

ScopedFormatSettings::ScopedFormatSettings(FormatSettings settings)
    : settings_(settings), previous_(injected) {
    injected = &settings_;
}

ScopedFormatSettings::~ScopedFormatSettings() { injected = previous_; }

}  // namespace rtl
