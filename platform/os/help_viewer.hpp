// The help viewer that shows a help file at a context number.
#pragma once

#include <string>
#include <vector>

namespace os {

class HelpViewer {
  public:
    virtual ~HelpViewer() = default;
    // A file name without a folder is looked up in the program's folder (see LoadHelpTopic).
    virtual void ShowContext(const std::string& helpFileName, int contextNumber) = 0;
};

// Records every request, for tests.
class RecordingHelpViewer final : public HelpViewer {
  public:
    struct Request {
        std::string HelpFileName;
        int ContextNumber;
        bool operator==(const Request&) const = default;
    };
    void ShowContext(const std::string& helpFileName, int contextNumber) override {
        Requests.push_back({helpFileName, contextNumber});
    }
    std::vector<Request> Requests;
};

}  // namespace os
