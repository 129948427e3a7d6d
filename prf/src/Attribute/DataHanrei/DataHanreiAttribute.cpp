/*
 * Reads the horizontal data legend keys from "DataHanrei Attribute" across the layers. Most keys
 * pass their current value as the default, so a later layer overrides only the keys it names.
 * KikakuFugo(i) returns one kind's symbol and guards the index.
 */
#include "prf/src/Attribute/DataHanrei/DataHanreiAttribute.h"

#include "lib/foundation/ExtString.h"
#include "lib/foundation/SettingsNumbers.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"

namespace {

// One quoted token of text per tolerance kind, in kind order; a missing
// token gives an empty symbol.
std::vector<std::string> ReadSymbols(const std::string& text, int kindCount) {
  TKstring tokens;
  tokens.SetText(text);
  std::vector<std::string> symbols;
  // The vector always has exactly kindCount entries, and quoted tokens beyond that count are
  // ignored.
  for (int i = 0; i < kindCount; ++i) symbols.push_back(tokens.NextQuoted());
  return symbols;
}

}  // namespace

void TDataHanreiAttribute::LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  // BeginLoad runs before the cascade, which then applies each layer through ApplyKeys.
  BeginLoad(a, b, c);
  Cascade(a, b, c, "DataHanrei Attribute");
}

std::string TDataHanreiAttribute::KikakuFugo(int i) const {
  // A negative index or one past the stored symbols gives an empty string. Before any load the
  // vector is empty, so every index does.
  return i >= 0 && i < static_cast<int>(Keys.KikakuFugo.size()) ? Keys.KikakuFugo[i] : std::string();
}

void TDataHanreiAttribute::ApplyKeys(const TExtStringList& list) {
  TDataHanreiKeys& k = Keys;
  k.Visible = list.ReadBool("Visible", k.Visible);
  k.SKmkNameVisible = list.ReadBool("SKmkNameVisible", k.SKmkNameVisible);
  k.IsDrawSKmkName = list.ReadBool("IsDrawSKmkName", k.IsDrawSKmkName);
  k.FugoWithData = list.ReadBool("FugoWithData", k.FugoWithData);
  k.KikakuTitleFugo2Steps = list.ReadBool("KikakuTitleFugo2Steps", k.KikakuTitleFugo2Steps);
  k.TitleHeight = ReadRatio({list, "TitleHeight"}, k.TitleHeight);
  k.DrawPattern = list.ReadInteger("DrawPattern", k.DrawPattern);
  k.Direction = list.ReadInteger("Direction", k.Direction);
  k.SKmkTitle = list.ReadString("SKmkTitle", k.SKmkTitle);
  k.UnitTitle = list.ReadString("UnitTitle", k.UnitTitle);
  k.FrameLineWidth = ReadLineWidth({list, "FrameLineWidth"}, k.FrameLineWidth);
  k.SKmkNameWidth = ReadRatio({list, "SKmkNameWidth"}, k.SKmkNameWidth);
  k.SktTaniWidth = ReadRatio({list, "SktTaniWidth"}, k.SktTaniWidth);
  k.SingleKikWidth = ReadRatio({list, "SingleKikWidth"}, k.SingleKikWidth);
  // This key is read with an empty default rather than the current symbols, so each layer that
  // reaches here rebuilds the whole list at KikakuCount() entries.
  k.KikakuFugo = ReadSymbols(ReadStoredText(list, "KikakuFugo", ""), KikakuCount());
}
