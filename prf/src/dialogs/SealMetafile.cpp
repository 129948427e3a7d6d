#include "prf/src/dialogs/SealMetafile.h"

#include "lib/drawing/GraphicUtils.h"
#include "lib/foundation/Tools.h"
#include "platform/files/FileSystem.h"
#include "platform/files/OwnFolders.h"
#include "platform/files/Path.h"
#include "platform/rtl/Encoding.h"
#include "platform/image/Picture.h"
#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/SealPaths.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/dialogs/GraphicINB.h"
#include "prf/src/dialogs/SealPreview.h"

namespace {

constexpr double kSealInset = 0.1;

// The seal's file as FindSealFile finds it; none counts as no seal (and is
// said when a file was named).
std::string ExistingSealFile(const TEInkanInformation& seal) {
  if (seal.FileName.empty()) return {};
  const std::string file = FindSealFile(seal.FileName);
  if (file.empty()) SayNoSealFile(seal.FileName);
  return file;
}

// Suffix, then the seal file's name with ".emf" for its extension.
std::string MetafileName(const TEInkanInformation& seal, const std::string& file) {
  const std::string base = rtl::ExtractFileName(file);
  const std::string name = seal.Suffix + base.substr(0, base.rfind('.')) + ".emf";
  if (!IsPlainFileName(name))
    throw rtl::ESettingsError("電子印鑑の印刷用ファイル名には「\\」「/」「:」や制御文字を含まない名前を設定して下さい。");
  return name;
}

// The seal's picture to print; null, and said, when the file does not read
// as a seal picture or does not hold the seal's code (its PIN was changed in
// the register after the seal was chosen): such a seal prints as a missing
// one does, never as noise.
std::unique_ptr<TGraphic> PrintableSeal(int32_t pin, const std::string& file) {
  std::unique_ptr<TGraphic> picture;
  try {
    picture = OpenSealPicture(pin, file);
  } catch (const rtl::Exception&) {
    SayNoSealFile(file, kSealFileUnreadable);
    return nullptr;
  }
  if (SealPictureOpens(*picture)) return picture;
  SayNoSealFile(file, kSealCodeDoesNotOpen);
  return nullptr;
}

// The seal's picture drawn at its own size into the metafile path.
void WriteSealMetafile(TGraphic& picture, const std::string& path) {
  const TBitmap& bitmap = static_cast<const TGraphicINB&>(picture).Bitmap;
  const rtl::gfx::Rect box{0, 0, bitmap.Width(), bitmap.Height()};
  TMetafile metafile;
  metafile.SetSize(box.right, box.bottom);
  metafile.Record([&](rtl::gfx::TDeviceContext& dc) { DrawGraphicInRect(dc, box, picture); });
  metafile.SaveToFile(path);
}

// Points the sketch reference at the temporary seal folder for its lifetime,
// then puts back its second root, UseSecondRoot and file.
class TSealSketchScope {
public:
  explicit TSealSketchScope(TRkzDat& sketch)
      : sketch_(sketch),
        secondRoot_(sketch.SecondRoot),
        useSecondRoot_(sketch.UseSecondRoot),
        file_(sketch.SketchFileName) {
    sketch.SecondRoot = SealTempFolder();
    sketch.UseSecondRoot = true;
  }
  ~TSealSketchScope() {
    sketch_.SecondRoot = secondRoot_;
    sketch_.UseSecondRoot = useSecondRoot_;
    try {
      sketch_.LoadFile(file_);
    } catch (const rtl::Exception&) {
      // A sketch that no longer reads draws nothing, as after a failed load at opening.
    }
  }
  TSealSketchScope(const TSealSketchScope&) = delete;
  TSealSketchScope& operator=(const TSealSketchScope&) = delete;

private:
  TRkzDat& sketch_;
  std::string secondRoot_;
  bool useSecondRoot_;
  std::string file_;
};

}  // namespace

std::string SealTempFolder() { return ExeFolder() + "YEK\\TEMPORARY\\EINK"; }

std::unique_ptr<TGraphic> LoadSealPicture(int32_t pin, const std::string& path) {
  std::unique_ptr<TGraphic> picture = OpenSealPicture(pin, path);
  if (!SealPictureOpens(*picture))
    rtl::image::PictureError("The seal's code does not open the seal picture file", rtl::ToLinuxPath(path));
  return picture;
}

std::string TSealMetafiles::MetafileFolder() {
  const std::string temp = SealTempFolder();
  rtl::ForceOwnDirectories(rtl::HostFolder(), rtl::ToLinuxPath(temp));
  rtl::ForcePrivateDirectory(temp);
  if (!emptied_) {
    rtl::RemoveOwnFolder(rtl::HostFolder(), rtl::ToLinuxPath(temp));
    rtl::ForceOwnDirectories(rtl::HostFolder(), rtl::ToLinuxPath(temp));
    rtl::ForcePrivateDirectory(temp);
    emptied_ = true;
  }
  const std::string folder = temp + "\\略図\\";
  rtl::ForceOwnDirectories(rtl::HostFolder(), rtl::ToLinuxPath(folder));
  return folder;
}

void TSealMetafiles::MakeSealMetafile(const TEInkanInformation& seal) {
  const std::string file = ExistingSealFile(seal);
  if (file.empty()) return;
  const std::string name = MetafileName(seal, file);
  const std::unique_ptr<TGraphic> picture = PrintableSeal(seal.PassCode, file);
  // A seal that cannot print prepares nothing, and a metafile this job made
  // of it before (with a code the file no longer holds) goes.
  if (!picture) {
    if (emptied_) rtl::DeleteFile(MetafileFolder() + name);
    return;
  }
  WriteSealMetafile(*picture, MetafileFolder() + name);
}

void TSealMetafiles::DrawSealMetafile(TPrfOrigin& plugin, const TEInkanInformation& seal, double left, double top,
                                      double right, double bottom) {
  const std::string file = ExistingSealFile(seal);
  if (file.empty()) return;
  rtl::Assert(plugin.SketchRef != nullptr, "A seal is drawn only by a chosen plug-in object");
  const std::string name = MetafileName(seal, file);
  // Before the job's first seal the folder is not touched until the seal
  // file has loaded: a seal that fails makes nothing.
  std::string metafile = emptied_ ? MetafileFolder() + name : std::string();
  if (metafile.empty() || !rtl::FileExists(metafile)) {
    const std::unique_ptr<TGraphic> picture = PrintableSeal(seal.PassCode, file);
    if (!picture) return;
    metafile = MetafileFolder() + name;
    WriteSealMetafile(*picture, metafile);
  }
  TPicture::LoadFromFile(metafile);  // it reads as a picture before the sketch reference is moved

  TSealSketchScope scope(*plugin.SketchRef);
  plugin.SketchRef->LoadFile(name);
  plugin.DrawLoadedSketch(left + kSealInset, top + kSealInset, right - kSealInset, bottom - kSealInset);
}

void TSealMetafiles::ClearSealTempFolder() {
  rtl::RemoveOwnFolder(rtl::HostFolder(), rtl::ToLinuxPath(SealTempFolder()));
}
