// Scripted message and dialog services for tests.
#include "platform/ui/scripted_services.hpp"

#include "platform/ui/application.hpp"

namespace ui {

namespace {

// Gives the phrase each dialog kind has in failure messages. The return after the switch covers a
// value that matches no enumerator.
std::string DialogName(DialogKind kind) {
    switch (kind) {
        case DialogKind::Open:
            return "open dialog";
        case DialogKind::Save:
            return "save dialog";
        case DialogKind::Print:
            return "print dialog";
    }
    return "dialog";
}

// Turns an expected box into a MessageRequest so that expected and shown boxes are described the
// same way. An expected box without Buttons is described with a default-constructed
// MessageButtons.
std::string Describe(const ExpectedBox& box) {
    MessageRequest request{box.Kind, box.Text, box.Buttons.value_or(MessageButtons{}),
                           box.Position};
    return Describe(request);
}

}  // namespace

// previous_ is read before this object installs itself, so the destructor can put back whatever
// service was current at construction. Nested instances therefore have to be destroyed in the
// reverse order of their creation.
ScriptedMessages::ScriptedMessages(Application& app, ScriptFailure onFailure)
    : app_(app), previous_(app.GetMessageService()), onFailure_(std::move(onFailure)) {
    app_.SetMessageService(this);
}

ScriptedMessages::~ScriptedMessages() {
    app_.SetMessageService(previous_);
    // The previous service is restored before reporting. onFailure_ is then called once for each
    // scripted box that Show never consumed.
    for (const ExpectedBox& box : script_) onFailure_("message box never shown: " + Describe(box));
}

// Returns *this so that expectations can be chained in script order.
ScriptedMessages& ScriptedMessages::Expect(ExpectedBox box) {
    script_.push_back(std::move(box));
    return *this;
}

ScriptedMessages& ScriptedMessages::Expect(MessageKind kind, std::string text,
                                           MessageButton answer) {
    // Buttons and Position stay unset, so this form checks only the kind and the text.
    return Expect(ExpectedBox{kind, std::move(text), answer, std::nullopt, std::nullopt});
}

MessageButton ScriptedMessages::Show(const MessageRequest& request) {
    // Recorded first, so Shown() also lists unexpected and mismatching boxes.
    shown_.push_back(request);
    if (script_.empty()) {
        onFailure_("unexpected message box: " + Describe(request));
        // With nothing scripted, the box is answered as if the user had closed it.
        return EscapeAnswer(request.Buttons);
    }
    // The step is consumed even when it does not match, so every later box is compared with the
    // steps that follow it rather than with this one.
    const ExpectedBox expected = std::move(script_.front());
    script_.pop_front();
    // Kind and text are always compared; buttons and position are compared only when the script
    // gives them.
    const bool matches = expected.Kind == request.Kind && expected.Text == request.Text &&
                         (!expected.Buttons || *expected.Buttons == request.Buttons) &&
                         (!expected.Position || *expected.Position == request.Position);
    if (!matches) {
        onFailure_("message box differs from the script:\n  expected " + Describe(expected) +
                   "\n  shown    " + Describe(request));
    }
    // Checked apart from the match. Even when it fails, the scripted answer is still returned.
    if (!request.Buttons.Has(expected.Answer)) {
        onFailure_("scripted answer " + std::string(ButtonCaption(expected.Answer)) +
                   " is not a button of " + Describe(request));
    }
    return expected.Answer;
}

ScriptedDialogs::ScriptedDialogs(Application& app, ScriptFailure onFailure)
    : app_(app), previous_(app.GetDialogService()), onFailure_(std::move(onFailure)) {
    app_.SetDialogService(this);
}

ScriptedDialogs::~ScriptedDialogs() {
    app_.SetDialogService(previous_);
    for (const Step& step : script_) onFailure_(DialogName(step.Kind) + " never shown");
}

ScriptedDialogs& ScriptedDialogs::ExpectOpen(std::optional<std::string> answer) {
    script_.push_back(Step{DialogKind::Open, std::move(answer), false});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectSave(std::optional<std::string> answer) {
    script_.push_back(Step{DialogKind::Save, std::move(answer), false});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectPrint(bool ok) {
    script_.push_back(Step{DialogKind::Print, std::nullopt, ok});
    return *this;
}

// Pops the next step for a dialog of this kind. A step of the wrong kind is still consumed and
// reported, and nullopt comes back, so the caller sees Cancel or false.
std::optional<ScriptedDialogs::Step> ScriptedDialogs::Next(DialogKind kind) {
    if (script_.empty()) {
        onFailure_("unexpected " + DialogName(kind));
        return std::nullopt;
    }
    Step step = std::move(script_.front());
    script_.pop_front();
    if (step.Kind != kind) {
        onFailure_(DialogName(kind) + " shown where the script expects the " +
                   DialogName(step.Kind));
        return std::nullopt;
    }
    return step;
}

std::optional<std::string> ScriptedDialogs::RunFileDialog(DialogKind kind,
                                                          const FileDialogOptions& options) {
    // Each call is recorded before the script is consulted, whether or not it was expected.
    calls_.push_back(DialogCall{kind, options});
    const std::optional<Step> step = Next(kind);
    // After a failure there is no step, so the dialog reports Cancel (no path).
    return step ? step->Path : std::nullopt;
}

bool ScriptedDialogs::RunPrintDialog() {
    // The print dialog has no file options, so an empty FileDialogOptions is recorded.
    calls_.push_back(DialogCall{DialogKind::Print, {}});
    const std::optional<Step> step = Next(DialogKind::Print);
    // Reports false after a failure; otherwise it reports the scripted Ok.
    return step && step->Ok;
}

}  // namespace ui
