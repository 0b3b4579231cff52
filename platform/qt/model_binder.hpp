// Hears the model and keeps one window per form: made when the form is, told of every change.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/qt/control_binding.hpp"
#include "platform/qt/form_window.hpp"
#include "platform/ui/observer.hpp"

namespace qtui {

class ModelBinder : public ui::Observer {
  public:
    explicit ModelBinder(const std::vector<BindingFactory>& factories);
    ~ModelBinder() override;

    // The window of a bound form, or none.
    FormWindow* WindowOf(const ui::Form& form) const;

    void FormCreated(ui::Form& form) override;
    void FormDestroyed(ui::Form& form) override;
    void ComponentAdded(ui::Component& component) override;
    void PropertyChanged(ui::Component& component, ui::Property property) override;
    void RepaintRequested(ui::Form& form) override;
    void Terminated() override;

  private:
    const std::vector<BindingFactory>& factories_;
    std::unordered_map<const ui::Form*, std::unique_ptr<FormWindow>> windows_;
};

}  // namespace qtui
