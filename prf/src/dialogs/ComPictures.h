// The small pictures beside the choices of the common-settings dialog's
// graph and sketch groups: what each choice does to a chart or a sketch,
// drawn on our device context. A click on one acts as the dialog decides.
#pragma once

#include <QRect>

class QWidget;

namespace rtl::ui {
class TPaintBox;
}

enum class TComPicture {
  GraphNormal,  // a chart of the standard width
  GraphNarrow,  // a narrow chart
  SketchColor,  // a sketch in its colours
  SketchGray,   // the same in grey
  SketchMono,   // its outlines only
  SymbolFill,   // item symbols in the items' colours
  SymbolNone,   // item symbols without colour
  Reduce,       // a small sketch
  Magnify,      // a large sketch
};

// A picture of the kind at geometry (in its parent's pixels).
rtl::ui::TPaintBox* MakeComPicture(QWidget* parent, TComPicture picture, const QRect& geometry);
