// Page 3, the cover (表紙) of the quality documents: the kind of document,
// the construction names, a title, five entries a sheet (the work types and
// kinds of the project's related data sets, or the measured items of the open
// data), the office, the branch office, the supervisor and the contractor,
// and the strikes of the seal boxes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "plugins/LQN2000/LQN2000Ttl.h"
#include "prf/src/FrmOrigin.h"
#include "prf/src/Lqn2000/DrawTitle.h"
#include "prf/src/PrfFrmOrigin.h"
#include "prf/src/Tools_YekWin/YekData.h"

class TLQN20003 : public TFrmOrigin {
public:
  explicit TLQN20003(const std::string& name);

  // The inherited load, the related work types of the open data set (through
  // the page's own host data), the captions and their texts, the page's
  // settings, "DHTitle" and the sheet count.
  void LoadPageSettings() override;
  void DrawSheet(int32_t sheet) override;
  int32_t SheetCount() const { return sheets_; }

  // The captions, by their names in [Title Text]; Kan's name is KanFntTtl.
  lqn2000::TDrawTitle Kou1, Kou2;  // "工事名１", "工事名２"
  lqn2000::TDrawTitle Ttl;         // "タイトル"
  lqn2000::TDrawTitle Ksh, Sbt;    // "工種名", "種別名"
  lqn2000::TDrawTitle Kmk;         // "測定項目・記号"
  lqn2000::TDrawTitle Jimu, Syut;  // "事務所名", "出張所"
  lqn2000::TDrawTitle Kan;         // the supervisor
  lqn2000::TDrawTitle Ukeoi;       // "請負者名"

  // The page's own host data and the related work types read through it at
  // the last load.
  TYekData Data;
  TWorkTypePairs Pairs;
  // The detail dialog's work-type selection, one character per related data
  // set ("-" leaves the set out); empty or of another length: all print.
  std::string KshSelection;

  // The page's form section.
  std::string KanFntTtl = "監督官";
  std::string TtlTxt;
  int32_t Syumoku = 0;  // 0 the related work types, other the measured items
  int32_t SyutKan = 3;  // bit 1 the branch office, bit 2 the supervisor
  bool SKSyut = false, SKKan = false, DrawSyutKan = false, Inkan = false;
  std::array<bool, 3> InkLin{};
  TTtlPos YosiPos, SCmtPos;
  std::string YosiNo, SCmt0, SCmt1;
  // The per-data "DHTitle": 0 "出来形管理表", 1 "品質管理表".
  int32_t DHTitle = 0;

private:
  void LoadOptions();
  void DrawHead();
  void DrawOffices();
  void DrawItems(int32_t sheet);
  void DrawPairs(int32_t sheet);
  // The work type one kind line above the kind, or at its place without one.
  void DrawKind(const std::string& workType, const std::string& kind, double x, double y, double width);
  void DrawSyutKanWords();

  int32_t sheets_ = 1;
};
