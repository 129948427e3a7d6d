/*
 * Drives a folder tree over a TFolderSections model whose first-level nodes come from
 * FirstLevelFolders. Rebuild swaps in a fresh model and fires OnDeleting for the old rows first.
 * SetPath maps a path in the system's form to a node, expands its ancestors and pins it in inView_
 * so KeepInView can chase it while rows arrive. Each choice goes through currentChanged and
 * Change, which test it with CanList and fall back on failure. Any scroll, click, wheel or key
 * from a person clears inView_, and F5 reaches the tree through an event filter on its top-level
 * window, hooked again on each parent change.
 */
#include "lib/controls/FolderViewLT.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "lib/controls/EventFiring.h"
#include "lib/controls/FolderSections.h"
#include "lib/foundation/FormUtils.h"
#include "platform/files/Path.h"
#include "platform/ui/Events.h"
#include "platform/ui/Text.h"

namespace {

using folder_view_detail::TFolderPlace;
using folder_view_detail::TFolderSections;

// The non-throwing iterator overload reports failure through ec, so a missing, unreadable or
// non-folder path gives false instead of an exception.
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
  // Runs on every exit from the enclosing scope, early returns and exceptions included, so
  // building_ or the busy state is always reset.
  ~TAtExit() { f_(); }
  TAtExit(const TAtExit&) = delete;
  TAtExit& operator=(const TAtExit&) = delete;

private:
  F f_;
};

// The home folder, the documents folder where it is one of its own, and "/",
// under the names the desktop gives them ("/" under its own).
std::vector<TFolderPlace> FirstLevelFolders() {
  const QString root = QStringLiteral("/");
  const QString home = QDir::cleanPath(QDir::homePath());
  const QString documents = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  std::vector<TFolderPlace> places;
  // A home of "/" is skipped so "/" shows once, as the last place.
  if (home != root) places.push_back({QStandardPaths::displayName(QStandardPaths::HomeLocation), home});
  // With documents resolving to the home folder, only two places result: home and "/".
  if (!documents.isEmpty() && documents != home && documents != root)
    places.push_back({QStandardPaths::displayName(QStandardPaths::DocumentsLocation), documents});
  // Pushed last with no display name; RootNode finds it by path, not by position.
  places.push_back({QString(), root});
  return places;
}

}  // namespace

// CanList defaults to Listable; HookWindow runs before Rebuild so F5 works from the start.
TFolderViewLT::TFolderViewLT(QWidget* parent) : QTreeView(rtl::ui::CheckedParent(parent)), CanList(Listable) {
  resize(200, 200);
  setHeaderHidden(true);
  // Names are never cut: the column is as wide as the widest name shown and
  // the tree scrolls sideways.
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A person scrolling takes over from KeepInView.
  connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { inView_ = QPersistentModelIndex(); });
  HookWindow();
  Rebuild();
}

TFolderViewLT::~TFolderViewLT() {
  if (window_) window_->removeEventFilter(this);
}

void TFolderViewLT::SetShowFolder(TFVShowFolder Value) {
  if (Value == showFolder_) return;
  showFolder_ = Value;
  // Read before Rebuild, which resets the choice to "/".
  const std::string path = GetPath();
  Rebuild();
  if (!path.empty()) SetPath(path);
}

void TFolderViewLT::SetReadOnly(bool Value) {
  readOnly_ = Value;
  sections_->SetReadOnly(Value);
  setEditTriggers(Value ? QAbstractItemView::NoEditTriggers
                        : QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
}

void TFolderViewLT::Rebuild() {
  building_ = true;
  const TAtExit built([this] { building_ = false; });
  // Cleared before the old model is freed so no persistent index refers to it.
  last_ = previous_ = inView_ = QPersistentModelIndex();
  // The old first-level rows are announced while their indexes are still valid.
  if (sections_)
    for (int row = 0; row < sections_->rowCount(); ++row) FireHandler(OnDeleting, this, sections_->index(row, 0));
  TFolderSections* oldSections = sections_;
  // setModel gives the view a new selection model without freeing the old one, and both old
  // objects are freed only after the view points at the new model.
  QItemSelectionModel* oldSelection = selectionModel();

  sections_ = new TFolderSections(FirstLevelFolders(), readOnly_, this);
  sections_->AcceptsName = [this](const QModelIndex& node, const QString& name) { return AcceptsName(node, name); };
  connect(sections_, &QAbstractItemModel::rowsAboutToBeRemoved, this,
          [this](const QModelIndex& parent, int first, int last) {
            // Fired before removal, while the indexes still lead to the rows that go.
            for (int row = first; row <= last; ++row) FireHandler(OnDeleting, this, sections_->index(row, 0, parent));
          });
  // Lazily listed rows above the pinned folder push it down; it is scrolled back into view.
  connect(sections_, &QAbstractItemModel::rowsInserted, this, [this] { KeepInView(); });
  connect(sections_, &QAbstractItemModel::layoutChanged, this, [this] { KeepInView(); });
  setModel(sections_);
  delete oldSelection;
  delete oldSections;

  const QModelIndex root = RootNode();
  // Runs while building_ is set, so Change tests the folder and sets the label but fires no change
  // events.
  setCurrentIndex(root);
  expand(root);
}

QModelIndex TFolderViewLT::RootNode() const { return sections_->FirstLevel(QStringLiteral("/")); }

QModelIndex TFolderViewLT::NodeOf(const QString& linuxPath) const { return sections_->NodeOf(linuxPath); }

QString TFolderViewLT::LinuxPathOf(const QModelIndex& node) const { return sections_->LinuxPathOf(node); }

std::string TFolderViewLT::PathOf(const QModelIndex& node) const {
  return rtl::IncludeTrailingBackslash(rtl::FromLinuxPath(LinuxPathOf(node).toStdString()));
}

void TFolderViewLT::SetPath(const std::string& Path) {
  // Network paths are refused before any conversion.
  if (Path.starts_with("\\\\")) {
    FireHandler(OnErrPath, this, Path);
    return;
  }
  // cleanPath folds "." and ".." parts and doubled separators, so the node lookup sees one
  // spelling of each folder.
  const QString linuxPath = QDir::cleanPath(QString::fromStdString(rtl::ToLinuxPath(Path)));
  if (!QDir::isAbsolutePath(linuxPath) || !QFileInfo(linuxPath).isDir()) {
    FireHandler(OnErrPath, this, Path);
    return;
  }
  // Persistent because expanding can insert rows, which would leave a plain index stale.
  QPersistentModelIndex node = NodeOf(linuxPath);
  if (!node.isValid()) {
    // One rebuild only, for first-level folders that changed since the last build; a second miss
    // is an error.
    Rebuild();
    node = NodeOf(linuxPath);
  }
  // Disabled nodes are folders whose paths the system form cannot name.
  if (!node.isValid() || !(node.flags() & Qt::ItemIsEnabled)) {
    FireHandler(OnErrPath, this, Path);
    return;
  }
  std::vector<QPersistentModelIndex> parents;
  // Ancestors are collected before any is expanded, since each expansion may insert rows.
  for (QModelIndex parent = node.parent(); parent.isValid(); parent = parent.parent()) parents.emplace_back(parent);
  for (const QPersistentModelIndex& parent : parents) expand(parent);
  setCurrentIndex(node);
  expand(node);
  // Laid out now, which lists the folder (the view lists only what it lays out).
  ShowNode(node);
  inView_ = node;
}

void TFolderViewLT::KeepInView() {
  if (inView_.isValid() && isVisible()) ShowNode(inView_);
}

// Qt scrolls a column wider than the view to its start: the node's name is
// brought in sideways here, its start shown first where it is wider.
void TFolderViewLT::ShowNode(const QModelIndex& node) {
  scrollTo(node);
  const QRect place = visualRect(node);
  const int width = sizeHintForIndex(node).width();
  int shift = std::max(0, place.left() + width - viewport()->width());
  if (place.left() - shift < 0) shift = place.left();
  horizontalScrollBar()->setValue(horizontalScrollBar()->value() + shift);
}

bool TFolderViewLT::viewportEvent(QEvent* event) {
  // A click or wheel in the viewport ends the pin.
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel) inView_ = QPersistentModelIndex();
  return QTreeView::viewportEvent(event);
}

void TFolderViewLT::keyPressEvent(QKeyEvent* event) {
  inView_ = QPersistentModelIndex();
  QTreeView::keyPressEvent(event);
}

void TFolderViewLT::showEvent(QShowEvent* event) {
  QTreeView::showEvent(event);
  KeepInView();
}

void TFolderViewLT::resizeEvent(QResizeEvent* event) {
  QTreeView::resizeEvent(event);
  KeepInView();
}

std::string TFolderViewLT::GetPath() const {
  const QModelIndex node = currentIndex();
  return node.isValid() ? PathOf(node) : std::string();
}

bool TFolderViewLT::IsNonFolderSelection() const { return !currentIndex().isValid(); }

// A folder that cannot be chosen leaves the choice as it was.
void TFolderViewLT::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTreeView::currentChanged(current, previous);
  // A disabled node reached by keys or clicks is undone by choosing the previous node again.
  if (current.isValid() && !(current.flags() & Qt::ItemIsEnabled)) {
    if (previous.isValid()) setCurrentIndex(previous);
    return;
  }
  if (current.isValid()) Change(current);
}

void TFolderViewLT::Change(const QModelIndex& current) {
  // Handlers may change the model: the node is kept as a persistent index.
  const QPersistentModelIndex node(current);
  previous_ = last_;
  last_ = node;
  // Failure collapses the node, fires OnNoFD, then chooses previous_; if that choice fails too,
  // the nested Change sees fallingBack_ and goes to root; root returns at once, ending the chain.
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
    // Only the outermost fallback clears the flag, so nested calls keep heading to root.
    if (outer) fallingBack_ = false;
    return;
  }
  const std::string path = PathOf(node);
  // Events are held back during Rebuild, but the label still follows the choice.
  if (!building_) {
    FireHandler(OnChange, this, node);
    FireHandler(OnChangePath, this, path);
  }
  if (pathLabel_) pathLabel_->setText(rtl::ui::ToQString(path));
}

bool TFolderViewLT::AcceptsName(const QModelIndex& node, const QString& name) const {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/')) ||
      !folder_view_detail::Nameable(name))
    return false;
  // The target is a sibling: node /home/u/a with name b gives /home/u/b.
  const QFileInfo target(QFileInfo(LinuxPathOf(node)).absolutePath() + QLatin1Char('/') + name);
  // isSymLink catches a dangling link, which exists() reports as absent.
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
  // A tree without a parent hooks no window.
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
  // Reparenting can move the tree to another window.
  if (e->type() == QEvent::ParentChange) HookWindow();
  return QTreeView::event(e);
}

bool TFolderViewLT::eventFilter(QObject* watched, QEvent* e) {
  if (watched != window_) return QTreeView::eventFilter(watched, e);
  if (f5Refresh_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F5)
    rtl::ui::RunHandler([this] { Refresh(); });
  return false;
}
