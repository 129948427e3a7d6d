// An external scroll bar: a panel laid over a scroll area's own bar (a
// child of the area, as the bar's place is), with
// a Qt scroll bar between two flat buttons that jump to the first and to
// the last position. The panel mirrors the area's bar and scrolls the area
// through it, so the area's own scroll code does the work.
#pragma once

#include <QWidget>

class QScrollBar;
class TSpeedButton;

class TExtBarPanel : public QWidget {
public:
  // A hidden panel over `source`, the bar of a scroll area in the given
  // direction: 112 pixels long and as thick as the style's scroll bars.
  TExtBarPanel(Qt::Orientation orientation, QScrollBar& source, QWidget* parent);

  QScrollBar* Bar() const { return bar_; }
  TSpeedButton* FirstButton() const { return first_; }
  TSpeedButton* LastButton() const { return last_; }
  // The thickness of the style's scroll bars.
  int Thickness() const;

  // Copies the source's range and position (small and large change 1);
  // the panel, its bar and its buttons are enabled only when the range is
  // not empty.
  void Follow();
  // Lies over the source's place and in front of it; it does again, while
  // shown, whenever the scroll area moves, sizes, shows or raises its bar.
  void Cover();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The panel's bar was moved: the source moves, and the panel shows where
  // the source really went.
  void Moved(int value);

  QScrollBar& source_;
  QScrollBar* bar_;
  TSpeedButton* first_;
  TSpeedButton* last_;
  bool following_ = false;  // copying the source: the bar's changes are not a person's
};
