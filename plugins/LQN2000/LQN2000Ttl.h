// The page base of LQN2000's pages 4 to 8: the header block common to these
// forms, with the construction names, the work type and kind, the boxes of
// the site agent (or chief engineer) and of the measurer with their seal
// marks or electronic seals, the form number, two comment lines and the seal
// column. A derived page runs the base's load and drawing first.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "plugins/LQN2000/JknAllKmk.h"
#include "prf/src/Attribute/SealService.h"
#include "prf/src/FrmOrigin.h"
#include "prf/src/Lqn2000/DrawTitle.h"

// A header item's place in form units: X, Y and the width W.
struct TTtlPos {
  double X = 0, Y = 0, W = 0;
};

// "<name>.X", "<name>.Y", "<name>.W" of a form section; 0 when missing.
TTtlPos ReadPos(const TExtStringList& section, const std::string& name);
// The two comment lines in bold red 12 points half a line above and below
// the comment position, then the form number, each left-aligned and
// vertically centred, the canvas reset before each.
void DrawFormNotes(TPrfOrigin& plugin, const TTtlPos& scmtPos, const std::string& scmt0, const std::string& scmt1,
                   const TTtlPos& yosiPos, const std::string& yosiNo);

class TLQN2000Ttl : public TFrmOrigin {
public:
  explicit TLQN2000Ttl(const std::string& name) : TFrmOrigin(name) {}

  // The inherited load; the options of [Form Information] of the plug-in
  // settings file; the positions, texts, seal-column place and seal choices
  // of the page's form section; the captions of [Title Text] and their texts.
  void LoadPageSettings() override;
  // The header; the sheet is not used.
  void DrawSheet(int32_t sheet) override;

  // The captions, by their names in [Title Text].
  lqn2000::TDrawTitle Kou1, Kou2;  // "工事名１", "工事名２"
  lqn2000::TDrawTitle Ksh, Sbt;    // "工種名", "種別名"
  lqn2000::TDrawTitle Dai, Sts;    // "代理人又は技術者", "測定者"
  lqn2000::TDrawTitle InkTitle, InkBody;  // "印鑑欄ﾀｲﾄﾙ", "印鑑欄内文字"

  // "<name>.X", "<name>.Y", "<name>.W" of the form section; 0 when missing.
  TTtlPos KojPos, KshPos, SbtPos, DaiPos, StsPos, YosiPos, SCmtPos;
  std::string YosiNo, SCmt0, SCmt1;  // "$" dropped
  // The seal column's right edge ("Ink_Right") and top ("Ink_Top <s>", s the
  // size adjustment "Siz" of [Inkan Setting]).
  double InkRight = 0, InkTop = 0;

  // [Form Information] of the plug-in settings file.
  bool StsOn = false;     // "Sts": the measurer box
  bool StsIn = false;     // "StsIn": the mark "印" after the name
  bool StsInCr = false;   // "StsInCr": the mark in a circle
  bool DaiEInk = false;   // "DaiEInk": the agent's electronic seal
  bool StsEInk = false;   // "StsEInk": the measurer's electronic seal
  bool DaiOn = false;     // "Dai": the agent box
  int32_t DSFlg = 0;      // "DSFlg": 0 the site agent, other the chief engineer
  bool KojOn = false;     // "KojOn": the construction names
  int32_t KKJBlank = 0;   // "KKJBlank": an empty tolerance cell, 0 nothing, 1 a dash, 2 KKJBlankTxt
  std::string KKJBlankTxt;

  // The electronic seals of the agent (0) and the measurer (1), "SokInk".
  std::array<TEInkanInformation, 2> Seals;
  // The page's tolerance-condition list, built by the table pages.
  lqn2000::TJknAllKmk Conditions;

  // What the last load decided is printed.
  bool PrintsDai() const { return printDai_; }
  bool PrintsSts() const { return printSts_; }
  bool PrintsKoj() const { return printKoj_; }

private:
  void LoadOptions();
  void LoadPlaces();
  void LoadCaptions();
  // The agent (index 0) or measurer (index 1) box at pos.
  void DrawPersonBox(const TTtlPos& pos, const std::string& caption, int index);

  bool printDai_ = false, printSts_ = false, printKoj_ = false;
};
