// A print job of one page.
#include "planner/views/print_job.hpp"

namespace views {

void PrintOnePage(GraphState& state, gfx::Printer& printer, const std::function<void()>& drawPage) {
    state.ToPrinter = true;
    printer.BeginDoc();
    try {
        state.PrinterCanvas = &printer.Canvas();
        state.PrintPageWidth = printer.PageWidth();
        state.PrintPageHeight = static_cast<rtl::Integer>(printer.PageHeight() * 15LL / 16);
        drawPage();
        state.PrinterCanvas = nullptr;
        printer.EndDoc();
    } catch (...) {
        // The first fault is the one reported.
        state.PrinterCanvas = nullptr;
        try {
            if (printer.Printing()) printer.EndDoc();
        } catch (...) {
        }
        throw;
    }
}

}  // namespace views
