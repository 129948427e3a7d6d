// The tabs "確認・立会願" and "立会願(２)": the texts, dates, seal-column
// titles and diagonal marks of the request forms.
//
// Keys ([Header Attribute]; K KakuninNegai, T TachiaiNegai, r the highest
// of K and T, each write to K then T):
//   chkDInk      the central seal box's three switches of K and T   bound
//   edtHyoTtl_n  the five seal-column titles, pairs of r   written
//   ikn...       the five slash lines of r (the central one written only
//                while chkDInk is on too)
//   per data:    the date, place, materials, wished and held date and
//                hour, the witness and the notes of r; the place shows the
//                host's "施工箇所" while "Kmk場所.Visible" is on, and OK
//                turns that off and stores the place text
//   立会願(２)   the titles, slashes, date, item, place, wished date and
//                hour and three other lines of TachiaiNegai2
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include "lib/controls/Inkanran.h"
#include "lib/controls/MovEdit.h"
#include "lib/foundation/ExtString.h"
#include "lib/foundation/QZMessages.h"
#include "platform/rtl/StrUtils.h"
#include "platform/ui/Events.h"
#include "plugins/LQN2100/DtlKokudo.h"
#include "plugins/LQN2100/KokudoControls.h"
#include "prf/src/PrtParts/UNReadWriteIniData.h"
#include "prf/src/PrtParts/UnGetData.h"
#include "prf/src/dialogs/DateChecker.h"

using namespace kokudo;

namespace {

constexpr const char* kSystem = "system";
constexpr const char* kKsh = "ksh";
constexpr const char* kHeader = "Header Attribute";
// The second line of a pair is read up to this many bytes.
constexpr int kSecondLineBytes = 255;
// A seal box of the request forms.
constexpr int kSealWidth = 59, kSealHeight = 29;

// Labels placed left to right on one line.
void Labels(QWidget* parent, std::initializer_list<std::pair<const char*, int>> labels, int y) {
  // adjustSize resizes each label from the 90 by 16 placeholder to fit its text, so only the x and
  // y positions given here matter.
  for (auto [text, x] : labels) Label(parent, "", text, {x, y, 90, 16})->adjustSize();
}

// The seal-column titles of the request forms, as pairs of edits.
constexpr const char* kRequestTitleKeys[] = {"Text印鑑欄左タイトル左.Text", "Text印鑑欄左タイトル中央.Text",
                                             "Text印鑑欄左タイトル右.Text", "Text印鑑欄中央タイトル.Text",
                                             "Text印鑑欄右タイトル.Text"};
// These are indices into RequestPairs after the five title pairs 0 to 4: the place, the materials
// and the notes, each shown on two edits.
constexpr int kPlacePair = 5, kSiryouPair = 6, kKijiPair = 7;

// The per-data single texts of the request forms.
struct TTextKey {
  // A pointer to a member, so that one table can drive both the load and the save loops, each
  // applying it to this dialog with this->*.
  TMovEdit* TFrmKokudo::*Edit;
  const char* Key;
};
// These are read from and written to the ksh file, while the titles and slashes use the system
// file.
constexpr TTextKey kRequestTexts[] = {
    {&TFrmKokudo::edtYear, "Text年月日-年.Text"},      {&TFrmKokudo::edtMonth, "Text年月日-月.Text"},
    {&TFrmKokudo::edtDay, "Text年月日-日.Text"},       {&TFrmKokudo::edtKibMon, "Text希望日時-月.Text"},
    {&TFrmKokudo::edtKibDay, "Text希望日時-日.Text"},  {&TFrmKokudo::edtKibHour, "Text希望日時-時.Text"},
    {&TFrmKokudo::edtKakunin, "Text確認立会員.Text"}, {&TFrmKokudo::edtJisMon, "Text実施日時-月.Text"},
    {&TFrmKokudo::edtJisDay, "Text実施日時-日.Text"},  {&TFrmKokudo::edtJisHour, "Text実施日時-時.Text"},
};

// Pairs a seal box's slash switch with its Visible key, read with ReadIniBool and written with
// WriteIniBool.
struct TSlashKey {
  TInkanran* TFrmKokudo::*Box;
  const char* Key;
};
constexpr TSlashKey kRequestSlashes[] = {
    {&TFrmKokudo::iknSyuninK, "Line印鑑欄左スラッシュ左.Visible"},
    {&TFrmKokudo::iknKantoku, "Line印鑑欄左スラッシュ中央.Visible"},
    {&TFrmKokudo::iknGenba, "Line印鑑欄左スラッシュ右.Visible"},
    {&TFrmKokudo::iknGijutu, "Line印鑑欄中央スラッシュ.Visible"},
    {&TFrmKokudo::iknSyuninG, "Line印鑑欄右スラッシュ.Visible"},
};

// 立会願(２), in the order of reading and writing.
constexpr TSlashKey kTachiai2Slashes[] = {
    {&TFrmKokudo::iknSyuninK2, "Line印鑑欄スラッシュ左.Visible"},
    {&TFrmKokudo::iknKantoku2, "Line印鑑欄スラッシュ中央.Visible"},
    {&TFrmKokudo::iknGenba2, "Line印鑑欄スラッシュ右.Visible"},
};
// In the same order as Tachiai2Titles, so index i of this table matches title pair i.
constexpr const char* kTachiai2TitleKeys[] = {"Text印鑑欄タイトル左.Text", "Text印鑑欄タイトル中央.Text",
                                              "Text印鑑欄タイトル右.Text"};
// Unlike the request texts, these are stored in the system file.
constexpr TTextKey kTachiai2Texts[] = {
    {&TFrmKokudo::edtYear2, "Text年月日-年.Text"}, {&TFrmKokudo::edtMonth2, "Text年月日-月.Text"},
    {&TFrmKokudo::edtDay2, "Text年月日-日.Text"},  {&TFrmKokudo::edtKou, "Text立会項目.Text"},
    {&TFrmKokudo::edtKasyo, "Text立会ヶ所.Text"},  {&TFrmKokudo::edtTMon, "Text立会希望-月.Text"},
    {&TFrmKokudo::edtTDay, "Text立会希望-日.Text"}, {&TFrmKokudo::edtTHour, "Text立会希望-時.Text"},
    {&TFrmKokudo::edtSon1, "Textその他1.Text"},    {&TFrmKokudo::edtSon2, "Textその他2.Text"},
    {&TFrmKokudo::edtSon3, "Textその他3.Text"},
};

}  // namespace

// Splits a stored value at Separator into the two edits, and the second part is cut to
// kSecondLineBytes. For example, "A" + Separator + "B" shows A and B. A value with no separator
// goes whole into First, with Second left empty.
void TFrmKokudo::TTextPair::Load(const std::string& value) {
  const size_t at = value.find(Separator);
  if (at == std::string::npos) {
    Show(value, value, "");
    // This must follow Show, which always sets joined_ to true. It marks the value as one line, so
    // Text can return it without a separator.
    joined_ = false;
    return;
  }
  // The second line starts after the whole separator, not just one character past where it was
  // found.
  const size_t second = at + std::string_view(Separator).size();
  Show(value, value.substr(0, at), TKstring::LeftStr(std::string_view(value).substr(second), kSecondLineBytes));
}

// Records both the raw value read and the texts the edits actually kept. Text can then tell
// whether the user changed anything.
void TFrmKokudo::TTextPair::Show(const std::string& read, const std::string& first, const std::string& second) {
  First->SetText(first);
  Second->SetText(second);
  joined_ = true;
  read_ = read;
  // As the edits hold them: an edit cuts a text at its length.
  first_ = First->Text();
  second_ = Second->Text();
}

// If neither edit differs from what Show left in it, this returns the value as read, so truncation
// by the edits never alters a stored value. For example, a one-line "abc" edited to "abd" returns
// "abd"; typing "x" into the second edit returns "abd" + Separator + "x".
std::string TFrmKokudo::TTextPair::Text() const {
  const std::string first = First->Text(), second = Second->Text();
  if (first == first_ && second == second_) return read_;
  if (!joined_ && second.empty()) return first;
  return first + Separator + second;
}

// Builds both request tabs and their event handlers. The edits must exist before RequestPairs and
// Tachiai2Titles refer to them.
void TFrmKokudo::CreateRequestTabs() {
  QWidget* t = tbsKakunin;
  // The seal boxes along the top, each with its two title lines above it;
  // the central one on its own switchable panel.
  iknSyuninK = SealBox(t, "iknSyuninK", {8, 52, kSealWidth, kSealHeight});
  iknKantoku = SealBox(t, "iknKantoku", {76, 52, kSealWidth, kSealHeight});
  iknGenba = SealBox(t, "iknGenba", {144, 52, kSealWidth, kSealHeight});
  // The central seal box sits inside gbxDInk on pnlDInk, so UpdateRequestSealControls can enable
  // or disable it as a group.
  QGroupBox* gbxDInk = GroupBox(t, "gbxDInk", "   ", {220, 6, 150, 112});
  pnlDInk = Panel(gbxDInk, "pnlDInk", {40, 14, 70, 96});
  iknGijutu = SealBox(pnlDInk, "iknGijutu", {2, 32, kSealWidth, kSealHeight});
  chkDInk = CheckBox(t, "chkDInk", "印鑑欄を印刷する", {228, 4, 130, 18});
  chkDInk->setAutoFillBackground(true);
  iknSyuninG = SealBox(t, "iknSyuninG", {380, 52, kSealWidth, kSealHeight});
  // The x of box 3 is relative to pnlDInk; the others are relative to the tab.
  const int titleX[5] = {8, 76, 144, 2, 380};
  for (int box = 0; box < 5; ++box) {
    TTextPair& pair = RequestPairs[static_cast<size_t>(box)];
    for (int line = 0; line < 2; ++line) {
      // Each box's two lines are adjacent in edtHyoTtl. For example, box 2 uses indices 4 and 5.
      const int i = 2 * box + line;
      const std::string name = "edtHyoTtl_" + std::to_string(i);
      QWidget* parent = box == 3 ? pnlDInk : t;
      // Box 3's titles sit at y 0 and 16 inside the panel; the others sit at y 20 and 36 on the
      // tab.
      const int y = (box == 3 ? 0 : 20) + 16 * line;
      TMovEdit* edit = MovEdit(parent, name.c_str(), 8, {titleX[box], y, 65, 17});
      edtHyoTtl[static_cast<size_t>(i)] = edit;
      (line == 0 ? pair.First : pair.Second) = edit;
    }
  }

  Labels(t, {{"令和", 8}, {"年", 70}, {"月", 116}, {"日", 162}}, 132);
  edtYear = NumberEdit(t, "edtYear", 38, 128);
  edtMonth = NumberEdit(t, "edtMonth", 86, 128);
  edtDay = NumberEdit(t, "edtDay", 132, 128);
  Labels(t, {{"場      所", 8}}, 162);
  edtPlace = MovEdit(t, "edtPlace", 80, {96, 158, 440, 22});
  edtPlace2 = MovEdit(t, "edtPlace2", 80, {96, 182, 440, 22});
  Labels(t, {{"資      料", 8}}, 214);
  edtSiryou = MovEdit(t, "edtSiryou", 80, {96, 210, 440, 22});
  edtSiryou2 = MovEdit(t, "edtSiryou2", 80, {96, 234, 440, 22});
  Labels(t, {{"希望  日時", 8}, {"月", 126}, {"日", 172}, {"時", 218}, {"確認立会員", 250}}, 270);
  edtKibMon = NumberEdit(t, "edtKibMon", 96, 266);
  edtKibDay = NumberEdit(t, "edtKibDay", 142, 266);
  edtKibHour = NumberEdit(t, "edtKibHour", 188, 266);
  edtKakunin = MovEdit(t, "edtKakunin", 28, {336, 266, 200, 22});
  Labels(t, {{"実施  日時", 8}, {"月", 126}, {"日", 172}, {"時", 218}}, 300);
  edtJisMon = NumberEdit(t, "edtJisMon", 96, 296);
  edtJisDay = NumberEdit(t, "edtJisDay", 142, 296);
  edtJisHour = NumberEdit(t, "edtJisHour", 188, 296);
  Labels(t, {{"記      事", 8}}, 330);
  edtKiji = MovEdit(t, "edtKiji", 28, {96, 326, 220, 22});
  edtKiji2 = MovEdit(t, "edtKiji2", 28, {96, 350, 220, 22});
  // The three text pairs follow the five title pairs. Their indices must match kPlacePair,
  // kSiryouPair and kKijiPair.
  RequestPairs[kPlacePair] = {edtPlace, edtPlace2};
  RequestPairs[kSiryouPair] = {edtSiryou, edtSiryou2};
  RequestPairs[kKijiPair] = {edtKiji, edtKiji2};

  QWidget* t2 = tbsTachiai2;
  iknSyuninK2 = SealBox(t2, "iknSyuninK2", {8, 52, kSealWidth, kSealHeight});
  iknKantoku2 = SealBox(t2, "iknKantoku2", {76, 52, kSealWidth, kSealHeight});
  iknGenba2 = SealBox(t2, "iknGenba2", {144, 52, kSealWidth, kSealHeight});
  for (int i = 0; i < 6; ++i) {
    const std::string name = "edtHyoTtl2_" + std::to_string(i);
    const int box = i % 3, line = i / 3;
    edtHyoTtl2[static_cast<size_t>(i)] = MovEdit(t2, name.c_str(), 10, {8 + 68 * box, 20 + 16 * line, 65, 17});
  }
  for (size_t box = 0; box < Tachiai2Titles.size(); ++box)
    Tachiai2Titles[box] = {edtHyoTtl2[box], edtHyoTtl2[box + 3]};
  Labels(t2, {{"令和", 8}, {"年", 70}, {"月", 116}, {"日", 162}}, 132);
  edtYear2 = NumberEdit(t2, "edtYear2", 38, 128);
  edtMonth2 = NumberEdit(t2, "edtMonth2", 86, 128);
  edtDay2 = NumberEdit(t2, "edtDay2", 132, 128);
  Labels(t2, {{"立会項目", 8}}, 166);
  edtKou = MovEdit(t2, "edtKou", 40, {96, 162, 300, 22});
  Labels(t2, {{"立会ヵ所", 8}}, 196);
  edtKasyo = MovEdit(t2, "edtKasyo", 40, {96, 192, 300, 22});
  Labels(t2, {{"立会希望，月，日時間", 8}}, 226);
  Labels(t2, {{"月", 196}, {"日", 242}, {"時", 288}}, 226);
  edtTMon = NumberEdit(t2, "edtTMon", 166, 222);
  edtTDay = NumberEdit(t2, "edtTDay", 212, 222);
  edtTHour = NumberEdit(t2, "edtTHour", 258, 222);
  Labels(t2, {{"そ の 他", 8}}, 256);
  edtSon1 = MovEdit(t2, "edtSon1", 40, {96, 252, 300, 22});
  edtSon2 = MovEdit(t2, "edtSon2", 40, {96, 276, 300, 22});
  edtSon3 = MovEdit(t2, "edtSon3", 40, {96, 300, 300, 22});

  rtl::ui::Events(chkDInk).OnClick = [this](QWidget*) { UpdateRequestSealControls(); };
  // The two full dates carry a year edit and kReiwaYearOffset. The three month-and-day groups have
  // no year edit and an offset of 0.
  ConnectDateGroup({edtYear, edtMonth, edtDay, kReiwaYearOffset});
  ConnectDateGroup({nullptr, edtKibMon, edtKibDay, 0});
  ConnectDateGroup({nullptr, edtJisMon, edtJisDay, 0});
  ConnectDateGroup({edtYear2, edtMonth2, edtDay2, kReiwaYearOffset});
  ConnectDateGroup({nullptr, edtTMon, edtTDay, 0});
  // All three hour edits share HourBefore, which is safe because only the edit holding the focus
  // uses it between its enter and exit.
  for (TMovEdit* hour : {edtKibHour, edtJisHour, edtTHour}) {
    rtl::ui::Events(hour).OnEnter = [this, hour](QWidget*) { edtHourEnter(hour); };
    rtl::ui::Events(hour).OnExit = [this, hour](QWidget*) { edtHourExit(hour); };
  }
}

// Reads from r, a single page chosen by Max from the two forms, although SaveKakunin writes the
// same values to both pages.
void TFrmKokudo::LoadKakunin() {
  // chkDInk is bound to three central-box keys on each of the two forms: six bindings in all.
  for (TKokudoForm form : {fmKakuninNegai, fmTachiaiNegai})
    for (const char* key : {"Box印鑑欄中央.Visible", "Line印鑑欄中央横線.Visible", "Text印鑑欄中央タイトル.Visible"})
      Bind(chkDInk, {form}, kHeader, key);
  const std::string r = Max({fmKakuninNegai, fmTachiaiNegai});
  for (size_t i = 0; i < std::size(kRequestTitleKeys); ++i)
    RequestPairs[i].Load(ReadIniString(*Prf, kSystem, r, "", kRequestTitleKeys[i], kHeader));
  for (const TSlashKey& slash : kRequestSlashes)
    (this->*slash.Box)->SetChecked(ReadIniBool(*Prf, kSystem, r, false, slash.Key, kHeader));
  for (const TTextKey& text : kRequestTexts)
    (this->*text.Edit)->SetText(ReadIniString(*Prf, kKsh, r, "", text.Key, kHeader));
  // When the key is missing it defaults to true, so the host's 施工箇所 text is shown in place of any
  // stored place text.
  if (ReadIniBool(*Prf, kKsh, r, true, "Kmk場所.Visible", kHeader)) {
    RequestPairs[kPlacePair].Load(GetKmkIndexText(*Prf, "施工箇所"));
  } else {
    RequestPairs[kPlacePair].Load(ReadIniString(*Prf, kKsh, r, "", "Text場所.Text", kHeader));
  }
  RequestPairs[kSiryouPair].Load(ReadIniString(*Prf, kKsh, r, "", "Text資料.Text", kHeader));
  RequestPairs[kKijiPair].Load(ReadIniString(*Prf, kKsh, r, "", "Text記事.Text", kHeader));
}

// Writes identical values to both form pages so that the two forms stay alike.
void TFrmKokudo::SaveKakunin() {
  for (TKokudoForm form : {fmKakuninNegai, fmTachiaiNegai}) {
    const std::string& page = Page(form);
    for (size_t i = 0; i < std::size(kRequestTitleKeys); ++i)
      WriteIniString(*Prf, kSystem, page, RequestPairs[i].Text(), kRequestTitleKeys[i], kHeader);
    for (const TSlashKey& slash : kRequestSlashes) {
      bool on = (this->*slash.Box)->Checked();
      // The central slash is stored as on only while the central seal box is printed as well.
      if (slash.Box == &TFrmKokudo::iknGijutu) on = on && chkDInk->isChecked();
      WriteIniBool(*Prf, kSystem, page, on, slash.Key, kHeader);
    }
    for (const TTextKey& text : kRequestTexts)
      WriteIniString(*Prf, kKsh, page, (this->*text.Edit)->Text(), text.Key, kHeader);
    // Turning this off makes the next LoadKakunin read back the place text stored on the following
    // line, instead of the host's text.
    WriteIniBool(*Prf, kKsh, page, false, "Kmk場所.Visible", kHeader);
    WriteIniString(*Prf, kKsh, page, RequestPairs[kPlacePair].Text(), "Text場所.Text", kHeader);
    WriteIniString(*Prf, kKsh, page, RequestPairs[kSiryouPair].Text(), "Text資料.Text", kHeader);
    WriteIniString(*Prf, kKsh, page, RequestPairs[kKijiPair].Text(), "Text記事.Text", kHeader);
  }
}

// 立会願(２) has a single page, so loading and saving use the same page.
void TFrmKokudo::LoadTachiai2() {
  const std::string& page = Page(fmTachiaiNegai2);
  for (size_t i = 0; i < Tachiai2Titles.size(); ++i)
    Tachiai2Titles[i].Load(ReadIniString(*Prf, kSystem, page, "", kTachiai2TitleKeys[i], kHeader));
  for (const TSlashKey& slash : kTachiai2Slashes)
    (this->*slash.Box)->SetChecked(ReadIniBool(*Prf, kSystem, page, false, slash.Key, kHeader));
  for (const TTextKey& text : kTachiai2Texts)
    (this->*text.Edit)->SetText(ReadIniString(*Prf, kSystem, page, "", text.Key, kHeader));
}

void TFrmKokudo::SaveTachiai2() {
  const std::string& page = Page(fmTachiaiNegai2);
  for (size_t i = 0; i < Tachiai2Titles.size(); ++i)
    WriteIniString(*Prf, kSystem, page, Tachiai2Titles[i].Text(), kTachiai2TitleKeys[i], kHeader);
  for (const TSlashKey& slash : kTachiai2Slashes)
    WriteIniBool(*Prf, kSystem, page, (this->*slash.Box)->Checked(), slash.Key, kHeader);
  for (const TTextKey& text : kTachiai2Texts)
    WriteIniString(*Prf, kSystem, page, (this->*text.Edit)->Text(), text.Key, kHeader);
}

// CopyEnabledToChildren passes the panel's enabled state down to the seal box and the two title
// edits inside it.
void TFrmKokudo::UpdateRequestSealControls() {
  pnlDInk->setEnabled(chkDInk->isChecked());
  CopyEnabledToChildren(pnlDInk);
}

// A value starting with a space keeps only its second character; for example, " 9" becomes "9".
// The result is recorded for edtHourExit to restore.
void TFrmKokudo::edtHourEnter(TMovEdit* edit) {
  const std::string text = edit->Text();
  if (!text.empty() && text[0] == ' ') edit->SetText(text.substr(1, 1));
  HourBefore = edit->Text();
}

// An empty value or an hour from 1 to 24 is kept. Anything else, such as "25" or "0", shows
// standard message 0, puts back the text recorded on entry and returns the focus to the edit.
void TFrmKokudo::edtHourExit(TMovEdit* edit) {
  const std::string text = rtl::Trim(edit->Text());
  if (text.empty()) return;
  const int hour = TKstring::StrToIntEx(text);
  if (hour >= 1 && hour <= 24) return;
  ShowStdMessage(0);
  edit->SetText(HourBefore);
  edit->setFocus();
}
