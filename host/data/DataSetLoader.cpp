#include "host/data/DataSetLoader.h"

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cmath>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "host/data/ValueText.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Utf8Errors.h"
#include "prf/src/Tools_YekWin/YekDll.h"

namespace host {

// What identifies the bytes of a file: its length and a hash of its bytes.
struct ContentKey {
  uint64_t size = 0;
  uint64_t hash = 0;
  friend auto operator<=>(const ContentKey&, const ContentKey&) = default;
};

// Which file a path names, and whether it changed: its device, inode, size
// and last change.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  int64_t modified = 0, changed = 0;  // nanoseconds
  bool operator==(const FileIdentity&) const = default;
};

// The files read while a job runs (FilesReadOncePerJob), by device and
// inode, so that any path to a file finds it: a file whose identity is
// unchanged is neither read nor hashed again, and the data sets read are
// held until the job ends. The bytes read stay while the job keeps them for
// copies.
struct JobFiles {
  struct Known {
    FileIdentity identity;
    ContentKey key;
    std::shared_ptr<const std::string> bytes;
  };
  std::map<std::pair<dev_t, ino_t>, Known> files;
  std::vector<std::shared_ptr<const DataSet>> sets;
  bool keepBytes = false;
};

namespace {

ContentKey KeyOf(std::string_view bytes) {
  ContentKey key;
  constexpr size_t kPiece = 1 << 20;
  for (size_t at = 0; at < bytes.size(); at += kPiece) {
    const std::string_view read = bytes.substr(at, kPiece);
    key.size += read.size();
    key.hash = (key.hash ^ std::hash<std::string_view>{}(read)) * 1099511628211u;
  }
  return key;
}

FileIdentity IdentityOf(const struct stat& st) {
  auto ns = [](const timespec& t) { return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec; };
  return {st.st_dev, st.st_ino, st.st_size, ns(st.st_mtim), ns(st.st_ctim)};
}

using nlohmann::json;

// Decimal places beyond the digits a double holds mean nothing (settings
// bound their decimals alike).
constexpr int kMaxDecimals = 15;
// A measured value, design value, tolerance or condition bound with more
// digits before the point than a double holds cannot be printed or drawn.
constexpr double kMaxMagnitude = 1e15;
// A difference factor turns units into units (metres into millimetres is 1000).
constexpr double kMaxDifferenceFactor = 1e6;
// Value types: 0 plain, 1, 2, 4, 5 angles, 3 slopes "1:x".
constexpr int kMaxValueType = 5;

// A fault inside the document, with the place (a JSON path such as
// "items[2].name") where it was found.
struct Fault {
  std::string where;
  std::string what;
};

std::string Child(const std::string& where, const std::string& key) {
  return where.empty() ? key : where + "." + key;
}

std::string Element(const std::string& where, size_t i) {
  return where + "[" + std::to_string(i) + "]";
}

// A place inside the value at `where`, given relative to that value.
std::string Within(const std::string& where, const std::string& inner) {
  return inner.empty() ? where : inner[0] == '[' ? where + inner : Child(where, inner);
}

const json* Member(const json& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() || it->is_null() ? nullptr : &*it;
}

std::string TextValue(const json& v, const std::string& where) {
  if (!v.is_string()) throw Fault{where, "a text is expected"};
  try {
    return rtl::Utf8ToCp932Strict(v.get<std::string>());
  } catch (const rtl::EConvertError&) {
    throw Fault{where, "the text has characters outside code page 932"};
  }
}

// A text the host answers in a request's text field, which holds 255 bytes;
// a longer one is refused rather than cut.
std::string Text(const json& object, const char* key, const std::string& where,
                 const std::string& def = std::string()) {
  const json* v = Member(object, key);
  if (!v) return def;
  std::string text = TextValue(*v, Child(where, key));
  if (text.size() > kYekTextSize - 1) {
    throw Fault{Child(where, key), "longer than the 255 bytes a host answer holds (" + std::to_string(text.size()) +
                                       " bytes in code page 932)"};
  }
  return text;
}

std::string RequiredText(const json& object, const char* key, const std::string& where) {
  if (!Member(object, key)) throw Fault{Child(where, key), "missing"};
  return Text(object, key, where);
}

std::optional<double> Number(const json& v, const std::string& where) {
  if (v.is_null()) return std::nullopt;
  if (!v.is_number()) throw Fault{where, "a number or null is expected"};
  const double number = v.get<double>();
  if (!(std::fabs(number) < kMaxMagnitude)) throw Fault{where, "the number " + v.dump() + " is out of range"};
  return number;
}

std::optional<double> NumberOf(const json& object, const char* key, const std::string& where) {
  const json* v = Member(object, key);
  return v ? Number(*v, Child(where, key)) : std::nullopt;
}

int Integer(const json& object, const char* key, const std::string& where, int def) {
  const json* v = Member(object, key);
  if (!v) return def;
  if (!v->is_number_integer()) throw Fault{Child(where, key), "a whole number is expected"};
  const bool fits = v->is_number_unsigned() ? v->get<uint64_t>() <= uint64_t{INT_MAX}
                                            : v->get<int64_t>() >= INT_MIN && v->get<int64_t>() <= INT_MAX;
  if (!fits) throw Fault{Child(where, key), "the number " + v->dump() + " is out of range"};
  return v->get<int>();
}

// A whole number from first to last.
int IntegerIn(const json& object, const char* key, const std::string& where, int def, int first, int last) {
  const int value = Integer(object, key, where, def);
  if (value < first || value > last)
    throw Fault{Child(where, key), "the number " + std::to_string(value) + " is out of range " +
                                       std::to_string(first) + " to " + std::to_string(last)};
  return value;
}

bool Flag(const json& object, const char* key, const std::string& where) {
  const json* v = Member(object, key);
  if (!v) return false;
  if (!v->is_boolean()) throw Fault{Child(where, key), "true or false is expected"};
  return v->get<bool>();
}

const json& Array(const json& object, const char* key, const std::string& where) {
  static const json empty = json::array();
  const json* v = Member(object, key);
  if (!v) return empty;
  if (!v->is_array()) throw Fault{Child(where, key), "a list is expected"};
  return *v;
}

void RequireObject(const json& v, const std::string& where) {
  if (!v.is_object()) throw Fault{where.empty() ? "document" : where, "an object is expected"};
}

// "2026-05-12"
Date DateOf(const json& object, const char* key, const std::string& where) {
  std::string text = Text(object, key, where);
  if (text.empty()) return Date{};
  Date d;
  char dash1 = 0, dash2 = 0;
  std::istringstream in(text);
  in >> d.Year >> dash1 >> d.Month >> dash2 >> d.Day;
  rtl::TDateTime encoded;
  if (in.fail() || !in.eof() || dash1 != '-' || dash2 != '-' || !rtl::TryEncodeDate(d.Year, d.Month, d.Day, encoded)) {
    throw Fault{Child(where, key), "a date \"YYYY-MM-DD\" is expected"};
  }
  return d;
}

template <size_t N>
std::array<std::string, N> Texts(const json& object, const char* key, const std::string& where,
                                 std::array<std::string, N> def) {
  const json& list = Array(object, key, where);
  if (list.empty()) return def;
  if (list.size() != N) throw Fault{Child(where, key), "a list of " + std::to_string(N) + " texts is expected"};
  std::array<std::string, N> result;
  for (size_t i = 0; i < N; ++i) result[i] = TextValue(list[i], Element(Child(where, key), i));
  return result;
}

// A format from data must be one the host prints as written; the fault names
// the item, whose place alone is hard to find in a long list.
void RequireNumberFormat(const std::string& format, const std::string& where, const std::string& item) {
  if (IsNumberFormat(format)) return;
  throw Fault{where, "not a number format the host prints (\"" + rtl::Cp932ToUtf8(format) + "\" of the item \"" +
                         rtl::Cp932ToUtf8(item) + "\"): " + kNumberFormatForms};
}

Tolerance ToleranceOf(const json& pair, const std::string& where) {
  if (pair.is_null()) return Tolerance{};
  if (!pair.is_array() || pair.size() != 2) throw Fault{where, "a pair [lower, upper] is expected"};
  return Tolerance{Number(pair[0], Element(where, 0)), Number(pair[1], Element(where, 1))};
}

Condition ConditionOf(const json& v, const std::string& where) {
  RequireObject(v, where);
  Condition c;
  c.From = NumberOf(v, "from", where);
  c.To = NumberOf(v, "to", where);
  c.SideTexts = {Text(v, "lowerText", where), Text(v, "upperText", where)};
  c.Percent = Flag(v, "percent", where);
  const json& kinds = Array(v, "tolerances", where);
  if (kinds.size() > 3) throw Fault{Child(where, "tolerances"), "at most three tolerance kinds"};
  for (size_t k = 0; k < kinds.size(); ++k) c.Kinds[k] = ToleranceOf(kinds[k], Element(Child(where, "tolerances"), k));
  return c;
}

Item ItemOf(const json& v, const std::string& where, std::string& id) {
  RequireObject(v, where);
  Item item;
  if (!Member(v, "id") || !v["id"].is_string()) throw Fault{Child(where, "id"), "a text is expected"};
  id = v["id"].get<std::string>();
  item.Name = RequiredText(v, "name", where);
  item.Symbol = Text(v, "symbol", where);
  item.Unit = Text(v, "unit", where);
  item.DifferenceUnit = Text(v, "differenceUnit", where, item.Unit);
  item.ValueFormat = Text(v, "valueFormat", where, item.ValueFormat);
  item.DifferenceFormat = Text(v, "differenceFormat", where, item.DifferenceFormat);
  RequireNumberFormat(item.ValueFormat, Child(where, "valueFormat"), item.Name);
  RequireNumberFormat(item.DifferenceFormat, Child(where, "differenceFormat"), item.Name);
  item.DifferenceFactor = NumberOf(v, "differenceFactor", where).value_or(1);
  if (std::fabs(item.DifferenceFactor) > kMaxDifferenceFactor)
    throw Fault{Child(where, "differenceFactor"), "a factor of at most 1000000 either way is expected"};
  item.DesignMinusMeasured = Flag(v, "designMinusMeasured", where);
  item.ValueType = IntegerIn(v, "valueType", where, 0, 0, kMaxValueType);
  item.ChartDecimals = IntegerIn(v, "chartDecimals", where, 0, 0, kMaxDecimals);
  item.KikakuMoji = Texts<3>(v, "kikakuMoji", where, {});
  const json& conditions = Array(v, "conditions", where);
  if (conditions.size() > 20) throw Fault{Child(where, "conditions"), "at most 20 conditions"};
  for (size_t c = 0; c < conditions.size(); ++c) {
    item.Conditions.push_back(ConditionOf(conditions[c], Element(Child(where, "conditions"), c)));
  }
  return item;
}

Cell CellOf(const json& v, const std::string& where) {
  RequireObject(v, where);
  Cell cell;
  cell.Design = NumberOf(v, "design", where);
  const json& measured = Array(v, "measured", where);
  if (measured.size() > 3) throw Fault{Child(where, "measured"), "at most three measured values"};
  for (size_t s = 0; s < measured.size(); ++s) {
    cell.Measured[s] = Number(measured[s], Element(Child(where, "measured"), s));
  }
  cell.Remark = Text(v, "remark", where);
  cell.MeasuredOn = DateOf(v, "date", where);
  return cell;
}

// The items' positions by their ids.
using ItemIndex = std::unordered_map<std::string, size_t>;

// Adds one survey point with its cells to set; its index among the points
// is the set's point count.
void AddPoint(const json& v, DataSet& set, const ItemIndex& itemIndex) {
  const size_t p = set.Points.size();
  const std::string where = Element("points", p);
  RequireObject(v, where);
  set.Points.push_back(Point{RequiredText(v, "name", where), Text(v, "remark", where), DateOf(v, "date", where)});
  for (Item& item : set.Items) {
    // Grown by a quarter at a time: the number of points is not known ahead,
    // and doubling could leave half of the largest part of a data set unused.
    if (item.Cells.size() == item.Cells.capacity()) item.Cells.reserve(item.Cells.size() + item.Cells.size() / 4 + 16);
    item.Cells.emplace_back();
  }
  const json* values = Member(v, "values");
  if (!values) return;
  RequireObject(*values, Child(where, "values"));
  for (const auto& [id, cell] : values->items()) {
    auto it = itemIndex.find(id);
    // The place of a cell is spelled out only for a fault: a large data set
    // has millions of cells.
    try {
      if (it == itemIndex.end()) throw Fault{"", "no item has this id"};
      if (!cell.is_object()) throw Fault{"", "an object is expected"};
      set.Items[it->second].Cells[p] = CellOf(cell, "");
    } catch (const Fault& fault) {
      throw Fault{Within(Child(Child(where, "values"), id), fault.where), fault.what};
    }
  }
}

// The items of the document's "items" list into set, with their indexes by id.
void ReadItems(const json& doc, DataSet& set, ItemIndex& itemIndex) {
  const json& items = Array(doc, "items", "");
  for (size_t i = 0; i < items.size(); ++i) {
    std::string id;
    set.Items.push_back(ItemOf(items[i], Element("items", i), id));
    if (!itemIndex.emplace(id, i).second) throw Fault{Element("items", i) + ".id", "the id is used twice"};
  }
}

// The place of the value about to be read, such as "points[3].values.a.design",
// from the levels of objects and lists that hold it, outermost first: in an
// object the member being read, in the lists the element begun last, in the
// innermost list the next.
template <class Level, class IsList>
std::string PlaceIn(const std::vector<Level>& levels, IsList isList) {
  std::string where;
  for (size_t i = 0; i < levels.size(); ++i) {
    const Level& level = levels[i];
    where = !isList(level) ? Child(where, level.key)
                           : Element(where, i + 1 < levels.size() ? level.index - 1 : level.index);
  }
  return where;
}

// A part of the document quoted in a message, cut to a few dozen bytes (a
// number may have a million digits), never inside a character.
std::string Quoted(const std::string& text) {
  constexpr size_t kMaxQuoted = 40;
  if (text.size() <= kMaxQuoted) return text;
  size_t cut = kMaxQuoted;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "...";
}

// The parser's events as values: a scalar, the start of an object or a
// list, and the end of one. A fault of the syntax is said alike for every
// document: a number out of the range of a double at its place, any other
// at its line and column, the text it read cut short.
class ValueEvents : public nlohmann::json_sax<json> {
public:
  bool null() override { return Scalar(nullptr); }
  bool boolean(bool v) override { return Scalar(v); }
  bool number_integer(number_integer_t v) override { return Scalar(v); }
  bool number_unsigned(number_unsigned_t v) override { return Scalar(v); }
  bool number_float(number_float_t v, const string_t&) override { return Scalar(v); }
  bool string(string_t& v) override { return Scalar(std::move(v)); }
  bool binary(binary_t& v) override { return Scalar(json::binary(std::move(v))); }
  bool start_object(std::size_t) override { return Open(true); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& e) override {
    if (e.id == kNumberOverflow) throw Fault{Place(), "the number " + Quoted(token) + " is out of range"};
    std::string what = e.what();
    if (const size_t at = what.rfind(token); !token.empty() && at != std::string::npos)
      what.replace(at, token.size(), Quoted(token));
    throw Fault{"", "not valid JSON (" + what + ")"};
  }

protected:
  virtual bool Scalar(json&& value) = 0;
  virtual bool Open(bool object) = 0;
  virtual bool Close() = 0;
  // The place of the value about to be read.
  virtual std::string Place() const = 0;

private:
  static constexpr int kNumberOverflow = 406;
};

// Reads a document through the parser's events and builds it as a tree,
// except for the elements of the top-level list "points": each is handed to
// onPoint as soon as it is complete and then dropped, so that a large data
// set never stands in memory as a tree whole. onMember is told of each
// completed top-level member. A member given twice in one object, at any
// depth, and a number out of the range of a double are faults at their
// place; any other syntax fault names its line and column.
class DocumentReader : public ValueEvents {
public:
  DocumentReader(std::function<void(const std::string&, const json&)> onMember, std::function<void(json&&)> onPoint)
      : onMember_(std::move(onMember)), onPoint_(std::move(onPoint)) {}

  json& Document() { return root_; }

  bool key(string_t& name) override {
    Level& level = levels_.back();
    const bool twice = level.container->contains(name);
    level.key = name;
    if (twice) throw Fault{Place(), "the member is given twice"};
    slot_ = &(*level.container)[name];
    return true;
  }

private:
  struct Level {
    json* container;
    std::string key;   // of the member being read (objects)
    size_t index = 0;  // elements begun (lists)
  };

  json* Add(json&& value) {
    if (levels_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Level& level = levels_.back();
    if (!level.container->is_array()) {
      *slot_ = std::move(value);
      return slot_;
    }
    ++level.index;
    level.container->push_back(std::move(value));
    return &level.container->back();
  }
  bool Scalar(json&& value) override {
    Add(std::move(value));
    Completed();
    return true;
  }
  bool Open(bool object) override {
    levels_.push_back(Level{Add(object ? json::object() : json::array()), {}, 0});
    return true;
  }
  bool Close() override {
    levels_.pop_back();
    Completed();
    return true;
  }
  // A value is complete: a point of the top-level list "points" goes to
  // onPoint, a top-level member to onMember.
  void Completed() {
    if (levels_.size() == 2 && levels_[0].key == "points" && levels_[1].container->is_array()) {
      json& list = *levels_[1].container;
      json point = std::move(list.back());
      list.erase(list.size() - 1);
      onPoint_(std::move(point));
    } else if (levels_.size() == 1 && root_.is_object()) {
      onMember_(levels_[0].key, (*levels_[0].container)[levels_[0].key]);
    }
  }
  std::string Place() const override {
    return PlaceIn(levels_, [](const Level& level) { return level.container->is_array(); });
  }

  std::function<void(const std::string&, const json&)> onMember_;
  std::function<void(json&&)> onPoint_;
  json root_;
  std::vector<Level> levels_;
  json* slot_ = nullptr;
};

// Reads only the texts of the top-level members a related data set is listed
// by, through the parser's events: nothing else of the document is kept but
// the member names of the objects open, so that a member given twice in one
// object, at any depth, is a fault at its place as in a data set.
class NamesReader : public ValueEvents {
public:
  // The texts by member name; a document that is not an object is a fault
  // once the whole of it was read (a syntax fault comes first).
  const json& Names() const {
    if (!isObject_) throw Fault{"document", "an object is expected"};
    return names_;
  }

  bool key(string_t& name) override {
    Level& level = levels_.back();
    level.key = name;
    if (!level.names.insert(std::move(name)).second) throw Fault{Place(), "the member is given twice"};
    return true;
  }

private:
  // An object or a list being read: the names of an object's members so
  // far and the one being read, the elements of a list begun.
  struct Level {
    bool list;
    std::string key;
    size_t index = 0;
    std::unordered_set<std::string> names;
  };

  // A value of a top-level member that lists a related data set.
  bool Wanted() const {
    if (levels_.size() != 1 || levels_[0].list) return false;
    const std::string& key = levels_[0].key;
    return key == "workType" || key == "category" || key == "measurer";
  }
  // A value begins: an element of the list that holds it.
  void Begin() {
    if (!levels_.empty() && levels_.back().list) ++levels_.back().index;
  }
  bool Scalar(json&& value) override {
    if (levels_.empty()) isObject_ = false;
    else if (Wanted()) names_[levels_[0].key] = std::move(value);
    Begin();
    return true;
  }
  bool Open(bool object) override {
    if (levels_.empty()) isObject_ = object;
    else if (Wanted()) names_[levels_[0].key] = object ? json::object() : json::array();
    Begin();
    levels_.push_back(Level{!object, {}, 0, {}});
    return true;
  }
  bool Close() override {
    levels_.pop_back();
    return true;
  }
  std::string Place() const override {
    return PlaceIn(levels_, [](const Level& level) { return level.list; });
  }

  json names_ = json::object();
  bool isObject_ = true;
  std::vector<Level> levels_;
};

// Closes a descriptor when it goes.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// The largest data set file read: far above a project of 200 items by
// 5,000 survey points (about 65 MB).
constexpr off_t kMaxDataSetBytes = off_t{256} << 20;

[[noreturn]] void TooLarge(off_t size) {
  throw Fault{"", "the file holds " + std::to_string(size) + " bytes, more than the " +
                      std::to_string(kMaxDataSetBytes) + " bytes (256 MiB) a data set may hold"};
}

// The bytes of a data set file, which must be a regular file of at most
// kMaxDataSetBytes: anything else (a folder, a device, a pipe, a larger
// file) is refused before a byte is read.
std::string ReadDataFile(const std::filesystem::path& path, FileIdentity& identity) {
  const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  struct stat st{};
  if (file.fd < 0 || ::fstat(file.fd, &st) != 0) throw Fault{"", "the file cannot be opened"};
  if (S_ISDIR(st.st_mode)) throw Fault{"", "a folder, not a data set file"};
  if (!S_ISREG(st.st_mode)) throw Fault{"", "not a regular file"};
  if (st.st_size > kMaxDataSetBytes) TooLarge(st.st_size);
  identity = IdentityOf(st);
  std::string bytes;
  bytes.reserve(static_cast<size_t>(st.st_size));
  char piece[65536];
  for (ssize_t n; (n = ::read(file.fd, piece, sizeof piece)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw Fault{"", "the file cannot be read"};
    bytes.append(piece, static_cast<size_t>(n));
    // A file that grows while it is read.
    if (static_cast<off_t>(bytes.size()) > kMaxDataSetBytes) TooLarge(static_cast<off_t>(bytes.size()));
  }
  return bytes;
}

// The characters of a document as the parser takes them, one at a time,
// watching its strings (texts and member names): one longer than any a
// data set holds is refused as soon as the parser has read that much of
// it, so that no text grows in memory beyond that bound. A text holds at
// most 255 bytes in code page 932, which take at most six bytes each in
// JSON ("\uFF71"). An escaped NUL ("\u0000") is refused as a NUL byte
// is: a text would end there wherever it is used.
class BoundedStrings {
public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  static constexpr size_t kMaxStringBytes = 4096;

  BoundedStrings(const char* start, const char* at) : start_(start), at_(at) {}
  const char& operator*() const { return *at_; }
  BoundedStrings& operator++() {
    Take(*at_++);
    return *this;
  }
  bool operator==(const BoundedStrings& other) const { return at_ == other.at_; }

private:
  void Take(char c) {
    if (!inString_) {
      inString_ = c == '"';
      begin_ = at_ - start_;
    } else if (nulDigits_ >= 0 && c == '0') {
      if (++nulDigits_ == 4)
        throw Fault{"", "the text that begins at byte " + std::to_string(begin_) +
                            " holds a NUL character (\\u0000 at byte " + std::to_string(at_ - start_ - 6) +
                            "), which no text of a data set may hold"};
    } else if (escaped_) {
      escaped_ = false;
      nulDigits_ = c == 'u' ? 0 : -1;
    } else {
      nulDigits_ = -1;
      inString_ = c != '"';
      escaped_ = c == '\\';
    }
    if (inString_ && static_cast<size_t>(at_ - start_ - begin_) > kMaxStringBytes)
      throw Fault{"", "the text that begins at byte " + std::to_string(begin_) + " is longer than the " +
                          std::to_string(kMaxStringBytes) + " bytes any text of a data set takes"};
  }

  const char* start_;
  const char* at_;
  bool inString_ = false, escaped_ = false;
  int nulDigits_ = -1;  // the zeros after "\u" so far; -1 outside such an escape
  ptrdiff_t begin_ = 0;
};

// A NUL byte is no part of a JSON text; the parser would take it for the end
// of the input and leave the bytes after it unread.
template <class Reader>
void Parse(std::string_view bytes, Reader& reader) {
  if (const size_t nul = bytes.find('\0'); nul != std::string_view::npos)
    throw Fault{"", "not valid JSON (a NUL byte at byte " + std::to_string(nul) + ")"};
  const char* start = bytes.data();
  json::sax_parse(BoundedStrings(start, start), BoundedStrings(start, start + bytes.size()), &reader);
}

// What was read in this process, by the contents of its file: a file whose
// bytes were read before is not parsed again. Data sets are kept as long as
// someone holds them; the names of related data sets for good (they are small).
struct ParsedFiles {
  std::map<ContentKey, std::weak_ptr<const DataSet>> sets;
  std::map<ContentKey, RelatedSet> names;  // without file name and path
};

ParsedFiles& Parsed() {
  static ParsedFiles parsed;
  return parsed;
}

JobFiles*& CurrentJob() {
  static JobFiles* job = nullptr;
  return job;
}

// A data set file: the key of its contents and, unless the running job had
// read it already and let its bytes go, its bytes.
struct DataFile {
  ContentKey key;
  std::shared_ptr<const std::string> bytes;
};

// What the running job knows of the file at path, unchanged since; null when
// it has not read it.
JobFiles::Known* KnownToJob(JobFiles* job, const std::filesystem::path& path) {
  struct stat st{};
  if (!job || ::stat(path.c_str(), &st) != 0) return nullptr;
  auto known = job->files.find({st.st_dev, st.st_ino});
  return known != job->files.end() && IdentityOf(st) == known->second.identity ? &known->second : nullptr;
}

DataFile ReadOnce(const std::filesystem::path& path) {
  JobFiles* job = CurrentJob();
  if (const JobFiles::Known* known = KnownToJob(job, path)) return {known->key, known->bytes};
  FileIdentity identity;
  DataFile file;
  file.bytes = std::make_shared<const std::string>(ReadDataFile(path, identity));
  file.key = KeyOf(*file.bytes);
  if (job) job->files[{identity.device, identity.inode}] = {identity, file.key, job->keepBytes ? file.bytes : nullptr};
  return file;
}

// The bytes of a file that the job read before, read again now that they are needed.
const std::string& BytesOf(const std::filesystem::path& path, DataFile& file) {
  FileIdentity identity;
  if (!file.bytes) file.bytes = std::make_shared<const std::string>(ReadDataFile(path, identity));
  return *file.bytes;
}

[[noreturn]] void Fail(const std::string& path, const Fault& fault) {
  std::string message = path + ": " + (fault.where.empty() ? "" : fault.where + ": ") + fault.what;
  throw rtl::EInOutErrorUtf8(message);
}

// The names a data set is listed by as a related data set, from the
// top-level members of its document.
RelatedSet NamesIn(const json& doc) {
  RelatedSet set{{}, Text(doc, "workType", ""), Text(doc, "category", ""), Text(doc, "measurer", ""), {}, {}};
  for (const char* printed : {"workType", "category"})
    if (!Member(doc, printed)) set.Missing.emplace_back(printed);
  return set;
}

RelatedSet NamesOf(const std::filesystem::path& path) {
  DataFile file = ReadOnce(path);
  const ContentKey key = file.key;
  auto known = Parsed().names.find(key);
  if (known == Parsed().names.end()) {
    NamesReader reader;
    Parse(BytesOf(path, file), reader);
    known = Parsed().names.emplace(key, NamesIn(reader.Names())).first;
  }
  RelatedSet set = known->second;
  set.FileName = rtl::Utf8ToCp932(path.filename().string());
  return set;
}

// The names of a related data set; its faults are reported at `where` of
// the data set that names it, or as its own without `where`.
RelatedSet LoadRelated(const std::filesystem::path& path, const std::string& name, const std::string& where) {
  try {
    RelatedSet set = NamesOf(path);
    set.Path = name;
    return set;
  } catch (const Fault& fault) {
    if (where.empty()) Fail(path.string(), fault);
    throw Fault{where, path.string() + ": " + (fault.where.empty() ? "" : fault.where + ": ") + fault.what};
  }
}

// A document without the lists of items and survey points is not a data
// set, whatever else it holds: it would print forms without a value.
void RequireListsOfADataSet(const json& doc) {
  std::vector<std::string> missing;
  for (const char* list : {"items", "points"})
    if (!Member(doc, list)) missing.push_back("\"" + std::string(list) + "\"");
  if (missing.size() == 2)
    throw Fault{"", "not a data set: the members " + missing[0] + " and " + missing[1] + " are missing"};
  if (missing.size() == 1) throw Fault{"", "not a data set: the member " + missing[0] + " is missing"};
}

// The data set of a file's bytes, read as a stream of points, and into
// listedBy the names it is listed by as a related data set.
DataSet ReadDataSet(std::string_view bytes, RelatedSet& listedBy) {
  DataSet set;
  ItemIndex itemIndex;
  bool itemsRead = false;
  std::vector<json> early;  // points listed before the items
  auto readItems = [&](const json& doc) {
    ReadItems(doc, set, itemIndex);
    itemsRead = true;
    for (const json& point : early) AddPoint(point, set, itemIndex);
    early.clear();
  };
  DocumentReader reader(
      [&](const std::string& member, const json& value) {
        if (member == "items") readItems(json{{"items", value}});
      },
      [&](json&& point) {
        if (itemsRead)
          AddPoint(point, set, itemIndex);
        else
          early.push_back(std::move(point));
      });
  Parse(bytes, reader);
  const json& doc = reader.Document();
  RequireObject(doc, "");
  // Before the points listed ahead of the items refer to items that are not there.
  RequireListsOfADataSet(doc);
  if (!itemsRead) readItems(doc);
  listedBy = NamesIn(doc);
  set.WorkType = Text(doc, "workType", "");
  set.Category = Text(doc, "category", "");
  set.Measurer = Text(doc, "measurer", "");
  set.Sketch = Text(doc, "sketch", "");
  set.DateStyle = Integer(doc, "dateStyle", "", 0);
  set.KikakuTitles = Texts<3>(doc, "kikakuTitles", "", set.KikakuTitles);
  Array(doc, "points", "");
  const json& names = Array(doc, "related", "");
  for (size_t r = 0; r < names.size(); ++r) {
    if (!names[r].is_string()) throw Fault{Element("related", r), "a file name is expected"};
    set.Related.push_back(RelatedSet{{}, {}, {}, {}, names[r].get<std::string>(), {}});
  }
  return set;
}

// The related data sets a data set names, read from its folder.
std::vector<RelatedSet> ResolveRelated(const std::filesystem::path& file, const std::vector<RelatedSet>& named) {
  std::vector<RelatedSet> related;
  for (size_t r = 0; r < named.size(); ++r)
    related.push_back(LoadRelated(file.parent_path() / named[r].Path, named[r].Path, Element("related", r)));
  return related;
}

// The data set at path, read by this code.
std::shared_ptr<const DataSet> LoadHere(const std::string& path) {
  const std::filesystem::path file(path);
  try {
    DataFile read = ReadOnce(file);
    const ContentKey key = read.key;
    const std::string fileName = rtl::Utf8ToCp932(file.filename().string());
    std::weak_ptr<const DataSet>& known = Parsed().sets[key];
    if (std::shared_ptr<const DataSet> set = known.lock()) {
      std::vector<RelatedSet> related = ResolveRelated(file, set->Related);
      if (set->FileName == fileName && set->Related == related) return set;
      auto copy = std::make_shared<DataSet>(*set);
      copy->FileName = fileName;
      copy->Related = std::move(related);
      return copy;
    }
    RelatedSet listedBy;
    auto set = std::make_shared<DataSet>(ReadDataSet(BytesOf(file, read), listedBy));
    read.bytes.reset();
    set->FileName = fileName;
    Parsed().names.emplace(key, std::move(listedBy));
    set->Related = ResolveRelated(file, set->Related);
    known = set;
    if (JobFiles* job = CurrentJob(); job) job->sets.push_back(set);
    return set;
  } catch (const Fault& fault) {
    Fail(path, fault);
  }
}

// The related data sets of a folder, read by this code.
std::vector<RelatedSet> LoadFolderHere(const std::string& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<RelatedSet> sets;
  for (const auto& file : files) sets.push_back(LoadRelated(file, file.filename().string(), ""));
  return sets;
}

}  // namespace

// A fault of a load made by the program's loader for a library's code,
// carried back as text: the two need not share their exception types.
struct LoadFault {
  bool failed = false;
  bool rtlError = false;
  std::string message;  // CP932 for an rtl::Exception, else what()
};

// The loader a host program shares with the libraries it loads (the host
// data library), so that they answer from the data sets the program has
// read, in its job, instead of reading the files again. The sizes tell that
// both sides were built with the same data set layout.
struct SharedLoader {
  size_t dataSetSize, relatedSetSize;
  std::shared_ptr<const DataSet> (*loadSet)(const std::string& path, LoadFault& fault);
  std::vector<RelatedSet> (*loadFolder)(const std::string& folder, LoadFault& fault);
};

namespace {

template <class Result, class Load>
Result Caught(LoadFault& fault, Load&& load) {
  try {
    return load();
  } catch (const rtl::Exception& e) {
    fault = {true, true, e.Message};
  } catch (const std::exception& e) {
    fault = {true, false, e.what()};
  }
  return Result{};
}

template <class Result, class Load>
Result Forwarded(Load load, const std::string& path) {
  LoadFault fault;
  Result result = load(path, fault);
  if (fault.failed && fault.rtlError) throw rtl::EInOutError(fault.message);
  if (fault.failed) throw std::runtime_error(fault.message);
  return result;
}

}  // namespace

}  // namespace host

// The program's loader, under a name the host program exports; a library
// keeps its own copy of this code hidden and finds the program's by name.
extern "C" __attribute__((visibility("default"))) const host::SharedLoader* GetHostDataLoader() {
  using namespace host;
  static const SharedLoader loader{
      sizeof(DataSet), sizeof(RelatedSet),
      [](const std::string& path, LoadFault& fault) {
        return Caught<std::shared_ptr<const DataSet>>(fault, [&] { return LoadHere(path); });
      },
      [](const std::string& folder, LoadFault& fault) {
        return Caught<std::vector<RelatedSet>>(fault, [&] { return LoadFolderHere(folder); });
      }};
  return &loader;
}

namespace host {

namespace {

// The loader of the program this code runs in when that is not this code
// itself (this code is a library's) and was built alike; null otherwise.
const SharedLoader* ProgramLoader() {
  static const SharedLoader* const program = []() -> const SharedLoader* {
    using Get = const SharedLoader* (*)();
    const auto get = reinterpret_cast<Get>(::dlsym(RTLD_DEFAULT, "GetHostDataLoader"));
    if (!get || get == &GetHostDataLoader) return nullptr;
    const SharedLoader* loader = get();
    return loader->dataSetSize == sizeof(DataSet) && loader->relatedSetSize == sizeof(RelatedSet) ? loader : nullptr;
  }();
  return program;
}

}  // namespace

std::shared_ptr<const DataSet> LoadSharedDataSet(const std::string& path) {
  if (const SharedLoader* program = ProgramLoader())
    return Forwarded<std::shared_ptr<const DataSet>>(program->loadSet, path);
  return LoadHere(path);
}

DataSet LoadDataSet(const std::string& path) { return *LoadSharedDataSet(path); }

std::vector<RelatedSet> LoadFolderSets(const std::string& folder) {
  if (const SharedLoader* program = ProgramLoader())
    return Forwarded<std::vector<RelatedSet>>(program->loadFolder, folder);
  return LoadFolderHere(folder);
}

FilesReadOncePerJob::FilesReadOncePerJob(KeepBytes bytes) : job_(std::make_unique<JobFiles>()) {
  job_->keepBytes = bytes == KeepBytes::ForCopies;
  outer_ = CurrentJob();
  CurrentJob() = job_.get();
}

FilesReadOncePerJob::~FilesReadOncePerJob() { CurrentJob() = outer_; }

bool FilesReadOncePerJob::CopyRead(const std::string& file, const std::string& target,
                                   const std::function<bool(std::string_view)>& write) {
  // The bytes the job read, also of a file written over since: the copy
  // holds what the job checked.
  struct stat st{};
  if (::stat(file.c_str(), &st) != 0) return false;
  const auto found = job_->files.find({st.st_dev, st.st_ino});
  const JobFiles::Known* known = found == job_->files.end() ? nullptr : &found->second;
  if (!known || !known->bytes) return false;
  const ContentKey key = known->key;
  if (const JobFiles::Known* made = KnownToJob(job_.get(), target); made && made->key == key) return true;
  if (!write(*known->bytes)) return false;
  if (::stat(target.c_str(), &st) == 0) job_->files[{st.st_dev, st.st_ino}] = {IdentityOf(st), key, nullptr};
  return true;
}

void FilesReadOncePerJob::ForgetBytes() {
  job_->keepBytes = false;
  for (auto& [inode, known] : job_->files) known.bytes.reset();
}

}  // namespace host
