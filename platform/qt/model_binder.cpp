// Dispatches the model's notices to the window of the form they concern.
#include "platform/qt/model_binder.hpp"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include "platform/ui/application.hpp"
#include "platform/ui/form.hpp"

namespace qtui {

ModelBinder::ModelBinder(const std::vector<BindingFactory>& factories) : factories_(factories) {}

ModelBinder::~ModelBinder() = default;

FormWindow* ModelBinder::WindowOf(const ui::Form& form) {
    const auto found = bindings_.find(&form);
    if (found == bindings_.end()) return nullptr;
    Binding& binding = found->second;
    if (!binding.window) binding.window = std::make_unique<FormWindow>(*binding.form, factories_);
    return binding.window.get();
}

FormWindow* ModelBinder::MadeWindowOf(const ui::Form& form) const {
    const auto found = bindings_.find(&form);
    return found == bindings_.end() ? nullptr : found->second.window.get();
}

void ModelBinder::FormCreated(ui::Form& form) {
    bindings_.try_emplace(&form, Binding{&form, nullptr});
    if (form.Visible()) WindowOf(form);
}

void ModelBinder::FormDestroyed(ui::Form& form) { bindings_.erase(&form); }

void ModelBinder::ComponentAdded(ui::Component& component) {
    if (FormWindow* window = MadeWindowOf(component.OwnerForm())) window->Added(component);
}

void ModelBinder::PropertyChanged(ui::Component& component, ui::Property property) {
    ui::Form& form = component.OwnerForm();
    if (FormWindow* window = MadeWindowOf(form)) {
        window->Changed(component, property);
    } else if (&component == &form && property == ui::Property::Visible && form.Visible()) {
        WindowOf(form);  // a new window shows itself as the form is
    }
}

void ModelBinder::RepaintRequested(ui::Form& form) {
    if (FormWindow* window = MadeWindowOf(form)) window->RepaintNow();
}

void ModelBinder::CallPosted(ui::Form& form) {
    FormWindow* window = WindowOf(form);
    if (window == nullptr) return;
    QMetaObject::invokeMethod(
        window, [&form] { form.App().RunPostedCalls(); }, Qt::QueuedConnection);
}

// exit, unlike quit, sends no close event to the windows that are still open. Without a running
// loop there is nothing to end (Exec does not start one for a terminated application), and an
// exit then would end the next modal box's loop at once.
void ModelBinder::Terminated() {
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

}  // namespace qtui
