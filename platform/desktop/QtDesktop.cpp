#include "platform/desktop/QtDesktop.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPushButton>

#include "platform/gfx/FontFace.h"
#include "platform/rtl/Encoding.h"

namespace rtl::desktop {

namespace {

QString FromCp932(const std::string& text) { return QString::fromStdString(Cp932ToUtf8(text)); }

QMessageBox::Icon IconOf(MsgKind kind) {
  switch (kind) {
    case MsgKind::Information: return QMessageBox::Information;
    case MsgKind::Warning: return QMessageBox::Warning;
    case MsgKind::Error: return QMessageBox::Critical;
    case MsgKind::Confirmation: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// The classic buttons in the order a box shows them, with their labels.
struct BoxButton {
  MsgButton classic;
  ModalResult result;
  QMessageBox::StandardButton standard;
  const char16_t* label;
};
constexpr BoxButton kButtons[] = {
    {mbOK, mrOk, QMessageBox::Ok, u"OK"},          {mbAbort, mrAbort, QMessageBox::Abort, u"中止"},
    {mbRetry, mrRetry, QMessageBox::Retry, u"再試行"}, {mbIgnore, mrIgnore, QMessageBox::Ignore, u"無視"},
    {mbYes, mrYes, QMessageBox::Yes, u"はい"},        {mbNo, mrNo, QMessageBox::No, u"いいえ"},
    {mbCancel, mrCancel, QMessageBox::Cancel, u"キャンセル"},
};

bool busyShown = false;

// The face the forms are designed with, "ＭＳ Ｐゴシック" at 9 points (12
// pixels), through the face mapping of printing: Japanese text in the IPA
// fonts, never in a fallback font of another script's glyph shapes.
QFont BoxFont() {
  QFont font(QString::fromStdString(gfx::FamilyOf("ＭＳ Ｐゴシック")));
  font.setPixelSize(12);
  return font;
}

}  // namespace

bool HasQtScreen() {
  return qobject_cast<QApplication*>(QCoreApplication::instance()) && QGuiApplication::primaryScreen();
}

std::optional<int> ShowQtMessageBox(MsgKind kind, const std::string& caption, const std::string& text,
                                    unsigned buttons) {
  if (!HasQtScreen()) return std::nullopt;
  if ((buttons & (mbOK | mbCancel | mbAbort | mbRetry | mbIgnore | mbYes | mbNo)) == 0) buttons = mbOK;
  // A box without a caption is titled as the window that raised it, never
  // with the program's name.
  QWidget* owner = QApplication::activeWindow();
  const QString title = caption.empty() && owner ? owner->windowTitle() : FromCp932(caption);
  QMessageBox box(IconOf(kind), title, FromCp932(text), QMessageBox::NoButton, owner);
  box.setFont(BoxFont());
  const int defaultResult = MessageService::DefaultAnswer(buttons);
  for (const BoxButton& b : kButtons) {
    if (!(buttons & b.classic)) continue;
    QPushButton* button = box.addButton(b.standard);
    button->setText(QString::fromUtf16(b.label));
    if (b.result == defaultResult) box.setDefaultButton(button);
  }
  // Escape answers Cancel, or OK in a box that has only OK; Qt otherwise
  // picks its own escape button.
  if (buttons & mbCancel) box.setEscapeButton(QMessageBox::Cancel);
  else if (buttons == mbOK) box.setEscapeButton(QMessageBox::Ok);
  const int pressed = box.exec();
  for (const BoxButton& b : kButtons)
    if (pressed == b.standard) return b.result;
  return mrCancel;
}

void ShowQtBusyCursor(bool busy) {
  if (!HasQtScreen() || busy == busyShown) return;
  if (busy) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  else QGuiApplication::restoreOverrideCursor();
  busyShown = busy;
}

void QtBeep() {
  if (HasQtScreen()) QApplication::beep();
}

}  // namespace rtl::desktop
