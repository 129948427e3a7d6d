#include "platform/profile/ProfileFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <mutex>
#include <unordered_map>

#include "platform/files/AtomicFile.h"
#include "platform/files/FileBounds.h"
#include "platform/files/FileLock.h"
#include "platform/files/Path.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Utf8Errors.h"

namespace rtl {
namespace {

// What identifies one version of a file without reading it.
struct Identity {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  int64_t mtimeNs = 0;

  bool operator==(const Identity&) const = default;
};

Identity IdentityOf(const struct stat& st) {
  return {st.st_dev, st.st_ino, st.st_size, int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

int64_t NowNs() {
  timespec ts{};
  ::clock_gettime(CLOCK_REALTIME, &ts);
  return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// File times are coarser than the clock (a scheduler tick, or whole seconds
// on some file systems): a file changed this close to the moment it was read
// may have changed again without a visible difference.
constexpr int64_t kTimestampSlackNs = 2'000'000'000;

struct CachedText {
  Identity id;
  int64_t readAtNs = 0;  // when the bytes were taken from the file
  std::string bytes;
  std::shared_ptr<const TProfileText> text;

  // The cached text is the file's without reading it again.
  bool Current(const Identity& now) const { return id == now && id.mtimeNs + kTimestampSlackNs < readAtNs; }
};

std::mutex cacheMutex;
// Made on first use and never destroyed with the statics (writers run from
// other objects' destructors); ReleaseProfileCache frees it.
std::unordered_map<std::string, CachedText>*& CachePointer() {
  static std::unordered_map<std::string, CachedText>* cache = nullptr;
  return cache;
}
std::unordered_map<std::string, CachedText>& Cache() {
  auto*& cache = CachePointer();
  if (!cache) cache = new std::unordered_map<std::string, CachedText>;
  return *cache;
}

[[noreturn]] void Fail(const char* what, const std::string& linuxPath, int err) {
  throw EInOutErrorUtf8(std::string(what) + " " + linuxPath + ": " + std::strerror(err));
}

class FileDescriptor {
public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

private:
  int fd_;
};

std::shared_ptr<const TProfileText> EmptyText() { return std::make_shared<const TProfileText>(); }

// The current text of the file; the caller holds cacheMutex. A file that
// is known and unchanged is only looked at, not opened.
std::shared_ptr<const TProfileText> Load(const std::string& linuxPath) {
  auto& cache = Cache();
  auto it = cache.find(linuxPath);
  struct stat st{};
  if (it != cache.end() && ::stat(linuxPath.c_str(), &st) == 0 && it->second.Current(IdentityOf(st)))
    return it->second.text;

  FileDescriptor fd(OpenRegularFile(linuxPath));
  if (fd.get() < 0) {
    cache.erase(linuxPath);
    return EmptyText();
  }
  if (::fstat(fd.get(), &st) != 0) Fail("cannot examine", linuxPath, errno);
  CheckFileSize(linuxPath, st.st_size, kSettingsFileBound);
  Identity id = IdentityOf(st);
  if (it != cache.end() && it->second.Current(id)) return it->second.text;

  int64_t readAt = NowNs();
  std::string bytes = ReadToEnd(fd.get(), linuxPath, kSettingsFileBound);
  if (it != cache.end() && it->second.bytes == bytes) {
    it->second.id = id;
    it->second.readAtNs = readAt;
    return it->second.text;
  }
  auto text = std::make_shared<const TProfileText>(bytes);
  cache[linuxPath] = CachedText{id, readAt, std::move(bytes), text};
  return text;
}

}  // namespace

std::shared_ptr<const TProfileText> ReadProfile(std::string_view fileName) {
  std::string linuxPath = ToLinuxPath(fileName);
  std::lock_guard lock(cacheMutex);
  return Load(linuxPath);
}

void UpdateProfile(std::string_view fileName, const std::function<void(TProfileText&)>& edit) {
  std::string linuxPath = ToLinuxPath(fileName);
  std::lock_guard lock(cacheMutex);
  // Writers in other processes take turns on the file's folder (a lock file
  // beside every settings file would litter the user's folders), each
  // changing the text the one before left.
  const size_t slash = linuxPath.rfind('/');
  FileLock writers(slash == std::string::npos ? "." : linuxPath.substr(0, slash + 1), false, linuxPath);
  auto current = Load(linuxPath);
  auto next = std::make_shared<TProfileText>(*current);
  edit(*next);
  std::string bytes = next->Bytes();
  if (bytes == current->Bytes()) return;

  int64_t writtenAt = NowNs();
  WriteFileAtomic(linuxPath, bytes);
  struct stat st{};
  if (::stat(linuxPath.c_str(), &st) == 0)
    Cache()[linuxPath] = CachedText{IdentityOf(st), writtenAt, std::move(bytes), std::move(next)};
  else
    Cache().erase(linuxPath);
}

void ReleaseProfileCache() {
  std::lock_guard lock(cacheMutex);
  delete CachePointer();
  CachePointer() = nullptr;
}

}  // namespace rtl
