#include "host/app/HostRun.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <variant>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/app/DialogRun.h"
#include "host/app/FolderState.h"
#include "host/app/HostDataLibrary.h"
#include "host/app/HostFolder.h"
#include "host/app/HostRegistry.h"
#include "host/app/Installation.h"
#include "host/app/InterruptCleanup.h"
#include "host/app/JobInputs.h"
#include "host/app/PaperCaps.h"
#include "host/app/PluginLibrary.h"
#include "host/app/SaidMessages.h"
#include "host/app/SheetPrinter.h"
#include "host/app/SketchAnswer.h"
#include "host/data/DataSetLoader.h"
#include "host/data/HostFunctions.h"
#include "platform/desktop/MessageBox.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/SharedObject.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"

namespace host {

namespace fs = std::filesystem;

namespace {

// A fault of the job's input, worded for the user (UTF-8).
struct InputError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What the job reads from outside its host folder: its program and
// libraries, the registry, the plug-in's shipped settings, the parts of the
// data set's project and the files of a kept host folder; and the registry
// file, which the job may create.
JobInputs InputsOf(const HostOptions& o, const std::string& settings, const ProjectParts& project) {
  JobInputs inputs;
  inputs.AddFile("/proc/self/exe", "the host program");
  inputs.AddFile(o.plugin, "the plug-in library");
  for (const std::string& library : ThisInstallation().outsideLibraries) inputs.AddFile(library, "the outside library");
  inputs.AddFile(rtl::RegistryFileName(), "the registry file");
  inputs.AddName(rtl::RegistryFileName(), "the registry file");
  inputs.AddFile(project.dataSet, "the data set");
  for (const fs::path& related : project.related) inputs.AddFile(related, "the related data set");
  for (const fs::path& file : {project.settingsFile, project.projectFile}) inputs.AddFile(file);
  for (const fs::path& file : project.projectFiles) inputs.AddFile(file);
  for (const fs::path& file : {project.sketch.file, project.sketch.drawing}) inputs.AddFile(file, "the sketch file");
  for (const fs::path& file : project.sketch.pictures) inputs.AddFile(file, "the sketch file");
  for (const fs::path& folder : {fs::path(settings), project.seals, fs::path(o.hostFolder)})
    if (!folder.empty()) inputs.AddTree(folder);
  return inputs;
}

// A job whose inputs are there: the plug-in's code and shipped settings, the
// data set (loaded), the parts of its project and all the job reads.
struct Job {
  std::string code, settings;
  std::shared_ptr<const DataSet> data;
  ProjectParts project;
  JobInputs inputs;
};

// Refuses an input the job cannot go without that is not a regular file:
// "<none><path>", or, when it cannot be looked at (a loop of links), as an
// input that cannot be read is refused.
void RequireInput(const std::string& path, const std::string& none) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0 && errno != ENOENT && errno != ENOTDIR)
    throw InputError{"cannot open " + path + ": " + std::strerror(errno)};
  if (!S_ISREG(st.st_mode)) throw InputError{none + path};
}

Job CheckInputs(const HostOptions& o) {
  Job job;
  job.code = fs::path(o.plugin).stem().string();
  job.settings = o.settings.empty() ? ThisInstallation().SettingsFolder(job.code) : o.settings;
  RequireInput(o.plugin, "no plug-in library at ");
  RequireInput(o.dataSet, "no data set at ");
  // The loader would map a library cut short (an interrupted install) and
  // crash on the missing part.
  for (const std::string& library : ThisInstallation().outsideLibraries)
    if (std::string fault = rtl::SharedObjectFault(library); !fault.empty())
      throw InputError{"cannot load the outside library " + library + ": " + fault};
  job.data = LoadSharedDataSet(o.dataSet);
  std::error_code ec;
  if (!fs::is_directory(job.settings, ec))
    throw InputError{"no settings for the plug-in " + job.code + ": " + job.settings +
                     (ec && ec != std::errc::no_such_file_or_directory ? " cannot be read (" + ec.message() + ")"
                                                                         : " is not a folder")};
  job.project = LocateProject(o.dataSet, *job.data);
  job.inputs = InputsOf(o, job.settings, job.project);
  if (!o.hostFolder.empty()) {
    std::vector<fs::path> folders = ProjectFolders(job.project);
    folders.push_back(job.settings);
    CheckHostFolder(o.hostFolder, folders);
  }
  return job;
}

// Refuses an output (the PDF file, the picture folder or the screenshot)
// that is a file the job reads.
void CheckOutputs(const HostOptions& o, const JobInputs& inputs) {
  for (const std::string* file : {&o.pdfFile, &o.screenshot})
    if (!file->empty()) CheckOutputFile(*file, inputs);
  if (!o.pngFolder.empty()) CheckOutputFolder(o.pngFolder, inputs);
}

// Refuses a picture of the chosen sheets that would replace a file the job
// reads.
void CheckPictures(const HostOptions& o, const std::string& code, const std::vector<SheetToPrint>& sheets,
                   const JobInputs& inputs) {
  for (const SheetToPrint& sheet : sheets) CheckOutputFile(o.pngFolder + "/" + PictureName(code, sheet), inputs);
}

// Refuses, once the plug-in is unloaded, an output that is now a file the
// job wrote: one the plug-in made in the host folder (a settings file of a
// kept host folder) or the registry file, which were not there to compare
// with before the job ran.
void CheckWrittenOutputs(const std::vector<std::string>& outputs, const WorkFolder& folder) {
  JobInputs written;
  written.AddTree(folder.Path(), "the file the job wrote");
  written.AddFile(rtl::RegistryFileName(), "the registry file");
  for (const std::string& output : outputs) CheckOutputFile(output, written);
}

// A PDF file is titled with the plug-in's code and the data set's name.
std::unique_ptr<SheetOutput> OpenOutput(const HostOptions& o, const std::string& code, PendingFiles& files) {
  if (!o.pdfFile.empty()) return PdfOutput(o.pdfFile, code + " " + fs::path(o.dataSet).filename().string(), files);
  std::error_code ec;
  try {
    files.MakeFolder(o.pngFolder);
  } catch (const fs::filesystem_error& e) {
    ec = e.code();
  }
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
void OpenPlugin(TPrfExports& prf, TGetYekDllVersion version, TGetYekDllData data, TGetYekDllKshData kshData,
                const std::string& dataSet) {
  prf.SetHostCallbacks(version, data, kshData);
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
  } catch (const OutputRefused&) {
    throw;
  } catch (const rtl::ESilentCancel&) {
    throw InputError{"printing was cancelled"};
  } catch (const rtl::Exception& e) {
    throw InputError{e.MessageUtf8()};
  } catch (const std::exception& e) {
    throw InputError{ErrorText(e)};
  } catch (...) {
    throw InputError{"the plug-in raised an unknown error"};
  }
}

// The system temporary folder, fixed once as an absolute path: a relative
// TMPDIR would name another folder wherever a part of the job works from.
// An empty TMPDIR counts as unset. A relative one without a working folder
// to take it from throws InputError.
void FixTemporaryFolder() {
  const char* temp = ::getenv("TMPDIR");
  if (!temp || *temp == '/') return;
  if (!*temp) {
    ::unsetenv("TMPDIR");
    return;
  }
  std::error_code ec;
  const fs::path absolute = fs::absolute(temp, ec);
  if (ec)
    throw InputError{"the temporary folder TMPDIR=" + std::string(temp) +
                     " is relative to the working folder, which cannot be found: " + ec.message()};
  ::setenv("TMPDIR", absolute.c_str(), 1);
}

void Report(std::FILE* err, const char* program, const std::string& utf8) {
  std::fprintf(err, "%s: %s\n", program, utf8.c_str());
}

// Sets up the host folder of a job, loads the plug-in with the data set
// open and runs work with it; the plug-in is unloaded before this returns.
// The data set files of the host folder are written from the bytes the job
// read of them, which then go; an output that is now one of the host
// folder's files is refused. work is given the plug-in and all the job
// reads, the host folder's files included. The host data library loads
// through the host's loader, so it answers from the data sets the job has
// read; the plug-in is given the host folder's copy of the sketch the host
// found.
template <class Work>
void WithPlugin(const HostOptions& o, const Job& job, FilesReadOncePerJob& read, const WorkFolder& folder,
                Work&& work) {
  RequirePluginTemporaryFolder(folder);
  PreparedData prepared;
  try {
    prepared = PrepareHostFolder(folder.Path(), job.settings, job.code, job.project, read,
                                 ThisInstallation().outsideLibraries);
  } catch (const HostFolderWriteError& e) {
    if (!folder.Temporary()) throw;
    // A full temporary folder is said with the variable that chose it.
    throw InputError{"cannot prepare the temporary host folder in the temporary folder " + folder.TemporaryFolder() +
                     ": " + e.what()};
  }
  read.ForgetBytes();
  JobInputs inputs = job.inputs;
  inputs.AddTree(folder.Path());
  CheckOutputs(o, inputs);
  ::setenv("LQN_HOST_ROOT", folder.Path().c_str(), 1);
  const JobRegistryValues registryValues(prepared.dataDir, prepared.dataFile, rtl::Utf8ToCp932(job.code),
                                         !folder.Temporary());
  ProcessEngine() = DataEngine();  // no data set open from an earlier job
  const HostDataLibrary hostData;   // unloaded after the plug-in
  const SketchAnswer sketch(hostData.Data, prepared.sketch);
  PluginLibrary library(o.plugin);  // unloaded before the host folder goes
  try {
    RunWhileLoaded([&] {
      TPrfExports& prf = library.Create();
      OpenPlugin(prf, hostData.Version, sketch.Data(), hostData.KshData, prepared.dataSet);
      work(prf, inputs);
    });
  } catch (const InputError& e) {
    if (!folder.Temporary()) throw;
    throw InputError{InTemporaryFolderTerms(e.what(), folder, job.settings)};
  }
}

// Says what the job prints without: the sketch that cannot be drawn, the
// project files that are missing, the inputs that are there but no files
// and what related data sets lack.
void ReportJobNotes(const Job& job, std::FILE* err, const char* program) {
  if (!job.project.sketch.unprintable.empty())
    Report(err, program,
           "the sketch " + job.project.sketch.named + " is not printed: " + job.project.sketch.unprintable);
  for (const std::string& note : ProjectFileNotes(job.project)) Report(err, program, note);
  for (const std::string& note : SettingsFileNotes(job.settings, job.code)) Report(err, program, note);
  for (const std::string& note : RelatedSetNotes(job.project, *job.data)) Report(err, program, note);
}

// Prints the sheets the options choose of the loaded plug-in, open on the
// data set, into output; inputs is all the job reads.
void PrintChosenSheets(TPrfExports& prf, const HostOptions& o, const std::string& code, const JobInputs& inputs,
                       SheetOutput& output, std::FILE* err, const char* program) {
  std::vector<SheetToPrint> sheets = SelectSheets(
      prf, o.pages, o.sheets,
      [&](int32_t page) { Report(err, program, "page " + std::to_string(page) + " has no sheet to print"); },
      [&](const std::string& forms) { Report(err, program, "left out by the form selection: " + forms); });
  if (sheets.empty()) throw InputError{"the plug-in " + code + " has no sheet to print"};
  if (!o.pngFolder.empty()) {
    CheckPictureSizes(sheets, o.dpi);
    CheckPictures(o, code, sheets, inputs);
  }
  Progress progress(static_cast<int>(sheets.size()), err);
  PrintSheets(prf, sheets, output, progress);
}

}  // namespace

void PrintJob(const HostOptions& o, const OpenSheetOutput& open, std::FILE* err, const char* program) {
  FilesReadOncePerJob read(FilesReadOncePerJob::KeepBytes::ForCopies);
  const Job job = CheckInputs(o);
  CheckOutputs(o, job.inputs);
  ReportJobNotes(job, err, program);

  PendingFiles files;  // destroyed last: removes the output of a failed job
  std::unique_ptr<SheetOutput> output = open(job.code, files);
  WorkFolder folder(o.hostFolder, err);
  const SayMessageBoxes boxes(err, program);
  WithPlugin(o, job, read, folder, [&](TPrfExports& prf, const JobInputs& inputs) {
    PrintChosenSheets(prf, o, job.code, inputs, *output, err, program);
  });
  CheckWrittenOutputs(files.Targets(), folder);
  files.Commit();
}

void ShowSettingsDialog(const HostOptions& o, const std::function<bool(bool filesChanged)>& ended,
                        const PrintAfterDialog& print) {
  FilesReadOncePerJob read(FilesReadOncePerJob::KeepBytes::ForCopies);
  const Job job = CheckInputs(o);
  CheckOutputs(o, job.inputs);
  WorkFolder folder(o.hostFolder, print.err);
  WithPlugin(o, job, read, folder, [&](TPrfExports& prf, const JobInputs& inputs) {
    const FolderState before = FolderState::Take(folder.Path());
    // A write the plug-in lost, which it may have shown in a box and gone on
    // without, fails the run: the settings chosen are not those kept.
    const rtl::FailedWrites failed;
    if (o.dialog == "detail")
      prf.ShowDetailSettings();
    else
      prf.ShowCommonSettings();
    const bool ok = ended(!(FolderState::Take(folder.Path()) == before));
    if (!failed.Messages().empty())
      throw InputError{"the settings could not be saved: " + failed.Messages().front()};
    if ((o.pdfFile.empty() && o.pngFolder.empty()) || !ok) return;
    const SayMessageBoxes boxes(print.err, print.program);
    // A message raised on every sheet waits for a person once.
    const rtl::desktop::MessageService::AskOnce askOnce;
    ReportJobNotes(job, print.err, print.program);
    const std::unique_ptr<SheetOutput> output = OpenOutput(o, job.code, print.outputs);
    PrintChosenSheets(prf, o, job.code, inputs, *output, print.err, print.program);
  });
  CheckWrittenOutputs(print.outputs.Targets(), folder);
}

int RunHost(const HostOptions& options, const char* program, std::FILE* err) {
  try {
    PrintJob(
        options, [&](const std::string& code, PendingFiles& files) { return OpenOutput(options, code, files); }, err,
        program);
    return kExitOk;
  } catch (const OutputRefused& e) {
    Report(err, program, e.what());
    return kExitUsage;
  } catch (const InputError& e) {
    Report(err, program, e.what());
  } catch (const rtl::ESilentCancel&) {
    Report(err, program, "printing was cancelled");
  } catch (const rtl::Exception& e) {
    Report(err, program, e.MessageUtf8());
  } catch (const std::exception& e) {
    Report(err, program, ErrorText(e));
  }
  return kExitFailure;
}

std::string ErrorText(const std::exception& e) {
  return dynamic_cast<const std::bad_alloc*>(&e) ? "out of memory" : e.what();
}

namespace {

int RunCommand(int argc, const char* const* argv, const std::string& program) {
  ParsedCommand command = ParseCommandLine(argc, argv);
  if (std::holds_alternative<ShowHelp>(command)) {
    std::fputs(HelpText(program, ThisInstallation()).c_str(), stdout);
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
  FixTemporaryFolder();
  InstallInterruptCleanup();
  HostOptions& options = std::get<HostOptions>(command);
  options.plugin = PluginArgumentFile(options.plugin, ThisInstallation());
  if (!options.dialog.empty()) return RunDialogCommand(options, program.c_str(), stdout, stderr);
  return RunHost(options, program.c_str(), stderr);
}

}  // namespace

int HostMain(int argc, const char* const* argv) {
  const std::string program = argc > 0 ? fs::path(argv[0]).filename().string() : "lqnhost";
  try {
    return RunCommand(argc, argv, program);
  } catch (const rtl::Exception& e) {
    Report(stderr, program.c_str(), e.MessageUtf8());
  } catch (const std::exception& e) {
    Report(stderr, program.c_str(), ErrorText(e));
  }
  return kExitFailure;
}

}  // namespace host
