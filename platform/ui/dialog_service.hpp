// The open, save and print dialogs: their settings and the service (Qt or scripted) that runs them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum class DialogKind { Open, Save, Print };

struct FileDialogOptions {
    std::string Title;
    std::string Filter;      // "Plan Files|*.plan": description and patterns, pairs joined by '|'
    std::string DefaultExt;  // without the dot; added to a chosen name that has no extension
    std::string InitialDir;
    std::string FileName;          // the name proposed in the dialog
    bool OverwritePrompt = false;  // ask before an existing file is chosen for saving
    bool operator==(const FileDialogOptions&) const = default;
};

struct FileFilter {
    std::string Description;
    std::vector<std::string> Patterns;  // "*.plan"; several were separated by ';'
    bool operator==(const FileFilter&) const = default;
};

// "Plan Files|*.plan" gives one filter; a description without patterns is dropped.
std::vector<FileFilter> ParseFilter(std::string_view filter);
// Adds "." + ext when the file name of path has no extension (and ext is not empty).
std::string WithDefaultExtension(const std::string& path, std::string_view ext);

class DialogService {
  public:
    virtual ~DialogService() = default;
    // kind is Open or Save; returns the chosen path, or nothing when the user cancelled.
    virtual std::optional<std::string> RunFileDialog(DialogKind kind,
                                                     const FileDialogOptions& options) = 0;
    // Printer choice and set-up; true on OK. The chosen printer is the backend's to keep.
    virtual bool RunPrintDialog() = 0;
};

}  // namespace ui
