// The folder tree on a temporary tree of folders below the host folder and
// a temporary home folder, driven headless: the first-level folders, paths
// chosen and read back, the listing, F5, renaming, and the fallback when a
// folder cannot be listed.
#include "lib/controls/FolderViewLT.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "lib/controls/FolderSections.h"
#include "platform/files/Path.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "platform/ui/Text.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiRig.h"

namespace {

namespace fs = std::filesystem;
using rtl::ui::TForm;

// The seal folder of the tests below the host folder, with sub-folders
// whose names sort in Qt's natural order, a hidden one, "表" (its second
// byte in CP932 is "\"), one named with a "\" and one without a CP932 form;
// a home folder of the test's own with a documents folder.
class FolderViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    setenv("LQN_HOST_ROOT", host_.path().c_str(), 1);
    const char* home = std::getenv("HOME");
    home_ = home ? home : "";
    setenv("HOME", homeDir_.path().c_str(), 1);
    homeDir_.MakeDir("Documents/Seals");
    homeDir_.MakeDir("Letters");
    for (const char8_t* name : {u8"b10", u8"B9", u8"a", u8".hidden", u8"表", u8"x\\y", u8"café"})
      host_.MakeDir("Seals/" + Utf8(name));
    host_.MakeDir("Seals/a/inner");
    host_.MakeDir(Utf8(u8"Seals/café/inner"));
    host_.Write("Seals/file.inb");
    tree_ = new TFolderViewLT(&form_);
    tree_->OnErrPath = [this](QWidget*, const std::string& path) { log_.push_back("err " + path); };
    tree_->OnNoFD = [this](QWidget*, const std::string& path) { log_.push_back("nofd " + path); };
    tree_->OnChangePath = [this](QWidget*, const std::string& path) { log_.push_back("path " + path); };
  }
  void TearDown() override {
    unsetenv("LQN_HOST_ROOT");
    setenv("HOME", home_.c_str(), 1);
  }

  // The Windows-form path of a folder below the host folder (rel UTF-8),
  // with "\".
  std::string Win(const std::string& rel = {}) const {
    return rel.empty() ? host_.Win() : host_.Win() + rtl::FromLinuxPath(rel) + "\\";
  }
  QModelIndex Node(const std::string& rel) const {
    return tree_->NodeOf(QString::fromStdString(rel.empty() ? host_.Linux() : host_.Linux(rel)));
  }
  // The names under a node (UTF-8), once they are the expected ones (the
  // folder is listed and sorted in the background) or after a while.
  std::vector<std::string> Children(const QPersistentModelIndex& node, const std::vector<std::string>& expected) {
    tree_->expand(node);
    std::vector<std::string> names;
    (void)QTest::qWaitFor([&] {
      names.clear();
      const QAbstractItemModel* model = tree_->model();
      for (int row = 0; row < model->rowCount(node); ++row)
        names.push_back(model->index(row, 0, node).data().toString().toStdString());
      return names == expected;
    });
    return names;
  }
  // The first-level node a node lies below.
  static QModelIndex FirstLevel(QModelIndex node) {
    while (node.parent().isValid()) node = node.parent();
    return node;
  }
  void Choose(const std::string& rel) { tree_->setCurrentIndex(Node(rel)); }
  std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }

  TempFolder host_;
  TempFolder homeDir_;
  std::string home_;
  TForm form_;
  TFolderViewLT* tree_ = nullptr;
  std::vector<std::string> log_;
};

TEST_F(FolderViewTest, SetPathChoosesTheFolderExpandedDownToIt) {
  const std::string hostPath = rtl::FromLinuxPath(rtl::HostFolder());
  tree_->SetPath(hostPath);
  EXPECT_EQ(tree_->GetPath(), Win());
  EXPECT_EQ(TakeLog(), std::vector<std::string>{"path " + Win()});
  const QModelIndex node = tree_->currentIndex();
  EXPECT_EQ(node, Node(""));
  for (QModelIndex up = node; up.isValid(); up = up.parent()) EXPECT_TRUE(tree_->isExpanded(up));
  EXPECT_FALSE(tree_->IsNonFolderSelection());

  tree_->SetPath(hostPath + "\\Seals\\表\\");
  EXPECT_EQ(tree_->GetPath(), Win(Utf8(u8"Seals/表")));
  const std::string path = tree_->GetPath();
  EXPECT_EQ(path.substr(path.size() - 3), "\x95\x5C\\");

  tree_->setCurrentIndex(tree_->RootNode());
  EXPECT_EQ(tree_->GetPath(), "\\");
  tree_->setCurrentIndex(QModelIndex());
  EXPECT_EQ(tree_->GetPath(), "");
  EXPECT_TRUE(tree_->IsNonFolderSelection());
}

// Folders only, in Qt's natural order (no regard to case, digits by value),
// no hidden one; those whose paths the system's paths cannot carry show,
// disabled, with what lies below them.
TEST_F(FolderViewTest, ListsTheFoldersButHiddenOnesAndDisablesThoseNoPathCanName) {
  tree_->SetPath(Win("Seals"));
  const std::vector<std::string> listed{"a", "B9", "b10", Utf8(u8"café"), "x\\y", Utf8(u8"表")};
  ASSERT_EQ(Children(Node("Seals"), listed), listed);
  const struct {
    const char8_t* folder;
    bool enabled;
  } cases[] = {{u8"Seals/a", true}, {u8"Seals/表", true}, {u8"Seals/café", false}, {u8"Seals/x\\y", false}};
  for (const auto& c : cases) {
    const QModelIndex node = Node(Utf8(c.folder));
    ASSERT_TRUE(node.isValid()) << Utf8(c.folder);
    EXPECT_EQ(bool(node.flags() & Qt::ItemIsEnabled), c.enabled) << Utf8(c.folder);
    EXPECT_EQ(bool(node.flags() & Qt::ItemIsSelectable), c.enabled) << Utf8(c.folder);
  }
  EXPECT_FALSE(Node(Utf8(u8"Seals/café/inner")).flags() & Qt::ItemIsEnabled);
  // A disabled folder is never chosen.
  tree_->SetPath(Win("Seals/a"));
  TakeLog();
  Choose(Utf8(u8"Seals/café"));
  EXPECT_EQ(tree_->GetPath(), Win("Seals/a"));
  EXPECT_EQ(TakeLog(), std::vector<std::string>{});
}

// A hidden folder shows when the tree is asked for it, or for one below it.
TEST_F(FolderViewTest, AHiddenFolderShowsOnTheWayToAFolderAskedFor) {
  host_.MakeDir("Seals/.hidden/deeper");
  tree_->SetPath(Win("Seals/.hidden/deeper"));
  EXPECT_EQ(tree_->GetPath(), Win("Seals/.hidden/deeper"));
  EXPECT_EQ(Children(Node("Seals"), {".hidden", "a", "B9", "b10", Utf8(u8"café"), "x\\y", Utf8(u8"表")}).front(),
            ".hidden");
}

// A hidden folder directly below "/" shows when the tree is asked for it
// (made where the test may write to "/").
TEST_F(FolderViewTest, AHiddenFolderBelowTheRootShowsWhenAskedFor) {
  const std::string name = ".lqn-tree-" + std::to_string(getpid());
  const fs::path folder = fs::path("/") / name;
  std::error_code made;
  if (!fs::create_directory(folder, made)) GTEST_SKIP() << "no folder can be made below /: " << made.message();
  struct TRemoved {
    fs::path folder;
    ~TRemoved() {
      std::error_code ignored;
      fs::remove(folder, ignored);
    }
  } removed{folder};
  const std::string path = "\\" + name + "\\";
  tree_->SetPath(path);
  EXPECT_EQ(TakeLog(), std::vector<std::string>{"path " + path});
  EXPECT_EQ(tree_->GetPath(), path);
  EXPECT_EQ(tree_->currentIndex().parent(), tree_->RootNode());
}

// Whether the way from a first-level folder down to a path leads through a
// dot-folder below it.
TEST(FolderSections, DotFoldersOnTheWayBelowTheFirstLevelFolder) {
  const struct {
    const char* path;
    const char* folder;
    bool through;
  } cases[] = {
      {"/.x", "/", true},         {"/a/.x/b", "/", true},   {"/a/b", "/", false},
      {"/h/u/.x", "/h/u", true},  {"/h/u/x", "/h/u", false}, {"/h/.u/x", "/h/.u", false},
      {"/h/u", "/h/u", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(folder_view_detail::ThroughDotFolder(QString::fromUtf8(c.path), QString::fromUtf8(c.folder)), c.through)
        << c.path << " below " << c.folder;
}

// The home folder, the documents folder and "/" are the first-level nodes;
// a path is shown below the nearest of them.
TEST_F(FolderViewTest, HomeAndDocumentsBesideTheRoot) {
  const QAbstractItemModel* model = tree_->model();
  ASSERT_EQ(model->rowCount(), 3);
  const QString labels[] = {QStandardPaths::displayName(QStandardPaths::HomeLocation),
                            QStandardPaths::displayName(QStandardPaths::DocumentsLocation), QStringLiteral("/")};
  const std::string paths[] = {homeDir_.Linux(), homeDir_.Linux("Documents"), "/"};
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(model->index(row, 0).data().toString(), labels[row]) << row;
    EXPECT_EQ(tree_->LinuxPathOf(model->index(row, 0)).toStdString(), paths[row]) << row;
  }
  EXPECT_EQ(tree_->RootNode(), model->index(2, 0));

  const struct {
    std::string path;  // Linux
    int firstLevel;
  } cases[] = {
      {homeDir_.Linux("Letters"), 0}, {homeDir_.Linux(), 0}, {homeDir_.Linux("Documents/Seals"), 1},
      {homeDir_.Linux("Documents"), 1}, {host_.Linux("Seals/a"), 2},
  };
  for (const auto& c : cases) {
    const std::string win = rtl::IncludeTrailingBackslash(rtl::FromLinuxPath(c.path));
    tree_->SetPath(win);
    EXPECT_EQ(tree_->GetPath(), win) << c.path;
    EXPECT_EQ(FirstLevel(tree_->currentIndex()).row(), c.firstLevel) << c.path;
  }

  // No documents folder of its own: home and "/".
  fs::remove_all(homeDir_.Linux("Documents"));
  tree_->Rebuild();
  EXPECT_EQ(tree_->model()->rowCount(), 2);
}

// The folder chosen before the tree shows is in view once it shows, though
// the folders listed above it in the background push it down.
TEST_F(FolderViewTest, TheFolderChosenIsInViewWhenTheTreeShows) {
  for (int i = 0; i < 40; ++i) homeDir_.MakeDir("Letters/" + std::to_string(100 + i));
  homeDir_.MakeDir("Letters/zz");
  auto* tree = new TFolderViewLT(&form_);
  tree->setGeometry(0, 0, 200, 200);
  form_.resize(200, 200);
  tree->SetPath(rtl::FromLinuxPath(homeDir_.Linux("Letters/zz")));
  form_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
  const QPersistentModelIndex letters = tree->NodeOf(QString::fromStdString(homeDir_.Linux("Letters")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return tree->model()->rowCount(letters) == 41; }));
  const QModelIndex chosen = tree->currentIndex();
  EXPECT_EQ(chosen.data().toString(), QStringLiteral("zz"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return tree->viewport()->rect().contains(tree->visualRect(chosen)); }));
  rig::Grab(&form_, "folder-tree-in-view");
}

TEST_F(FolderViewTest, PathsTheTreeCannotShowAreRefused) {
  tree_->SetPath(Win("Seals/a"));
  TakeLog();
  for (const std::string& path : {Win("Seals/none"), std::string("\\\\server\\x"), std::string("\\\\?\\") + Win("Seals"),
                                 Win("Seals") + "file.inb", std::string("Seals\\a"), std::string()}) {
    tree_->SetPath(path);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"err " + path});
    EXPECT_EQ(tree_->GetPath(), Win("Seals/a"));
  }
}

// F5 on the dialog builds the tree anew and keeps the folder, with
// F5Refresh on. The form's own key handler comes first and may take the
// key, whether its events were made before the tree or after it.
TEST_F(FolderViewTest, F5RebuildsAndKeepsThePath) {
  auto* label = new QLabel(&form_);
  tree_->SetPathLabel(label);
  tree_->SetPath(Win("Seals/a"));
  form_.show();
  form_.SetActiveControl(tree_);
  QApplication::setActiveWindow(&form_);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  for (const bool refresh : {false, true}) {
    tree_->SetF5Refresh(refresh);
    const QAbstractItemModel* before = tree_->model();
    rig::Key(Qt::Key_F5);
    EXPECT_EQ(tree_->model() != before, refresh);
    EXPECT_EQ(tree_->GetPath(), Win("Seals/a"));
    EXPECT_EQ(label->text(), rtl::ui::ToQString(Win("Seals/a")));
  }

  for (const bool eventsFirst : {false, true}) {
    TForm form;
    if (eventsFirst) rtl::ui::Events(&form);
    auto* tree = new TFolderViewLT(&form);
    tree->SetF5Refresh(true);
    bool swallow = false;
    int keys = 0;
    rtl::ui::Events(&form).OnKeyDown = [&](QWidget*, uint16_t& key, rtl::ui::TShiftState) {
      ++keys;
      if (swallow) key = 0;
    };
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.setFocus();
    for (const bool taken : {false, true}) {
      swallow = taken;
      const QAbstractItemModel* before = tree->model();
      QTest::keyClick(&form, Qt::Key_F5);
      EXPECT_EQ(tree->model() != before, !taken) << eventsFirst;
    }
    EXPECT_EQ(keys, 2) << eventsFirst;
  }
}

// Renaming through the editor; names a folder cannot take leave it as it was.
TEST_F(FolderViewTest, RenamingRefusesNamesAFolderCannotTake) {
  tree_->SetPath(Win("Seals/B9"));
  tree_->SetReadOnly(false);
  form_.show();
  form_.SetActiveControl(tree_);
  QApplication::setActiveWindow(&form_);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  rig::Key(Qt::Key_F2);
  rig::Key(Qt::Key_A, Qt::ControlModifier);
  rig::Type(QStringLiteral("印影"));
  rig::Key(Qt::Key_Return);
  EXPECT_TRUE(fs::is_directory(host_.Linux(Utf8(u8"Seals/印影"))));
  EXPECT_FALSE(fs::exists(host_.Linux("Seals/B9")));
  QTRY_COMPARE(tree_->currentIndex().data().toString(), QStringLiteral("印影"));

  QAbstractItemModel* model = tree_->model();
  const QModelIndex a = Node("Seals/a");
  for (const QString& name : {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("x\\y"),
                              QStringLiteral("x/y"), QStringLiteral("café"), QStringLiteral("b10"),
                              QStringLiteral("a")}) {
    EXPECT_FALSE(model->setData(a, name)) << name.toStdString();
    EXPECT_EQ(a.data().toString(), QStringLiteral("a")) << name.toStdString();
  }
  EXPECT_TRUE(fs::is_directory(host_.Linux("Seals/a/inner")));
  EXPECT_TRUE(fs::is_directory(host_.Linux("Seals/b10")));
  EXPECT_FALSE(model->flags(tree_->RootNode()) & Qt::ItemIsEditable);

  tree_->SetReadOnly(true);
  EXPECT_FALSE(model->flags(a) & Qt::ItemIsEditable);
}

// A folder that cannot be listed is left for the one chosen before; when
// that fails too, for "/"; "/" itself stays chosen. OnNoFD fires once for
// each folder that failed.
TEST_F(FolderViewTest, AFolderThatCannotBeListedFallsBack) {
  std::set<std::string> failing;
  tree_->CanList = [&](const std::string& path) { return !failing.count(path); };
  const struct {
    std::vector<std::string> failing;  // below the host folder; "/" for the root
    std::string chosen;
    std::vector<std::string> log;
    std::string ends;
  } cases[] = {
      {{"Seals/a"}, "Seals/a", {"nofd " + Win("Seals/a"), "path " + Win("Seals/b10")}, Win("Seals/b10")},
      {{"Seals/a", "Seals/b10"}, "Seals/a", {"nofd " + Win("Seals/a"), "nofd " + Win("Seals/b10"), "path \\"}, "\\"},
      {{"Seals/a", "/"}, "/", {"nofd \\"}, "\\"},
  };
  for (const auto& c : cases) {
    failing.clear();
    tree_->SetPath(Win("Seals/b10"));
    for (const std::string& rel : c.failing) failing.insert(rel == "/" ? rel : host_.Linux(rel));
    TakeLog();
    c.chosen == "/" ? tree_->setCurrentIndex(tree_->RootNode()) : Choose(c.chosen);
    EXPECT_EQ(TakeLog(), c.log) << c.chosen;
    EXPECT_EQ(tree_->GetPath(), c.ends) << c.chosen;
  }

  failing = {"/"};
  tree_->Rebuild();
  EXPECT_EQ(TakeLog(), std::vector<std::string>{"nofd \\"});
  EXPECT_EQ(tree_->GetPath(), "\\");
}

TEST_F(FolderViewTest, ShowFolderRebuildsAndKeepsThePath) {
  tree_->SetPath(Win("Seals/a"));
  int deleted = 0;
  tree_->OnDeleting = [&](QWidget*, const QModelIndex&) { ++deleted; };
  for (const TFVShowFolder mode : {TFVShowFolder::fvMyComputer, TFVShowFolder::fvAll, TFVShowFolder::fvAll}) {
    tree_->SetShowFolder(mode);
    EXPECT_EQ(tree_->GetPath(), Win("Seals/a"));
  }
  EXPECT_EQ(deleted, 2 * 3) << "the first-level nodes of both trees built anew";
}

// The tree as the add-seal dialog holds it, started at the host folder.
TEST_F(FolderViewTest, Picture) {
  form_.SetCaption("印鑑の追加");
  form_.resize(300, 420);
  auto* layout = new QVBoxLayout(&form_);
  auto* label = new QLabel(&form_);
  label->setWordWrap(true);
  layout->addWidget(tree_);
  layout->addWidget(label);
  tree_->SetPathLabel(label);
  tree_->SetPath(rtl::FromLinuxPath(rtl::HostFolder()));
  Children(Node(""), {"Seals"});
  form_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
  Children(Node("Seals"), {"a", "B9", "b10", Utf8(u8"café"), "x\\y", Utf8(u8"表")});
  tree_->scrollTo(Node(Utf8(u8"Seals/表")));
  rig::Grab(&form_, "folder-tree");
}

}  // namespace
