// Scroll-bar sizes as the registry's window metrics give them: the string
// values "ScrollWidth" and "ScrollHeight" of HKEY_CURRENT_USER
// "control panel\desktop\windowmetrics", in negative twips.
#pragma once

#include <string_view>

class QWidget;

// The size in pixels that the value `name` gives at pixelsPerInch:
// -value div (1440 div pixelsPerInch). Each of the two values that is
// missing is first written from barPixels, the width of the bars the
// toolkit draws, so that the registry and the screen agree. A value that is
// not a number (or not a text) is left alone and gives 0, and so does a
// size outside 0 to kMaxScrollMetric pixels.
int ReadScrollMetric(std::string_view name, int pixelsPerInch, int barPixels);

inline constexpr int kMaxScrollMetric = 100;

// The scroll-bar width and height of the form's pixels (96 per inch), the
// missing values written from the bars of the form's style.
int GetScrollBarWidth(const QWidget* form);
int GetScrollBarHeight(const QWidget* form);
