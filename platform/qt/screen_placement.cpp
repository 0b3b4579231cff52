// A window's frame is known only once the window system has put the window up, and a window's
// size may be settled only as it is shown: the window is placed when it opens and again when its
// frame or size changes soon after.
#include "platform/qt/screen_placement.hpp"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/os/screen_placement.hpp"

namespace qtui {
namespace {

QMargins MarginsOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// The window system tells a window's frame once the window is up; until then, the frame of
// another window of ours that is up stands in for it.
QMargins FrameMargins(const QWidget& window) {
    const QMargins own = MarginsOf(window);
    if (!own.isNull() || window.windowFlags().testFlag(Qt::FramelessWindowHint)) return own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &window || !other->isVisible()) continue;
        if (const QMargins margins = MarginsOf(*other); !margins.isNull()) return margins;
    }
    return own;
}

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
                // A window system may put a new window's client area at the asked point. Any
                // other move is the user's, who may put the window where they like.
                if (topLeft_) Correct();
                break;
            case QEvent::Resize:
                Correct();
                break;
            default:
                break;
        }
        return false;
    }

  private:
    static constexpr int MaxCorrections = 3;

    // After the window opened: a window system that keeps it elsewhere is not fought for ever.
    void Correct() {
        if (window_.isVisible() && !opening_ && corrections_ < MaxCorrections && Place())
            ++corrections_;
    }

    // True when the window had to be moved or made smaller.
    bool Place() {
        // A maximized or minimized window is the window system's to place.
        if (window_.windowState() &
            (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
            return false;
        const QMargins margins = FrameMargins(window_);
        const QRect inner = window_.geometry();
        const QRect frame = inner.marginsAdded(margins);
        const QPoint asked = topLeft_.value_or(frame.topLeft());
        const QScreen* screen = QGuiApplication::screenAt(asked);
        if (!screen) screen = window_.screen();
        if (!screen) return false;
        const QRect area = screen->availableGeometry();
        const os::WindowFrame placed =
            os::PlaceOnScreen({asked.x(), asked.y(), frame.width(), frame.height()},
                              {area.x(), area.y(), area.width(), area.height()});
        // Set as the geometry inside the frame, which every window system reads alike: a place
        // for the frame of a window not up yet may go to its client area instead.
        const QRect wanted =
            QRect(placed.Left, placed.Top, placed.Width, placed.Height).marginsRemoved(margins);
        if (wanted == inner) return false;
        placing_ = true;
        window_.setGeometry(wanted);
        placing_ = false;
        return window_.geometry() != inner;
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
