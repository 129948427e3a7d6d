#include "prf/src/Attribute/PageAttribute.h"

#include "lib/foundation/PrfTreeIni.h"
#include "prf/src/Attribute/SheetBounds.h"

namespace {

// Empties the list, then creates, announces and loads a frame for every
// visible section stem + pageSuffix + " 0", " 1", ... up to the first number
// that no layer holds. load gets the frame, the frame's section name and the
// frame number. The name is the plain one even when only the per-data layer
// holds the section (under the page's or the plug-in's name): the cascade
// looks it up there under that name.
template <class TFrame, class TLoad>
void LoadKind(TFrameList<TFrame>& list, TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c, const std::string& stem,
              const std::string& pageSuffix, TLoad load) {
  list.Clear();
  for (int n = 0;; ++n) {
    const std::string name = stem + pageSuffix + SectionNumber(n);
    std::string section = name;
    TPrfTreeIni* layer = SelectIniFile(a, b, c, section);
    if (!layer) return;
    if (!ReadVisible(layer, section, false)) continue;
    load(list.Add(), name, n);
  }
}

}  // namespace

void TPageAttribute::SetDefaults() {
  SKmkCount = 0;
  SktCount = 0;
}

void TPageAttribute::LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "Page Attribute" + suffix);
  LoadFrames(a, b, suffix, c);
  oneKmk_.LoadAttribute(a, b, c);
  onReadOneKmk_.Announce(oneKmk_);
  pdObject_.LoadSection(a, b, suffix, c);
  onReadPDObject_.Announce(pdObject_);
  for (int k = 0; k < dataFrames_.Count(); ++k) onLoadDataFrame_.Announce(k, dataFrames_.Item(k));
}

void TPageAttribute::LoadFrames(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c) {
  auto withSuffix = [&](auto& frame, const std::string&, int n) {
    frame.LoadSection(a, b, suffix + SectionNumber(n), c);
  };
  auto bySection = [&](auto& frame, const std::string& section, int) { frame.LoadSection(a, b, section, c); };
  auto loadWithSuffix = [&](auto& frame, const std::string&, int n) { frame.Load(a, b, suffix + SectionNumber(n), c); };
  LoadKind(headerFrames_, a, b, c, "HeaderFrame Attribute", suffix, withSuffix);
  LoadKind(dataFrames_, a, b, c, "DataFrame Attribute", suffix, bySection);
  LoadKind(soukatsuDataFrames_, a, b, c, "SoukatsuDataFrame Attribute", suffix, bySection);
  LoadKind(graphFrames_, a, b, c, "GraphFrame Attribute", suffix, withSuffix);
  LoadKind(histogramFrames_, a, b, c, "HistogramFrame Attribute", suffix, withSuffix);
  LoadKind(ryakuzuFrames_, a, b, c, "RyakuzuFrame Attribute", suffix, loadWithSuffix);
  LoadKind(kshTableFrames_, a, b, c, "KshTableFrame Attribute", suffix, loadWithSuffix);
  LoadKind(skmkTableFrames_, a, b, c, "SKmkTableFrame Attribute", suffix, loadWithSuffix);
  LoadKind(dataHanreiFrames_, a, b, c, "DataHanreiFrame Attribute", suffix, withSuffix);
  LoadKind(graphHanreiFrames_, a, b, c, "GraphHanreiFrame Attribute", suffix, withSuffix);
  LoadKind(inkanFrames_, a, b, c, "InkanFrame Attribute", suffix, loadWithSuffix);
  // The electronic seals take no page suffix: both layouts read the same ones.
  LoadKind(einkanFrames_, a, b, c, "EInkanFrame Attribute", "",
           [&](TEInkanFrameAttribute& frame, const std::string&, int n) { frame.Load(a, b, SectionNumber(n), c); });
  LoadKind(unitFrames_, a, b, c, "UnitFrame Attribute", suffix, loadWithSuffix);
}

void TPageAttribute::ApplyKeys(const TExtStringList& list) {
  SKmkCount = BoundedBySheet(list.ReadInteger("SKmk.Count", SKmkCount));
  SktCount = BoundedBySheet(list.ReadInteger("Skt.Count", SktCount));
}
