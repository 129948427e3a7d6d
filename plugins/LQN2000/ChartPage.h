// The base of LQN2000's two chart pages, the control chart table and the
// chart in process-capability form: the captions and [Form Information]
// options both read, their label width and free value line, and the options
// their charts are drawn with.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "plugins/LQN2000/ControlChart.h"
#include "plugins/LQN2000/LQN2000Ttl.h"

class TChartPage : public TLQN2000Ttl {
public:
  using TLQN2000Ttl::TLQN2000Ttl;

  // The captions, by their names in [Title Text].
  lqn2000::TDrawTitle PointNameCaption;    // "測点"
  lqn2000::TDrawTitle PointRemarkCaption;  // "測点毎の備考"
  lqn2000::TDrawTitle KikakuCaption;       // "許容範囲"

  int32_t TitleKind = 0;  // "DHTitle" of the data's section: 0 出来形, 1 品質

  // [Form Information] of the plug-in settings file.
  int32_t KikKij = 0;  // bit 0 the standard value (規格値), bit 1 the control reference value (管理基準値)
  int32_t CalKKJ = 0, DwFugo = 0, UpFugo = 0, UDFugo = 0;
  bool KKJAbs = false, KKJKara = false, AllJkn = false, SktBiko = false, AveLine = false, KKJOOn = false;
  std::string KikTitle, KijTitle;
  std::string KikLineName, KijLineName;  // "KikClTitle", "KijClTitle": the kinds' pens and text colours
  std::array<std::string, 10> KKJOTtl;   // callout titles of the chart lines

  double LabelWidth = 0;  // a label column left of the chart
  rtl::TStringList ChartItems;

protected:
  // The three captions, TitleKind and the options above.
  void LoadChartSettings();
  // The label width, narrow with free-line label columns, else wide; the free
  // value line, its caption given the width.
  void LoadChartLines(double narrow, double wide, double captionWidth);
  // The options the page's charts are drawn with.
  lqn2000::TChartOptions ChartOptions() const;
};
