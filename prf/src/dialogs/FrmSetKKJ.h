// The tolerance-kind panel of the LQN2100 detail dialog: which of the three
// tolerance kinds the forms print. Its boxes are bound to their keys by the
// dialog's binder; it tells the dialog when the choice changes.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include <QWidget>

class QCheckBox;
class QGroupBox;
class TConnectIniToForm;

class TFrmSetKKJ : public QWidget {
public:
  // (Sender, the number of checked boxes).
  using TCheckCountEvent = std::function<void(QWidget* Sender, int Count)>;
  // (Sender, the checked kinds: 1 kind 1, 2 kind 2, 4 kind 3).
  using TCheckMaskEvent = std::function<void(QWidget* Sender, int Mask)>;

  // Fills parent.
  explicit TFrmSetKKJ(QWidget* parent);

  // Box i bound to "Kikaku<i>" of [Kikaku Attribute] of the plug-in
  // settings file (store "system", page "0").
  void BindControls(TConnectIniToForm& binder);
  void BindControlsTo(TConnectIniToForm& binder, std::string_view store, std::string_view page);

  int CheckedCount() const;
  int CheckedMask() const;
  // The boxes captioned with the host's kind titles.
  void SetKikakuCaptions();

  QGroupBox* gbxKKJ;
  QCheckBox* chkKikaku;
  QCheckBox* chkKijyun;
  QCheckBox* chkShanai;

  // Fired when a person or the code changes a box, but not while the
  // binder loads them.
  TCheckCountEvent OnCheckCount;
  TCheckMaskEvent OnCheckMask;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void chkKikakuClick(QWidget* Sender);

  std::array<QCheckBox*, 3> boxes_;  // in kind order
};
