// The open, save and print dialogs as Qt dialogs; the printer chosen last stays for printing.
#pragma once

#include <memory>

#include "platform/ui/dialog_service.hpp"

namespace qtui {

class QtPrinter;

class QtDialogService : public ui::DialogService {
  public:
    QtDialogService();
    ~QtDialogService() override;

    std::optional<std::string> RunFileDialog(ui::DialogKind kind,
                                             const ui::FileDialogOptions& options) override;
    bool RunPrintDialog() override;

    // The printer the print dialog sets up and the program prints on, made when first needed
    // (asking the print service for its printers takes time the start-up should not spend).
    QtPrinter& Printer();

  private:
    std::unique_ptr<QtPrinter> printer_;
};

}  // namespace qtui
