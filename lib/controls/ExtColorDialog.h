// The colour dialog whose sixteen custom colours are kept in the registry
// (CustomColors.h), below the key of its section.
#pragma once

#include <string>

#include <QColorDialog>

#include "platform/ui/Color.h"

class TExtColorDialog : public QColorDialog {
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
