#include "prf/src/DGPrfInfoMessage.h"

#include <optional>
#include <string>

#include "platform/desktop/MessageBox.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/UNReadWriteIniData.h"

namespace {

constexpr const char* kCaption = "許容範囲欄について";
constexpr const char* kNotice =
    "社内規格値対応書式につき、基準値に自主管理値を\r\n"
    "入力されていた場合は、詳細設定内の許容範囲　タブから、\r\n"
    "基準値にチェックを付ける必要があります。";
// The check box of the notice, answered with Yes (checked) or No.
constexpr const char* kDoNotShowAgain = "次回以降、このメッセージを表示しない";

}  // namespace

void TfrmPrfInfoMessage::Show(TPrfOrigin& plugin) {
  Plugin = &plugin;
  if (!ReadIniBool(plugin, "system", "0", false, "IsPrfInfoMessage", "Pref Information")) return;
  if (FirstTime && !ReadIniBool(plugin, "system", "0", false, "NotShowMessageFlg", "Form Information")) {
    // A notice no one answered (a batch run) leaves the setting as it was.
    const std::optional<int> answer =
        rtl::desktop::AskMessageBox(rtl::desktop::MsgKind::Information, kCaption,
                                    std::string(kNotice) + "\r\n\r\n" + kDoNotShowAgain,
                                    rtl::desktop::mbYes | rtl::desktop::mbNo);
    if (answer)
      WriteIniBool(plugin, "system", "0", *answer == rtl::desktop::mrYes, "NotShowMessageFlg", "Form Information");
  }
  FirstTime = false;
}

TfrmPrfInfoMessage& PrfInfoMessage() {
  static TfrmPrfInfoMessage notice;
  return notice;
}

void ShowPrfInfoMessage(TPrfOrigin& plugin) { PrfInfoMessage().Show(plugin); }
