// The registry object over the store files, with the platform's failures and their messages.
#include "platform/os/registry.hpp"

#include <algorithm>
#include <utility>

#include "platform/os/registry_store.hpp"
#include "platform/rtl/exceptions.hpp"

namespace os {
namespace {

// Cuts at the first NUL: "a\0b" becomes "a", and a text without NUL is kept whole.
std::string UpToNul(const std::string& text) { return text.substr(0, text.find('\0')); }

// Creates the key when it is missing; the file is left alone when it exists.
void CreateMissingKey(RegistryRoot root, const std::string& path) {
    RegistryStore(root).Update([&](RegistryFile& file) {
        if (file.KeyExists(path)) return false;
        file.CreateKey(path);
        return true;
    });
}

[[noreturn]] void FailedToSetData(const std::string& name) {
    throw rtl::ERegistryException("Failed to set data for '" + name + "'");
}

}  // namespace

void Registry::SetRootKey(RegistryRoot root) {
    // Closing first keeps a key opened under the old root from being used under the new one.
    CloseKey();
    root_ = root;
}

std::string Registry::Resolve(const std::string& key) const {
    // A leading backslash makes the key absolute. Otherwise it is taken under the open key: open
    // "Software\A" with key "B" gives "Software\A\B" after NormalPath.
    if (key.starts_with('\\') || !currentKey_) return RegistryFile::NormalPath(key);
    return RegistryFile::NormalPath(*currentKey_ + "\\" + key);
}

bool Registry::OpenKey(const std::string& key, bool canCreate) {
    const std::string path = Resolve(key);
    if (!RegistryFile::IsSoundPath(path)) return false;
    // An existing key opens without write access to the store.
    if (!RegistryStore(root_).Read().KeyExists(path)) {
        if (!canCreate) return false;
        // In a batch the key is only queued, as a change without a value, yet it becomes the open
        // key at once. Later writes queue behind it, and Apply creates it before reaching them.
        if (batch_) {
            batch_->push_back({path, std::nullopt});
            currentKey_ = path;
            return true;
        }
        try {
            CreateMissingKey(root_, path);
        } catch (const rtl::EInOutError&) {
            return false;
        }
    }
    currentKey_ = path;
    return true;
}

// Unlike OpenKey, this leaves the open key as it was and fails by throwing, for an unsound path
// too. An existing key gives true.
bool Registry::CreateKey(const std::string& key) {
    const std::string path = Resolve(key);
    try {
        if (RegistryFile::IsSoundPath(path)) {
            CreateMissingKey(root_, path);
            return true;
        }
    } catch (const rtl::EInOutError&) {
    }
    throw rtl::ERegistryException("Failed to create key " + key);
}

bool Registry::KeyExists(const std::string& key) const {
    return RegistryStore(root_).Read().KeyExists(Resolve(key));
}

bool Registry::DeleteKey(const std::string& key) { return Delete(key, &RegistryFile::DeleteKey); }

bool Registry::DeleteKeyWithEmptyParents(const std::string& key) {
    return Delete(key, &RegistryFile::DeleteKeyWithEmptyParents);
}

// The member pointer picks which deletion Update runs. A store that cannot be read or written
// gives false, not an exception.
bool Registry::Delete(const std::string& key, bool (RegistryFile::*remove)(std::string_view)) {
    const std::string path = Resolve(key);
    try {
        return RegistryStore(root_).Update(
            [&](RegistryFile& file) { return (file.*remove)(path); });
    } catch (const rtl::EInOutError&) {
        return false;
    }
}

const RegistryValue* Registry::FindValue(const RegistryFile& file, const std::string& name) const {
    // Without an open key, or once that key has gone from the store, no value is found.
    if (!currentKey_) return nullptr;
    const RegistryKey* key = file.FindKey(*currentKey_);
    return key == nullptr ? nullptr : RegistryFile::FindValue(*key, name);
}

bool Registry::ValueExists(const std::string& name) const {
    return FindValue(RegistryStore(root_).Read(), name) != nullptr;
}

rtl::Integer Registry::ReadInteger(const std::string& name) const {
    const RegistryFile file = RegistryStore(root_).Read();
    const RegistryValue* value = FindValue(file, name);
    // A missing value throws here, while ReadString returns "" for one.
    if (value == nullptr) throw rtl::ERegistryException("Failed to get data for '" + name + "'");
    if (value->Type != RegistryDataType::Integer)
        throw rtl::ERegistryException("Invalid data type for '" + name + "'");
    return static_cast<rtl::Integer>(value->Dword);
}

std::string Registry::ReadString(const std::string& name) const {
    const RegistryFile file = RegistryStore(root_).Read();
    const RegistryValue* value = FindValue(file, name);
    if (value == nullptr) return {};
    if (value->Type != RegistryDataType::String)
        throw rtl::ERegistryException("Invalid data type for '" + name + "'");
    return value->Text;
}

void Registry::WriteInteger(const std::string& name, rtl::Integer value) {
    RegistryValue integer;
    integer.Name = UpToNul(name);
    integer.Type = RegistryDataType::Integer;
    integer.Dword = static_cast<std::uint32_t>(value);
    Write(std::move(integer));
}

void Registry::WriteString(const std::string& name, const std::string& value) {
    RegistryValue text;
    text.Name = UpToNul(name);
    text.Text = UpToNul(value);
    Write(std::move(text));
}

void Registry::Write(RegistryValue value) {
    // Without an open key this throws before anything is queued or written.
    if (!currentKey_) FailedToSetData(value.Name);
    Change change{*currentKey_, std::move(value)};
    if (batch_) {
        batch_->push_back(std::move(change));
        return;
    }
    // Outside a batch, each write is applied at once as a single change.
    Apply({std::move(change)});
}

// emplace replaces any batch already open, so changes queued before a second BeginBatch are
// dropped.
void Registry::BeginBatch() { batch_.emplace(); }

void Registry::CommitBatch() {
    std::vector<Change> changes = std::move(batch_).value_or(std::vector<Change>{});
    // Moving the value out of the optional leaves it engaged with an emptied vector; reset ends
    // the batch. A commit without BeginBatch applies nothing.
    batch_.reset();
    if (!changes.empty()) Apply(std::move(changes));
}

void Registry::Apply(std::vector<Change> changes) const {
    // A store that cannot be written refuses the first value; a key that has gone, the first
    // value meant for it. Keys alone are created silently, as OpenKey creates them.
    const auto firstValue =
        std::find_if(changes.begin(), changes.end(), [](const Change& c) { return c.Value; });
    // The first value's name is set ahead, so a store failure caught below names it. A batch
    // holding only keys has no name to report and fails silently.
    std::string refused = firstValue == changes.end() ? std::string() : firstValue->Value->Name;
    bool failed = false;
    try {
        RegistryStore(root_).Update([&](RegistryFile& file) {
            bool changed = false;
            for (Change& change : changes) {
                // Existence is checked inside the same update, so a key queued earlier in the
                // batch counts as existing for the values after it.
                const bool exists = file.KeyExists(change.Key);
                if (!change.Value) {
                    if (!exists) file.CreateKey(change.Key);
                    changed = changed || !exists;
                    continue;
                }
                // The first value whose key is missing stops the update, returns false and names
                // that value in the error.
                if (!exists) {
                    refused = change.Value->Name;
                    failed = true;
                    return false;
                }
                RegistryFile::SetValue(file.CreateKey(change.Key), std::move(*change.Value));
                changed = true;
            }
            return changed;
        });
    } catch (const rtl::EInOutError&) {
        failed = true;
    }
    // A failure throws only when the changes held a value, which is the case the refused name
    // covers.
    if (failed && !refused.empty()) FailedToSetData(refused);
}

}  // namespace os
