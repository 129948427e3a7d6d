/*
 * Turns Qt key codes into classic virtual key codes and back, and Qt's modifiers and mouse buttons
 * into a shift state. Letters, digits and function keys are worked out from their ranges; every
 * other key is found in one of two tables, the keypad table being searched first when the key came
 * from the keypad and always in the reverse direction. Several Qt keys share one virtual key, so
 * each lookup takes the first matching entry.
 */
#include "platform/ui/Keys.h"

#include <QKeyEvent>

namespace rtl::ui {

namespace {

// A Qt key code and the virtual key it stands for.
struct KeyPair {
  int qt;
  uint16_t vk;
};

// Keys with a code of their own; the first entry of a code is the key it
// turns back into.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK},     {Qt::Key_Tab, VK_TAB},           {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Clear, VK_CLEAR},        {Qt::Key_Return, VK_RETURN},     {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},        {Qt::Key_Control, VK_CONTROL},   {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE},        {Qt::Key_CapsLock, VK_CAPITAL},  {Qt::Key_Henkan, VK_CONVERT},
    {Qt::Key_Muhenkan, VK_NONCONVERT}, {Qt::Key_Escape, VK_ESCAPE},    {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},       {Qt::Key_PageDown, VK_NEXT},     {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},          {Qt::Key_Left, VK_LEFT},         {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},        {Qt::Key_Down, VK_DOWN},         {Qt::Key_Print, VK_SNAPSHOT},
    {Qt::Key_Insert, VK_INSERT},      {Qt::Key_Delete, VK_DELETE},     {Qt::Key_Help, VK_HELP},
    {Qt::Key_Meta, VK_LWIN},          {Qt::Key_Menu, VK_APPS},         {Qt::Key_NumLock, VK_NUMLOCK},
    {Qt::Key_ScrollLock, VK_SCROLL},  {Qt::Key_Semicolon, VK_OEM_1},   {Qt::Key_Colon, VK_OEM_1},
    {Qt::Key_Equal, VK_OEM_PLUS},     {Qt::Key_Plus, VK_OEM_PLUS},     {Qt::Key_Comma, VK_OEM_COMMA},
    {Qt::Key_Less, VK_OEM_COMMA},     {Qt::Key_Minus, VK_OEM_MINUS},   {Qt::Key_Underscore, VK_OEM_MINUS},
    {Qt::Key_Period, VK_OEM_PERIOD},  {Qt::Key_Greater, VK_OEM_PERIOD}, {Qt::Key_Slash, VK_OEM_2},
    {Qt::Key_Question, VK_OEM_2},     {Qt::Key_QuoteLeft, VK_OEM_3},   {Qt::Key_AsciiTilde, VK_OEM_3},
    {Qt::Key_BracketLeft, VK_OEM_4},  {Qt::Key_BraceLeft, VK_OEM_4},   {Qt::Key_Backslash, VK_OEM_5},
    {Qt::Key_Bar, VK_OEM_5},          {Qt::Key_BracketRight, VK_OEM_6}, {Qt::Key_BraceRight, VK_OEM_6},
    {Qt::Key_Apostrophe, VK_OEM_7},   {Qt::Key_QuoteDbl, VK_OEM_7},    {Qt::Key_Exclam, '1'},
    {Qt::Key_At, '2'},                {Qt::Key_NumberSign, '3'},       {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},           {Qt::Key_AsciiCircum, '6'},      {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},          {Qt::Key_ParenLeft, '9'},        {Qt::Key_ParenRight, '0'},
};

// Keys of the numeric keypad that differ from the main keys.
constexpr KeyPair kKeypadKeys[] = {
    {Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD},     {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Period, VK_DECIMAL},    {Qt::Key_Comma, VK_DECIMAL}, {Qt::Key_Slash, VK_DIVIDE},
};

}  // namespace

uint16_t VirtualKey(const QKeyEvent& event) {
  const int key = event.key();
  const bool keypad = event.modifiers() & Qt::KeypadModifier;
  // Qt's letter codes run in alphabet order, so Qt::Key_C gives 'A' + 2 = 'C'.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<uint16_t>('A' + (key - Qt::Key_A));
  if (key >= Qt::Key_0 && key <= Qt::Key_9)
    return static_cast<uint16_t>((keypad ? int{VK_NUMPAD0} : int{'0'}) + (key - Qt::Key_0));
  // Qt::Key_F3 gives VK_F1 + 2 = 0x72; F13 to F24 continue past VK_F12 in the same way.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<uint16_t>(VK_F1 + (key - Qt::Key_F1));
  // Keypad keys are checked first so that keypad '*' gives VK_MULTIPLY rather than the '8' of the
  // main table; a keypad key missing from this table falls through to the main one.
  if (keypad)
    for (const KeyPair& k : kKeypadKeys)
      if (k.qt == key) return k.vk;
  // A shifted symbol gives the key that carries it, so both Qt::Key_Semicolon and Qt::Key_Colon
  // give VK_OEM_1.
  for (const KeyPair& k : kKeys)
    if (k.qt == key) return k.vk;
  // Keys in neither range nor table, including ones that Qt leaves unknown, give 0.
  return 0;
}

Qt::Key QtKey(uint16_t vk) {
  // Qt's codes for letters and digits equal their ASCII codes, so these cast straight across.
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return static_cast<Qt::Key>(vk);
  // VK_NUMPAD0 + 5 turns back into Qt::Key_5, with no keypad mark.
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return static_cast<Qt::Key>(Qt::Key_0 + (vk - VK_NUMPAD0));
  if (vk >= VK_F1 && vk <= VK_F1 + 23) return static_cast<Qt::Key>(Qt::Key_F1 + (vk - VK_F1));
  // The keypad table comes first, so VK_ADD gives Qt::Key_Plus, and VK_DECIMAL gives its first
  // entry, Qt::Key_Period.
  for (const KeyPair& k : kKeypadKeys)
    if (k.vk == vk) return static_cast<Qt::Key>(k.qt);
  // The first entry wins, so VK_TAB gives Qt::Key_Tab rather than Qt::Key_Backtab, and VK_RETURN
  // gives Qt::Key_Return.
  for (const KeyPair& k : kKeys)
    if (k.vk == vk) return static_cast<Qt::Key>(k.qt);
  return Qt::Key_unknown;
}

// Each modifier and button maps to one bit; ssDouble is never set here.
TShiftState ShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState s = 0;
  if (modifiers & Qt::ShiftModifier) s |= ssShift;
  if (modifiers & Qt::AltModifier) s |= ssAlt;
  if (modifiers & Qt::ControlModifier) s |= ssCtrl;
  if (buttons & Qt::LeftButton) s |= ssLeft;
  if (buttons & Qt::RightButton) s |= ssRight;
  if (buttons & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

}  // namespace rtl::ui
