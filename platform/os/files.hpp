// File system helpers: name lookup, attributes, atomic replace and CR LF text files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/exceptions.hpp"

namespace os {

// Only "/" separates folders here: "\" is a character of a name like any other.

// The part after the last separator ("b.plan" of "a/b.plan").
std::string NamePart(const std::string& path);

// The part up to and including the last separator ("a/" of "a/b.plan"; "" without one).
std::string FolderPart(const std::string& path);

// The path itself when it exists; otherwise the one entry of its folder whose name matches the
// last component ignoring ASCII case, when there is exactly one; otherwise the path unchanged.
std::string ResolveFileName(const std::string& path);

// A shortcut named "….lnk" is kept as "….desktop", which the desktop's menus recognise; any
// other path is returned unchanged.
std::string ShortcutFileName(const std::string& path);

// The file that exists, delete and attribute calls act on: ResolveFileName of ShortcutFileName.
std::string LocateFile(const std::string& path);

// Whether the folder holds an entry of exactly that name, a symbolic link too; LocateFile then
// finds that entry.
bool NameExists(const std::string& path);

// Whether a regular file exists under LocateFile(path).
bool FileExists(const std::string& path);

// The platform's message for why no regular file is found under LocateFile(path) ("File not
// found", "File access denied" for a folder that cannot be read or a folder in its place); ""
// when one is.
std::string NoFileReason(const std::string& path);

// Makes the file or folder at LocateFile(path) writable by its owner; a symbolic link is left
// alone, never followed. False when that failed (a missing file, for one).
bool ClearFileAttributes(const std::string& path);

// Deletes the file at LocateFile(path) (a symbolic link itself, not its target); false when
// that failed.
bool DeleteFile(const std::string& path);

enum class Sync { Flush, NoFlush };

// Replaces the file with the content: a temporary file in the target's folder is written,
// flushed to disk (Sync::Flush), and renamed over the target. A read-only target (no write
// permission for its owner) is not replaced: "File access denied". A symbolic link stays and
// the file it points to is replaced; the file keeps its permissions. The temporary files that
// killed saves of the target left are removed. On any failure the old file stays as it was and
// rtl::EInOutError is raised.
void ReplaceFile(const std::string& path, const std::string& content, Sync sync = Sync::Flush);

// ReplaceFile of the path itself (a symbolic link is replaced, not followed) with the new
// file's permission bits given, without the exception: 0, or the errno value of the first
// failure.
int TryReplaceFile(const std::string& path, const std::string& content, unsigned mode, Sync sync);

// The permission bits a new file gets: 0666 less the umask.
unsigned NewFileMode();

// rtl::EInOutError with the platform's message for an errno value ("File access denied").
rtl::EInOutError InOutError(int errnoValue);
[[noreturn]] void RaiseInOutError(int errnoValue);

// Reads a text file line by line; a line ends with CR LF or LF alone.
class TextFileReader {
  public:
    // Raises rtl::EInOutError when the file cannot be opened.
    explicit TextFileReader(const std::string& path);
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    // The file's size in bytes when it was opened.
    std::uintmax_t Size() const;
    // True when no character is left.
    bool AtEnd();
    // The next line without its line end; past the end an empty line.
    std::string ReadLine();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The lines joined, each ended by CR LF.
std::string JoinCrLf(const std::vector<std::string>& lines);

// Writes the lines, each ended by CR LF, through ReplaceFile.
void WriteTextFile(const std::string& path, const std::vector<std::string>& lines,
                   Sync sync = Sync::Flush);

}  // namespace os
