// Classic fonts at the edge to Qt: a face name (CP932, the Windows faces
// among them) and a size in points, on a screen of 96 pixels per inch.
#pragma once

#include <string_view>

#include <QFont>
#include <QString>

namespace rtl::ui {

// The family Qt draws a face with: the Windows faces map to the IPA fonts
// as on paper ("ＭＳ 明朝" IPAMincho, "ＭＳ ゴシック" IPAGothic, "ＭＳ Ｐ明朝"
// IPAPMincho, "ＭＳ Ｐゴシック" IPAPGothic), an installed family is itself,
// anything else IPAMincho.
QString QtFamily(std::string_view face);

// The font of a face at a size in points, sized in pixels (points * 96 / 72)
// so text keeps the classic pixel extents that layouts are made for.
QFont ClassicFont(std::string_view face, int points, bool bold = false, bool italic = false);

// The font forms are designed with: "ＭＳ Ｐゴシック" at 9 points.
QFont FormFont();

}  // namespace rtl::ui
