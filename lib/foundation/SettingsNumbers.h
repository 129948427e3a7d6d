// Numbers read from settings, each bounded where it is read by what its kind
// can measure on paper. A value outside its kind's range is the default the
// settings name for it where they name one, else a settings error that
// names the file, the section and the key. A missing or malformed value is
// the default as with every typed read (0 where none is named).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/foundation/ExtStringList.h"

class TExtIniFile;

// Form units (a column is a tenth of an inch across, a line a sixth down)
// beyond the longest side of any paper: a free paper size is at most 4095 mm
// long (1612 columns, 967 lines).
constexpr double kMaxFormUnits = 1700;
// Things one sheet holds in a row or a column: a division finer than a
// thousandth of the longest paper holds no legible figure.
constexpr int kMaxSettingsCount = 1000;
// A character taller than a sheet of A3 (842 points) prints on no form.
constexpr double kMaxFontPoints = 1000;
// Lines or marks repeated closer than this (0.25 mm across) run together.
constexpr double kMinStep = 0.1;
// More decimal places than a double holds digits.
constexpr int kMaxDecimals = 15;
// Zoom factors of a form on its paper: a hundredth to a hundred times.
constexpr double kMinScale = 0.01;
constexpr double kMaxScale = 100;
// A pen an inch wide (in reference pixels, 1/300 inch) covers any box of a form.
constexpr int kMaxLineWidth = 300;
// The bits of a text placement word: those the text engine knows (0 to 10)
// and those it shows as an invalid word.
constexpr int kMaxFlags = 0xFFFF;
// Shares of the parts of a box, summed and divided: bounded so that their
// sums stay finite. A share below 0 is left to the drawer that reports it.
constexpr double kMaxRatio = 1e6;

enum class TNumberKind {
  Count,     // things on one sheet (boxes, rows, columns, classes): 0 to kMaxSettingsCount
  Size,      // the width or height of a box, form units: 0 to kMaxFormUnits
  Length,    // a position or signed length, form units: -kMaxFormUnits to kMaxFormUnits
  FontSize,  // points, a negative size standing for its magnitude: -kMaxFontPoints to kMaxFontPoints
  Step,      // the spacing of repeated lines or marks, form units: 0 (none) or kMinStep to kMaxFormUnits
  Offset,    // a print offset, in form units or millimetres: -kMaxFormUnits to kMaxFormUnits
  Decimals,  // decimal places: 0 to kMaxDecimals
  Scale,     // a zoom factor: kMinScale to kMaxScale
  LineWidth, // a pen width, reference pixels: 0 to kMaxLineWidth
  Flags,     // a text placement word: 0 to kMaxFlags
  Ratio,     // a share of a box among its parts: -kMaxRatio to kMaxRatio
};

// Where a value stands, for messages: the file's name, the section and the key.
struct TSettingsPlace {
  std::string File, Section, Key;
};

// One value of the settings as written ("" when absent) and where it stands.
struct TSettingsNumber {
  // The value of key in a section list; the list's Source tells where it is.
  TSettingsNumber(const TExtStringList& list, std::string_view key);
  // The value of key in a section of an ini file.
  TSettingsNumber(const TExtIniFile& ini, std::string_view section, std::string_view key);
  // One field of a list value, already cut out.
  TSettingsNumber(std::string text, TSettingsPlace place);

  std::string Text;
  TSettingsPlace Place;
};

// Whether value lies in the range of kind.
bool InRange(TNumberKind kind, double value);
// value when it lies in the range of kind; otherwise def when given, else
// ESettingsError "設定値が範囲外です。" naming the place and the text.
double Bounded(TNumberKind kind, double value, const TSettingsNumber& number, std::optional<double> def);

// The readers, one per kind, in the forms the settings use. With def: a
// missing, malformed or outside value gives def. Without: a missing or
// malformed value gives 0 and an outside one raises the settings error.
// Counts, font sizes (the settings write whole points), decimals, pen widths
// and placement words are whole numbers: a fraction is malformed.
int ReadCount(const TSettingsNumber& number, int def);
int ReadCount(const TSettingsNumber& number);
double ReadSize(const TSettingsNumber& number, double def);
double ReadSize(const TSettingsNumber& number);
double ReadLength(const TSettingsNumber& number, double def);
double ReadLength(const TSettingsNumber& number);
int ReadFontSize(const TSettingsNumber& number, int def);
double ReadStep(const TSettingsNumber& number);
double ReadOffset(const TSettingsNumber& number, double def);
int ReadDecimals(const TSettingsNumber& number, int def);
int ReadDecimals(const TSettingsNumber& number);
double ReadScale(const TSettingsNumber& number, double def);
int ReadLineWidth(const TSettingsNumber& number, int def);
int ReadLineWidth(const TSettingsNumber& number);
int ReadFlags(const TSettingsNumber& number, int def);
double ReadRatio(const TSettingsNumber& number, double def);
// Any kind, for readers that serve several.
double ReadNumber(TNumberKind kind, const TSettingsNumber& number, double def);
// A whole number of a kind kept in whole units (form lines, parts of a
// width): a fraction is malformed.
int ReadWhole(TNumberKind kind, const TSettingsNumber& number, int def);
