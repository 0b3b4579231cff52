// Controls that hold text the user can type: the one-line Edit and the many-line Memo.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/control.hpp"

namespace ui {

// Which characters the user may enter into a text control, and what its MaxLength counts.
enum class CharacterSet {
    Any,         // MaxLength counts the bytes of the UTF-8 text
    Cp1252Line,  // one line of CP-1252 text (rtl::KeepCp1252Line), one byte a character there:
                 // MaxLength counts characters
};

class TextControl : public Control {
  public:
    const std::string& Text() const { return text_; }
    // OnChange runs on every change of the text, by code or by the user.
    void SetText(std::string text);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // Whether the user can change the text now: not read-only, and reachable (Usable).
    bool Editable() const { return !readOnly_ && Usable(); }
    // Limits what the user types (0: no limit); text set by code is not cut.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength);
    // Limits what the user types; text set by code is not checked.
    CharacterSet Characters() const { return characters_; }
    void SetCharacters(CharacterSet characters);

    std::function<void()> OnChange;

    // What the control keeps of a text the user enters: first what the set does not take is
    // dropped or replaced, then the rest is cut to MaxLength. A widget that shows the control
    // applies it as the text is entered.
    std::string Kept(std::string newText) const;
    // The user changed the text to newText (typing, pasting, deleting). Ignored unless the
    // control is Editable; otherwise the text becomes Kept(newText). The backend
    // hears the text the model ended with, also when a handler replaced it.
    void UserType(std::string newText);

  protected:
    explicit TextControl(const ControlInit& init)
        : Control(init, Focusable::Yes, clWindow, false) {}

  private:
    std::string text_;
    bool readOnly_ = false;
    int maxLength_ = 0;
    CharacterSet characters_ = CharacterSet::Any;
};

class Edit : public TextControl {
  public:
    explicit Edit(const ControlInit& init) : TextControl(init) {}
};

class Memo : public TextControl {
  public:
    explicit Memo(const ControlInit& init) : TextControl(init) {}

    // The text split at line breaks (CR LF or LF); a break at the end starts no further line.
    std::vector<std::string> Lines() const;
    // Every line followed by CR LF.
    void SetLines(const std::vector<std::string>& lines);
    void AddLine(const std::string& line);
    void Clear() { SetText({}); }

    ScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(ScrollStyle scrollBars);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);

  private:
    ScrollStyle scrollBars_ = ScrollStyle::None;
    bool wordWrap_ = true;
};

}  // namespace ui
