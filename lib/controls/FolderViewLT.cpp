#include "lib/controls/FolderViewLT.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <filesystem>
#include <system_error>
#include <vector>

#include "lib/controls/EventFiring.h"
#include "lib/foundation/FormUtils.h"
#include "platform/files/Path.h"
#include "platform/ui/Events.h"
#include "platform/ui/Text.h"

namespace {

// A name the system's paths can carry: one with a CP932 form that reads
// back as the same name, and no "\" (a path separator there).
bool Nameable(const QString& name) {
  if (name.contains(QLatin1Char('\\'))) return false;
  const std::optional<std::string> cp932 = rtl::ui::ExactCp932(name);
  return cp932 && rtl::ui::ToQString(*cp932) == name;
}

bool Listable(const std::string& linuxPath) {
  std::error_code ec;
  std::filesystem::directory_iterator first(linuxPath, ec);
  return !ec;
}

// Runs an action when it goes.
template <typename F>
class TAtExit {
public:
  explicit TAtExit(F f) : f_(std::move(f)) {}
  ~TAtExit() { f_(); }
  TAtExit(const TAtExit&) = delete;
  TAtExit& operator=(const TAtExit&) = delete;

private:
  F f_;
};

}  // namespace

namespace folder_view_detail {

// The folders the tree shows: those the system's paths can name, in the
// natural order of names (no regard to case, digits by value) whatever the
// process's locale. It refuses names a folder may not take and keeps "/"
// from being renamed.
class TFolderFilter : public QSortFilterProxyModel {
public:
  explicit TFolderFilter(TFolderViewLT& tree) : QSortFilterProxyModel(&tree), tree_(tree) {
    names_.setNumericMode(true);
    names_.setCaseSensitivity(Qt::CaseInsensitive);
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags f = QSortFilterProxyModel::flags(index);
    if (!index.parent().isValid()) f &= ~Qt::ItemIsEditable;
    return f;
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (role == Qt::EditRole && !tree_.AcceptsName(index, value.toString())) return false;
    return QSortFilterProxyModel::setData(index, value, role);
  }

protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    if (!parent.isValid()) return true;  // "/"
    return Nameable(sourceModel()->index(row, 0, parent).data(QFileSystemModel::FileNameRole).toString());
  }

  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
    const QString a = left.data(QFileSystemModel::FileNameRole).toString();
    const QString b = right.data(QFileSystemModel::FileNameRole).toString();
    const int order = names_.compare(a, b);
    return order != 0 ? order < 0 : a < b;
  }

private:
  TFolderViewLT& tree_;
  QCollator names_{QLocale(QLocale::Japanese, QLocale::Japan)};
};

}  // namespace folder_view_detail

using folder_view_detail::TFolderFilter;

TFolderViewLT::TFolderViewLT(QWidget* parent) : QTreeView(rtl::ui::CheckedParent(parent)), CanList(Listable) {
  resize(200, 200);
  setHeaderHidden(true);
  setRootIsDecorated(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  HookWindow();
  Rebuild();
}

TFolderViewLT::~TFolderViewLT() {
  if (window_) window_->removeEventFilter(this);
}

void TFolderViewLT::SetShowFolder(TFVShowFolder Value) {
  if (Value == showFolder_) return;
  showFolder_ = Value;
  const std::string path = GetPath();
  Rebuild();
  if (!path.empty()) SetPath(path);
}

void TFolderViewLT::SetReadOnly(bool Value) {
  readOnly_ = Value;
  files_->setReadOnly(Value);
  setEditTriggers(Value ? QAbstractItemView::NoEditTriggers
                        : QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
}

void TFolderViewLT::Rebuild() {
  building_ = true;
  const TAtExit built([this] { building_ = false; });
  last_ = previous_ = QPersistentModelIndex();
  if (filter_) FireHandler(OnDeleting, this, RootNode());
  QFileSystemModel* oldFiles = files_;
  TFolderFilter* oldFilter = filter_;
  QItemSelectionModel* oldSelection = selectionModel();

  files_ = new QFileSystemModel(this);
  files_->setFilter(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
  files_->setReadOnly(readOnly_);
  files_->setRootPath(QStringLiteral("/"));
  filter_ = new TFolderFilter(*this);
  filter_->setSourceModel(files_);
  filter_->sort(0);
  connect(filter_, &QAbstractItemModel::rowsAboutToBeRemoved, this,
          [this](const QModelIndex& parent, int first, int last) {
            for (int row = first; row <= last; ++row) FireHandler(OnDeleting, this, filter_->index(row, 0, parent));
          });
  setModel(filter_);
  for (int column = 1; column < files_->columnCount(); ++column) hideColumn(column);
  delete oldSelection;
  delete oldFilter;
  delete oldFiles;

  const QModelIndex root = RootNode();
  setCurrentIndex(root);
  expand(root);
}

QModelIndex TFolderViewLT::RootNode() const { return NodeOf(QStringLiteral("/")); }

QModelIndex TFolderViewLT::NodeOf(const QString& linuxPath) const {
  return filter_->mapFromSource(files_->index(linuxPath));
}

QString TFolderViewLT::LinuxPathOf(const QModelIndex& node) const {
  return files_->filePath(filter_->mapToSource(node));
}

std::string TFolderViewLT::PathOf(const QModelIndex& node) const {
  return rtl::IncludeTrailingBackslash(rtl::FromLinuxPath(LinuxPathOf(node).toStdString()));
}

void TFolderViewLT::SetPath(const std::string& Path) {
  if (Path.starts_with("\\\\")) {
    FireHandler(OnErrPath, this, Path);
    return;
  }
  const QString linuxPath = QDir::cleanPath(QString::fromStdString(rtl::ToLinuxPath(Path)));
  if (!QDir::isAbsolutePath(linuxPath) || !QFileInfo(linuxPath).isDir()) {
    FireHandler(OnErrPath, this, Path);
    return;
  }
  QPersistentModelIndex node = NodeOf(linuxPath);
  if (!node.isValid()) {
    Rebuild();
    node = NodeOf(linuxPath);
  }
  if (!node.isValid()) {
    FireHandler(OnErrPath, this, Path);
    return;
  }
  std::vector<QPersistentModelIndex> parents;
  for (QModelIndex parent = node.parent(); parent.isValid(); parent = parent.parent()) parents.emplace_back(parent);
  for (const QPersistentModelIndex& parent : parents) expand(parent);
  setCurrentIndex(node);
  expand(node);
  scrollTo(node);
}

std::string TFolderViewLT::GetPath() const {
  const QModelIndex node = currentIndex();
  return node.isValid() ? PathOf(node) : std::string();
}

bool TFolderViewLT::IsNonFolderSelection() const { return !currentIndex().isValid(); }

void TFolderViewLT::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTreeView::currentChanged(current, previous);
  if (current.isValid()) Change(current);
}

void TFolderViewLT::Change(const QModelIndex& current) {
  // Handlers may change the model: the node is kept as a persistent index.
  const QPersistentModelIndex node(current);
  previous_ = last_;
  last_ = node;
  if (!CanList(LinuxPathOf(node).toStdString())) {
    // Back to the folder chosen before; to "/" when that one is gone or
    // fails as well; "/" itself stays.
    collapse(node);
    FireHandler(OnNoFD, this, PathOf(node));
    const QModelIndex root = RootNode();
    if (node == root) return;
    const QModelIndex back = fallingBack_ || !previous_.isValid() ? root : QModelIndex(previous_);
    const bool outer = !fallingBack_;
    fallingBack_ = true;
    setCurrentIndex(back);
    if (outer) fallingBack_ = false;
    return;
  }
  const std::string path = PathOf(node);
  if (!building_) {
    FireHandler(OnChange, this, node);
    FireHandler(OnChangePath, this, path);
  }
  if (pathLabel_) pathLabel_->setText(rtl::ui::ToQString(path));
}

bool TFolderViewLT::AcceptsName(const QModelIndex& node, const QString& name) const {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/')) ||
      !Nameable(name))
    return false;
  const QFileInfo target(QFileInfo(LinuxPathOf(node)).absolutePath() + QLatin1Char('/') + name);
  return !target.exists() && !target.isSymLink();
}

void TFolderViewLT::Refresh() {
  BeginBusy();
  const TAtExit idle([] { EndBusy(); });
  const std::string path = GetPath();
  Rebuild();
  if (!path.empty()) SetPath(path);
}

void TFolderViewLT::HookWindow() {
  QWidget* top = parentWidget() ? window() : nullptr;
  if (top == window_) return;
  if (window_) window_->removeEventFilter(this);
  window_ = top;
  if (!window_) return;
  window_->installEventFilter(this);
  // The window's own key events come first: its OnKeyDown may use F5.
  if (rtl::ui::TControlEvents* events = rtl::ui::FindEvents(window_)) window_->installEventFilter(events);
}

bool TFolderViewLT::event(QEvent* e) {
  if (e->type() == QEvent::ParentChange) HookWindow();
  return QTreeView::event(e);
}

bool TFolderViewLT::eventFilter(QObject* watched, QEvent* e) {
  if (watched != window_) return QTreeView::eventFilter(watched, e);
  if (f5Refresh_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F5)
    rtl::ui::RunHandler([this] { Refresh(); });
  return false;
}
