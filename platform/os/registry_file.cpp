// Parses and writes the registry's export format: "[ROOT\key]" sections with typed values.
#include "platform/os/registry_file.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <unordered_map>
#include <utility>

#include "platform/os/ascii_case.hpp"
#include "platform/rtl/exceptions.hpp"

namespace os {
namespace {

constexpr std::string_view Header = "Windows Registry Editor Version 5.00";
constexpr std::string_view OldHeader = "REGEDIT4";
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// Whether the key is the one at path or below it.
bool IsAtOrBelow(std::string_view key, std::string_view path) {
    // The prefix test ignores case, so the next character must be the separator for the match to
    // be a whole component. For example, key "Software\AB" against path "Software\A" matches the
    // prefix, but key[10] is 'B', so the result is false. An empty path counts every key as below
    // it.
    if (!StartsWithIgnoringCase(key, path)) return false;
    return key.size() == path.size() || path.empty() || key[path.size()] == '\\';
}

// CR is trimmed too, so lines ending in CRLF compare equal to the header and end cleanly after "]"
// or a closing quote.
std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// "\" and the quote are escaped as the export format does; CR and LF as well, so that a value
// holding a line break cannot break the file into lines.
std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        switch (c) {
            case '\\':
                quoted += "\\\\";
                break;
            case '"':
                quoted += "\\\"";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\n':
                quoted += "\\n";
                break;
            default:
                quoted += c;
        }
    }
    return quoted + '"';
}

// A value written again keeps the spelling its name was first written with.
void Overwrite(RegistryValue& old, RegistryValue value) {
    // The name in value is dropped: only the type and data of the new value replace the old ones.
    value.Name = std::move(old.Name);
    old = std::move(value);
}

// Turns export text into a RegistryFile in one pass, line by line, failing at the first fault.
// key_ is the section that the following value lines belong to.
class Parser {
  public:
    Parser(std::string_view text, RegistryRoot root, std::string_view sourceName)
        : text_(text), root_(root), sourceName_(sourceName) {}

    RegistryFile Run() {
        // The size and NUL checks run before any line is read, so Fail reports them without a line
        // number.
        if (text_.size() > MaxRegistryFileSize) Fail("it is larger than a settings file can be");
        if (text_.find('\0') != std::string_view::npos) Fail("it holds binary data");
        // A leading byte-order mark is skipped before the first line is cut.
        if (text_.starts_with(Utf8Bom)) text_.remove_prefix(Utf8Bom.size());
        bool headerAllowed = true;
        while (NextLine()) {
            std::string_view line = TrimLeft(TrimRight(line_));
            if (line.empty() || line.front() == ';') continue;
            // A header is accepted only as the first line that is neither blank nor a comment;
            // later, it falls through to "unexpected text".
            if (headerAllowed && (line == Header || line == OldHeader)) {
                headerAllowed = false;
                continue;
            }
            headerAllowed = false;
            if (line.front() == '[') {
                Section(line);
            } else if (line.front() == '"' || line.front() == '@') {
                Value(line);
            } else {
                Fail("unexpected text");
            }
        }
        return std::move(file_);
    }

  private:
    [[noreturn]] void Fail(std::string_view reason) const {
        // lineNumber_ counts lines from 1, so 0 means no line has been read yet.
        std::string where = lineNumber_ == 0 ? "" : " at line " + std::to_string(lineNumber_);
        throw rtl::ERegistryException("The settings file " + std::string(sourceName_) +
                                      " is damaged" + where + ": " + std::string(reason) +
                                      ". Correct or delete it.");
    }

    bool NextLine() {
        // A text ending in "\n" yields no extra empty line: "a\n" gives one line, then rest_
        // equals the size and reading stops. An empty text still yields one empty line, because
        // lineNumber_ is 0 on the first call.
        if (rest_ > text_.size() || (rest_ == text_.size() && lineNumber_ > 0)) return false;
        const std::size_t end = std::min(text_.find('\n', rest_), text_.size());
        line_ = text_.substr(rest_, end - rest_);
        rest_ = end + 1;
        ++lineNumber_;
        return true;
    }

    void Section(std::string_view line) {
        // A line of just "[" also fails here, because its last character is not ']'.
        if (line.back() != ']') Fail("a key name without its closing \"]\"");
        std::string_view path = line.substr(1, line.size() - 2);
        const std::string_view rootName = RootName(root_);
        // The root name must be followed by "\" or nothing, so "[HKEY_CURRENT_USERX]" fails even
        // though its prefix matches.
        if (!StartsWithIgnoringCase(path, rootName) ||
            (path.size() > rootName.size() && path[rootName.size()] != '\\'))
            Fail("a key outside " + std::string(rootName));
        const std::string normal = RegistryFile::NormalPath(path.substr(rootName.size()));
        if (!RegistryFile::IsSoundPath(normal))
            Fail("a key deeper than " + std::to_string(MaxKeyDepth) +
                 " levels or with a name longer than " + std::to_string(MaxKeyNameLength) +
                 " characters");
        // A section seen a second time reaches the same held key and the same name index through
        // the lower-case path, so its values merge into the first.
        key_ = &file_.CreateKey(normal);
        // Elements of an unordered_map keep their address when the map grows, so values_ stays
        // valid as later sections add entries.
        values_ = &valuesByKey_[LowerCase(normal)];
    }

    // A quoted text from pos on; pos ends after its closing quote.
    std::string Quoted(std::string_view line, std::size_t& pos) const {
        std::string text;
        for (++pos; pos < line.size(); ++pos) {
            const char c = line[pos];
            if (c == '"') {
                ++pos;
                return text;
            }
            if (c != '\\') {
                text += c;
                continue;
            }
            // A backslash as the line's last character leaves the loop and reports the missing
            // closing quote.
            if (++pos == line.size()) break;
            switch (line[pos]) {
                case '\\':
                    text += '\\';
                    break;
                case '"':
                    text += '"';
                    break;
                case 'r':
                    text += '\r';
                    break;
                case 'n':
                    text += '\n';
                    break;
                default:
                    Fail("an unknown escape \"\\" + std::string(1, line[pos]) + "\"");
            }
        }
        Fail("a text without its closing quote");
    }

    void Value(std::string_view line) {
        if (key_ == nullptr) Fail("a value outside any key");
        RegistryValue value;
        std::size_t pos = 0;
        // For a quoted name, Quoted leaves pos just after the closing quote; for "@", only that
        // one character is skipped.
        if (line.front() == '"')
            value.Name = Quoted(line, pos);
        else
            pos = 1;  // "@", the default value
        if (value.Name.size() > MaxValueNameLength)
            Fail("a value name longer than " + std::to_string(MaxValueNameLength) + " characters");
        std::string_view rest = TrimLeft(line.substr(pos));
        if (!rest.starts_with('=')) Fail("a value without \"=\"");
        std::string_view data = TrimLeft(rest.substr(1));
        if (data.starts_with('"')) {
            std::size_t end = 0;
            value.Text = Quoted(data, end);
            // Trailing blanks were trimmed off the whole line, so end reaches data.size() exactly
            // when nothing follows the closing quote.
            if (end != data.size()) Fail("text after a quoted value");
        } else if (StartsWithIgnoringCase(data, "dword:")) {
            value.Type = RegistryDataType::Integer;
            // Six is the length of "dword:"; no blank may follow it, because from_chars accepts no
            // leading space.
            value.Dword = Dword(data.substr(6));
        } else if (StartsWithIgnoringCase(data, "hex")) {
            value.Type = RegistryDataType::Other;
            // The whole text after "=", including "hex" and any continuation lines, is kept, so
            // Format writes it back unchanged.
            value.Text = HexData(data);
        } else {
            Fail("a value of unknown form");
        }
        // The next index in Values is offered. If the name, ignoring case, was seen before in this
        // key, the existing index is returned instead and that value is overwritten.
        const auto [index, added] =
            values_->try_emplace(LowerCase(value.Name), key_->Values.size());
        if (added)
            key_->Values.push_back(std::move(value));
        else
            Overwrite(key_->Values[index->second], std::move(value));
    }

    std::uint32_t Dword(std::string_view digits) const {
        std::uint32_t number = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
        // from_chars on an unsigned type accepts no sign and no "0x", so the digits must be bare.
        // For example, "0000001e" gives 30; nine digits fail before any overflow.
        if (digits.empty() || digits.size() > 8 || error != std::errc() ||
            end != digits.data() + digits.size())
            Fail("a dword that is not 1 to 8 hexadecimal digits");
        return number;
    }

    // "hex:..." or "hex(n):...", with the following lines while a line ends with "\".
    std::string HexData(std::string_view data) {
        std::size_t pos = 3;
        // An optional "(n)" must hold at least one hex digit, as in "hex(2):".
        if (pos < data.size() && data[pos] == '(') {
            const std::size_t close = data.find(')', pos);
            if (close == std::string_view::npos || close == pos + 1 ||
                !std::all_of(data.begin() + pos + 1, data.begin() + close, IsHexDigit))
                Fail("a binary value of unknown type");
            pos = close + 1;
        }
        if (pos >= data.size() || data[pos] != ':') Fail("a binary value without \":\"");
        // raw starts as the first line as written, including its trailing backslash.
        std::string raw(data);
        std::string_view bytes = data.substr(pos + 1);
        while (true) {
            // A trailing backslash continues the data on the next line; that backslash is not
            // checked as a data character.
            const bool continues = bytes.ends_with('\\');
            if (continues) bytes.remove_suffix(1);
            if (!std::all_of(bytes.begin(), bytes.end(), [](char c) {
                    return IsHexDigit(c) || c == ',' || c == ' ' || c == '\t';
                }))
                Fail("a binary value with characters other than hexadecimal bytes");
            if (!continues) return raw;
            if (!NextLine()) Fail("a binary value that ends with the file");
            // The continuation line is trimmed and checked on the next pass of the loop, so a bad
            // later line reports its own line number.
            bytes = TrimLeft(TrimRight(line_));
            // Each continuation is stored after CRLF and two spaces, so Format writes the value
            // back on separate indented lines.
            raw += "\r\n  ";
            raw += bytes;
        }
    }

    std::string_view text_;
    RegistryRoot root_;
    std::string_view sourceName_;
    // The offset where the next line starts; it may pass the text's end by one after the last
    // line.
    std::size_t rest_ = 0;
    std::size_t lineNumber_ = 0;
    std::string_view line_;
    RegistryFile file_;
    RegistryKey* key_ = nullptr;
    // Each key's value names, lower-case, with their index in its values.
    std::unordered_map<std::string, std::unordered_map<std::string, std::size_t>> valuesByKey_;
    // The name index of the current section, inside valuesByKey_.
    std::unordered_map<std::string, std::size_t>* values_ = nullptr;
};

}  // namespace

std::string_view RootName(RegistryRoot root) {
    switch (root) {
        case HKEY_LOCAL_MACHINE:
            return "HKEY_LOCAL_MACHINE";
        case HKEY_CURRENT_USER:
            return "HKEY_CURRENT_USER";
        case HKEY_CLASSES_ROOT:
            return "HKEY_CLASSES_ROOT";
    }
    // Reached only for a value outside the enum's three roots.
    return "HKEY_CURRENT_USER";
}

// The root key sits at index 0 with an empty path and is never entered in byPath_.
RegistryFile::RegistryFile() : keys_(1) {}

RegistryFile RegistryFile::Parse(std::string_view text, RegistryRoot root,
                                 std::string_view sourceName) {
    return Parser(text, root, sourceName).Run();
}

std::string RegistryFile::Format(RegistryRoot root) const {
    std::string text = std::string(Header) + "\r\n\r\n";
    for (const RegistryKey& key : keys_) {
        // The root is written only when it has values. Every other held key is written even when
        // empty, so that it goes on existing after the next read.
        if (key.Path.empty() && key.Values.empty()) continue;
        text +=
            "[" + std::string(RootName(root)) + (key.Path.empty() ? "" : "\\") + key.Path + "]\r\n";
        for (const RegistryValue& value : key.Values) {
            text += value.Name.empty() ? "@" : Quote(value.Name);
            text += '=';
            switch (value.Type) {
                case RegistryDataType::String:
                    text += Quote(value.Text);
                    break;
                case RegistryDataType::Integer: {
                    char digits[9];
                    // Eight hex digits plus the terminating NUL fill digits; 30 is written as
                    // "0000001e".
                    std::snprintf(digits, sizeof digits, "%08x", value.Dword);
                    text += "dword:";
                    text += digits;
                    break;
                }
                case RegistryDataType::Other:
                    // Text for Other already begins with "hex", as the parser kept it.
                    text += value.Text;
                    break;
            }
            text += "\r\n";
        }
        text += "\r\n";
    }
    return text;
}

std::string RegistryFile::NormalPath(std::string_view path) {
    std::string normal;
    while (!path.empty()) {
        const std::size_t end = std::min(path.find('\\'), path.size());
        if (end > 0) {
            if (!normal.empty()) normal += '\\';
            normal += path.substr(0, end);
        }
        // The last component has no separator after it, so min keeps the prefix removal within the
        // text.
        path.remove_prefix(std::min(end + 1, path.size()));
    }
    return normal;
}

bool RegistryFile::IsSoundPath(std::string_view normalPath) {
    if (normalPath.empty()) return true;
    // Depth counts names, so each separator adds one. A path of 512 names passes, while the
    // separator that starts a 513th fails.
    std::size_t depth = 1;
    std::size_t nameLength = 0;
    for (char c : normalPath) {
        // This covers the control characters: CR, LF, tab and the rest below space.
        if (static_cast<unsigned char>(c) < 0x20) return false;
        if (c == '\\') {
            if (nameLength == 0 || ++depth > MaxKeyDepth) return false;
            nameLength = 0;
        } else if (++nameLength > MaxKeyNameLength) {
            return false;
        }
    }
    // This rejects a path that ends with a separator.
    return nameLength > 0;
}

const RegistryKey* RegistryFile::FirstAtOrBelow(const std::string& lowerPath) const {
    // The empty path is the root, which is always held.
    if (lowerPath.empty()) return &keys_[0];
    const auto found = byPath_.lower_bound(lowerPath);
    // lower_bound gives the first held path not before lowerPath; if even that does not start with
    // it, none does.
    if (found == byPath_.end() || !found->first.starts_with(lowerPath)) return nullptr;
    const bool atOrBelow =
        found->first.size() == lowerPath.size() || found->first[lowerPath.size()] == '\\';
    if (atOrBelow) return &keys_[found->second];
    // A sibling such as "a b" sorts before "a\\b": look just past the separator.
    const auto below = byPath_.lower_bound(lowerPath + '\\');
    if (below == byPath_.end() || !below->first.starts_with(lowerPath + '\\')) return nullptr;
    return &keys_[below->second];
}

const RegistryKey* RegistryFile::FindKey(std::string_view path) const {
    // byPath_ holds lower-case normal paths, so the lookup ignores case and extra separators.
    const std::string lower = LowerCase(NormalPath(path));
    if (lower.empty()) return &keys_[0];
    const auto found = byPath_.find(lower);
    return found == byPath_.end() ? nullptr : &keys_[found->second];
}

RegistryKey* RegistryFile::FindKey(std::string_view path) {
    // The const overload does the lookup; casting its result back is valid because this object is
    // not const.
    return const_cast<RegistryKey*>(std::as_const(*this).FindKey(path));
}

bool RegistryFile::KeyExists(std::string_view path) const {
    // Any held key at or below the path counts, so an unheld parent of a held key exists.
    return FirstAtOrBelow(LowerCase(NormalPath(path))) != nullptr;
}

RegistryKey& RegistryFile::CreateKey(std::string_view path) {
    const std::string normal = NormalPath(path);
    const std::string lower = LowerCase(normal);
    // The root needs no entry and is returned at once.
    if (lower.empty()) return keys_[0];
    if (const auto found = byPath_.find(lower); found != byPath_.end()) return keys_[found->second];
    // The longest existing part of the path (the key itself, when a key below it is held)
    // lends its spelling; the parts that exist are a prefix of the path's names, so a binary
    // search over the ends of the names finds it.
    std::vector<std::size_t> ends;
    // As an example, take a held "Software\Acme\App" and a new "software\acme\tool". ends is {8,
    // 13, 18}; "software\acme" exists and the full path does not, so the search stops with low 2.
    for (std::size_t i = 0; i < lower.size(); ++i)
        if (lower[i] == '\\') ends.push_back(i);
    ends.push_back(lower.size());
    std::size_t low = 0, high = ends.size();  // ends[0, low) exist, ends[high, size) do not
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (FirstAtOrBelow(lower.substr(0, ends[middle])) != nullptr)
            low = middle + 1;
        else
            high = middle;
    }
    RegistryKey key;
    key.Path = normal;
    if (low > 0) {
        const std::size_t length = ends[low - 1];
        // Continuing that example, length is 13, and the first 13 characters of
        // "Software\Acme\App" replace those of the new path, giving "Software\Acme\tool".
        key.Path.replace(0, length, FirstAtOrBelow(lower.substr(0, length))->Path, 0, length);
    }
    // The new key goes last, so its index is keys_.size() - 1 after the push.
    keys_.push_back(std::move(key));
    byPath_.emplace(lower, keys_.size() - 1);
    return keys_.back();
}

bool RegistryFile::DeleteKey(std::string_view path) {
    const std::string normal = NormalPath(path);
    // The root cannot be deleted; an unheld key that exists only through keys below it can.
    if (normal.empty() || !KeyExists(normal)) return false;
    // The match ignores case and takes only whole components, so "A\B" removes "a\b\c" but not
    // "A\BC".
    std::erase_if(keys_, [&](const RegistryKey& key) { return IsAtOrBelow(key.Path, normal); });
    // Erasing shifts the indices that byPath_ records, so the index is rebuilt from scratch.
    Reindex();
    const std::size_t parentEnd = normal.rfind('\\');
    // The parent is made a held key, so that a parent which existed only through the deleted key
    // is still written and still exists.
    if (parentEnd != std::string::npos) CreateKey(std::string_view(normal).substr(0, parentEnd));
    return true;
}

bool RegistryFile::DeleteKeyWithEmptyParents(std::string_view path) {
    std::string key = NormalPath(path);
    if (!DeleteKey(key)) return false;
    // As an example, deleting "A\B\C" leaves "A\B" held by DeleteKey. If "A\B" is empty, it is
    // deleted in turn, which makes "A" held, and "A" is then checked the same way. The loop ends
    // when no separator is left.
    for (std::size_t cut = key.rfind('\\'); cut != std::string::npos; cut = key.rfind('\\')) {
        key.resize(cut);
        const RegistryKey* parent = FindKey(key);
        // Index 0, the root, is skipped; the size test leaves out the key itself, so only keys
        // below it count.
        const bool hasSubkey =
            std::any_of(keys_.begin() + 1, keys_.end(), [&](const RegistryKey& k) {
                return k.Path.size() > key.size() && IsAtOrBelow(k.Path, key);
            });
        // An unheld parent with no subkey left is still passed to DeleteKey, which returns false
        // without effect.
        if ((parent != nullptr && !parent->Values.empty()) || hasSubkey) break;
        DeleteKey(key);
    }
    return true;
}

void RegistryFile::Reindex() {
    byPath_.clear();
    // Index 0 is skipped, because the root is never looked up through byPath_.
    for (std::size_t i = 1; i < keys_.size(); ++i) byPath_.emplace(LowerCase(keys_[i].Path), i);
}

// A linear scan that ignores case; the result points into key's Values and lasts only while that
// vector is left unchanged.
const RegistryValue* RegistryFile::FindValue(const RegistryKey& key, std::string_view name) {
    const auto found = std::find_if(
        key.Values.begin(), key.Values.end(),
        [&](const RegistryValue& value) { return EqualIgnoringCase(value.Name, name); });
    return found == key.Values.end() ? nullptr : &*found;
}

// A name already present, ignoring case, keeps its first spelling through Overwrite; a new name is
// appended at the end.
void RegistryFile::SetValue(RegistryKey& key, RegistryValue value) {
    const auto found = std::find_if(
        key.Values.begin(), key.Values.end(),
        [&](const RegistryValue& old) { return EqualIgnoringCase(old.Name, value.Name); });
    if (found == key.Values.end())
        key.Values.push_back(std::move(value));
    else
        Overwrite(*found, std::move(value));
}

}  // namespace os
