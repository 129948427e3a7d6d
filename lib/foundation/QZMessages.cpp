/*
 * Maps a message code to a fixed message box through a table: the low seven bits pick the entry,
 * and the entry gives the box kind, its buttons and its text.
 */
#include "lib/foundation/QZMessages.h"

#include "platform/desktop/MessageBox.h"

namespace {

using namespace rtl::desktop;

struct TStdMessage {
  MsgKind Kind;
  unsigned Buttons;
  const char* Text;
};

constexpr unsigned kYesNo = mbYes | mbNo;
constexpr unsigned kYesNoCancel = mbYes | mbNo | mbCancel;

constexpr TStdMessage kMessages[] = {
    {MsgKind::Information, mbOK, "日時の入力に誤りがあります。"},
    {MsgKind::Information, mbOK, "データを保存しました。"},
    {MsgKind::Confirmation, kYesNoCancel, "データを書き込みますか？"},
    {MsgKind::Information, mbOK, "計算書名を入力してください。"},
    {MsgKind::Information, mbOK, "書類名を入力してください。"},
    {MsgKind::Information, mbOK, "数値が入力されていません。"},
    {MsgKind::Confirmation, kYesNo, "計算書名が入力されていません。 データを破棄しますか？"},
    {MsgKind::Confirmation, kYesNo, "書類名が入力されていません。 データを破棄しますか？"},
    {MsgKind::Confirmation, kYesNoCancel, "データが変更されています。 保存しますか？"},
    {MsgKind::Warning, mbOK, "ドライブの準備ができていません。"},
    {MsgKind::Information, mbOK, "前回指定したフォルダがありません。"},
    {MsgKind::Confirmation, kYesNo, "データを全て消去します。\r\n\r\nよろしいですか？"},
};

}  // namespace

int ShowStdMessage(int code) {
  // Higher bits are ignored; e.g. code 0x81 shows entry 1, the same box as code 1.
  int index = code & 0x7F;
  // Codes past the end of the table show nothing and return mrIgnore.
  if (index >= static_cast<int>(std::size(kMessages))) return mrIgnore;
  const TStdMessage& m = kMessages[index];
  return ShowMessageBox(m.Kind, "", m.Text, m.Buttons);
}
