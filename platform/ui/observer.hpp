// What the backend hears from the model: forms and components coming and going, every change.
#pragma once

#include "platform/ui/properties.hpp"

namespace ui {

class Application;
class Component;
class Form;

// Notifications arrive after the change has been made; the observer reads the new values from
// the component. None arrives for a component before it has been announced: a form is announced
// (FormCreated) when it is fully constructed, with all its controls and its menu; anything added
// to an announced form is announced by ComponentAdded. Changes the user made through a User* call
// are reported too (and again when the model ended with other values than the user's), so the
// observer compares before it applies a value to its widget.
class Observer {
  public:
    virtual ~Observer() = default;
    virtual void FormCreated(Form& form) { (void)form; }
    // Before the form and its components are destroyed.
    virtual void FormDestroyed(Form& form) { (void)form; }
    // A control, main menu or menu item added to an announced form.
    virtual void ComponentAdded(Component& component) { (void)component; }
    // Also used for Visible (Show, Hide) and Active of a form.
    virtual void PropertyChanged(Component& component, Property property) {
        (void)component;
        (void)property;
    }
    // The program asked for a form to be painted now (Form::Repaint).
    virtual void RepaintRequested(Form& form) { (void)form; }
    // Application::PostCall for a form: the backend's loop is to run the queue soon.
    virtual void CallPosted(Form& form) { (void)form; }
    // Application::Terminate: the backend ends its event loop.
    virtual void Terminated() {}
    // The application's last notice, after its forms have gone: it is not to be touched again.
    virtual void ApplicationDestroyed(Application& app) { (void)app; }
};

}  // namespace ui
