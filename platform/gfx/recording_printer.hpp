// A printer for tests: a page of a chosen size and resolution, the calls of every job and where
// each print command ended.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/gfx/printer.hpp"
#include "platform/gfx/recording_canvas.hpp"
#include "platform/rtl/exceptions.hpp"

namespace gfx {

class RecordingPrinter : public Printer {
  public:
    // A letter page's printable area at 600 pixels per inch unless told otherwise.
    explicit RecordingPrinter(int pageWidth = 4800, int pageHeight = 6350, int pixelsPerInch = 600)
        : pageWidth_(pageWidth), pageHeight_(pageHeight), canvas_(pixelsPerInch) {}

    void BeginDoc() override;
    void EndDoc() override;
    bool Printing() const override { return printing_; }
    // Raises the fault given to FailNextCommandEnd, once.
    void EndCommand() override;
    int PageWidth() const override { return pageWidth_; }
    int PageHeight() const override { return pageHeight_; }
    RecordingCanvas& Canvas() override;

    // The calls of each ended job, in job order.
    const std::vector<std::vector<CanvasCall>>& Jobs() const { return jobs_; }
    // For each ended command, the number of jobs ended by then.
    const std::vector<std::size_t>& CommandEnds() const { return commandEnds_; }
    // The next command's end fails as writing its file would.
    void FailNextCommandEnd(rtl::EInOutError fault) { commandFault_ = std::move(fault); }

  private:
    int pageWidth_;
    int pageHeight_;
    RecordingCanvas canvas_;
    bool printing_ = false;
    std::vector<std::vector<CanvasCall>> jobs_;
    std::vector<std::size_t> commandEnds_;
    std::optional<rtl::EInOutError> commandFault_;
};

}  // namespace gfx
