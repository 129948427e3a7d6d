// LQN2000's plug-in object on a small data set of items H (mm
// differences, standard value ±50, control value ±40), its data requests
// recorded and the host's chart step replaceable, drawing on a recording
// screen.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "tests/plugins/LQN2000/PluginObjectHost.h"
#include "tests/prf/src/Tools_YekWin/RecordingHost.h"

// What a drawing sent to the device, and where form positions lie on it.
struct TLqnDrawing {
  std::vector<rtl::gfx::Record> Records;
  double OriginX = 0, OriginY = 0, PerColumn = 0, PerLine = 0;

  double Y(double y) const { return OriginY + y * PerLine; }
  double X(double x) const { return OriginX + x * PerColumn; }
  // Texts drawn, with blanks trimmed.
  std::vector<const rtl::gfx::Record*> Texts(const std::string& text) const;
  // Every coordinate on the device is a sane number.
  bool AllFinite() const;
  // Filled rectangles from device y top to bottom (within a pixel).
  int Fills(double top, double bottom) const;
  // Horizontal lines at device y (within a pixel).
  int LinesAt(double y) const;
};

class LqnChartHost : public PluginObjectHost {
protected:
  void SetUp() override {
    PluginObjectHost::SetUp();
    Recorded().clear();
    Responder() = [this](TYekDll& r) {
      const int32_t result = host::HostData(&r);
      if (r.Code == YekCode::ChartStep && Step) r.ResultValue = *Step;
      return result;
    };
  }
  void TearDown() override {
    plugin_.reset();
    Responder() = nullptr;
    PluginObjectHost::TearDown();
  }

  // Item H at design 10 m with the differences (mm; nullopt: no value)
  // of its points, and further items copied from it; conditions: how many
  // tolerance conditions the first item has.
  static std::string Data(const std::vector<std::optional<int>>& differences, int items = 1, int conditions = 1);

  // The plug-in loaded as a host loads it, with the [Form Information] and
  // [Common Setting] lines and the per-data settings.
  TPrfDll& Open(const std::string& formInfo, const std::string& dataSet, const std::string& common = "",
                const std::string& dataSettings = "");

  // Draws with body on a recording screen; the form positions as the canvas
  // places them after body.
  TLqnDrawing Draw(const std::function<void()>& body);

  std::optional<double> Step;
  std::unique_ptr<TPrfDll> plugin_;
};
