// The roles a screen reader hears for our widgets where Qt's own interfaces guess wrong.
#pragma once

namespace qtui {

// A page window is a window, not a client area; a radio button is a radio button although the
// model, not Qt, keeps its group exclusive. Once per application, after the QApplication.
void InstallAccessibleRoles();

}  // namespace qtui
