/*
 * Keeps a nested ini text as a tree of sections. ParseLines walks the lines once: for each deeper
 * header it enters the child that FindOrAddPath finds or makes, and at a header that is not deeper
 * it returns to its caller. Each section keeps a snapshot of its own lines and of its non-empty
 * children, taken by SetModified(false), and Modified compares against that snapshot, so direct
 * edits of Lines count as changes. The root's Lines hold the whole file text, which is rebuilt
 * from the sections when modified.
 */
#include "lib/foundation/TreeIni.h"

#include <algorithm>
#include <cstdio>

#include "platform/files/AtomicFile.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Path.h"
#include "platform/profile/ProfileText.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"

namespace {

bool IsHeader(std::string_view line) { return rtl::IsProfileHeader(line); }

// Number of lines before the first header.
int LinesBeforeFirstHeader(const rtl::TStringList& lines) {
  int n = 0;
  while (n < lines.Count() && !IsHeader(lines[n])) ++n;
  return n;
}

// The non-empty "\"-separated names of a path. A "\" byte separates only
// where it is not the second byte of a character.
std::vector<std::string> PathNames(std::string_view path) {
  std::vector<std::string> names;
  size_t start = 0;
  for (size_t at = path.find('\\'); at != std::string_view::npos; at = path.find('\\', at + 1)) {
    // A "\" that is the second byte of a double-byte character belongs to the name; empty names
    // are dropped, so "\A\\B" gives A and B.
    if (rtl::IsTrailByteAt(path, at)) continue;
    if (at > start) names.emplace_back(path.substr(start, at - start));
    start = at + 1;
  }
  if (start < path.size()) names.emplace_back(path.substr(start));
  return names;
}

// The extension of the file name in a Windows-form path is ".ini", letter case ignored.
bool IsIniFile(std::string_view fileName) {
  size_t nameStart = 0;
  for (size_t i = 0; i < fileName.size();) {
    size_t len = rtl::CharLenAt(fileName, i);
    // Only a single-byte separator starts the name, so a dot in a folder name is no extension:
    // "x.ini\y" is not an ini file.
    if (len == 1 && (fileName[i] == '\\' || fileName[i] == '/')) nameStart = i + 1;
    i += len;
  }
  size_t dot = fileName.rfind('.');  // "." (0x2E) is never a trail byte
  return dot != std::string_view::npos && dot >= nameStart && rtl::SameText(fileName.substr(dot), ".ini");
}

void CreateFolderOf(std::string_view fileName) {
  std::string folder = rtl::ExtractFilePath(fileName);
  if (!folder.empty() && !rtl::ForceDirectories(folder))
    throw rtl::EInOutError("Cannot create folder " + folder);
}

}  // namespace

TTreeIniItem::~TTreeIniItem() { Clear(); }

TTreeIniItem* TTreeIniItem::FindChild(std::string_view name) const { return FindChildByKey(rtl::UpperCase(name)); }

TTreeIniItem* TTreeIniItem::FindChildByKey(const std::string& key) const {
  // Rebuilt when a child was freed, or when slots were added by anything but FindOrAddPath, which
  // keeps the index current itself.
  if (childIndexStale_ || indexedSlots_ != Items.size()) {
    childIndex_.clear();
    for (TExtListItem* item : Items)
      if (auto* child = static_cast<TTreeIniItem*>(item)) childIndex_.try_emplace(rtl::UpperCase(child->Name), child);
    childIndexStale_ = false;
    indexedSlots_ = Items.size();
  }
  const auto it = childIndex_.find(key);
  return it == childIndex_.end() ? nullptr : it->second;
}

bool TTreeIniItem::Modified() const {
  // Comparing the non-empty children catches a section gaining its first line or losing its last,
  // while sections that lookups create empty change nothing.
  if (modified_ || OwnLinesChanged() || ChildrenWithContent() != savedChildren_) return true;
  for (TExtListItem* item : Items)
    if (item && static_cast<TTreeIniItem*>(item)->Modified()) return true;
  return false;
}

void TTreeIniItem::SetModified(bool value) {
  modified_ = value;
  if (!value) {
    // For the root, only the lines before the first header go into the snapshot, since its Lines
    // also hold the sections' text.
    savedLines_.assign(Lines.begin(), Lines.begin() + OwnLineCount());
    savedChildren_ = ChildrenWithContent();
  }
  for (TExtListItem* item : Items)
    if (item) static_cast<TTreeIniItem*>(item)->SetModified(value);
}

std::string TTreeIniItem::GetPath() const {
  return Parent ? Parent->GetPath() + "\\" + Name : std::string();
}

void TTreeIniItem::MergeLines(const rtl::TStringList& lines) {
  int index = 0;
  ParseLines(lines, index, 0, Depth);
}

void TTreeIniItem::ReplaceLines(const rtl::TStringList& lines) {
  // Only the root keeps the whole text in Lines; sections get their entries back from the parse.
  Clear();
  if (!Parent) Lines.Assign(lines);
  int index = 0;
  ParseLines(lines, index, kReplace, Depth);
  Changed();
}

void TTreeIniItem::ParseLines(const rtl::TStringList& lines, int& index, int flags, int base) {
  bool replace = flags & kReplace;
  if (replace && Parent) Lines.Clear();
  while (index < lines.Count()) {
    const std::string& line = lines[index];
    if (auto header = rtl::ParseProfileHeader(line)) {
      // A header ends this level unless base plus its column exceeds this section's depth, so each
      // recursion takes only deeper headers.
      if (base + header->Column <= Depth) return;
      ++index;
      // A header without a name names no section; its lines stay where they are.
      if (TTreeIniItem* child = FindOrAddPath(header->Name); child != this) child->ParseLines(lines, index, flags, base);
      continue;
    }
    ++index;
    std::string entry = rtl::Trim(line);
    // With kOnlyModified, an entry is dropped unless this section or one below it is modified at
    // that point.
    if (entry.empty() || ((flags & kOnlyModified) && !Modified())) continue;
    if (!replace)
      MergeEntry(entry);
    else if (Parent)  // the root's Lines already hold the whole text
      Lines.Add(std::move(entry));
  }
}

TExtListItem* TTreeIniItem::CreateItem(int) {
  auto* item = new TTreeIniItem;
  item->Parent = this;
  item->Depth = Depth + 1;
  return item;
}

void TTreeIniItem::FreeItem(int index) {
  if (Items[index]) childIndexStale_ = true;
  TExtList::FreeItem(index);
}

TTreeIniItem* TTreeIniItem::FindOrAddPath(std::string_view path) {
  TTreeIniItem* item = this;
  for (std::string& name : PathNames(path)) {
    std::string key = rtl::UpperCase(name);
    TTreeIniItem* child = item->FindChildByKey(key);
    if (!child) {
      // A new slot enters the index directly and indexedSlots_ moves along with it, so the Add
      // forces no rebuild.
      child = item->Child(item->Add());
      item->childIndex_.emplace(std::move(key), child);
      item->indexedSlots_ = item->Items.size();
    }
    // Reassigned on a match too, so the section takes the spelling of the latest path that reached
    // it.
    child->Name = std::move(name);
    item = child;
  }
  return item;
}

void TTreeIniItem::NameSources(const std::string& file) {
  std::string path = GetPath();
  Lines.Source = {file, path.empty() ? path : path.substr(1), std::string()};
  for (TExtListItem* item : Items)
    if (item) static_cast<TTreeIniItem*>(item)->NameSources(file);
}

void TTreeIniItem::AppendWritten(rtl::TStringList& out) const {
  if (!HasContent()) return;
  std::string indent(static_cast<size_t>(Depth > 0 ? Depth - 1 : 0), ' ');
  out.Add(indent + "[" + Name + "]");
  for (const std::string& line : Lines)
    if (!line.empty()) out.Add(indent + line);
  out.Add(std::string());
  AppendChildrenWritten(out);
}

void TTreeIniItem::AppendChildrenWritten(rtl::TStringList& out) const {
  for (TExtListItem* item : Items)
    if (item) static_cast<TTreeIniItem*>(item)->AppendWritten(out);
}

bool TTreeIniItem::HasContent() const { return Lines.Count() > 0 || !ChildrenWithContent().empty(); }

std::vector<const TTreeIniItem*> TTreeIniItem::ChildrenWithContent() const {
  std::vector<const TTreeIniItem*> children;
  for (TExtListItem* item : Items) {
    auto* child = static_cast<const TTreeIniItem*>(item);
    if (child && child->HasContent()) children.push_back(child);
  }
  return children;
}

int TTreeIniItem::OwnLineCount() const { return Parent ? Lines.Count() : LinesBeforeFirstHeader(Lines); }

bool TTreeIniItem::OwnLinesChanged() const {
  // The size test comes first, so std::equal never reads past the end of Lines.
  return static_cast<size_t>(OwnLineCount()) != savedLines_.size() ||
         !std::equal(savedLines_.begin(), savedLines_.end(), Lines.begin());
}

void TTreeIniItem::MergeEntry(const std::string& entry) {
  size_t eq = entry.find('=');
  bool named = eq != std::string::npos && eq >= 1;
  // In a section, a named entry sets its value, and a plain line is added only when IndexOf does
  // not find it.
  if (Parent) {
    if (named)
      Lines.SetValue(std::string_view(entry).substr(0, eq), std::string_view(entry).substr(eq + 1));
    else if (Lines.IndexOf(entry) < 0)
      Lines.Add(entry);
    return;
  }
  // At the root only the lines before the first header are its own.
  int own = LinesBeforeFirstHeader(Lines);
  for (int i = 0; i < own; ++i) {
    const std::string& line = Lines[i];
    size_t lineEq = line.find('=');
    // Names are compared without letter case, and a match replaces the whole line.
    if (!named && rtl::SameText(line, entry)) return;
    if (named && lineEq != std::string::npos && rtl::SameText(line.substr(0, lineEq), entry.substr(0, eq))) {
      Lines.Put(i, entry);
      return;
    }
  }
  // With two own lines, "k=v" goes to index 2, after them, and "note" goes to index 0.
  Lines.Insert(named ? own : 0, entry);
}

TTreeIni::TTreeIni(std::string fileName) : CurrentName(fileName), FileName(std::move(fileName)) {
  if (!FileName.empty()) LoadFromFile(FileName, 3);
}

TTreeIni::~TTreeIni() {
  if (CurrentName.empty()) return;
  // The message itself may fail (no memory left to convert the name): then
  // the failure it met is said.
  try {
    // No exception may leave the destructor, so each failure is reported and swallowed.
    try {
      if (Modified()) SaveToFile(CurrentName, 0);
    } catch (const rtl::Exception& e) {
      std::fprintf(stderr, "Settings file %s was not saved: %s\n", rtl::Cp932ToUtf8(CurrentName).c_str(),
                   e.MessageUtf8().c_str());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Settings file was not saved: %s\n", e.what());
  }
}

TExtStringList& TTreeIni::GetValues() {
  if (!Modified()) return Lines;
  // Everything after the root's own lines is regenerated from the sections, so edits to their
  // lists show in the text.
  for (int n = LinesBeforeFirstHeader(Lines); Lines.Count() > n;) Lines.Delete(Lines.Count() - 1);
  AppendChildrenWritten(Lines);
  return Lines;
}

void TTreeIni::LoadFromFile(std::string_view fileName, int mode) {
  std::string name = fileName.empty() ? FileName : std::string(fileName);
  if (rtl::FileExists(name)) {
    TExtStringList text;
    if (IsIniFile(name))
      text.SetText(rtl::ReadWholeFile(rtl::ToLinuxPath(name), rtl::kSettingsFileBound).value_or(std::string()));
    else
      text.LoadFromBinFile(name);
    if (mode >= 2) {
      ReplaceLines(text);
    } else {
      // Merging first takes the file text as the root's whole text; the parse at base 0 then
      // merges the entries into the sections.
      Lines.Assign(text);
      int index = 0;
      ParseLines(text, index, mode == 1 ? kOnlyModified : 0, 0);
    }
    if (mode == 3) {
      // The loaded state becomes the unmodified baseline only for a file already known, or when
      // nothing is saved on freeing.
      if (rtl::SameText(name, FileName) || rtl::SameText(name, CurrentName) || CurrentName.empty())
        SetModified(false);
      FileName = name;
      if (!CurrentName.empty()) CurrentName = name;
    }
    NameSources(rtl::ExtractFileName(name));
  }
  if (FileName.empty()) {
    FileName = name;
    SetModified(false);
  }
}

void TTreeIni::SaveToFile(std::string_view fileName, int mode) {
  TExtStringList& text = GetValues();
  std::string name = fileName.empty() ? FileName : std::string(fileName);
  // Modes 1 and 2 always write; mode 0 writes only when modified or when the target is not
  // FileName.
  bool needed = Modified() || !rtl::SameText(name, FileName) || mode != 0;
  // An empty text creates no file but does overwrite one that exists.
  if (!name.empty() && needed && (text.Count() > 0 || rtl::FileExists(name))) {
    CreateFolderOf(name);
    if (IsIniFile(name))
      rtl::WriteFileAtomic(rtl::ToLinuxPath(name), text.Text());
    else
      text.WriteBinFile(name, true);
  }
  if (mode == 2) return;
  // When CurrentName names another file, the tree stays modified and CurrentName then moves to the
  // new name, so the tree is written there again on UpdateFile or when freed.
  if (CurrentName.empty() || rtl::SameText(CurrentName, name)) SetModified(false);
  FileName = name;
  if (!CurrentName.empty()) CurrentName = FileName;
  if (FileName.empty()) SetModified(false);
}

void TTreeIni::UpdateFile() {
  if (!CurrentName.empty() && Modified()) SaveToFile(CurrentName, 0);
}

std::string TTreeIni::ReadString(std::string_view path, std::string_view key, std::string_view def) {
  // A missing section is created empty, which does not make the tree modified.
  return GetSection(path).ReadString(key, def);
}

bool TTreeIni::ReadBool(std::string_view path, std::string_view key, bool def) {
  return GetSection(path).ReadBool(key, def);
}

void TTreeIni::ReadSectionValues(std::string_view path, rtl::TStringList& list) {
  list.Clear();
  for (const std::string& line : GetSection(path)) {
    size_t eq = line.find('=');
    if (eq != std::string::npos && eq >= 1) list.Add(line);
  }
}
