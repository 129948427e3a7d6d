/*
 * The grid's in-place editor loads its text and length limit from the grid, copies the grid's font
 * and colours, and lies over whatever cell the delegate places it on. It tells the grid of each
 * text change a person makes. Its key handlers, hooked in through the platform's event properties,
 * choose for each key whether the grid's KeyDown, KeyPress, KeyUp or OnKeyDown sees it.
 * keyPressEvent swallows Enter and lets Escape travel on to the parent.
 */
#include "lib/controls/InplaceEdit.h"

#include <QKeyEvent>

#include "lib/controls/StringGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Font.h"

using namespace rtl::ui;

TInplaceEdit::TInplaceEdit(TStringGrid& grid) : TEdit(grid.viewport()), grid_(grid) {
  hide();
  setFrame(false);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTextMargins(0, 1, 0, 0);  // the text where the cell draws it: 2 pixels in
  // Tab moves past the grid, never into its editor.
  setFocusPolicy(Qt::ClickFocus);
  UpdateLook();

  TControlEvents& events = Events(this);
  // WantTabs lets Tab reach OnKeyDown, where KeyDown hands it to the grid.
  events.WantTabs = true;
  events.OnKeyDown = [this](QWidget*, uint16_t& key, TShiftState shift) {
    grid_.KeyInput([&] { KeyDown(key, shift); });
  };
  events.OnKeyPress = [this](QWidget*, std::string& key) { grid_.KeyInput([&] { KeyPress(key); }); };
  events.OnKeyUp = [this](QWidget*, uint16_t& key, TShiftState shift) { KeyUp(key, shift); };
  connect(this, &QLineEdit::textChanged, this, [this] {
    // Without the flag, loading a cell's text in UpdateContents would report an edit to the grid.
    if (!loading_) grid_.EditorEdited();
  });
}

void TInplaceEdit::UpdateContents() {
  loading_ = true;
  // The limit is set before the text, so the loaded text is checked against the current cell's
  // limit.
  SetMaxLength(grid_.GetEditLimit());
  const std::string text = grid_.GetEditText(grid_.Col(), grid_.Row());
  // Setting the same text again would move the caret and drop the selection.
  if (Text() != text) SetText(text);
  loading_ = false;
}

void TInplaceEdit::UpdateLook() {
  const rtl::gfx::Font& f = grid_.Font();
  QFont font(QtFamily(f.face));
  // A height of 0 falls back to 12 pixels, and a negative height is used by its size; a weight of
  // 600 or more counts as bold.
  font.setPixelSize(f.height ? std::abs(f.height) : 12);
  font.setBold(f.weight >= 600);
  font.setItalic(f.italic);
  setFont(font);
  QPalette colours = palette();
  colours.setColor(QPalette::Base, ToQColor(grid_.Color()));
  colours.setColor(QPalette::Text, ToQColor(grid_.FontColor()));
  setPalette(colours);
}

void TInplaceEdit::Place(const QRect& cell) {
  cell_ = cell;
  setGeometry(cell);
  BoundsChanged();
}

bool TInplaceEdit::AtLeftSide() const {
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  const int end = hasSelectedText() ? selectionEnd() : start;
  // With text "abc": caret at 0 gives true, selection 0..3 gives true, and selection 0..2 gives
  // false.
  return start == 0 && (end == 0 || end == text().size());
}

bool TInplaceEdit::AtRightSide() const {
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  const int end = hasSelectedText() ? selectionEnd() : start;
  // With text "abc": caret at 3 gives true, selection 0..3 gives true, and selection 1..3 gives
  // false because it is neither collapsed nor the whole text.
  return (start == 0 || end == start) && end == text().size();
}

void TInplaceEdit::KeyDown(uint16_t& Key, TShiftState Shift) {
  // With the editor always shown the caret keys move to another cell at the
  // edge of the text (or with Ctrl).
  const bool forward = grid_.Options().Contains(goAlwaysShowEditor) && grid_.NavigatesByKeys();
  bool toGrid = false;
  switch (Key) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_TAB:
      // Vertical, page and Tab keys always go to the grid, whatever the caret's position.
      toGrid = true;
      break;
    case VK_LEFT:
    case VK_HOME:
      // Left and Home move to another cell only in always-shown mode where the grid moves by keys,
      // and then only with Ctrl or at the start of the text.
      toGrid = forward && ((Shift & ssCtrl) || AtLeftSide());
      break;
    case VK_RIGHT:
    case VK_END:
      toGrid = forward && ((Shift & ssCtrl) || AtRightSide());
      break;
    default:
      break;
  }
  if (toGrid) {
    grid_.KeyDown(Key, Shift);
    // Zeroing the key keeps the edit from also moving its caret.
    Key = 0;
    return;
  }
  switch (Key) {
    case VK_ESCAPE:
      // Escape goes to the grid but is not zeroed; keyPressEvent then lets it travel on.
      grid_.KeyDown(Key, Shift);
      break;
    default:
      // Every other key goes to the grid's own OnKeyDown handler, if one is set, with the grid as
      // Sender.
      if (const TKeyEvent handler = Events(&grid_).OnKeyDown) handler(&grid_, Key, Shift);
  }
}

void TInplaceEdit::KeyPress(std::string& Key) {
  // KeyDown has already handed Tab to the grid, so its character is dropped.
  if (Key == "\t") {  // Tab has moved already
    Key.clear();
    return;
  }
  // The grid's KeyPress may change or clear Key before the checks below.
  grid_.KeyPress(Key);
  if (Key == "\r") {
    // Enter selects the whole text, or takes a whole selection away.
    if (selectedText() == text() && !text().isEmpty())
      deselect();
    else
      selectAll();
    Key.clear();
  } else if (Key == "\x1b") {
    Key.clear();
  }
}

void TInplaceEdit::KeyUp(uint16_t& Key, TShiftState Shift) { grid_.KeyUp(Key, Shift); }

void TInplaceEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Accepting Enter ends it here, so the dialog's default button is never clicked.
      event->accept();
      return;
    case Qt::Key_Escape:
      // Ignoring Escape sends it on to the parent widgets and the dialog.
      event->ignore();
      return;
    default:
      TEdit::keyPressEvent(event);
  }
}
