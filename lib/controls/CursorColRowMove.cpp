/*
 * Builds the grids' row-move and column-move cursors from text pictures and hands them out by
 * cursor number. Each picture becomes a 32 x 32 ARGB image and then a pixmap cursor with the
 * picture's hot spot. Both cursors are made together on the first request and kept in one
 * function-local cache. A Qt post routine empties the cache when the application ends, and the
 * next request in a later application builds them again. Without a QGuiApplication no pixmap is
 * made and the arrow is returned.
 */
#include "lib/controls/CursorColRowMove.h"

#include <array>
#include <optional>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include "lib/foundation/FormUtils.h"

// The numbers are assigned while static objects are initialised. These two definitions run in this
// order, which is why "ROWMOVE" receives the earlier number.
const int crRowMove = AddCursor("ROWMOVE");
const int crColMove = AddCursor("COLMOVE");

namespace {

// A cursor picture, one text line per pixel row: 'X' black, '.' white,
// ' ' transparent.
struct Picture {
  // MakeCursor reads 32 characters of each of the 32 rows, so every row must hold at least 32
  // characters.
  const char* rows[32];
  // The pixel, counted from the top-left of the picture, that Qt treats as the pointer position.
  int hotX, hotY;
};

// A vertical double arrow beside a row bar captioned "ROW".
constexpr Picture kRowMove{{
    "                                ",
    "                                ",
    "                                ",
    "   ...                          ",
    "  ..X..                         ",
    " ..XXX..                        ",
    "..XXXXX..                       ",
    ".XXXXXXX.                       ",
    "....X....                       ",
    "   .X.                          ",
    "   .X.   XXXXXXXXXXXXXXXXXXXXX  ",
    "   .X.   X...................X  ",
    "   .X.   X...XX...X..X...X...X  ",
    "   .X.   X...X.X.X.X.X...X...X  ",
    "   .X.   X...XX..X.X.X.X.X...X  ",
    "   .X.   X...X.X.X.X.X.X.X...X  ",
    "   .X.   X...X.X..X...X.X....X  ",
    "   .X.   X...................X  ",
    "   .X.   XXXXXXXXXXXXXXXXXXXXX  ",
    "   .X.                          ",
    "....X....                       ",
    ".XXXXXXX.                       ",
    "..XXXXX..                       ",
    " ..XXX..                        ",
    "  ..X..                         ",
    "   ...                          ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
}, 4, 14};

// A horizontal double arrow through a column box captioned "COL".
constexpr Picture kColMove{{
    "      ...  XXXXXXXXX  ...       ",
    "     ..X.  X.......X  .X..      ",
    "    ..XX.  X.......X  .XX..     ",
    "   ..XXX...............XXX..    ",
    "   .XXXXXXXXXXXXXXXXXXXXXXX.    ",
    "   ..XXX...............XXX..    ",
    "    ..XX.  X.......X  .XX..     ",
    "     ..X.  X.......X  .X..      ",
    "      ...  X.......X  ...       ",
    "           X.......X            ",
    "           X.......X            ",
    "           X...XX..X            ",
    "           X..X....X            ",
    "           X..X....X            ",
    "           X..X....X            ",
    "           X...XX..X            ",
    "           X.......X            ",
    "           X...X...X            ",
    "           X..X.X..X            ",
    "           X..X.X..X            ",
    "           X..X.X..X            ",
    "           X...X...X            ",
    "           X.......X            ",
    "           X..X....X            ",
    "           X..X....X            ",
    "           X..X....X            ",
    "           X..X....X            ",
    "           X..XXX..X            ",
    "           X.......X            ",
    "           XXXXXXXXX            ",
    "                                ",
    "                                ",
}, 15, 4};

// Maps each character to one pixel. Row 4 of kRowMove, "  ..X..", gives transparent pixels at x 0
// and 1, opaque white at 2 and 3, and opaque black at 4.
QCursor MakeCursor(const Picture& picture) {
  // ARGB32 keeps the alpha channel, so pixels that were spaces stay see-through over whatever lies
  // under the cursor.
  QImage image(32, 32, QImage::Format_ARGB32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const char c = picture.rows[y][x];
      image.setPixel(x, y, c == 'X' ? 0xFF000000 : c == '.' ? 0xFFFFFFFF : 0x00000000);
    }
  return QCursor(QPixmap::fromImage(image), picture.hotX, picture.hotY);
}

// The two cursors, made on first use while a QGuiApplication exists and
// dropped when it goes (a pixmap must not outlive it).
std::optional<std::array<QCursor, 2>>& Cursors() {
  // Stays empty until the first MoveCursor call that has a QGuiApplication, and is emptied again
  // by the post routine.
  static std::optional<std::array<QCursor, 2>> cursors;
  return cursors;
}

}  // namespace

QCursor MoveCursor(int number) {
  // A plain QCoreApplication fails this cast. Making a pixmap then is not allowed, so the arrow is
  // returned instead.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return QCursor(Qt::ArrowCursor);
  auto& cursors = Cursors();
  if (!cursors) {
    cursors.emplace(std::array<QCursor, 2>{MakeCursor(kRowMove), MakeCursor(kColMove)});
    // Registered once per fill, because the branch runs only while the cache is empty. Resetting
    // the cache releases the pixmaps before the application is gone.
    qAddPostRoutine([] { Cursors().reset(); });
  }
  // The cursor numbers are only known at run time, so they are compared one by one rather than
  // switched on.
  if (number == crRowMove) return (*cursors)[0];
  if (number == crColMove) return (*cursors)[1];
  return QCursor(Qt::ArrowCursor);
}
