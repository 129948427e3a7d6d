/*
 * Reads quoted lists from settings into combo boxes: StripDollar and AddQuotedItems split the
 * text, and SetFormItemFromIni replaces a box's items while keeping its shown text.
 */
#include "plugins/LQN2100/SetFormItemFromIni.h"

#include <QComboBox>

#include "lib/foundation/ExtString.h"
#include "platform/ui/Text.h"
#include "prf/src/PrfOrigin.h"

std::string StripDollar(const std::string& text) {
  // A lone "$" is longer than zero bytes but not one, so it is kept as it is.
  return text.size() > 1 && text.front() == '$' ? text.substr(1) : text;
}

std::vector<std::string> AddQuotedItems(std::string_view value) {
  TKstring scanner;
  scanner.SetText(std::string(value));
  std::vector<std::string> items;
  // Stops at the first empty text, so quoted texts after an empty one are dropped.
  for (std::string text = scanner.NextQuoted(); !text.empty(); text = scanner.NextQuoted())
    items.push_back(StripDollar(text));
  return items;
}

void SetFormItemFromIni(TPrfOrigin& plugin, int page, std::string_view key, QComboBox& box) {
  // Page 0 reads the plug-in's form information rather than a page's settings.
  const TExtStringList& section = page == 0 ? plugin.FormInfo : plugin.Pages(page).PageSettings;
  const QString text = box.currentText();
  box.clear();
  const std::string value = section.GetValue(key);
  // An empty value gives no items; otherwise the first byte is dropped before scanning.
  for (const std::string& item : AddQuotedItems(value.empty() ? value : value.substr(1)))
    box.addItem(rtl::ui::ToQString(item));
  // Index -1 leaves no list item selected, then the text saved before clear is shown again.
  box.setCurrentIndex(-1);
  box.setEditText(text);
}
