// One form page of the attribute-driven plug-in, loaded from a page settings
// text on a small data set and drawn sheet by sheet onto a recording device,
// for the tests of the drawers. Usage:
//
//   class HeaderFrameDrawing : public SheetFixture {};
//
//   TEST_F(HeaderFrameDrawing, PrintsTheTitle) {
//     LoadPage("[Page Attribute 0]\r\nSKmk.Count=2\r\nSkt.Count=5\r\n"
//              "[HeaderFrame Attribute 0 0]\r\nVisible=True\r\n...",
//              Utf8(u8R"({"items": [{"id": "a", "name": "基準高"}], "points": [{"name": "No.1"}]})"));
//     const TSheetDrawing sheet = DrawSheet(0);
//     EXPECT_EQ(sheet.Texts(), ...);                              // CP932 texts in order
//     EXPECT_EQ(sheet.Of(rtl::gfx::RecordKind::Polyline).size(), 4u);
//     EXPECT_EQ(sheet.RequestsOf(YekCode::Item, YekItemSub::Name).size(), 2u);
//     EXPECT_EQ(SheetError(1), "...");                            // a sheet that raises
//   }
//
// The page is page 1 ("LQN21001") of a chosen plug-in object "LQN2100" in a
// host folder with the sample project; its file is "[Form Information]",
// FormInformation and the page settings text (CP932). The data set is JSON
// in UTF-8 as the host reads it. Set PluginSettings (the plug-in settings
// file) and Overlay (the page's overlay file, none when empty) before
// LoadPage. Sheets are printed at 300 dpi with the default print adjustment
// ("100 0 0", which lifts the form by one line), so a form unit (x, y) lands
// on the device pixel (30 x, 50 (y - 1)).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/data/HostFunctions.h"
#include "lib/drawing/ExtCanvas.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "platform/rtl/Errors.h"
#include "prf/src/NewPrfOrigin.h"
#include "prf/src/PrfFrmOrigin.h"
#include "tests/lib/drawing/CanvasFixture.h"
#include "tests/support/PagePlugin.h"
#include "tests/support/PluginHost.h"

// What one sheet drew.
struct TSheetDrawing {
  std::vector<rtl::gfx::Record> Records;  // every device call, in order, dashed lines cut into their dashes
  std::vector<TYekDll> Requests;          // every host data request, as answered, in order

  std::vector<rtl::gfx::Record> Of(rtl::gfx::RecordKind kind) const {
    std::vector<rtl::gfx::Record> found;
    for (const rtl::gfx::Record& record : Records)
      if (record.kind == kind) found.push_back(record);
    return found;
  }
  // The texts drawn (CP932), in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const rtl::gfx::Record& record : Of(rtl::gfx::RecordKind::Text)) texts.push_back(record.run.text);
    return texts;
  }
  // The requests of a code, and of a sub-code when one is given.
  std::vector<TYekDll> RequestsOf(int32_t code, std::optional<int32_t> subCode = {}) const {
    std::vector<TYekDll> found;
    for (const TYekDll& request : Requests)
      if (request.Code == code && (!subCode || request.SubCode == *subCode)) found.push_back(request);
    return found;
  }
};

// The page plug-in, keeping the boxes its sketches are drawn into.
class TSheetPlugin : public TPagePlugin {
public:
  // Keeps each box (left, top, right, bottom) the sketch is drawn into.
  void DrawSketch(double left, double top, double right, double bottom) override {
    Sketches.push_back({left, top, right, bottom});
    TNewPrfOrigin::DrawSketch(left, top, right, bottom);
  }

  std::vector<std::array<double, 4>> Sketches;
};

class SheetFixture : public PluginHost {
protected:
  static constexpr double kPixelsPerColumn = 30, kPixelsPerLine = 50;

  std::string PluginSettings =
      "[Pref Information]\r\nName=試験帳票\r\n"
      "[Form Information]\r\n"
      "[Common Setting]\r\nKF=1\r\n";
  std::string FormInformation = "FormID=Test\r\nPaperSize=4\r\nVisible=True\r\n";
  std::string Overlay;

  void TearDown() override {
    plugin_.reset();
    PluginHost::TearDown();
  }

  // Writes the files, then loads the page as a host does: the plug-in object
  // with the page, connected to the host, the data set opened, the settings
  // loaded and the sheets cut.
  template <class TPage = TPrfFrmOrigin>
  TPage& LoadPage(const std::string& pageSettings, const std::string& dataSet) {
    plugin_.reset();
    WriteSys("LQN21000.ini", PluginSettings);
    WriteSys("LQN21001.ini", "[Form Information]\r\n" + FormInformation + pageSettings);
    if (!Overlay.empty()) host_.Write("Yek/Prf3/Frm/LQN21001.DAT", Overlay);
    host_.Write("Data/K001/sheet.json", dataSet);
    ChoosePlugin("LQN2100");
    plugin_ = std::make_unique<TSheetPlugin>();
    page_ = static_cast<TPage*>(plugin_->AddForm(MakeFormPage<TPage>));
    plugin_->SetHostCallbacks(host::HostVersion, LoggedHostData, host::HostKshData);
    plugin_->OpenData(DataFolder() + "sheet.json");
    plugin_->SaveDataSettings();
    plugin_->LoadSettings();
    return static_cast<TPage&>(*page_);
  }

  TSheetPlugin& Plugin() const { return *plugin_; }
  TPrfFrmOrigin& Page() const { return *page_; }
  int32_t SheetCount() const { return plugin_->SheetCount(1); }

  // Prints sheet n (from 0) of the page; a drawing error passes on.
  TSheetDrawing DrawSheet(int32_t n) {
    const rtl::gfx::Size paper = PaperSizeOf(page_->PaperCode());
    rtl::gfx::DeviceCaps caps;
    caps.logPixelsX = caps.logPixelsY = kDpi;
    caps.horzRes = caps.physicalWidth = paper.cx * kDpi / kTenthMmPerInch;
    caps.vertRes = caps.physicalHeight = paper.cy * kDpi / kTenthMmPerInch;
    caps.technology = rtl::gfx::Technology::RasterPrinter;
    rtl::gfx::TRecordingDevice device(caps);
    rtl::gfx::TDeviceContext dc(device);
    TSheetDrawing sheet;
    Requests().clear();
    plugin_->BeginPage(&dc, 1, 0);
    try {
      plugin_->DrawPage(1, n);
    } catch (...) {
      plugin_->EndPage();
      throw;
    }
    plugin_->EndPage();
    sheet.Records = canvas_test::Cut(device.Records(), device.Caps());
    sheet.Requests = Requests();
    return sheet;
  }
  // The message (CP932) of the error that drawing sheet n raises; empty
  // when the sheet is drawn.
  std::string SheetError(int32_t n) {
    try {
      DrawSheet(n);
    } catch (const rtl::Exception& e) {
      return e.Message;
    }
    return {};
  }

private:
  static constexpr int kDpi = 300;
  static constexpr int kTenthMmPerInch = 254;

  static std::vector<TYekDll>& Requests() {
    static std::vector<TYekDll> requests;
    return requests;
  }
  static int32_t LoggedHostData(TYekDll* request) {
    const int32_t result = host::HostData(request);
    Requests().push_back(*request);
    return result;
  }

  std::unique_ptr<TSheetPlugin> plugin_;
  TPrfFrmOrigin* page_ = nullptr;
};
