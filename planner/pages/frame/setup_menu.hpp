// The Setup menu of pages 1 to 8 and the menu-bar items that lead straight to another page.
#pragma once

#include <string>

#include "platform/ui/menu.hpp"

namespace pages {

class Page;

// Appends "Setup1" "&Setup" with the six setup pages. Each item leaves through the page's
// validated exit; on a setup page its own item is checked and disabled.
ui::MenuItem& AddSetupMenu(Page& page);

// The menu bar of a setup page: "&Graph", "&Setup", "&Plan", "&Window"; where the page starts
// its bar with a command of its own, that comes first and "&Setup" before "&Graph".
enum class SetupBarOrder { GraphFirst, SetupFirst };
void AddSetupPageMenus(Page& page, SetupBarOrder order);

// A menu-bar command that leaves through the page's validated exit to page target.
ui::MenuItem& AddExitItem(Page& page, std::string name, std::string caption, int target);

}  // namespace pages
