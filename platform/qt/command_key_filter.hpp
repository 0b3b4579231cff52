// Keeps the letters of command keys out of the text a user types.
#pragma once

class QWidget;

namespace qtui {

// A key typed with Alt or with Ctrl held (Shift or not) reaches the text widget without its
// text: the widget's own commands (Ctrl+V, Ctrl+A ...) still work, and a letter of a menu key
// the window lacks is not entered. Alt and Ctrl held together, as some systems report AltGr,
// still type their character; so does AltGr reported as a key of its own.
void KeepCommandKeysOutOfText(QWidget& textWidget);

}  // namespace qtui
