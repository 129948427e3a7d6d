// One page layout of a form ("Page Attribute<suffix>"): index 0 for the
// first sheet, 1 for the others. It holds the frames of thirteen kinds,
// always loaded in the same order, and the one-item and scripted draw objects.
#pragma once

#include <string>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"
#include "prf/src/Attribute/Custom/EventList.h"
#include "prf/src/Attribute/Data/DataFrameAttribute.h"
#include "prf/src/Attribute/Data/SoukatsuDataFrameAttribute.h"
#include "prf/src/Attribute/DataHanrei/DataHanreiFrameAttribute.h"
#include "prf/src/Attribute/DataHanrei/GraphHanreiFrameAttribute.h"
#include "prf/src/Attribute/EInkanFrameAttribute.h"
#include "prf/src/Attribute/FrameList.h"
#include "prf/src/Attribute/Graph/GraphFrameAttribute.h"
#include "prf/src/Attribute/Graph/HistogramFrameAttribute.h"
#include "prf/src/Attribute/HeaderFrameAttribute.h"
#include "prf/src/Attribute/InkanFrameAttribute.h"
#include "prf/src/Attribute/OneKmkAttribute.h"
#include "prf/src/Attribute/PDObjectAttribute.h"
#include "prf/src/Attribute/RyakuzuFrameAttribute.h"
#include "prf/src/Attribute/SKmkTable/KshTableFrameAttribute.h"
#include "prf/src/Attribute/SKmkTable/SKmkTableFrameAttribute.h"
#include "prf/src/Attribute/UnitFrameAttribute.h"

// The announcement that a layout has loaded, once per data frame with its index.
using TDataFrameLoadEvent = TEventList<int, TDataFrameAttribute&>::THandler;

// Each load reads the layout's own keys, then every frame kind in LoadFrames order, then the
// one-item and scripted draw objects, and last announces each data frame; every frame list is
// emptied and refilled on each load.
class TPageAttribute : public TCustomPrfAttribute {
public:
  // Item columns and survey-point rows of one sheet of this layout.
  int SKmkCount = 0;  // key "SKmk.Count"
  // Both counts go through BoundedBySheet as they are read, and TPrfAttribute::BuildPageItems uses
  // at least 1 of each.
  int SktCount = 0;   // key "Skt.Count"

  void SetDefaults() override;
  // With no suffix the layout reads the unnumbered sections; the form itself loads its layouts
  // through LoadSection with " 0" or " 1".
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override { LoadSection(a, b, "", c); }
  // suffix goes after every frame stem except the electronic seals' and before the frame number;
  // data frames are handed their whole section name, the other kinds only suffix plus number.
  void LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c);

  // Each list is emptied and refilled on every load, so the frames in it belong to the last load.
  const TFrameList<THeaderFrameAttribute>& HeaderFrames() const { return headerFrames_; }
  const TFrameList<TDataFrameAttribute>& DataFrames() const { return dataFrames_; }
  const TFrameList<TSoukatsuDataFrameAttribute>& SoukatsuDataFrames() const { return soukatsuDataFrames_; }
  const TFrameList<TGraphFrameAttribute>& GraphFrames() const { return graphFrames_; }
  const TFrameList<THistogramFrameAttribute>& HistogramFrames() const { return histogramFrames_; }
  const TFrameList<TRyakuzuFrameAttribute>& RyakuzuFrames() const { return ryakuzuFrames_; }
  const TFrameList<TKshTableFrameAttribute>& KshTableFrames() const { return kshTableFrames_; }
  const TFrameList<TSKmkTableFrameAttribute>& SKmkTableFrames() const { return skmkTableFrames_; }
  const TFrameList<TDataHanreiFrameAttribute>& DataHanreiFrames() const { return dataHanreiFrames_; }
  const TFrameList<TGraphHanreiFrameAttribute>& GraphHanreiFrames() const { return graphHanreiFrames_; }
  const TFrameList<TInkanFrameAttribute>& InkanFrames() const { return inkanFrames_; }
  // Read from sections without the page suffix, so both layouts hold the same electronic seal
  // frames.
  const TFrameList<TEInkanFrameAttribute>& EInkanFrames() const { return einkanFrames_; }
  const TFrameList<TUnitFrameAttribute>& UnitFrames() const { return unitFrames_; }
  const TOneKmkAttribute& OneKmk() const { return oneKmk_; }
  // Its objects' classes may write into the objects' properties.
  TOneKmkAttribute& OneKmk() { return oneKmk_; }
  // Its commands are already renumbered: only the switched-on ones, numbered from 0, without their
  // on field.
  const TPDObjectAttribute& PDObject() const { return pdObject_; }

  // Create handlers go to the frame list; LoadKind announces each new frame before the frame loads
  // its section.
  void AddOnCreateHeaderFrame(TAttributeCreateEvent<THeaderFrameAttribute> h) {
    headerFrames_.AddOnCreate(std::move(h));
  }
  void AddOnCreateDataFrame(TAttributeCreateEvent<TDataFrameAttribute> h) { dataFrames_.AddOnCreate(std::move(h)); }
  void AddOnCreateSoukatsuDataFrame(TAttributeCreateEvent<TSoukatsuDataFrameAttribute> h) {
    soukatsuDataFrames_.AddOnCreate(std::move(h));
  }
  void AddOnCreateGraphFrame(TAttributeCreateEvent<TGraphFrameAttribute> h) { graphFrames_.AddOnCreate(std::move(h)); }
  void AddOnCreateHistogramFrame(TAttributeCreateEvent<THistogramFrameAttribute> h) {
    histogramFrames_.AddOnCreate(std::move(h));
  }
  void AddOnCreateRyakuzuFrame(TAttributeCreateEvent<TRyakuzuFrameAttribute> h) {
    ryakuzuFrames_.AddOnCreate(std::move(h));
  }
  void AddOnCreateKshTableFrame(TAttributeCreateEvent<TKshTableFrameAttribute> h) {
    kshTableFrames_.AddOnCreate(std::move(h));
  }
  void AddOnCreateSKmkTableFrame(TAttributeCreateEvent<TSKmkTableFrameAttribute> h) {
    skmkTableFrames_.AddOnCreate(std::move(h));
  }
  void AddOnCreateDataHanreiFrame(TAttributeCreateEvent<TDataHanreiFrameAttribute> h) {
    dataHanreiFrames_.AddOnCreate(std::move(h));
  }
  void AddOnCreateGraphHanreiFrame(TAttributeCreateEvent<TGraphHanreiFrameAttribute> h) {
    graphHanreiFrames_.AddOnCreate(std::move(h));
  }
  void AddOnCreateInkanFrame(TAttributeCreateEvent<TInkanFrameAttribute> h) { inkanFrames_.AddOnCreate(std::move(h)); }
  void AddOnCreateEInkanFrame(TAttributeCreateEvent<TEInkanFrameAttribute> h) {
    einkanFrames_.AddOnCreate(std::move(h));
  }
  void AddOnCreateUnitFrame(TAttributeCreateEvent<TUnitFrameAttribute> h) { unitFrames_.AddOnCreate(std::move(h)); }
  // Unlike the frame events, these run after the object has loaded its section, once per load.
  void AddOnCreateOneKmk(TAttributeCreateEvent<TOneKmkAttribute> h) { onReadOneKmk_.Add(std::move(h)); }
  void AddOnCreatePDObject(TAttributeCreateEvent<TPDObjectAttribute> h) { onReadPDObject_.Add(std::move(h)); }
  // LoadKind clears each frame list at the start of every load, kind by kind in LoadFrames order.
  void AddOnClearHeaderFrames(TClearEvent h) { headerFrames_.AddOnClear(std::move(h)); }
  void AddOnClearDataFrames(TClearEvent h) { dataFrames_.AddOnClear(std::move(h)); }
  void AddOnClearSoukatsuDataFrames(TClearEvent h) { soukatsuDataFrames_.AddOnClear(std::move(h)); }
  void AddOnClearGraphFrames(TClearEvent h) { graphFrames_.AddOnClear(std::move(h)); }
  void AddOnClearHistogramFrames(TClearEvent h) { histogramFrames_.AddOnClear(std::move(h)); }
  void AddOnClearRyakuzuFrames(TClearEvent h) { ryakuzuFrames_.AddOnClear(std::move(h)); }
  void AddOnClearKshTableFrames(TClearEvent h) { kshTableFrames_.AddOnClear(std::move(h)); }
  void AddOnClearSKmkTableFrames(TClearEvent h) { skmkTableFrames_.AddOnClear(std::move(h)); }
  void AddOnClearDataHanreiFrames(TClearEvent h) { dataHanreiFrames_.AddOnClear(std::move(h)); }
  void AddOnClearGraphHanreiFrames(TClearEvent h) { graphHanreiFrames_.AddOnClear(std::move(h)); }
  void AddOnClearInkanFrames(TClearEvent h) { inkanFrames_.AddOnClear(std::move(h)); }
  void AddOnClearEInkanFrames(TClearEvent h) { einkanFrames_.AddOnClear(std::move(h)); }
  void AddOnClearUnitFrames(TClearEvent h) { unitFrames_.AddOnClear(std::move(h)); }
  // These run last in LoadSection, once for each data frame in list order with its index, after
  // all frames and draw objects have loaded.
  void AddOnLoadDataFrame(TDataFrameLoadEvent h) { onLoadDataFrame_.Add(std::move(h)); }

protected:
  // Reads SKmk.Count and Skt.Count, each bounded by BoundedBySheet, keeping the current value
  // where the key is missing.
  void ApplyKeys(const TExtStringList& list) override;

private:
  // Thirteen LoadKind calls, one per list below; each stops at the first frame number that no
  // layer holds and skips frames whose section is not visible.
  void LoadFrames(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c);

  // Declared in the order in which LoadFrames loads them.
  TFrameList<THeaderFrameAttribute> headerFrames_;
  TFrameList<TDataFrameAttribute> dataFrames_;
  TFrameList<TSoukatsuDataFrameAttribute> soukatsuDataFrames_;
  TFrameList<TGraphFrameAttribute> graphFrames_;
  TFrameList<THistogramFrameAttribute> histogramFrames_;
  TFrameList<TRyakuzuFrameAttribute> ryakuzuFrames_;
  TFrameList<TKshTableFrameAttribute> kshTableFrames_;
  TFrameList<TSKmkTableFrameAttribute> skmkTableFrames_;
  TFrameList<TDataHanreiFrameAttribute> dataHanreiFrames_;
  TFrameList<TGraphHanreiFrameAttribute> graphHanreiFrames_;
  TFrameList<TInkanFrameAttribute> inkanFrames_;
  TFrameList<TEInkanFrameAttribute> einkanFrames_;
  TFrameList<TUnitFrameAttribute> unitFrames_;
  // Plain members, not lists: they are reloaded in place on each load rather than recreated.
  TOneKmkAttribute oneKmk_;
  TPDObjectAttribute pdObject_;
  // Named onRead because they are announced after loading; AddOnCreateOneKmk and
  // AddOnCreatePDObject register here.
  TEventList<TOneKmkAttribute&> onReadOneKmk_;
  TEventList<TPDObjectAttribute&> onReadPDObject_;
  // Handlers get the data frame's index in dataFrames_ and the frame itself.
  TEventList<int, TDataFrameAttribute&> onLoadDataFrame_;
};
