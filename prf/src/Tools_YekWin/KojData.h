// The header of the construction project the host has open (work number and
// names, place, contractor, office, site agent, work period), read from the
// host's project files directly (TQDVKojDat, TKojData) or through the
// project-data library (TKojData2).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lib/foundation/ApplicationRoot.h"
#include "platform/rtl/DateTime.h"
#include "prf/src/Tools_YekWin/TabvorApi.h"

// A string value under HKEY_CURRENT_USER "Software\Varlo"; empty when the key
// cannot be opened.
std::string ReadRegistryString(std::string_view name);

// The eleven header texts, in the order the project-data library serves them.
enum TKojField : int {
  kfKojiBangou,  // (BANGO) 工事番号
  kfKojiName1,   // (KOU1) 工事名１
  kfKojiName2,   // (KOU2) 工事名２
  kfSekouPoint,  // (SEKOU) 施工箇所
  kfUkeoiName,   // (UKEOI) 請負者名
  kfKantoku,     // (KANTK) 監督官
  kfShutyou,     // (SHUCO) 出張所
  kfShunin,      // (SHUNIN) 主任技術者
  kfGenbadairi,  // (GENDAI) 現場代理人
  kfRosenName,   // (ROSEN) 路線河川名
  kfJimusyo,     // (JIMU) 事務所名
  kKojFieldCount
};

// The tag of a header text in the project files, such as "(BANGO)".
const char* KojFieldTag(TKojField field);

// One project file set in memory: the item definitions of KOJSET.SET, the
// contractor default of BACKUP.KOJ and the values and work period of one
// project data file.
class TQDVKojDat {
public:
  struct TItem {
    std::string Tag;
    int32_t Type = 0;  // 1: a text item
    std::string Text1;
    int32_t Number = 0;
    std::string Text2;
    std::string Value;
  };

  // Reads the project files for the data file at a Windows-form path.
  void Load(std::string_view path);
  // The value of the first item tagged tag when it is a text item; else empty.
  std::string GetValue(std::string_view tag) const;

  const std::string& DataFileName() const { return dataFileName_; }
  // Start year, month, day and end year, month, day of (KOKI); -1 until read.
  const std::array<int32_t, 6>& Kouki() const { return kouki_; }
  const std::vector<TItem>& Items() const { return items_; }

private:
  TItem* FindItem(std::string_view tag);
  void ReadDefinitions(const std::string& root);
  void ReadDefaults();
  void ReadProjectData(std::string_view path);

  std::string dataFileName_;
  std::array<int32_t, 6> kouki_{-1, -1, -1, -1, -1, -1};
  std::vector<TItem> items_;
};

// Fields shared by both views of the project header.
class TKojHeader {
public:
  virtual ~TKojHeader() = default;
  virtual void Clear();
  virtual void Load() = 0;

  std::string DataDir, DataFile;
  std::array<std::string, kKojFieldCount> Texts;
  // Start year, month, day, end year, month, day; -1 when absent.
  std::array<int32_t, 6> PeriodParts{-1, -1, -1, -1, -1, -1};
  // The parts right-aligned in two characters; "  " for -1.
  std::array<std::string, 6> PeriodTexts;
  rtl::TDateTime StartDate = 0, EndDate = 0;
  bool PeriodValid = false;
  bool NoProjectData = true;
  std::string ApplicationRoot;  // trailing "\", empty when none
  std::string DataSubFolder;    // DataDir + data file name up to its first "." + "\"
  std::string DataFolder;       // the folder holding DataSubFolder

protected:
  // Application root, registry values and data folders; true when the
  // project data file exists.
  bool LoadFolders();
  void SetPeriodTexts();
  // Both dates today and the period invalid unless both exist in order.
  void SetPeriod(bool valid, rtl::TDateTime start, rtl::TDateTime end);
};

// The header read from the host's project files (years of the Heisei era).
class TKojData : public TKojHeader {
public:
  TKojData() { Load(); }
  void Load() override;
};

// The header read through the project-data library, with era names and years.
class TKojData2 : public TKojHeader {
public:
  TKojData2() { Load(); }
  void Clear() override;
  void Load() override;

  // The western year of an era date; false when the library is absent or
  // the date does not convert.
  bool WarekiToSeireki(const TEraDate& eraDate, int32_t& year);

  std::array<std::string, 2> EraNames{"平成", "平成"};
};

TKojData& KojData();
TKojData2& KojData2();

// Loads folder + "Common Files\Bin\Tabvor.so" (the host folder when folder is
// empty) by absolute path: 2 when already loaded, 0 when loading failed, 1
// after binding its exports. A missing export stays unbound.
int LoadTabvorDll(std::string_view folder);
