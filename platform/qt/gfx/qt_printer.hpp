// The printer the user picks in the print dialog: a real printer through the system's print
// service, where every job is a job of its own, or a PDF file, which holds the jobs of one print
// command as its pages. The file is made in memory and written whole when the command ends.
#pragma once

#include <QPainter>
#include <QPrinter>
#include <memory>

#include "platform/gfx/printer.hpp"
#include "platform/qt/gfx/qt_canvas.hpp"

class QWidget;

namespace qtui {

class QtPrinter : public gfx::Printer {
  public:
    QtPrinter();
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    void BeginDoc() override;
    void EndDoc() override;
    bool Printing() const override { return printing_; }
    void EndCommand() override;
    int PageWidth() const override;
    int PageHeight() const override;
    gfx::Canvas& Canvas() override;

    // Runs the system's print dialog on this printer; true when the user confirmed it.
    bool ExecDialog(QWidget* parent);

    // The underlying printer, for set-up in code (tests choose a PDF file this way).
    QPrinter& Device() { return printer_; }

  private:
    struct PdfFile;

    void BeginFilePage();

    QPrinter printer_;
    QPainter painter_;
    QtCanvas canvas_;
    bool printing_ = false;
    // A command's file, from its first job to the command's end.
    std::unique_ptr<PdfFile> file_;
};

}  // namespace qtui
