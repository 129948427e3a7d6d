// A chosen plug-in object "LQN2100" with one page, in a host folder with the
// sample project, whose data requests go through the recording data function
// to the host engine (a test may replace the host's chart scale step), and a
// horizontal control chart drawn on a recording printer at 300 dpi. Usage:
//
//   class Chart : public ChartHost {};
//
//   TEST_F(Chart, DrawsItsZeroLine) {
//     PluginSettings += "GW=2\r\n";
//     Load(kTwoItems, "[HorizonGraph Attribute]\r\nGrp.MeshFlg=1\r\n");
//     Step = 10;
//     const TChartDrawing sheet = DrawChart({0, 10, 120, 20}, {1}, {1, 2, 3}, 15);
//     EXPECT_EQ(sheet.Y(13.4), ...);                 // device y of a form line
//     EXPECT_EQ(sheet.RecordedOf(YekCode::ChartScale)[0].Items, std::vector<int32_t>{1});
//   }
//
// The chart attribute is loaded from the chart settings text as page file
// (with a "Font Attribute" section of its own unless the text has one),
// the plug-in settings file LQN21000.ini being PluginSettings.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/data/HostFunctions.h"
#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/ExtMath.h"
#include "lib/foundation/IntegerList.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "prf/src/Attribute/Graph/HorizonGraphAttribute.h"
#include "prf/src/PrtParts/NewHorzGrp.h"
#include "tests/lib/drawing/CanvasFixture.h"
#include "tests/prf/src/Attribute/AttributeLayers.h"
#include "tests/prf/src/FramePlugin.h"
#include "tests/prf/src/Tools_YekWin/RecordingHost.h"
#include "tests/support/PluginHost.h"
#include "tests/support/SheetFixture.h"

// What a draw sent to the device, dashed lines cut into their dashes, and
// the host, with copies of the item lists of the scale requests.
struct TChartDrawing : TSheetDrawing {
  std::vector<TRecordedRequest> Recorded;
  // The device point of form column 0, line 0 and the pixels of a column and a line.
  double OriginX = 0, OriginY = 0, PixelsPerColumn = 0, PixelsPerLine = 0;

  std::vector<TRecordedRequest> RecordedOf(int32_t code) const {
    std::vector<TRecordedRequest> found;
    for (const TRecordedRequest& r : Recorded)
      if (r.Request.Code == code) found.push_back(r);
    return found;
  }
  // Device pixels of a form position.
  int X(double x) const { return RoundOff(OriginX + x * PixelsPerColumn); }
  int Y(double y) const { return RoundOff(OriginY + y * PixelsPerLine); }
};

class ChartHost : public PluginHost {
protected:
  void SetUp() override {
    PluginHost::SetUp();
    ChoosePlugin("LQN2100");
    // One marker: a circle.
    host_.Write("Yek/Prf3/Mark.Dat", "  1  1 50  0  0\r\n");
    Recorded().clear();
    Responder() = [this](TYekDll& r) {
      const int32_t result = host::HostData(&r);
      if (r.Code == YekCode::ChartScale && Step) r.ResultValue = *Step;
      return result;
    };
  }
  void TearDown() override {
    plugin_.reset();
    Responder() = nullptr;
    PluginHost::TearDown();
  }

  // Writes the settings files and the data set (UTF-8 JSON), loads the
  // plug-in object on them as a host does and the chart attribute.
  void Load(const std::string& dataSet, const std::string& chartSettings) {
    plugin_.reset();
    WriteSys("LQN21000.ini", "[Pref Information]\r\nName=試験帳票\r\n[Form Information]\r\n" + PluginSettings);
    WriteSys("LQN21001.ini", "[Form Information]\r\nPaperSize=4\r\nVisible=True\r\n");
    host_.Write("Data/K001/chart.json", dataSet);
    plugin_ = std::make_unique<TFramePlugin>();
    plugin_->AddPage();
    plugin_->SetHostCallbacks(host::HostVersion, RecordingData, host::HostKshData);
    plugin_->OpenData(DataFolder() + "chart.json");
    plugin_->SaveDataSettings();
    plugin_->LoadSettings();
    const std::string page = chartSettings.find("[Font Attribute]") == std::string::npos
                                 ? "[Font Attribute]\r\n単位=$'単位','7','20','10','0','','$0','11'\r\n" + chartSettings
                                 : chartSettings;
    layers_ = std::make_unique<TAttributeLayers>("", "", page);
    graph_ = std::make_unique<THorizonGraphAttribute>();
    graph_->LoadAttribute(layers_->A(), layers_->B(), layers_->C());
  }

  // Prints sheet 0 of the page with body as its drawing.
  TChartDrawing Draw(const std::function<void(TFrmOrigin&)>& body) {
    rtl::gfx::TRecordingDevice device(rtl::gfx::PrinterCaps(rtl::gfx::Paper::A4, true, 300));
    rtl::gfx::TDeviceContext dc(device);
    TChartDrawing drawing;
    TFramePage& page = plugin_->Page(1);
    page.OnDraw = [&] {
      TExtCanvas& canvas = *plugin_->DrawCanvas;
      auto device = [&](double x, double y) {
        const rtl::gfx::Point p = canvas.DevicePoint(x, y);
        return canvas.Canvas->LPtoDP(rtl::gfx::PointF{double(p.x), double(p.y)});
      };
      const rtl::gfx::PointF origin = device(0, 0), far = device(100, 100);
      drawing.OriginX = origin.x;
      drawing.OriginY = origin.y;
      drawing.PixelsPerColumn = (far.x - origin.x) / 100;
      drawing.PixelsPerLine = (far.y - origin.y) / 100;
      Recorded().clear();
      body(page);
    };
    plugin_->BeginPage(&dc, 1, 0);
    try {
      plugin_->DrawPage(1, 0);
    } catch (...) {
      plugin_->EndPage();
      throw;
    }
    plugin_->EndPage();
    drawing.Records = canvas_test::Cut(device.Records(), device.Caps());
    drawing.Recorded = Recorded();
    for (const TRecordedRequest& r : drawing.Recorded) drawing.Requests.push_back(r.Request);
    return drawing;
  }

  // One chart of the items over the points in the rectangle.
  TChartDrawing DrawChart(const TDblBox& rect, const std::vector<int32_t>& items, const std::vector<int32_t>& points,
                          int32_t perChart) {
    SetList(Items, items);
    SetList(Points, points);
    return Draw([&](TFrmOrigin& page) {
      Chart.Init(page, *graph_, rect, Items, Points, perChart);
      Chart.Execute();
    });
  }

  static void SetList(TIntegerList& list, const std::vector<int32_t>& values) {
    list.Clear();
    for (int32_t v : values) list.Add(v);
  }

  TFramePlugin& Plugin() const { return *plugin_; }
  const THorizonGraphAttribute& Graph() const { return *graph_; }

  std::string PluginSettings = "[Common Setting]\r\nKF=1\r\n";
  std::optional<double> Step;  // the host's chart scale step, when replaced
  THorzGrp Chart;
  TIntegerList Items, Points;

private:
  std::unique_ptr<TFramePlugin> plugin_;
  std::unique_ptr<TAttributeLayers> layers_;
  std::unique_ptr<THorizonGraphAttribute> graph_;
};
