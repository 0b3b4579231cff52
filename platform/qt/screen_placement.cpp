// A window's frame is known only once the window system has put the window up, and a window's
// size may be settled only as it is shown: the window is placed when it opens and again when its
// frame or size changes soon after.
#include "platform/qt/screen_placement.hpp"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/os/screen_placement.hpp"

namespace qtui {
namespace {

class ScreenPlacement : public QObject {
  public:
    ScreenPlacement(QWidget& window, std::optional<QPoint> topLeft)
        : QObject(&window), window_(window), topLeft_(topLeft) {
        // A window placed by the program is not placed again by Qt.
        if (topLeft) window.move(*topLeft);
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (placing_) return false;  // the echo of our own move or resize
        switch (event->type()) {
            case QEvent::Show:
                // Qt settles the size and place of a window that opens (a dialog centred, a
                // box fitted to its text) before it tells the window's parent it is shown.
                opening_ = true;
                break;
            case QEvent::ShowToParent:
                opening_ = false;
                corrections_ = 0;
                Place();
                break;
            case QEvent::Move:
            case QEvent::Resize:
                // A window system that keeps the window elsewhere is not fought for ever.
                if (window_.isVisible() && !opening_ && corrections_ < MaxCorrections && Place())
                    ++corrections_;
                break;
            default:
                break;
        }
        return false;
    }

  private:
    static constexpr int MaxCorrections = 3;

    // True when the window had to be moved or made smaller.
    bool Place() {
        // A maximized or minimized window is the window system's to place.
        if (window_.windowState() &
            (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
            return false;
        const QRect frame = window_.frameGeometry();
        const QPoint asked = topLeft_.value_or(frame.topLeft());
        const QScreen* screen = QGuiApplication::screenAt(asked);
        if (!screen) screen = window_.screen();
        if (!screen) return false;
        const QRect area = screen->availableGeometry();
        const os::WindowFrame placed =
            os::PlaceOnScreen({asked.x(), asked.y(), frame.width(), frame.height()},
                              {area.x(), area.y(), area.width(), area.height()});
        placing_ = true;
        const QSize before = window_.size();
        // The frame's borders and title bar stay as they are: the rest is cut.
        window_.resize(before.width() - (frame.width() - placed.Width),
                       before.height() - (frame.height() - placed.Height));
        bool changed = window_.size() != before;
        if (window_.frameGeometry().topLeft() != QPoint(placed.Left, placed.Top)) {
            window_.move(placed.Left, placed.Top);
            changed = true;
        }
        placing_ = false;
        return changed;
    }

    QWidget& window_;
    std::optional<QPoint> topLeft_;
    int corrections_ = 0;
    bool opening_ = false;
    bool placing_ = false;
};

}  // namespace

void KeepOnScreen(QWidget& window, std::optional<QPoint> topLeft) {
    new ScreenPlacement(window, topLeft);  // the window owns it
}

}  // namespace qtui
