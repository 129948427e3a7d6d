/*
 * Lays a TExtBarPanel over a scroll area's bar and keeps the two in step. Follow copies the source
 * bar's range and position onto the panel's own bar whenever the source's range or value changes.
 * A move of the panel's bar goes to the source through Moved, and the two buttons trigger the
 * source's jump-to-minimum and jump-to-maximum actions. The following_ flag stops the panel's own
 * copying from being passed back to the source. An event filter on the source's parent calls Cover
 * to keep the panel placed over it.
 */
#include "lib/controls/ExtBarPanel.h"

#include <QBoxLayout>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>

#include "lib/controls/SpeedButton.h"

namespace {

// The length along the bar's direction. Cover later replaces it with the size of the source's
// place.
constexpr int kPanelLength = 112;

}  // namespace

TExtBarPanel::TExtBarPanel(Qt::Orientation orientation, QScrollBar& source, QWidget* parent)
    : QWidget(parent),
      source_(source),
      bar_(new QScrollBar(orientation, this)),
      first_(new TSpeedButton(this)),
      last_(new TSpeedButton(this)) {
  const bool horizontal = orientation == Qt::Horizontal;
  auto* layout = new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(first_);
  layout->addWidget(bar_, 1);
  layout->addWidget(last_);
  const int thick = Thickness();
  for (TSpeedButton* button : {first_, last_}) {
    button->setAutoRaise(true);
    // Square buttons, as thick as the bar.
    button->setFixedSize(thick, thick);
  }
  first_->SetGlyph(horizontal ? "EXBARFIRSTH" : "EXBARFIRSTV", 2);
  last_->SetGlyph(horizontal ? "EXBARLASTH" : "EXBARLASTV", 2);
  resize(horizontal ? QSize(kPanelLength, thick) : QSize(thick, kPanelLength));
  hide();

  connect(bar_, &QScrollBar::valueChanged, this, &TExtBarPanel::Moved);
  // triggerAction moves the source as a user action would, so the area scrolls through its own
  // code.
  connect(first_, &QToolButton::clicked, this, [this] { source_.triggerAction(QAbstractSlider::SliderToMinimum); });
  connect(last_, &QToolButton::clicked, this, [this] { source_.triggerAction(QAbstractSlider::SliderToMaximum); });
  connect(&source_, &QAbstractSlider::rangeChanged, this, &TExtBarPanel::Follow);
  connect(&source_, &QAbstractSlider::valueChanged, this, &TExtBarPanel::Follow);
  // Copies the source's state now, before any of its signals has arrived.
  Follow();
  // The source must have a parent widget, because the filter and Cover both use it.
  source_.parentWidget()->installEventFilter(this);
}

int TExtBarPanel::Thickness() const { return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &source_); }

void TExtBarPanel::Follow() {
  following_ = true;
  bar_->setRange(source_.minimum(), source_.maximum());
  bar_->setSingleStep(1);
  // A page step of 1 means a click in the trough moves one position, just as the arrows do.
  bar_->setPageStep(1);
  bar_->setTracking(source_.hasTracking());
  // setValue emits valueChanged, which reaches Moved. following_ is still true here, so Moved
  // returns without touching the source.
  bar_->setValue(source_.value());
  following_ = false;
  // The bar and the buttons go with the panel.
  setEnabled(source_.maximum() > source_.minimum());
}

void TExtBarPanel::Moved(int value) {
  if (following_) return;
  // The source may clamp or adjust the value. Follow then copies back where the source really
  // went.
  source_.setValue(value);
  Follow();
}

void TExtBarPanel::Cover() {
  const QWidget* place = source_.parentWidget();
  // The place's origin is mapped into the panel's parent coordinates, so that parent must be an
  // ancestor of the place.
  setGeometry(QRect(place->mapTo(parentWidget(), QPoint()), place->size()));
  raise();
}

bool TExtBarPanel::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::ZOrderChange:
      // A hidden panel is not moved. Cover has to be called once it is shown.
      if (isVisible()) Cover();
      break;
    default:
      break;
  }
  // Returning false lets every event still reach the place.
  return false;
}
