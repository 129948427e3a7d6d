// Combo boxes for picking colours and line or mark styles: items that are
// colour values or picture names, drawn as what they stand for
// (TGraphicCombo), the built-in style sets (TBitmapCombo), and a colour
// picker of such a box and a button that opens the colour dialog
// (TColorCombo).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <QComboBox>
#include <QFrame>

#include "platform/ui/Color.h"
#include "platform/ui/Events.h"

class TSpeedButton;

enum class TGraphicStyle { gsColor, gsBitmap };

class TGraphicCombo : public QComboBox {
public:
  // 82 pixels wide, items 14 pixels high, colour items, eight items shown
  // at a time in the open list. Throws ESettingsError without a QApplication.
  explicit TGraphicCombo(QWidget* parent = nullptr);

  TGraphicStyle GrpStyle() const { return grpStyle_; }
  void SetGrpStyle(TGraphicStyle style);
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int height);

  // The items, in CP932: colour values ("$" and hexadecimal digits, or
  // decimal) or picture names.
  void AddItem(std::string_view text);
  std::string Item(int index) const;

  // Draws item index into rect: gsColor fills it with the item's colour,
  // gsBitmap fills it with the window colour and draws the named picture
  // at its top-left corner; a chosen item is framed. False, with nothing
  // drawn, when the item cannot be read (then it shows as plain text).
  bool DrawItem(QPainter& painter, const QRect& rect, int index, bool chosen) const;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  TGraphicStyle grpStyle_ = TGraphicStyle::gsColor;
  int itemHeight_ = 14;
};

// The colour an item text names: a decimal or "$" hexadecimal number that
// is an RGB value or a system colour; false otherwise.
bool ReadItemColor(std::string_view text, rtl::ui::TColor& color);

enum class TBitmapStyle { bsMarkType, bsLineStyle, bsLineWidth, bsBrushStyle };

class TBitmapCombo : public TGraphicCombo {
public:
  // Picture items. Throws ESettingsError without a QApplication.
  explicit TBitmapCombo(QWidget* parent = nullptr);

  TBitmapStyle BitmapStyle() const { return bitmapStyle_; }
  // Empties the list, then fills it with the style's set.
  void SetBitmapStyle(TBitmapStyle style);
  // Appends the pictures of the style's set; the box takes the first
  // picture's width plus 18 and its height as the item height.
  void FillItems();

private:
  TBitmapStyle bitmapStyle_ = TBitmapStyle::bsMarkType;
};

class TColorCombo : public QFrame {
public:
  // 101 pixels wide and always 20 pixels high, whatever it is resized to.
  // Throws ESettingsError without a QApplication.
  explicit TColorCombo(QWidget* parent = nullptr);

  // The chosen colour; clNone when nothing is chosen.
  rtl::ui::TColor Color() const;
  // clNone chooses nothing; any other colour is chosen by its RGB value,
  // added to the list when it is not there. OnChange fires when the chosen
  // item changes.
  void SetColor(rtl::ui::TColor color);
  // The sixteen standard colours, appended.
  void FillDefaultColors();
  TGraphicCombo* ColorItems() const { return combo_; }
  // The combo box takes the focus before the colour dialog opens.
  bool FocusMode = false;
  // The box, the button and the panel.
  void SetEnabled(bool enabled);

  // Opens the colour dialog with the chosen colour and chooses what it returns.
  void ButtonClick();

  rtl::ui::TNotifyEvent OnShowDialog, OnCloseDialog;

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  static constexpr int kHeight = 20;

  // The box at the left, the button's panel 20 pixels wide at the right:
  // a 2-pixel sunken border around the 16 x 16 button.
  void Layout();

  TGraphicCombo* combo_;
  QFrame* panel_;
  TSpeedButton* button_;
};
