// The model behind the folder tree: first-level nodes for a few folders of
// the file system (the home folder, the documents folder, "/"), each with
// the folders below it, listed lazily by Qt's file-system model and kept in
// the natural order of names. Dot-folders are left out, except those on the
// way to a first-level folder or to a folder the tree was asked to show.
// A folder whose path has no form in the system's paths (no CP932 form, or
// a "\" in a name) shows disabled: it cannot be chosen.
#pragma once

#include <QAbstractItemModel>
#include <QCollator>
#include <QPersistentModelIndex>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QFileSystemModel;

namespace folder_view_detail {

// Whether a Linux path at or below a folder leads through a dot-folder
// below that folder.
bool ThroughDotFolder(const QString& linuxPath, const QString& folder);

// Whether every name of a Linux path has a CP932 form that reads back as
// the same name and holds no "\".
bool Nameable(const QString& linuxPath);

// The folders of one file-system model in the natural order of names (no
// regard to case, digits by value) whatever the process's locale; no
// dot-folder but those on the way to a kept path.
class TFolderFilter : public QSortFilterProxyModel {
public:
  explicit TFolderFilter(QObject* parent);

  // Linux paths whose folders, and those above them, always show.
  void SetKept(const QStringList& paths);
  const QStringList& Kept() const { return kept_; }

protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override;
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
  QStringList kept_;
  QCollator names_;
};

// One first-level node: its label and folder.
struct TFolderPlace {
  QString label;
  QString linuxPath;
};

class TFolderSections : public QAbstractItemModel {
public:
  // A first-level node for each place, in that order; places that are no
  // folder are left out.
  TFolderSections(const std::vector<TFolderPlace>& places, bool readOnly, QObject* parent);
  ~TFolderSections() override;

  // The node of a Linux path below the first-level folder nearest to it;
  // dot-folders on the way are kept from then on.
  QModelIndex NodeOf(const QString& linuxPath);
  // The first-level node of a folder; invalid when it is none.
  QModelIndex FirstLevel(const QString& linuxPath) const;
  QString LinuxPathOf(const QModelIndex& node) const;
  void SetReadOnly(bool readOnly);

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  bool hasChildren(const QModelIndex& parent = {}) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // The first-level nodes are never renamed; disabled folders never chosen.
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  // Renaming: whether a folder may take the name (set by the tree).
  std::function<bool(const QModelIndex& node, const QString& name)> AcceptsName;

private:
  struct TSection {
    QString label, linuxPath;
    QFileSystemModel* files;
    TFolderFilter* filter;
    QPersistentModelIndex root;  // in filter
  };
  // The parent of the nodes of a proxy index: a node of a section's filter.
  struct TParent {
    int section;
    QPersistentModelIndex node;
  };
  // What a begun change of a section's filter became here.
  enum class TBegun { None, Rows, Reset };

  void Connect(int section);
  TParent* ParentOf(int section, const QModelIndex& filterNode) const;
  int SectionOf(const QModelIndex& index) const;
  QModelIndex FilterIndex(const QModelIndex& index) const;
  QModelIndex FromFilter(int section, const QModelIndex& filterNode) const;
  // Whether a node of the section's filter lies at or below its first-level folder.
  bool Inside(int section, const QModelIndex& filterNode) const;
  // Whether removing rows of a filter's node takes the section's folder away.
  bool TakesRoot(int section, const QModelIndex& parent, int first, int last) const;
  int NearestSection(const QString& linuxPath) const;

  std::vector<TSection> sections_;
  mutable std::map<std::pair<int, const void*>, std::unique_ptr<TParent>> parents_;
  std::vector<TBegun> begun_;
  struct TSaved {
    QModelIndex proxy;
    int section;
    QPersistentModelIndex node;
  };
  std::vector<TSaved> layout_;
};

}  // namespace folder_view_detail
