// A greyed control takes no click: the controls that act on a person's
// mouse through event filters of their own (the seal box, the string grid,
// the up-down edit's arrows, a control's event properties) do nothing while
// they, or the panel holding them, are disabled, and act again once enabled.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

#include "lib/controls/Inkanran.h"
#include "lib/controls/StringGrid.h"
#include "lib/controls/UpDownEdit.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "tests/support/UiRig.h"

namespace {

using namespace rtl::ui;

// One control on a panel of a shown form; what it did goes to the log.
struct Case {
  const char* name;
  // Makes the control on the panel, logging what it does; returns the
  // widget a person clicks.
  std::function<QWidget*(QWidget* panel, std::vector<std::string>& log)> make;
};

void LogMouse(QWidget* control, std::vector<std::string>& log) {
  TControlEvents& events = Events(control);
  events.OnMouseDown = [&log](QWidget*, TMouseButton, TShiftState, int, int) { log.push_back("down"); };
  events.OnMouseUp = [&log](QWidget*, TMouseButton, TShiftState, int, int) { log.push_back("up"); };
  events.OnClick = [&log](QWidget*) { log.push_back("click"); };
  events.OnDblClick = [&log](QWidget*) { log.push_back("double"); };
}

const Case kCases[] = {
    {"seal box",
     [](QWidget* panel, std::vector<std::string>& log) -> QWidget* {
       auto* box = new TInkanran(panel);
       box->resize(59, 30);
       Events(box).OnClick = [box, &log](QWidget*) { log.push_back(box->Checked() ? "struck" : "clear"); };
       return box;
     }},
    {"string grid",
     [](QWidget* panel, std::vector<std::string>& log) -> QWidget* {
       auto* grid = new TStringGrid(panel);
       grid->setGeometry(0, 0, 200, 100);
       grid->SetColCount(3);
       grid->SetRowCount(4);
       grid->SetDefaultColWidth(50);
       grid->SetDefaultRowHeight(20);
       grid->OnSelectCell = [&log](QWidget*, int c, int r, bool&) {
         log.push_back("select " + std::to_string(c) + "," + std::to_string(r));
       };
       LogMouse(grid, log);
       return grid->viewport();
     }},
    {"up-down arrow",
     [](QWidget* panel, std::vector<std::string>& log) -> QWidget* {
       auto* number = new TUpDownEdit(panel);
       number->OnUpDownMouseDown = [&log](QWidget*, TMouseButton, TShiftState, int, int) { log.push_back("arrow"); };
       number->OnUpDownChange = [&log](QWidget*) { log.push_back("step"); };
       return number->UpDown()->UpButton();
     }},
    {"plain control",
     [](QWidget* panel, std::vector<std::string>& log) -> QWidget* {
       auto* plain = new QWidget(panel);
       plain->resize(60, 30);
       LogMouse(plain, log);
       return plain;
     }},
};

}  // namespace

TEST(DisabledControls, TakeNoClickUntilEnabledAgain) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TForm form;
    form.resize(240, 140);
    auto* panel = new QWidget(&form);
    panel->setGeometry(10, 10, 220, 120);
    std::vector<std::string> log;
    QWidget* target = c.make(panel, log);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    panel->setEnabled(false);
    const QImage before = form.grab().toImage();
    const QPoint at = target->rect().center();
    rig::Click(target, at);
    QTest::mouseDClick(target, Qt::LeftButton, {}, at);
    EXPECT_EQ(log, std::vector<std::string>{});
    EXPECT_EQ(form.grab().toImage(), before) << "the greyed control shows nothing new";
    panel->setEnabled(true);
    rig::Click(target, at);
    EXPECT_FALSE(log.empty()) << "enabled again, the control takes the click";
  }
}
