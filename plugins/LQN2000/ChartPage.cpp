/*
 * Loads the chart pages' captions and [Form Information] options into the page's fields, sets the
 * label width and free value line, and packs the fields into the options the control chart is
 * drawn with. ChartOptions copies fields that LoadChartSettings and LoadChartLines fill.
 */
#include "plugins/LQN2000/ChartPage.h"

#include "lib/foundation/SettingsNumbers.h"
#include "plugins/LQN2000/LQN20000.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"
#include "prf/src/PrtParts/JknTexts.h"

void TChartPage::LoadChartSettings() {
  PointNameCaption.LoadTitleText(*this, "測点");
  PointRemarkCaption.LoadTitleText(*this, "測点毎の備考");
  KikakuCaption.LoadTitleText(*this, "許容範囲");
  // TitleKind comes from the data's section rather than [Form Information], so it reads through
  // the TPrfDll cast of the plug-in.
  TitleKind = static_cast<TPrfDll&>(*Plugin).ReadDataSection("").ReadInteger("DHTitle", 0);
  const TExtStringList& info = Plugin->FormInfo;
  KikKij = info.ReadInteger("KikKij", 0);
  CalKKJ = ReadFlags({info, "CalKKJ"}, 0);
  DwFugo = ZeroSignCode(info.ReadInteger("DwFugo", 0));
  UpFugo = ZeroSignCode(info.ReadInteger("UpFugo", 0));
  UDFugo = ZeroSignCode(info.ReadInteger("UDFugo", 0));
  KKJAbs = info.ReadBool("KKJAbs", false);
  KKJKara = info.ReadBool("KKJKara", false);
  AllJkn = info.ReadBool("AllJkn", false);
  SktBiko = info.ReadBool("SktBiko", false);
  AveLine = info.ReadBool("AveLine", false);
  KKJOOn = info.ReadBool("KKJOOn", false);
  // Missing keys give the defaults, so the two line names fall back to "規格値" and "管理基準値".
  KikTitle = ReadStoredText(info, "KikTitle", "");
  KijTitle = ReadStoredText(info, "KijTitle", "");
  KikLineName = ReadStoredText(info, "KikClTitle", "規格値");
  KijLineName = ReadStoredText(info, "KijClTitle", "管理基準値");
  // Keys are numbered from 1, so element n is read from index n + 1.
  for (size_t n = 0; n < KKJOTtl.size(); ++n)
    KKJOTtl[n] = ReadStoredText(info, TExtStringList::IndexedName("KKJOTtl", static_cast<int>(n + 1)), "");
}

void TChartPage::LoadChartLines(double narrow, double wide, double captionWidth) {
  // KikKij decides the width, so LoadChartSettings has to run first, or the choice is made with
  // KikKij 0.
  LabelWidth = lqn2000::NarrowLabelColumns(*Plugin, KikKij) ? narrow : wide;
  TPrfDll& plugin = static_cast<TPrfDll&>(*Plugin);
  lqn2000::LoadFreeValueLine(plugin);
  // The given caption width is stored on the plug-in's free value line after the line is loaded.
  plugin.Charts.FreeValue.CaptionWidth = captionWidth;
}

lqn2000::TChartOptions TChartPage::ChartOptions() const {
  // KikTitle, KijTitle, TitleKind and the sign and KKJ flags other than those listed are left out
  // of the chart's options.
  return {.KikKij = KikKij,
          .CalKKJ = CalKKJ,
          .AllJkn = AllJkn,
          .AveLine = AveLine,
          .KikLineName = KikLineName,
          .KijLineName = KijLineName,
          .LabelFace = KikakuCaption.FontName,
          .Labels = {LabelWidth, KKJOOn, KKJOTtl}};
}
