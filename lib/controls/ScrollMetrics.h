// Scroll-bar sizes as the registry's window metrics give them: the string
// values "ScrollWidth" and "ScrollHeight" of HKEY_CURRENT_USER
// "control panel\desktop\windowmetrics", in negative twips. Reading them
// never writes: without a value the size is that of the bars the toolkit
// draws now, so a later change of style or resolution shows.
#pragma once

#include <string_view>

class QWidget;

// The size in pixels that the value `name` gives at pixelsPerInch:
// -value div (1440 div pixelsPerInch); barPixels, the width of the bars the
// toolkit draws, when the value is missing. A value that is not a number
// (or not a text) gives 0, and so does a size outside 0 to
// kMaxScrollMetric pixels.
int ReadScrollMetric(std::string_view name, int pixelsPerInch, int barPixels);

inline constexpr int kMaxScrollMetric = 100;

// The scroll-bar width and height of the form's pixels (96 per inch); the
// bars of the form's style where the registry holds no value.
int GetScrollBarWidth(const QWidget* form);
int GetScrollBarHeight(const QWidget* form);
