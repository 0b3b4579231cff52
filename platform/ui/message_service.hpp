// Modal message boxes: what the program asks, and the service (Qt or scripted) that answers.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/properties.hpp"

namespace ui {

enum class MessageKind { Error, Information, Warning, Confirmation };
enum class MessageButton : std::uint8_t { OK = 1, Cancel = 2, Yes = 4, No = 8 };

class MessageButtons {
  public:
    constexpr MessageButtons() = default;
    constexpr MessageButtons(MessageButton button) : bits_(static_cast<std::uint8_t>(button)) {}
    constexpr bool Has(MessageButton button) const {
        return (bits_ & static_cast<std::uint8_t>(button)) != 0;
    }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr MessageButtons operator|(MessageButtons other) const {
        return MessageButtons(bits_ | other.bits_);
    }
    constexpr bool operator==(const MessageButtons&) const = default;
    // In the order a box shows them: Yes, No, OK, Cancel.
    std::vector<MessageButton> InOrder() const;

  private:
    constexpr explicit MessageButtons(int bits) : bits_(static_cast<std::uint8_t>(bits)) {}
    std::uint8_t bits_ = 0;
};

constexpr MessageButtons operator|(MessageButton a, MessageButton b) {
    return MessageButtons(a) | MessageButtons(b);
}

struct MessageRequest {
    MessageKind Kind = MessageKind::Information;
    std::string Text;
    MessageButtons Buttons = MessageButton::OK;
    std::optional<Point> Position;  // the box's top-left corner on the screen; none: centred
    bool operator==(const MessageRequest&) const = default;
};

class MessageService {
  public:
    virtual ~MessageService() = default;
    // Shows the box modally and returns the button pressed.
    virtual MessageButton Show(const MessageRequest& request) = 0;
};

// The box's title: "Error", "Information", "Warning", "Confirm".
std::string_view KindCaption(MessageKind kind);
// "OK", "Cancel", "&Yes", "&No".
std::string_view ButtonCaption(MessageButton button);
// The answer of a box closed without a button (close box, Escape): Cancel, else No, else OK.
MessageButton EscapeAnswer(MessageButtons buttons);
// The default button, which Enter presses: the first one the box shows.
MessageButton DefaultAnswer(MessageButtons buttons);

std::string Describe(const MessageRequest& request);
void PrintTo(const MessageRequest& request, std::ostream* out);
void PrintTo(MessageButton button, std::ostream* out);

}  // namespace ui
