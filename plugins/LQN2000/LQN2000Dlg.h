// The detail-settings dialog LQN2000's plug-in object is created with: the
// moves of every control to and from the settings, the cover's work-type
// selection and the lists of the form-number boxes.
//
// Stores: the per-data section "<code>" (written at once after OK) and
// "<code>_GrpSetting" (the free value line), the plug-in's FormInfo and
// each page's PageSettings (written by the plug-in object after OK).
#pragma once

#include <optional>
#include <string>

#include "plugins/LQN2000/LQN2000Org.h"

class TLQN2000 : public TLQN2000Org {
public:
  explicit TLQN2000(QWidget* parent = nullptr);

  void LoadControls() override;
  void SaveControls() override;
  void ResetDataSettings() override;

  // The per-data value of the key without its leading "$"; def when missing.
  std::string ReadDataString(const std::string& key, const std::string& def) const;
  // The work types of the project's related data sets, marked as selected.
  void FillKshGrid();
  // The marks of the grid into KshSelection and the cover page's list.
  void SaveKshSelection();
  // The box's list from "YosiItemCnt" and "YosiItem" of page n.
  void FillFormNumberItems(TMovComboBox* box, int page);

  // One character per related data set, "*" printed and "-" not; kept for
  // the life of the library. A selection made for another number of data
  // sets starts again as all printed.
  std::string KshSelection;

private:
  void LoadDataKeys();
  void LoadFormKeys();
  void LoadPageKeys();
  void SaveDataKeys();
  void SaveFormKeys();
  void SavePageKeys();
  // The project's construction place: its first 56 bytes, and the rest.
  std::pair<std::string, std::string> ProjectPlace() const;
  // The free value to store: the stored text while edtNin holds the number
  // it showed at the load, else the number in edtNin written "%g" with "."
  // whatever the locale.
  std::string NinText() const;

  TExtStringList data_;  // the per-data section as read by the last load
  // "Nin" as stored (none when missing) and the number edtNin showed for it,
  // rounded to three decimals.
  std::optional<std::string> storedNin_;
  double loadedNin_ = 0;
};
