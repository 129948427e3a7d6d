#include "host/data/DataSetLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "host/data/ValueText.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"
#include "prf/src/Tools_YekWin/YekDll.h"

namespace host {
namespace {

using nlohmann::json;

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
  return v.get<double>();
}

std::optional<double> NumberOf(const json& object, const char* key, const std::string& where) {
  const json* v = Member(object, key);
  return v ? Number(*v, Child(where, key)) : std::nullopt;
}

int Integer(const json& object, const char* key, const std::string& where, int def) {
  const json* v = Member(object, key);
  if (!v) return def;
  if (!v->is_number_integer()) throw Fault{Child(where, key), "a whole number is expected"};
  return v->get<int>();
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

// A format from data must format one real, such as "%.3f" or "%8.1F".
void RequireNumberFormat(const std::string& format, const std::string& where) {
  bool formats;
  try {
    formats = FormatNumber(format, 1) != FormatNumber(format, 2);
  } catch (const rtl::EConvertError&) {
    formats = false;
  }
  if (!formats) throw Fault{where, "not a number format such as \"%.3f\""};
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
  RequireNumberFormat(item.ValueFormat, Child(where, "valueFormat"));
  RequireNumberFormat(item.DifferenceFormat, Child(where, "differenceFormat"));
  item.DifferenceFactor = NumberOf(v, "differenceFactor", where).value_or(1);
  item.DesignMinusMeasured = Flag(v, "designMinusMeasured", where);
  item.ValueType = Integer(v, "valueType", where, 0);
  item.ChartDecimals = Integer(v, "chartDecimals", where, 0);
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

void ReadPoints(const json& doc, DataSet& set, const std::map<std::string, size_t>& itemIndex) {
  const json& points = Array(doc, "points", "");
  for (Item& item : set.Items) item.Cells.resize(points.size());
  for (size_t p = 0; p < points.size(); ++p) {
    std::string where = Element("points", p);
    const json& v = points[p];
    RequireObject(v, where);
    set.Points.push_back(Point{RequiredText(v, "name", where), Text(v, "remark", where), DateOf(v, "date", where)});
    const json* values = Member(v, "values");
    if (!values) continue;
    RequireObject(*values, Child(where, "values"));
    for (const auto& [id, cell] : values->items()) {
      std::string at = Child(Child(where, "values"), id);
      auto it = itemIndex.find(id);
      if (it == itemIndex.end()) throw Fault{at, "no item has this id"};
      set.Items[it->second].Cells[p] = CellOf(cell, at);
    }
  }
}

json ParseFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Fault{"", "the file cannot be opened"};
  try {
    return json::parse(in);
  } catch (const json::parse_error& e) {
    throw Fault{"", std::string("not valid JSON (") + e.what() + ")"};
  }
}

[[noreturn]] void Fail(const std::string& path, const Fault& fault) {
  std::string message = path + ": " + (fault.where.empty() ? "" : fault.where + ": ") + fault.what;
  throw rtl::EInOutError(rtl::Utf8ToCp932(message));
}

// The names of a related data set; its faults are reported at `where` of
// the data set that names it, or as its own without `where`.
RelatedSet LoadRelated(const std::filesystem::path& path, const std::string& where) {
  try {
    json doc = ParseFile(path);
    RequireObject(doc, "");
    return RelatedSet{rtl::Utf8ToCp932(path.filename().string()), Text(doc, "workType", ""),
                      Text(doc, "category", ""), Text(doc, "measurer", "")};
  } catch (const Fault& fault) {
    if (where.empty()) Fail(path.string(), fault);
    throw Fault{where, path.string() + ": " + (fault.where.empty() ? "" : fault.where + ": ") + fault.what};
  }
}

}  // namespace

DataSet LoadDataSet(const std::string& path) {
  std::filesystem::path file(path);
  DataSet set;
  try {
    json doc = ParseFile(file);
    RequireObject(doc, "");
    set.FileName = rtl::Utf8ToCp932(file.filename().string());
    set.WorkType = Text(doc, "workType", "");
    set.Category = Text(doc, "category", "");
    set.Measurer = Text(doc, "measurer", "");
    set.Sketch = Text(doc, "sketch", "");
    set.DateStyle = Integer(doc, "dateStyle", "", 0);
    set.KikakuTitles = Texts<3>(doc, "kikakuTitles", "", set.KikakuTitles);
    std::map<std::string, size_t> itemIndex;
    const json& items = Array(doc, "items", "");
    for (size_t i = 0; i < items.size(); ++i) {
      std::string id;
      set.Items.push_back(ItemOf(items[i], Element("items", i), id));
      if (!itemIndex.emplace(id, i).second) throw Fault{Element("items", i) + ".id", "the id is used twice"};
    }
    ReadPoints(doc, set, itemIndex);
    const json& names = Array(doc, "related", "");
    for (size_t r = 0; r < names.size(); ++r) {
      if (!names[r].is_string()) throw Fault{Element("related", r), "a file name is expected"};
      set.Related.push_back(LoadRelated(file.parent_path() / names[r].get<std::string>(), Element("related", r)));
    }
  } catch (const Fault& fault) {
    Fail(path, fault);
  }
  return set;
}

std::vector<RelatedSet> LoadFolderSets(const std::string& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<RelatedSet> sets;
  for (const auto& file : files) sets.push_back(LoadRelated(file, ""));
  return sets;
}

}  // namespace host
