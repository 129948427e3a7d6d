/*
 * Implements combo boxes whose items are drawn as colours or pictures. TGraphicCombo draws each
 * item through DrawItem, both in the open list (through its delegate) and in the closed field (in
 * paintEvent). When DrawItem returns false, the item falls back to plain text. TBitmapCombo fills
 * the list with picture names built from a prefix and a word of the chosen style's set, and
 * NamedImage resolves each name to a picture. TColorCombo places a TGraphicCombo beside a framed
 * button that opens TExtColorDialog. It keeps colours as "$" hexadecimal item texts and passes the
 * inner box's change and key events on to its own handlers, with itself as sender.
 */
#include "lib/controls/ExtCombobox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <vector>

#include "lib/controls/EventFiring.h"
#include "lib/controls/ExtColorDialog.h"
#include "lib/controls/SpeedButton.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Text.h"

using rtl::ui::TColor;

namespace {

// Draws the combo box's items as what they stand for.
class TGraphicDelegate : public QStyledItemDelegate {
public:
  // The combo is the delegate's parent, so the delegate goes away with the combo.
  explicit TGraphicDelegate(TGraphicCombo* combo) : QStyledItemDelegate(combo), combo_(combo) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // An item counts as chosen when it is either selected or holds the focus.
    const bool chosen = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    if (!combo_->DrawItem(*painter, option.rect, index.row(), chosen)) QStyledItemDelegate::paint(painter, option, index);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The style decides the width, but the combo's ItemHeight decides the height, so SetItemHeight
    // also changes the rows of the open list.
    return {QStyledItemDelegate::sizeHint(option, index).width(), combo_->ItemHeight()};
  }

private:
  TGraphicCombo* combo_;
};

struct BitmapSet {
  const char* prefix;
  // Item names are the prefix followed by a word, for example "GLS" + "DASH" gives "GLSDASH".
  std::vector<const char*> words;
};

const BitmapSet& SetOf(TBitmapStyle style) {
  // Indexed by the enum's value, so the sets must stay in TBitmapStyle order: marks, line styles,
  // line widths, brushes.
  static const BitmapSet sets[] = {
      {"GMK",
       {"CIRCLE", "TRIANGLE", "RECTANGLE", "DOTCIRCLE", "DOTTRIANGLE", "DOTRECTANGLE", "FILLCIRCLE", "FILLTRIANGLE",
        "FILLRECTANGLE", "PLUS", "PLUSCIRCLE", "PLUSRECTANGLE"}},
      {"GLS", {"SOLID", "DASH", "DOT", "DASHDOT", "DASHDOTDOT"}},
      {"GLW", {"THIN", "MIDDLE", "THICK"}},
      {"GBS", {"SOLID", "BDIAGONAL", "FDIAGONAL", "CROSS", "DIAGCROSS", "HORIZONTAL", "VERTICAL"}},
  };
  return sets[static_cast<int>(style)];
}

// Black, blue, red, fuchsia, lime, aqua, yellow, navy, maroon, purple,
// green, teal, olive, grey, silver, white.
constexpr TColor kDefaultColors[] = {0x000000, 0xFF0000, 0x0000FF, 0xFF00FF, 0x00FF00, 0xFFFF00, 0x00FFFF, 0x800000,
                                     0x000080, 0x800080, 0x008000, 0x808000, 0x008080, 0x808080, 0xC0C0C0, 0xFFFFFF};

// The colour's value, zero-padded to eight hexadecimal digits, after "$". SetColor looks items up
// by this exact text.
std::string ColorItemText(TColor color) { return rtl::Format("$%8.8x", {color}); }

}  // namespace

bool ReadItemColor(std::string_view text, TColor& color) {
  int32_t value = 0;
  // TryStrToInt accepts decimal numbers and "$" hexadecimal. On any failure, color is left
  // unchanged.
  if (!rtl::TryStrToInt(text, value)) return false;
  const auto candidate = static_cast<TColor>(value);
  // A value above 0xFFFFFF is accepted only when it names a system colour.
  if (candidate > 0xFFFFFF && !rtl::ui::IsSystemColor(candidate)) return false;
  color = candidate;
  return true;
}

// --- TGraphicCombo ---------------------------------------------------------

TGraphicCombo::TGraphicCombo(QWidget* parent) : QComboBox(rtl::ui::CheckedParent(parent)) {
  setItemDelegate(new TGraphicDelegate(this));
  setMaxVisibleItems(8);
  resize(82, sizeHint().height());
}

void TGraphicCombo::SetGrpStyle(TGraphicStyle style) {
  grpStyle_ = style;
  update();
}

void TGraphicCombo::SetItemHeight(int height) {
  // A height of zero or less becomes 1.
  itemHeight_ = std::max(1, height);
  update();
}

void TGraphicCombo::AddItem(std::string_view text) { addItem(rtl::ui::ToQString(text)); }

std::string TGraphicCombo::Item(int index) const { return rtl::ui::ToCp932(itemText(index)); }

bool TGraphicCombo::DrawItem(QPainter& painter, const QRect& rect, int index, bool chosen) const {
  const std::string text = Item(index);
  if (grpStyle_ == TGraphicStyle::gsColor) {
    TColor color = 0;
    // An item that is not a colour makes DrawItem draw nothing, and the caller falls back to the
    // item's text.
    if (!ReadItemColor(text, color)) return false;
    painter.fillRect(rect, rtl::ui::ToQColor(color));
  } else {
    const QImage picture = NamedImage(text);
    if (picture.isNull()) return false;
    // The window colour fills the area left around a picture that is smaller than rect.
    painter.fillRect(rect, palette().color(QPalette::Base));
    painter.drawImage(rect.topLeft(), picture);
  }
  if (chosen) {
    painter.save();
    // The 2-pixel pen is drawn on a rect inset by 1, so the frame lies inside rect.
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(1, 1, -1, -1));
    painter.restore();
  }
  return true;
}

void TGraphicCombo::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // The frame and the arrow are drawn first, and the item is drawn into the edit field over them.
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  // A picture wider or taller than the field stays inside it, clear of the
  // arrow and of the focus mark around the field.
  painter.setClipRect(field);
  // An editable box, or one with no current item, keeps the style's label.
  if (currentIndex() >= 0 && !isEditable() && DrawItem(painter, field, currentIndex(), false)) return;
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

// --- TBitmapCombo ----------------------------------------------------------

TBitmapCombo::TBitmapCombo(QWidget* parent) : TGraphicCombo(parent) { SetGrpStyle(TGraphicStyle::gsBitmap); }

void TBitmapCombo::SetBitmapStyle(TBitmapStyle style) {
  // The list is emptied before switching, because FillItems only appends.
  clear();
  bitmapStyle_ = style;
  FillItems();
}

void TBitmapCombo::FillItems() {
  const BitmapSet& set = SetOf(bitmapStyle_);
  for (const char* word : set.words) AddItem(std::string(set.prefix) + word);
  // Every set has at least three words, so item 0 exists here. With no picture for that name, the
  // size and item height are left as they were.
  const QImage first = NamedImage(Item(0));
  if (first.isNull()) return;
  // The first picture's width plus 18 becomes the box width. The first picture's height becomes
  // the item height for every item in the set.
  resize(first.width() + 18, height());
  SetItemHeight(first.height());
  SetGrpStyle(TGraphicStyle::gsBitmap);
}

// --- TColorCombo -----------------------------------------------------------

TColorCombo::TColorCombo(QWidget* parent)
    : QFrame(rtl::ui::CheckedParent(parent)),
      combo_(new TGraphicCombo(this)),
      panel_(new QFrame(this)),
      button_(new TSpeedButton(panel_)) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  // Focusing the frame passes the focus on to the inner box.
  setFocusProxy(combo_);
  setFixedHeight(kHeight);
  panel_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  // The button sits inside the panel's sunken border, at the border's width from its top-left
  // corner.
  button_->setGeometry(panel_->frameWidth(), panel_->frameWidth(), 16, 16);
  button_->SetGlyph("SPBTNCOLOR", 2);
  QObject::connect(button_, &QToolButton::clicked, this, [this] { ButtonClick(); });

  // Each handler re-fires the frame's own event with the frame as sender, so users of TColorCombo
  // never see the inner box.
  rtl::ui::TControlEvents& inner = rtl::ui::Events(combo_);
  inner.OnChange = [this](QWidget*) { FireNotify(this, &rtl::ui::TControlEvents::OnChange); };
  inner.OnKeyDown = [this](QWidget*, uint16_t& key, rtl::ui::TShiftState shift) {
    if (rtl::ui::TControlEvents* events = rtl::ui::FindEvents(this)) FireHandler(events->OnKeyDown, this, key, shift);
  };
  inner.OnKeyUp = [this](QWidget*, uint16_t& key, rtl::ui::TShiftState shift) {
    if (rtl::ui::TControlEvents* events = rtl::ui::FindEvents(this)) FireHandler(events->OnKeyUp, this, key, shift);
  };
  inner.OnKeyPress = [this](QWidget*, std::string& key) {
    if (rtl::ui::TControlEvents* events = rtl::ui::FindEvents(this)) FireHandler(events->OnKeyPress, this, key);
  };
  resize(101, kHeight);
  Layout();
}

void TColorCombo::resizeEvent(QResizeEvent*) { Layout(); }

void TColorCombo::Layout() {
  // The box and the panel overlap by one pixel. At width 101 the box spans 0 to 81 and the panel
  // starts at 81, 20 pixels wide.
  combo_->setGeometry(0, 0, width() - 19, kHeight);
  panel_->setGeometry(width() - 20, 0, 20, kHeight);
}

TColor TColorCombo::Color() const {
  TColor color = rtl::ui::clNone;
  // clNone is returned both when nothing is chosen and when the chosen text does not read as a
  // colour.
  if (combo_->currentIndex() < 0 || !ReadItemColor(combo_->Item(combo_->currentIndex()), color)) return rtl::ui::clNone;
  return color;
}

void TColorCombo::SetColor(TColor color) {
  int index = -1;
  if (color != rtl::ui::clNone) {
    // A system colour becomes its RGB value, so the item text is always a plain RGB value.
    const QString text = rtl::ui::ToQString(ColorItemText(rtl::ui::ColorToRGB(color)));
    // The match is on exact text. A colour listed in decimal or with fewer digits is not found
    // here, and a second item for it is appended.
    index = combo_->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0) {
      combo_->addItem(text);
      index = combo_->count() - 1;
    }
  }
  // Choosing the current item again fires no OnChange. Setting clNone while nothing is chosen also
  // does nothing.
  if (index == combo_->currentIndex()) return;
  // An index of -1 leaves nothing chosen.
  combo_->setCurrentIndex(index);
  FireNotify(this, &rtl::ui::TControlEvents::OnChange);
}

void TColorCombo::FillDefaultColors() {
  for (TColor color : kDefaultColors) combo_->AddItem(ColorItemText(color));
  combo_->SetGrpStyle(TGraphicStyle::gsColor);
}

void TColorCombo::SetEnabled(bool enabled) {
  setEnabled(enabled);
  combo_->setEnabled(enabled);
  panel_->setEnabled(enabled);
  button_->setEnabled(enabled);
}

void TColorCombo::ButtonClick() {
  if (FocusMode) combo_->setFocus(Qt::OtherFocusReason);
  // The dialog lives on the stack, so its registry and settings handling ends when this method
  // returns.
  TExtColorDialog dialog(window());
  const TColor current = Color();
  // The dialog starts from white when nothing is chosen.
  dialog.Color = current == rtl::ui::clNone ? rtl::ui::clWhite : current;
  FireHandler(OnShowDialog, this);
  // OnShowDialog fires before the dialog opens, and OnCloseDialog after it closes whether OK or
  // Cancel was pressed. After OK, SetColor adds the colour if it is missing and fires OnChange.
  if (dialog.Execute()) SetColor(dialog.Color);
  FireHandler(OnCloseDialog, this);
}
