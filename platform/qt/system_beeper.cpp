// The beep through Qt, which asks the window system for its own.
#include "platform/qt/system_beeper.hpp"

#include <QApplication>

namespace qtui {

void SystemBeeper::Beep() { QApplication::beep(); }

}  // namespace qtui
