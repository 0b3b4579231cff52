// Text of edits and memos, set by code or typed by the user.
#include "platform/ui/text_controls.hpp"

#include "platform/os/files.hpp"
#include "platform/rtl/cp1252.hpp"

namespace ui {

namespace {

// A UTF-8 continuation byte has the bit pattern 10xxxxxx.
bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Cuts to at most maxLength bytes without splitting a UTF-8 character.
void CutToLength(std::string& text, int maxLength) {
    // A maxLength of 0 or less means no limit.
    if (maxLength <= 0 || text.size() <= static_cast<std::size_t>(maxLength)) return;
    std::size_t end = static_cast<std::size_t>(maxLength);
    while (end > 0 && ContinuesCharacter(text[end])) --end;
    text.resize(end);
}

// Cuts to at most maxLength characters.
void CutToCharacters(std::string& text, int maxLength) {
    if (maxLength <= 0) return;
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Counts lead bytes and cuts at the first lead byte past the limit. For "abc" with a limit
        // of 2, the count reaches 3 at i = 2, giving "ab".
        if (!ContinuesCharacter(text[i]) && ++characters > maxLength) {
            text.resize(i);
            return;
        }
    }
}

}  // namespace

void TextControl::SetText(std::string text) {
    // When the text is unchanged, neither the backend nor OnChange hears anything.
    if (text == text_) return;
    text_ = std::move(text);
    Changed(Property::Text);
    if (OnChange) OnChange();
}

void TextControl::SetReadOnly(bool readOnly) {
    if (readOnly == readOnly_) return;
    readOnly_ = readOnly;
    Changed(Property::ReadOnly);
}

void TextControl::SetMaxLength(int maxLength) {
    if (maxLength == maxLength_) return;
    maxLength_ = maxLength;
    Changed(Property::MaxLength);
}

void TextControl::SetCharacters(CharacterSet characters) {
    if (characters == characters_) return;
    characters_ = characters;
    Changed(Property::Characters);
}

std::string TextControl::Kept(std::string newText) const {
    // CP-1252 text is filtered first and then cut by characters; any other text is cut by UTF-8
    // bytes.
    if (characters_ == CharacterSet::Cp1252Line) {
        newText = rtl::KeepCp1252Line(newText);
        CutToCharacters(newText, maxLength_);
    } else {
        CutToLength(newText, maxLength_);
    }
    return newText;
}

void TextControl::UserType(std::string newText) {
    // A copy is kept because newText is moved into the action below.
    const std::string typed = newText;
    RunUserAction([&] {
        // When the control is not editable, text_ stays as it was; the comparison below then sends
        // the backend the old text again.
        if (!Editable()) return;
        SetText(Kept(std::move(newText)));
    });
    // The widget shows what was typed; bring it back in step when the model kept other text.
    if (text_ != typed) Changed(Property::Text);
}

std::vector<std::string> Memo::Lines() const {
    std::vector<std::string> lines;
    const std::string& text = Text();
    std::size_t start = 0;
    // Empty text gives no lines, and a final line break ends the loop without adding an empty
    // line. "a\r\nb\n" gives {"a", "b"}.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::size_t lineEnd = end;
        // A CR is stripped only when it comes just before the LF or at the very end of the text.
        if (lineEnd > start && text[lineEnd - 1] == '\r') --lineEnd;
        lines.push_back(text.substr(start, lineEnd - start));
        start = end + 1;
    }
    return lines;
}

void Memo::SetLines(const std::vector<std::string>& lines) { SetText(os::JoinCrLf(lines)); }

void Memo::AddLine(const std::string& line) {
    std::string text = Text();
    // Text that does not already end in a line break gets CR LF first, so the new line starts on a
    // line of its own.
    if (!text.empty() && text.back() != '\n') text += "\r\n";
    SetText(text + line + "\r\n");
}

void Memo::SetScrollBars(ScrollStyle scrollBars) {
    if (scrollBars == scrollBars_) return;
    scrollBars_ = scrollBars;
    Changed(Property::ScrollBars);
}

void Memo::SetWordWrap(bool wordWrap) {
    if (wordWrap == wordWrap_) return;
    wordWrap_ = wordWrap;
    Changed(Property::WordWrap);
}

}  // namespace ui
