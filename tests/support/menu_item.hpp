// A page's menu item by name, for tests that choose menu commands.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/ui/form.hpp"
#include "platform/ui/menu.hpp"

namespace test_support {

// Throws when the page has no menu item of that name.
inline ui::MenuItem& Item(ui::Form& page, const char* name) {
    ui::MenuItem* item = page.Find<ui::MenuItem>(name);
    if (!item) throw std::logic_error(std::string("no menu item ") + name);
    return *item;
}

}  // namespace test_support
