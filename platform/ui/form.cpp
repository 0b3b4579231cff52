// Forms: frame and client area, showing, activation, closing and the user's window actions.
#include "platform/ui/form.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/ui/application.hpp"

namespace ui {

namespace {

// Searches depth first: each item is checked before its own sub-items, so the first match in that
// order wins. Returns nullptr when no item in the tree has the name.
Component* FindIn(const MenuParent& parent, std::string_view name) {
    for (const auto& item : parent.Items()) {
        if (item->Name() == name) return item.get();
        if (Component* found = FindIn(*item, name)) return found;
    }
    return nullptr;
}

// Searches controls the same way. A control that is itself a Container, such as a group box or a
// panel, is searched inside before its next sibling. Menus are not reached from here;
// FindComponent searches them on its own.
Component* FindIn(const Container& container, std::string_view name) {
    for (const auto& control : container.Controls()) {
        if (control->Name() == name) return control.get();
        if (const auto* inner = dynamic_cast<const Container*>(control.get())) {
            if (Component* found = FindIn(*inner, name)) return found;
        }
    }
    return nullptr;
}

}  // namespace

Form::Form(const FormInit& init, std::string className)
    : Component(init.App(), init.Name()), className_(std::move(className)) {}

Form::~Form() = default;

void Form::SetCaption(std::string caption) {
    // An equal value returns early, so observers hear only real changes. The other setters follow
    // the same pattern.
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Changed(Property::Caption);
}

void Form::SetBounds(int left, int top, int width, int height) {
    ApplyBounds(left, top, width, height);
}

// SetBounds and the User* calls share this. Only a change of size asks OnCanResize, which may
// rewrite the proposed size or refuse it. A refusal restores the current size but keeps the new
// place. Example: width_ is 100, left_ is 0, and the call asks for left 10, width 80 with a
// refusal. The result is left 10, width 100: a Bounds notice, but no AlignControls or OnResize.
void Form::ApplyBounds(int left, int top, int width, int height) {
    if ((width != width_ || height != height_) && OnCanResize) {
        bool resize = true;
        OnCanResize(width, height, resize);
        if (!resize) {
            width = width_;
            height = height_;
        }
    }
    // The clamp comes after the handler, so a handler that proposes a negative size also ends at
    // 0.
    width = std::max(width, 0);
    height = std::max(height, 0);
    // resized is taken from the final values, so a handler that sets the current size back turns
    // the call into a pure move.
    const bool resized = width != width_ || height != height_;
    if (!resized && left == left_ && top == top_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Changed(Property::Bounds);
    // Controls are realigned before OnResize runs, so the handler already sees them in the new
    // client area.
    if (resized) {
        AlignControls();
        if (OnResize) OnResize();
    }
}

// This is the border thickness on each side. The trailing return covers a value outside the enum.
int Form::BorderWidth() const {
    switch (borderStyle_) {
        case ui::BorderStyle::None:
            return 0;
        case ui::BorderStyle::Single:
            return FrameMetrics::SingleBorder;
        case ui::BorderStyle::Dialog:
            return FrameMetrics::DialogBorder;
        case ui::BorderStyle::Sizeable:
            return FrameMetrics::SizeableBorder;
    }
    return 0;
}

int Form::TitleHeight() const {
    return borderStyle_ == ui::BorderStyle::None ? 0 : FrameMetrics::CaptionHeight;
}

// A menu without items takes no row. MenuParent::Add realigns when the first menu-bar item
// arrives.
int Form::MenuHeight() const {
    return menu_ && !menu_->Items().empty() ? FrameMetrics::MenuBarHeight : 0;
}

int Form::ClientWidth() const { return std::max(width_ - 2 * BorderWidth(), 0); }

// Example: a Sizeable form 200 high with a filled menu bar gives 200 - 8 - 19 - 20 = 153. A frame
// smaller than its decoration gives 0.
int Form::ClientHeight() const {
    return std::max(height_ - 2 * BorderWidth() - TitleHeight() - MenuHeight(), 0);
}

void Form::SetClientWidth(int width) { SetClientSize(width, ClientHeight()); }

void Form::SetClientHeight(int height) { SetClientSize(ClientWidth(), height); }

// The frame as it is now is added to the wanted size, and SetBounds still lets OnCanResize change
// the result. Example: a Single border with no menu and a client of 200x100 gives a frame of
// 206x125.
void Form::SetClientSize(int width, int height) {
    SetBounds(left_, top_, width + 2 * BorderWidth(),
              height + 2 * BorderWidth() + TitleHeight() + MenuHeight());
}

// width_ and height_ stay, so there is no Bounds notice and no OnResize, only a realignment.
void Form::SetBorderStyle(ui::BorderStyle style) {
    if (style == borderStyle_) return;
    borderStyle_ = style;
    Changed(Property::BorderStyle);
    AlignControls();  // the frame keeps its size, the client area changes
}

void Form::SetBorderIcons(ui::BorderIcons icons) {
    if (icons == borderIcons_) return;
    borderIcons_ = icons;
    Changed(Property::BorderIcons);
}

void Form::SetPosition(FormPosition position) {
    if (position == position_) return;
    position_ = position;
    Changed(Property::Position);
}

// Color and Font also pass through InheritedChanged after the form's own notice; the other setters
// only call Changed.
void Form::SetColor(ui::Color color) {
    if (color == color_) return;
    color_ = color;
    Changed(Property::Color);
    InheritedChanged(Property::Color);
}

void Form::SetFont(const ui::Font& font) {
    if (font == font_) return;
    font_ = font;
    Changed(Property::Font);
    InheritedChanged(Property::Font);
}

void Form::SetHelpContext(int context) {
    if (context == helpContext_) return;
    helpContext_ = context;
    Changed(Property::HelpContext);
}

void Form::SetHelpFile(std::string file) {
    if (file == helpFile_) return;
    helpFile_ = std::move(file);
    Changed(Property::HelpFile);
}

// A second call throws std::logic_error and leaves the first menu untouched. Added announces the
// menu only if the form is already announced. MenuHeight stays 0 until the menu gets an item.
MainMenu& Form::AddMenu(std::string name) {
    if (menu_) throw std::logic_error("form " + Name() + " has a main menu already");
    menu_.reset(new MainMenu(*this, std::move(name)));
    Added(*menu_);
    Changed(Property::Menu);
    AlignControls();
    return *menu_;
}

// Activity is not stored on the form; it is whatever Application::ActiveForm returns.
bool Form::Active() const { return App().ActiveForm() == this; }

// A visible form that is not active still becomes active here, and OnActivate runs.
void Form::Show() {
    if (!visible_) {
        visible_ = true;
        Changed(Property::Visible);
    }
    if (!Active()) {
        App().SetActiveForm(this);
        if (OnActivate) OnActivate();
    }
}

// An already hidden form returns early, so OnHide runs once per hide. The application's active
// form is cleared only when it is this form.
void Form::Hide() {
    if (!visible_) return;
    visible_ = false;
    Changed(Property::Visible);
    if (Active()) App().SetActiveForm(nullptr);
    if (OnHide) OnHide();
}

// canClose starts true, so without a handler the form closes. The main form is not hidden here:
// Terminate is called in place of Hide.
bool Form::Close() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(canClose);
    if (!canClose) return false;
    if (OnClose) OnClose();
    if (App().MainForm() == this) {
        App().Terminate();
    } else {
        Hide();
    }
    return true;
}

// Nothing is requested before the form is announced, since observers get no notice about a
// component before that.
void Form::Repaint() {
    if (!Announced()) return;
    App().Notify([&](Observer& observer) { observer.RepaintRequested(*this); });
}

// Unlike Repaint, this runs the handler itself instead of asking observers.
void Form::Paint() { App().RunGuarded(OnPaint); }

// Controls come first, then the main menu itself, then its items. A control that shares a name
// with a menu item is therefore the one found.
Component* Form::FindComponent(std::string_view name) {
    if (Component* found = FindIn(static_cast<const Container&>(*this), name)) return found;
    if (menu_) {
        if (menu_->Name() == name) return menu_.get();
        return FindIn(*menu_, name);
    }
    return nullptr;
}

// An exception from OnCloseQuery or OnClose ends in the exception guard. Close's result is
// dropped.
void Form::UserClose() {
    App().RunGuarded([&] { Close(); });
}

// A minimized form ignores the reported size. Maximized and normal forms take it but keep their
// own place.
void Form::UserResize(int width, int height) {
    if (windowState_ == ui::WindowState::Minimized) return;
    // Example: the user drags the width to 500 and OnCanResize refuses while width_ is 400. width_
    // 400 differs from 500, so a further Bounds notice tells the observer to put the window back.
    App().RunGuarded([&] { ApplyBounds(left_, top_, width, height); });
    // The window has the size the user dragged; bring it back in step when the model differs.
    if (width_ != width || height_ != height) Changed(Property::Bounds);
}

// A move is taken only in the Normal state; while maximized or minimized the form keeps its place.
void Form::UserMove(int left, int top) {
    if (windowState_ != ui::WindowState::Normal) return;
    App().RunGuarded([&] { ApplyBounds(left, top, width_, height_); });
    if (left_ != left || top_ != top) Changed(Property::Bounds);
}

// The size is saved only on leaving Normal, so Maximized followed by Minimized keeps the size from
// before maximizing. Example: a form normal at 400x300 is maximized, then UserResize gives
// 1024x768. Restoring applies 400x300 through ApplyBounds, so OnCanResize and OnResize run.
void Form::UserWindowState(ui::WindowState state) {
    if (state == windowState_) return;
    if (windowState_ == ui::WindowState::Normal) {
        normalWidth_ = width_;
        normalHeight_ = height_;
    }
    windowState_ = state;
    if (state == ui::WindowState::Normal)
        App().RunGuarded([&] { ApplyBounds(left_, top_, normalWidth_, normalHeight_); });
}

// A non-empty form help file wins over the application's. The context is passed as it is, even 0.
// Nothing happens without Application::OnHelp.
void Form::UserHelp() {
    App().RunGuarded([&] {
        if (App().OnHelp)
            App().OnHelp(helpFile_.empty() ? App().HelpFile() : helpFile_, helpContext_);
    });
}

// tell is false because the whole form is reported by FormCreated, not item by item through
// ComponentAdded.
void Form::AnnounceAll() { Announce(*this, false); }

// Before announcement nothing happens here; AnnounceAll marks the component later along with the
// rest.
void Form::Added(Component& component) {
    if (Announced()) Announce(component, true);
}

void Form::SetActiveControl(Control* control) {
    if (control == activeControl_) return;
    activeControl_ = control;
    Changed(Property::Focus);
}

// Walks parents before their children: a container's controls, a form's menu, a menu's or item's
// items. Example: a form with a panel yields the form, the panel, the panel's controls, then the
// menu and its items. When tell is set, each one is reported in that order.
void Form::Announce(Component& component, bool tell) {
    component.announced_ = true;
    if (tell) {
        App().Notify([&](Observer& observer) { observer.ComponentAdded(component); });
    }
    if (auto* container = dynamic_cast<Container*>(&component)) {
        for (const auto& control : container->Controls()) Announce(*control, tell);
    }
    if (auto* form = dynamic_cast<Form*>(&component); form && form->menu_) {
        Announce(*form->menu_, tell);
    }
    if (auto* parent = dynamic_cast<MenuParent*>(&component)) {
        for (const auto& item : parent->Items()) Announce(*item, tell);
    }
}

}  // namespace ui
