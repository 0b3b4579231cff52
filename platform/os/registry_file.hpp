// The settings store's contents for one root key, and its text in the registry's export format.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace os {

enum class RegistryRoot { HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER, HKEY_CLASSES_ROOT };
using enum RegistryRoot;

// "HKEY_LOCAL_MACHINE" and so on, as the export format names the roots.
std::string_view RootName(RegistryRoot root);

enum class RegistryDataType {
    String,   // "name"="text"
    Integer,  // "name"=dword:0000001e
    Other,    // any other type (hex:..., hex(2):...), kept as written
};

struct RegistryValue {
    std::string Name;  // as first written; "" is the key's default value (@)
    RegistryDataType Type = RegistryDataType::String;
    std::string Text;         // String: the text; Other: the data as written after "="
    std::uint32_t Dword = 0;  // Integer
};

struct RegistryKey {
    std::string Path;  // below the root, components joined by "\", as first created; "" is the root
    std::vector<RegistryValue> Values;
};

// The keys of one root in file order. Paths are given without the root and may start with "\";
// names of keys and values are compared ignoring ASCII case. A key exists when it is held or
// when a key below it is held; only held keys are written, so that no ancestor the file did not
// hold is added to it.
class RegistryFile {
  public:
    RegistryFile();

    // Reads the export format. Raises rtl::ERegistryException naming the source and the line
    // when the text is not sound, so that nothing is guessed and the file is never rewritten
    // from a part of it.
    static RegistryFile Parse(std::string_view text, RegistryRoot root,
                              std::string_view sourceName);
    std::string Format(RegistryRoot root) const;

    // The held key, or none (also when the key exists only as the parent of a held one).
    const RegistryKey* FindKey(std::string_view path) const;
    RegistryKey* FindKey(std::string_view path);
    bool KeyExists(std::string_view path) const;
    // The held key, added when it is not held yet; its parents then exist through it. The path
    // must be sound (IsSoundPath).
    RegistryKey& CreateKey(std::string_view path);
    // Removes the key and everything below it; false when it did not exist or is the root.
    // The parent stays.
    bool DeleteKey(std::string_view path);
    // DeleteKey, and then each key above it that this leaves with neither values nor subkeys.
    bool DeleteKeyWithEmptyParents(std::string_view path);
    // Whether the file holds nothing: no key but the root, and no value in it.
    bool Empty() const { return keys_.size() == 1 && keys_[0].Values.empty(); }

    static const RegistryValue* FindValue(const RegistryKey& key, std::string_view name);
    static void SetValue(RegistryKey& key, RegistryValue value);

    // The path with empty components dropped: "\Software\\A\" becomes "Software\A".
    static std::string NormalPath(std::string_view path);
    // Whether a normal path is within the store's bounds: at most MaxKeyDepth names, each of
    // 1 to MaxKeyNameLength characters without control characters.
    static bool IsSoundPath(std::string_view normalPath);

  private:
    // The held key whose path, ignoring case, is the normal path or starts with it and "\".
    const RegistryKey* FirstAtOrBelow(const std::string& lowerPath) const;
    void Reindex();

    std::vector<RegistryKey> keys_;              // keys_[0] is the root
    std::map<std::string, std::size_t> byPath_;  // lower-case path to index in keys_
};

// A store file larger than this is damage, not settings; so are keys beyond these bounds,
// which the registry itself has too.
inline constexpr std::size_t MaxRegistryFileSize = 1 << 20;
inline constexpr std::size_t MaxKeyDepth = 512;
inline constexpr std::size_t MaxKeyNameLength = 255;
inline constexpr std::size_t MaxValueNameLength = 16383;

}  // namespace os
