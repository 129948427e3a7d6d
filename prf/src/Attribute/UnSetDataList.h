// The data grids a form page is cut from: items across, survey points down,
// built from the host's open data.
#pragma once

#include <string>

#include "lib/foundation/ExtStringList.h"
#include "prf/src/Tools_YekWin/DataList.h"

class TExtIniFile;
class TKshList;
class TYekData;

// The exclusion list: one "<item name><symbol>=<flag>" line per item, flag
// "1" leaving out the item's points without values. Read from section
// "<code>0 Jogai Attribute" of the per-data settings file (dataIni may be
// null); items the section does not name get flag 1.
void ReadJogaiList(TYekData& data, const TExtIniFile* dataIni, const std::string& code, TExtStringList& list);

// Items in columns, points in rows; without points one cell (item, -1) per item.
void BuildAllCellsGrid(TYekData& data, TDataList& grid);
// As BuildAllCellsGrid, but the points without values of the items the
// exclusion list marks are empty cells (point 0), and such an item without
// any valued point gets no column. measuredSeries: the measured-value
// series the data has (1 to 3).
void BuildJogaiGrid(TYekData& data, int measuredSeries, TExtStringList jogai, TDataList& grid);
// As BuildAllCellsGrid, with the items whose tolerances match (ItemsMatch)
// in adjacent columns; mode bits 1, 2, 4 name the tolerance kinds compared.
void BuildTorimatomeGrid(TYekData& data, int mode, TDataList& grid);
// Mode 1 to 7 groups by tolerances, 8 and 16 exclude points without values,
// anything else takes every cell.
void BuildDataGrid(TYekData& data, int mode, int measuredSeries, const TExtStringList& jogai, TDataList& grid);
// One cell (k, 1) per enabled related data set k.
void BuildKshGrid(const TKshList& related, TDataList& grid);
// One cell (i, 1) per item i.
void BuildSKmkGrid(TYekData& data, TDataList& grid);

// Items c and h may share a sheet: equal difference units, difference
// formats (letter case ignored) and value types, and for every tolerance
// kind in mode (bits 1, 2, 4) equal lower and upper tolerance texts over
// every survey point.
bool ItemsMatch(TYekData& data, int mode, int c, int h);
