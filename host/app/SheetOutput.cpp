/*
 * Two kinds of SheetOutput, driven sheet by sheet through StartSheet, EndSheet and Finish.
 * PdfSheets puts every sheet as a page of one PDF written to a pending file for its target; it
 * creates the Cairo device on the first sheet and changes its caps on each later one. PngSheets
 * makes a fresh image device per sheet and writes each to its own pending file named by
 * PictureName. Both write only into PendingFiles, so nothing reaches a target before the commit,
 * and WriteOutput rewords I/O errors to name the target rather than the pending file.
 */
#include "host/app/SheetOutput.h"

#include <filesystem>
#include <new>
#include <set>
#include <string>
#include <string_view>

#include "host/app/PaperCaps.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Utf8Errors.h"

namespace host {

namespace {

// Resolution of the PDF's device coordinates.
constexpr int kPdfDpi = 600;

// Runs write, which writes the pending file of target; its failure is
// reported naming target.
template <class Write>
void WriteOutput(const std::string& target, Write&& write) {
  try {
    write();
  } catch (const rtl::EInOutError& e) {
    throw rtl::EInOutErrorUtf8("cannot write " + target + ": " + e.MessageUtf8());
  }
}

class PdfSheets : public SheetOutput {
public:
  // The pending file is created with the output, so a target that cannot be written fails before
  // any sheet is drawn.
  PdfSheets(const std::string& target, const std::string& title, PendingFiles& files)
      : target_(target), file_(files.Add(target)), title_(title) {}

  rtl::gfx::TDevice& StartSheet(const SheetToPrint& sheet) override {
    rtl::gfx::DeviceCaps caps = PaperCaps(sheet.paper, kPdfDpi);
    if (!device_) {
      WriteOutput(target_, [&] { device_ = rtl::gfx::TCairoDevice::Pdf(file_, caps); });
      device_->SetTitle(title_);
    } else {
      // Later sheets keep one document and take their own paper through new caps, so pages of
      // different sizes share the PDF.
      device_->SetCaps(caps);
    }
    device_->StartPage();
    return *device_;
  }
  void EndSheet(const SheetToPrint&) override { WriteOutput(target_, [&] { device_->EndPage(); }); }
  void Finish() override {
    // Where no sheet was started there is no device, and the pending file stays empty.
    if (device_) WriteOutput(target_, [&] { device_->Finish(); });
  }

private:
  std::string target_, file_, title_;
  std::unique_ptr<rtl::gfx::TCairoDevice> device_;
};

class PngSheets : public SheetOutput {
public:
  PngSheets(const std::string& folder, const std::string& code, int dpi, PendingFiles& files)
      : folder_(folder), code_(code), dpi_(dpi), files_(files) {}

  rtl::gfx::TDevice& StartSheet(const SheetToPrint& sheet) override {
    const rtl::gfx::DeviceCaps caps = PaperCaps(sheet.paper, dpi_);
    try {
      // Each sheet's device replaces the last, freeing its pixels; a bad_alloc, likely at a high
      // dpi, is told with the sheet and its size in pixels.
      device_ = rtl::gfx::TCairoDevice::Image(caps);
    } catch (const std::bad_alloc&) {
      throw rtl::EInOutErrorUtf8("out of memory for the picture of page " + std::to_string(sheet.page) + ", sheet " +
                                 std::to_string(sheet.sheet) + " (" + std::to_string(caps.physicalWidth) + " x " +
                                 std::to_string(caps.physicalHeight) + " pixels)");
    }
    device_->StartPage();
    return *device_;
  }
  void EndSheet(const SheetToPrint& sheet) override {
    device_->EndPage();
    const std::string name = PictureName(code_, sheet);
    const std::string target = folder_ + "/" + name;
    // The pending file is added only once the sheet is drawn, so a sheet whose drawing fails
    // leaves no picture file.
    const std::string file = files_.Add(target);
    WriteOutput(target, [&] { device_->WritePng(file); });
    // written_ keeps the names Note must leave out of its count.
    written_.insert(name);
  }
  void Finish() override {}
  std::string Note() const override {
    size_t earlier = 0;
    std::error_code ec;
    // A folder that cannot be read counts no earlier pictures; only regular files with this code's
    // picture names count.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
      const std::string name = entry.path().filename().string();
      if (IsPictureName(code_, name) && !written_.contains(name) && entry.is_regular_file(ec)) ++earlier;
    }
    if (earlier == 0) return {};
    return "the folder " + folder_ + " holds " + std::to_string(earlier) + (earlier == 1 ? " picture" : " pictures") +
           " of " + code_ + " that this print did not write (of an earlier print); they stay beside its own";
  }

private:
  std::string folder_, code_;
  int dpi_;
  PendingFiles& files_;
  std::unique_ptr<rtl::gfx::TCairoDevice> device_;
  std::set<std::string> written_;
};

}  // namespace

bool IsPictureName(const std::string& code, std::string_view name) {
  // "<code>-p<digits>-s<digits>.png"
  auto digits = [&](char mark) {
    // The mark needs at least one digit right after it; leading zeros pass. The size check keeps
    // name[1] in range.
    if (name.size() < 2 || name[0] != mark || name[1] < '0' || name[1] > '9') return false;
    name.remove_prefix(1);
    while (!name.empty() && name[0] >= '0' && name[0] <= '9') name.remove_prefix(1);
    return true;
  };
  // "A1-p12-s3.png" with code "A1": "A1-" is cut, digits eats "p12", "-" is cut, digits eats "s3",
  // and ".png" must be all that remains; "A1-p-s3.png" fails at "p".
  if (!name.starts_with(code + "-")) return false;
  name.remove_prefix(code.size() + 1);
  if (!digits('p') || !name.starts_with("-")) return false;
  name.remove_prefix(1);
  return digits('s') && name == ".png";
}

std::string PictureName(const std::string& code, const SheetToPrint& sheet) {
  return code + "-p" + std::to_string(sheet.page) + "-s" + std::to_string(sheet.sheet) + ".png";
}

std::unique_ptr<SheetOutput> PdfOutput(const std::string& target, const std::string& title, PendingFiles& files) {
  return std::make_unique<PdfSheets>(target, title, files);
}

std::unique_ptr<SheetOutput> PngOutput(const std::string& folder, const std::string& code, int dpi,
                                       PendingFiles& files) {
  return std::make_unique<PngSheets>(folder, code, dpi, files);
}

}  // namespace host
