// One QMessageBox per request: the kind's icon and title, the asked buttons, plain text.
#include "platform/qt/message_boxes.hpp"

#include <QMessageBox>
#include <QEvent>
#include <QPushButton>
#include <optional>
#include <utility>
#include <vector>

#include "platform/qt/conversions.hpp"

namespace qtui {
namespace {

QMessageBox::Icon IconOf(ui::MessageKind kind) {
    switch (kind) {
        case ui::MessageKind::Error:
            return QMessageBox::Critical;
        case ui::MessageKind::Warning:
            return QMessageBox::Warning;
        case ui::MessageKind::Confirmation:
            return QMessageBox::Question;
        case ui::MessageKind::Information:
            break;
    }
    return QMessageBox::Information;
}

QMessageBox::StandardButton StandardButtonOf(ui::MessageButton button) {
    switch (button) {
        case ui::MessageButton::Cancel:
            return QMessageBox::Cancel;
        case ui::MessageButton::Yes:
            return QMessageBox::Yes;
        case ui::MessageButton::No:
            return QMessageBox::No;
        case ui::MessageButton::OK:
            break;
    }
    return QMessageBox::Ok;
}

// Keeps the box's outer frame at the point. A window that was never shown has no known frame,
// and a window system may place its client area at the point instead; once the frame is known,
// the box is moved so that the frame is where it belongs.
class FramePlacement : public QObject {
  public:
    FramePlacement(QWidget& box, QPoint topLeft) : box_(box), topLeft_(topLeft) {
        box.move(topLeft);
        box.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const bool placed = event->type() == QEvent::Show || event->type() == QEvent::Move;
        // A window system that keeps the box elsewhere is not fought for ever.
        if (placed && corrections_ < 3 && box_.frameGeometry().topLeft() != topLeft_) {
            ++corrections_;
            box_.move(topLeft_);
        }
        return false;
    }

  private:
    QWidget& box_;
    QPoint topLeft_;
    int corrections_ = 0;
};

}  // namespace

ui::MessageButton QtMessageService::Show(const ui::MessageRequest& request) {
    // A box must offer a way out.
    const ui::MessageButtons asked =
        request.Buttons.Empty() ? ui::MessageButtons(ui::MessageButton::OK) : request.Buttons;
    QMessageBox box(IconOf(request.Kind), ToQString(ui::KindCaption(request.Kind)),
                    ToQStringLf(request.Text));
    // The text is the program's own or a file's message: never markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);

    std::vector<std::pair<QAbstractButton*, ui::MessageButton>> buttons;
    for (ui::MessageButton button : asked.InOrder()) {
        QPushButton* shown = box.addButton(StandardButtonOf(button));
        shown->setText(ToQString(ui::ButtonCaption(button)));
        buttons.emplace_back(shown, button);
    }
    box.setDefaultButton(static_cast<QPushButton*>(buttons.front().first));
    const ui::MessageButton escape = ui::EscapeAnswer(asked);
    for (const auto& [shown, button] : buttons) {
        if (button == escape) box.setEscapeButton(shown);
    }
    std::optional<FramePlacement> placement;
    if (request.Position) placement.emplace(box, QPoint(request.Position->X, request.Position->Y));

    box.exec();
    for (const auto& [shown, button] : buttons) {
        if (box.clickedButton() == shown) return button;
    }
    return escape;
}

}  // namespace qtui
