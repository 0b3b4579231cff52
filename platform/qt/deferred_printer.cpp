// Every call but Printing and EndCommand makes the printer first.
#include "platform/qt/deferred_printer.hpp"

#include "platform/qt/gfx/qt_printer.hpp"

namespace qtui {

DeferredPrinter::DeferredPrinter() = default;
DeferredPrinter::~DeferredPrinter() = default;

QtPrinter& DeferredPrinter::Made() const {
    // printer_ is mutable, so const calls such as PageWidth can make it too; once made, the same
    // printer serves every later call, including the print dialog's setup.
    if (!printer_) printer_ = std::make_unique<QtPrinter>();
    return *printer_;
}

void DeferredPrinter::BeginDoc() { Made().BeginDoc(); }
void DeferredPrinter::EndDoc() { Made().EndDoc(); }
bool DeferredPrinter::Printing() const { return printer_ && printer_->Printing(); }
// A printer never made has no command to end, so none is made here.
void DeferredPrinter::EndCommand() {
    if (printer_) printer_->EndCommand();
}
int DeferredPrinter::PageWidth() const { return Made().PageWidth(); }
int DeferredPrinter::PageHeight() const { return Made().PageHeight(); }
gfx::Canvas& DeferredPrinter::Canvas() { return Made().Canvas(); }

}  // namespace qtui
