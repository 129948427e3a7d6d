// A list of text lines with "name=value" access.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rtl {

class TStringList {
public:
  TStringList() = default;
  TStringList(std::initializer_list<std::string> lines) : lines_(lines) {}
  virtual ~TStringList() = default;

  int Count() const { return static_cast<int>(lines_.size()); }
  // Index checks throw EAssertionFailed("List index out of bounds (<i>)").
  const std::string& Get(int index) const;
  void Put(int index, std::string s);
  const std::string& operator[](int index) const { return Get(index); }

  int Add(std::string s);
  void Insert(int index, std::string s);
  void Delete(int index);
  void Clear() { lines_.clear(); }
  void Assign(const TStringList& other) { lines_ = other.lines_; }
  void AddStrings(const TStringList& other);

  // Index of the first line equal to s, ignoring the case of ASCII letters; -1.
  virtual int IndexOf(std::string_view s) const;
  // Index of the first line whose name (the part before its first "=")
  // equals name, ignoring case; -1.
  int IndexOfName(std::string_view name) const;
  // Name and value of line i; a line without "=" has an empty name and value.
  std::string Names(int index) const;
  std::string ValueFromIndex(int index) const;
  // Value of the first line named name; empty when absent.
  std::string Values(std::string_view name) const;
  // Replaces the value of the first line named name or appends "name=value";
  // an empty value deletes the line.
  void SetValues(std::string_view name, std::string_view value);

  // Lines each ended by CR LF.
  std::string Text() const;
  // Splits at CR LF, LF or CR; a final line end adds no empty line.
  void SetText(std::string_view text);

  std::vector<std::string>::const_iterator begin() const { return lines_.begin(); }
  std::vector<std::string>::const_iterator end() const { return lines_.end(); }

protected:
  std::vector<std::string> lines_;
};

}  // namespace rtl
