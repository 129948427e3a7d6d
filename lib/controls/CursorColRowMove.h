// The row-move and column-move mouse cursors, which the grids show over
// their fixed cells while rows or columns may be dragged. Both are
// registered with AddCursor when the library loads.
#pragma once

#include <QCursor>

// The cursor numbers AddCursor gave "ROWMOVE" and "COLMOVE", in that order.
extern const int crRowMove;
extern const int crColMove;

// The Qt cursor of a cursor number registered here: 32 x 32 pictures, hot
// spots (4, 14) for the row cursor and (15, 4) for the column cursor. Any
// other number, or a process without a QGuiApplication, gives the arrow.
QCursor MoveCursor(int number);
