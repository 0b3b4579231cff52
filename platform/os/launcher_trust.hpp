// Marks a desktop entry as one the user trusts, so the desktop starts it on a double-click.
#pragma once

#include <string>

namespace os {

// Asks gio to set the file's "metadata::trusted" mark, which file managers that keep such a
// mark check before they start a launcher. Where gio or the desktop's metadata store is
// missing, nothing happens and nothing fails.
void MarkLauncherTrusted(const std::string& path);

}  // namespace os
