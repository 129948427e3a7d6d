/*
 * Builds the folder tree's model from one file-system model and one filtering, sorting proxy per
 * place, both owned as children. Each place's folder is presented as a first-level row. Every
 * deeper index carries a pointer to a shared TParent record naming its section and its parent's
 * filter node, which lets FilterIndex and FromFilter translate both ways. Connect relays each
 * filter's change signals as this model's own, pairing every begin with its end through the begun_
 * stack. NodeOf adds paths that pass through dot-folders to the filter's kept list so they appear.
 */
#include "lib/controls/FolderSections.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/ui/Text.h"

namespace folder_view_detail {

namespace {

// Whether path is folder or lies below it.
bool AtOrBelow(const QString& path, const QString& folder) {
  // "/" needs its own case because folder + "/" would give "//".
  if (folder == QLatin1String("/")) return path.startsWith(QLatin1Char('/'));
  // The added slash stops sibling prefixes from matching: "/home/ab" is not below "/home/a".
  return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

}  // namespace

bool ThroughDotFolder(const QString& linuxPath, const QString& folder) {
  // Only the names after the folder's part are tested, so the folder's own name never counts. For
  // example, folder "/home/u" and path "/home/u/.cache/x" give ".cache" and "x", which returns
  // true.
  const QStringList names = linuxPath.mid(folder.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
  return std::any_of(names.begin(), names.end(), [](const QString& name) { return name.startsWith(QLatin1Char('.')); });
}

bool Nameable(const QString& linuxPath) {
  for (const QString& name : linuxPath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (name.contains(QLatin1Char('\\'))) return false;
    const std::optional<std::string> cp932 = rtl::ui::ExactCp932(name);
    // A name must survive the round trip; one with no CP932 form, or whose form reads back
    // differently, makes the whole path unnameable.
    if (!cp932 || rtl::ui::ToQString(*cp932) != name) return false;
  }
  return true;
}

// --- TFolderFilter ----------------------------------------------------------

TFolderFilter::TFolderFilter(QObject* parent)
    : QSortFilterProxyModel(parent), names_(QLocale(QLocale::Japanese, QLocale::Japan)) {
  // Numeric mode sorts "dir2" before "dir10".
  names_.setNumericMode(true);
  names_.setCaseSensitivity(Qt::CaseInsensitive);
}

void TFolderFilter::SetKept(const QStringList& paths) {
  // An equal list returns early, so no re-filtering happens.
  if (paths == kept_) return;
  kept_ = paths;
  invalidateFilter();
}

bool TFolderFilter::filterAcceptsRow(int row, const QModelIndex& parent) const {
  const QModelIndex node = sourceModel()->index(row, 0, parent);
  // Only dot-named entries can be hidden. One stays when a kept path is at or below it. For
  // example, kept "/home/u/.config/app" keeps "/home/u/.config".
  if (!node.data(QFileSystemModel::FileNameRole).toString().startsWith(QLatin1Char('.'))) return true;
  const QString path = static_cast<const QFileSystemModel*>(sourceModel())->filePath(node);
  for (const QString& kept : kept_)
    if (AtOrBelow(kept, path)) return true;
  return false;
}

bool TFolderFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const QString a = left.data(QFileSystemModel::FileNameRole).toString();
  const QString b = right.data(QFileSystemModel::FileNameRole).toString();
  const int order = names_.compare(a, b);
  // Names the collator finds equal, such as ones differing only in case, fall back to QString
  // order, so the sort stays strict.
  return order != 0 ? order < 0 : a < b;
}

// --- TFolderSections --------------------------------------------------------

TFolderSections::TFolderSections(const std::vector<TFolderPlace>& places, bool readOnly, QObject* parent)
    : QAbstractItemModel(parent) {
  for (const TFolderPlace& place : places) {
    const QString path = QDir::cleanPath(place.linuxPath);
    // Places whose cleaned path is not absolute or is not an existing folder get no section.
    if (!QDir::isAbsolutePath(path) || !QFileInfo(path).isDir()) continue;
    TSection section{place.label, path, new QFileSystemModel(this), nullptr, {}};
    // Only folders, hidden ones included so the filter decides on dot-folders; "." and ".." are
    // left out.
    section.files->setFilter(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    section.files->setReadOnly(readOnly);
    section.files->setRootPath(path);
    section.filter = new TFolderFilter(this);
    // The section's own path is kept, so dot-folders on the way down to it stay visible.
    section.filter->SetKept({path});
    section.filter->setSourceModel(section.files);
    section.filter->sort(0);
    section.root = section.filter->mapFromSource(section.files->index(path));
    if (!section.root.isValid()) continue;
    sections_.push_back(section);
    // The lambdas in Connect capture the section's index, so sections_ must only ever grow at its
    // end.
    Connect(static_cast<int>(sections_.size()) - 1);
  }
}

TFolderSections::~TFolderSections() = default;

// Changes of a section's filter, told as changes of its nodes here; those
// above the section's folder are none of the tree's, but the folder's own
// going away empties the section.
void TFolderSections::Connect(int s) {
  TFolderFilter* filter = sections_[s].filter;
  connect(filter, &QAbstractItemModel::dataChanged, this,
          [this, s](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
            // Only column-0 changes inside the section pass. The range end is taken at column 0
            // because this model has one column.
            if (from.column() > 0 || !Inside(s, from)) return;
            emit dataChanged(FromFilter(s, from), FromFilter(s, to.siblingAtColumn(0)), roles);
          });
  connect(filter, &QAbstractItemModel::rowsAboutToBeInserted, this,
          [this, s](const QModelIndex& parent, int first, int last) {
            const bool inside = Inside(s, parent);
            if (inside) beginInsertRows(FromFilter(s, parent), first, last);
            // Every about-to signal pushes one entry, and its matching done signal pops it. The
            // end call therefore fires only when a begin was emitted.
            begun_.push_back(inside ? TBegun::Rows : TBegun::None);
          });
  connect(filter, &QAbstractItemModel::rowsInserted, this, [this] {
    const TBegun begun = begun_.back();
    begun_.pop_back();
    if (begun == TBegun::Rows) endInsertRows();
  });
  connect(filter, &QAbstractItemModel::rowsAboutToBeRemoved, this,
          [this, s](const QModelIndex& parent, int first, int last) {
            TBegun begun = TBegun::None;
            if (Inside(s, parent)) {
              beginRemoveRows(FromFilter(s, parent), first, last);
              begun = TBegun::Rows;
            } else if (TakesRoot(s, parent, first, last)) {
              beginResetModel();
              begun = TBegun::Reset;
            }
            begun_.push_back(begun);
          });
  connect(filter, &QAbstractItemModel::rowsRemoved, this, [this] {
    const TBegun begun = begun_.back();
    begun_.pop_back();
    if (begun == TBegun::Rows) endRemoveRows();
    if (begun != TBegun::Reset) return;
    // Each TParent record holds filter nodes from before the reset, so all are dropped; indexes
    // pointing into them are invalid after the reset anyway.
    parents_.clear();
    endResetModel();
  });
  connect(filter, &QAbstractItemModel::layoutAboutToBeChanged, this, [this, s] {
    emit layoutAboutToBeChanged();
    // Persistent indexes of this section are saved with their filter node. The filter moves that
    // QPersistentModelIndex through its relayout, and layoutChanged maps it back.
    for (const QModelIndex& proxy : persistentIndexList())
      if (SectionOf(proxy) == s) layout_.push_back({proxy, s, FilterIndex(proxy)});
  });
  connect(filter, &QAbstractItemModel::layoutChanged, this, [this] {
    for (const TSaved& saved : layout_)
      changePersistentIndex(saved.proxy, saved.node.isValid() ? FromFilter(saved.section, saved.node) : QModelIndex());
    layout_.clear();
    emit layoutChanged();
  });
  connect(filter, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
  connect(filter, &QAbstractItemModel::modelReset, this, [this] {
    parents_.clear();
    endResetModel();
  });
}

TFolderSections::TParent* TFolderSections::ParentOf(int section, const QModelIndex& filterNode) const {
  const void* key = sections_[section].filter->mapToSource(filterNode).internalPointer();
  // The key is the file-system model's internal pointer for the folder, so the same folder finds
  // the same record after re-sorts. A record lives in parents_ until a reset and is shared by all
  // of the folder's child indexes.
  std::unique_ptr<TParent>& parent = parents_[{section, key}];
  if (!parent) parent = std::make_unique<TParent>();
  // A node of the file system may take the place of one gone.
  parent->section = section;
  parent->node = filterNode;
  return parent.get();
}

int TFolderSections::SectionOf(const QModelIndex& index) const {
  const auto* parent = static_cast<const TParent*>(index.internalPointer());
  // A first-level index has a null pointer, and its row is its section.
  return parent ? parent->section : index.row();
}

QModelIndex TFolderSections::FilterIndex(const QModelIndex& index) const {
  if (!index.isValid()) return {};
  const auto* parent = static_cast<const TParent*>(index.internalPointer());
  // A first-level index maps to the section's folder; any other index maps to the row-th child of
  // its parent's filter node.
  if (!parent) return sections_[index.row()].root;
  if (!parent->node.isValid()) return {};
  return sections_[parent->section].filter->index(index.row(), 0, parent->node);
}

QModelIndex TFolderSections::FromFilter(int section, const QModelIndex& filterNode) const {
  if (!filterNode.isValid()) return {};
  // The section's folder becomes the first-level row, not a child of its filter parent.
  if (filterNode == sections_[section].root) return createIndex(section, 0, nullptr);
  return createIndex(filterNode.row(), 0, ParentOf(section, filterNode.parent()));
}

bool TFolderSections::Inside(int section, const QModelIndex& filterNode) const {
  const QPersistentModelIndex& root = sections_[section].root;
  // Walks up from the node; anything above the folder or in another branch is outside.
  for (QModelIndex node = filterNode; node.isValid(); node = node.parent())
    if (node == root) return true;
  return false;
}

bool TFolderSections::TakesRoot(int section, const QModelIndex& parent, int first, int last) const {
  // Checks the folder and each of its ancestors. For example, removing rows 2 to 4 under "/home"
  // while "/home/u" is row 3 returns true.
  for (QModelIndex node = sections_[section].root; node.isValid(); node = node.parent())
    if (node.parent() == parent && node.row() >= first && node.row() <= last) return true;
  return false;
}

int TFolderSections::NearestSection(const QString& linuxPath) const {
  int nearest = -1;
  // The longest matching folder wins: with sections "/" and "/home/u", the path "/home/u/doc"
  // picks the second.
  for (int s = 0; s < static_cast<int>(sections_.size()); ++s)
    if (AtOrBelow(linuxPath, sections_[s].linuxPath) &&
        (nearest < 0 || sections_[s].linuxPath.size() > sections_[nearest].linuxPath.size()))
      nearest = s;
  return nearest;
}

QModelIndex TFolderSections::NodeOf(const QString& linuxPath) {
  const QString path = QDir::cleanPath(linuxPath);
  const int s = NearestSection(path);
  // A path below no section has no node.
  if (s < 0) return {};
  TSection& section = sections_[s];
  // Filtering anew is kept for the paths that need it: it puts off the
  // tree's listing of what it expands until it is laid out again.
  if (ThroughDotFolder(path, section.linuxPath) && !section.filter->Kept().contains(path))
    section.filter->SetKept(QStringList(section.filter->Kept()) << path);
  return FromFilter(s, section.filter->mapFromSource(section.files->index(path)));
}

QModelIndex TFolderSections::FirstLevel(const QString& linuxPath) const {
  const QString path = QDir::cleanPath(linuxPath);
  for (int s = 0; s < static_cast<int>(sections_.size()); ++s)
    if (sections_[s].linuxPath == path) return createIndex(s, 0, nullptr);
  return {};
}

QString TFolderSections::LinuxPathOf(const QModelIndex& node) const {
  if (!node.isValid()) return {};
  const TSection& section = sections_[SectionOf(node)];
  return section.files->filePath(section.filter->mapToSource(FilterIndex(node)));
}

void TFolderSections::SetReadOnly(bool readOnly) {
  for (TSection& section : sections_) section.files->setReadOnly(readOnly);
}

QModelIndex TFolderSections::index(int row, int column, const QModelIndex& parent) const {
  // The model has one column.
  if (row < 0 || column != 0) return {};
  if (!parent.isValid())
    return row < static_cast<int>(sections_.size()) ? createIndex(row, 0, nullptr) : QModelIndex();
  const QModelIndex node = FilterIndex(parent);
  const int s = SectionOf(parent);
  // Rows past the filter's count under the parent are invalid.
  if (!node.isValid() || row >= sections_[s].filter->rowCount(node)) return {};
  return createIndex(row, 0, ParentOf(s, node));
}

QModelIndex TFolderSections::parent(const QModelIndex& child) const {
  const auto* parent = child.isValid() ? static_cast<const TParent*>(child.internalPointer()) : nullptr;
  // First-level rows, and rows whose parent node has gone, report no parent.
  if (!parent || !parent->node.isValid()) return {};
  return FromFilter(parent->section, parent->node);
}

int TFolderSections::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid()) return static_cast<int>(sections_.size());
  const QModelIndex node = FilterIndex(parent);
  return node.isValid() ? sections_[SectionOf(parent)].filter->rowCount(node) : 0;
}

int TFolderSections::columnCount(const QModelIndex&) const { return 1; }

bool TFolderSections::hasChildren(const QModelIndex& parent) const {
  if (!parent.isValid()) return !sections_.empty();
  const QModelIndex node = FilterIndex(parent);
  return node.isValid() && sections_[SectionOf(parent)].filter->hasChildren(node);
}

bool TFolderSections::canFetchMore(const QModelIndex& parent) const {
  const QModelIndex node = FilterIndex(parent);
  return node.isValid() && sections_[SectionOf(parent)].filter->canFetchMore(node);
}

void TFolderSections::fetchMore(const QModelIndex& parent) {
  const QModelIndex node = FilterIndex(parent);
  if (node.isValid()) sections_[SectionOf(parent)].filter->fetchMore(node);
}

QVariant TFolderSections::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const bool firstLevel = !index.internalPointer();
  const TSection& section = sections_[SectionOf(index)];
  // A non-empty label replaces the display text of the first-level row only.
  if (firstLevel && role == Qt::DisplayRole && !section.label.isEmpty()) return section.label;
  return section.filter->data(FilterIndex(index), role);
}

Qt::ItemFlags TFolderSections::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = sections_[SectionOf(index)].filter->flags(FilterIndex(index));
  // First-level rows cannot be renamed, and a path that is not Nameable is neither enabled,
  // selectable nor editable.
  if (!index.internalPointer()) f &= ~Qt::ItemIsEditable;
  if (!Nameable(LinuxPathOf(index))) f &= ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
  return f;
}

bool TFolderSections::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || !(flags(index) & Qt::ItemIsEditable)) return false;
  // AcceptsName is asked only for EditRole and only when set. The filter's setData then passes the
  // change to the file-system model, which renames the folder.
  if (role == Qt::EditRole && AcceptsName && !AcceptsName(index, value.toString())) return false;
  return sections_[SectionOf(index)].filter->setData(FilterIndex(index), value, role);
}

}  // namespace folder_view_detail
