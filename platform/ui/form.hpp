// A top-level window of the program with its controls, menu, frame and events.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/control.hpp"
#include "platform/ui/menu.hpp"

namespace ui {

// The frame the model assumes around a form's client area, so that Width/Height (the outer frame)
// and ClientWidth/ClientHeight agree with what the backend draws: a title bar of 19 pixels, a
// menu bar of 20 and borders of 3 (single, dialog) or 4 (sizeable) pixels on every side.
struct FrameMetrics {
    static constexpr int CaptionHeight = 19;
    static constexpr int MenuBarHeight = 20;
    static constexpr int SingleBorder = 3;
    static constexpr int DialogBorder = 3;
    static constexpr int SizeableBorder = 4;
};

// Handed to a form's constructor; only Application::CreateForm makes one.
class FormInit {
  public:
    Application& App() const { return app_; }
    const std::string& Name() const { return name_; }

  private:
    friend class Application;
    FormInit(Application& app, std::string name) : app_(app), name_(std::move(name)) {}
    Application& app_;
    std::string name_;
};

class Form : public Component, public Container {
  public:
    Form(const FormInit& init, std::string className);
    ~Form() override;

    Form& OwnerForm() override { return *this; }
    const std::string& ClassName() const { return className_; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    // The outer frame, in screen pixels.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
    void SetTop(int top) { SetBounds(left_, top, width_, height_); }
    void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
    void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
    // A change of size asks OnCanResize first and runs OnResize after; a move runs neither.
    void SetBounds(int left, int top, int width, int height);

    // The client area: the outer frame less borders, title bar and menu bar. Setting it keeps the
    // frame of the moment, so give the form its border style and menu first.
    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    void SetClientSize(int width, int height);
    int BorderWidth() const;
    int TitleHeight() const;
    int MenuHeight() const;

    ui::BorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(ui::BorderStyle style);
    ui::BorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(ui::BorderIcons icons);
    // Normal, or minimized or maximized by the window system, which then owns the window's place
    // and size: the form keeps its own place, and the size it returns to when restored.
    ui::WindowState WindowState() const { return windowState_; }
    int NormalWidth() const {
        return windowState_ == ui::WindowState::Normal ? width_ : normalWidth_;
    }
    int NormalHeight() const {
        return windowState_ == ui::WindowState::Normal ? height_ : normalHeight_;
    }
    // ScreenCenter: the backend centres the form when it shows it and reports where with UserMove.
    FormPosition Position() const { return position_; }
    void SetPosition(FormPosition position);

    ui::Color Color() const { return color_; }
    void SetColor(ui::Color color);
    const ui::Font& Font() const { return font_; }
    void SetFont(const ui::Font& font);
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int context);
    const std::string& HelpFile() const { return helpFile_; }
    void SetHelpFile(std::string file);

    MainMenu* Menu() const { return menu_.get(); }
    // Creates the form's main menu (one per form).
    MainMenu& AddMenu(std::string name);

    bool Visible() const { return visible_; }
    bool Active() const;
    // Shows the form; when it is not the active form it becomes active and OnActivate runs.
    void Show();
    // Hides the form (OnHide); a hidden form is not active.
    void Hide();
    // OnCloseQuery may refuse; otherwise OnClose runs, then the form hides, or, for the main
    // form, the application terminates. Returns whether it closed.
    bool Close();
    // Asks the backend to paint the form now.
    void Repaint();
    // The window system paints the form: OnPaint through the exception guard.
    void Paint();

    Control* ActiveControl() const { return activeControl_; }
    // A control or menu item of this form by name, or nothing.
    Component* FindComponent(std::string_view name);
    template <class T>
    T* Find(std::string_view name) {
        return dynamic_cast<T*>(FindComponent(name));
    }

    // Runs once the form and its controls are complete, through the exception guard.
    std::function<void()> OnCreate;
    std::function<void()> OnActivate;
    std::function<void()> OnHide;
    std::function<void(bool& canClose)> OnCloseQuery;
    std::function<void()> OnClose;
    // Before every change of size, with the proposed outer width and height, which it may change.
    std::function<void(int& newWidth, int& newHeight, bool& resize)> OnCanResize;
    std::function<void()> OnResize;
    std::function<void()> OnPaint;

    // The user's actions in the window, each through the exception guard. A maximized form takes
    // the window system's size (its page is laid out in it), a minimized one no size; neither
    // takes the window system's place.
    void UserClose();
    void UserResize(int width, int height);
    void UserMove(int left, int top);
    // The window system maximized, minimized or restored the window; restored, the form has its
    // normal size again.
    void UserWindowState(ui::WindowState state);
    // The help key: Application::OnHelp with the form's help file (else the application's) and
    // its help context.
    void UserHelp();

    Form& ContainerForm() override { return *this; }
    ui::Color ContainerColor() const override { return color_; }
    const ui::Font& ContainerFont() const override { return font_; }

  private:
    friend class Application;
    friend class Container;
    friend class Control;
    friend class MenuParent;
    // Marks the form and everything on it as known to the backend.
    void AnnounceAll();
    // A component added to an announced form is announced at once.
    void Added(Component& component);
    // Marks a component and everything on it as announced; tell: report it as added.
    void Announce(Component& component, bool tell);
    void SetActiveControl(Control* control);
    void ApplyBounds(int left, int top, int width, int height);

    std::string className_;
    std::string caption_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    ui::BorderStyle borderStyle_ = ui::BorderStyle::Sizeable;
    ui::BorderIcons borderIcons_;
    FormPosition position_ = FormPosition::Designed;
    ui::WindowState windowState_ = ui::WindowState::Normal;
    int normalWidth_ = 0;
    int normalHeight_ = 0;
    ui::Color color_ = clBtnFace;
    ui::Font font_;
    int helpContext_ = 0;
    std::string helpFile_;
    std::unique_ptr<MainMenu> menu_;
    bool visible_ = false;
    Control* activeControl_ = nullptr;
};

}  // namespace ui
