// The application: forms, services, the exception guard and termination.
#include "platform/ui/application.hpp"

#include <algorithm>
#include <iostream>
#include <stdexcept>

namespace ui {

namespace {

// Without a backend a box cannot be answered by anyone: it is written out and taken as closed.
class UnattendedMessages : public MessageService {
  public:
    // Writes the request to standard error and gives the answer EscapeAnswer picks for the offered
    // buttons, as if the box had been closed.
    MessageButton Show(const MessageRequest& request) override {
        std::cerr << Describe(request) << '\n';
        return EscapeAnswer(request.Buttons);
    }
};

class UnattendedDialogs : public DialogService {
  public:
    // Nothing is returned, which Chosen reads as a cancelled dialog.
    std::optional<std::string> RunFileDialog(DialogKind, const FileDialogOptions&) override {
        return std::nullopt;
    }
    bool RunPrintDialog() override { return false; }
};

// The defaults the services fall back to when given a null pointer.
UnattendedMessages unattendedMessages;
UnattendedDialogs unattendedDialogs;

}  // namespace

Application::Application() : messages_(&unattendedMessages), dialogs_(&unattendedDialogs) {}

// Clears the active form before any form goes. Forms are destroyed back to front, each after its
// queued calls are dropped; only announced forms send FormDestroyed.
Application::~Application() {
    activeForm_ = nullptr;
    while (!forms_.empty()) {
        Form& form = *forms_.back();
        if (form.Announced()) Notify([&](Observer& observer) { observer.FormDestroyed(form); });
        std::erase_if(posted_, [&](const PostedCall& posted) { return posted.For == &form; });
        forms_.pop_back();
    }
    Notify([this](Observer& observer) { observer.ApplicationDestroyed(*this); });
}

void Application::Adopt(std::unique_ptr<Form> form) {
    // The form is stored before the observers hear of it or OnCreate runs, so both already see it
    // in Forms(), and the first one adopted as MainForm().
    Form& adopted = *form;
    forms_.push_back(std::move(form));
    adopted.AnnounceAll();
    Notify([&](Observer& observer) { observer.FormCreated(adopted); });
    // If OnCreate throws, the error is shown and the form stays adopted.
    RunGuarded(adopted.OnCreate);
}

void Application::ShowMainForm() {
    // No form is shown once Terminate has run, or when there are no forms.
    if (Form* main = MainForm(); main && !terminated_) RunGuarded([main] { main->Show(); });
}

void Application::Terminate() {
    // A second call does nothing, so observers hear Terminated once.
    if (terminated_) return;
    terminated_ = true;
    Notify([](Observer& observer) { observer.Terminated(); });
}

void Application::PostCall(Form& form, std::function<void()> call) {
    posted_.push_back({&form, std::move(call)});
    Notify([&](Observer& observer) { observer.CallPosted(form); });
}

void Application::RunPostedCalls() {
    // The queue is emptied before any call runs, so a call posted from one of them goes into the
    // new queue and waits for the next turn.
    const std::vector<PostedCall> due = std::exchange(posted_, {});
    for (const PostedCall& posted : due) RunGuarded(posted.Call);
}

MessageButton Application::MessageBox(MessageKind kind, const std::string& text,
                                      MessageButtons buttons, std::optional<Point> topLeft) {
    // With no buttons given, the box offers OK alone.
    if (buttons.Empty()) buttons = MessageButton::OK;
    const MessageButton answer = messages_->Show(MessageRequest{kind, text, buttons, topLeft});
    // The caller tests for the buttons it offered; anything else counts as closing the box.
    return buttons.Has(answer) ? answer : EscapeAnswer(buttons);
}

void Application::SetMessageService(MessageService* service) {
    messages_ = service ? service : &unattendedMessages;
}

void Application::SetDialogService(DialogService* service) {
    dialogs_ = service ? service : &unattendedDialogs;
}

namespace {

std::optional<std::string> Chosen(std::optional<std::string> path,
                                  const FileDialogOptions& options) {
    // An empty path counts as cancelled too.
    if (!path || path->empty()) return std::nullopt;
    return WithDefaultExtension(*path, options.DefaultExt);
}

}  // namespace

std::optional<std::string> Application::ExecuteOpenDialog(const FileDialogOptions& options) {
    return Chosen(dialogs_->RunFileDialog(DialogKind::Open, options), options);
}

std::optional<std::string> Application::ExecuteSaveDialog(const FileDialogOptions& options) {
    return Chosen(dialogs_->RunFileDialog(DialogKind::Save, options), options);
}

bool Application::ExecutePrintDialog() { return dialogs_->RunPrintDialog(); }

void Application::HandleException(const std::exception& error) {
    try {
        // If showing the box throws, the catch below writes both messages to standard error.
        MessageBox(MessageKind::Error, error.what(), MessageButton::OK);
    } catch (const std::exception& failure) {
        // The box itself failed: the message must still reach someone.
        std::cerr << error.what() << " (" << failure.what() << ")\n";
    }
}

bool Application::RunGuarded(const std::function<void()>& action) {
    // An empty function counts as having run to its end.
    if (!action) return true;
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        HandleException(error);
    } catch (...) {
        // A throw that is not a std::exception is shown as "Unknown exception".
        HandleException(std::runtime_error("Unknown exception"));
    }
    return false;
}

void Application::AddObserver(Observer& observer) {
    // Adding an observer twice has no effect, so it hears each message once.
    if (std::find(observers_.begin(), observers_.end(), &observer) == observers_.end()) {
        observers_.push_back(&observer);
    }
}

void Application::RemoveObserver(Observer& observer) {
    // Removing an observer that was never added does nothing.
    observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer),
                     observers_.end());
}

void Application::SetActiveForm(Form* form) {
    // Setting the same form again sends no change; otherwise the previous form hears of the change
    // before the new one.
    if (form == activeForm_) return;
    Form* previous = activeForm_;
    activeForm_ = form;
    if (previous) previous->Changed(Property::Active);
    if (form) form->Changed(Property::Active);
}

void Application::Notify(const std::function<void(Observer&)>& message) {
    // A copy, so that an observer may remove itself while it is told.
    const std::vector<Observer*> observers = observers_;
    // Observers added while a message goes out do not receive that message.
    for (Observer* observer : observers) message(*observer);
}

}  // namespace ui
