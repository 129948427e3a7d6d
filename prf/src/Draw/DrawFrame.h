// The frame drawers as the page drawer sees them.
#pragma once

class TDataListItem;
class TPrfFrmOrigin;

// The cells of its share of a sheet that a frame drawer reads: none, the
// first (its item and survey point), or all of them.
enum class TShareCells { None, First, All };

// A drawer of one frame of a page layout, created with its frame attribute.
class TDrawFrame {
public:
  TDrawFrame() = default;
  virtual ~TDrawFrame() = default;
  TDrawFrame(const TDrawFrame&) = delete;
  TDrawFrame& operator=(const TDrawFrame&) = delete;

  // Draws the frame on the page's plug-in object for one sheet. frameData is
  // the frame's share of the sheet, valid for this call only; the seal-column
  // and electronic-seal drawers draw from the page alone.
  virtual void Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) = 0;
  // The cells of the share that Draw reads; only those are copied for it.
  virtual TShareCells CellsRead() const { return TShareCells::All; }
};

// A frame drawer that keeps its frame attribute and draws nothing.
template <class TFrame>
class TSilentFrameDrawer : public TDrawFrame {
public:
  explicit TSilentFrameDrawer(TFrame& frame) : frame_(frame) {}

  TFrame& Frame() const { return frame_; }
  void Draw(TPrfFrmOrigin&, const TDataListItem&) override {}

private:
  TFrame& frame_;
};
