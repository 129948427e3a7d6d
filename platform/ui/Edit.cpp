#include "platform/ui/Edit.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodQueryEvent>
#include <QValidator>
#include <QVariant>

#include "platform/desktop/Screen.h"
#include "platform/ui/Application.h"
#include "platform/ui/Text.h"

namespace rtl::ui {

namespace {

constexpr const char* kImeModeProperty = "lqnImeMode";

bool TakesInputMethod(TImeMode mode) { return mode != TImeMode::imDisable && mode != TImeMode::imClose; }

// The single-byte form of what the Japanese input method writes for a
// keyboard character: the full-width forms and the ideographic space, and
// "。" and "ー", which it writes for "." and "-"; other characters as they are.
QString SingleByteForms(const QString& text) {
  QString single = text;
  for (QChar& c : single) {
    const char16_t u = c.unicode();
    if (u >= 0xFF01 && u <= 0xFF5E) c = QChar(u - 0xFEE0);
    else if (u == 0x3000) c = QChar(' ');
    else if (u == 0x3002) c = QChar('.');
    else if (u == 0x30FC || u == 0x2212) c = QChar('-');
  }
  return single;
}

// Tells the input method, which asks the focus widget whether it takes
// input through it, that the widget does not while its mode bypasses it:
// QLineEdit answers that query from its own state alone.
class TImeSwitch : public QObject {
public:
  explicit TImeSwitch(QWidget* control) : QObject(control) { control->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::InputMethodQuery) return false;
    auto* control = static_cast<QWidget*>(watched);
    auto* query = static_cast<QInputMethodQueryEvent*>(event);
    if (!(query->queries() & Qt::ImEnabled) || TakesInputMethod(ImeMode(control))) return false;
    for (unsigned bit = 0; bit < 32; ++bit) {
      const auto q = static_cast<Qt::InputMethodQuery>(query->queries().toInt() & (1u << bit));
      if (q) query->setValue(q, q == Qt::ImEnabled ? QVariant(false) : control->inputMethodQuery(q));
    }
    query->accept();
    return true;
  }
};

}  // namespace

// Holds what is inserted into the edit to CP932 and to MaxLength. It sees
// every change, those from code too: QLineEdit::setText clears the undo
// history, so a change without undo history is text set from code, kept
// whole; any other change is compared with the text before it.
class TEdit::TValidator : public QValidator {
public:
  explicit TValidator(TEdit* edit) : QValidator(edit), edit_(edit), previous_(edit->text()) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { previous_ = text; });
  }

  State validate(QString& input, int& pos) const override {
    if (!edit_->isUndoAvailable() || input == previous_) return Acceptable;
    qsizetype prefix = 0;
    const qsizetype shorter = std::min(input.size(), previous_.size());
    while (prefix < shorter && input[prefix] == previous_[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && input[input.size() - 1 - suffix] == previous_[previous_.size() - 1 - suffix])
      ++suffix;
    QString inserted = input.mid(prefix, input.size() - prefix - suffix);
    if (inserted.isEmpty()) return Acceptable;
    if (!TakesInputMethod(edit_->ImeMode())) {
      inserted = SingleByteForms(inserted);
      input = input.left(prefix) + inserted + input.right(suffix);
    }
    if (!ExactCp932(inserted)) {
      desktop::Screen::Instance().Beep();
      return Invalid;
    }
    const int limit = edit_->MaxLength();
    const int total = Cp932Length(input);
    if (limit == 0 || total <= limit || total <= Cp932Length(previous_)) return Acceptable;
    // What fits of the insertion, whole characters only.
    const int room = limit - (total - Cp932Length(inserted));
    QString fitted;
    int used = 0;
    for (qsizetype i = 0; i < inserted.size();) {
      const qsizetype length = inserted.at(i).isHighSurrogate() && i + 1 < inserted.size() ? 2 : 1;
      const int bytes = Cp932Length(inserted.mid(i, length));
      if (used + bytes > room) break;
      fitted += inserted.mid(i, length);
      used += bytes;
      i += length;
    }
    if (fitted.isEmpty()) return Invalid;
    input = input.left(prefix) + fitted + input.right(suffix);
    pos = static_cast<int>(prefix + fitted.size());
    return Acceptable;
  }

private:
  TEdit* edit_;
  QString previous_;
};

void SetImeMode(QWidget* control, TImeMode mode) {
  if (!control->property(kImeModeProperty).isValid()) new TImeSwitch(control);
  control->setProperty(kImeModeProperty, static_cast<int>(mode));
  control->setAttribute(Qt::WA_InputMethodEnabled, TakesInputMethod(mode));
  if (control->hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

TImeMode ImeMode(const QWidget* control) {
  const QVariant mode = control->property(kImeModeProperty);
  return mode.isValid() ? static_cast<TImeMode>(mode.toInt()) : TImeMode::imDontCare;
}

TEdit::TEdit(QWidget* parent) : QLineEdit(CheckedParent(parent)) { setValidator(new TValidator(this)); }

std::string TEdit::Text() const { return ToCp932(text()); }

void TEdit::SetText(std::string_view cp932) { setText(ToQString(cp932)); }

}  // namespace rtl::ui
