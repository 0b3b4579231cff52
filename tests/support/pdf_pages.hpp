// The text of each page of a PDF file, as poppler's pdftotext reads it.
#pragma once

#include <stdio.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// One text per page, in page order; none when the file is no readable PDF.
inline std::vector<std::string> PdfPageTexts(const std::filesystem::path& file) {
    std::string quoted = "'";
    for (const char c : file.string())
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "'";
    FILE* pipe = ::popen(("pdftotext -layout " + quoted + " - 2>/dev/null").c_str(), "r");
    if (!pipe) return {};
    std::string text;
    std::array<char, 4096> buffer{};
    for (std::size_t read; (read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        text.append(buffer.data(), read);
    if (::pclose(pipe) != 0) return {};
    // Every page ends with a form feed.
    std::vector<std::string> pages;
    for (std::size_t start = 0, end; (end = text.find('\f', start)) != std::string::npos;
         start = end + 1) {
        pages.push_back(text.substr(start, end - start));
    }
    return pages;
}

}  // namespace testing_support
