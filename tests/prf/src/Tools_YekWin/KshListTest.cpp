/*
 * Tests the list of work type and category names. Entries are numbered as they are added and can
 * be disabled. LoadKshList refills the list with one entry per related data set of the current
 * project, read through the host data object. The last test replaces the host with the recording
 * data function to see which requests are made.
 */
#include "prf/src/Tools_YekWin/KshList.h"

#include <gtest/gtest.h>

#include "platform/rtl/Errors.h"
#include "tests/prf/src/Tools_YekWin/RecordingHost.h"
#include "tests/support/HostProject.h"

namespace {

TEST(KshList, EntriesAreNumberedAndEnabled) {
  TKshList list;
  // Add returns the new entry's index, which is also stored in its Index field; new entries start
  // enabled.
  EXPECT_EQ(list.Add("道路土工", "盛土工"), 0);
  EXPECT_EQ(list.Add("舗装工", "表層工"), 1);
  EXPECT_EQ(list.Items(1).Index, 1);
  EXPECT_EQ(list.Items(1).KoushuName, "舗装工");
  EXPECT_EQ(list.Items(1).ShubetsuName, "表層工");
  EXPECT_TRUE(list.Items(1).Enabled);
  EXPECT_EQ(list.EnabledCount(), 2);
  EXPECT_THROW(list.Items(2), rtl::EAssertionFailed);
}

TEST(KshList, EnabledItemSkipsDisabledEntries) {
  TKshList list;
  for (const char* name : {"A", "B", "C", "D"}) list.Add(name, "");
  // With B disabled, enabled position 1 is C, and enabled positions past the end or below zero
  // give nullptr.
  list.Items(1).Enabled = false;
  EXPECT_EQ(list.EnabledCount(), 3);
  const char* expected[] = {"A", "C", "D"};
  for (int n = 0; n < 3; ++n) {
    ASSERT_NE(list.EnabledItem(n), nullptr);
    EXPECT_EQ(list.EnabledItem(n)->KoushuName, expected[n]);
  }
  EXPECT_EQ(list.EnabledItem(3), nullptr);
  EXPECT_EQ(list.EnabledItem(-1), nullptr);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.EnabledItem(0), nullptr);
}

using KshListLoad = HostProject;

TEST_F(KshListLoad, ReadsEveryRelatedDataSetOfTheProject) {
  TYekData data;
  TKshList list;
  list.Add("古い", "項目");
  // LoadKshList replaces the earlier entry rather than appending to it.
  LoadKshList(data, list);
  ASSERT_EQ(list.Count(), 3);
  const char* names[][2] = {{"道路土工", "盛土工"}, {"舗装工", "下層路盤工"}, {"舗装工", "表層工"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(list.Items(i).Index, i);
    EXPECT_EQ(list.Items(i).KoushuName, names[i][0]);
    EXPECT_EQ(list.Items(i).ShubetsuName, names[i][1]);
  }
  // The host's open data set is the last related one.
  EXPECT_EQ(data.GetShubetsuName(), "表層工");
  EXPECT_EQ(data.ItemCount(), 2);
}

TEST_F(KshListLoad, FolderNamedByTheDataFileWithoutItsExtension) {
  host_.Write("Other/P.2/only.json", Utf8(u8R"({"workType": "橋梁工", "category": "床版工", "related": ["only.json"],
                                                "items": [], "points": []})"));
  // Only the last extension is removed: P.2.KOJ names the folder P.2.
  NameProject(host_.Win() + "Other\\", "P.2.KOJ");
  TYekData data;
  TKshList list;
  LoadKshList(data, list);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Items(0).KoushuName, "橋梁工");
  EXPECT_EQ(list.Items(0).ShubetsuName, "床版工");
}

TEST_F(KshListLoad, NoRelatedDataSetsEmptyTheList) {
  host_.MakeDir("Empty/P");
  NameProject(host_.Win() + "Empty\\", "P.KOJ");
  TYekData data;
  TKshList list;
  list.Add("古い", "項目");
  // An empty project folder leaves no entries, and the earlier entry is still dropped.
  LoadKshList(data, list);
  EXPECT_EQ(list.Count(), 0);
}

class KshListHost : public HostFolderTest {
protected:
  void SetUp() override {
    HostFolderTest::SetUp();
    // Points the registry at a file inside this test's own host folder.
    setenv("LQN_REGISTRY", (host_ / "registry.txt").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("LQN_REGISTRY");
    HostFolderTest::TearDown();
  }
};

// A host that counts two related data sets but names none of them: nothing
// is opened and nothing is added.
TEST_F(KshListHost, EntryWithoutFileNameIsSkipped) {
  SetYekHostCallbacks(nullptr, RecordingData, nullptr);
  Responder() = [](TYekDll& r) {
    // Only the count request is answered; the name texts come back empty.
    if (r.Code == YekCode::DataSet && r.SubCode == YekDataSetSub::Count) r.ResultInt = 2;
    return 0;
  };
  TYekData data;
  TKshList list;
  LoadKshList(data, list);
  EXPECT_EQ(list.Count(), 0);
  // No request to open data is made for the unnamed entries.
  for (const TRecordedRequest& rec : Recorded()) EXPECT_NE(rec.Request.Code, YekCode::OpenData);
}

}  // namespace
