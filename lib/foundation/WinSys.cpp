/*
 * Opens documents through the desktop shell and reports failures in Japanese message boxes. It
 * also turns platform folders into Windows-form paths, answers fixed platform checks and builds
 * library search path text. ShellOpen wraps the open in BeginBusy and EndBusy, and adds the
 * application's child-wait calls only when it both waits and minimises.
 */
#include "lib/foundation/WinSys.h"

#include <cstring>

#include "lib/foundation/FormUtils.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/Shell.h"
#include "platform/files/Path.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Format.h"

bool ShellOpen(std::string_view file, bool wait, bool minimise) {
  using namespace rtl::desktop;
  BeginBusy();
  // One flag guards both the begin and the end of the child wait, so the two calls stay paired.
  bool childWait = wait && minimise;
  if (childWait) ApplicationEx().BeginChildWait();
  ShellResult result = rtl::desktop::ShellOpen(rtl::ToLinuxPath(file), wait);
  if (childWait) ApplicationEx().EndChildWait();
  if (!result.ok) {
    if (result.error == kErrorNoAssociation) {
      ShowMessageBox(MsgKind::Information, "",
                     "指定されたファイル '" + std::string(file) + "' を開くことのできる" +
                         "アプリケーションが見つかりません。" + "\r\r" +
                         "必要なアプリケーションのインストールを行った後に、この操作を行って下さい。",
                     mbOK);
    } else {
      // Error 2 gets a fixed text; any other number, such as an errno from an opener that cannot
      // start, uses strerror converted to CP932, and the number is appended, e.g. " ( 13 )".
      std::string reason = result.error == kErrorFileNotFound ? "指定されたファイルが見つかりません。"
                                                              : rtl::Utf8ToCp932(std::strerror(result.error));
      ShowMessageBox(MsgKind::Warning, "", reason + rtl::Format(" ( %d )", {result.error}), mbOK);
    }
  }
  EndBusy();
  return result.ok;
}

std::string AddBackslash(std::string_view path) { return rtl::IncludeTrailingBackslash(path); }

std::string GetSpecialFolder(int csidl) {
  std::string folder = rtl::desktop::SpecialFolderPath(csidl);
  // An undetermined folder stays empty instead of becoming a lone trailing backslash.
  return folder.empty() ? std::string() : AddBackslash(rtl::FromLinuxPath(folder));
}

// SpecialFolderPath answers only number 5, so GetNetHoodFolder's 19 always yields an empty string.
std::string GetMyDocumentsFolder() { return GetSpecialFolder(5); }
std::string GetNetHoodFolder() { return GetSpecialFolder(19); }

bool IsWin9x() { return false; }
bool IsWinNT6() { return true; }

std::string AddToPath(std::string_view current, std::string_view extra) {
  return std::string(current) + ";" + rtl::FromLinuxPath(rtl::HostFolder()) + ";" + std::string(extra);
}
