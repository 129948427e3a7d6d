// The folder tree of the seal dialogs: the home folder, the documents folder
// (where the desktop names one apart from the home folder) and "/" as the
// first-level nodes, each with the folders below it, on Qt's tree view over
// Qt's file-system model, which lists each folder lazily as it is expanded,
// watches the folders shown and renames. Names show whole, the tree
// scrolling sideways where they are wider than it. Names are in natural order:
// without regard to case, digits by value. Dot-folders do not show, unless
// the way to a folder the tree was asked to show leads through them.
//
// Paths go in and out in the system's Windows form (CP932, "\"-separated,
// rtl::ToLinuxPath and rtl::FromLinuxPath); the chosen folder comes back with
// a trailing "\". Folders whose paths no such path can name (no CP932 form,
// or a "\" in a name) show disabled and cannot be chosen. Network paths
// ("\\server\share") cannot be shown: SetPath refuses them with OnErrPath.
#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QTreeView>
#include <functional>
#include <string>

class QLabel;

namespace folder_view_detail {
class TFolderSections;
}

// The classic choice of what the tree lists. The file system has no shell
// namespace around it: the three list the same folders.
enum class TFVShowFolder { fvNormal, fvMyComputer, fvAll };

// (Sender, Path): a path in the system's form.
using TFVChangePathEvent = std::function<void(QWidget* Sender, const std::string& Path)>;
using TFVErrPathEvent = std::function<void(QWidget* Sender, const std::string& Path)>;
using TFVNoFDEvent = std::function<void(QWidget* Sender, const std::string& Path)>;
// (Sender, Node): a node of the tree's model.
using TFVNodeEvent = std::function<void(QWidget* Sender, const QModelIndex& Node)>;

class TFolderViewLT : public QTreeView {
public:
  // 200 x 200 pixels, read-only labels, the tree built with "/" selected and
  // expanded. F5 on the window of parent refreshes while F5Refresh is on.
  explicit TFolderViewLT(QWidget* parent = nullptr);
  ~TFolderViewLT() override;

  TFVShowFolder ShowFolder() const { return showFolder_; }
  // A change rebuilds the tree and keeps the chosen folder.
  void SetShowFolder(TFVShowFolder Value);
  // A label whose text follows the chosen folder's path.
  QLabel* PathLabel() const { return pathLabel_; }
  void SetPathLabel(QLabel* Value) { pathLabel_ = Value; }
  bool F5Refresh() const { return f5Refresh_; }
  void SetF5Refresh(bool Value) { f5Refresh_ = Value; }
  // Stored only: the tree has no desktop node.
  bool DeskTopSelect = false;
  // Whether folder names cannot be edited (F2 or a click on the selected
  // folder edits them otherwise; "/" never).
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool Value);

  // The chosen folder changed (not while the tree is built).
  TFVChangePathEvent OnChangePath;
  // SetPath was given a folder the tree cannot show.
  TFVErrPathEvent OnErrPath;
  // A folder chosen could not be listed; the one chosen before is chosen again.
  TFVNoFDEvent OnNoFD;
  TFVNodeEvent OnChange;
  // A node goes: its folder went away, or the whole tree (its root) when
  // it is rebuilt.
  TFVNodeEvent OnDeleting;

  // Lists the folders anew, "/" selected and expanded.
  void Rebuild();
  // Chooses the folder of a path below the first-level folder nearest to
  // it, expanded, its parents expanded, and keeps it in view until a person
  // scrolls or chooses (the folders above it are listed in the background
  // and push it down as they come); the tree is rebuilt once when the
  // folder is not found at first. A missing folder, a network path and one
  // the tree cannot show or choose fire OnErrPath and leave the choice as
  // it was.
  void SetPath(const std::string& Path);
  // The chosen folder with a trailing "\" ("\" for "/"); empty when none.
  std::string GetPath() const;
  // True when nothing is chosen: every node is a folder of the file system,
  // the first-level ones included, and none lies in a network-shortcut
  // folder (there is none).
  bool IsNonFolderSelection() const;

  // Whether a folder (a Linux path) can be opened and listed; tried on every
  // choice. Tests replace it.
  std::function<bool(const std::string& LinuxPath)> CanList;

  // The first-level node of the folder "/".
  QModelIndex RootNode() const;
  // The node of a Linux path when the tree shows it, below the first-level
  // folder nearest to it.
  QModelIndex NodeOf(const QString& linuxPath) const;
  // The Linux path of a node.
  QString LinuxPathOf(const QModelIndex& node) const;

protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  // The folder SetPath chose, scrolled into view again while the listing
  // moves it and no person has scrolled or chosen.
  void KeepInView();
  // Scrolls the node into view, its name sideways too.
  void ShowNode(const QModelIndex& node);

  // What a choice does: the listing test, the fallback and the events.
  void Change(const QModelIndex& current);
  // F5: the tree rebuilt, the choice kept.
  void Refresh();
  // Hooks the window F5 comes to.
  void HookWindow();
  // Whether a folder may take a new name: not empty, "." or "..", no "\"
  // or "/", a CP932 form, not the name of something that exists.
  bool AcceptsName(const QModelIndex& node, const QString& name) const;
  std::string PathOf(const QModelIndex& node) const;

  folder_view_detail::TFolderSections* sections_ = nullptr;
  QPointer<QWidget> window_;
  QPointer<QLabel> pathLabel_;
  TFVShowFolder showFolder_ = TFVShowFolder::fvNormal;
  bool f5Refresh_ = false;
  bool readOnly_ = true;
  bool building_ = false;
  bool fallingBack_ = false;
  QPersistentModelIndex last_, previous_;
  QPersistentModelIndex inView_;
};
