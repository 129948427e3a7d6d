/*
 * Builds the tolerance-kind panel: three check boxes in one row inside a group box, laid out
 * without margins so the group fills the panel, which in turn fills its parent. Every box's click
 * goes to one handler, which reports the checked count and a bit mask to whichever of the two
 * callbacks the owner has set. The boxes are bound to settings keys through a binder the caller
 * passes in. Their captions are replaced with the host's kind titles each time the panel is shown.
 */
#include "prf/src/dialogs/FrmSetKKJ.h"

#include <string>

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/ui/Events.h"
#include "platform/ui/Text.h"
#include "prf/src/dialogs/ConnectIniToForm.h"
#include "prf/src/dialogs/SettingPanel.h"

TFrmSetKKJ::TFrmSetKKJ(QWidget* parent)
    : QWidget(parent),
      gbxKKJ(new QGroupBox(rtl::ui::ToQString(" 印刷する許容範囲の設定 "), this)),
      chkKikaku(new QCheckBox(rtl::ui::ToQString("規格値"), gbxKKJ)),
      chkKijyun(new QCheckBox(rtl::ui::ToQString("管理基準値"), gbxKKJ)),
      chkShanai(new QCheckBox(rtl::ui::ToQString("社内規格値"), gbxKKJ)),
      boxes_{chkKikaku, chkKijyun, chkShanai} {
  setObjectName("FrmSetKKJ");
  gbxKKJ->setObjectName("gbxKKJ");
  chkKikaku->setObjectName("chkKikaku");
  chkKijyun->setObjectName("chkKijyun");
  chkShanai->setObjectName("chkShanai");
  auto* row = new QHBoxLayout(gbxKKJ);
  for (QCheckBox* box : boxes_) {
    row->addWidget(box);
    // Every box shares this handler, so both callbacks always report the whole set of boxes rather
    // than only the one clicked.
    rtl::ui::Events(box).OnClick = [this](QWidget* sender) { chkKikakuClick(sender); };
  }
  row->addStretch();
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(gbxKKJ);
  FillParent(this);
  show();
}

void TFrmSetKKJ::BindControls(TConnectIniToForm& binder) { BindControlsTo(binder, "system", "0"); }

void TFrmSetKKJ::BindControlsTo(TConnectIniToForm& binder, std::string_view store, std::string_view page) {
  // Key numbers start at zero in box order: chkKikaku is "Kikaku0" and chkShanai is "Kikaku2".
  for (size_t i = 0; i < boxes_.size(); ++i)
    binder.Add(store, page, "Kikaku Attribute", "Kikaku" + std::to_string(i), boxes_[i]);
}

int TFrmSetKKJ::CheckedCount() const {
  int count = 0;
  for (QCheckBox* box : boxes_) count += box->isChecked() ? 1 : 0;
  return count;
}

int TFrmSetKKJ::CheckedMask() const {
  int mask = 0;
  for (size_t i = 0; i < boxes_.size(); ++i)
    if (boxes_[i]->isChecked()) mask |= 1 << i;
  return mask;
}

void TFrmSetKKJ::SetKikakuCaptions() {
  const std::array<std::string, 3> titles = HostKikakuTitles();
  for (size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setText(rtl::ui::ToQString(titles[i]));
}

void TFrmSetKKJ::chkKikakuClick(QWidget* Sender) {
  if (OnCheckCount) OnCheckCount(Sender, CheckedCount());
  if (OnCheckMask) OnCheckMask(Sender, CheckedMask());
}

void TFrmSetKKJ::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The base handler runs first, then the captions are refreshed, so titles the host changed while
  // the panel was hidden appear.
  SetKikakuCaptions();
}
