// Dispatches the model's notices to the window of the form they concern.
#include "platform/qt/model_binder.hpp"

#include <QCoreApplication>
#include <QThread>

#include "platform/ui/form.hpp"

namespace qtui {

ModelBinder::ModelBinder(const std::vector<BindingFactory>& factories) : factories_(factories) {}

ModelBinder::~ModelBinder() = default;

FormWindow* ModelBinder::WindowOf(const ui::Form& form) const {
    const auto found = windows_.find(&form);
    return found == windows_.end() ? nullptr : found->second.get();
}

void ModelBinder::FormCreated(ui::Form& form) {
    if (!windows_.contains(&form)) windows_[&form] = std::make_unique<FormWindow>(form, factories_);
}

void ModelBinder::FormDestroyed(ui::Form& form) { windows_.erase(&form); }

void ModelBinder::ComponentAdded(ui::Component& component) {
    if (FormWindow* window = WindowOf(component.OwnerForm())) window->Added(component);
}

void ModelBinder::PropertyChanged(ui::Component& component, ui::Property property) {
    if (FormWindow* window = WindowOf(component.OwnerForm())) window->Changed(component, property);
}

void ModelBinder::RepaintRequested(ui::Form& form) {
    if (FormWindow* window = WindowOf(form)) window->RepaintNow();
}

// exit, unlike quit, sends no close event to the windows that are still open. Without a running
// loop there is nothing to end (Exec does not start one for a terminated application), and an
// exit then would end the next modal box's loop at once.
void ModelBinder::Terminated() {
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

}  // namespace qtui
