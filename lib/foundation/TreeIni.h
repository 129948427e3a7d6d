// Tree-ini files: ini-like texts whose sections nest by the indentation of
// their headers, held in memory as a tree of sections and saved back when
// they changed. ".ini" files are text; any other extension is the packed
// string-list file, written rotated.
//
// Text format: a header line is one whose first and last non-blank
// characters are "[" and "]"; its depth is the depth the parse started on
// plus the column of the "[". A deeper header opens a child of the current
// section, any other header closes sections until one is deeper. Other
// non-blank lines are the entries of the current section, stored trimmed;
// those before the first header belong to the root. Sections are written as
// depth - 1 blanks and "[name]", their non-empty lines indented alike, one
// empty line, then their children.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lib/foundation/ExtList.h"
#include "lib/foundation/ExtStringList.h"

class TTreeIniItem : public TExtList {
public:
  // Flags of ParseLines.
  enum : int { kReplace = 1, kOnlyModified = 2 };

  std::string Name;
  int Depth = 0;  // 0 for the root
  TTreeIniItem* Parent = nullptr;
  TExtStringList Lines;

  ~TTreeIniItem() override;

  // The child at index, created when missing.
  TTreeIniItem* Child(int index) { return static_cast<TTreeIniItem*>(GetItem(index)); }
  // The first child whose name equals name, letter case ignored; nullptr.
  // Children are indexed by name (a child's Name changes only by the lookups,
  // which keep the letters), so a lookup costs the same for any number of them.
  TTreeIniItem* FindChild(std::string_view name) const;

  // The item or a section below it changed since it was last marked
  // unmodified: a change of Lines, a section with lines added or removed, or
  // an explicit Changed or SetModified(true). Sections that lookups create
  // empty do not count.
  bool Modified() const;
  // Sets the state of this item and every section below it.
  virtual void SetModified(bool value);
  void Changed() override { modified_ = true; }

  // "\name" for every level below the root; "" for the root.
  std::string GetPath() const;
  // The item's lines.
  virtual TExtStringList& GetValues() { return Lines; }

  // Lines merged into this section and those below it: "name=value" lines set
  // their value, other lines are added when not present.
  void MergeLines(const rtl::TStringList& lines);
  // Every section below dropped, then the lines parsed in replace mode.
  void ReplaceLines(const rtl::TStringList& lines);
  // Parses lines from index into this section until a header that is not
  // deeper than it; base is the depth of the section the parse started on.
  void ParseLines(const rtl::TStringList& lines, int& index, int flags, int base);

protected:
  TExtListItem* CreateItem(int index) override;
  void FreeItem(int index) override;

  // The section at a "\"-separated path below this item, each found or created
  // child taking the spelling of the path.
  TTreeIniItem* FindOrAddPath(std::string_view path);
  // The sections below this item in the written form.
  void AppendChildrenWritten(rtl::TStringList& out) const;
  // FindChild by the upper-cased name.
  TTreeIniItem* FindChildByKey(const std::string& key) const;
  // Names file and each section's path as the Source of its Lines, for this
  // item and every section below it.
  void NameSources(const std::string& file);

private:
  void AppendWritten(rtl::TStringList& out) const;
  bool HasContent() const;
  std::vector<const TTreeIniItem*> ChildrenWithContent() const;
  // The lines that belong to this item itself: the first OwnLineCount of
  // Lines (the root's Lines hold the whole text).
  int OwnLineCount() const;
  bool OwnLinesChanged() const;
  void MergeEntry(const std::string& entry);

  // The index of the children by upper-cased name, rebuilt when a child
  // that it may hold was freed or slots were made outside the lookups.
  mutable std::unordered_map<std::string, TTreeIniItem*> childIndex_;
  mutable bool childIndexStale_ = false;
  mutable size_t indexedSlots_ = 0;  // the number of slots the index covers

  bool modified_ = false;
  std::vector<std::string> savedLines_;
  std::vector<const TTreeIniItem*> savedChildren_;
};

class TTreeIni : public TTreeIniItem {
public:
  // Remembers the name as CurrentName and FileName and loads it in mode 3 when not empty.
  explicit TTreeIni(std::string fileName = std::string());
  // Saves to CurrentName in mode 0 when modified; a failure is reported on stderr.
  ~TTreeIni() override;

  std::string CurrentName;  // where the file is saved when freed
  std::string FileName;     // the file last loaded or saved

  // The whole file text, rebuilt from the sections when modified. The root's
  // own lines (those before the first header) are always kept.
  TExtStringList& GetValues() override;

  // Modes: 0 merge, 1 merge into modified sections only, 2 replace, 3 replace
  // and adopt the file. An empty name means FileName. A missing file loads
  // nothing; a damaged packed file throws EInOutError.
  void LoadFromFile(std::string_view fileName, int mode);
  // Modes: 0 only when modified or saved under another name, 1 always,
  // 2 write a copy. The folder is created when missing. A failure throws EInOutError.
  void SaveToFile(std::string_view fileName, int mode);
  // Saves to CurrentName when modified; a failure throws EInOutError.
  void UpdateFile();

  // The section at a path ("Form Information", "\A\B"), created when missing.
  TTreeIniItem* FindOrAddItem(std::string_view path) { return FindOrAddPath(path); }
  TExtStringList& GetSection(std::string_view path) { return FindOrAddItem(path)->Lines; }

  std::string ReadString(std::string_view path, std::string_view key, std::string_view def);
  bool ReadBool(std::string_view path, std::string_view key, bool def);
  // The list is cleared and takes every "name=value" line of the section.
  void ReadSectionValues(std::string_view path, rtl::TStringList& list);
};
