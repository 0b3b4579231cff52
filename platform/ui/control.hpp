// Controls and the containers that hold them (a form, a panel, a group box).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/color.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/font.hpp"

namespace ui {

class Container;
class Control;

// Handed to a control's constructor; only Container::Add makes one, so every control has a parent.
class ControlInit {
  public:
    Container& Parent() const { return parent_; }
    const std::string& Name() const { return name_; }

  private:
    friend class Container;
    ControlInit(Container& parent, std::string name) : parent_(parent), name_(std::move(name)) {}
    Container& parent_;
    std::string name_;
};

class Container {
  public:
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    virtual ~Container() = default;

    // Creates a child control, owned by this container: T(const ControlInit&, args...).
    template <class T, class... Args>
    T& Add(std::string name, Args&&... args) {
        auto control = std::unique_ptr<T>(
            new T(ControlInit(*this, std::move(name)), std::forward<Args>(args)...));
        T& added = *control;
        Adopt(std::move(control));
        return added;
    }
    // In creation order.
    const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    virtual Form& ContainerForm() = 0;
    // What a child with ParentColor / ParentFont shows.
    virtual ui::Color ContainerColor() const = 0;
    virtual const ui::Font& ContainerFont() const = 0;

  protected:
    Container() = default;
    // Children aligned to the client area follow its size.
    void AlignControls();
    // The container's colour or font changed: tell the children that take it over.
    void InheritedChanged(Property property);

  private:
    friend class Control;
    void Adopt(std::unique_ptr<Control> control);
    std::vector<std::unique_ptr<Control>> controls_;
};

class Control : public Component {
  public:
    Container& Parent() const { return parent_; }
    Form& OwnerForm() override;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
    void SetTop(int top) { SetBounds(left_, top, width_, height_); }
    void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
    void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
    void SetBounds(int left, int top, int width, int height);
    ui::Align Align() const { return align_; }
    void SetAlign(ui::Align align);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Visible and enabled together with every container up to the form: the user can reach it.
    bool Usable() const;

    // -1 for controls that take no focus (labels).
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop);
    void SetFocus();
    bool Focused();

    // The colour and font shown: the parent's while ParentColor / ParentFont is set; setting
    // Color or Font clears it.
    ui::Color Color() const;
    void SetColor(ui::Color color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool parentColor);
    const ui::Font& Font() const;
    void SetFont(const ui::Font& font);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);

    const std::string& Hint() const { return hint_; }
    bool ShowHint() const { return showHint_; }
    void SetHint(std::string hint);
    void SetShowHint(bool showHint);

    // What a screen reader calls a control that nothing on the page names: empty leaves the
    // name to the backend's rule (the label beside it, its column's heading).
    const std::string& AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(std::string name);

  protected:
    enum class Focusable { No, Yes };
    Control(const ControlInit& init, Focusable focusable, ui::Color ownColor, bool parentColor);
    // Runs a handler the user's action fires, through the application's exception guard.
    void RunUserAction(const std::function<void()>& action);

  private:
    friend class Container;
    // Tells the observers, and the children that take the colour or font over.
    void LookChanged(Property property);

    Container& parent_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    ui::Align align_ = ui::Align::None;
    bool visible_ = true;
    bool enabled_ = true;
    int tabOrder_ = -1;
    bool tabStop_ = false;
    ui::Color color_;
    bool parentColor_ = true;
    ui::Font font_;
    bool parentFont_ = true;
    std::string hint_;
    bool showHint_ = false;
    std::string accessibleName_;
};

}  // namespace ui
