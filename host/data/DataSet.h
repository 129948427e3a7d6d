// One measurement data set as the host holds it in memory: the work type,
// the measured items with their formats and tolerance conditions, the survey
// points and the values of every item at every point. Texts are CP932.
#pragma once

#include <array>
#include <optional>
#include <string>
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

// Design value, measured values 1 to 3, and what belongs to one item at one point.
struct Cell {
  std::optional<double> Design;
  std::array<std::optional<double>, 3> Measured;
  std::string Remark;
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
