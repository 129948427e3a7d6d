// One measurement data set as the host holds it in memory: the work type,
// the measured items with their formats and tolerance conditions, the survey
// points and the values of every item at every point. Texts are CP932.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// A calendar date; year 0 means "no date".
struct Date {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  bool Valid() const { return Year != 0; }
};

// The tolerance of one kind (規格値, 管理基準値, 社内規格値) in one condition.
// Values are in difference units, or percentages of the design value when
// the condition is a percentage condition.
struct Tolerance {
  std::optional<double> Lower;
  std::optional<double> Upper;
};

// A tolerance condition: the design-value range it applies to, the texts of
// its two sides and the tolerance of each kind.
struct Condition {
  std::optional<double> From;  // lower bound of the design value, inclusive
  std::optional<double> To;    // upper bound, exclusive
  std::array<std::string, 2> SideTexts;  // lower, upper
  bool Percent = false;
  std::array<Tolerance, 3> Kinds;
};

// A number or none, in the room of the number: none is a NaN of its own. A
// NaN that is given is kept as the plain quiet NaN, so it stays a number.
class OptionalNumber {
public:
  OptionalNumber() = default;
  OptionalNumber(std::nullopt_t) {}
  OptionalNumber(double value);
  OptionalNumber(const std::optional<double>& value) : OptionalNumber(value ? OptionalNumber(*value) : OptionalNumber()) {}
  operator std::optional<double>() const { return has_value() ? std::optional<double>(**this) : std::nullopt; }

  bool has_value() const { return bits_ != kNone; }
  explicit operator bool() const { return has_value(); }
  // Only for a number there.
  double operator*() const;

  friend bool operator==(const OptionalNumber& a, double b) { return a.has_value() && *a == b; }

private:
  static constexpr uint64_t kNone = 0x7ff4'0000'0000'0001;  // a signalling NaN no arithmetic makes

  uint64_t bits_ = kNone;
};

// A text most cells leave empty, kept apart so that an empty one costs only
// a pointer.
class OptionalText {
public:
  OptionalText() = default;
  OptionalText(std::string text);
  OptionalText(const OptionalText& other);
  OptionalText& operator=(const OptionalText& other);
  OptionalText(OptionalText&&) noexcept = default;
  OptionalText& operator=(OptionalText&&) noexcept = default;

  std::string_view View() const { return text_ ? std::string_view(*text_) : std::string_view(); }
  operator std::string_view() const { return View(); }

private:
  std::unique_ptr<std::string> text_;  // none for an empty text
};

// Design value, measured values 1 to 3, and what belongs to one item at one point.
struct Cell {
  OptionalNumber Design;
  std::array<OptionalNumber, 3> Measured;
  OptionalText Remark;
  Date MeasuredOn;  // no date: the survey point's date applies
};

struct Item {
  std::string Name;
  std::string Symbol;
  std::string Unit;
  std::string DifferenceUnit;
  std::string ValueFormat = "%.3f";
  std::string DifferenceFormat = "%.0f";
  double DifferenceFactor = 1;
  bool DesignMinusMeasured = false;
  // 0 plain numbers; 1, 4, 5 angles in seconds; 2 angles in minutes; 3 gradient "1:x".
  int ValueType = 0;
  int ChartDecimals = 0;
  std::vector<Condition> Conditions;
  std::array<std::string, 3> KikakuMoji;  // free tolerance text per kind
  std::vector<Cell> Cells;                // one per survey point
};

struct Point {
  std::string Name;
  std::string Remark;
  Date MeasuredOn;
};

// The names of a related data set of the same project.
struct RelatedSet {
  std::string FileName;
  std::string WorkType;
  std::string Category;
  std::string Measurer;
  std::string Path;  // the file as named, relative to the naming data set's folder (UTF-8)
  // The members the forms print of it ("workType", "category") that it
  // does not give.
  std::vector<std::string> Missing;

  friend bool operator==(const RelatedSet&, const RelatedSet&) = default;
};

struct DataSet {
  std::string FileName;  // as opened (CP932)
  std::string WorkType;  // 工種名
  std::string Category;  // 種別名
  std::string Measurer;  // 測定者名
  std::string Sketch;    // name of the data's sketch (略図)
  int DateStyle = 0;     // not 0: dates without an era name
  std::array<std::string, 3> KikakuTitles{"規格値", "管理基準値", "社内規格値"};
  std::vector<Item> Items;
  std::vector<Point> Points;
  std::vector<RelatedSet> Related;

  void DeleteItem(size_t index);
  void DeletePoint(size_t index);
};

}  // namespace host
