// Sets one key of a settings file's text (CP932, CR LF) as a settings
// dialog writes it: the key's line in its section is replaced, or added at
// the end of the section, or the section is added at the end of the file.
#pragma once

#include <algorithm>
#include <string>

inline void SetIniValue(std::string& text, const std::string& section, const std::string& key,
                        const std::string& value) {
  const std::string line = key + "=" + value + "\r\n";
  const std::string head = "[" + section + "]\r\n";
  size_t at = text.rfind(head, 0) == 0 ? 0 : text.find("\r\n" + head);
  if (at == std::string::npos) {
    if (!text.empty() && !text.ends_with("\r\n")) text += "\r\n";
    text += (text.empty() ? "" : "\r\n") + head + line;
    return;
  }
  const size_t body = text.find(head, at) + head.size();
  size_t end = text.find("\r\n[", body);
  end = end == std::string::npos ? text.size() : end + 2;
  size_t last = body;  // after the section's last line that is not blank
  for (size_t from = body; from < end;) {
    const size_t next = std::min(text.find("\r\n", from), end);
    if (text.compare(from, key.size() + 1, key + "=") == 0) {
      text.replace(from, next + 2 - from, line);
      return;
    }
    if (next > from) last = next + 2;
    from = next + 2;
  }
  text.insert(std::min(last, text.size()), line);
}
