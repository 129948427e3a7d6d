// The drawer of one page layout. It builds itself from the layout's
// announcements while the layout loads: a list of drawers per frame kind, the
// drawer of the one-item draw objects and that of the scripted draw objects.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "prf/src/Draw/DrawFrame.h"
#include "prf/src/Draw/DrawObject/DrawPDObject.h"
#include "prf/src/Draw/OneKmk/DrawOneKmk.h"

class TDataFrameAttribute;
class TOneKmkAttribute;
class TPDObjectAttribute;
class TPageAttribute;

// The frame kinds in the order in which a sheet draws them.
enum class TFrameKind {
  Header,
  Data,
  SoukatsuData,
  Graph,
  Histogram,
  Ryakuzu,
  KshTable,
  SKmkTable,
  DataHanrei,
  GraphHanrei,
  Inkan,
  EInkan,
  Unit,
};
inline constexpr int kFrameKindCount = 13;

using TDrawFrameList = std::vector<std::unique_ptr<TDrawFrame>>;

class TDrawPage {
public:
  // Subscribes to the layout's announcements: each kind's frame created, the
  // one-item and the scripted draw objects read, each kind's frames cleared,
  // and each data frame loaded.
  explicit TDrawPage(TPageAttribute& layout);
  TDrawPage(const TDrawPage&) = delete;
  TDrawPage& operator=(const TDrawPage&) = delete;

  // Draws the frames kind by kind, each with its share of the sheet, then the
  // one-item draw objects, then the scripted draw objects.
  void Draw(TPrfFrmOrigin& page, const TDataListItem& data);

  void SetOneKmk(TOneKmkAttribute& attribute);
  void SetPDObject(const TPDObjectAttribute& attribute);
  // Links data frame k to sketch frame k; nothing when there is no sketch frame k.
  void SetRyakuzuDataFrame(int k, TDataFrameAttribute& dataFrame);

  // The drawers of one kind, in the order of their frames.
  TDrawFrameList& Frames(TFrameKind kind) { return frames_[static_cast<size_t>(kind)]; }
  // nullptr until the layout has read its draw objects.
  const TDrawOneKmk* OneKmk() const { return oneKmk_.get(); }
  const TDrawPDObject* PDObject() const { return pdObject_.get(); }

private:
  void AddFrame(TFrameKind kind, std::unique_ptr<TDrawFrame> drawer) { Frames(kind).push_back(std::move(drawer)); }
  template <class TDrawer, class TFrame>
  void AddFrame(TFrameKind kind, TFrame& frame) {
    AddFrame(kind, std::make_unique<TDrawer>(frame));
  }
  void ClearFrames(TFrameKind kind) { Frames(kind).clear(); }

  std::array<TDrawFrameList, kFrameKindCount> frames_;
  std::unique_ptr<TDrawOneKmk> oneKmk_;
  std::unique_ptr<TDrawPDObject> pdObject_;
};
