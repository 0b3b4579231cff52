// One form of the model as a top-level window: menu bar, client area, controls, frame events.
#pragma once

#include <QMenuBar>
#include <QWidget>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/qt/control_binding.hpp"
#include "platform/qt/echo_filter.hpp"
#include "platform/qt/menu_binding.hpp"
#include "platform/ui/form.hpp"

namespace qtui {

// The window's size is the model's client area plus its menu bar; its position is the model's
// outer frame. The user's close box, resizing and moving go to the model, which decides; a
// maximized or minimized window's place and size are the window system's.
class FormWindow : public QWidget {
  public:
    FormWindow(ui::Form& form, const std::vector<BindingFactory>& factories);
    ~FormWindow() override;

    ui::Form& Form() const { return form_; }
    QWidget& ClientArea() const { return *client_; }
    // The widget that shows a control of this form, or none.
    QWidget* WidgetOf(const ui::Control& control) const;

    void Changed(ui::Component& component, ui::Property property);
    void Added(ui::Component& component);
    void RepaintNow();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void FormChanged(ui::Property property);
    void BindControls(const ui::Container& container);
    void BindControl(ui::Control& control);
    QWidget& HostOf(const ui::Container& container) const;
    void BindMenu();
    void ApplyFrame();
    void ApplyGeometry();  // position and size
    void ApplyPosition();
    void ApplySize();
    void ApplyVisibility();
    bool PlacedBySystem() const;
    void LayOutChildren();
    void UpdateTabChain();
    void FitLabelsBeside(const ui::Control& control);
    void UpdateNames();
    void FocusActiveControl();
    void TakeFocus(QWidget* now);

    ui::Form& form_;
    const std::vector<BindingFactory>& factories_;
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    std::unique_ptr<MenuBinding> menu_;
    std::unordered_map<const ui::Component*, std::unique_ptr<ControlBinding>> controls_;
    EchoFilter<QSize> sizes_;
    EchoFilter<QPoint> positions_;
    bool userResizing_ = false;
    bool stateChanging_ = false;
    bool namesPending_ = false;
    // Outlives nothing of the window: connections to the application end with the members.
    QObject context_;
};

}  // namespace qtui
