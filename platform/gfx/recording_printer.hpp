// A printer for tests: a page of a chosen size and resolution, and the calls of every job.
#pragma once

#include <vector>

#include "platform/gfx/printer.hpp"
#include "platform/gfx/recording_canvas.hpp"

namespace gfx {

class RecordingPrinter : public Printer {
  public:
    // A letter page's printable area at 600 pixels per inch unless told otherwise.
    explicit RecordingPrinter(int pageWidth = 4800, int pageHeight = 6350, int pixelsPerInch = 600)
        : pageWidth_(pageWidth), pageHeight_(pageHeight), canvas_(pixelsPerInch) {}

    void BeginDoc() override;
    void EndDoc() override;
    bool Printing() const override { return printing_; }
    int PageWidth() const override { return pageWidth_; }
    int PageHeight() const override { return pageHeight_; }
    RecordingCanvas& Canvas() override;

    // The calls of each ended job, in job order.
    const std::vector<std::vector<CanvasCall>>& Jobs() const { return jobs_; }

  private:
    int pageWidth_;
    int pageHeight_;
    RecordingCanvas canvas_;
    bool printing_ = false;
    std::vector<std::vector<CanvasCall>> jobs_;
};

}  // namespace gfx
