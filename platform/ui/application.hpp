// The application object: its forms, the message and dialog services, the exception guard.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ui/dialog_service.hpp"
#include "platform/ui/form.hpp"
#include "platform/ui/message_service.hpp"
#include "platform/ui/observer.hpp"

namespace ui {

class Application {
  public:
    Application();
    // Destroys the forms in reverse order of creation, each with the calls posted for it;
    // observers hear FormDestroyed first, and ApplicationDestroyed when all have gone.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Makes a form: T(const FormInit&, args...). The finished form is announced to the
    // observers, then its OnCreate runs through the exception guard. The first is the main form.
    template <class T, class... Args>
    T& CreateForm(std::string name, Args&&... args) {
        static_assert(std::is_base_of_v<Form, T>);
        auto form = std::unique_ptr<T>(
            new T(FormInit(*this, std::move(name)), std::forward<Args>(args)...));
        T& created = *form;
        Adopt(std::move(form));
        return created;
    }
    const std::vector<std::unique_ptr<Form>>& Forms() const { return forms_; }
    Form* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
    // The form the program showed last, while it is visible.
    Form* ActiveForm() const { return activeForm_; }
    // The start of the message loop shows the main form, through the exception guard.
    void ShowMainForm();

    void Terminate();
    bool Terminated() const { return terminated_; }

    // Queues a call for form to run after the event in progress, when the message loop comes to
    // it; the call is dropped with the form. Observers hear CallPosted.
    void PostCall(Form& form, std::function<void()> call);
    // The message loop's turn: runs the calls queued so far in their order, each through the
    // exception guard, but none whose form has gone; calls they queue wait for the next turn.
    void RunPostedCalls();

    // The help file of windows that name none of their own.
    const std::string& HelpFile() const { return helpFile_; }
    void SetHelpFile(std::string file) { helpFile_ = std::move(file); }
    // Shows a help file at a help context; Form::UserHelp (the help key) asks it.
    std::function<void(const std::string& file, int context)> OnHelp;

    // A modal box; returns the button pressed (always one of buttons).
    MessageButton MessageBox(MessageKind kind, const std::string& text, MessageButtons buttons,
                             std::optional<Point> topLeft = std::nullopt);
    // The services are not owned; nothing restores the defaults (a box written to standard
    // error and answered as if closed, dialogs that are cancelled).
    void SetMessageService(MessageService* service);
    MessageService* GetMessageService() const { return messages_; }
    void SetDialogService(DialogService* service);
    DialogService* GetDialogService() const { return dialogs_; }

    // The chosen path, with the default extension added; nothing when cancelled.
    std::optional<std::string> ExecuteOpenDialog(const FileDialogOptions& options);
    std::optional<std::string> ExecuteSaveDialog(const FileDialogOptions& options);
    bool ExecutePrintDialog();

    // The default exception handler: the exception's message in an error box.
    void HandleException(const std::exception& error);
    // Runs action; an exception that escapes it is shown by HandleException and ends it there.
    // Returns whether the action ran to its end.
    bool RunGuarded(const std::function<void()>& action);

    // Observers are not owned and must be removed before they go.
    void AddObserver(Observer& observer);
    void RemoveObserver(Observer& observer);

  private:
    friend class Component;
    friend class Form;
    void Adopt(std::unique_ptr<Form> form);
    void SetActiveForm(Form* form);
    void Notify(const std::function<void(Observer&)>& message);

    struct PostedCall {
        const Form* For;
        std::function<void()> Call;
    };

    std::vector<std::unique_ptr<Form>> forms_;
    Form* activeForm_ = nullptr;
    bool terminated_ = false;
    std::string helpFile_;
    MessageService* messages_;
    DialogService* dialogs_;
    std::vector<Observer*> observers_;
    std::vector<PostedCall> posted_;
};

}  // namespace ui
