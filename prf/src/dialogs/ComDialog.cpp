/*
 * Wraps a form that is created on first use and kept, filling three selection grids (items, survey
 * points, design-over items) from the host's section lines given to SetDataLists. FormShow fills
 * the grids, loads every control from CommonSettings and then snapshots the collected settings
 * into loaded_. ShowModal calls FormHide after each run, and only a result of 1 stores the
 * selection marks and writes back the settings that differ from that snapshot. The frame's layout
 * (FixedLayout or not) chooses the section list, the grid columns and control positions.
 * graphMode_ (key "MM") and bandOption_ decide which graph controls are shown, loaded and saved.
 */
#include "prf/src/dialogs/ComDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

#include <algorithm>

#include "lib/controls/ExtCombobox.h"
#include "lib/controls/FocusMoves.h"
#include "lib/controls/MovCombo.h"
#include "lib/controls/RadioGroup.h"
#include "lib/controls/StringGrid.h"
#include "platform/desktop/MessageBox.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Text.h"
#include "prf/src/dialogs/SelGrid.h"
#include "prf/src/dialogs/SetMarkDlg.h"
#include "prf/src/dialogs/WindowPos.h"

using rtl::ui::ToQString;

namespace {

// With no points, this text fills the single point row, and LoadControls looks for it to clear
// that row's mark.
constexpr const char* kNoPoints = "（測点がありません）";
constexpr const char* kNoSetting = "設定なし";
constexpr int kSketchTop = 242;       // the sketch groups below the graph group
constexpr int kSketchTopAlone = 80;   // without graph settings
constexpr int kGraphTop = 8;          // the graph group above the sketch groups
constexpr int kGraphTopAlone = 104;   // without them

// The data sections of the host values, numbered from 0: the survey
// points, then the items' names, symbols, tolerances and difference unit.
const std::vector<const char*>& SectionNames(TPrfFrame frame) {
  // A position in this list is the index into sections_, so order matters. Index 0 is the point
  // list and 1 the item names, whose count becomes itemCount_. The last entry is the difference
  // unit, which FillGrids keeps out of grdSekOvr.
  static const std::vector<const char*> attributeDriven{
      "[Skt_List]",    "[Kmk_NameList]", "[Kmk_KigoList]", "[Kik_MinList]", "[Kik_MaxList]",
      "[Kij_MinList]", "[Kij_MaxList]",  "[Snk_MinList]",  "[Snk_MaxList]", "[Sa_TanList]"};
  static const std::vector<const char*> fixedLayout{"[Skt_List]",    "[Kmk_NameList]", "[Kmk_KigoList]",
                                                    "[Kik_MinList]", "[Kik_MaxList]",  "[Kij_MinList]",
                                                    "[Kij_MaxList]", "[Sa_TanList]"};
  return frame == TPrfFrame::FixedLayout ? fixedLayout : attributeDriven;
}

// A list of count entries: those it has kept, fill for the new ones.
void Resize(rtl::TStringList& list, int count, const std::string& fill) {
  while (list.Count() > count) list.Delete(list.Count() - 1);
  while (list.Count() < count) list.Add(fill);
}

// A shared empty string answers any index outside the list, so rows past the end read as empty
// without a check.
const std::string& EntryOf(const rtl::TStringList& list, int i) {
  static const std::string none;
  return i >= 0 && i < list.Count() ? list[i] : none;
}

// The rows of the grid's selected range that lie in first..last.
template <typename F>
void ForSelectedRows(const TStringGrid* grid, int first, int last, F f) {
  // The selection is clipped to first..last. For example, a selection of rows 1..5 with first 2
  // and last 4 visits 2, 3 and 4, and a selection wholly outside makes no call.
  const TGridRect selection = grid->Selection();
  for (int row = std::max(selection.Top, first); row <= std::min(selection.Bottom, last); ++row) f(row);
}

}  // namespace

// DataTemplate gets the headers in the order SetDataLists matches them. itemColors_ starts with
// kComItemRows empty entries, so row-indexed Put calls stay inside it.
TComDialog::TComDialog(TPrfFrame frame, TFreeLineReader freeLines)
    : frame_(frame), freeLines_(std::move(freeLines)) {
  for (const char* name : SectionNames(frame)) DataTemplate.Add(name);
  sections_.resize(SectionNames(frame).size());
  Resize(itemColors_, kComItemRows, "");
}

TComDialog::~TComDialog() = default;

rtl::desktop::FormWindow* TComDialog::Window() {
  // Created once and reused for every later run.
  if (!form_) FormCreate();
  return form_.get();
}

int TComDialog::ShowModal() {
  Window();
  // FormHide runs whatever the result, so the window position is saved on Cancel too.
  const int result = form_->ShowModal();
  FormHide(result);
  return result;
}

void TComDialog::ClearActiveControl() {
  if (form_) form_->ClearActiveControl();
}

void TComDialog::SetDataLists(const rtl::TStringList& list) {
  const std::vector<const char*>& names = SectionNames(frame_);
  for (auto& values : sections_) values.clear();
  itemCount_ = 0;
  // Lines come as a header, a count, then that many values. For example, "[Skt_List]", "3", a, b,
  // c takes five lines, and the next header is read at i + 5. The loop ends when fewer than two
  // lines remain.
  for (int i = 0; i + 1 < list.Count();) {
    const std::string& name = list[i];
    // A count the lines cannot hold is held to the lines there are.
    const int count = std::clamp(rtl::StrToIntDef(list[i + 1], 0), 0, list.Count() - i - 2);
    i += 2;
    const auto found = std::find_if(names.begin(), names.end(), [&](const char* n) { return name == n; });
    // An unknown header is skipped by its count, with nothing stored.
    if (found != names.end()) {
      const auto k = static_cast<size_t>(found - names.begin());
      // Only the item rows there are keep their values.
      const int kept = k == 0 ? count : std::min(count, kComItemRows);
      for (int n = 0; n < kept; ++n) sections_[k].push_back(list[i + n]);
      // itemCount_ keeps the full name count even above kComItemRows, so code that indexes grid
      // rows caps it itself.
      if (k == 1) itemCount_ = count;
    }
    i += count;
  }
  // The tolerance texts are rebuilt per item, one list per kind 1..3, and stay empty in the fixed
  // layout or without a plugin.
  for (rtl::TStringList& texts : kikakuMoji_) texts.Clear();
  if (Plugin && !IsFixedLayout()) {
    const int items = Plugin->ItemCount();
    for (int item = 1; item <= items; ++item)
      for (int kind = 1; kind <= 3; ++kind) kikakuMoji_[kind - 1].Add(Plugin->GetKikakuMoji(item, kind));
  }
  // The next FormShow returns the grids to their first rows, since the data may differ from the
  // last run.
  resetPositions_ = true;
}

void TComDialog::FillGrids() {
  const std::vector<std::string>& points = sections_[0];
  const int pointCount = static_cast<int>(points.size());
  // More than nine points get 16-pixel rows, and nine or fewer get 24.
  grdSktSel->SetDefaultRowHeight(pointCount > 9 ? 16 : 24);
  // At least one data row is kept. With no points it shows kNoPoints, and the grid and its buttons
  // are disabled.
  grdSktSel->SetRowCount(std::max(pointCount, 1) + 1);
  for (int row = 1; row < grdSktSel->RowCount(); ++row) {
    grdSktSel->SetCells(0, row, "");
    grdSktSel->SetCells(1, row, row <= pointCount ? points[row - 1] : kNoPoints);
  }
  for (QWidget* control : {static_cast<QWidget*>(grdSktSel), static_cast<QWidget*>(bbtSktSelect),
                           static_cast<QWidget*>(bbtSktAll)})
    control->setEnabled(pointCount > 0);

  // Data rows are cleared except grdKmkSel column 3, which holds the line-and-mark codes that
  // LoadControls writes.
  for (TStringGrid* grid : {grdKmkSel, grdSekOvr})
    for (int row = 2; row < grid->RowCount(); ++row)
      for (int column = 1; column < grid->ColCount(); ++column)
        if (grid != grdKmkSel || column != 3) grid->SetCells(column, row, "");
  for (size_t k = 1; k < sections_.size(); ++k) {
    // Sections 1 and 2 go to columns 1 and 2, and later sections skip column 3. For example,
    // section 5 lands in column 6.
    const int kmkColumn = k <= 2 ? static_cast<int>(k) : static_cast<int>(k) + 1;
    // The item-text grid has no column for the difference unit.
    const int sekOvrColumn = IsFixedLayout() || k <= 2 ? static_cast<int>(k) : static_cast<int>(k) + 1;
    // False only for the last section.
    const bool sekOvr = k + 1 < sections_.size();
    for (size_t n = 0; n < sections_[k].size(); ++n) {
      grdKmkSel->SetCells(kmkColumn, static_cast<int>(n) + 2, sections_[k][n]);
      if (sekOvr) grdSekOvr->SetCells(sekOvrColumn, static_cast<int>(n) + 2, sections_[k][n]);
    }
  }
  // Column 3 says whether any of the item's three tolerance texts is non-blank after trimming.
  if (!IsFixedLayout())
    for (int n = 0; n < std::min(itemCount_, kComItemRows); ++n) {
      bool text = false;
      for (const rtl::TStringList& texts : kikakuMoji_) text = text || !rtl::Trim(EntryOf(texts, n)).empty();
      grdSekOvr->SetCells(3, n + 2, text ? "あり" : "なし");
    }
}

void TComDialog::ResetGridPositions() {
  // Item grids start at row 2, because row 1 takes the lower and upper captions, while the point
  // grid starts at row 1.
  grdKmkSel->SetRow(2);
  grdSekOvr->SetRow(2);
  grdSktSel->SetRow(1);
  if (grdDatColor) grdDatColor->SetRow(1);
  pageSetPrint->setCurrentIndex(0);
}

void TComDialog::FormShow() {
  SelectionChanged = false;
  FillGrids();
  if (resetPositions_) {
    ResetGridPositions();
    resetPositions_ = false;
  }
  LoadControls();
  // Each tolerance kind takes a pair of columns. For example, with three kinds, grdKmkSel columns
  // 4..9 read 下限, 上限, 下限 and so on. grdSekOvr starts one column earlier in the fixed layout, which
  // has no text-present column.
  const int kmkFirst = 4, sekOvrFirst = IsFixedLayout() ? 3 : 4;
  for (int k = 0; k < 2 * KindCount(); ++k) {
    const char* side = k % 2 == 0 ? "下限" : "上限";
    grdKmkSel->SetCells(kmkFirst + k, 1, side);
    grdSekOvr->SetCells(sekOvrFirst + k, 1, side);
  }
  // Rows past the item count are blanked, including any marks LoadControls just wrote there, but
  // grdKmkSel column 3 is kept.
  for (int row = 2 + itemCount_; row < 2 + kComItemRows; ++row) {
    for (int column = 0; column < grdSekOvr->ColCount(); ++column) grdSekOvr->SetCells(column, row, "");
    for (int column = 0; column < grdKmkSel->ColCount(); ++column)
      if (column != 3) grdKmkSel->SetCells(column, row, "");
  }
  for (TStringGrid* grid : {grdKmkSel, grdSktSel, grdSekOvr, grdDatColor})
    if (grid) FitToWholeRows(grid);
  SelGridUpdateAllButton(grdKmkSel, bbtKmkAll);
  SelGridUpdateAllButton(grdSktSel, bbtSktAll);
  SelGridUpdateAllButton(grdSekOvr, bbtSekOvrAll);
  ApplyRkzVisible();
  // The sketch options are refreshed only while the sketch groups are visible, which
  // ApplyRkzVisible has just settled.
  if (IsFixedLayout() || !gbxRkzSize->isHidden()) UpdateSketchOptions();
  RestoreWindowPos(ExRg, *form_, form_->Name());
  // Re-selecting the current row of whichever item grid is on screen brings the colour box and
  // tolerance memos in line with it.
  grdKmkSelSelectCell(pageSetPrint->currentWidget() == tbsSekOvr ? grdSekOvr->Row() : grdKmkSel->Row());
  if (grdDatColor) grdDatColorSelectCell(grdDatColor->Row());
  // The snapshot is taken after all loading, so SaveControls can tell the person's edits from
  // values merely shown.
  loaded_.Clear();
  CollectSettings(loaded_);
}

void TComDialog::FormHide(int result) {
  SaveWindowPos(ExRg, *form_, form_->Name());
  if (result == 1) SaveControls();
}

void TComDialog::LoadControls() {
  const TExtStringList& settings = CommonSettings;
  // (a) The marks.
  for (int i = 0; i < kComItemRows; ++i) {
    // Items without a stored mark default to selected, and rows beyond itemCount_ get no mark.
    const std::string fill = i < itemCount_ ? kSelMarkOn : "";
    grdKmkSel->SetCells(0, i + 2, i < ItemSelection.Count() ? ItemSelection[i] : fill);
    grdSekOvr->SetCells(0, i + 2, i < SekOvrSelection.Count() ? SekOvrSelection[i] : fill);
  }
  for (int row = 1; row < grdSktSel->RowCount(); ++row)
    grdSktSel->SetCells(0, row, row - 1 < PointSelection.Count() ? PointSelection[row - 1] : kSelMarkOn);
  // The placeholder row is never marked.
  if (grdSktSel->Cells(1, 1) == kNoPoints) grdSktSel->SetCells(0, 1, "");

  // (b) The graph mode, the item colours and the line-and-mark codes.
  graphMode_ = settings.IntValue0("MM");
  for (int n = 1; n <= kComItemRows; ++n) {
    itemColors_.Put(n - 1, settings.IndexedStrValue("KC", n));
    // With a graph mode, the code comes from the MK keys. Otherwise existing items show kNoSetting
    // and the rows after them stay empty.
    const std::string code = graphMode_ > 0 ? settings.IndexedStrValue("MK", n) : n <= itemCount_ ? kNoSetting : "";
    grdKmkSel->SetCells(3, n + 1, code);
  }
  // (c) The item colouring.
  const int colouring = settings.IntValue0("KF");
  (colouring == 1 ? rbtKmkNormal : colouring == 2 ? rbtKmkPastel : rbtKmkNone)->setChecked(true);
  // (d) The graph group by the graph mode.
  bandOption_ = settings.ReadBool("KKJOpt", false);
  // graphMode_ and bandOption_ must both be set before this, since the layout and the two checks
  // that follow read them.
  LayoutGraphGroup();
  if (MeshGroupLoaded()) {
    ccbMeshColor->SetColor(static_cast<rtl::ui::TColor>(settings.ReadColor("MC", TExtStringList::kNoValue)));
    tbrMeshColor->setValue(settings.IntValue0("MS"));
  }
  if (graphMode_ & 2) {
    tbrMeshFreq->setValue(settings.IntValue0("MF"));
    // Stored widths count from 1 and radio indexes from 0, so MW 1 selects the first item, and
    // CollectSettings adds the 1 back.
    rgrMeshWidth->SetItemIndex(settings.IntValue0("MW") - 1);
  }
  if (BandPanelShown() && Plugin) {
    FrmSetMeshGrp->LoadSettings(*Plugin);
    FrmSetMeshGrp->UpdateEnabling(settings.ReadBool("MT", false));
  }
  if (graphMode_ != 0) rgrGraphWidth->SetItemIndex(settings.IntValue0("GW") - 1);
  // (e) The sketch.
  const bool magnified = settings.ReadBool("RM", false);
  // Without a stored RW, the slider starts at its maximum.
  tbrRkzWide->setValue(settings.ReadInteger("RW", tbrRkzWide->maximum()));
  rbtRkzNWClick(magnified ? 1 : 0);
  // An RC outside 0..2 leaves the earlier check as it was, and CollectSettings then omits RC if
  // none of the three is checked.
  switch (settings.IntValue0("RC")) {
    case 0: rbtRkzColor->setChecked(true); break;
    case 1: rbtRkzGray->setChecked(true); break;
    case 2: rbtRkzMono->setChecked(true); break;
    default: break;
  }
  (settings.ReadBool("RK", false) ? rbtRkzKmkFill : rbtRkzKmkNone)->setChecked(true);
  // (f) The design-over word, the tabs shown, monochrome.
  if (IsFixedLayout()) {
    if (Plugin) cbxSekOvrMoj->setEditText(ToQString(Plugin->SekOvrMoji()));
    // In the fixed layout, the design-over tab shows only with a plugin whose SekOvr is set.
    // Otherwise the SetGraph and KikakuMoji keys decide the two tabs.
    pageSetPrint->setTabVisible(pageSetPrint->indexOf(tbsSekOvr), Plugin && Plugin->SekOvr);
  } else {
    if (Plugin) {
      chkSekkeiOverOn->setChecked(Plugin->SekOvr);
      cbxSekkeiOverOn->SetText(Plugin->SekOvrMoji());
    }
    pageSetPrint->setTabVisible(pageSetPrint->indexOf(tabSetGraph), settings.ReadBool("SetGraph", true));
    pageSetPrint->setTabVisible(pageSetPrint->indexOf(tbsSekOvr), settings.ReadBool("KikakuMoji", false));
  }
  chkMonoTone->setChecked(settings.ReadBool("MT", false));
  // Called directly so the colour groups follow the loaded state whether or not setChecked raises
  // a click.
  chkMonoToneClick();
  // (g) The tolerance kinds' titles.
  for (const auto& [label, kind] : kindTitles_) label->setText(ToQString(Plugin ? Plugin->GetKikakuTitle(kind) : ""));
  if (IsFixedLayout()) FillValueColours();
}

// This is the exact negation of BandPanelShown, so for any mode either the mesh colour controls or
// the band panel are loaded and saved, never both.
bool TComDialog::MeshGroupLoaded() const { return (graphMode_ & 2) || !bandOption_; }

bool TComDialog::BandPanelShown() const { return !(graphMode_ & 2) && bandOption_; }

// There are three arrangements. With the 2 bit of the mode set, the mesh colour group shows. With
// the band option and that bit clear, the band panel shows. Otherwise the colour group is retitled
// as the range fill colour. The fixed layout shifts the last two further left.
void TComDialog::LayoutGraphGroup() {
  const bool fixed = IsFixedLayout();
  gbxMeshFreq->setVisible(graphMode_ > 1);
  rgrMeshWidth->setVisible(graphMode_ > 1);
  gbxMeshColor->setVisible(!BandPanelShown());
  pnlBaseMesh->setVisible(BandPanelShown());
  if (graphMode_ & 2) {
    gbxMeshColor->setTitle(ToQString(" 方眼の色・色合い "));
    gbxMeshColor->move(8, 18);
    rgrGraphWidth->setGeometry(472, 18, 138, 92);
    pnlGraphWidth->move(535, 32);
  } else if (bandOption_) {
    pnlBaseMesh->move(fixed ? 8 : 15, 18);
    rgrGraphWidth->setGeometry(fixed ? 438 : 472, 18, 138, 92);
    pnlGraphWidth->move(fixed ? 501 : 535, 32);
  } else {
    gbxMeshColor->setTitle(ToQString(" 範囲塗り潰し色・色合い "));
    gbxMeshColor->move(fixed ? 92 : 104, 18);
    rgrGraphWidth->setGeometry(fixed ? 345 : 377, 18, 138, 92);
    pnlGraphWidth->move(fixed ? 416 : 441, 32);
  }
  // Raised because its position lies inside rgrGraphWidth's area.
  pnlGraphWidth->raise();

  const bool graph = graphMode_ != 0;
  const int sketchTop = graph ? kSketchTop : kSketchTopAlone;
  gbxRkzColor->move(gbxRkzColor->x(), sketchTop);
  gbxRkzSize->move(gbxRkzSize->x(), sketchTop);
  // Without a graph, the fill group's bottom is aligned with the size group's bottom instead of
  // sharing its top.
  gbxRkzKmkFill->move(gbxRkzKmkFill->x(),
                      graph ? kSketchTop : gbxRkzSize->geometry().bottom() + 1 - gbxRkzKmkFill->height());
  bbtSetMark->setEnabled(graph);
  gbxGraphSetting->setVisible(graph);
  pageSetPrint->setTabText(pageSetPrint->indexOf(tabSetGraph),
                           ToQString(graph ? " グラフ設定 ／ 略図設定 " : "略図設定"));
}

void TComDialog::ApplyRkzVisible() {
  // The fixed layout always shows the sketch groups, and otherwise RkzVisible (default true)
  // decides. With them hidden, the graph group moves down to kGraphTopAlone.
  const bool visible = IsFixedLayout() || CommonSettings.ReadBool("RkzVisible", true);
  for (QWidget* group : {gbxRkzColor, gbxRkzSize, gbxRkzKmkFill}) group->setVisible(visible);
  gbxGraphSetting->move(gbxGraphSetting->x(), visible ? kGraphTop : kGraphTopAlone);
}

void TComDialog::UpdateSketchOptions() {
  // Kind 0 is used when there is no plugin or sketch reference. Item fill is open only for kind 0
  // out of monochrome, and kinds above 2 force the colour choice and disable it.
  const int kind = Plugin && Plugin->SketchRef ? Plugin->SketchRef->ViewerKind() : 0;
  gbxRkzKmkFill->setEnabled(kind == 0 && !chkMonoTone->isChecked());
  CopyEnabledToChildren(gbxRkzKmkFill);
  const bool colours = kind <= 2;
  gbxRkzColor->setEnabled(colours);
  CopyEnabledToChildren(gbxRkzColor);
  if (!colours) rbtRkzColor->setChecked(true);
}

void TComDialog::SaveControls() {
  // The selection lists take the full item count, but only rows the grids have (at most
  // kComItemRows) are copied, so later entries stay marked.
  const int items = std::min(itemCount_, kComItemRows);
  Resize(ItemSelection, itemCount_, kSelMarkOn);
  Resize(SekOvrSelection, itemCount_, kSelMarkOn);
  for (int i = 0; i < items; ++i) {
    ItemSelection.Put(i, grdKmkSel->Cells(0, i + 2));
    SekOvrSelection.Put(i, grdSekOvr->Cells(0, i + 2));
  }
  const int points = static_cast<int>(sections_[0].size());
  Resize(PointSelection, points, kSelMarkOn);
  for (int p = 0; p < points; ++p) PointSelection.Put(p, grdSktSel->Cells(0, p + 1));

  // Only what the person changed is written, so that settings the dialog
  // merely showed keep their text (and keys missing stay missing).
  TExtStringList now;
  CollectSettings(now);
  for (int i = 0; i < now.Count(); ++i) {
    const std::string name = now.Names(i);
    const std::string value = now.ValueFromIndex(i);
    // For example, KF loaded as 1 and still 1 is skipped, while a key absent from the snapshot is
    // always written.
    if (loaded_.FindName(name) >= 0 && loaded_.GetValue(name) == value) continue;
    CommonSettings.SetValue(name, value);
  }
}

void TComDialog::CollectSettings(TExtStringList& out) const {
  for (int n = 1; n <= kComItemRows; ++n) out.WriteIndexedString("KC", n, itemColors_[n - 1]);
  // MK codes are collected only with a graph mode, matching when LoadControls read them.
  if (graphMode_ > 0)
    for (int n = 1; n <= kComItemRows; ++n) out.WriteIndexedString("MK", n, grdKmkSel->Cells(3, n + 1));
  out.WriteInteger("KF", rbtKmkNormal->isChecked() ? 1 : rbtKmkPastel->isChecked() ? 2 : 0);
  if (MeshGroupLoaded()) {
    out.WriteHex("MC", static_cast<int>(ccbMeshColor->Color()));
    out.WriteInteger("MS", tbrMeshColor->value());
  }
  if (BandPanelShown()) FrmSetMeshGrp->SaveSettings(out);
  if (graphMode_ & 2) {
    out.WriteInteger("MF", tbrMeshFreq->value());
    // The index is turned back to the stored base of 1.
    out.WriteInteger("MW", rgrMeshWidth->ItemIndex() + 1);
  }
  out.WriteInteger("GW", rgrGraphWidth->ItemIndex() + 1);
  out.WriteBool("RM", rbtRkzWide->isChecked());
  out.WriteInteger("RW", tbrRkzWide->value());
  // RC is written only when one of its buttons is checked.
  if (rbtRkzColor->isChecked() || rbtRkzGray->isChecked() || rbtRkzMono->isChecked())
    out.WriteInteger("RC", rbtRkzColor->isChecked() ? 0 : rbtRkzGray->isChecked() ? 1 : 2);
  out.WriteBool("RK", rbtRkzKmkFill->isChecked());
  if (IsFixedLayout()) {
    // The fixed layout's combo text is converted to code page 932 here, while the other layout's
    // control supplies its text already as a std::string.
    out.WriteString("SekOvrMoji", rtl::ui::ToCp932(cbxSekOvrMoj->currentText()));
  } else {
    out.WriteBool("SekOvr", chkSekkeiOverOn->isChecked());
    out.WriteString("SekOvrMoji", cbxSekkeiOverOn->Text());
  }
  out.WriteBool("MT", chkMonoTone->isChecked());
  if (IsFixedLayout()) SaveValueColours(out);
}

void TComDialog::bbtDefaultClick() {
  const int answer =
      rtl::desktop::ShowMessageBox(rtl::desktop::MsgKind::Information, "", "この共通設定全体を、初期状態に戻します。",
                                   rtl::desktop::mbYes | rtl::desktop::mbNo);
  // Answering No clears the form's modal result, and Yes reloads every control from CommonSettings
  // and resets the grid rows.
  if (answer != rtl::desktop::mrYes) {
    form_->SetModalResult(0);
    return;
  }
  LoadControls();
  ResetGridPositions();
}

void TComDialog::chkMonoToneClick() {
  const bool monochrome = chkMonoTone->isChecked();
  for (QWidget* group : {static_cast<QWidget*>(gbxKmkColor), static_cast<QWidget*>(gbxMeshColor),
                         static_cast<QWidget*>(gbxMeshFreq), static_cast<QWidget*>(rgrMeshWidth), pnlBaseMesh}) {
    group->setEnabled(!monochrome);
    CopyEnabledToChildren(group);
  }
  // The panel's own rules: free lines that are off and unchecked bands stay disabled.
  if (BandPanelShown()) FrmSetMeshGrp->UpdateEnabling(monochrome);
  if (!gbxRkzSize->isHidden()) UpdateSketchOptions();
}

TStringGrid* TComDialog::ActiveGrid() const {
  QWidget* page = pageSetPrint->currentWidget();
  // Any page other than the item and data tabs counts as the design-over tab.
  return page == tabSetKmk ? grdKmkSel : page == tabSetData ? grdSktSel : grdSekOvr;
}

QPushButton* TComDialog::ActiveAllButton() const {
  QWidget* page = pageSetPrint->currentWidget();
  return page == tabSetKmk ? bbtKmkAll : page == tabSetData ? bbtSktAll : bbtSekOvrAll;
}

void TComDialog::bbtSelectClick() {
  SelGridToggleSelection(ActiveGrid(), ActiveAllButton());
  // Every selection edit sets SelectionChanged, which FormShow clears.
  SelectionChanged = true;
}

void TComDialog::bbtAllClick() {
  SelGridToggleAll(ActiveGrid(), ActiveAllButton());
  SelectionChanged = true;
}

void TComDialog::grdSelKeyPress(std::string& key) {
  SelGridKeyPress(ActiveGrid(), ActiveAllButton(), key);
  SelectionChanged = true;
}

void TComDialog::grdSelEnter(TStringGrid* grid) { rtl::ui::SetImeMode(grid, rtl::ui::TImeMode::imClose); }

void TComDialog::rbtKmkClick() {
  // Rows are repainted because the colouring choice changes how item rows are drawn.
  for (int row = 2; row < grdKmkSel->RowCount(); ++row) grdKmkSel->InvalidateRow(row);
}

rtl::ui::TColor TComDialog::ItemColorOf(int row) const {
  rtl::ui::TColor color = rtl::ui::clNone;
  // Grid rows count from 2, and an entry ReadItemColor cannot read gives clNone.
  return ReadItemColor(EntryOf(itemColors_, row - 2), color) ? color : rtl::ui::clNone;
}

rtl::ui::TColor TComDialog::SeriesColorOf(int row) const {
  if (rbtKmkNone->isChecked()) return rtl::ui::clNone;
  const rtl::ui::TColor color = ItemColorOf(row);
  // No colouring gives clNone, and pastel passes the item colour through TintColor with level 1.
  return rbtKmkPastel->isChecked() ? static_cast<rtl::ui::TColor>(TintColor(static_cast<int32_t>(color), 1)) : color;
}

void TComDialog::grdKmkSelSelectCell(int row) {
  if (row < 2) return;
  // updating_ stops ccbKmkColorChange from writing the shown colour back over the selected rows.
  updating_ = true;
  ccbKmkColor->SetColor(ItemColorOf(row));
  updating_ = false;
  ShowKikakuMoji(row);
}

void TComDialog::ShowKikakuMoji(int row) {
  if (IsFixedLayout()) return;
  QPlainTextEdit* memos[] = {memKikaku, memKijun, memShanai};
  for (int k = 0; k < 3; ++k) memos[k]->setPlainText(ToQString(EntryOf(kikakuMoji_[k], row - 2)));
}

void TComDialog::ccbKmkColorChange() {
  if (updating_) return;
  // For example, a colour value of 255 is stored as "$000000ff".
  const std::string color = rtl::Format("$%8.8x", {static_cast<int>(ccbKmkColor->Color())});
  // Only selected rows among the item rows 2..1 + kComItemRows are recoloured.
  ForSelectedRows(grdKmkSel, 2, 1 + kComItemRows, [&](int row) {
    itemColors_.Put(row - 2, color);
    grdKmkSel->InvalidateRow(row);
  });
  grdKmkSel->setFocus();
}

void TComDialog::bbtSetMarkClick() {
  const int row = grdKmkSel->Row();
  std::string code = grdKmkSel->Cells(3, row);
  const auto dialog = std::make_unique<TSetMarkDlg>(form_.get());
  // A cancelled mark dialog changes nothing. Otherwise the chosen code goes to column 3 of every
  // selected item row.
  if (!dialog->Execute(code, static_cast<int32_t>(ItemColorOf(row)))) return;
  ForSelectedRows(grdKmkSel, 2, 1 + kComItemRows, [&](int r) { grdKmkSel->SetCells(3, r, code); });
}

void TComDialog::rbtRkzNWClick(int tag) {
  (tag == 1 ? rbtRkzWide : rbtRkzNrml)->setChecked(true);
  const bool wide = tag == 1;
  tbrRkzWide->setEnabled(wide);
  lblRkzReduction->setEnabled(wide);
  lblRkzMagnify->setEnabled(wide);
}

void TComDialog::CheckIfEnabled(QRadioButton* button) {
  // A disabled button is neither focused nor checked.
  if (!button->isEnabled()) return;
  button->setFocus();
  button->setChecked(true);
}

void TComDialog::LeaveMemo(QPlainTextEdit* memo) {
  memo->setEnabled(false);
  memo->setEnabled(true);
}
