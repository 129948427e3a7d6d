// Japanese era dates: the eras from 明治 on with their first days.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct TEraDay {
  std::string Era;  // CP932 era name, such as "令和"
  int Year = 0;     // year within the era, 1 for the first (元年)
  int Month = 0;
  int Day = 0;
};

// The era date of a western date; nullopt before the first era or for a date
// that does not exist.
std::optional<TEraDay> ToEraDate(int year, int month, int day);

// The western year of an era year; nullopt for an unknown era or a year
// below 1. When month and day form a date, it must lie inside the era.
std::optional<int> ToWesternYear(std::string_view era, int eraYear, int month, int day);
