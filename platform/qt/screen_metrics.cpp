// Screen size from the primary QScreen; without a screen the size is 0.
#include "platform/qt/screen_metrics.hpp"

#include <QGuiApplication>
#include <QScreen>

#include "platform/ui/form.hpp"

namespace qtui {

// The screen's whole geometry, panels and docks included; AvailableArea gives the part left free
// of them.
int QtScreenMetrics::ScreenWidth() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

int QtScreenMetrics::ScreenHeight() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

// Taken from the model's frame, not asked of Qt, so the model's layout and this agree.
int QtScreenMetrics::MenuHeight() const { return ui::FrameMetrics::MenuBarHeight; }

os::ScreenArea QtScreenMetrics::AvailableArea() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect area = screen->availableGeometry();
    // The origin is kept: with a panel at the top, the free area may start below 0.
    return {area.x(), area.y(), area.width(), area.height()};
}

}  // namespace qtui
