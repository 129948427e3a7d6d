// A label that breaks its text into lines at blanks only, as a classic
// word-wrapping label does: where the next word would run past the width,
// the blanks before it end the line. Japanese text has no blanks between
// its words, so a note breaks where its blanks stand, never inside a word;
// a text without blanks stays on one line.
#pragma once

#include <QLabel>
#include <QStringList>

class TBlankWrapLabel : public QLabel {
public:
  TBlankWrapLabel(const QString& text, QWidget* parent);

  // The lines the text takes within the width.
  QStringList Lines(int width) const;
  int heightForWidth(int width) const override;

protected:
  void paintEvent(QPaintEvent* event) override;
};
