// Where printed sheets go: one PDF file, or one PNG picture per sheet.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/app/PendingFiles.h"
#include "host/app/SheetSelection.h"
#include "platform/gfx/CairoDevice.h"

namespace host {

class SheetOutput {
public:
  virtual ~SheetOutput() = default;
  // The device of the next sheet, on its paper.
  virtual rtl::gfx::TDevice& StartSheet(const SheetToPrint& sheet) = 0;
  // The sheet is drawn.
  virtual void EndSheet(const SheetToPrint& sheet) = 0;
  // Every sheet is drawn; completes what was written.
  virtual void Finish() = 0;
  // A line to say about the output once it is finished; empty when there is
  // none.
  virtual std::string Note() const { return {}; }
};

// One PDF page per sheet, each the size of its sheet's paper, written to
// the pending file for target; the document's title is title (UTF-8).
std::unique_ptr<SheetOutput> PdfOutput(const std::string& target, const std::string& title, PendingFiles& files);
// The name of a sheet's picture: "<code>-p<page>-s<sheet>.png".
std::string PictureName(const std::string& code, const SheetToPrint& sheet);
// name is the name of a sheet's picture of the code's plug-in.
bool IsPictureName(const std::string& code, std::string_view name);
// One picture of that name per sheet at dpi in folder, each written to a
// pending file. Its note tells how many pictures of the plug-in's code
// (named as above) the folder holds that this print did not write: they
// stay beside the new ones.
std::unique_ptr<SheetOutput> PngOutput(const std::string& folder, const std::string& code, int dpi,
                                       PendingFiles& files);

}  // namespace host
