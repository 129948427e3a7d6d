#include "host/app/SheetPrinter.h"

#include <string>

#include "platform/gfx/CairoDevice.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/rtl/Encoding.h"

namespace host {

namespace {

// Ends the plug-in's page binding when drawing a sheet failed, so the
// plug-in keeps no device context that is about to go away.
class PageBinding {
public:
  PageBinding(TPrfExports& prf, rtl::gfx::TDeviceContext& dc, int32_t page) : prf_(prf) {
    prf_.BeginPage(&dc, page, 0);
  }
  PageBinding(const PageBinding&) = delete;
  PageBinding& operator=(const PageBinding&) = delete;
  ~PageBinding() {
    if (bound_) try {
        prf_.EndPage();
      } catch (...) {
        // The failure that ended the sheet is the one reported.
      }
  }
  void End() {
    bound_ = false;
    prf_.EndPage();
  }

private:
  TPrfExports& prf_;
  bool bound_ = true;
};

}  // namespace

void PrintSheets(TPrfExports& prf, const std::vector<SheetToPrint>& sheets, SheetOutput& output, Progress& progress) {
  for (size_t i = 0; i < sheets.size(); ++i) {
    const SheetToPrint& s = sheets[i];
    progress.Show(static_cast<int>(i), s.page, s.sheet);
    try {
      rtl::gfx::TDeviceContext dc(output.StartSheet(s));
      PageBinding binding(prf, dc, s.page);
      // The plug-ins count a page's sheets from 0.
      prf.DrawPage(s.page, s.sheet - 1);
      binding.End();
      output.EndSheet(s);
    } catch (const rtl::gfx::EDrawingFailed& e) {
      throw rtl::gfx::EDrawingFailed(rtl::Utf8ToCp932("cannot draw page " + std::to_string(s.page) + ", sheet " +
                                                      std::to_string(s.sheet) + ": ") +
                                     e.Message);
    }
  }
  output.Finish();
}

}  // namespace host
