/*
 * Exercises host::LoadDataSet and host::LoadSharedDataSet on JSON documents written into a
 * per-process temporary folder. The fixture writes each UTF-8 test document unchanged, and ErrorOf
 * turns a thrown rtl::EInOutError into its message, so fault cases can be matched as substrings.
 * The tests cover the fault messages and the non-regular files that are refused. They also check
 * how items and points map to cells, how a data set is shared when its bytes were read before, and
 * how a host::FilesReadOncePerJob object keeps data sets and bytes until it is destroyed.
 */
#include "host/data/DataSetLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/rtl/Errors.h"

namespace {

namespace fs = std::filesystem;

class DataSetLoaderTest : public testing::Test {
protected:
  void SetUp() override {
    // The process id in the folder name keeps test binaries that run at the same time in the
    // shared temporary directory from writing into each other's files.
    folder_ = fs::path(testing::TempDir()) / ("loader-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  // remove_all also takes away the FIFO and the subfolders that tests create, so each test starts
  // from an empty folder.
  void TearDown() override { fs::remove_all(folder_); }

  // Test documents are written as u8 literals: narrow ones are code page 932.
  std::string Write(const std::string& name, std::u8string_view text) {
    fs::path path = folder_ / name;
    // The temporary ofstream is closed at the end of this statement, so the file is complete
    // before the path is returned. The u8 bytes are written as they are, so the loader sees UTF-8
    // whatever the narrow execution charset is.
    std::ofstream(path, std::ios::binary) << std::string_view(reinterpret_cast<const char*>(text.data()), text.size());
    return path.string();
  }

  // The UTF-8 message of the loader's error, or "" when it loads.
  std::string ErrorOf(const std::string& path) {
    // Only rtl::EInOutError is caught. Any other exception escapes and fails the test, and a
    // document that loads yields an empty string.
    try {
      host::LoadDataSet(path);
    } catch (const rtl::EInOutError& e) {
      return e.MessageUtf8();
    }
    return std::string();
  }

  // Reads the whole file as raw bytes, so a copy can be compared byte for byte with its source.
  static std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path folder_;
};

TEST_F(DataSetLoaderTest, FaultsNameTheFileAndThePlace) {
  // This is a valid item, reused to build duplicate ids and to give the points an existing id "a".
  const std::u8string item = u8R"({"id": "a", "name": "幅"})";
  // One ASCII byte plus 128 two-byte characters: 1 + 128 × 2 = 257 bytes, two beyond the 255-byte
  // limit.
  std::u8string tooLong = u8"a";  // 257 bytes in code page 932
  for (int i = 0; i < 128; ++i) tooLong += u8"幅";
  struct Case {
    std::u8string document;
    std::string fault;
  } cases[] = {
      {u8"{", "not valid JSON"},
      {u8"[]", "document: an object is expected"},
      {u8R"({"items": {}})", "items: a list is expected"},
      {u8R"({"items": [{"id": "a"}]})", "items[0].name: missing"},
      {u8R"({"items": [{"name": "x"}]})", "items[0].id: a text is expected"},
      {u8R"({"items": [)" + item + u8"," + item + u8"]}", "items[1].id: the id is used twice"},
      {u8R"({"items": [{"id": "a", "name": "x", "valueFormat": "%d"}]})", "items[0].valueFormat: not a number format"},
      {u8R"({"items": [{"id": "a", "name": "x", "valueFormat": "%.3"}]})", "items[0].valueFormat: not a number format"},
      {u8R"({"items": [{"id": "a", "name": "x", "differenceFormat": "mm"}]})", "items[0].differenceFormat: not a number format"},
      {u8R"({"items": [{"id": "a", "name": "x", "valueFormat": "%.4fF"}]})",
       "items[0].valueFormat: not a number format the host prints (\"%.4fF\" of the item \"x\"): "
       "a number format is one directive \"%\", an optional \"-\", an optional width (up to 40), an optional "
       "\".\" with the decimals of \"f\" (0 to 18) or the significant digits of \"e\" or \"g\" (1 to 18), and "
       "\"f\", \"e\", \"g\", or \"F\" at the very end for thousands separators, with any text around it "
       "(\"%%\" for a percent sign), such as \"%.3f\", \"%8.1F\" or \"%.3f m\""},
      {u8R"({"items": [{"id": "a", "name": "x", "valueType": 1.5}]})", "items[0].valueType: a whole number is expected"},
      {u8R"({"items": [{"id": "a", "name": "x", "conditions": [{"tolerances": [[1]]}]}]})",
       "items[0].conditions[0].tolerances[0]: a pair [lower, upper] is expected"},
      {u8R"({"items": [{"id": "a", "name": "x", "conditions": [{"tolerances": [["1", 2]]}]}]})",
       "items[0].conditions[0].tolerances[0][0]: a number or null is expected"},
      {u8R"({"items": [], "points": [], "workType": "😀"})", "workType: the text has characters outside code page 932"},
      {u8R"({"items": [], "points": [{"name": "No.0", "date": "2026-13-01"}]})",
       "points[0].date: a date \"YYYY-MM-DD\" is expected"},
      {u8R"({"points": [{"name": "No.0", "date": "2026-02-29"}], "items": []})",
       "points[0].date: a date \"YYYY-MM-DD\" is expected"},
      {u8R"({"items": [)" + item + u8R"(], "points": [{"name": "No.0", "values": {"b": {}}}]})",
       "points[0].values.b: no item has this id"},
      // The lists are checked before the points refer to the items.
      {u8R"({"points": [{"name": "No.0", "values": {"b": {}}}]})", "not a data set: the member \"items\" is missing"},
      {std::u8string(u8R"({"items": [], "points": []})") + u8'\0' + u8"}", "not valid JSON (a NUL byte at byte 27)"},
      {u8R"({"items": [)" + item + u8R"(], "points": [{"name": "No.0", "values": {"a": {"measured": [1, 2, 3, 4]}}}]})",
       "points[0].values.a.measured: at most three measured values"},
      {u8R"({"items": [], "points": [], "related": ["absent.json"]})", "absent.json: the file cannot be opened"},
      {u8R"({"items": [{"id": "a", "name": ")" + tooLong + u8R"("}]})",
       "items[0].name: longer than the 255 bytes a host answer holds (257 bytes in code page 932)"},
      {u8R"({"items": [], "points": [{"name": "No.0", "remark": ")" + tooLong + u8R"("}]})", "points[0].remark: longer than"},
      {u8R"({"items": [], "points": [], "measurer": ")" + tooLong + u8R"("})", "measurer: longer than"},
      {u8R"({"items": [], "points": [], "related": ["folder.json"]})",
       "related[0]: " + (folder_ / "folder.json").string() + ": a folder, not a data set file"},
      {u8R"({"items": [], "points": [], "related": ["/dev/zero"]})", "related[0]: /dev/zero: not a regular file"},
      {u8R"({"items": [], "points": [], "related": ["pipe.json"]})",
       "related[0]: " + (folder_ / "pipe.json").string() + ": not a regular file"},
      {u8R"({"items": [)" + item + u8R"(], "points": [{"name": "No.0", "values": {"a": {"design": 1e309}}}]})",
       "points[0].values.a.design: the number 1e309 is out of range"},
      {u8R"({"items": [)" + item + u8R"(], "points": [{"name": "No.0", "values": {"a": {"measured": [1, -2e400]}}}]})",
       "points[0].values.a.measured[1]: the number -2e400 is out of range"},
      {u8R"({"items": [], "points": [], "items": []})", "items: the member is given twice"},
      {u8R"({"items": [], "points": [{"name": "No.0", "date": "2026-05-11", "name": "No.1"}]})",
       "points[0].name: the member is given twice"},
      {u8"{}", "not a data set: the members \"items\" and \"points\" are missing"},
      {u8R"({"items": [)" + item + u8R"(], "points": [{"name": "No.0", "values": {"a": 5}}]})",
       "points[0].values.a: an object is expected"},
      {u8R"({"items": [)" + item + u8R"(], "points": [{"name": "No.0"}, {"name": "No.1", "values": {"a": {"date": "x"}}}]})",
       "points[1].values.a.date: a date"},
      {u8R"({"items": [{"id": "a", "name": "x", "chartDecimals": 99999999999}]})",
       "items[0].chartDecimals: the number 99999999999 is out of range"},
      {u8R"({"items": [], "points": [], "dateStyle": -2147483649})", "dateStyle: the number -2147483649 is out of range"},
      // Numbers the drawing takes are bounded by what it can print.
      {u8R"({"items": [{"id": "a", "name": "x", "chartDecimals": 2147483647}]})",
       "items[0].chartDecimals: the number 2147483647 is out of range 0 to 15"},
      {u8R"({"items": [{"id": "a", "name": "x", "chartDecimals": -1}]})",
       "items[0].chartDecimals: the number -1 is out of range 0 to 15"},
      {u8R"({"items": [{"id": "a", "name": "x", "valueType": 6}]})", "items[0].valueType: the number 6 is out of range"},
      {u8R"({"items": [{"id": "a", "name": "x", "differenceFactor": -1e7}]})",
       "items[0].differenceFactor: a factor of at most 1000000 either way is expected"},
      {u8R"({"items": [)" + item + u8R"(], "points": [{"name": "No.0", "values": {"a": {"measured": [1e300]}}}]})",
       "points[0].values.a.measured[0]: the number 1e+300 is out of range"},
      {u8R"({"items": [{"id": "a", "name": "x", "conditions": [{"from": -1e16, "tolerances": [[-1, 1]]}]}]})",
       "items[0].conditions[0].from: the number -1e+16 is out of range"},
      // An escaped NUL in any text, a number quoted cut short.
      {u8R"({"items": [], "points": [{"name": "No.1\u0000"}]})",
       "the text that begins at byte 35 holds a NUL character (\\u0000 at byte 39)"},
      {u8R"({"items": [], "points": [], "kikakuTitles": ["a", "\u0000", "c"]})",
       "the text that begins at byte 51 holds a NUL character (\\u0000 at byte 51)"},
      {u8R"({"items": [], "points": [], "related": ["a.json\u0000x"]})", "holds a NUL character (\\u0000 at byte 47)"},
      {u8R"({"items": [], "points": [], "\u0000": 1})", "holds a NUL character (\\u0000 at byte 29)"},
      {u8R"({"items": [], "points": [{"name": "\\u0000", "date": "x"}]})", "points[0].date: a date"},
      {u8R"({"items": [], "points": [], "dateStyle": 1)" + std::u8string(100000, u8'0') + u8"}",
       "dateStyle: the number 1000000000000000000000000000000000000000... is out of range"},
  };
  // These are created before the loop because the "related" cases name folder.json and pipe.json
  // relative to set.json. The expected messages show those names resolved against folder_.
  fs::create_directories(folder_ / "folder.json");
  // With ASSERT, the test stops if the FIFO cannot be made, so no case runs against a missing
  // pipe.
  ASSERT_EQ(::mkfifo((folder_ / "pipe.json").c_str(), 0600), 0);
  // Every case overwrites the same set.json. Since the faults are matched as substrings, a prefix
  // such as "longer than" is enough where the rest of the message varies.
  for (const Case& c : cases) {
    std::string path = Write("set.json", c.document);
    std::string message = ErrorOf(path);
    // Even when the fault lies in a related file, the message must still begin with the loaded
    // file's own path followed by ": ".
    EXPECT_NE(message.find(path + ": "), std::string::npos) << message;
    EXPECT_NE(message.find(c.fault), std::string::npos) << message;
  }
}

TEST_F(DataSetLoaderTest, MissingFileIsNamed) {
  std::string path = (folder_ / "none.json").string();
  // These are exact comparisons: for a file that cannot be used, the message is the path and the
  // reason, nothing more.
  EXPECT_EQ(ErrorOf(path), path + ": the file cannot be opened");
  fs::create_directories(folder_ / "folder.json");
  EXPECT_EQ(ErrorOf((folder_ / "folder.json").string()), (folder_ / "folder.json").string() + ": a folder, not a data set file");
  // Anything else that is no regular file is refused before it is read.
  ASSERT_EQ(::mkfifo((folder_ / "pipe.json").c_str(), 0600), 0);
  // Reading /dev/zero never reaches end of file, and opening a FIFO for reading blocks until a
  // writer appears. The loader must refuse both from the file type alone.
  for (const std::string& other : {std::string("/dev/zero"), (folder_ / "pipe.json").string()})
    EXPECT_EQ(ErrorOf(other), other + ": not a regular file");
}

TEST_F(DataSetLoaderTest, PointsMayComeBeforeTheItems) {
  std::string path = Write("set.json", u8R"({
    "points": [{"name": "No.0", "values": {"w": {"design": 7}}}, {"name": "No.1", "values": {"h": {"design": 2}}}],
    "items": [{"id": "h", "name": "基準高"}, {"id": "w", "name": "幅"}]
  })");
  host::DataSet set = host::LoadDataSet(path);
  ASSERT_EQ(set.Points.size(), 2u);
  // Items keep their file order, so Items[1] is "w". Cells follow point order, so Cells[0] is No.0
  // and its design is 7.
  EXPECT_EQ(set.Items[1].Cells[0].Design, 7.0);
  EXPECT_EQ(set.Items[0].Cells[1].Design, 2.0);
  // No.0 gives no value for "h", so that cell exists but has no design.
  EXPECT_FALSE(set.Items[0].Cells[0].Design.has_value());
}

// A file whose bytes were read before is not parsed again while its data set
// is held, wherever it lies; its related data sets are read where it lies.
TEST_F(DataSetLoaderTest, TheSameBytesGiveTheSameDataSet) {
  // The document names itself as its first related entry, so Related[0] carries its own workType.
  const std::u8string document =
      u8R"({"workType": "道路土工", "related": ["set.json", "other.json"], "items": [], "points": []})";
  const std::string first = Write("set.json", document);
  Write("other.json", u8R"({"category": "盛土工"})");
  fs::create_directories(folder_ / "copy");
  const std::string second = Write("copy/set.json", document);
  Write("copy/other.json", u8R"({"category": "下層路盤工"})");

  std::shared_ptr<const host::DataSet> held = host::LoadSharedDataSet(first);
  // A second load of an unchanged file gives back the very same object, not an equal one.
  EXPECT_EQ(host::LoadSharedDataSet(first), held);
  ASSERT_EQ(held->Related.size(), 2u);
  EXPECT_EQ(held->Related[0].WorkType, "道路土工");
  EXPECT_EQ(held->Related[1].Category, "盛土工");
  // Beside other related data sets the copy has its own names.
  std::shared_ptr<const host::DataSet> copy = host::LoadSharedDataSet(second);
  EXPECT_EQ(copy->Related[1].Category, "下層路盤工");
  Write("copy/other.json", u8R"({"category": "盛土工"})");
  // Once copy/other.json has the same bytes as other.json, the copy loads as the object already
  // held for the first path.
  EXPECT_EQ(host::LoadSharedDataSet(second), held);
  // A changed file is read again.
  Write("set.json", u8R"({"workType": "舗装工", "items": [], "points": []})");
  // The data set is not shared again once the bytes at the path change, even though held still
  // keeps the old one alive.
  EXPECT_EQ(host::LoadSharedDataSet(first)->WorkType, "舗装工");
}

// A job keeps the data sets it reads until it ends, even those no one holds.
TEST_F(DataSetLoaderTest, AJobKeepsItsDataSetsUntilItEnds) {
  const std::string path =
      Write("kept.json", u8R"({"workType": "法面工", "category": "植生工", "items": [], "points": []})");
  // A weak_ptr, so that the test itself keeps nothing alive and only the job can.
  std::weak_ptr<const host::DataSet> read;
  {
    const host::FilesReadOncePerJob job;
    // The returned shared_ptr is a temporary that dies at once, so not being expired shows that
    // the job holds the data set.
    read = host::LoadSharedDataSet(path);
    EXPECT_FALSE(read.expired());
    EXPECT_EQ(host::LoadSharedDataSet(path)->Category, "植生工");
  }
  // The job's destructor released its reference, and no other owner remained.
  EXPECT_TRUE(read.expired());
}

// A job that keeps the bytes it reads makes copies of its files from them:
// a copy counts as read, whatever path names it, and is never opened to be
// loaded. Once the bytes are let go, nothing is copied.
TEST_F(DataSetLoaderTest, AJobCopiesTheFilesItReadFromTheirBytes) {
  using Job = host::FilesReadOncePerJob;
  const std::string path = Write("set.json", u8R"({"workType": "法面工", "items": [], "points": []})");
  // Builds a writer that puts the given bytes into the copy and reports whether the stream is
  // still good.
  auto writeTo = [](const fs::path& copy) {
    return [copy](std::string_view bytes) { return static_cast<bool>(std::ofstream(copy, std::ios::binary) << bytes); };
  };
  // ForCopies tells the job to keep the bytes it reads, which CopyRead needs.
  Job job(Job::KeepBytes::ForCopies);
  ASSERT_EQ(host::LoadSharedDataSet(path)->WorkType, "法面工");
  fs::create_directory(folder_ / "copies");
  ASSERT_TRUE(job.CopyRead(path, folder_ / "copies/set.json", writeTo(folder_ / "copies/set.json")));
  EXPECT_EQ(FileBytes(folder_ / "copies/set.json"), FileBytes(path));

  const int watch = inotify_init1(IN_NONBLOCK);
  // Watches the copies folder for any open. The descriptor is non-blocking, so read fails at once
  // when no event is queued.
  ASSERT_GE(inotify_add_watch(watch, (folder_ / "copies").c_str(), IN_OPEN), 0);
  // The path takes a detour through "..", so the copy has to be recognised as read by something
  // other than the spelling of its path.
  EXPECT_EQ(host::LoadSharedDataSet((folder_ / "copies/../copies/set.json").string())->WorkType, "法面工");
  char event[4096];
  // A failed read means no IN_OPEN event arrived: the data set was served without opening the
  // copy.
  EXPECT_LT(read(watch, event, sizeof event), 0) << "the copy was opened";
  close(watch);

  job.ForgetBytes();
  // After ForgetBytes, CopyRead returns false and never calls the writer, so no file appears.
  EXPECT_FALSE(job.CopyRead(path, folder_ / "other.json", writeTo(folder_ / "other.json")));
  EXPECT_FALSE(fs::exists(folder_ / "other.json"));
}

TEST_F(DataSetLoaderTest, TextsBecomeCodePage932AndCellsFollowThePoints) {
  std::string path = Write("set.json", u8R"({
    "workType": "道路土工",
    "items": [{"id": "h", "name": "基準高", "conditions": [{"from": 1, "tolerances": [[-50, 50], null]}]},
              {"id": "w", "name": "幅"}],
    "points": [{"name": "No.0", "date": "2026-05-11", "values": {"w": {"design": 7, "measured": [7.01, null]}}},
               {"name": "No.1"}]
  })");
  host::DataSet set = host::LoadDataSet(path);
  // Narrow literals here are code page 932, so this compares the loader's converted text, not the
  // UTF-8 input.
  EXPECT_EQ(set.WorkType, "道路土工");
  // Only the file's base name is kept, not the folder.
  EXPECT_EQ(set.FileName, "set.json");
  ASSERT_EQ(set.Items.size(), 2u);
  EXPECT_EQ(set.Items[0].Name, "基準高");
  EXPECT_EQ(set.Items[0].Conditions[0].From, 1.0);
  // Each tolerance pair becomes one entry of Kinds: [-50, 50] is Kinds[0], and the null entry is
  // Kinds[1] with no bounds.
  EXPECT_EQ(set.Items[0].Conditions[0].Kinds[0].Upper, 50.0);
  EXPECT_FALSE(set.Items[0].Conditions[0].Kinds[1].Lower.has_value());
  // Each item gets one cell per point, even for No.1, which gives no values.
  ASSERT_EQ(set.Items[1].Cells.size(), 2u);
  EXPECT_EQ(set.Items[1].Cells[0].Measured[0], 7.01);
  // A null in "measured" keeps its place as a value that is absent.
  EXPECT_FALSE(set.Items[1].Cells[0].Measured[1].has_value());
  EXPECT_FALSE(set.Items[0].Cells[1].Design.has_value());
  EXPECT_EQ(set.Points[0].MeasuredOn.Day, 11);
}

}  // namespace
