// The settings store's contents for one root key, and its text in the registry's export format.
#pragma once

#include <cstdint>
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
// names of keys and values are compared ignoring ASCII case.
class RegistryFile {
  public:
    RegistryFile();

    // Reads the export format. Raises rtl::ERegistryException naming the source and the line
    // when the text is not sound, so that nothing is guessed and the file is never rewritten
    // from a part of it.
    static RegistryFile Parse(std::string_view text, RegistryRoot root,
                              std::string_view sourceName);
    std::string Format(RegistryRoot root) const;

    const RegistryKey* FindKey(std::string_view path) const;
    RegistryKey* FindKey(std::string_view path);
    // The key, created with every missing parent.
    RegistryKey& CreateKey(std::string_view path);
    // Removes the key and everything below it; false when it did not exist or is the root.
    bool DeleteKey(std::string_view path);

    static const RegistryValue* FindValue(const RegistryKey& key, std::string_view name);
    static void SetValue(RegistryKey& key, RegistryValue value);

    // The path with empty components dropped: "\Software\\A\" becomes "Software\A".
    static std::string NormalPath(std::string_view path);

  private:
    std::vector<RegistryKey> keys_;  // keys_[0] is the root
};

// A store file larger than this is damage, not settings.
inline constexpr std::size_t MaxRegistryFileSize = 1 << 20;

}  // namespace os
