// The open, save and print dialogs as Qt dialogs; the printer chosen last stays for printing.
#pragma once

#include "platform/qt/deferred_printer.hpp"
#include "platform/ui/dialog_service.hpp"

namespace qtui {

class QtDialogService : public ui::DialogService {
  public:
    QtDialogService();
    ~QtDialogService() override;

    std::optional<std::string> RunFileDialog(ui::DialogKind kind,
                                             const ui::FileDialogOptions& options) override;
    bool RunPrintDialog() override;

    // The printer the print dialog sets up and the program prints on.
    gfx::Printer& Printer() { return printer_; }

  private:
    DeferredPrinter printer_;
};

}  // namespace qtui
