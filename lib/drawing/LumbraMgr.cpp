/*
 * Keeps a reference-counted binding to Lumbra.so in a constant-initialised global: the first
 * reference opens the library and binds its numbered entries, and the last one frees it. Each
 * TLumbraManager takes one reference while it is in a non-zero kind and owns a viewer that entry 1
 * made. The managers are linked in a list, so finalisation, which runs when the plug-in unloads,
 * can give back their viewers before the library is closed. The file also chooses a viewer kind by
 * file extension and records the Paradox network folder once per process.
 */
#include "lib/drawing/LumbraMgr.h"

#include <dlfcn.h>

#include <array>

#include "lib/foundation/ApplicationRoot.h"
#include "lib/foundation/ExtIniFiles.h"
#include "lib/foundation/ExtRegistry.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Path.h"
#include "platform/files/SharedObject.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"

namespace {

// The entries looked up in the library, by number.
constexpr std::array<int, 9> kEntries = {1, 2, 3, 4, 5, 6, 7, 8, 17};

// Trivially destructible, so managers freed late in the unload still find it.
struct TLumbraLibrary {
  void* Handle;
  bool Loaded;
  int RefCount;
  std::array<void*, kEntries.size()> Entries;

  // Maps an entry number to its slot by position in kEntries, so 17 reads slot 8; a number that is
  // not listed, or an entry that is not bound, gives nullptr.
  template <typename F>
  F Entry(int n) const {
    for (size_t i = 0; i < kEntries.size(); ++i)
      if (kEntries[i] == n) return reinterpret_cast<F>(Entries[i]);
    return nullptr;
  }
};

// constinit zero-initialises the library state at compile time, so a load or release made from
// another object's static initialiser or destructor never sees it uninitialised.
constinit TLumbraLibrary gLibrary{};

// Unloading the plug-in ends the binding: viewers first, then the library.
struct TLumbraUnloader {
  ~TLumbraUnloader() { LumbraFinalization(); }
} gUnloader;

void* OpenByAbsolutePath() {
  const std::string root = FindApplicationRoot();
  if (root.empty()) return nullptr;
  const std::string path = rtl::ToLinuxPath(root + "Common Files\\Bin\\Lumbra.so");
  // A relative path or a failed conversion is refused, so dlopen is never left to search its
  // default paths.
  if (path.empty() || path[0] != '/') return nullptr;
  return rtl::OpenSharedObject(path);
}

void FreeLibrary(TLumbraLibrary& lib) {
  // Entry 7 runs while the library is still mapped. Clearing Entries afterwards makes later
  // lookups, such as LumbraPictureSize, find nothing instead of stale addresses.
  if (auto finish = lib.Entry<TLumbraFinish>(7)) finish();
  ::dlclose(lib.Handle);
  lib.Handle = nullptr;
  lib.Loaded = false;
  lib.Entries.fill(nullptr);
}

}  // namespace

bool LoadLumbraDll() {
  TLumbraLibrary& lib = gLibrary;
  // With no reference and no handle, an open that failed earlier is tried again on the next call.
  if (lib.RefCount == 0 && !lib.Handle) {
    lib.Handle = OpenByAbsolutePath();
    lib.Loaded = lib.Handle != nullptr;
  }
  if (lib.Loaded) {
    // Only the first reference binds the entries, and after FreeLibrary has cleared them the next
    // first reference binds them again.
    if (++lib.RefCount == 1) {
      for (size_t i = 0; i < kEntries.size(); ++i)
        lib.Entries[i] = ::dlsym(lib.Handle, LumbraEntryName(kEntries[i]).c_str());
      // The folder is recorded for the database engine; a registry that
      // cannot be written does not keep the pictures from drawing.
      try {
        SetParadoxNetDir("");
      } catch (const rtl::Exception&) {
      }
    }
  }
  return lib.Loaded;
}

void ReleaseLumbraDll() {
  TLumbraLibrary& lib = gLibrary;
  // Extra releases are ignored, so the count never drops below zero.
  if (lib.RefCount <= 0) return;
  if (--lib.RefCount == 0 && lib.Handle) FreeLibrary(lib);
}

bool LumbraLoaded() { return gLibrary.Loaded; }
int LumbraRefCount() { return gLibrary.RefCount; }

void LumbraInitialization() { LoadLumbraDll(); }

void LumbraFinalization() {
  TLumbraLibrary& lib = gLibrary;
  // Each manager is set to kind 0 first, which destroys its viewer and drops its reference while
  // the library's code is still mapped.
  for (TLumbraManager* m = TLumbraManager::first_; m; m = m->next_) m->SetKind(0);
  while (lib.RefCount > 0) ReleaseLumbraDll();
  if (lib.Handle) FreeLibrary(lib);
}

void LumbraPictureSize(const std::string& fileName, int32_t (&size)[2]) {
  // Zeroed first, so a missing entry 8 leaves 0 x 0.
  size[0] = size[1] = 0;
  if (auto pictureSize = gLibrary.Entry<TLumbraPictureSizeFn>(8)) pictureSize(fileName.c_str(), size);
}

std::string ParadoxNetDirFor(std::string_view folder) {
  if (!folder.empty()) return std::string(folder);
  const std::string root = FindApplicationRoot();
  if (!root.empty() && rtl::FileExists(root + "BDESetting.ini")) return TExtIniFile(root + "BDESetting.ini").ReadString("Paradox", "NetDir", "");
  return root;
}

void SetParadoxNetDir(std::string_view folder) {
  // The flag is set before the registry is touched, so a write that throws is not tried again in
  // this process.
  static bool written = false;
  if (written) return;
  written = true;
  TExtRegistry registry;
  registry.SetSection("Paradox");
  registry.WriteString("NetDir", ParadoxNetDirFor(folder));
}

int LumbraViewerKind(std::string_view fileName) {
  const std::string name = rtl::ExtractFileName(fileName);
  const size_t dot = name.rfind('.');
  // The extension keeps its dot and is upper-cased, so "plan.kz1" gives ".KZ1".
  const std::string ext = dot == std::string::npos ? std::string() : rtl::UpperCase(name.substr(dot));
  // A substring test: ".KZ1" is found in ".KZ0.KZ1.KZ2" and gives kind 1, but a shorter extension
  // such as ".RK" also matches and gives kind 0.
  auto partOf = [&ext](std::string_view list) { return list.find(ext) != std::string_view::npos; };
  if (ext.empty() || partOf(".RK0.RK1.RK2")) return 0;
  if (partOf(".KZ0.KZ1.KZ2")) return 1;
  if (ext == ".PWX") return 2;
  if (ext == ".QEL") return 3;
  return 4;
}

TLumbraManager* TLumbraManager::first_ = nullptr;

// The new manager is pushed onto the head of the list of live managers.
TLumbraManager::TLumbraManager() : next_(first_) {
  if (first_) first_->prev_ = this;
  first_ = this;
}

TLumbraManager::~TLumbraManager() {
  // The viewer and the reference are given back before the manager is unlinked from the list.
  SetKind(0);
  (prev_ ? prev_->next_ : first_) = next_;
  if (next_) next_->prev_ = prev_;
}

void TLumbraManager::OpenFile(const std::string& fileName) {
  SetKind(LumbraViewerKind(fileName));
  // A kind-0 file is never offered to a viewer. When the viewer refuses the file, SetKind(0)
  // releases it; when entry 1 is missing there is no viewer, and the non-zero kind stays.
  if (kind_ != 0 && viewer_ && !viewer_->Open(fileName.c_str())) SetKind(0);
  // The path is kept whenever the file exists, whether or not a viewer opened it.
  fileName_ = rtl::FileExists(fileName) ? fileName : std::string();
}

void TLumbraManager::SetKind(int kind) {
  // A change from one non-zero kind to another keeps the same viewer and reference.
  if (kind_ == 0 && kind != 0) {
    // The flag records whether this manager took a reference, so a failed load is never released
    // later.
    holdsReference_ = LoadLumbraDll();
    if (auto create = gLibrary.Entry<TLumbraCreateViewer>(1)) viewer_.reset(create());
  } else if (kind_ != 0 && kind == 0) {
    viewer_.reset();
    if (holdsReference_) ReleaseLumbraDll();
    holdsReference_ = false;
  }
  kind_ = kind;
}

void TLumbraManager::Draw(TExtCanvas& canvas, int32_t colorMode, double x1, double y1, double x2, double y2,
                          bool fit) {
  if (!viewer_ || !canvas.Canvas) return;
  const rtl::gfx::Rect rect = canvas.DeviceRect(x1, y1, x2, y2);
  viewer_->Draw(canvas.Canvas, colorMode, &rect, fit);
}
