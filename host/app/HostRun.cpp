#include "host/app/HostRun.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

#include <stdlib.h>
#include <unistd.h>

#include "host/app/DialogRun.h"
#include "host/app/FolderState.h"
#include "host/app/HostDataLibrary.h"
#include "host/app/HostFolder.h"
#include "host/app/HostRegistry.h"
#include "host/app/Installation.h"
#include "host/app/InterruptCleanup.h"
#include "host/app/PaperCaps.h"
#include "host/app/PluginLibrary.h"
#include "host/app/SheetPrinter.h"
#include "host/data/DataSetLoader.h"
#include "host/data/HostFunctions.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"

namespace host {

namespace fs = std::filesystem;

namespace {

// A fault of the job's input, worded for the user (UTF-8).
struct InputError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The data set of the job, once its inputs are known to be there.
std::shared_ptr<const DataSet> CheckInputs(const HostOptions& o, const std::string& settings) {
  if (!fs::is_regular_file(o.plugin)) throw InputError{"no plug-in library at " + o.plugin};
  if (!fs::is_regular_file(o.dataSet)) throw InputError{"no data set at " + o.dataSet};
  std::shared_ptr<const DataSet> data = LoadSharedDataSet(o.dataSet);
  if (!fs::is_directory(settings))
    throw InputError{"no settings for the plug-in " + fs::path(o.plugin).stem().string() + ": " + settings +
                     " is not a folder"};
  return data;
}

// A PDF file is titled with the plug-in's code and the data set's name.
std::unique_ptr<SheetOutput> OpenOutput(const HostOptions& o, const std::string& code, PendingFiles& files) {
  if (!o.pdfFile.empty()) return PdfOutput(o.pdfFile, code + " " + fs::path(o.dataSet).filename().string(), files);
  std::error_code ec;
  fs::create_directories(o.pngFolder, ec);
  if (ec || ::access(o.pngFolder.c_str(), W_OK) != 0)
    throw InputError{"cannot write into " + o.pngFolder + ": " + (ec ? ec.message() : std::strerror(errno))};
  return PngOutput(o.pngFolder, code, o.dpi, files);
}

// Refuses a resolution at which the picture of a chosen sheet cannot be made.
void CheckPictureSizes(const std::vector<SheetToPrint>& sheets, int dpi) {
  for (const SheetToPrint& s : sheets) {
    const int finest = MaxPictureDpi(s.paper);
    if (dpi > finest)
      throw InputError{"--dpi " + std::to_string(dpi) + " is too fine for the paper of page " + std::to_string(s.page) +
                       ": a picture has at most " + std::to_string(rtl::gfx::TCairoDevice::kMaxPictureSide) +
                       " pixels a side, so at most " + std::to_string(finest) + " pixels per inch"};
  }
}

// Hands over the host's data functions, opens the data set, applies the
// stored selection and loads the settings: the order the plug-in needs.
void OpenPlugin(TPrfExports& prf, const HostDataLibrary& hostData, const std::string& dataSet) {
  prf.SetHostCallbacks(hostData.Version, hostData.Data, hostData.KshData);
  prf.OpenData(dataSet);
  prf.SaveDataSettings();
  prf.LoadSettings();
}

// Turns an error raised inside the plug-in into the host's own error while the
// library is still loaded: the exception object, its type and its message may
// live in the library's code, which must not be touched once it is unloaded.
template <class Job>
void RunWhileLoaded(Job&& job) {
  try {
    job();
  } catch (const InputError&) {
    throw;
  } catch (const rtl::ESilentCancel&) {
    throw InputError{"printing was cancelled"};
  } catch (const rtl::Exception& e) {
    throw InputError{e.MessageUtf8()};
  } catch (const std::exception& e) {
    throw InputError{e.what()};
  } catch (...) {
    throw InputError{"the plug-in raised an unknown error"};
  }
}

// Runs its action when it goes, whatever ended the scope; a failure of the
// action is not reported (the job's own outcome stands).
class ScopeExit {
public:
  explicit ScopeExit(std::function<void()> action) : action_(std::move(action)) {}
  ~ScopeExit() {
    try {
      action_();
    } catch (...) {
    }
  }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

private:
  std::function<void()> action_;
};

void Report(std::FILE* err, const char* program, const std::string& utf8) {
  std::fprintf(err, "%s: %s\n", program, utf8.c_str());
}

// Sets up the host folder of a job, loads the plug-in with the data set
// open and runs work with it; the plug-in is unloaded before this returns.
// The data set files of the host folder are written from the bytes the job
// read of them, which then go. The host data library loads through the
// host's loader, so it answers from the data sets the job has read.
template <class Work>
void WithPlugin(const HostOptions& o, const std::string& code, const std::string& settings,
                const std::shared_ptr<const DataSet>& data, FilesReadOncePerJob& read, const WorkFolder& folder,
                Work&& work) {
  PreparedData prepared = PrepareHostFolder(folder.Path(), settings, o.dataSet, *data, read, OutsideLibraries());
  read.ForgetBytes();
  ::setenv("LQN_HOST_ROOT", folder.Path().c_str(), 1);
  const FoundProjectValues found;
  WriteHostChoice(prepared.dataDir, prepared.dataFile, rtl::Utf8ToCp932(code));
  // A temporary host folder goes with the job: the project values then no
  // longer name it.
  const ScopeExit putBack([&] {
    if (folder.Temporary()) found.PutBack(prepared.dataDir, prepared.dataFile);
  });
  ProcessEngine() = DataEngine();  // no data set open from an earlier job
  const HostDataLibrary hostData;   // unloaded after the plug-in
  PluginLibrary library(o.plugin);  // unloaded before the host folder goes
  RunWhileLoaded([&] {
    TPrfExports& prf = library.Create();
    OpenPlugin(prf, hostData, prepared.dataSet);
    work(prf);
  });
}

}  // namespace

void PrintJob(const HostOptions& o, const OpenSheetOutput& open, std::FILE* err, const char* program) {
  FilesReadOncePerJob read(FilesReadOncePerJob::KeepBytes::ForCopies);
  const std::string code = fs::path(o.plugin).stem().string();
  const std::string settings = o.settings.empty() ? DefaultSettingsFolder(code) : o.settings;
  const std::shared_ptr<const DataSet> data = CheckInputs(o, settings);

  PendingFiles files;  // destroyed last: removes the output of a failed job
  std::unique_ptr<SheetOutput> output = open(code, files);
  WorkFolder folder(o.hostFolder, err);
  WithPlugin(o, code, settings, data, read, folder, [&](TPrfExports& prf) {
    std::vector<SheetToPrint> sheets = SelectSheets(prf, o.pages, o.sheets, [&](int32_t page) {
      Report(err, program, "page " + std::to_string(page) + " has no sheet to print");
    });
    if (sheets.empty()) throw InputError{"the plug-in " + code + " has no sheet to print"};
    if (!o.pngFolder.empty()) CheckPictureSizes(sheets, o.dpi);
    Progress progress(static_cast<int>(sheets.size()), err);
    PrintSheets(prf, sheets, *output, progress);
  });
  files.Commit();
}

bool ShowSettingsDialog(const HostOptions& o) {
  const std::string code = fs::path(o.plugin).stem().string();
  const std::string settings = o.settings.empty() ? DefaultSettingsFolder(code) : o.settings;
  FilesReadOncePerJob read(FilesReadOncePerJob::KeepBytes::ForCopies);
  const std::shared_ptr<const DataSet> data = CheckInputs(o, settings);
  bool changed = false;
  WorkFolder folder(o.hostFolder, stderr);
  WithPlugin(o, code, settings, data, read, folder, [&](TPrfExports& prf) {
    const FolderState before = FolderState::Take(folder.Path());
    if (o.dialog == "detail")
      prf.ShowDetailSettings();
    else
      prf.ShowCommonSettings();
    changed = !(FolderState::Take(folder.Path()) == before);
  });
  return changed;
}

int RunHost(const HostOptions& options, const char* program, std::FILE* err) {
  try {
    PrintJob(
        options, [&](const std::string& code, PendingFiles& files) { return OpenOutput(options, code, files); }, err,
        program);
    return kExitOk;
  } catch (const InputError& e) {
    Report(err, program, e.what());
  } catch (const rtl::ESilentCancel&) {
    Report(err, program, "printing was cancelled");
  } catch (const rtl::Exception& e) {
    Report(err, program, e.MessageUtf8());
  } catch (const std::exception& e) {
    Report(err, program, e.what());
  }
  return kExitFailure;
}

int HostMain(int argc, const char* const* argv) {
  const std::string program = argc > 0 ? fs::path(argv[0]).filename().string() : "lqnhost";
  ParsedCommand command = ParseCommandLine(argc, argv);
  if (std::holds_alternative<ShowHelp>(command)) {
    std::fputs(HelpText(program).c_str(), stdout);
    return kExitOk;
  }
  if (std::holds_alternative<ShowVersion>(command)) {
    std::fputs(VersionText().c_str(), stdout);
    return kExitOk;
  }
  if (const auto* usage = std::get_if<UsageError>(&command)) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", program.c_str(), usage->message.c_str(),
                 program.c_str());
    return kExitUsage;
  }
  InstallInterruptCleanup();
  const HostOptions& options = std::get<HostOptions>(command);
  if (!options.dialog.empty()) return RunDialogCommand(options, program.c_str(), stdout, stderr);
  return RunHost(options, program.c_str(), stderr);
}

}  // namespace host
