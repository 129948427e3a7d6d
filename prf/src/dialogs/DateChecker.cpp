/*
 * Checks the date groups through one shared TDateChecker, which DateChecker() makes on its first
 * call. ConnectDateGroup sends each edit's enter and exit events to it. EnterEdit takes a snapshot
 * of a newly entered group, and ExitEdit either tidies within the group or, when the focus leaves
 * it, validates with CheckDate. A valid date tidies the whole group and forgets the snapshot; an
 * invalid one restores the snapshot and takes the focus back. A group is recognised by its month
 * edit.
 */
#include "prf/src/dialogs/DateChecker.h"

#include <QLineEdit>

#include "lib/foundation/ExtString.h"
#include "lib/foundation/QZMessages.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"
#include "platform/ui/Events.h"
#include "platform/ui/Text.h"

namespace {

// A null edit reads as an empty string.
std::string TextOf(const QLineEdit* edit) { return edit ? rtl::ui::ToCp932(edit->text()) : std::string(); }

void SetText(QLineEdit* edit, const std::string& text) {
  if (edit) edit->setText(rtl::ui::ToQString(text));
}

// An edit's text tidied: empty stays empty, a text without a number but "0"
// is cleared, any other becomes its leading number in two places (" 5").
std::string Tidied(const std::string& text) {
  const std::string trimmed = rtl::Trim(text);
  if (trimmed.empty()) return std::string();
  const int n = TKstring::StrToIntEx(trimmed);
  // A zero that is not literally "0" counts as no number, so "00" is cleared.
  if (n == 0 && trimmed != "0") return std::string();
  // Width 2 pads one digit ("7" gives " 7") and leaves longer numbers as they are ("2024").
  return rtl::Format("%2d", {n});
}

void Tidy(QLineEdit* edit) {
  if (edit) SetText(edit, Tidied(TextOf(edit)));
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Callers pass a month from 1 to 12; CheckDate ensures this before calling.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool CanTakeFocus(const QWidget* widget) {
  return widget && widget->isVisible() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus;
}

}  // namespace

void TDateChecker::EnterEdit(QLineEdit* sender, const TDateGroup& group) {
  // Entering another edit of the kept group keeps the first snapshot, so a refusal restores the
  // texts from before the group was entered.
  if (!remembered_ || group.Month != month_) {
    year_ = group.Year;
    month_ = group.Month;
    day_ = group.Day;
    yearOffset_ = group.YearOffset;
    texts_[0] = TextOf(group.Year);
    texts_[1] = TextOf(group.Month);
    texts_[2] = TextOf(group.Day);
    remembered_ = true;
  }
  // Trimming removes the padding Tidied adds (" 5" shows as "5") before the text is selected.
  SetText(sender, rtl::Trim(TextOf(sender)));
  sender->selectAll();
}

bool TDateChecker::ExitEdit(QLineEdit* sender, QWidget* next) {
  // After a successful check nothing is kept, so the exit is accepted.
  if (!remembered_) return true;
  // Moving to another edit of the same group only tidies. A null next never matches, even when the
  // year edit is null.
  if (next && (next == year_ || next == month_ || next == day_)) {
    Tidy(sender);
    return true;
  }
  if (CheckDate()) {
    Tidy(year_);
    Tidy(month_);
    Tidy(day_);
    // Forgetting makes the next entry take a new snapshot.
    remembered_ = false;
    return true;
  }
  ShowStdMessage(0);
  SetText(year_, texts_[0]);
  SetText(month_, texts_[1]);
  SetText(day_, texts_[2]);
  // Focus goes to the year edit only when it can take it; otherwise it goes to the month edit. The
  // QPointers turn null if an edit is destroyed.
  if (CanTakeFocus(year_))
    year_->setFocus();
  else if (month_)
    month_->setFocus();
  return false;
}

bool TDateChecker::CheckDate() const {
  const std::string year = rtl::Trim(TextOf(year_));
  const std::string month = rtl::Trim(TextOf(month_));
  const std::string day = rtl::Trim(TextOf(day_));
  // A year and a day with no month are refused: "2020", "", "5".
  if (!year.empty() && month.empty() && !day.empty()) return false;
  // Empty fields default to year 4, month 1 and day 1, so a fully empty group passes as 4-1-1.
  const int y = year.empty() ? 4 : TKstring::StrToIntEx(year);
  const int m = month.empty() ? 1 : TKstring::StrToIntEx(month);
  const int d = day.empty() ? 1 : TKstring::StrToIntEx(day);
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
  // An empty year stands for the leap year 4 itself, in any era.
  return d <= DaysInMonth(year.empty() ? y : y + yearOffset_, m);
}

TDateChecker& DateChecker() {
  static TDateChecker checker;
  return checker;
}

void ConnectDateGroup(const TDateGroup& group) {
  for (QLineEdit* edit : {group.Year, group.Month, group.Day}) {
    if (!edit) continue;
    rtl::ui::TControlEvents& events = rtl::ui::Events(edit);
    // Each handler holds its own copy of the whole group.
    events.OnEnter = [group](QWidget* sender) { DateChecker().EnterEdit(static_cast<QLineEdit*>(sender), group); };
    events.OnExit = [](QWidget* sender) {
      // next is whatever control of the window holds the focus when the exit fires; the result of
      // the check is not used here.
      DateChecker().ExitEdit(static_cast<QLineEdit*>(sender), sender->window()->focusWidget());
    };
  }
}
