/*
 * Splits the text into words, each with the blanks before it, and packs them into lines.
 * heightForWidth and paintEvent both call Lines, so the height reserved always matches the lines
 * painted.
 */
#include "lib/controls/BlankWrapLabel.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyle>

TBlankWrapLabel::TBlankWrapLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { setWordWrap(true); }

QStringList TBlankWrapLabel::Lines(int width) const {
  // Blanks after the last word form no match, so trailing blanks are dropped.
  static const QRegularExpression word(QStringLiteral(" *[^ ]+"));
  QStringList lines;
  QString line;
  for (const QRegularExpressionMatch& match : word.globalMatch(text())) {
    const QString next = match.captured();
    // The first word of a line is kept even when too wide; a word that overflows starts the next
    // line without its leading blanks.
    if (!line.isEmpty() && fontMetrics().horizontalAdvance(line + next) > width) {
      lines.append(line);
      line = next.trimmed();
    } else {
      line += next;
    }
  }
  if (!line.isEmpty()) lines.append(line);
  return lines;
}

int TBlankWrapLabel::heightForWidth(int width) const {
  const QMargins margins = contentsMargins();
  return static_cast<int>(Lines(width - margins.left() - margins.right()).size()) * fontMetrics().lineSpacing() +
         margins.top() + margins.bottom();
}

void TBlankWrapLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = contentsRect();
  QRect line(area.left(), area.top(), area.width(), fontMetrics().lineSpacing());
  for (const QString& shown : Lines(area.width())) {
    style()->drawItemText(&painter, line, Qt::AlignLeft | Qt::AlignTop, palette(), isEnabled(), shown,
                          foregroundRole());
    line.translate(0, line.height());
  }
}
