// Finds a help context's section in our HTML help file.
#include "platform/os/help_file.hpp"

#include <charconv>
#include <filesystem>
#include <fstream>

#include "platform/os/files.hpp"
#include "platform/os/program_path.hpp"
#include "platform/rtl/exceptions.hpp"

namespace os {
namespace {

// This is 4 MiB (4 × 1,048,576 bytes). A larger file is refused before its buffer is allocated.
constexpr std::size_t MaxHelpFileSize = 4 << 20;

// Anchor and HelpLinkContext share this prefix, so section ids and links agree: context 400 gives
// "help-400", and "#help-400" gives 400 back.
constexpr std::string_view AnchorPrefix = "help-";

std::string Anchor(int context) { return std::string(AnchorPrefix) + std::to_string(context); }

// The text between the first opening tag and its closing one, or nothing.
std::string Enclosed(std::string_view text, std::string_view open, std::string_view close) {
    const std::size_t start = text.find(open);
    if (start == std::string_view::npos) return {};
    // The close tag is searched only after the open tag ends, so a close tag earlier in the text
    // is passed over: "</h2><h2>Graph</h2>" gives "Graph".
    const std::size_t end = text.find(close, start + open.size());
    if (end == std::string_view::npos) return {};
    return std::string(text.substr(start + open.size(), end - start - open.size()));
}

std::optional<HelpTopic> FindSection(std::string_view helpText, int context) {
    const std::string anchor = Anchor(context);
    // Only this exact opening text matches: an id in single quotes, extra spaces or another
    // attribute before it is not found.
    const std::size_t start = helpText.find("<section id=\"" + anchor + "\">");
    if (start == std::string_view::npos) return std::nullopt;
    constexpr std::string_view End = "</section>";
    // The first "</section>" after the opening tag ends the section.
    const std::size_t end = helpText.find(End, start);
    if (end == std::string_view::npos) return std::nullopt;
    HelpTopic topic;
    topic.Context = context;
    topic.Anchor = anchor;
    // The length end + 10 − start takes in the closing tag as well, so Html runs from "<section"
    // through "</section>".
    topic.Html = helpText.substr(start, end + End.size() - start);
    // The heading is taken from the section only; the title is empty when the section has no <h2>.
    topic.Title = Enclosed(topic.Html, "<h2>", "</h2>");
    return topic;
}

}  // namespace

std::optional<HelpTopic> FindHelpTopic(std::string_view helpText, int context) {
    std::optional<HelpTopic> topic = FindSection(helpText, context);
    // On this fallback, Context holds HelpContentsContext rather than the context asked for.
    if (!topic) topic = FindSection(helpText, HelpContentsContext);
    if (topic)
        topic->FileTitle =
            Enclosed(helpText.substr(0, helpText.find("<body")), "<title>", "</title>");
    return topic;
}

std::string HelpWindowTitle(const HelpTopic& topic) {
    const std::string help = topic.FileTitle.empty() ? "Help" : topic.FileTitle;
    // With FileTitle "Kestrova Help" and Title "Graph Page", the result is "Kestrova Help: Graph
    // Page". A topic whose title equals the file's shows that title once.
    if (topic.Title.empty() || topic.Title == help) return help;
    return help + ": " + topic.Title;
}

std::optional<int> HelpLinkContext(std::string_view href) {
    if (!href.starts_with('#') || !href.substr(1).starts_with(AnchorPrefix)) return std::nullopt;
    const std::string_view digits = href.substr(1 + AnchorPrefix.size());
    int context = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), context);
    // from_chars accepts a leading '-', so context < 0 rejects "#help--1". The end check rejects
    // "#help-4a", and an out-of-range number fails with result_out_of_range.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        context < 0)
        return std::nullopt;
    return context;
}

std::string HelpFilePath(const std::string& helpFileName) {
    // "Help.html" becomes ProgramFolder() + "Help.html". "docs/Help.html" stays relative to the
    // current folder.
    return FolderPart(helpFileName).empty() ? ProgramFolder() + helpFileName : helpFileName;
}

HelpTopic LoadHelpTopic(const std::string& helpFileName, int context) {
    const std::string path = ResolveFileName(HelpFilePath(helpFileName));
    std::error_code error;
    // The error_code form keeps a missing file from throwing here; the read below then fails with
    // the "Cannot open" message.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > MaxHelpFileSize)
        throw rtl::Exception("The help file " + path + " is too large to be a help file.");
    std::ifstream file(path, std::ios::binary);
    std::string text(error ? 0 : size, '\0');
    // A file that shrank after file_size was read makes read fail to fill text, and that is
    // reported as "Cannot open" too.
    if (error || !file.read(text.data(), static_cast<std::streamsize>(text.size())))
        throw rtl::Exception("Cannot open the help file " + path + ".");
    std::optional<HelpTopic> topic = FindHelpTopic(text, context);
    if (!topic)
        throw rtl::Exception("The help file " + path + " holds no topic for the help context " +
                             std::to_string(context) + ".");
    return *topic;
}

}  // namespace os
