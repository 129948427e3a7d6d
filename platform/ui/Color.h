// Classic colours at the edge to Qt. A TColor is 0x00BBGGRR, as the drawing
// layer's colours; 0x80000000 plus an index is a system colour (the face of
// buttons, the background of edits, ...), which takes its value from the
// palette of Qt's style; clNone is no colour.
#pragma once

#include <cstdint>

#include <QColor>

namespace rtl::ui {

using TColor = uint32_t;

enum : TColor {
  clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
  clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
  clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
  clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF,
  clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6, clCream = 0xF0FBFF, clMedGray = 0xA4A0A0,

  clScrollBar = 0x80000000, clBackground = 0x80000001, clActiveCaption = 0x80000002,
  clInactiveCaption = 0x80000003, clMenu = 0x80000004, clWindow = 0x80000005,
  clWindowFrame = 0x80000006, clMenuText = 0x80000007, clWindowText = 0x80000008,
  clCaptionText = 0x80000009, clActiveBorder = 0x8000000A, clInactiveBorder = 0x8000000B,
  clAppWorkSpace = 0x8000000C, clHighlight = 0x8000000D, clHighlightText = 0x8000000E,
  clBtnFace = 0x8000000F, clBtnShadow = 0x80000010, clGrayText = 0x80000011,
  clBtnText = 0x80000012, clInactiveCaptionText = 0x80000013, clBtnHighlight = 0x80000014,
  cl3DDkShadow = 0x80000015, cl3DLight = 0x80000016, clInfoText = 0x80000017,
  clInfoBk = 0x80000018,

  clNone = 0x1FFFFFFF, clDefault = 0x20000000,
};

// True for a system colour (0x80000000 plus an index).
constexpr bool IsSystemColor(TColor c) { return (c & 0xFF000000) == 0x80000000; }

// The 0x00BBGGRR value a colour stands for now: a system colour through the
// palette, any other colour as it is (clNone and clDefault unchanged).
TColor ColorToRGB(TColor color);

// The QColor of a colour; clNone is transparent.
QColor ToQColor(TColor color);

// The TColor of an opaque QColor.
TColor ToTColor(const QColor& color);

}  // namespace rtl::ui
