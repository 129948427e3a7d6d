/*
 * Loads the scripted draw objects and cleans the numbered command lines of each one: commands not
 * switched on are dropped by moving later ones down, and switched-on ones lose their leading on
 * field.
 */
#include "prf/src/Attribute/PDObjectAttribute.h"

#include "platform/rtl/StrUtils.h"

namespace {

// Moves every command after n one number down, over command n.
void CloseGap(TExtStringList& values, int n) {
  values.Delete(values.FindName(CommandKey(n)));
  for (int m = n + 1; values.FindName(CommandKey(m)) >= 0; ++m) {
    const int i = values.FindName(CommandKey(m));
    // Each step copies command m over m-1 and then deletes key m: closing gap 1 among commands 0
    // to 3 moves 2 to 1 and 3 to 2, and key 3 goes.
    values.SetValue(CommandKey(m - 1), values.ValueFromIndex(i));
    values.Delete(values.FindName(CommandKey(m)));
  }
}

}  // namespace

void TPDObjectAttribute::LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c) {
  LoadHolds(a, b, c, "PDObject Attribute" + suffix);
  for (auto& hold : Holds()) RenumberCommands(hold->Values);
}

std::string CommandKey(int n) { return "コマンド" + std::to_string(n); }

void RenumberCommands(TExtStringList& values) {
  for (int n = 0;;) {
    const std::string value = values.GetValue(CommandKey(n));
    // An empty value ends the scan, so nothing after it is renumbered.
    if (value.empty()) return;
    if (rtl::SameText(value.substr(0, value.find(",,")), "True")) {
      // Drops the first six characters, the "True,," prefix: "True,,Line" becomes "Line".
      values.SetValue(CommandKey(n), value.substr(std::min<size_t>(6, value.size())));
      ++n;
    } else {
      // n stays put, so the command just moved into slot n is checked next.
      CloseGap(values, n);
    }
  }
}
