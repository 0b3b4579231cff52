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

QString NumberedFileName(const QString& chosen, int job) {
    if (job <= 1) return chosen;
    const QString number = "-" + QString::number(job);
    const QString extension = ".pdf";
    if (chosen.endsWith(extension, Qt::CaseInsensitive)) {
        return chosen.left(chosen.size() - extension.size()) + number +
               chosen.right(extension.size());
    }
    return chosen + number;
}

QtPrinter::QtPrinter() : printer_(QPrinter::HighResolution), canvas_(painter_, printer_) {}

QtPrinter::~QtPrinter() {
    if (printing_) painter_.end();
}

QString QtPrinter::NextFileName() {
    // A name that this printer did not set itself is a new choice.
    if (printer_.outputFileName() != lastFile_) {
        chosenFile_ = printer_.outputFileName();
        jobsToFile_ = 0;
    }
    return NumberedFileName(chosenFile_, jobsToFile_ + 1);
}

void QtPrinter::BeginDoc() {
    if (printing_) throw gfx::EPrinter(gfx::kPrintingInProgress);
    const bool toFile = printer_.outputFormat() == QPrinter::PdfFormat;
    if (toFile) {
        if (printer_.outputFileName().isEmpty()) throw gfx::EPrinter(gfx::kNoDefaultPrinter);
        const QString file = NextFileName();
        printer_.setOutputFileName(file);
        printer_.setResolution(PdfPixelsPerInch);
        if (!painter_.begin(&printer_)) {
            throw gfx::EPrinter("Cannot create file \"" + file.toStdString() + "\"");
        }
        ++jobsToFile_;
        lastFile_ = file;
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
    painter_.end();
}

int QtPrinter::PageWidth() const { return printer_.width(); }

int QtPrinter::PageHeight() const { return printer_.height(); }

gfx::Canvas& QtPrinter::Canvas() {
    if (!printing_) throw gfx::EPrinter(gfx::kNotPrinting);
    return canvas_;
}

bool QtPrinter::ExecDialog(QWidget* parent) {
    // The dialog shows the file the user chose, not the numbered one of the last job.
    if (!chosenFile_.isEmpty() && printer_.outputFileName() == lastFile_) {
        printer_.setOutputFileName(chosenFile_);
    }
    QPrintDialog dialog(&printer_, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    lastFile_.clear();
    return true;
}

}  // namespace qtui
