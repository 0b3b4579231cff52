// One root key's store file on disk, read afresh for every operation and changed under a lock.
#pragma once

#include <functional>
#include <string>

#include "platform/os/registry_file.hpp"

namespace os {

class RegistryStore {
  public:
    explicit RegistryStore(RegistryRoot root);

    // $XDG_CONFIG_HOME/kestrova/HKEY_LOCAL_MACHINE.reg and so on.
    std::string FileName() const;

    // The contents; empty when there is no file yet. The current user's file always holds the
    // "Shell Folders" key, seeded from the XDG user folders when it is missing. Raises
    // rtl::ERegistryException when the file cannot be read or is damaged.
    RegistryFile Read() const;

    // Runs change on the contents under an exclusive lock and replaces the file atomically when
    // it returns true; returns what change returned. Contents left empty remove the file and its
    // lock instead, as before the first change. Raises rtl::ERegistryException as Read
    // does and when the new text would be too large to read, and rtl::EInOutError when the
    // file cannot be written (in both cases it stays as it was).
    bool Update(const std::function<bool(RegistryFile&)>& change);

  private:
    RegistryRoot root_;
    std::string folder_;
};

}  // namespace os
