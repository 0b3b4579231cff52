// One QMessageBox per request: the kind's icon and title, the asked buttons, plain text.
#include "platform/qt/message_boxes.hpp"

#include <QMessageBox>
#include <QPushButton>
#include <optional>
#include <utility>
#include <vector>

#include "platform/qt/conversions.hpp"
#include "platform/qt/screen_placement.hpp"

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
    // Information and any value the switch does not list get the information icon.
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
    // OK and any value the switch does not list become an Ok button.
    return QMessageBox::Ok;
}

}  // namespace

ui::MessageButton QtMessageService::Show(const ui::MessageRequest& request) {
    // A box must offer a way out.
    const ui::MessageButtons asked =
        request.Buttons.Empty() ? ui::MessageButtons(ui::MessageButton::OK) : request.Buttons;
    QMessageBox box(IconOf(request.Kind), ToQString(ui::KindCaption(request.Kind)),
                    ToQStringLf(request.Text));
    // The text is the program's own or a file's message: never markup.
    box.setTextFormat(Qt::PlainText);
    // Every window of the program is blocked until the box is answered.
    box.setWindowModality(Qt::ApplicationModal);

    std::vector<std::pair<QAbstractButton*, ui::MessageButton>> buttons;
    for (ui::MessageButton button : asked.InOrder()) {
        // The standard button gives the button its Qt role (accepting or rejecting), while its
        // text is the program's own caption.
        QPushButton* shown = box.addButton(StandardButtonOf(button));
        shown->setText(ToQString(ui::ButtonCaption(button)));
        buttons.emplace_back(shown, button);
    }
    // Enter and Escape answers come from the set of asked buttons; setDefaultButton takes a
    // QPushButton, which is what addButton returned.
    const ui::MessageButton enter = ui::DefaultAnswer(asked);
    const ui::MessageButton escape = ui::EscapeAnswer(asked);
    for (const auto& [shown, button] : buttons) {
        if (button == enter) box.setDefaultButton(static_cast<QPushButton*>(shown));
        if (button == escape) box.setEscapeButton(shown);
    }
    // Without a requested position the box is only kept on the screen, with no corner given.
    std::optional<QPoint> topLeft;
    if (request.Position) topLeft = QPoint(request.Position->X, request.Position->Y);
    KeepOnScreen(box, topLeft);

    box.exec();
    // When no shown button was clicked, the answer is the one Escape stands for.
    for (const auto& [shown, button] : buttons) {
        if (box.clickedButton() == shown) return button;
    }
    return escape;
}

}  // namespace qtui
