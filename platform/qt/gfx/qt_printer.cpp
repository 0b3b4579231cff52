// Print jobs over QPrinter.
#include "platform/qt/gfx/qt_printer.hpp"

#include <QDialog>
#include <QPrintDialog>

#include "platform/gfx/exceptions.hpp"

namespace qtui {

namespace {

// A PDF page is laid out at a common office printer's resolution: the printouts' lines are one
// printer pixel wide, doubled 3 pixels apart, which at Qt's 1200 come out as faint hairlines.
constexpr int PdfPixelsPerInch = 300;

}  // namespace

QtPrinter::QtPrinter() : printer_(QPrinter::HighResolution), canvas_(painter_, printer_) {}

QtPrinter::~QtPrinter() {
    if (painter_.isActive()) painter_.end();
}

void QtPrinter::BeginFilePage() {
    if (fileOpen_) {
        if (!printer_.newPage()) throw gfx::EPrinter("Printer selected is not valid");
        return;
    }
    if (printer_.outputFileName().isEmpty()) throw gfx::EPrinter(gfx::kNoDefaultPrinter);
    printer_.setResolution(PdfPixelsPerInch);
    if (!painter_.begin(&printer_)) {
        throw gfx::EPrinter("Cannot create file \"" + printer_.outputFileName().toStdString() +
                            "\"");
    }
    fileOpen_ = true;
}

void QtPrinter::BeginDoc() {
    if (printing_) throw gfx::EPrinter(gfx::kPrintingInProgress);
    if (printer_.outputFormat() == QPrinter::PdfFormat) {
        BeginFilePage();
    } else {
        if (!printer_.isValid()) throw gfx::EPrinter(gfx::kNoDefaultPrinter);
        if (!painter_.begin(&printer_)) throw gfx::EPrinter("Printer selected is not valid");
    }
    canvas_.StartPage();
    printing_ = true;
}

void QtPrinter::EndDoc() {
    if (!printing_) throw gfx::EPrinter(gfx::kNotPrinting);
    printing_ = false;
    // A file's page stays open for the next job of the command.
    if (!fileOpen_) painter_.end();
}

void QtPrinter::EndCommand() noexcept {
    if (!fileOpen_) return;
    fileOpen_ = false;
    printing_ = false;
    painter_.end();
}

int QtPrinter::PageWidth() const { return printer_.width(); }

int QtPrinter::PageHeight() const { return printer_.height(); }

gfx::Canvas& QtPrinter::Canvas() {
    if (!printing_) throw gfx::EPrinter(gfx::kNotPrinting);
    return canvas_;
}

bool QtPrinter::ExecDialog(QWidget* parent) {
    QPrintDialog dialog(&printer_, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace qtui
