// Stand-ins for the message and dialog services in tests: every call recorded, answers scripted.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/dialog_service.hpp"
#include "platform/ui/message_service.hpp"

namespace ui {

class Application;

// Told about every call nobody scripted, every mismatch and, at the end, every scripted call that
// never came; a test passes e.g. [](const std::string& m) { ADD_FAILURE() << m; }.
using ScriptFailure = std::function<void(const std::string& message)>;

struct ExpectedBox {
    MessageKind Kind = MessageKind::Information;
    std::string Text;
    MessageButton Answer = MessageButton::OK;
    std::optional<MessageButtons> Buttons;  // checked when given
    std::optional<Point> Position;          // checked when given
};

// Installs itself as the application's message service and puts the previous one back when it
// goes. Boxes are expected in script order; an unexpected box is answered as if closed.
class ScriptedMessages : public MessageService {
  public:
    ScriptedMessages(Application& app, ScriptFailure onFailure);
    ~ScriptedMessages() override;
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    ScriptedMessages& Expect(ExpectedBox box);
    ScriptedMessages& Expect(MessageKind kind, std::string text, MessageButton answer);

    const std::vector<MessageRequest>& Shown() const { return shown_; }
    std::size_t Pending() const { return script_.size(); }

    MessageButton Show(const MessageRequest& request) override;

  private:
    Application& app_;
    MessageService* previous_;
    ScriptFailure onFailure_;
    std::deque<ExpectedBox> script_;
    std::vector<MessageRequest> shown_;
};

struct DialogCall {
    DialogKind Kind = DialogKind::Open;
    FileDialogOptions Options;  // empty for the print dialog
};

// Installs itself as the application's dialog service, like ScriptedMessages.
class ScriptedDialogs : public DialogService {
  public:
    ScriptedDialogs(Application& app, ScriptFailure onFailure);
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // The path the user picks, or nothing for Cancel.
    ScriptedDialogs& ExpectOpen(std::optional<std::string> answer);
    ScriptedDialogs& ExpectSave(std::optional<std::string> answer);
    ScriptedDialogs& ExpectPrint(bool ok);

    const std::vector<DialogCall>& Calls() const { return calls_; }
    std::size_t Pending() const { return script_.size(); }

    std::optional<std::string> RunFileDialog(DialogKind kind,
                                             const FileDialogOptions& options) override;
    bool RunPrintDialog() override;

  private:
    struct Step {
        DialogKind Kind;
        std::optional<std::string> Path;
        bool Ok;
    };
    std::optional<Step> Next(DialogKind kind);

    Application& app_;
    DialogService* previous_;
    ScriptFailure onFailure_;
    std::deque<Step> script_;
    std::vector<DialogCall> calls_;
};

}  // namespace ui
