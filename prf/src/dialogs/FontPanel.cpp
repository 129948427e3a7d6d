/*
 * Gives a TFontPanel with nothing to edit. It puts one blank widget into the tab and leaves the
 * settings untouched on load and save.
 */
#include "prf/src/dialogs/FontPanel.h"

#include <QVBoxLayout>
#include <QWidget>

namespace {

class TEmptyFontPanel : public TFontPanel {
public:
  explicit TEmptyFontPanel(QWidget* tab) : widget_(new QWidget(tab)) {
    // The layout is set on the tab itself and has no margins, so the blank widget fills the whole
    // tab.
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widget_);
  }

  QWidget* Widget() override { return widget_; }
  void LoadSettings(TPrfOrigin&) override {}
  void SaveSettings(TPrfOrigin&) override {}

private:
  QWidget* widget_;
};

}  // namespace

std::unique_ptr<TFontPanel> MakeEmptyFontPanel(QWidget* tab) { return std::make_unique<TEmptyFontPanel>(tab); }
