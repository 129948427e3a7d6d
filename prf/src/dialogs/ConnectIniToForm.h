// Binding of dialog controls to settings keys: a dialog registers which
// control shows which key of which section of which form page in which
// store, then fills every control with one Load and, after OK, writes them
// all back with one Save.
//
// Stores, for a plug-in object of code C (see UNReadWriteIniData.h):
//   "system"  the user copy of the page file "<C><page>.INI" ("0": the
//             plug-in settings file), read as a tree-ini file and written as
//             a plain ini file; a missing file raises "ファイルが存在しない";
//   "ksh"     the section "<C><page> <section>" of the open data's settings
//             file; nothing is read or written while no data is open.
// Store names are compared exactly; any other store reads and writes nothing.
//
// Control kinds, found by class (a subclass counts as its base):
//   QCheckBox, QRadioButton  Checked      "True" / "False"
//   TRadioGroup              ItemIndex    decimal integer
//   QSlider (track bar)      Position     decimal integer
//   QLineEdit                Text         "$" followed by the text
// Reads: a box is checked exactly when the value is "True" (any other case
// or text unchecks it); a number that is no number reads as 0; an edit takes
// the value without its first character, at most 255 bytes, and an empty
// text when the key is missing. A missing key or section leaves the other
// kinds unchanged. While a value is set, the control's OnClick (boxes,
// buttons, radio groups) or OnChange (track bars, edits) is taken out, so
// loading runs no handler of the dialog.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class QWidget;
class TExtStringList;
class TPrfOrigin;

// One binding.
struct TRWAttribute {
  std::string Store;    // "system" or "ksh"
  std::string Page;     // "0" to "15"
  std::string Section;
  std::string Key;
  QWidget* Control = nullptr;  // not owned
};

class TConnectIniToForm {
public:
  virtual ~TConnectIniToForm() = default;

  // Appends a binding when page is a decimal integer from 0 to 15; anything
  // else adds nothing. A control may be bound several times.
  void Add(std::string_view store, std::string_view page, std::string_view section, std::string_view key,
           QWidget* control);
  void Clear();

  // Fills every bound control, in the order of registration, so a control
  // bound several times shows its last binding whose key exists (an edit:
  // its last binding). A missing "system" page file stops the load with
  // "ファイルが存在しない"; the controls before it keep what they loaded.
  virtual void Load(TPrfOrigin& plugin);
  // Writes every bound control under its key, in the order of registration;
  // the other keys of the sections stay as they are.
  virtual void Save(TPrfOrigin& plugin);

protected:
  enum class TAccess { Read, Write };

  // A copy of binding n (from 0).
  TRWAttribute GetBinding(int n) const;
  // Each reads binding n's value from work into its control, or writes the
  // control's value as one line under the key into work; nothing when the
  // control is of another kind.
  void ApplyCheckBox(TAccess access, int n, TExtStringList& work);
  void ApplyRadioButton(TAccess access, int n, TExtStringList& work);
  void ApplyRadioGroup(TAccess access, int n, TExtStringList& work);
  void ApplyTrackBar(TAccess access, int n, TExtStringList& work);
  void ApplyEdit(TAccess access, int n, TExtStringList& work);

private:
  std::vector<TRWAttribute> bindings_;
};
