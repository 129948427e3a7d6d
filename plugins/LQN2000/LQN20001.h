// Pages 1 and 2, the request for confirmation (確認願) and the request for
// witness (立会願): one class, two pages that differ by their page settings and
// overlay files. Both print the request data kept per data file in the
// plug-in's section of the per-data settings file; one sheet; the printing
// origin 2 lines down.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "plugins/LQN2000/LQN2000Ttl.h"
#include "prf/src/FrmOrigin.h"
#include "prf/src/Lqn2000/DrawTitle.h"

class TLQN20001 : public TFrmOrigin {
public:
  explicit TLQN20001(const std::string& name) : TFrmOrigin(name) {}

  // The inherited load, the origin moved, the captions and their texts, the
  // request texts and flags, the stamp-box titles and the page's places.
  void LoadPageSettings() override;
  // The page; the sheet is not used.
  void DrawSheet(int32_t sheet) override;
  int32_t SheetCount() const { return 1; }

  // Two stacked texts in the stamp-box caption, 6 wide at x: lines 9 and 10,
  // or the one text at 9.5.
  void DrawTwoLines(const std::string& text1, const std::string& text2, double x);

  // The captions, by their names in [Title Text].
  lqn2000::TDrawTitle Kou1, Kou2;       // "工事名１", "工事名２"
  lqn2000::TDrawTitle Ksh, Sbt;         // "工種名", "種別名"
  lqn2000::TDrawTitle Date;             // "年月日"
  lqn2000::TDrawTitle PlaceCap;         // "場所"
  lqn2000::TDrawTitle SiryouCap;        // "資料"
  lqn2000::TDrawTitle KibouCap;         // "希望日時"
  lqn2000::TDrawTitle KakuninCap;       // "確認立会員"
  lqn2000::TDrawTitle JissiCap;         // "実施日時"
  lqn2000::TDrawTitle KijiCap;          // "記事"
  lqn2000::TDrawTitle StampTitle;       // "表紙印鑑ﾀｲﾄﾙ"

  // The request texts of the per-data section named after the plug-in code.
  std::string NNGH, MNGH, DNGH;
  std::string Place, Place2;
  std::string Siryou, Siryou2;
  std::string MKibou, DKibou, TKibou;
  std::string Kakunin;
  std::string MJissi, DJissi, TJissi;
  std::string Kiji, Kiji2;
  // A set flag strikes its stamp box out.
  bool SyuninK = false, Kantoku = false, Genba = false, Gijutu = false, SyuninG = false;

  // [Form Information] of the plug-in settings file.
  std::array<std::string, 10> HyoTtl;  // the two title lines of each stamp box
  bool KTInk = false;                  // the fourth stamp box

  // The page's form section.
  std::array<TTtlPos, 3> TtlLin;  // the title underlines
  TTtlPos YosiPos, SCmtPos;
  std::string YosiNo, SCmt0, SCmt1;

private:
  void LoadCaptions();
  void LoadRequest();
  void LoadPlaces();
  void DrawUnderlines();
  void DrawStampTitles();
  void DrawTexts();
  // A caption's two lines at x, y and y + 1.5, width w, narrowed when the
  // caption is above 8 points and both are present; the one present line
  // centred on the band.
  void DrawPair(lqn2000::TDrawTitle& caption, const std::string& line1, const std::string& line2, double x,
                double y, double w);
  void DrawStrikes();
};
