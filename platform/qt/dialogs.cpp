// File dialogs are Qt's own widgets, not the desktop's: a portal dialog may hand back paths
// outside the real file system, and the program's folder is the home of its files.
#include "platform/qt/dialogs.hpp"

#include <QFileDialog>
#include <QStringList>

#include "platform/qt/conversions.hpp"
#include "platform/qt/gfx/qt_printer.hpp"

namespace qtui {
namespace {

// "Plan Files|*.plan" becomes "Plan Files (*.plan)".
QStringList NameFilters(const std::string& filter) {
    QStringList filters;
    for (const ui::FileFilter& entry : ui::ParseFilter(filter)) {
        QStringList patterns;
        for (const std::string& pattern : entry.Patterns) patterns << ToQString(pattern);
        filters << ToQString(entry.Description) + QStringLiteral(" (") +
                       patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

}  // namespace

QtDialogService::QtDialogService() = default;
QtDialogService::~QtDialogService() = default;

std::optional<std::string> QtDialogService::RunFileDialog(ui::DialogKind kind,
                                                          const ui::FileDialogOptions& options) {
    QFileDialog dialog(nullptr, ToQString(options.Title), ToQString(options.InitialDir));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAcceptMode(kind == ui::DialogKind::Save ? QFileDialog::AcceptSave
                                                      : QFileDialog::AcceptOpen);
    // Neither dialog insists on an existing file.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.OverwritePrompt);
    if (const QStringList filters = NameFilters(options.Filter); !filters.isEmpty())
        dialog.setNameFilters(filters);
    // Qt adds the extension before it asks about overwriting, so the question names the real file.
    dialog.setDefaultSuffix(ToQString(options.DefaultExt));
    if (!options.FileName.empty()) dialog.selectFile(ToQString(options.FileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return ToStdString(dialog.selectedFiles().front());
}

bool QtDialogService::RunPrintDialog() { return printer_.Made().ExecDialog(nullptr); }

}  // namespace qtui
