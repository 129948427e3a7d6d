// The options a user sets in the detail settings of both plug-ins (and the
// chart and table switches of their page files the dialogs expose) that
// move, add or remove a text or a line on a printed page, as data: each
// option's choices as the keys the dialog writes, the pages it changes and
// whether it moves chart labels or table rows. The print table is made
// from it: each option at each of its choices, and every pair of the
// options that move labels, with the pairs shared out over few prints.
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace print_options {

enum class Plugin { LQN2100, LQN2000 };

// One key written: its settings file (in Yek/Prf3/Sys), section, name and value.
struct Write {
  std::string file, section, key, value;
};

// One choice of an option: what the dialog writes for it.
struct Choice {
  const char* name;
  std::vector<Write> writes;
};

struct Option {
  const char* name;
  Plugin plugin;
  std::vector<Choice> choices;  // the first as the settings ship
  const char* pages;            // the pages whose texts or lines it changes
  bool movesLabels;             // moves chart labels or table rows
  size_t alone = 99;            // the choices below this print alone; the others only in pairs
};

namespace detail {

// The same key and value written to each of the files.
inline std::vector<Write> InEach(std::initializer_list<const char*> files, const char* section, const char* key,
                                 const char* value) {
  std::vector<Write> writes;
  for (const char* file : files) writes.push_back({file, section, key, value});
  return writes;
}

// An on/off switch written to each of the files, off as shipped (or on when onFirst).
inline std::vector<Choice> Switch(std::initializer_list<const char*> files, const char* section, const char* key,
                                  bool onFirst = false) {
  Choice off{"off", InEach(files, section, key, "False")}, on{"on", InEach(files, section, key, "True")};
  return onFirst ? std::vector<Choice>{on, off} : std::vector<Choice>{off, on};
}

// The choices of one key of one file, each named by its value.
inline std::vector<Choice> Values(const char* file, const char* section, const char* key,
                                  std::initializer_list<const char*> values) {
  std::vector<Choice> choices;
  for (const char* v : values) choices.push_back({v, {{file, section, key, v}}});
  return choices;
}

// Free line n of LQN2100 ([Nini Attribute], keys ending in n): off, or on
// on both sides at each of the percentages.
inline std::vector<Choice> FreeLine2100(const char* n, std::initializer_list<const char*> percents) {
  const auto key = [&](const char* name) { return std::string(name) + n; };
  std::vector<Choice> choices{{"off",
                               {{"LQN21000.ini", "Nini Attribute", key("DnFlg"), "False"},
                                {"LQN21000.ini", "Nini Attribute", key("UpFlg"), "False"}}}};
  for (const char* p : percents)
    choices.push_back({p,
                       {{"LQN21000.ini", "Nini Attribute", key("DnFlg"), "True"},
                        {"LQN21000.ini", "Nini Attribute", key("UpFlg"), "True"},
                        {"LQN21000.ini", "Nini Attribute", key("DnData"), p},
                        {"LQN21000.ini", "Nini Attribute", key("UpData"), p}}});
  return choices;
}

// Free line n of LQN2000 ([Grp Line], keys "DnFlg n" ...), as FreeLine2100.
inline std::vector<Choice> FreeLine2000(const char* n, std::initializer_list<const char*> percents) {
  const auto key = [&](const char* name) { return std::string(name) + " " + n; };
  std::vector<Choice> choices{{"off",
                               {{"LQN20000.ini", "Grp Line", key("DnFlg"), "False"},
                                {"LQN20000.ini", "Grp Line", key("UpFlg"), "False"}}}};
  for (const char* p : percents)
    choices.push_back({p,
                       {{"LQN20000.ini", "Grp Line", key("DnFlg"), "True"},
                        {"LQN20000.ini", "Grp Line", key("UpFlg"), "True"},
                        {"LQN20000.ini", "Grp Line", key("DnData"), p},
                        {"LQN20000.ini", "Grp Line", key("UpData"), p}}});
  return choices;
}

}  // namespace detail

// LQN2100's pages: 2 総括表, 3 一覧表, 4 出来形管理図表, 5 工程能力図, 6 度数表.
inline std::vector<Option> Options2100() {
  using namespace detail;
  const Plugin p = Plugin::LQN2100;
  const auto kinds = [](const char* name, const char* k0, const char* k1, const char* k2) {
    return Choice{name,
                  {{"LQN21000.ini", "Kikaku Attribute", "Kikaku0", k0},
                   {"LQN21000.ini", "Kikaku Attribute", "Kikaku1", k1},
                   {"LQN21000.ini", "Kikaku Attribute", "Kikaku2", k2}}};
  };
  const auto freeKinds = [](const char* name, const char* k0, const char* k1, const char* k2) {
    return Choice{name,
                  {{"LQN21000.ini", "Nini Attribute", "NiniKikaku0", k0},
                   {"LQN21000.ini", "Nini Attribute", "NiniKikaku1", k1},
                   {"LQN21000.ini", "Nini Attribute", "NiniKikaku2", k2}}};
  };
  const auto tables = {"LQN21002.ini", "LQN21003.ini", "LQN21004.ini"};
  const auto charts = {"LQN21004.ini", "LQN21005.ini"};
  return {
      // Chart labels and table rows.
      {"kinds", p, {kinds("all", "True", "True", "True"), kinds("limits", "True", "False", "False"),
                    kinds("limits_inhouse", "True", "False", "True")}, "2-6", true},
      {"every_condition", p, Switch(tables, "SKmkGrid Attribute", "IsJoken"), "2-4", true},
      {"free1", p, FreeLine2100("0", {"80", "95"}), "4-6", true, 2},
      {"free2", p, FreeLine2100("1", {"50", "70"}), "4-6", true, 2},
      {"free3", p, FreeLine2100("2", {"20", "10"}), "4-6", true, 2},
      {"free_kinds", p, {freeKinds("all", "True", "True", "True"), freeKinds("limits", "True", "False", "False")},
       "4-6", true},
      {"free_values", p, Values("LQN21000.ini", "Nini Attribute", "CalMode", {"0", "1"}), "4-6", true},
      {"free_signs", p, Switch({"LQN21000.ini"}, "Nini Attribute", "HugouOn"), "4-6", true},
      {"scale_labels", p, Switch(charts, "HorizonGraph Attribute", "Grp.SclMojiFlg"), "4,5", true},
      // Tolerances drawn per survey point need the scale's labels: the dialog sets both.
      {"per_point", p,
       {{"off", InEach(charts, "HorizonGraph Attribute", "Grp.KKJChange", "False")},
        {"on", [&] {
           std::vector<Write> w = InEach(charts, "HorizonGraph Attribute", "Grp.SclMojiFlg", "True");
           for (Write x : InEach(charts, "HorizonGraph Attribute", "Grp.KKJChange", "True")) w.push_back(x);
           return w;
         }()}},
       "4,5", true},
      {"colours", p, Values("LQN21000.ini", "Common Setting", "KF", {"1", "2", "0"}), "2-6", true, 2},
      {"seal_title", p,
       {{"one_line", {{"LQN21000.ini", "Inkan Attribute", "InkanTitle1", "$'確認','',''"}}},
        {"two_lines", {{"LQN21000.ini", "Inkan Attribute", "InkanTitle1", "$'現場','担当者',''"}}}},
       "2-5", true},
      {"mean_line", p,
       {{"labelled", InEach(charts, "HorizonGraph Attribute", "Grp.AveLineFlg", "3")},
        {"unlabelled", InEach(charts, "HorizonGraph Attribute", "Grp.AveLineFlg", "2")},
        {"off", InEach(charts, "HorizonGraph Attribute", "Grp.AveLineFlg", "0")}},
       "4,5", true},
      {"max_line", p,
       {{"off", InEach(charts, "HorizonGraph Attribute", "Grp.MaxLineFlg", "2")},
        {"on", InEach(charts, "HorizonGraph Attribute", "Grp.MaxLineFlg", "3")}},
       "4,5", true},
      {"tolerance_percent", p,
       {{"percent", InEach({"LQN21002.ini", "LQN21003.ini", "LQN21004.ini", "LQN21005.ini"}, "SKmk Attribute",
                           "CalcKikakuMode", "ckPercent")},
        {"number", InEach({"LQN21002.ini", "LQN21003.ini", "LQN21004.ini", "LQN21005.ini"}, "SKmk Attribute",
                          "CalcKikakuMode", "ckNumber")}},
       "2-5", true},
      // Texts and lines elsewhere.
      {"input_value", p,
       {{"off", InEach(charts, "HorizonGraph Attribute", "Grp.InputValueFlg", "False")},
        {"on", [&] {
           std::vector<Write> w = InEach(charts, "HorizonGraph Attribute", "Grp.InputValueFlg", "True");
           for (Write x : InEach(charts, "HorizonGraph Attribute", "Grp.InputValue", "25")) w.push_back(x);
           for (Write x : InEach(charts, "HorizonGraph Attribute", "Grp.InputValueText", "$任意値")) w.push_back(x);
           return w;
         }()}},
       "4,5", false},
      {"absolute_tolerance", p, Switch(tables, "SKmk Attribute", "IsAbs", true), "2-4", false},
      {"empty_once", p, Switch(tables, "SKmk Attribute", "IsKaraOnlyOne"), "2-4", false},
      {"tolerance_blank", p,
       {{"none", InEach(tables, "SKmk Attribute", "KikakuNullMode", "nmNone")},
        {"line", InEach(tables, "SKmk Attribute", "KikakuNullMode", "nmLine")}},
       "2-4", false},
      {"value_blank", p,
       {{"none", InEach({"LQN21002.ini", "LQN21003.ini"}, "Column Attribute SKmk 1", "NullMode", "nmNone")},
        {"line", InEach({"LQN21002.ini", "LQN21003.ini"}, "Column Attribute SKmk 1", "NullMode", "nmLine")},
        {"text", InEach({"LQN21002.ini", "LQN21003.ini"}, "Column Attribute SKmk 1", "NullMode", "nmString")}},
       "2,3", false},
      {"zero_sign", p,
       {{"none", InEach({"LQN21002.ini", "LQN21003.ini"}, "Column Attribute SKmk 3", "SaZeroPlusMinus", "stNone")},
        {"all", InEach({"LQN21002.ini", "LQN21003.ini"}, "Column Attribute SKmk 3", "SaZeroPlusMinus", "stAddAll")},
        {"zero", InEach({"LQN21002.ini", "LQN21003.ini"}, "Column Attribute SKmk 3", "SaZeroPlusMinus",
                        "stAddZeroOnly")}},
       "2,3", false},
      {"tolerance_zero_sign", p,
       {{"none", InEach(tables, "SKmkGrid Attribute", "KikakuUpZeroFugo", "kzNone")},
        {"minus", InEach(tables, "SKmkGrid Attribute", "KikakuUpZeroFugo", "kzMinusZero")},
        {"plus", InEach(tables, "SKmkGrid Attribute", "KikakuUpZeroFugo", "kzPlusZero")}},
       "2-4", false},
      {"second_measure", p, Switch({"LQN21002.ini", "LQN21003.ini"}, "Column Attribute SKmk 2", "Visible"), "2,3",
       false},
      {"second_difference", p, Switch({"LQN21003.ini"}, "Column Attribute SKmk 4", "Visible"), "3", false},
      {"tolerance_in_column", p, Switch({"LQN21003.ini", "LQN21004.ini"}, "SKmk Attribute", "IsDrawKikakuInColumn"),
       "3,4", false},
      {"difference_match", p,
       {{"normal", InEach({"LQN21002.ini", "LQN21004.ini"}, "Soukatsu Attribute", "CalMethod", "cmNormal")},
        {"match", InEach({"LQN21002.ini", "LQN21004.ini"}, "Soukatsu Attribute", "CalMethod", "cmSaMatch")}},
       "2,4", false},
      {"summary_absolute", p, Switch({"LQN21002.ini"}, "Soukatsu Attribute", "Is絶対値"), "2", false},
      {"summary_design", p, Switch({"LQN21002.ini"}, "Soukatsu Attribute", "Is設計値強制表示"), "2", false},
      {"half_summary", p, Switch({"LQN21004.ini"}, "Soukatsu Attribute", "IsHalfDraw"), "4", false},
      {"notes_with_points", p, Switch({"LQN21004.ini"}, "HorizonGraph Attribute", "Grid.BikoWithSkt"), "4", false},
      {"points_per_sheet", p, Values("LQN21003.ini", "Page Attribute 0", "Skt.Count", {"20", "10"}), "3", false},
      {"histogram_mean", p, Switch({"LQN21006.ini"}, "HorizonHistogram Attribute", "AveLine", true), "6", false},
      {"histogram_counts", p, Switch({"LQN21006.ini"}, "HorizonHistogram Attribute", "VDosu", true), "6", false},
      {"seals", p, Values("LQN21000.ini", "Inkan Attribute", "InkNum", {"4", "2"}), "2-5", false},
      {"seal_column", p, Switch({"LQN21000.ini"}, "Inkan Attribute", "Visible", true), "2-5", false},
      {"monochrome", p, Switch({"LQN21000.ini"}, "Common Setting", "MT"), "2-6", false},
  };
}

// LQN2000's pages: 4 総括表, 5 一覧表, 6 管理図表, 7 工程能力図, 8 度数表.
inline std::vector<Option> Options2000() {
  using namespace detail;
  const Plugin p = Plugin::LQN2000;
  const char* f = "LQN20000.ini";
  const char* form = "Form Information";
  return {
      // Chart labels and table rows.
      {"kinds", p, Values(f, form, "KikKij", {"3", "1", "2"}), "4-8", true},
      {"every_condition", p, Switch({f}, form, "AllJkn"), "4,5", true},
      {"free1", p, FreeLine2000("0", {"80", "95"}), "6-8", true, 2},
      {"free2", p, FreeLine2000("1", {"50", "70"}), "6-8", true, 2},
      {"free3", p, FreeLine2000("2", {"20", "10"}), "6-8", true, 2},
      {"free_values", p, Values(f, "Grp Line", "CalMode", {"0", "1"}), "6-8", true},
      {"free_signs", p, Switch({f}, "Grp Line", "HugouOn"), "6-8", true},
      {"colours", p, Values(f, "Common Setting", "KF", {"2", "1"}), "4-8", true},
      {"seal_title", p,
       {{"one_line", {{f, "Inkan Setting", "Ttl1", "$\"現場代理人\", \"\", \"\""}}},
        {"two_lines", {{f, "Inkan Setting", "Ttl1", "$\"現場\", \"代理人\", \"\""}}}},
       "4-8", true},
      {"mean_line", p, Switch({f}, form, "AveLine", true), "6-8", true},
      {"line_titles", p, Switch({f}, form, "KKJOOn"), "6-8", true},
      {"item_tolerances", p, Switch({"LQN20007.ini"}, "Form 67", "KmkKKJ"), "7", true},
      {"kinds_drawn", p,
       {{"both", {{f, "Grp Line", "KikOn", "True"}, {f, "Grp Line", "KijOn", "True"}}},
        {"limits", {{f, "Grp Line", "KikOn", "True"}, {f, "Grp Line", "KijOn", "False"}}}},
       "6-8", true},
      // Texts and lines elsewhere.
      {"chart_tolerances", p, Switch({f}, "Grp Line", "KKJVisible", true), "6-8", false},
      {"virtual_side", p, Switch({f}, "Grp Line", "KasouOn"), "6-8", false},
      {"histogram_limits", p, Switch({f}, form, "HstKKJ", true), "8", false},
      {"histogram_counts", p, Switch({"LQN20008.ini"}, "Form 67", "Hist.VDosu", true), "8", false},
      {"inspection", p, Switch({f}, form, "Kensa"), "4-8", false},
      {"second_difference", p, Switch({f}, form, "Sa2On"), "4-8", false},
      {"second_first", p, Switch({f}, form, "SaFlg"), "4-8", false},
      {"zero_difference", p, Switch({f}, form, "SaZero"), "4,5", false},
      {"summary_rows", p, Switch({f}, form, "Soukatsu"), "4,5", false},
      {"blank", p, Values(f, form, "Blank", {"0", "1", "2"}), "4,5", false},
      {"tolerance_blank", p, Values(f, form, "KKJBlank", {"0", "1", "2"}), "4,5", false},
      {"tolerance_per_point", p, Switch({f}, form, "SktKKJ"), "4,5", false},
      {"absolute_tolerance", p, Switch({f}, form, "KKJAbs", true), "4,5", false},
      {"empty_tolerance", p, Switch({f}, form, "KKJKara"), "4,5", false},
      {"upper_sign", p, Values(f, form, "UpFugo", {"0", "1", "2"}), "4,5", false},
      {"lower_sign", p, Values(f, form, "DwFugo", {"0", "1", "2"}), "4,5", false},
      {"zero_sign", p, Values(f, form, "UDFugo", {"0", "1", "2"}), "4,5", false},
      {"tolerance_values", p, Values(f, form, "CalKKJ", {"0", "1"}), "4-8", false},
      {"item_column", p, Switch({f}, form, "KmkColOn", true), "4,5", false},
      {"point_notes", p, Switch({f}, form, "SktBiko"), "5", false},
      {"sketch_seals", p, Switch({f}, form, "KTInk"), "4-8", false},
      {"work_name", p, Switch({f}, form, "KojOn", true), "4-8", false},
      {"status", p, Switch({f}, form, "Sts", true), "4-8", false},
      {"seals", p, Values(f, "Inkan Setting", "Num", {"3", "1"}), "4-8", false},
      {"seal_column", p, Switch({f}, "Inkan Setting", "InkOn", true), "4-8", false},
      {"item_width", p, Values("LQN20005.ini", "Form 67", "KmkWid", {"5", "9"}), "5", false},
      {"row_height", p, Values("LQN20005.ini", "Form 67", "GyoHei", {"2", "4"}), "5", false},
      {"monochrome", p, Switch({f}, "Common Setting", "MT"), "4-8", false},
  };
}

// A print of the table: its plug-in, data set, pages (and sheets of each,
// all when empty) and the choice of each option it sets apart from the
// shipped one (by index into the options).
struct Print {
  std::string name;
  Plugin plugin;
  const char* dataSet;
  std::string pages, sheets;
  std::vector<std::pair<size_t, size_t>> choices;  // option, choice
};

inline const char* PluginName(Plugin p) { return p == Plugin::LQN2100 ? "LQN2100" : "LQN2000"; }

inline const std::vector<Option>& OptionsOf(Plugin p) {
  static const std::vector<Option> a = Options2100(), b = Options2000();
  return p == Plugin::LQN2100 ? a : b;
}

// The pages of a page list such as "2-4,6", one by one.
inline std::set<int> PagesOf(const std::string& list) {
  std::set<int> pages;
  for (size_t at = 0; at < list.size();) {
    size_t end = list.find(',', at);
    if (end == std::string::npos) end = list.size();
    const std::string part = list.substr(at, end - at);
    const size_t dash = part.find('-');
    const int from = std::stoi(part), to = dash == std::string::npos ? from : std::stoi(part.substr(dash + 1));
    for (int n = from; n <= to; ++n) pages.insert(n);
    at = end + 1;
  }
  return pages;
}

inline std::string PageList(const std::set<int>& pages) {
  std::string list;
  for (int n : pages) list += (list.empty() ? "" : ",") + std::to_string(n);
  return list;
}

// Each option of the plug-in at each choice but the shipped one, with each
// data set. An option that moves labels prints alone, all sheets of its
// pages, at each of its choices but those only pairs need; the others
// share prints, up to kShared of them, each at another of its choices in
// turn, on the first sheet of their pages (what such an option changes in
// a table shows on every sheet).
constexpr size_t kShared = 8;

inline std::vector<Print> EachChoice(Plugin plugin, const std::vector<const char*>& dataSets) {
  std::vector<Print> prints;
  const std::vector<Option>& options = OptionsOf(plugin);
  const std::string prefix = std::string(PluginName(plugin)) + "_";
  for (const char* set : dataSets) {
    std::vector<std::pair<size_t, size_t>> shared;  // option, choice
    for (size_t o = 0; o < options.size(); ++o)
      for (size_t c = 1; c < options[o].choices.size(); ++c) {
        if (options[o].movesLabels && c >= options[o].alone) continue;
        if (!options[o].movesLabels) {
          shared.push_back({o, c});
          continue;
        }
        prints.push_back({prefix + options[o].name + "_" + options[o].choices[c].name + "_" + set, plugin, set,
                          options[o].pages, "", {{o, c}}});
      }
    // Rounds of prints, each option at most once a print, in the order of the table.
    for (size_t round = 0; !shared.empty(); ++round) {
      Print print{prefix + "options_" + std::to_string(round + 1) + "_" + set, plugin, set, "", "1", {}};
      std::set<int> pages;
      for (auto it = shared.begin(); it != shared.end() && print.choices.size() < kShared;) {
        const bool taken = std::any_of(print.choices.begin(), print.choices.end(),
                                       [&](const auto& choice) { return choice.first == it->first; });
        if (taken) {
          ++it;
          continue;
        }
        print.choices.push_back(*it);
        const std::set<int> more = PagesOf(options[it->first].pages);
        pages.insert(more.begin(), more.end());
        it = shared.erase(it);
      }
      print.pages = PageList(pages);
      prints.push_back(print);
    }
  }
  return prints;
}

// Prints that together set every pair of choices of every two options that
// move labels (but the pair of both shipped choices, which the print with
// the shipped settings sets), each print taking for each
// option the choice that sets the most pairs not yet set; the data sets
// take turns.
inline std::vector<Print> EveryPair(Plugin plugin, const std::vector<const char*>& dataSets) {
  const std::vector<Option>& all = OptionsOf(plugin);
  std::vector<size_t> labels;
  for (size_t o = 0; o < all.size(); ++o)
    if (all[o].movesLabels) labels.push_back(o);
  using Pair = std::tuple<size_t, size_t, size_t, size_t>;  // option, choice, later option, choice
  std::set<Pair> open;
  for (size_t i = 0; i < labels.size(); ++i)
    for (size_t j = i + 1; j < labels.size(); ++j)
      for (size_t a = 0; a < all[labels[i]].choices.size(); ++a)
        for (size_t b = 0; b < all[labels[j]].choices.size(); ++b)
          if (a != 0 || b != 0) open.insert({labels[i], a, labels[j], b});  // the shipped print sets the rest
  std::vector<Print> prints;
  while (!open.empty()) {
    std::map<size_t, size_t> set;
    const auto [o1, c1, o2, c2] = *open.begin();
    set[o1] = c1;
    set[o2] = c2;
    for (size_t o : labels) {
      if (set.count(o)) continue;
      size_t best = 0, most = 0;
      for (size_t c = 0; c < all[o].choices.size(); ++c) {
        size_t n = 0;
        for (const auto& [other, choice] : set)
          n += open.count(other < o ? Pair{other, choice, o, c} : Pair{o, c, other, choice});
        if (n > most) best = c, most = n;
      }
      set[o] = best;
    }
    for (auto i = set.begin(); i != set.end(); ++i)
      for (auto j = std::next(i); j != set.end(); ++j) open.erase({i->first, i->second, j->first, j->second});
    Print print{std::string(PluginName(plugin)) + "_pairs_" + std::to_string(prints.size() + 1), plugin,
                dataSets[prints.size() % dataSets.size()], "", "", {}};
    std::set<int> pages;
    for (const auto& [o, c] : set) {
      if (c != 0) print.choices.push_back({o, c});
      const std::set<int> more = PagesOf(all[o].pages);
      pages.insert(more.begin(), more.end());
    }
    print.pages = PageList(pages);
    prints.push_back(print);
  }
  return prints;
}

// Options set together as a user sets them, named "option=choice", with
// each data set, all sheets of their pages.
inline std::vector<Print> Together(Plugin plugin, const std::string& name,
                                   const std::vector<std::pair<std::string, std::string>>& settings,
                                   const std::vector<const char*>& dataSets) {
  const std::vector<Option>& options = OptionsOf(plugin);
  Print print{std::string(PluginName(plugin)) + "_" + name, plugin, "", "", "", {}};
  std::set<int> pages;
  for (const auto& [option, choice] : settings)
    for (size_t o = 0; o < options.size(); ++o)
      for (size_t c = 0; c < options[o].choices.size(); ++c)
        if (options[o].name == option && options[o].choices[c].name == choice) {
          print.choices.push_back({o, c});
          const std::set<int> more = PagesOf(options[o].pages);
          pages.insert(more.begin(), more.end());
        }
  print.pages = PageList(pages);
  std::vector<Print> prints;
  for (const char* set : dataSets) {
    prints.push_back(print);
    prints.back().name += std::string("_") + set;
    prints.back().dataSet = set;
  }
  return prints;
}

// The settings of a print, one line for a message: "free1=80 per_point=on".
inline std::string Describe(const Print& print) {
  std::string text;
  for (const auto& [o, c] : print.choices)
    text += std::string(text.empty() ? "" : " ") + OptionsOf(print.plugin)[o].name + "=" +
            OptionsOf(print.plugin)[o].choices[c].name;
  return text.empty() ? "as shipped" : text;
}

}  // namespace print_options
