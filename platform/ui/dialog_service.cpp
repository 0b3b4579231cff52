// Filter strings and default extensions of the file dialogs.
#include "platform/ui/dialog_service.hpp"

#include "platform/os/files.hpp"

namespace ui {

namespace {

// Always returns at least one part: "" gives one empty part and "a||b" gives "a", "", "b"; for the
// last part, end is npos and substr takes the rest.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Only spaces are trimmed; text made only of spaces gives an empty view.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// Parts pair up as description then patterns; a last description without a pattern part is
// ignored, so "A|*.a; *.b|B" gives filter A with "*.a" and "*.b", and a pair whose patterns are
// all blank is dropped.
std::vector<FileFilter> ParseFilter(std::string_view filter) {
    std::vector<FileFilter> filters;
    if (filter.empty()) return filters;
    const std::vector<std::string_view> parts = Split(filter, '|');
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter entry{std::string(parts[i]), {}};
        for (std::string_view pattern : Split(parts[i + 1], ';')) {
            pattern = Trim(pattern);
            if (!pattern.empty()) entry.Patterns.emplace_back(pattern);
        }
        if (!entry.Patterns.empty()) filters.push_back(std::move(entry));
    }
    return filters;
}

// "report" with "txt" gives "report.txt", while "report.v1" stays as it is, as does any path whose
// NamePart is empty.
std::string WithDefaultExtension(const std::string& path, std::string_view ext) {
    const std::string name = os::NamePart(path);
    if (ext.empty() || name.empty() || name.find('.') != std::string::npos) return path;
    return path + "." + std::string(ext);
}

}  // namespace ui
