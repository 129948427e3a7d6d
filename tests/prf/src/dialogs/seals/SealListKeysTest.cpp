// The seal list of the register dialog and the seal chooser walked with the
// keyboard and the mouse, over the sample seal folder with a fourth seal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <QAbstractItemModel>
#include <QApplication>

#include "lib/controls/ExtGrid2.h"
#include "lib/controls/SelGrid.h"
#include "prf/src/dialogs/EInMain.h"
#include "prf/src/dialogs/EInkanPrp.h"
#include "prf/src/dialogs/SealPin.h"
#include "tests/prf/src/dialogs/seals/SealDialogHost.h"
#include "tests/support/UiRig.h"

namespace {

class SealListKeys : public SealDialogHost {
protected:
  void SetUp() override {
    SealDialogHost::SetUp();
    const std::filesystem::path folder = host_.path() / "EInkan";
    std::filesystem::copy_file(folder / "KAKUNIN.INB", folder / "KENSA.INB");
    std::ofstream(folder / "EInkan.EIL", std::ios::binary | std::ios::app)
        << "検査\r\nKENSA.INB\r\n100\r\n";
  }

  // The dialogs that show the seal list, each made for one modal run.
  struct Dialog {
    const char* name;
    std::function<std::unique_ptr<TSealListForm>(const TDAT&)> make;
  };
  static std::vector<Dialog> Dialogs() {
    return {{"register", [](const TDAT& dat) { return std::make_unique<TfrmEInMain>(dat); }},
            {"chooser", [](const TDAT& dat) { return std::make_unique<TfrmEInkanPrp>(dat); }}};
  }

  static void ExpectSelected(const TSealListForm& form, int row) {
    EXPECT_EQ(form.grdName->Row(), row);
    for (int r = 1; r < form.grdName->RowCount(); ++r) EXPECT_EQ(form.SLG->GetRowMark(r), r == row ? 2 : 1) << r;
  }
};

// Each arrow moves one row and the list keeps the focus for the next one:
// three times Down from the first seal select the fourth.
TEST_F(SealListKeys, TheArrowsWalkTheListWhileItHasTheFocus) {
  for (const Dialog& dialog : Dialogs()) {
    SCOPED_TRACE(dialog.name);
    const std::unique_ptr<TSealListForm> form = dialog.make(Dat());
    rig::RunModal([&] { form->ShowModal(); },
                  {[&] {
                     ASSERT_EQ(form->grdName->RowCount(), 5);
                     ExpectSelected(*form, 1);
                     form->grdName->setFocus();
                     for (int i = 0; i < 3; ++i) rig::Key(Qt::Key_Down);
                   },
                   [&] {
                     ExpectSelected(*form, 4);
                     EXPECT_EQ(form->grdName->Cells(1, 4), "検査");
                     EXPECT_EQ(QApplication::focusWidget(), form->grdName);
                     EXPECT_EQ(form->edtSCode->Text(), "");
                     rig::Grab(form.get(), std::string("seal-list-keys-") + dialog.name);
                     rig::Key(Qt::Key_Up);
                     rig::Key(Qt::Key_Up);
                   },
                   [&] {
                     ExpectSelected(*form, 2);
                     EXPECT_EQ(QApplication::focusWidget(), form->grdName);
                     form->SetModalResult(2);
                   }});
  }
}

// A row clicked is selected and the focus goes on to the PIN, which the
// clicked seal asks for next.
TEST_F(SealListKeys, AClickedRowPassesTheFocusToThePin) {
  for (const Dialog& dialog : Dialogs()) {
    SCOPED_TRACE(dialog.name);
    const std::unique_ptr<TSealListForm> form = dialog.make(Dat());
    rig::RunModal([&] { form->ShowModal(); },
                  {[&] {
                     form->grdName->setFocus();
                     const QModelIndex third = form->grdName->model()->index(2, 1);
                     rig::Click(form->grdName->viewport(), form->grdName->visualRect(third).center());
                   },
                   [&] {
                     ExpectSelected(*form, 3);
                     EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(form->edtSCode));
                     form->SetModalResult(2);
                   }});
  }
}

}  // namespace
