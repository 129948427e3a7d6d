/*
 * Reads the header items from "Header Attribute". For each layer, the lines are sorted without
 * regard to letter case, Visible is read, and then, for each kind word in a fixed order, the items
 * of that kind are taken one per round by the member readers. Those readers delete every key they
 * consume. A key that stays unconsumed is found when a round starts on the same key as the round
 * before, and it raises an error after a warning box. The Get accessors return items by value
 * after checking the index.
 */
#include "prf/src/Attribute/HeaderAttribute.h"

#include <algorithm>
#include <utility>

#include "platform/desktop/MessageBox.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Attribute/HeaderItemKeys.h"

namespace {

// Returns a copy of the item, and checks i against [0, size) before indexing.
template <class T>
T ItemAt(const std::vector<T>& list, int i) {
  rtl::Assert(i >= 0 && i < static_cast<int>(list.size()), "List index out of bounds (" + std::to_string(i) + ")");
  return list[i];
}

// The lines sorted as a string list sorts them, letter case ignored.
TExtStringList SortedCopy(const TExtStringList& list) {
  // stable_sort keeps lines that compare equal apart from letter case in their original order. The
  // sort compares plain strings, so "Text10.Left" comes before "Text2.Left", and items of one kind
  // are met in that order.
  std::vector<std::string> lines(list.begin(), list.end());
  std::stable_sort(lines.begin(), lines.end(),
                   [](const std::string& x, const std::string& y) { return rtl::CompareText(x, y) < 0; });
  TExtStringList sorted;
  // Source is copied so that THeaderItemKeys::Place can still name the file, the section and the
  // key prefix of each key.
  sorted.Source = list.Source;
  for (std::string& line : lines) sorted.Add(std::move(line));
  return sorted;
}

// The first line whose key begins with word (exact letter case); -1.
int FirstKeyOf(const TExtStringList& lines, const std::string& word) {
  // A name shorter than word simply fails the comparison; it does not match.
  for (int i = 0; i < lines.Count(); ++i)
    if (lines.Names(i).compare(0, word.size(), word) == 0) return i;
  return -1;
}

// Shows the warning box first and then always throws, so callers never continue past it.
[[noreturn]] void RaiseUnusedKey(const std::string& key) {
  rtl::desktop::ShowMessageBox(rtl::desktop::MsgKind::Warning, "",
                               "表題設定で必要のない設定があるため、エラーが発生しました。\r\ncode=" + key,
                               rtl::desktop::mbOK);
  throw rtl::ESettingsError("使用されていない設定があります。");
}

}  // namespace

void THeaderAttribute::SetDefaults() {
  Visible = false;
  texts_.clear();
  lines_.clear();
  kmks_.clear();
  maruIns_.clear();
  ellipses_.clear();
}

void THeaderAttribute::LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "Header Attribute");
}

TTextAttribute THeaderAttribute::GetText(int i) const { return ItemAt(texts_, i); }
TLineAttribute THeaderAttribute::GetLine(int i) const { return ItemAt(lines_, i); }
TKmkAttribute THeaderAttribute::GetKmk(int i) const { return ItemAt(kmks_, i); }
TMaruInAttribute THeaderAttribute::GetMaruIn(int i) const { return ItemAt(maruIns_, i); }
TEllipseAttribute THeaderAttribute::GetEllipse(int i) const { return ItemAt(ellipses_, i); }

void THeaderAttribute::ApplyKeys(const TExtStringList& list) {
  // This order decides the order in which each layer appends new items, and so the drawing order.
  // For example, a layer's Line items come before the four edge lines of its Box items.
  static const std::pair<std::string, TItemReader> kKinds[] = {
      {"Text", &THeaderAttribute::ReadText},       {"Line", &THeaderAttribute::ReadLine},
      {"Box", &THeaderAttribute::ReadBox},         {"Kmk", &THeaderAttribute::ReadKmk},
      {"Connect", &THeaderAttribute::ReadConnect}, {"MaruIn", &THeaderAttribute::ReadMaruIn},
      {"Date", &THeaderAttribute::ReadDate},       {"Ellipse", &THeaderAttribute::ReadEllipse},
  };
  // Working on a copy means the keys that readers delete never touch the caller's list.
  TExtStringList lines = SortedCopy(list);
  Visible = lines.ReadBool("Visible", Visible);
  for (const auto& [word, read] : kKinds) ReadItems(lines, word, read);
}

// One item per round: the item of the first key of the kind reads its fields
// and removes them. A round that meets the key its previous round began with
// found a key that no field consumed.
void THeaderAttribute::ReadItems(TExtStringList& lines, const std::string& word, TItemReader read) {
  // previous starts empty, so the first round can never match it.
  std::string previous;
  for (int i = FirstKeyOf(lines, word); i >= 0; i = FirstKeyOf(lines, word)) {
    const std::string key = lines.Names(i);
    // Trace: sorted keys "Text3.Font.Name", "Text3.Foo". Round 1 starts at Font.Name and consumes
    // all keys except Foo. Round 2 starts at Foo, which differs from the previous start, and
    // consumes nothing. Round 3 starts at Foo again, which matches, and raises.
    if (key == previous) RaiseUnusedKey(key);
    // The item name is the key up to the first '.' after the kind word, so "Text3.Font.Name" gives
    // "Text3". A key with no '.' is used whole.
    THeaderItemKeys keys(lines, key.substr(0, key.find('.', word.size())));
    const bool leftForNextRound = (this->*read)(keys);
    // When a reader asks for another round, previous is cleared so that the next round may start
    // on the same item without being taken as an unconsumed key.
    previous = leftForNextRound ? std::string() : key;
  }
}
