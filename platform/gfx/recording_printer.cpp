// Jobs of the test printer.
#include "platform/gfx/recording_printer.hpp"

#include "platform/gfx/exceptions.hpp"

namespace gfx {

void RecordingPrinter::BeginDoc() {
    // A second BeginDoc throws before StartPage, so the running job's calls stay.
    if (printing_) throw EPrinter(PrintingInProgress);
    canvas_.StartPage();
    printing_ = true;
}

void RecordingPrinter::EndDoc() {
    if (!printing_) throw EPrinter(NotPrinting);
    // The page's calls are copied into the job.
    jobs_.push_back(canvas_.Calls());
    printing_ = false;
}

void RecordingPrinter::EndCommand() {
    // The end is counted before the fault is thrown, and the fault is cleared first so it is
    // raised only once.
    commandEnds_.push_back(jobs_.size());
    if (!commandFault_) return;
    const rtl::EInOutError fault = std::move(*commandFault_);
    commandFault_.reset();
    throw fault;
}

RecordingCanvas& RecordingPrinter::Canvas() {
    if (!printing_) throw EPrinter(NotPrinting);
    return canvas_;
}

}  // namespace gfx
