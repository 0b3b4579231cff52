// A printer: every BeginDoc/EndDoc pair is one print job of one page; EndCommand closes the jobs
// of one print command.
#pragma once

#include "platform/gfx/canvas.hpp"

namespace gfx {

class Printer {
  public:
    virtual ~Printer() = default;

    // Starts a job; EPrinter when one is already running or the printer cannot print.
    virtual void BeginDoc() = 0;
    // Hands the page to the printer; EPrinter when no job is running. A caller whose drawing
    // failed ends the job with it, so the next BeginDoc can start.
    virtual void EndDoc() = 0;
    virtual bool Printing() const = 0;

    // Ends the print command whose jobs ran since the last one ended. A printer that writes a
    // file has kept those jobs as the pages of that one file, in order, and writes the file now,
    // whole or not at all: the platform's rtl::EInOutError when it cannot. A real printer took
    // each job at its EndDoc. With nothing to end it does nothing.
    virtual void EndCommand() = 0;

    // The printable page in printer pixels.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;

    // The page of the running job; EPrinter when no job is running. Pen, brush and font keep
    // their settings from one job to the next; the pen position starts at (0, 0).
    virtual gfx::Canvas& Canvas() = 0;
};

// The jobs of one print command. End ends it, and a file that cannot be written raises its
// error there. A command left by a fault ends when this goes, so that a file holds the pages
// printed until then; a file that then cannot be written is not reported over the fault.
class PrintCommand {
  public:
    explicit PrintCommand(Printer& printer) : printer_(printer) {}
    ~PrintCommand() {
        if (ended_) return;
        try {
            printer_.EndCommand();
        } catch (...) {
        }
    }
    PrintCommand(const PrintCommand&) = delete;
    PrintCommand& operator=(const PrintCommand&) = delete;

    void End() {
        ended_ = true;
        printer_.EndCommand();
    }

  private:
    Printer& printer_;
    bool ended_ = false;
};

}  // namespace gfx
