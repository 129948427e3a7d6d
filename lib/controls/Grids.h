// Value types and events of the string grid: options, draw states, cell
// coordinates and ranges.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/gfx/Types.h"
#include "platform/rtl/Errors.h"

class QWidget;

enum TGridOption : uint8_t {
  goFixedVertLine,      // lines between the fixed columns
  goFixedHorzLine,      // lines between the fixed rows
  goVertLine,           // lines between the scrolling columns
  goHorzLine,           // lines between the scrolling rows
  goRangeSelect,        // a range of cells can be selected (not while goEditing)
  goDrawFocusSelected,  // the focused cell is highlighted like the other selected cells
  goRowSizing,          // scrolling rows can be resized with the mouse
  goColSizing,          // scrolling columns can be resized with the mouse
  goRowMoving,          // scrolling rows can be dragged to another place
  goColMoving,          // scrolling columns can be dragged to another place
  goEditing,            // cells can be edited
  goTabs,               // Tab and Shift+Tab move between cells
  goRowSelect,          // whole rows are selected
  goAlwaysShowEditor,   // the editor shows whenever the grid has the focus (with goEditing)
  goThumbTracking,      // the grid follows a scroll bar's thumb while it is dragged
};

enum TGridDrawStateItem : uint8_t { gdSelected, gdFocused, gdFixed };

// A small set of enumeration values, as the classic sets of options and states.
template <typename E>
class TEnumSet {
public:
  constexpr TEnumSet() = default;
  constexpr TEnumSet(std::initializer_list<E> values) {
    for (E v : values) bits_ |= Bit(v);
  }
  constexpr bool Contains(E v) const { return bits_ & Bit(v); }
  constexpr TEnumSet operator+(E v) const { return FromBits(bits_ | Bit(v)); }
  constexpr TEnumSet operator-(E v) const { return FromBits(bits_ & ~Bit(v)); }
  constexpr TEnumSet operator+(TEnumSet s) const { return FromBits(bits_ | s.bits_); }
  constexpr TEnumSet operator-(TEnumSet s) const { return FromBits(bits_ & ~s.bits_); }
  constexpr TEnumSet operator*(TEnumSet s) const { return FromBits(bits_ & s.bits_); }
  constexpr bool Empty() const { return bits_ == 0; }
  friend constexpr bool operator==(TEnumSet, TEnumSet) = default;

private:
  static constexpr uint32_t Bit(E v) { return uint32_t{1} << static_cast<unsigned>(v); }
  static constexpr TEnumSet FromBits(uint32_t bits) {
    TEnumSet s;
    s.bits_ = bits;
    return s;
  }
  uint32_t bits_ = 0;
};

using TGridOptions = TEnumSet<TGridOption>;
using TGridDrawState = TEnumSet<TGridDrawStateItem>;

enum TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

// A cell: X the column, Y the row.
struct TGridCoord {
  int X = 0, Y = 0;
  friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

// A range of cells, both corners included.
struct TGridRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  friend bool operator==(const TGridRect&, const TGridRect&) = default;
};

// A request the grid cannot carry out (an index outside the grid, fixed
// counts that leave no scrolling cell).
class EInvalidGridOperation : public rtl::Exception {
public:
  using Exception::Exception;
};

using TDrawCellEvent =
    std::function<void(QWidget* Sender, int ACol, int ARow, const rtl::gfx::Rect& Rect, TGridDrawState State)>;
using TSelectCellEvent = std::function<void(QWidget* Sender, int ACol, int ARow, bool& CanSelect)>;
