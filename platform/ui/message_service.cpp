// Captions, escape answers and descriptions of message boxes.
#include "platform/ui/message_service.hpp"

#include <ostream>

namespace ui {

// The order is fixed as Yes, No, OK, Cancel, whatever the bit values. An empty set gives an empty
// vector.
std::vector<MessageButton> MessageButtons::InOrder() const {
    std::vector<MessageButton> buttons;
    for (MessageButton button :
         {MessageButton::Yes, MessageButton::No, MessageButton::OK, MessageButton::Cancel}) {
        if (Has(button)) buttons.push_back(button);
    }
    return buttons;
}

std::string_view KindCaption(MessageKind kind) {
    switch (kind) {
        case MessageKind::Error:
            return "Error";
        case MessageKind::Information:
            return "Information";
        case MessageKind::Warning:
            return "Warning";
        case MessageKind::Confirmation:
            return "Confirm";
    }
    return "";
}

std::string_view ButtonCaption(MessageButton button) {
    switch (button) {
        case MessageButton::OK:
            return "OK";
        case MessageButton::Cancel:
            return "Cancel";
        case MessageButton::Yes:
            return "&Yes";
        case MessageButton::No:
            return "&No";
    }
    return "";
}

// Examples: Yes|No gives No, OK|Cancel gives Cancel, and Yes alone gives OK.
MessageButton EscapeAnswer(MessageButtons buttons) {
    if (buttons.Has(MessageButton::Cancel)) return MessageButton::Cancel;
    if (buttons.Has(MessageButton::No)) return MessageButton::No;
    return MessageButton::OK;
}

// Examples: Yes|No|Cancel gives Yes, OK|Cancel gives OK, and an empty set gives OK.
MessageButton DefaultAnswer(MessageButtons buttons) {
    const std::vector<MessageButton> shown = buttons.InOrder();
    return shown.empty() ? MessageButton::OK : shown.front();
}

// Example: a Warning with text Save?, Yes|No and no position gives: Warning box "Save?" [&Yes,
// &No] centred. Captions keep their & markers. The separator starts empty, so there is no leading
// comma.
std::string Describe(const MessageRequest& request) {
    std::string text = std::string(KindCaption(request.Kind)) + " box \"" + request.Text + "\" [";
    const char* separator = "";
    for (MessageButton button : request.Buttons.InOrder()) {
        text += separator;
        text += ButtonCaption(button);
        separator = ", ";
    }
    text += "]";
    if (request.Position) {
        text += " at (" + std::to_string(request.Position->X) + ", " +
                std::to_string(request.Position->Y) + ")";
    } else {
        text += " centred";
    }
    return text;
}

// Writes the same text as Describe to the given stream.
void PrintTo(const MessageRequest& request, std::ostream* out) { *out << Describe(request); }

void PrintTo(MessageButton button, std::ostream* out) { *out << ButtonCaption(button); }

}  // namespace ui
