// Opening a document or a web page through the desktop, never through a command line.
#pragma once

#include <functional>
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
    // Called once when the target could not be opened: the desktop has no opener, or the
    // opener reported failure. It may come later, from the event loop.
    using OpenFailed = std::function<void()>;

    virtual ~Shell() = default;
    // Opens the file or web address with the desktop's program for it; no parameters, no
    // working folder.
    virtual void Open(const std::string& documentOrUrl, OpenFailed failed) = 0;
};

// Records every target, for tests; fails every one while Fails is set.
class RecordingShell final : public Shell {
  public:
    void Open(const std::string& documentOrUrl, OpenFailed failed) override {
        Opened.push_back(documentOrUrl);
        if (Fails) failed();
    }
    std::vector<std::string> Opened;
    bool Fails = false;
};

}  // namespace os
