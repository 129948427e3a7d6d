// The field readers of the header item kinds.
#include <cmath>

#include "prf/src/Attribute/HeaderAttribute.h"
#include "prf/src/Attribute/HeaderItemKeys.h"
#include "prf/src/Attribute/UNDateXWPoint.h"
#include "prf/src/Tools_YekWin/YekHost.h"

namespace {

// The item named name, appended with the kind's start values when there is none.
template <class T>
T& FindOrAdd(std::vector<T>& list, const std::string& name) {
  for (T& item : list)
    if (item.Name == name) return item;
  list.push_back(T{});
  list.back().Name = name;
  return list.back();
}

// Left, Top, Width and Height into a box, each keeping its current value.
void ReadBoxKeys(THeaderItemKeys& keys, TDblBox& box) {
  box.X = keys.Number(TNumberKind::Length, "Left", box.X);
  box.Y = keys.Number(TNumberKind::Length, "Top", box.Y);
  box.Width = keys.Number(TNumberKind::Size, "Width", box.Width);
  box.Height = keys.Number(TNumberKind::Size, "Height", box.Height);
}

// The host's date style; 0 writes dates with the era name.
int32_t HostDateStyle() {
  TYekDll request = NewYekRequest(YekCode::DateStyle);
  SendYekRequest(request);
  return request.ResultInt;
}

// The alignment of the labels "年", "月", "日" from that of the day number:
// vertically centred or at the top like the number, horizontally centred.
int32_t DateLabelAlign(int32_t dayAlign) {
  if ((dayAlign & 0x30) == 0x30) return 0x32;
  if (dayAlign & 0x20) return 0x22;
  return 2;
}

}  // namespace

bool THeaderAttribute::ReadText(THeaderItemKeys& keys) {
  TTextAttribute& text = FindOrAdd(texts_, keys.Item());
  text.Visible = keys.Bool("Visible", text.Visible);
  ReadBoxKeys(keys, text.Box);
  text.VertWriting = keys.Bool("VertWriting", text.VertWriting);
  text.Text = keys.Text("Text", text.Text);
  if (keys.Has("KmkIndexName")) {
    // The font of the list first; explicit font keys of the item on the next round.
    GetFont(keys.Text("KmkIndexName", ""), text.Font);
    return keys.Has("Font.Name") || keys.Has("Font.Size") || keys.Has("Align") || keys.Has("Font.Color") ||
           keys.Has("Font.Bold");
  }
  keys.Skip("Font.Name");
  text.Font.Size = keys.Whole(TNumberKind::FontSize, "Font.Size", text.Font.Size);
  text.Font.Align = keys.Whole(TNumberKind::Flags, "Align", text.Font.Align);
  text.Font.Color = keys.Int("Font.Color", text.Font.Color);
  text.Font.Bold = keys.Bool("Font.Bold", text.Font.Bold);
  return false;
}

bool THeaderAttribute::ReadLine(THeaderItemKeys& keys) {
  TLineAttribute& line = FindOrAdd(lines_, keys.Item());
  line.Visible = keys.Bool("Visible", line.Visible);
  line.XStart = keys.Number(TNumberKind::Length, "XStart", line.XStart);
  line.YStart = keys.Number(TNumberKind::Length, "YStart", line.YStart);
  line.XEnd = keys.Number(TNumberKind::Length, "XEnd", line.XEnd);
  line.YEnd = keys.Number(TNumberKind::Length, "YEnd", line.YEnd);
  line.Color = keys.Int("Color", line.Color);
  line.Width = keys.Whole(TNumberKind::LineWidth, "Width", line.Width);
  line.Width = keys.Whole(TNumberKind::LineWidth, "LineWidth", line.Width);
  return false;
}

// A box is four lines, named after it with "0" to "3": top, right, bottom and
// left edge, read afresh from this layer alone.
bool THeaderAttribute::ReadBox(THeaderItemKeys& keys) {
  const bool visible = keys.Bool("Visible", false);
  const double left = keys.Number(TNumberKind::Length, "Left", 0), top = keys.Number(TNumberKind::Length, "Top", 0);
  const double right = left + keys.Number(TNumberKind::Size, "Width", 0);
  const double bottom = top + keys.Number(TNumberKind::Size, "Height", 0);
  const int32_t color = keys.Int("Color", 0);
  const int32_t width = keys.Whole(TNumberKind::LineWidth, "LineWidth", 0);
  const double corners[5][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
  for (int edge = 0; edge < 4; ++edge) {
    TLineAttribute& line = FindOrAdd(lines_, keys.Item() + std::to_string(edge));
    line.Visible = visible;
    line.XStart = corners[edge][0];
    line.YStart = corners[edge][1];
    line.XEnd = corners[edge + 1][0];
    line.YEnd = corners[edge + 1][1];
    line.Color = color;
    line.Width = width;
  }
  return false;
}

bool THeaderAttribute::ReadKmk(THeaderItemKeys& keys) {
  TKmkAttribute& kmk = FindOrAdd(kmks_, keys.Item());
  kmk.Visible = keys.Bool("Visible", kmk.Visible);
  ReadBoxKeys(keys, kmk.Box);
  kmk.KmkIndexName = keys.Text("KmkIndexName", kmk.KmkIndexName);
  if (Fonts().Count() > 0) GetFont(kmk.KmkIndexName, kmk.Font);
  return false;
}

// Two values in one data field, side by side with "・" or on two lines; the
// layout and both names come from this layer alone.
bool THeaderAttribute::ReadConnect(THeaderItemKeys& keys) {
  TKmkAttribute& kmk = FindOrAdd(kmks_, keys.Item());
  kmk.Visible = keys.Bool("Visible", kmk.Visible);
  ReadBoxKeys(keys, kmk.Box);
  const int layout = keys.Int("Layout", 0);
  const bool bracketed = keys.Bool("Is括弧", false);
  const std::string first = keys.Text("KmkIndexName1", "");
  const std::string second = keys.Text("KmkIndexName2", "");
  kmk.KmkIndexName = first + (layout != 0 ? "\r\n" : "・") + second;
  if (bracketed) kmk.KmkIndexName = "(・" + kmk.KmkIndexName + "・)";
  if (Fonts().Count() > 0) GetFont(first, kmk.Font);
  return false;
}

bool THeaderAttribute::ReadMaruIn(THeaderItemKeys& keys) {
  TMaruInAttribute& maruIn = FindOrAdd(maruIns_, keys.Item());
  maruIn.Visible = keys.Bool("Visible", maruIn.Visible);
  const double width = keys.Number(TNumberKind::Size, "Width", maruIn.Box.Width);
  const double left = keys.Number(TNumberKind::Length, "Left", maruIn.Box.X);
  const double top = keys.Number(TNumberKind::Length, "Top", maruIn.Box.Y);
  maruIn.IsMaru = keys.Bool("IsMaru", maruIn.IsMaru);
  maruIn.Box = DblBox(left, top, width, width / 2);
  maruIn.Font.Size = static_cast<int32_t>(std::trunc(4.5 * width));
  return false;
}

// A visible date becomes data fields named after it with "0" to "3" (era,
// year, month and day numbers) and texts with "4" to "6" (the labels "年",
// "月", "日"), placed side by side; a date this layer does not make visible
// leaves its parts as they are.
bool THeaderAttribute::ReadDate(THeaderItemKeys& keys) {
  const bool visible = keys.Bool("Visible", false);
  const double left = keys.Number(TNumberKind::Length, "Left", 0), top = keys.Number(TNumberKind::Length, "Top", 0);
  const double width = keys.Number(TNumberKind::Size, "Width", 0);
  const double height = keys.Number(TNumberKind::Size, "Height", 0);
  const int dateFlg = keys.Int("DateFlg", 7);
  const std::string name = keys.Text("KmkIndexName", "");
  if (!visible) return false;

  TDateXWPoint parts;
  parts.SetLayout(dateFlg, HostDateStyle() == 0, width, left);
  auto place = [&](auto& item, int part) {
    item.Visible = parts.PartWidth(part) >= 0.01;
    item.Box = DblBox(parts.PartLeft(part), top, parts.PartWidth(part), height);
  };
  const std::string& item = keys.Item();
  TKmkAttribute& era = FindOrAdd(kmks_, item + "0");
  place(era, 0);
  era.KmkIndexName = "元号";

  static const char* const kUnits[] = {"年", "月", "日"};
  const bool byUnit = name == "測点名" || name == "測定項目名";
  int32_t dayAlign = 0;
  for (int j = 0; j < 3; ++j) {
    TKmkAttribute& number = FindOrAdd(kmks_, item + std::to_string(j + 1));
    place(number, 2 * j + 1);
    number.KmkIndexName = std::string(kUnits[j]) + "(" + name + ")";
    if (Fonts().Count() > 0) GetFont(byUnit ? kUnits[j] : "工期", number.Font);
    dayAlign = number.Font.Align;
  }
  const int32_t labelAlign = Fonts().Count() > 0 ? DateLabelAlign(dayAlign) : 2;
  for (int j = 0; j < 3; ++j) {
    TTextAttribute& label = FindOrAdd(texts_, item + std::to_string(j + 4));
    place(label, 2 * j + 2);
    label.Text = kUnits[j];
    label.Font.Align = labelAlign;
  }
  return false;
}

bool THeaderAttribute::ReadEllipse(THeaderItemKeys& keys) {
  TEllipseAttribute& ellipse = FindOrAdd(ellipses_, keys.Item());
  ellipse.Visible = keys.Bool("Visible", ellipse.Visible);
  ReadBoxKeys(keys, ellipse.Box);
  return false;
}
