// Hears the model and keeps one window per form, made when the form is first shown (or its window
// is asked for) and from then on told of every change.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/qt/control_binding.hpp"
#include "platform/qt/form_window.hpp"
#include "platform/ui/observer.hpp"

namespace qtui {

// A window reads the whole form when it is made, so a form that was never shown needs no widgets
// yet: the Planner's pages then cost start-up nothing but the graph page's.
class ModelBinder : public ui::Observer {
  public:
    explicit ModelBinder(const std::vector<BindingFactory>& factories);
    ~ModelBinder() override;

    // The window of a bound form, made now if the form has none yet; none for an unbound form.
    FormWindow* WindowOf(const ui::Form& form);

    void FormCreated(ui::Form& form) override;
    void FormDestroyed(ui::Form& form) override;
    void ComponentAdded(ui::Component& component) override;
    void PropertyChanged(ui::Component& component, ui::Property property) override;
    void RepaintRequested(ui::Form& form) override;
    // The queue runs as a queued call of the form's window, so it is dropped with the window, as
    // the application drops the form's calls with the form.
    void CallPosted(ui::Form& form) override;
    void Terminated() override;

  private:
    struct Binding {
        ui::Form* form;
        std::unique_ptr<FormWindow> window;  // none until the form is shown or asked for
    };

    // The window if it was made already; notices to a form without one need no mirroring.
    FormWindow* MadeWindowOf(const ui::Form& form) const;

    const std::vector<BindingFactory>& factories_;
    std::unordered_map<const ui::Form*, Binding> bindings_;
};

}  // namespace qtui
