// The settings store's programming interface, shaped like the class library's registry object.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/os/registry_file.hpp"
#include "platform/rtl/types.hpp"

namespace os {

// Every call reads the root's store file afresh and every change replaces it, so what another
// process changed or deleted is seen at once. A key path starting with "\" is taken from the
// root, any other from the open key (or from the root when none is open). The store's own
// failures (a damaged or unreadable file) raise rtl::ERegistryException with a message that
// names the file.
class Registry {
  public:
    Registry() = default;  // HKEY_CURRENT_USER, no key open

    RegistryRoot RootKey() const { return root_; }
    // Closes the open key.
    void SetRootKey(RegistryRoot root);

    // Makes the key the open one; with canCreate a missing key is created (its parents then
    // exist through it). An existing key opens without write access to the store. False when
    // it does not exist (or cannot be created).
    bool OpenKey(const std::string& key, bool canCreate);
    void CloseKey() { currentKey_.reset(); }
    // The open key's path below the root, or nullopt.
    const std::optional<std::string>& CurrentPath() const { return currentKey_; }

    // Creates the key (and so its parents); raises "Failed to create key %s" when it cannot.
    bool CreateKey(const std::string& key);
    bool KeyExists(const std::string& key) const;
    // Deletes the key with all its values and subkeys; false when there was none to delete.
    bool DeleteKey(const std::string& key);
    // DeleteKey, and then each key above it that this leaves with neither values nor subkeys,
    // as an uninstall leaves no empty key of its maker behind.
    bool DeleteKeyWithEmptyParents(const std::string& key);

    // Values of the open key. Missing: ReadInteger raises "Failed to get data for '%s'",
    // ReadString gives the empty text; another type raises "Invalid data type for '%s'".
    bool ValueExists(const std::string& name) const;
    rtl::Integer ReadInteger(const std::string& name) const;
    std::string ReadString(const std::string& name) const;

    // Raise "Failed to set data for '%s'" when no key is open, the open key no longer exists
    // or the file cannot be written. A text ends at its first NUL, as the platform's does.
    void WriteInteger(const std::string& name, rtl::Integer value);
    void WriteString(const std::string& name, const std::string& value);

    // From BeginBatch to CommitBatch the keys OpenKey creates and the values written are held
    // back; CommitBatch puts them into the store file in one replacement, so a process killed
    // on the way leaves all of them or none. Reads meanwhile see the store without them. A
    // batch the object drops uncommitted changes nothing.
    void BeginBatch();
    // Raises what the first write that cannot be made would have raised on its own, and then
    // changes nothing; without held changes it does not touch the store.
    void CommitBatch();

  private:
    // A key to create when it is missing (no value), or a value to set in an existing key.
    struct Change {
        std::string Key;
        std::optional<RegistryValue> Value;
    };

    std::string Resolve(const std::string& key) const;
    // The key removed from the store file by remove; false when it was not.
    bool Delete(const std::string& key, bool (RegistryFile::*remove)(std::string_view));
    const RegistryValue* FindValue(const RegistryFile& file, const std::string& name) const;
    void Write(RegistryValue value);
    // One replacement of the store file for all the changes, or none.
    void Apply(std::vector<Change> changes) const;

    RegistryRoot root_ = HKEY_CURRENT_USER;
    std::optional<std::string> currentKey_;
    std::optional<std::vector<Change>> batch_;
};

}  // namespace os
