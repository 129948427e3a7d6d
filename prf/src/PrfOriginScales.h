// The chart and histogram scale keys of the plug-in settings, as tables that
// tie each key to where the plug-in object and the common dialog's lists
// keep its values; and the per-data settings file of a data file.
#pragma once

#include <cstdint>
#include <string>

#include "prf/src/PrfOrigin.h"

// A key kept per item: its plug-in level value and the item list.
struct TItemScaleKey {
  const char* Key;
  std::string TItemScales::*Default;
  rtl::TStringList TComLists::*Values;
};

inline constexpr TItemScaleKey kItemScaleKeys[] = {
    {"GrpSclBtmDat", &TItemScales::GrpSclBtmDat, &TComLists::GrpSclBtmDat},
    {"GrpSclUpDat", &TItemScales::GrpSclUpDat, &TComLists::GrpSclUpDat},
    {"GrpSclInt", &TItemScales::GrpSclInt, &TComLists::GrpSclInt},
    {"HistSclHBtmDat", &TItemScales::HistSclHBtmDat, &TComLists::HistSclHBtmDat},
    {"HistSclHUpDat", &TItemScales::HistSclHUpDat, &TComLists::HistSclHUpDat},
    {"HistSclHDiv", &TItemScales::HistSclHDiv, &TComLists::HistSclHDiv},
    {"HistSclHInt", &TItemScales::HistSclHInt, &TComLists::HistSclHInt},
};

// Keys that hold for the whole data.
struct TDataIntKey {
  const char* Key;
  int32_t TDataScales::*Value;
};
struct TDataTextKey {
  const char* Key;
  std::string TDataScales::*Value;
};

inline constexpr TDataIntKey kDataIntKeys[] = {
    {"GrpSclDiv", &TDataScales::GrpSclDiv},           {"GrpSclMode2", &TDataScales::GrpSclMode2},
    {"GrpSclDiv2", &TDataScales::GrpSclDiv2},         {"HistSclHDivAuto", &TDataScales::HistSclHDivAuto},
    {"HistSclHIntAuto", &TDataScales::HistSclHIntAuto}, {"HistSclVMode", &TDataScales::HistSclVMode},
    {"HistSclVDiv", &TDataScales::HistSclVDiv},       {"HistSclVInt", &TDataScales::HistSclVInt},
    {"HistSclH2Mode", &TDataScales::HistSclH2Mode},   {"HistSclH2Div", &TDataScales::HistSclH2Div},
    {"HistSclH2Int", &TDataScales::HistSclH2Int},
};

inline constexpr TDataTextKey kDataTextKeys[] = {
    {"GrpSclBtmDat2", &TDataScales::GrpSclBtmDat2},     {"GrpSclUpDat2", &TDataScales::GrpSclUpDat2},
    {"GrpSclInt2", &TDataScales::GrpSclInt2},           {"HistSclH2BtmDat", &TDataScales::HistSclH2BtmDat},
    {"HistSclH2UpDat", &TDataScales::HistSclH2UpDat},
};

// An item list and the printed-item list that takes its entries of the
// printed items, in the order of the printed-item lists.
struct TPrintedScaleList {
  rtl::TStringList TComLists::*Values;
  rtl::TStringList TComLists::*Printed;
};

inline constexpr TPrintedScaleList kPrintedScaleLists[] = {
    {&TComLists::GrpSclMode, &TComLists::PrintedGrpSclMode},
    {&TComLists::GrpSclBtmDat, &TComLists::PrintedGrpSclBtmDat},
    {&TComLists::GrpSclUpDat, &TComLists::PrintedGrpSclUpDat},
    {&TComLists::GrpSclInt, &TComLists::PrintedGrpSclInt},
    {&TComLists::HistSclHMode, &TComLists::PrintedHistSclHMode},
    {&TComLists::HistSclHBtmDat, &TComLists::PrintedHistSclHBtmDat},
    {&TComLists::HistSclHUpDat, &TComLists::PrintedHistSclHUpDat},
    {&TComLists::HistSclHDiv, &TComLists::PrintedHistSclHDiv},
    {&TComLists::HistSclHInt, &TComLists::PrintedHistSclHInt},
};

// The data file's name with the extension ".INI", in the same folder,
// without the "$" that may lead the file name.
std::string DataSettingsFileName(const std::string& dataFileName);

// Each plug-in level scale value from the plug-in's common settings, the
// value it has as the default.
void RefreshScaleDefaults(TPrfOrigin& plugin);
