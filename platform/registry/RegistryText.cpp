// The registry file: lines of
//   [<root>\<key>\<key>]           a key; the values below belong to it
//   "<name>"=string:"<text>"
//   "<name>"=dword:<8 hexadecimal digits>
//   "<name>"=binary:<2 hexadecimal digits per byte>
// and comment lines starting with ";". In names, key components and texts,
// every byte outside printable ASCII and each of % " \ [ ] is written %XX,
// so any byte survives and a trail byte 0x5C is never taken for "\".
#include <algorithm>
#include <cstdio>

#include "platform/registry/RegistryStore.h"
#include "platform/rtl/Encoding.h"

namespace rtl::registry {
namespace {

const char* const kRootNames[2] = {"HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE"};
const char kHex[] = "0123456789ABCDEF";

std::string Escape(std::string_view s) {
  std::string out;
  for (unsigned char c : s) {
    if (c < 0x20 || c >= 0x7F || c == '%' || c == '"' || c == '\\' || c == '[' || c == ']') {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool Unescape(std::string_view s, std::string& out) {
  out.clear();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      if (s[i] == '"' || s[i] == '\\') return false;
      out += s[i];
      continue;
    }
    if (i + 2 >= s.size()) return false;
    int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return true;
}

bool ParseHexBytes(std::string_view s, std::string& out) {
  if (s.size() % 2) return false;
  out.clear();
  for (size_t i = 0; i < s.size(); i += 2) {
    int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
  }
  return true;
}

std::string HexBytes(std::string_view bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    out += kHex[c >> 4];
    out += kHex[c & 15];
  }
  return out;
}

// A key gets a header line when it has values or is a leaf; the others are
// implied by the headers of their sub-keys.
void FormatKey(const Key& key, const std::string& path, bool isRoot, std::string& out) {
  if (!key.Values.empty() || (key.Keys.empty() && !isRoot)) out += '[' + path + "]\n";
  for (const auto& [fold, v] : key.Values) {
    out += '"' + Escape(v.Name) + "\"=";
    switch (v.Type) {
      case TRegDataType::rdString:
        out += "string:\"" + Escape(v.Data) + "\"\n";
        break;
      case TRegDataType::rdInteger: {
        std::string bytes = v.Data;
        std::reverse(bytes.begin(), bytes.end());
        out += "dword:" + HexBytes(bytes) + "\n";
        break;
      }
      default:
        out += "binary:" + HexBytes(v.Data) + "\n";
        break;
    }
  }
  for (const auto& [fold, sub] : key.Keys) FormatKey(*sub, path + '\\' + Escape(sub->Name), false, out);
}

// One value line into key; false when the line is malformed.
bool ParseValue(std::string_view line, Key& key) {
  if (line.empty() || line[0] != '"') return false;
  size_t close = line.find('"', 1);
  if (close == std::string_view::npos || line.substr(close + 1, 1) != "=") return false;
  Value v;
  if (!Unescape(line.substr(1, close - 1), v.Name)) return false;
  std::string_view rest = line.substr(close + 2);
  auto starts = [&](std::string_view tag) {
    if (rest.substr(0, tag.size()) != tag) return false;
    rest.remove_prefix(tag.size());
    return true;
  };
  if (starts("string:\"")) {
    if (rest.empty() || rest.back() != '"' || !Unescape(rest.substr(0, rest.size() - 1), v.Data))
      return false;
    v.Type = TRegDataType::rdString;
  } else if (starts("dword:")) {
    if (rest.size() != 8 || !ParseHexBytes(rest, v.Data)) return false;
    std::reverse(v.Data.begin(), v.Data.end());
    v.Type = TRegDataType::rdInteger;
  } else if (starts("binary:")) {
    if (!ParseHexBytes(rest, v.Data)) return false;
    v.Type = TRegDataType::rdBinary;
  } else {
    return false;
  }
  key.Values[Fold(v.Name)] = std::move(v);
  return true;
}

// The key a header line names, created in tree; nullptr when malformed.
Key* ParseHeader(std::string_view line, Tree& tree) {
  if (line.size() < 2 || line.back() != ']') return nullptr;
  std::string_view path = line.substr(1, line.size() - 2);
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    size_t end = path.find('\\', start);
    std::string part;
    if (!Unescape(path.substr(start, end == std::string_view::npos ? end : end - start), part) || part.empty())
      return nullptr;
    parts.push_back(std::move(part));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (parts.size() - 1 > kMaxKeyDepth) return nullptr;
  for (int r = 0; r < 2; ++r) {
    if (parts[0] != kRootNames[r]) continue;
    parts.erase(parts.begin());
    return FindKey(tree.Roots[r], parts, true);
  }
  return nullptr;
}

}  // namespace

std::string FormatTree(const Tree& tree) {
  std::string out = "; LQN registry\n";
  for (int r = 0; r < 2; ++r) FormatKey(tree.Roots[r], kRootNames[r], true, out);
  return out;
}

void ParseTree(std::string_view text, const std::string& fileName, Tree& tree) {
  Key* key = nullptr;
  int lineNo = 0;
  for (size_t pos = 0; pos < text.size();) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == ';') continue;
    bool ok = line[0] == '[' ? (key = ParseHeader(line, tree)) != nullptr : key && ParseValue(line, *key);
    if (!ok) {
      char number[16];
      std::snprintf(number, sizeof number, "%d", lineNo);
      throw EInOutError("Registry file " + Utf8ToCp932(fileName) + " is damaged at line " + number);
    }
  }
}

}  // namespace rtl::registry
