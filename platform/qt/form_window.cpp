// The window of a form. Qt's own activation never reaches the model (a page is activated only
// when the program shows it), and a close box only asks the model, which may refuse.
#include "platform/qt/form_window.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <algorithm>
#include <limits>

#include "platform/qt/accessible_names.hpp"
#include "platform/qt/conversions.hpp"
#include "platform/qt/standard_controls.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/label.hpp"

namespace qtui {
namespace {

// The client area paints the form's colour and runs the form's OnPaint.
class ClientPane : public QWidget {
  public:
    ClientPane(ui::Form& form, QWidget& window) : QWidget(&window), form_(form) {
        setAutoFillBackground(true);
    }

    void RepaintNow() {
        // A repaint asked for from within OnPaint waits for the next paint.
        if (painting_) {
            update();
        } else {
            repaint();
        }
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (!form_.OnPaint || painting_) return;
        painting_ = true;
        form_.Paint();
        painting_ = false;
    }

  private:
    ui::Form& form_;
    bool painting_ = false;
};

int NonNegative(int value) { return std::max(0, value); }

}  // namespace

FormWindow::FormWindow(ui::Form& form, const std::vector<BindingFactory>& factories)
    : form_(form), factories_(factories), client_(new ClientPane(form, *this)) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    ApplyFrame();
    setWindowTitle(WindowTitle(form_.Caption()));
    FormChanged(ui::Property::Color);
    BindMenu();
    BindControls(form_);
    UpdateTabChain();
    UpdateNames();
    ApplyGeometry();

    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    QObject::connect(helpKey, &QShortcut::activated, &context_, [this] { form_.UserHelp(); });
    QObject::connect(qApp, &QApplication::focusChanged, &context_,
                     [this](QWidget*, QWidget* now) { TakeFocus(now); });
    ApplyVisibility();
}

FormWindow::~FormWindow() {
    // The bindings go before the widgets they point to.
    controls_.clear();
    menu_.reset();
}

QWidget* FormWindow::WidgetOf(const ui::Control& control) const {
    const auto found = controls_.find(&control);
    return found == controls_.end() ? nullptr : &found->second->Widget();
}

void FormWindow::Changed(ui::Component& component, ui::Property property) {
    if (&component == &form_) {
        FormChanged(property);
    } else if (const auto found = controls_.find(&component); found != controls_.end()) {
        found->second->Update(property);
        if (property == ui::Property::TabOrder || property == ui::Property::TabStop)
            UpdateTabChain();
        if (property == ui::Property::Bounds || property == ui::Property::Visible)
            FitLabelsBeside(found->second->Control());
        if (ChangesNames(component, property)) UpdateNames();
    } else if (menu_) {
        menu_->Update(component, property);
    }
}

void FormWindow::Added(ui::Component& component) {
    if (auto* control = dynamic_cast<ui::Control*>(&component)) {
        BindControl(*control);
        UpdateTabChain();
        UpdateNames();
    } else if (auto* item = dynamic_cast<ui::MenuItem*>(&component)) {
        if (menu_) menu_->Added(*item);
        ApplyGeometry();  // the first item gives the form its menu bar
    } else if (dynamic_cast<ui::MainMenu*>(&component)) {
        BindMenu();
        ApplyGeometry();
    }
}

void FormWindow::RepaintNow() {
    if (isVisible()) static_cast<ClientPane*>(client_)->RepaintNow();
}

void FormWindow::FormChanged(ui::Property property) {
    switch (property) {
        case ui::Property::Caption:
            setWindowTitle(WindowTitle(form_.Caption()));
            UpdateNames();  // a control that nothing names takes the window's
            break;
        case ui::Property::Bounds:
            ApplyGeometry();
            break;
        case ui::Property::Visible:
            ApplyVisibility();
            break;
        case ui::Property::Active:
            if (form_.Active() && isVisible()) {
                raise();
                activateWindow();
            }
            break;
        case ui::Property::Color:
            ApplyColors(*client_, QPalette::Window, form_.Color(), QPalette::WindowText,
                        form_.Font().Color);
            break;
        case ui::Property::BorderStyle:
        case ui::Property::BorderIcons:
            ApplyFrame();
            ApplyGeometry();
            break;
        case ui::Property::Menu:
            BindMenu();
            ApplyGeometry();
            break;
        case ui::Property::Focus:
            FocusActiveControl();
            break;
        default:
            break;
    }
}

void FormWindow::BindControls(const ui::Container& container) {
    for (const auto& control : container.Controls()) BindControl(*control);
}

void FormWindow::BindControl(ui::Control& control) {
    if (controls_.contains(&control)) return;
    QWidget& host = HostOf(control.Parent());
    std::unique_ptr<ControlBinding> binding;
    for (const BindingFactory& factory : factories_) {
        if ((binding = factory(control, host))) break;
    }
    if (!binding) binding = MakeStandardBinding(control, host);
    binding->UpdateAll();
    ControlBinding& bound = *binding;
    controls_[&control] = std::move(binding);
    if (auto* container = dynamic_cast<ui::Container*>(&control); container && bound.ChildHost())
        BindControls(*container);
}

QWidget& FormWindow::HostOf(const ui::Container& container) const {
    if (auto* control = dynamic_cast<const ui::Control*>(&container)) {
        if (const auto found = controls_.find(control); found != controls_.end()) {
            if (QWidget* host = found->second->ChildHost()) return *host;
        }
    }
    return *client_;
}

void FormWindow::BindMenu() {
    if (menu_ || !form_.Menu()) return;
    menuBar_ = new QMenuBar(this);
    // A desktop-wide menu bar would take the menu out of the window and shift the client area.
    menuBar_->setNativeMenuBar(false);
    menu_ = std::make_unique<MenuBinding>(*form_.Menu(), *menuBar_);
    menuBar_->show();
}

void FormWindow::ApplyFrame() {
    const ui::BorderStyle style = form_.BorderStyle();
    const ui::BorderIcons icons = form_.BorderIcons();
    Qt::WindowFlags flags = Qt::Window;
    if (style == ui::BorderStyle::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (icons.SystemMenu) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (icons.Minimize && style != ui::BorderStyle::Dialog)
                flags |= Qt::WindowMinimizeButtonHint;
            if (icons.Maximize && style == ui::BorderStyle::Sizeable)
                flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    if (flags == windowFlags()) return;
    const bool shown = isVisible();
    setWindowFlags(flags);  // hides the window
    if (shown) show();
}

void FormWindow::ApplyGeometry() {
    ApplyPosition();
    ApplySize();
}

void FormWindow::ApplyPosition() {
    const QPoint position(form_.Left(), form_.Top());
    // A new window's pos() is 0,0 before it has a place: it is moved there all the same, or the
    // window system would choose the place.
    if (userResizing_ || PlacedBySystem() || (pos() == position && testAttribute(Qt::WA_Moved)))
        return;
    positions_.Expect(position);
    move(position);
}

void FormWindow::ApplySize() {
    const QSize size(NonNegative(form_.ClientWidth()),
                     NonNegative(form_.MenuHeight() + form_.ClientHeight()));
    if (PlacedBySystem()) {
        LayOutChildren();
        return;
    }
    if (this->size() != size) sizes_.Expect(size);
    if (form_.BorderStyle() == ui::BorderStyle::Sizeable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(size);
    } else {
        setFixedSize(size);
    }
    LayOutChildren();
}

void FormWindow::LayOutChildren() {
    const int menuHeight = menuBar_ ? std::min(form_.MenuHeight(), height()) : 0;
    if (menuBar_) menuBar_->setGeometry(0, 0, width(), menuHeight);
    client_->setGeometry(0, menuHeight, width(), height() - menuHeight);
}

void FormWindow::ApplyVisibility() {
    if (!form_.Visible()) {
        hide();
        return;
    }
    if (!isVisible() && form_.Position() == ui::FormPosition::ScreenCenter) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            form_.UserMove(area.x() + (area.width() - form_.Width()) / 2,
                           area.y() + (area.height() - form_.Height()) / 2);
        }
    }
    ApplyGeometry();
    show();
    if (form_.Active()) {
        raise();
        activateWindow();
    }
    FocusActiveControl();
}

// Nothing of ours is forced on a window the window system places: moving or resizing a
// maximized window would end its maximized state in Qt alone, and the window system would keep
// that size as the one to restore.
bool FormWindow::PlacedBySystem() const {
    return stateChanging_ ||
           (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

void FormWindow::UpdateTabChain() {
    // The model's tab order holds within each container; a container's place in its parent's
    // order places all of its controls.
    std::vector<QWidget*> chain;
    const auto collect = [&](const auto& self, const ui::Container& container) -> void {
        std::vector<const ui::Control*> ordered;
        for (const auto& control : container.Controls()) ordered.push_back(control.get());
        std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) {
            const auto key = [](const ui::Control* c) {
                return c->TabOrder() < 0 ? std::numeric_limits<int>::max() : c->TabOrder();
            };
            return key(a) < key(b);
        });
        for (const ui::Control* control : ordered) {
            if (auto* inner = dynamic_cast<const ui::Container*>(control)) self(self, *inner);
            const auto found = controls_.find(control);
            if (found != controls_.end() && (found->second->Widget().focusPolicy() & Qt::TabFocus))
                chain.push_back(&found->second->Widget());
        }
    };
    collect(collect, form_);
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// A label's leader stops before the control at its right, which may have moved or come.
void FormWindow::FitLabelsBeside(const ui::Control& control) {
    for (const auto& sibling : control.Parent().Controls()) {
        if (sibling.get() == &control || dynamic_cast<const ui::Label*>(sibling.get()) == nullptr)
            continue;
        if (const auto found = controls_.find(sibling.get()); found != controls_.end())
            found->second->Update(ui::Property::Bounds);
    }
}

// The names follow from the whole page, so a burst of changes (a fill, a new layout) is named
// once, on the event loop's next turn, before a screen reader's question can come in.
void FormWindow::UpdateNames() {
    if (namesPending_) return;
    namesPending_ = true;
    QMetaObject::invokeMethod(
        &context_,
        [this] {
            namesPending_ = false;
            NameControls(form_, [this](const ui::Control& control) { return WidgetOf(control); });
        },
        Qt::QueuedConnection);
}

void FormWindow::FocusActiveControl() {
    const ui::Control* active = form_.ActiveControl();
    if (!active || !isVisible()) return;
    if (QWidget* widget = WidgetOf(*active); widget && !widget->hasFocus())
        widget->setFocus(Qt::OtherFocusReason);
}

void FormWindow::TakeFocus(QWidget* now) {
    if (!now || now->window() != this) return;
    for (const auto& [component, binding] : controls_) {
        if (&binding->Widget() == now && form_.ActiveControl() != &binding->Control()) {
            binding->Control().SetFocus();
            return;
        }
    }
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The model decides: it hides the form, keeps it, or ends the program.
    event->ignore();
    form_.UserClose();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    LayOutChildren();
    // The widget's own size, not the event's: a window system's event may carry a stale one.
    if (!event->spontaneous() || sizes_.IsEcho(size())) return;
    const int frameWidth = form_.Width() - form_.ClientWidth();
    const int frameHeight = form_.Height() - form_.ClientHeight();
    const int clientHeight = height() - form_.MenuHeight();
    // The model may keep or change the size, and its change comes back here. Its position is
    // not applied meanwhile: in mid-resize the window system may report a position that is not
    // the frame's, and the window would jump; a real move arrives as a move event of its own.
    userResizing_ = true;
    form_.UserResize(width() + frameWidth, clientHeight + frameHeight);
    userResizing_ = false;
    ApplySize();
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const Qt::WindowStates state = windowState();
    // The window system itself puts a restored window back at its size and place; a geometry
    // of ours sent now would go with the maximized window's place and frame.
    stateChanging_ = true;
    if (state & Qt::WindowMinimized) {
        form_.UserWindowState(ui::WindowState::Minimized);
    } else if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        form_.UserWindowState(ui::WindowState::Maximized);
    } else {
        form_.UserWindowState(ui::WindowState::Normal);
    }
    stateChanging_ = false;
}

void FormWindow::moveEvent(QMoveEvent* event) {
    if (!event->spontaneous() || positions_.IsEcho(pos())) return;
    form_.UserMove(pos().x(), pos().y());
}

}  // namespace qtui
