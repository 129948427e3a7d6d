// The checker of the date groups of the detail dialogs: year, month and day
// edits (or month and day alone). On entering an edit of a group it keeps
// the whole group as it was; while the focus moves inside the group it tidies
// the edit just left; when the focus leaves the group it checks that the
// three values form a real date, and when they do not it says so
// ("日時の入力に誤りがあります。"), puts the kept texts back and returns the
// focus to the group.
//
// A group's year may be a year of an era: its year offset turns it into the
// year of the calendar for the leap-year rule (a February 29 of "令和" 2 is
// that of 2020). An empty year counts as the leap year 4 whatever the era.
#pragma once

#include <string>

#include <QPointer>

class QLineEdit;
class QWidget;

// Year offsets of the eras the request forms print.
inline constexpr int kReiwaYearOffset = 2018;
inline constexpr int kHeiseiYearOffset = 1988;

// A date group: the year edit (null for a month-and-day group), the month
// and day edits, and the year offset of its era (0: calendar years).
struct TDateGroup {
  QLineEdit* Year = nullptr;
  QLineEdit* Month = nullptr;
  QLineEdit* Day = nullptr;
  int YearOffset = 0;
};

class TDateChecker {
public:
  // OnEnter of every edit of a group: keeps the group and its texts unless
  // it is the group already kept (the same month edit), then trims the
  // entered edit's text and selects all of it.
  void EnterEdit(QLineEdit* sender, const TDateGroup& group);
  // OnExit of every edit; next is the control that receives the focus.
  // Inside the group the edit left is tidied; leaving it, the date is
  // checked: a real date tidies every edit of the group and forgets it,
  // anything else is refused. False after a refusal.
  bool ExitEdit(QLineEdit* sender, QWidget* next);

private:
  bool CheckDate() const;

  QPointer<QLineEdit> year_, month_, day_;
  int yearOffset_ = 0;
  std::string texts_[3];
  bool remembered_ = false;
};

// The one checker of the library, made on first use.
TDateChecker& DateChecker();

// Makes the group's edits call DateChecker() from their OnEnter and OnExit.
void ConnectDateGroup(const TDateGroup& group);
