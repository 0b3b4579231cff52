// Our help file: HTML in which each help context is a <section id="help-N"> of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace os {

// The context of the contents page, which the graph page's help command asks for.
inline constexpr int HelpContentsContext = 0;

struct HelpTopic {
    int Context = HelpContentsContext;  // the context shown, which may be the contents
    std::string Anchor;                 // "help-400", the section's id in the file
    std::string Title;                  // the text of its <h2> heading
    std::string Html;                   // the whole section, for a rich-text view
    std::string FileTitle;              // the text of the file's <title>, "Kestrova Help"
};

// What the help window is called while it shows the topic, HTML as the titles are: the file's
// title (else "Help") and the topic's, "Kestrova Help: Graph Page"; the file's title alone where
// the topic has no other.
std::string HelpWindowTitle(const HelpTopic& topic);

// The section of the context, or the contents page when the file has no such context;
// nullopt when it has neither.
std::optional<HelpTopic> FindHelpTopic(std::string_view helpText, int context);

// The context a link of the help file leads to ("#help-400"), or nullopt for any other link.
std::optional<int> HelpLinkContext(std::string_view href);

// Where the viewer finds a help file: a name without a folder is in the program's folder.
std::string HelpFilePath(const std::string& helpFileName);

// Reads the help file and finds the context in it. Raises rtl::Exception with a message naming
// the file when it cannot be read or holds neither the context nor the contents page.
HelpTopic LoadHelpTopic(const std::string& helpFileName, int context);

}  // namespace os
