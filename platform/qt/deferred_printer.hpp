// The program's printer, made when first used: asking the print service for its printers takes
// time that the start-up should not spend.
#pragma once

#include <memory>

#include "platform/gfx/printer.hpp"

namespace qtui {

class QtPrinter;

class DeferredPrinter : public gfx::Printer {
  public:
    DeferredPrinter();
    ~DeferredPrinter() override;

    void BeginDoc() override;
    void EndDoc() override;
    bool Printing() const override;  // false, without making the printer, before first use
    void EndCommand() override;
    int PageWidth() const override;
    int PageHeight() const override;
    gfx::Canvas& Canvas() override;

    // The printer itself, made now if it was not yet.
    QtPrinter& Made() const;

  private:
    mutable std::unique_ptr<QtPrinter> printer_;
};

}  // namespace qtui
