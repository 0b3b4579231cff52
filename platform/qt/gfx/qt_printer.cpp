// Print jobs over QPrinter.
#include "platform/qt/gfx/qt_printer.hpp"

#include <QBuffer>
#include <QDialog>
#include <QFile>
#include <QPdfWriter>
#include <QPrintDialog>
#include <string>

#include "platform/gfx/exceptions.hpp"
#include "platform/os/files.hpp"

namespace qtui {

namespace {

// A PDF page is laid out at a common office printer's resolution: the printouts' lines are one
// printer pixel wide, doubled 3 pixels apart, which at Qt's 1200 come out as faint hairlines.
constexpr int PdfPixelsPerInch = 300;

}  // namespace

// The PDF of the file the dialog chose, laid out as the printer's pages and made in memory, so
// that the file is replaced whole or not at all.
struct QtPrinter::PdfFile {
    explicit PdfFile(const QPrinter& printer)
        : path(QFile::encodeName(printer.outputFileName()).toStdString()), writer(&content) {
        content.open(QIODevice::WriteOnly);
        writer.setPageLayout(printer.pageLayout());
        writer.setResolution(printer.resolution());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
    }

    std::string path;
    QBuffer content;
    QPdfWriter writer;
};

QtPrinter::QtPrinter() : printer_(QPrinter::HighResolution), canvas_(painter_, printer_) {}

QtPrinter::~QtPrinter() {
    if (painter_.isActive()) painter_.end();
}

void QtPrinter::BeginFilePage() {
    if (file_) {
        if (!file_->writer.newPage()) throw gfx::EPrinter("Printer selected is not valid");
        return;
    }
    if (printer_.outputFileName().isEmpty()) throw gfx::EPrinter(gfx::NoDefaultPrinter);
    printer_.setResolution(PdfPixelsPerInch);
    auto file = std::make_unique<PdfFile>(printer_);
    if (!painter_.begin(&file->writer)) throw gfx::EPrinter("Printer selected is not valid");
    canvas_.SetDevice(file->writer);
    file_ = std::move(file);
}

void QtPrinter::BeginDoc() {
    if (printing_) throw gfx::EPrinter(gfx::PrintingInProgress);
    if (printer_.outputFormat() == QPrinter::PdfFormat) {
        BeginFilePage();
    } else {
        // Without a printer of the print service a job would go nowhere, and say nothing.
        if (!printer_.isValid() || printer_.printerName().isEmpty())
            throw gfx::EPrinter(gfx::NoDefaultPrinter);
        canvas_.SetDevice(printer_);
        if (!painter_.begin(&printer_)) throw gfx::EPrinter("Printer selected is not valid");
    }
    canvas_.StartPage();
    printing_ = true;
}

void QtPrinter::EndDoc() {
    if (!printing_) throw gfx::EPrinter(gfx::NotPrinting);
    printing_ = false;
    // A file's page stays open for the next job of the command.
    if (file_) return;
    // Qt tells no more of the print service's answer than that the job failed.
    if (!painter_.end() || printer_.printerState() == QPrinter::Error)
        throw gfx::EPrinter("Printer selected is not valid");
}

void QtPrinter::EndCommand() {
    if (!file_) return;
    const std::unique_ptr<PdfFile> file = std::move(file_);
    printing_ = false;
    painter_.end();
    canvas_.SetDevice(printer_);
    const QByteArray& pdf = file->content.data();
    os::ReplaceFile(file->path, std::string(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

int QtPrinter::PageWidth() const { return file_ ? file_->writer.width() : printer_.width(); }

int QtPrinter::PageHeight() const { return file_ ? file_->writer.height() : printer_.height(); }

gfx::Canvas& QtPrinter::Canvas() {
    if (!printing_) throw gfx::EPrinter(gfx::NotPrinting);
    return canvas_;
}

bool QtPrinter::ExecDialog(QWidget* parent) {
    QPrintDialog dialog(&printer_, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace qtui
