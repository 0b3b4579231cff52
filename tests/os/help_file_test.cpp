// The help file: finding a context's section, the contents fallback and the shipped help file.
#include "platform/os/help_file.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/os/files.hpp"
#include "platform/rtl/exceptions.hpp"

namespace os {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// SmallHelp holds sections for contexts 0, 40 and 400, in that order, so a lookup for 400 that
// matched only the prefix "help-40" would stop at the Graph section first; the contents section
// links to #help-40.
constexpr std::string_view SmallHelp =
    "<body>\n"
    "<section id=\"help-0\"><h2>Contents</h2><a href=\"#help-40\">Graph</a></section>\n"
    "<section id=\"help-40\"><h2>Graph</h2><p>forty</p></section>\n"
    "<section id=\"help-400\"><h2>Graph Page</h2><p>four hundred</p></section>\n"
    "</body>\n";

// As shipped: the sources' copy, not the one beside the build's Planner.
std::string ShippedHelpFile() {
    // The run must set KESTROVA_SOURCE_DIR; the help file is read from the dist folder below it.
    return std::string(std::getenv("KESTROVA_SOURCE_DIR")) + "/dist/ledra.hlp";
}

TEST(HelpFileTest, FindsTheContextsOwnSectionOrTheContents) {
    struct Case {
        int asked;
        int shown;
        const char* title;
        const char* text;
    };
    // Contexts 400 and 40 must each find their own section; 4000 and -1 have no section and fall
    // back to the contents, context 0.
    for (const Case& c : std::vector<Case>{{400, 400, "Graph Page", "four hundred"},
                                           {40, 40, "Graph", "forty"},
                                           {0, 0, "Contents", "#help-40"},
                                           {4000, 0, "Contents", "#help-40"},
                                           {-1, 0, "Contents", "#help-40"}}) {
        const std::optional<HelpTopic> topic = FindHelpTopic(SmallHelp, c.asked);
        ASSERT_TRUE(topic.has_value()) << c.asked;
        EXPECT_EQ(topic->Context, c.shown) << c.asked;
        EXPECT_EQ(topic->Anchor, "help-" + std::to_string(c.shown)) << c.asked;
        EXPECT_EQ(topic->Title, c.title) << c.asked;
        EXPECT_THAT(topic->Html, HasSubstr(c.text)) << c.asked;
        // Html starts at the chosen section's opening tag.
        EXPECT_THAT(topic->Html, StartsWith("<section id=\"help-" + std::to_string(c.shown)));
        // "</section>" is 10 characters, so finding the first one at size - 10 proves Html holds
        // exactly one section and nothing after it.
        EXPECT_EQ(topic->Html.find("</section>"), topic->Html.size() - 10) << c.asked;
    }
}

TEST(HelpFileTest, TextsWithoutTheContextOrTheContentsGiveNothing) {
    // The binary text is given an explicit length of 9 so its NUL byte is kept. The last two texts
    // have a section with no closing tag, one for the context asked and one for the contents, so
    // neither the topic nor the fallback can be cut out.
    for (std::string_view text : {std::string_view(""), std::string_view("\0\xff binary", 9),
                                  std::string_view("<section id=\"help-400\"><h2>cut off"),
                                  std::string_view("<section id=\"help-0\">no end")})
        EXPECT_FALSE(FindHelpTopic(text, 400).has_value()) << text;
}

TEST(HelpFileTest, LinksLeadToContexts) {
    EXPECT_EQ(HelpLinkContext("#help-1300"), 1300);
    EXPECT_EQ(HelpLinkContext("#help-0"), 0);
    // Only "#help-" followed by digits is a link: these lack the hash or the digits, carry a stray
    // character, a minus sign or a site in front, or give a number too large for an int.
    for (std::string_view other : {"help-400", "#help-", "#help-4x", "#help--4",
                                   "https://www.example.com/#help-400", "#help-99999999999"})
        EXPECT_FALSE(HelpLinkContext(other).has_value()) << other;
}

// Every context a page asks for, and the contents page for the graph page's help command.
TEST(HelpFileTest, TheShippedHelpFileHasASectionForEveryPagesContext) {
    const std::string helpFile = ShippedHelpFile();
    // The contents, context 0, is listed with the pages' contexts; each must give its own section
    // with a title and at least one paragraph.
    for (int context : {0, 400, 500, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800,
                        1900, 2000, 2100, 2200}) {
        const HelpTopic topic = LoadHelpTopic(helpFile, context);
        EXPECT_EQ(topic.Context, context);
        EXPECT_THAT(topic.Title, Not(::testing::IsEmpty())) << context;
        EXPECT_THAT(topic.Html, HasSubstr("<p>")) << context;
    }
}

// The help window says it is help and for which page, apart from the page's own window.
TEST(HelpFileTest, TheWindowTitleNamesTheHelpAndItsPage) {
    const std::string helpFile = ShippedHelpFile();
    // The shipped file's own title goes before ": " and the section title.
    EXPECT_EQ(HelpWindowTitle(LoadHelpTopic(helpFile, 400)), "Kestrova Help: Graph Page");
    EXPECT_EQ(HelpWindowTitle(LoadHelpTopic(helpFile, 900)), "Kestrova Help: Asset Page");
    // For the contents page the window title is the prefix alone, with no section title after it.
    EXPECT_EQ(HelpWindowTitle(LoadHelpTopic(helpFile, 0)), "Kestrova Help") << "the contents";
    // A file without a title of its own.
    EXPECT_EQ(HelpWindowTitle(*FindHelpTopic(SmallHelp, 400)), "Help: Graph Page");
    const std::string titled = "<head><title>Our Help</title></head>" + std::string(SmallHelp);
    // A <title> placed ahead of the sections replaces the prefix.
    EXPECT_EQ(HelpWindowTitle(*FindHelpTopic(titled, 40)), "Our Help: Graph");
}

TEST(HelpFileTest, AMissingHelpFileIsNamedInTheError) {
    try {
        // LoadHelpTopic must throw; FAIL is reached only if it returns.
        LoadHelpTopic("/nonexistent/folder/ledra.hlp", 400);
        FAIL() << "no exception";
    } catch (const rtl::Exception& error) {
        EXPECT_THAT(error.Message(), HasSubstr("/nonexistent/folder/ledra.hlp"));
    }
}

TEST(HelpFileTest, ABareNameIsLookedUpInTheProgramsFolder) {
    // A bare name has a folder put in front of it, while an absolute path comes back unchanged.
    EXPECT_THAT(HelpFilePath("ledra.hlp"), ::testing::EndsWith("/ledra.hlp"));
    EXPECT_EQ(HelpFilePath("/opt/x/ledra.hlp"), "/opt/x/ledra.hlp");
}

}  // namespace
}  // namespace os
