// File dialogs are Qt's own widgets, not the desktop's: a portal dialog may hand back paths
// outside the real file system, and a plan must be a file the program can write back into.
#include "platform/qt/dialogs.hpp"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QStringList>
#include <QTreeView>
#include <algorithm>

#include "platform/qt/conversions.hpp"
#include "platform/qt/gfx/qt_printer.hpp"
#include "platform/qt/header_fit.hpp"
#include "platform/qt/screen_placement.hpp"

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

// Qt sizes the detail columns for sample texts that the locale's own texts outgrow ("1,023
// bytes", "plain text document"): once the first folder is listed, a column narrower than its
// texts is widened to them and the dialog to its columns, as far as the screen allows; beyond
// that a long name gives way, down to Qt's width for it, so that size, type and date stay in view.
void FitColumnsToTexts(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = view ? qobject_cast<QFileSystemModel*>(view->model()) : nullptr;
    if (!model) return;
    const auto fit = [&dialog, view] {
        QHeaderView& header = *view->header();
        const int nameWidth = header.sectionSize(0);
        WidenNarrowSections(header, view);
        if (const int missing = header.length() - view->viewport()->width(); missing > 0)
            dialog.resize(dialog.width() + missing, dialog.height());
        if (const int excess = header.length() - view->viewport()->width(); excess > 0)
            header.resizeSection(0, std::max(nameWidth, header.sectionSize(0) - excess));
    };
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &dialog, fit,
                     Qt::SingleShotConnection);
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
    FitColumnsToTexts(dialog);
    KeepOnScreen(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return ToStdString(dialog.selectedFiles().front());
}

bool QtDialogService::RunPrintDialog() { return printer_.Made().ExecDialog(nullptr); }

}  // namespace qtui
