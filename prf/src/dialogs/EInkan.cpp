/*
 * Reads and writes a seal choice as three keys of a settings section, through the plug-in object
 * remembered by LoadSeal. It shows a choice by opening the choice's seal file with its code and
 * drawing the picture fitted into an image. ChooseSeal and ShowRegister run the chooser and
 * register dialogs over the same seal paths dat_. ShowSeal keeps the opened picture in picture_ so
 * that DrawFitted can redraw it without opening the file again.
 */
#include "prf/src/dialogs/EInkan.h"

#include "lib/foundation/ExtString.h"
#include "lib/foundation/ExtStringList.h"
#include "platform/rtl/Errors.h"
#include "prf/src/PrtParts/UNReadWriteIniData.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/Tools_YekWin/YekHost.h"
#include "prf/src/dialogs/EInMain.h"
#include "prf/src/dialogs/EInkanPrp.h"
#include "prf/src/dialogs/Image.h"
#include "prf/src/dialogs/SealPreview.h"
#include "prf/src/dialogs/SealRegister.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>

namespace {

constexpr size_t kMaxNameBytes = 255;

std::string SectionOf(const std::string& suffix) { return "EInkan Attribute" + suffix; }

TEInkanInformation ChoiceOf(const TExtStringList& list, const std::string& suffix) {
  TEInkanInformation seal;
  // MidFrom from position 2 drops the "$" that SaveSeal writes, and the cut keeps at most 255
  // bytes without splitting a character.
  seal.Name = std::string(CutAtCharBoundary(TKstring::MidFrom(list.GetValue("Name"), 2), kMaxNameBytes));
  seal.FileName = list.GetValue("FileName");
  seal.PassCode = DecodePassCode(list.GetValue("PassCode"));
  seal.Suffix = suffix;
  return seal;
}

// Suffix is left out, so choices read from sections with different suffixes can still compare
// equal.
bool SameChoice(const TEInkanInformation& a, const TEInkanInformation& b) {
  return a.Name == b.Name && a.FileName == b.FileName && a.PassCode == b.PassCode;
}

}  // namespace

void TEInkan::LoadSeal(TPrfOrigin& plugin, std::string_view store, TEInkanInformation& seal,
                       const std::string& suffix, std::string_view page) {
  plugin_ = &plugin;
  TExtStringList list;
  ReadPrintedIniSection(plugin, store, page, list, SectionOf(suffix));
  seal = ChoiceOf(list, suffix);
}

void TEInkan::SaveSeal(std::string_view store, std::string_view page, const TEInkanInformation& seal,
                       const std::string& suffix) const {
  rtl::Assert(plugin_ != nullptr, "A seal choice is saved only after one was loaded");
  if (IsPluginStore(store, page)) {
    // A choice that the plug-in file does not hold and that the per-data
    // layer beneath it gives already prints: written there, it would take
    // the choice of every other data set too.
    TExtStringList own, beneath;
    ReadIniSection(*plugin_, store, page, own, SectionOf(suffix));
    ReadIniSection(*plugin_, "ksh", page, beneath, SectionOf(suffix));
    if (own.Count() == 0 && SameChoice(seal, ChoiceOf(beneath, suffix))) return;
  }
  rtl::TStringList list;
  list.Add("Name=$" + seal.Name);
  list.Add("FileName=" + seal.FileName);
  list.Add("PassCode=" + TKstring::EncodeInt5(seal.PassCode));
  WriteIniSection(*plugin_, store, page, list, SectionOf(suffix));
}

void TEInkan::ChooseSeal(TImage& image, TEInkanInformation& seal) {
  TfrmEInkanPrp form(dat_, image.window());
  const std::string file = ExistingSealFile(seal.FileName);
  // A choice whose file is no longer found is emptied before the chooser sees it.
  if (file.empty()) {
    seal.Name.clear();
    seal.FileName.clear();
    seal.PassCode = 0;
  }
  form.Name = seal.Name;
  form.FileName = file;
  form.PassCode = seal.PassCode;
  form.gbxSize->hide();
  // Clear is offered only when there is a choice to clear.
  form.btnClear->setEnabled(!file.empty());
  // In the chooser, 1 is OK and 4 is Clear; any other result, such as cancel, leaves the choice as
  // it was.
  switch (form.ShowModal()) {
    case 1:
      seal.Name = form.Name;
      seal.FileName = form.FileName;
      seal.PassCode = form.PassCode;
      ShowSeal(image, seal);
      break;
    case 4:
      seal.Name.clear();
      seal.FileName.clear();
      seal.PassCode = 0;
      ClearImage(image);
      break;
    default:
      break;
  }
}

void TEInkan::ShowSeal(TImage& image, TEInkanInformation& seal) {
  const std::string file = ExistingSealFile(seal.FileName);
  if (file.empty()) {
    ClearImage(image);
    seal.FileName.clear();
    return;
  }
  // Kept in picture_ so that a later DrawFitted redraws the same picture.
  picture_ = OpenSealPicture(seal.PassCode, file);
  DrawFitted(image);
}

void TEInkan::DrawFitted(TImage& image) {
  // The image is whitened first so that a smaller picture leaves nothing of the previous one.
  ClearImage(image);
  if (!picture_) return;
  const rtl::gfx::Size size{image.width(), image.height()};
  DrawPictureIn(image, picture_, FittedRect(size, SealPictureSize(*picture_)));
}

void TEInkan::ClearImage(TImage& image) { FillWhite(image); }

void TEInkan::ShowRegister() {
  // Watches only when a plug-in object is known and its flag is not yet set, since the flag is
  // never cleared here.
  const bool watch = plugin_ != nullptr && !plugin_->SealRegisterChanged;
  const std::vector<rtl::TFileTime> before = watch ? RegisterFileAges(dat_) : std::vector<rtl::TFileTime>();
  {
    // Scoped so the form has hidden and gone, and the register it writes on hiding is on disk,
    // before the file ages are read again.
    TfrmEInMain form(dat_, QApplication::activeWindow());
    form.gbxSize->hide();
    form.ShowModal();
  }
  if (watch && FileAgesChanged(before, RegisterFileAges(dat_))) plugin_->SealRegisterChanged = true;
}
