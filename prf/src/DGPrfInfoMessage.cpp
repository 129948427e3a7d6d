/*
 * Shows the tolerance-column notice through one function-local notice object. Show checks the
 * plug-in's settings and, on the first call that gets past the IsPrfInfoMessage check, either
 * opens a modeless window or asks a yes/no message box. Both paths store the "do not show again"
 * answer as NotShowMessageFlg, which later Show calls read before showing anything. The window
 * keeps a reference to the notice, reads its Plugin when it closes, and deletes itself. The notice
 * keeps only a guarded pointer to the window and deletes a window still open when it is destroyed
 * or moved onto.
 */
#include "prf/src/DGPrfInfoMessage.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <optional>
#include <string>
#include <utility>

#include "lib/controls/FormControl.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/QtDesktop.h"
#include "platform/ui/Color.h"
#include "platform/ui/Form.h"
#include "platform/ui/Text.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/UNReadWriteIniData.h"

namespace {

constexpr const char* kCaption = "許容範囲欄について";
constexpr const char* kLines[] = {
    "社内規格値対応書式につき、基準値に自主管理値を",
    "入力されていた場合は、詳細設定内の許容範囲　タブから、",
    "基準値にチェックを付ける必要があります。",
};
constexpr const char* kDoNotShowAgain = "次回以降、このメッセージを表示しない";

// Writes the flag with the same arguments Show reads it back with. The value is either the check
// box state or whether the message box was answered Yes.
void WriteNotShowAgain(TPrfOrigin& plugin, bool checked) {
  WriteIniBool(plugin, "system", "0", checked, "NotShowMessageFlg", "Form Information");
}

// The notice's window: the three red lines on an information-coloured
// panel with the information icon, the box that stops the notice, OK.
// Closing it stores the box and the window's place; it then goes.
class TPrfInfoWindow : public rtl::ui::TForm {
public:
  // The notice is captured by reference, so the close handler reads its Plugin at closing time
  // rather than when the window is built.
  explicit TPrfInfoWindow(TfrmPrfInfoMessage& notice) {
    SetName("frmPrfInfoMessage");
    SetCaption(kCaption);

    // The red text on the information background comes from the panel's palette, and the labels
    // made with the panel as parent inherit it.
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, rtl::ui::ToQColor(rtl::ui::clInfoBk));
    colours.setColor(QPalette::WindowText, rtl::ui::ToQColor(rtl::ui::clRed));
    panel->setPalette(colours);
    Img = new QLabel(panel);
    Img->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(32, 32));
    Img->setAlignment(Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(6);
    for (const char* line : kLines) lines->addWidget(new QLabel(rtl::ui::ToQString(line), panel));
    lines->addStretch();
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->setContentsMargins(16, 16, 16, 16);
    panelLayout->setSpacing(16);
    panelLayout->addWidget(Img);
    panelLayout->addLayout(lines, 1);

    chkShowMessage = new QCheckBox(rtl::ui::ToQString(kDoNotShowAgain), this);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    QObject::connect(btnOK, &QPushButton::clicked, this, [this] { Close(); });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkShowMessage, 1);
    bottom->addWidget(btnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel, 1);
    layout->addLayout(bottom);

    // The form control gets the same 515 × 193 as its minimum client size. RegistWinPos is set
    // before Loaded, and the close handler's SaveWinPos pairs with it.
    resize(515, 193);
    fclKikakuMessage = new TFormControl(this);
    fclKikakuMessage->SetDefaultLeft(-1);
    fclKikakuMessage->SetDefaultTop(-1);
    fclKikakuMessage->SetMinClientWidth(515);
    fclKikakuMessage->SetMaxClientWidth(0);
    fclKikakuMessage->SetMinClientHeight(193);
    fclKikakuMessage->SetMaxClientHeight(0);
    fclKikakuMessage->SetStepV(1);
    fclKikakuMessage->SetStepH(1);
    fclKikakuMessage->RegistWinPos = true;
    fclKikakuMessage->Loaded();

    // The check box is written only when Show has recorded a plug-in. The window then saves its
    // place and schedules its own deletion, after which the notice's QPointer reads null.
    OnClose = [this, &notice](QWidget*, rtl::ui::TCloseAction&) {
      if (notice.Plugin) WriteNotShowAgain(*notice.Plugin, chkShowMessage->isChecked());
      fclKikakuMessage->SaveWinPos();
      deleteLater();
    };
  }

  QLabel* Img;
  QCheckBox* chkShowMessage;
  QPushButton* btnOK;
  TFormControl* fclKikakuMessage;
};

}  // namespace

// Ends the notice by deleting any window still open, through CloseWindow.
TfrmPrfInfoMessage::~TfrmPrfInfoMessage() { CloseWindow(); }

// Takes over the other notice's window and leaves it with none, so the other's destructor does not
// delete it.
TfrmPrfInfoMessage::TfrmPrfInfoMessage(TfrmPrfInfoMessage&& other) noexcept
    : Plugin(other.Plugin), FirstTime(other.FirstTime), window_(std::exchange(other.window_, nullptr)) {}

// A self-move returns before CloseWindow, so the open window survives. Otherwise this notice's own
// window goes first, then the other's is taken.
TfrmPrfInfoMessage& TfrmPrfInfoMessage::operator=(TfrmPrfInfoMessage&& other) noexcept {
  if (this == &other) return *this;
  CloseWindow();
  Plugin = other.Plugin;
  FirstTime = other.FirstTime;
  window_ = std::exchange(other.window_, nullptr);
  return *this;
}

// A window left open goes without a word, while Qt is there to take it.
void TfrmPrfInfoMessage::CloseWindow() {
  // After the window has deleted itself, the QPointer is null and nothing is deleted here.
  if (window_ && QCoreApplication::instance()) delete window_.data();
  window_ = nullptr;
}

// Plugin is recorded before any setting is read, so a window already open writes to the plug-in of
// the latest call.
void TfrmPrfInfoMessage::Show(TPrfOrigin& plugin) {
  Plugin = &plugin;
  // This early return leaves FirstTime true, so the notice can still appear on a later call once
  // IsPrfInfoMessage is set.
  if (!ReadIniBool(plugin, "system", "0", false, "IsPrfInfoMessage", "Pref Information")) return;
  if (FirstTime && !ReadIniBool(plugin, "system", "0", false, "NotShowMessageFlg", "Form Information")) {
    if (rtl::desktop::HasQtScreen()) {
      auto* window = new TPrfInfoWindow(*this);
      window_ = window;
      window->show();
    } else {
      // A notice no one answered (a batch run) leaves the setting as it was.
      const std::optional<int> answer =
          rtl::desktop::AskMessageBox(rtl::desktop::MsgKind::Information, kCaption,
                                      std::string(kLines[0]) + "\r\n" + kLines[1] + "\r\n" + kLines[2] + "\r\n\r\n" +
                                          kDoNotShowAgain,
                                      rtl::desktop::mbYes | rtl::desktop::mbNo);
      // Yes stores true and any other answer stores false.
      if (answer) WriteNotShowAgain(plugin, *answer == rtl::desktop::mrYes);
    }
  }
  // FirstTime is reached by both paths and also when NotShowMessageFlg suppressed the notice, so
  // later calls only record the plug-in.
  FirstTime = false;
}

// Built on first use and destroyed at program end, which is when CloseWindow's check for a Qt
// application matters.
TfrmPrfInfoMessage& PrfInfoMessage() {
  static TfrmPrfInfoMessage notice;
  return notice;
}

void ShowPrfInfoMessage(TPrfOrigin& plugin) { PrfInfoMessage().Show(plugin); }
