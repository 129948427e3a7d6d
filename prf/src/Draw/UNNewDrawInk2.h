// The seal column's grid (印鑑欄): a row of boxes growing leftwards from a
// right edge, each under a title, with inner texts, slashes and electronic
// seals.
#pragma once

class TInkanAttribute;
class TPrfOrigin;

// Draws the seal column of seal with the right edge R, the top T, the
// bottom B, the column width c and the title-row height h (form units). The
// InkNum columns show the last InkNum title entries, the last one rightmost;
// a column without an entry is drawn empty. An error the seal service
// raises passes on.
void DrawSealGrid(TPrfOrigin& prf, double R, double T, double B, double c, double h, const TInkanAttribute& seal);
