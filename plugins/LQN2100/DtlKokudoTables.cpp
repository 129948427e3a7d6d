// The tabs of the tables, the charts and the histogram: "総括表", "一覧表",
// "管理図表", "管理図/度数表", "任意線" (the free-line panel) and "吹き出し"
// (the line-comment panel).
#include "plugins/LQN2100/DtlKokudo.h"
#include "plugins/LQN2100/KokudoControls.h"

using namespace kokudo;

void TFrmKokudo::CreateTableAndChartTabs() {
  pnlSetLine = Panel(tbsNini, "pnlSetLine", {8, 8, 536, 400});
  pnlSetLCmt = Panel(tbsFukidashi, "pnlSetLCmt", {8, 8, 536, 400});
}
