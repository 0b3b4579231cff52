// Change notices of components.
#include "platform/ui/component.hpp"

#include "platform/ui/application.hpp"

namespace ui {

void Component::Changed(Property p) {
    if (!announced_) return;
    app_.Notify([&](Observer& observer) { observer.PropertyChanged(*this, p); });
}

}  // namespace ui
