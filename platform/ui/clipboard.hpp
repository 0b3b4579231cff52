// The clipboard as plain text, and a recording stand-in for tests.
#pragma once

#include <string>

#include "platform/rtl/exceptions.hpp"

namespace ui {

// The platform's error for a clipboard that another program holds or the desktop refuses.
class EClipboardException : public rtl::Exception {
  public:
    EClipboardException() : Exception("Cannot open clipboard") {}
};

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // Replaces what the clipboard held; EClipboardException when it cannot be opened.
    virtual void SetText(const std::string& text) = 0;
    // The plain text it holds, empty when it holds none; EClipboardException as above.
    virtual std::string Text() = 0;
};

class RecordingClipboard final : public Clipboard {
  public:
    void SetText(const std::string& text) override {
        if (Unavailable) throw EClipboardException();
        Held = text;
    }
    std::string Text() override {
        if (Unavailable) throw EClipboardException();
        return Held;
    }

    std::string Held;
    bool Unavailable = false;  // as if another program kept the clipboard open
};

}  // namespace ui
