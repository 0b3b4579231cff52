// The printer the user picks in the print dialog: a real printer through the system's print
// service, or a PDF file, where every job writes a file of its own.
#pragma once

#include <QPainter>
#include <QPrinter>
#include <QString>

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
    int PageWidth() const override;
    int PageHeight() const override;
    gfx::Canvas& Canvas() override;

    // Runs the system's print dialog on this printer; true when the user confirmed it. After
    // it, the first job to a file writes the chosen file and the next ones "name-2.pdf" ...
    bool ExecDialog(QWidget* parent);

    // The underlying printer, for set-up in code (tests choose a PDF file this way).
    QPrinter& Device() { return printer_; }

  private:
    QString NextFileName();

    QPrinter printer_;
    QPainter painter_;
    QtCanvas canvas_;
    bool printing_ = false;
    QString chosenFile_;  // the file the user chose for the current run of jobs
    QString lastFile_;    // the file the last job wrote
    int jobsToFile_ = 0;
};

// The file of the n-th job to a chosen file: the file itself for the first, then "-n" before
// a ".pdf" extension (or at the end).
QString NumberedFileName(const QString& chosen, int job);

}  // namespace qtui
