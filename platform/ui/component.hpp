// The base of everything on a form (the form itself, controls, menus): a name and change notices.
#pragma once

#include <string>

#include "platform/ui/properties.hpp"

namespace ui {

class Application;
class Form;

class Component {
  public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    const std::string& Name() const { return name_; }
    Application& App() const { return app_; }
    virtual Form& OwnerForm() = 0;
    // Set once the backend has been told about the component; changes are reported from then on.
    bool Announced() const { return announced_; }

  protected:
    Component(Application& app, std::string name) : app_(app), name_(std::move(name)) {}
    // Tells the observers that property p of this component has a new value.
    void Changed(Property p);

  private:
    friend class Form;
    Application& app_;
    std::string name_;
    bool announced_ = false;
};

}  // namespace ui
