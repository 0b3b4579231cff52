// Model values as Qt sees them: text, colours, fonts, and the palette a control paints with.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <string>
#include <string_view>

#include "platform/ui/color.hpp"
#include "platform/ui/font.hpp"

class QWidget;

namespace qtui {

// The model's strings are UTF-8.
QString ToQString(std::string_view text);
std::string ToStdString(const QString& text);
// A text whose lines end with CR LF, as Qt shows it: with LF alone.
QString ToQStringLf(std::string_view text);

QColor ToQColor(ui::Color color);
// The free face for the Windows face, the model's pixel height, bold, italic, underline.
QFont ToQFont(const ui::Font& font);

// A form caption as a window title, on one line (a line break shows as a blank, another control
// character not at all); Qt hides "[*]", so it is doubled to stay visible.
QString WindowTitle(std::string_view caption);

// Paints the widget's background in fill (all states; not for NoRole) and its text in text;
// disabled text keeps the style's grey.
void ApplyColors(QWidget& widget, QPalette::ColorRole fillRole, ui::Color fill,
                 QPalette::ColorRole textRole, ui::Color text);

}  // namespace qtui
