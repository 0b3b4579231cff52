// Conversions from the model's values to Qt's.
#include "platform/qt/conversions.hpp"

#include <QWidget>

#include "platform/qt/gfx/font_faces.hpp"
#include "platform/rtl/cp1252.hpp"

namespace qtui {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToStdString(const QString& text) { return text.toStdString(); }

QString ToQStringLf(std::string_view text) {
    return ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QColor ToQColor(ui::Color color) {
    const ui::Rgb rgb = color.Resolve();
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

QFont ToQFont(const ui::Font& font) {
    // One face table serves the windows and the drawing.
    const FaceChoice face = MapFace(font.Name);
    QFont qfont(face.Family);
    qfont.setPixelSize(std::max(1, font.PixelHeight()));
    qfont.setBold(face.Bold || font.Style.Has(ui::FontStyle::Bold));
    qfont.setItalic(font.Style.Has(ui::FontStyle::Italic));
    qfont.setUnderline(font.Style.Has(ui::FontStyle::Underline));
    return qfont;
}

QString WindowTitle(std::string_view caption) {
    // A title bar draws a control character as a box; the model's caption keeps it.
    return ToQString(rtl::KeepOneLine(caption))
        .replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

void ApplyColors(QWidget& widget, QPalette::ColorRole fillRole, ui::Color fill,
                 QPalette::ColorRole textRole, ui::Color text) {
    QPalette palette = widget.palette();
    if (fillRole != QPalette::NoRole) palette.setColor(fillRole, ToQColor(fill));
    palette.setColor(QPalette::Active, textRole, ToQColor(text));
    palette.setColor(QPalette::Inactive, textRole, ToQColor(text));
    widget.setPalette(palette);
}

}  // namespace qtui
