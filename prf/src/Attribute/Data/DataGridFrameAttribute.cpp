/*
 * Loads a table frame and its blocks. LoadSection runs the shared cascade for the frame's own
 * keys, then the left block, the item block and the right blocks, in that order. Each block is
 * announced before it loads, so a handler sees it still holding earlier or default values. Left
 * and item blocks are created once and reused across loads; right blocks are rebuilt each time,
 * after a clear announcement.
 */
#include "prf/src/Attribute/Data/DataGridFrameAttribute.h"

#include "lib/foundation/PrfTreeIni.h"
#include "lib/foundation/SettingsNumbers.h"
#include "platform/rtl/Errors.h"

// The statistics information exists from construction; only FreeToukeiInformation removes it.
TDataGridFrameAttribute::TDataGridFrameAttribute() : toukeiInformation_(std::make_unique<TToukeiInformation>()) {}

void TDataGridFrameAttribute::SetDefaults() {
  Visible = false;
  Box = TDblBox{};
  FrameLineVisible = true;
}

void TDataGridFrameAttribute::LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& section,
                                          TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, section);
  LoadSktLeft(a, b, c);
  LoadSKmk(a, b, c);
  LoadSktRights(a, b, c);
}

TSktRightAttribute& TDataGridFrameAttribute::SktRight(int i) const {
  rtl::Assert(i >= 0 && i < SktRightCount(), "List index out of bounds (" + std::to_string(i) + ")");
  return *sktRights_[static_cast<size_t>(i)];
}

// Every layer that holds the section sets the visibility and the rectangle
// anew; a number that is missing or malformed gives 0.
void TDataGridFrameAttribute::ApplyKeys(const TExtStringList& list) {
  Visible = list.ReadBool("Visible", false);
  Box.X = ReadLength({list, "Left"}, 0);
  Box.Y = ReadLength({list, "Top"}, 0);
  Box.Width = ReadSize({list, "Width"}, 0);
  Box.Height = ReadSize({list, "Height"}, 0);
  // Unlike the rectangle, the width falls back to the value so far.
  FrameLineWidth = ReadLineWidth({list, "FrameLineWidth"}, FrameLineWidth);
  FrameLineVisible = list.ReadBool("FrameLineVisible", FrameLineVisible);
}

void TDataGridFrameAttribute::LoadSktLeft(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  if (!sktLeft_) sktLeft_ = std::make_unique<TSktLeftAttribute>();
  // Handlers run on every load, not only when the block is first created, and before it reads its
  // keys.
  onCreateSktLeft_.Announce(*sktLeft_);
  sktLeft_->LoadAttribute(a, b, c);
}

void TDataGridFrameAttribute::LoadSKmk(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  if (!sKmk_) sKmk_ = std::make_unique<TSKmkAttribute>();
  onCreateSKmk_.Announce(*sKmk_);
  sKmk_->LoadAttribute(a, b, c);
}

// Right blocks "SktRight Attribute 0", "... 1", ... up to the first number
// that no layer holds; a section that is not visible makes no block.
void TDataGridFrameAttribute::LoadSktRights(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  // Clearing before the announcement means clear handlers already see no right blocks.
  sktRights_.clear();
  onClearSktRight_.Announce();
  for (int n = 0;; ++n) {
    std::string section = "SktRight Attribute " + std::to_string(n);
    TPrfTreeIni* layer = SelectIniFile(a, b, c, section);
    if (!layer) return;
    // A hidden section skips its number without ending the scan, so index and section number can
    // differ: hidden 0 and visible 1 make SktRight(0) from section 1.
    if (!ReadVisible(layer, section, true)) continue;
    sktRights_.push_back(std::make_unique<TSktRightAttribute>());
    TSktRightAttribute& right = *sktRights_.back();
    onCreateSktRight_.Announce(right);
    // Loaded with the section number n, not its index in sktRights_.
    right.LoadRight(a, b, n, c);
  }
}
