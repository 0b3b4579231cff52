// Accelerator marks in captions.
#include "platform/ui/caption_text.hpp"

#include <cctype>

namespace ui {

// Walks the caption once, dropping each lone "&" and turning each "&&" into one "&" by skipping
// its second mark, so "Food && &Personal" gives "Food & Personal".
std::string StripAccelerator(std::string_view caption) {
    std::string shown;
    shown.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') {
            shown += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
            shown += '&';
            ++i;
        }
    }
    return shown;
}

// The loop stops one character short of the end, so a trailing "&" yields 0; "&&" pairs are
// stepped over, so "A && &B" gives 'B'.
char AcceleratorKey(std::string_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
    }
    return 0;
}

}  // namespace ui
