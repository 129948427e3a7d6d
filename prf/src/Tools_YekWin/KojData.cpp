// The project header singletons and the binding of the project-data library.
#include "prf/src/Tools_YekWin/KojData.h"

#include <dlfcn.h>

#include <cstring>

#include "lib/foundation/Tools.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Path.h"
#include "platform/files/SharedObject.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Format.h"

namespace {

// The folder that holds a folder path ending in "\": its parent with the "\".
std::string ParentFolder(std::string folder) {
  // Dropping the trailing "\" makes the last separator found the one before the last folder name:
  // "C:\Data\Proj\" becomes "C:\Data\Proj", whose last "\" is at 7, so the result is "C:\Data\".
  // Stepping by whole characters keeps a double-byte character's trail byte from counting as a
  // separator; with no separator the result is empty.
  if (!folder.empty()) folder.pop_back();
  size_t cut = 0;
  for (size_t i = 0; i < folder.size(); i += rtl::CharLenAt(folder, i))
    if (folder[i] == '\\' || folder[i] == ':') cut = i + 1;
  return folder.substr(0, cut);
}

bool TryHeiseiDate(int32_t year, int32_t month, int32_t day, rtl::TDateTime& date) {
  // Heisei year 1 is 1989, so year 30 gives 2018; the -1 that marks an absent part is rejected
  // before encoding.
  return year >= 0 && rtl::TryEncodeDate(year + 1988, month, day, date);
}

// The project-data library, loaded by absolute path on first need and
// released when this library unloads.
class TabvorLibrary {
public:
  ~TabvorLibrary() {
    if (handle_) ::dlclose(handle_);
  }

  int Load(std::string_view folder) {
    // An already loaded library is neither reloaded nor rebound, and folder is then ignored.
    if (handle_) return 2;
    std::string base(folder);
    if (base.empty()) base = ExeFolder();
    std::string path = rtl::ToLinuxPath(base + "Common Files\\Bin\\Tabvor.so");
    if (path.empty() || path[0] != '/') return 0;  // never through a search path
    handle_ = rtl::OpenSharedObject(path);
    if (!handle_) return 0;
    SetKojiFile = Bind<TSetKojiFile>("SetKojiFile");
    // Getters are bound in TKojField order; dlsym gives null for a missing export, so a lone
    // getter can stay unbound.
    for (int f = 0; f < kKojFieldCount; ++f) Getters[f] = Bind<TGetKojiText>(kTabvorTextExports[f]);
    GetKouki = Bind<TGetKouki>("GetKouki");
    GetDateTKouki = Bind<TGetDateTKouki>("GetDateTKouki");
    Wareki = Bind<TWarekiToSeireki>("WarekiToSeireki");
    return 1;
  }

  // The text of a getter; empty when it is unbound or reports no size.
  std::string Text(int field) const {
    TGetKojiText get = Getters[field];
    if (!get) return {};
    // The first call asks for the size, the second fills a buffer of it; sizes above 1 MiB are
    // refused, and the cut at the first zero drops the terminator.
    int32_t size = get(nullptr);
    if (size <= 0 || size > (1 << 20)) return {};
    std::string buffer(static_cast<size_t>(size), '\0');
    get(buffer.data());
    return buffer.substr(0, buffer.find('\0'));
  }

  TSetKojiFile SetKojiFile = nullptr;
  TGetKojiText Getters[kKojFieldCount] = {};
  TGetKouki GetKouki = nullptr;
  TGetDateTKouki GetDateTKouki = nullptr;
  TWarekiToSeireki Wareki = nullptr;

private:
  template <typename F>
  F Bind(const char* name) {
    return reinterpret_cast<F>(::dlsym(handle_, name));
  }

  void* handle_ = nullptr;
};

TabvorLibrary& Tabvor() {
  // Built on first use; its destructor closes the handle when static objects are destroyed.
  static TabvorLibrary library;
  return library;
}

// The era name field up to its first zero byte, without a cut-off lead byte.
std::string EraName(const TEraDate& date) {
  std::string_view field(date.EraName, sizeof date.EraName);
  field = field.substr(0, field.find('\0'));
  size_t end = 0;
  // A lead byte left as the last byte of the 10-byte field lost its trail byte, so the walk stops
  // before it.
  while (end < field.size() && !(end + 1 == field.size() && rtl::IsLeadByte(field[end])))
    end += rtl::CharLenAt(field, end);
  return std::string(field.substr(0, end));
}

}  // namespace

void TKojHeader::Clear() {
  DataDir.clear();
  DataFile.clear();
  for (std::string& text : Texts) text.clear();
  PeriodParts.fill(-1);
  for (std::string& text : PeriodTexts) text.clear();
  StartDate = EndDate = rtl::Today();
  PeriodValid = false;
  NoProjectData = true;
  ApplicationRoot.clear();
  DataSubFolder.clear();
  DataFolder.clear();
}

bool TKojHeader::LoadFolders() {
  ApplicationRoot = FindApplicationRoot();
  DataDir = ReadRegistryString("DataDir");
  DataFile = ReadRegistryString("DataFile");
  // A name starting with "." gives no subfolder; with DataDir "C:\D\" and DataFile "P01.KOJ",
  // "C:\D\P01" is created, DataSubFolder is "C:\D\P01\" and DataFolder "C:\D\".
  size_t dot = DataFile.find('.');
  if (dot != std::string::npos && dot > 0) {
    std::string sub = DataDir + DataFile.substr(0, dot);
    rtl::ForceDirectories(sub);
    DataSubFolder = sub + "\\";
    DataFolder = ParentFolder(DataSubFolder);
  }
  return !DataFile.empty() && rtl::FileExists(DataDir + DataFile);
}

void TKojHeader::SetPeriodTexts() {
  for (int k = 0; k < 6; ++k)
    PeriodTexts[k] = PeriodParts[k] == -1 ? std::string("  ") : rtl::Format("%2d", {PeriodParts[k]});
}

void TKojHeader::SetPeriod(bool valid, rtl::TDateTime start, rtl::TDateTime end) {
  // A valid but reversed period still stores both dates; only PeriodValid reports the order.
  PeriodValid = valid && start <= end;
  if (valid) {
    StartDate = start;
    EndDate = end;
  } else {
    StartDate = EndDate = rtl::Today();
  }
}

void TKojData::Load() {
  Clear();
  // Clearing first leaves the defaults, with NoProjectData still true, when the data file is
  // missing.
  if (!LoadFolders()) return;
  NoProjectData = false;
  TQDVKojDat project;
  project.Load(DataDir + DataFile);
  for (int f = 0; f < kKojFieldCount; ++f) Texts[f] = project.GetValue(KojFieldTag(static_cast<TKojField>(f)));
  PeriodParts = project.Kouki();
  SetPeriodTexts();
  const auto& p = PeriodParts;
  rtl::TDateTime start = 0, end = 0;
  // PeriodTexts come from the raw parts even when either date fails to encode.
  bool valid = TryHeiseiDate(p[0], p[1], p[2], start) && TryHeiseiDate(p[3], p[4], p[5], end);
  SetPeriod(valid, start, end);
}

void TKojData2::Clear() {
  TKojHeader::Clear();
  EraNames = {"平成", "平成"};
}

void TKojData2::Load() {
  Clear();
  if (!LoadFolders()) return;
  NoProjectData = false;
  TabvorLibrary& lib = Tabvor();
  if (lib.Load(ApplicationRoot) == 0 || !lib.SetKojiFile) return;
  // An early return here leaves the texts empty while NoProjectData is already false.
  if (lib.SetKojiFile((DataDir + DataFile).c_str()) == 0) return;
  for (int f = 0; f < kKojFieldCount; ++f) Texts[f] = lib.Text(f);
  // The record starts zeroed, so when GetKouki is unbound or fails, the era names are empty and
  // every period part is 0, shown as " 0".
  TKoukiRecord kouki{};
  double dates[2] = {0, 0};
  bool valid = lib.GetKouki && lib.GetDateTKouki && lib.GetKouki(&kouki) != 0 && lib.GetDateTKouki(dates) != 0;
  EraNames = {EraName(kouki.Start), EraName(kouki.End)};
  PeriodParts = {kouki.Start.Year, kouki.Start.Month, kouki.Start.Day, kouki.End.Year, kouki.End.Month, kouki.End.Day};
  SetPeriodTexts();
  SetPeriod(valid, dates[0], dates[1]);
}

bool TKojData2::WarekiToSeireki(const TEraDate& eraDate, int32_t& year) {
  TabvorLibrary& lib = Tabvor();
  // Loads the library on first need, from the host folder when ApplicationRoot is empty.
  if (lib.Load(ApplicationRoot) == 0 || !lib.Wareki) return false;
  return lib.Wareki(eraDate, &year) != 0;
}

int LoadTabvorDll(std::string_view folder) { return Tabvor().Load(folder); }

TKojData& KojData() {
  // The constructor runs Load, so only the first call reads the project; later calls return the
  // same object unreloaded.
  static TKojData data;
  return data;
}

TKojData2& KojData2() {
  static TKojData2 data;
  return data;
}
