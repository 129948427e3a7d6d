// The free lines (任意線) of the control charts: their switches and
// percentages in [Nini Attribute] of the plug-in settings file, and the value
// and label of a free line at a percentage of a tolerance.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "prf/src/PrtParts/PrfValueSource.h"

// A free-line switch as the settings dialogs write it: "True" (letter case
// ignored) or a number, any but 0 on.
bool FreeLineSwitchOn(std::string_view value);

// The percentage of free line n (0 to 2, either side) when its key is
// missing: the lines start at 80, 50 and 20 %.
int32_t FreeLinePercentWhenMissing(int32_t n);

// How a free line is computed and labelled.
struct TFreeLineStyle {
  bool Kasou = false;    // a side without its own tolerance mirrors the other side
  bool CalMode = false;  // the label gives the computed value instead of the percentage
  bool Hugou = false;    // the percentage label carries the sign of the line
};

// The free line at percent % of the tolerance whose side is sideRaw (the
// other side otherRaw, used only with Kasou): its value and label; value 0
// and an empty label when there is no line.
void FreeLineValueText(TYekData& data, int32_t percent, int32_t item, const std::string& sideRaw,
                       const std::string& otherRaw, const TFreeLineStyle& style, double& value, std::string& text);

class TUNDrawLine {
public:
  // Free line n as its keys number it (from 0): the percentage of the upper
  // ("UpData<n>") or lower ("DnData<n>") line (FreeLinePercentWhenMissing
  // when missing), and whether that line is on ("UpFlg<n>"/"DnFlg<n>", off
  // when missing).
  static bool ReadNiniLine(TPrfValueSource& source, bool upper, int32_t& percent, int32_t n);
  // The same switch.
  static bool NiniLineOn(TPrfValueSource& source, bool upper, int32_t n);
  // The same percentage.
  static int32_t NiniLinePercent(TPrfValueSource& source, bool upper, int32_t n);
  // Free lines are drawn for tolerance kind n (1 to 3): "NiniKikaku<n-1>",
  // kNiniKikakuWhenMissing when missing.
  static bool NiniKikakuOn(TPrfValueSource& source, int32_t n);
  // Labels carry the sign of the line ("HugouOn").
  static bool NiniHugouOn(TPrfValueSource& source);
  // Labels give the computed value instead of the percentage ("CalMode").
  static bool NiniCalMode(TPrfValueSource& source);
  // A side without its own tolerance mirrors the other side ("KasouOn").
  static bool NiniKasouOn(TPrfValueSource& source);

  // The free line at percent % of the tolerance whose side is upperRaw (the
  // other side lowerRaw, used only with KasouOn): its value and label; value
  // 0 and an empty label when there is no line.
  static void GetNiniLineText(TPrfValueSource& source, int32_t percent, int32_t item, const std::string& upperRaw,
                              const std::string& lowerRaw, double& value, std::string& text);
};
