// The colour dialog whose sixteen custom colours are kept in the registry
// (CustomColors.h), below the key of its section, and nowhere else.
#pragma once

#include <QColorDialog>
#include <QString>
#include <QTemporaryDir>
#include <string>

#include "platform/ui/Color.h"

namespace ext_color_dialog_detail {

// Qt keeps the custom colours of its colour dialogs in its own settings
// file under the home folder, read when the first dialog is made and
// written when a dialog goes after they changed. While an object of this
// class lives, Qt's settings of the user go to a private temporary folder,
// removed with it; they go where they went before afterwards.
class TQtSettingsAside {
public:
  TQtSettingsAside();
  ~TQtSettingsAside();
  TQtSettingsAside(const TQtSettingsAside&) = delete;
  TQtSettingsAside& operator=(const TQtSettingsAside&) = delete;

private:
  QString before_;
  QTemporaryDir aside_;
};

}  // namespace ext_color_dialog_detail

// Qt's settings are set aside for the whole life of the dialog, its
// destruction included: the base that does it comes first.
class TExtColorDialog : private ext_color_dialog_detail::TQtSettingsAside, public QColorDialog {
public:
  // Throws ESettingsError without a QApplication.
  explicit TExtColorDialog(QWidget* parent = nullptr);

  // A sub-key of its own for the custom colours; empty: none.
  std::string Section;
  // The colour shown first and, after OK, the one chosen.
  rtl::ui::TColor Color = rtl::ui::clBlack;

  // Shows the dialog with the stored custom colours (white without the
  // key); after OK stores the sixteen custom colours and takes the chosen
  // colour. True after OK.
  bool Execute();
};
