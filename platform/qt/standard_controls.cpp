// Each built-in control kind as a Qt widget; user actions go to the model, which fires the
// events, and the widget then shows what the model holds.
#include "platform/qt/standard_controls.hpp"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "platform/qt/command_key_filter.hpp"
#include "platform/qt/control_rows.hpp"
#include "platform/qt/conversions.hpp"
#include "platform/qt/string_grid_binding.hpp"
#include "platform/ui/buttons.hpp"
#include "platform/ui/caption_text.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/panels.hpp"
#include "platform/ui/text_controls.hpp"

namespace qtui {
namespace {

// Kinds whose binding holds its typed widget beside the base's generic one.
template <class Model, class Shown>
class TypedBinding : public ControlBinding {
  public:
    TypedBinding(Model& model, Shown& widget)
        : ControlBinding(model, widget), model_(model), view_(widget) {}

  protected:
    Model& model_;
    Shown& view_;
};

Qt::Alignment LabelAlignment(ui::Alignment alignment) {
    switch (alignment) {
        case ui::Alignment::RightJustify:
            return Qt::AlignRight | Qt::AlignTop;
        case ui::Alignment::Center:
            return Qt::AlignHCenter | Qt::AlignTop;
        case ui::Alignment::LeftJustify:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

class LabelBinding : public TypedBinding<ui::Label, QLabel> {
  public:
    LabelBinding(ui::Label& label, QWidget& parent) : TypedBinding(label, *new QLabel(&parent)) {
        view_.setTextFormat(Qt::PlainText);
    }

  protected:
    bool UpdateOwn(ui::Property property) override {
        switch (property) {
            case ui::Property::Caption:
                // A label shows its accelerator as plain text: "&&" is one "&".
                view_.setText(ToQString(ui::StripAccelerator(model_.Caption())));
                break;
            case ui::Property::Alignment:
                view_.setAlignment(LabelAlignment(model_.Alignment()));
                return true;
            case ui::Property::WordWrap:
                view_.setWordWrap(model_.WordWrap());
                break;
            case ui::Property::Font:
            case ui::Property::Color:
                UpdateLook();
                break;
            case ui::Property::Bounds:
            case ui::Property::AutoSize:
                break;
            default:
                return false;
        }
        Fit();
        return true;
    }

  private:
    // An auto-sized label fits its text (a wrapping one keeps its width); the model keeps the
    // bounds it was given.
    void Fit() {
        QSize size(std::max(0, model_.Width()), std::max(0, model_.Height()));
        if (model_.AutoSize()) {
            size = model_.WordWrap() ? QSize(size.width(), view_.heightForWidth(size.width()))
                                     : view_.sizeHint();
        }
        if (!model_.WordWrap()) size.setWidth(ShownWidth(size.width()));
        view_.setGeometry(QRect(QPoint(model_.Left(), model_.Top()), size));
    }

    // A label's leader stops a small gap before the control at its right, after a whole
    // character, so no dot runs under that control or shows cut in half; the text stays whole.
    int ShownWidth(int width) const {
        constexpr int Gap = 4;
        const ui::Control* right = ControlAtRightOf(model_);
        if (right == nullptr) return width;
        const int room = std::max(0, right->Left() - Gap - model_.Left());
        const QFontMetrics metrics(view_.font());
        const QString text = view_.text();
        if (room >= width || metrics.horizontalAdvance(text) <= room) return width;
        // The longest start of the text that fits.
        qsizetype fits = 0;
        qsizetype over = text.size();
        while (over - fits > 1) {
            const qsizetype middle = (fits + over) / 2;
            (metrics.horizontalAdvance(text.left(middle)) <= room ? fits : over) = middle;
        }
        return metrics.horizontalAdvance(text.left(fits));
    }
};

// Keeps whatever reaches the edit (typing, pasting, dropping) to what the model keeps, by the
// model's own rule in its order (characters dropped first, then the length cut), so the widget
// never shows what the model would not keep. The widget's own length limit stays at its largest:
// it would cut a paste before the characters are dropped.
class ModelTextValidator : public QValidator {
  public:
    ModelTextValidator(const ui::TextControl& model, QObject* parent)
        : QValidator(parent), model_(model) {}

    State validate(QString& input, int& pos) const override {
        const auto kept = [this](const QString& text) {
            return ToQString(model_.Kept(ToStdString(text)));
        };
        const QString whole = kept(input);
        // The cursor stays after what was kept before it; the cut may have taken that too.
        pos = static_cast<int>(std::min(kept(input.left(pos)).size(), whole.size()));
        input = whole;
        return Acceptable;
    }

  private:
    const ui::TextControl& model_;
};

// An edit and a memo share what text controls have; they differ in how the text is shown.
class EditBinding : public TypedBinding<ui::Edit, QLineEdit> {
  public:
    EditBinding(ui::Edit& edit, QWidget& parent) : TypedBinding(edit, *new QLineEdit(&parent)) {
        view_.setValidator(new ModelTextValidator(model_, &view_));
        KeepCommandKeysOutOfText(view_);
        QObject::connect(&view_, &QLineEdit::textEdited, &Context(), [this](const QString& text) {
            model_.UserType(ToStdString(text));
            UpdateOwn(ui::Property::Text);  // the model may have refused or replaced it
        });
    }

  protected:
    bool UpdateOwn(ui::Property property) override {
        switch (property) {
            case ui::Property::Text:
                if (view_.text() != ToQString(model_.Text()))
                    view_.setText(ToQString(model_.Text()));
                return true;
            case ui::Property::ReadOnly:
                view_.setReadOnly(model_.ReadOnly());
                return true;
            case ui::Property::MaxLength:
            case ui::Property::Characters:
                return true;  // the validator asks the model
            default:
                return false;
        }
    }
    void UpdateLook() override { ApplyLook(QPalette::Base, QPalette::Text, false); }
};

// The model keeps a memo's lines ended by CR LF; the widget knows only LF.
std::string MemoText(const QString& shown) {
    return ToStdString(QString(shown).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
}

Qt::ScrollBarPolicy BarPolicy(bool shown) {
    return shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
}

class MemoBinding : public TypedBinding<ui::Memo, QPlainTextEdit> {
  public:
    MemoBinding(ui::Memo& memo, QWidget& parent)
        : TypedBinding(memo, *new QPlainTextEdit(&parent)) {
        KeepCommandKeysOutOfText(view_);
        QObject::connect(&view_, &QPlainTextEdit::textChanged, &Context(), [this] {
            if (settingText_) return;
            model_.UserType(MemoText(view_.toPlainText()));
            UpdateOwn(ui::Property::Text);
        });
    }

  protected:
    bool UpdateOwn(ui::Property property) override {
        switch (property) {
            case ui::Property::Text:
                if (view_.toPlainText() != ToQStringLf(model_.Text())) {
                    settingText_ = true;
                    view_.setPlainText(ToQStringLf(model_.Text()));
                    settingText_ = false;
                }
                return true;
            case ui::Property::ReadOnly:
                view_.setReadOnly(model_.ReadOnly());
                return true;
            case ui::Property::ScrollBars: {
                const ui::ScrollStyle bars = model_.ScrollBars();
                using S = ui::ScrollStyle;
                view_.setVerticalScrollBarPolicy(BarPolicy(bars == S::Vertical || bars == S::Both));
                view_.setHorizontalScrollBarPolicy(
                    BarPolicy(bars == S::Horizontal || bars == S::Both));
                return true;
            }
            case ui::Property::WordWrap:
                view_.setLineWrapMode(model_.WordWrap() ? QPlainTextEdit::WidgetWidth
                                                        : QPlainTextEdit::NoWrap);
                return true;
            default:
                return false;
        }
    }
    void UpdateLook() override { ApplyLook(QPalette::Base, QPalette::Text, false); }

  private:
    bool settingText_ = false;
};

class ButtonBinding : public TypedBinding<ui::Button, QPushButton> {
  public:
    ButtonBinding(ui::Button& button, QWidget& parent)
        : TypedBinding(button, *new QPushButton(&parent)) {
        // Enter, like Space, clicks the focused button; Qt does that only inside its dialogs.
        view_.setAutoDefault(true);
        QObject::connect(&view_, &QPushButton::clicked, &Context(), [this] { model_.UserClick(); });
    }

  protected:
    bool UpdateOwn(ui::Property property) override {
        switch (property) {
            case ui::Property::Caption:
                view_.setText(ToQString(model_.Caption()));
                return true;
            case ui::Property::Default:
                view_.setDefault(model_.Default());
                return true;
            default:
                return false;
        }
    }
    // A push button keeps the button face; only its text takes the font's colour.
    void UpdateLook() override { ApplyLook(QPalette::NoRole, QPalette::ButtonText, false); }
};

// Check boxes and radio buttons: the model decides the check state, the widget follows it.
template <class Model, class Shown>
class CheckBinding : public TypedBinding<Model, Shown> {
  public:
    CheckBinding(Model& model, QWidget& parent)
        : TypedBinding<Model, Shown>(model, *new Shown(&parent)) {
        // A button's own fill is the style's lighter button face; ours is the control's colour.
        this->view_.setBackgroundRole(QPalette::Window);
        QObject::connect(&this->view_, &Shown::clicked, &this->Context(), [this] {
            this->model_.UserClick();
            UpdateOwn(ui::Property::Checked);
        });
    }

  protected:
    bool UpdateOwn(ui::Property property) override {
        switch (property) {
            case ui::Property::Caption:
                this->view_.setText(ToQString(this->model_.Caption()));
                return true;
            case ui::Property::Checked:
                this->view_.setChecked(this->model_.Checked());
                return true;
            default:
                return false;
        }
    }
    // With its parent's colour the box paints nothing of its own: the group box or panel shows.
    void UpdateLook() override {
        this->ApplyLook(QPalette::Window, QPalette::WindowText, !this->model_.ParentColor());
    }
};

class RadioBinding : public CheckBinding<ui::RadioButton, QRadioButton> {
  public:
    RadioBinding(ui::RadioButton& radio, QWidget& parent) : CheckBinding(radio, parent) {
        // The model unchecks the group's other buttons.
        view_.setAutoExclusive(false);
    }
};

class GroupBoxBinding : public TypedBinding<ui::GroupBox, QGroupBox> {
  public:
    GroupBoxBinding(ui::GroupBox& box, QWidget& parent)
        : TypedBinding(box, *new QGroupBox(&parent)) {}
    QWidget* ChildHost() override { return &view_; }

  protected:
    bool UpdateOwn(ui::Property property) override {
        if (property != ui::Property::Caption) return false;
        view_.setTitle(ToQString(model_.Caption()));
        return true;
    }
};

// A panel shows its caption in its middle, under its children.
class PanelFrame : public QFrame {
  public:
    using QFrame::QFrame;
    QString caption;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        if (caption.isEmpty()) return;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextShowMnemonic, caption);
    }
};

class PanelBinding : public TypedBinding<ui::Panel, PanelFrame> {
  public:
    PanelBinding(ui::Panel& panel, QWidget& parent)
        : TypedBinding(panel, *new PanelFrame(&parent)) {}
    QWidget* ChildHost() override { return &view_; }

  protected:
    bool UpdateOwn(ui::Property property) override {
        switch (property) {
            case ui::Property::Caption:
                view_.caption = ToQString(model_.Caption());
                view_.update();
                return true;
            case ui::Property::BevelOuter:
                switch (model_.BevelOuter()) {
                    case ui::BevelCut::None:
                        view_.setFrameStyle(QFrame::NoFrame);
                        break;
                    case ui::BevelCut::Lowered:
                        view_.setFrameStyle(QFrame::Panel | QFrame::Sunken);
                        break;
                    case ui::BevelCut::Raised:
                        view_.setFrameStyle(QFrame::Panel | QFrame::Raised);
                        break;
                }
                return true;
            default:
                return false;
        }
    }
};

template <class Binding, class Model>
std::unique_ptr<ControlBinding> BindAs(ui::Control& control, QWidget& parent) {
    if (auto* model = dynamic_cast<Model*>(&control))
        return std::make_unique<Binding>(*model, parent);
    return nullptr;
}

}  // namespace

std::unique_ptr<ControlBinding> MakeStandardBinding(ui::Control& control, QWidget& parent) {
    using Maker = std::unique_ptr<ControlBinding> (*)(ui::Control&, QWidget&);
    for (Maker make :
         {&BindAs<EditBinding, ui::Edit>, &BindAs<MemoBinding, ui::Memo>,
          &BindAs<LabelBinding, ui::Label>, &BindAs<ButtonBinding, ui::Button>,
          &BindAs<CheckBinding<ui::CheckBox, QCheckBox>, ui::CheckBox>,
          &BindAs<RadioBinding, ui::RadioButton>, &BindAs<GroupBoxBinding, ui::GroupBox>,
          &BindAs<PanelBinding, ui::Panel>, &BindStringGrid}) {
        if (auto binding = make(control, parent)) return binding;
    }
    // A blank stand-in would hide the fault until a user met the empty window.
    throw std::logic_error("no widget for the control " + control.Name() + " of kind " +
                           typeid(control).name());
}

}  // namespace qtui
