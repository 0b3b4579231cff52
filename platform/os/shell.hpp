// Opening a document or a web page through the desktop, never through a command line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace os {

// The maker's web page, which every page's Window menu opens.
inline constexpr std::string_view MakerHomePage = "https://www.example.com/";

// Whether the target is an http or https address; anything else is opened as a local file, so
// no text can reach another scheme's handler.
bool IsWebAddress(std::string_view target);

class Shell {
  public:
    virtual ~Shell() = default;
    // Opens the file or web address with the desktop's program for it; no parameters, no
    // working folder. Failure is silent, as the shell's "open" is to the program.
    virtual void Open(const std::string& documentOrUrl) = 0;
};

// Records every target, for tests.
class RecordingShell final : public Shell {
  public:
    void Open(const std::string& documentOrUrl) override { Opened.push_back(documentOrUrl); }
    std::vector<std::string> Opened;
};

}  // namespace os
