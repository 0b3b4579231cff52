// The About page's text and activation.
#include "planner/pages/help/about_page.hpp"

#include <array>

#include "planner/pages/frame/planner.hpp"
#include "planner/plan/caption_rule.hpp"
#include "planner/views/program_icon.hpp"
#include "platform/os/shell.hpp"

namespace pages {

namespace {

// Each line's count of leading blanks is chosen per line, because the memo's bold sans-serif font
// is proportional and blank widths differ from letter widths.
std::string Blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

// The maker's addresses, each line indented to stand under the centre of its heading.
constexpr const char* MakerEmail = "info@example.com";
constexpr std::array<const char*, 3> MakerPostalAddress = {"Zandle Graphics", "PO Box 1024",
                                                           "Springfield, ST 00000"};

}  // namespace

// Three empty lines open the text, and two separate each heading from the lines of the heading
// before it. Each heading is followed by its own lines, each with its own indent.
std::vector<std::string> AboutText() {
    std::vector<std::string> lines = {"", "", ""};
    lines.push_back(Blanks(23) + "KESTROVA");
    lines.push_back(Blanks(41) + "Version 1.24");
    lines.push_back(Blanks(35) + "by Zandle Graphics");
    lines.insert(lines.end(), {"", ""});
    lines.push_back(Blanks(39) + "HOME PAGE");
    lines.push_back(Blanks(30) + std::string(os::MakerHomePage));
    lines.insert(lines.end(), {"", ""});
    lines.push_back(Blanks(46) + "EMAIL");
    lines.push_back(Blanks(34) + MakerEmail);
    lines.insert(lines.end(), {"", ""});
    lines.push_back(Blanks(47) + "MAIL");
    lines.push_back(Blanks(37) + MakerPostalAddress[0]);
    lines.push_back(Blanks(40) + MakerPostalAddress[1]);
    lines.push_back(Blanks(31) + MakerPostalAddress[2]);
    return lines;
}

// The About page's table entry goes to Tf18help, which then builds the memo and the Return command
// with this page's caption and help data.
Tf20about::Tf20about(const ui::FormInit& init, Planner& planner)
    : Tf18help(init, planner, PageTable[WindowIndex]), Image1(Add<ui::Image>("Image1")) {
    Image1.SetBounds(234, 17, views::ProgramIconSize, views::ProgramIconSize);
    Image1.SetPicture(views::DrawProgramIcon(planner.Bitmaps()));
    // The memo no longer fills the client area: it sits in a fixed box below the icon, without
    // scroll bars.
    Memo1.SetAlign(ui::Align::None);
    Memo1.SetBounds(45, 67, 409, 425);
    Memo1.SetScrollBars(ui::ScrollStyle::None);
}

void Tf20about::FormActivate() {
    ApplyCaption();
    // The lines are replaced rather than appended, so repeated showings never pile up text.
    Memo1.SetLines(AboutText());
}

}  // namespace pages
