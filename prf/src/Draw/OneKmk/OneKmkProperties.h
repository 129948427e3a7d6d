// What the one-item types read from and write into an object's properties:
// the keys of a box-shaped object, the field names of a value name, and
// numbers written as texts for the objects a type makes of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/drawing/DblTypes2.h"

class TExtStringList;

// "Visible" (default off), "Left", "Top", "Width" and "Height" (default 0).
struct TOneKmkBox {
  bool Visible = false;
  TDblBox Box;
};
TOneKmkBox ReadOneKmkBox(const TExtStringList& properties);
// The same, the box narrowed on both sides by "Margin" (default 0) of its
// width; top and height stay.
TOneKmkBox ReadOneKmkTextBox(const TExtStringList& properties);

// The fields of a value name, one a line (CR LF; empty lines dropped); the
// assertion "KmkIndexNameが正しく設定されていません。" when none is left.
std::vector<std::string> FieldNames(const std::string& kmkIndexName, const std::string& separator = "\r\n");

// The number in the shortest text that reads back as the same number.
void WriteNumber(TExtStringList& properties, std::string_view key, double value);
// The properties without the line of key.
void DeleteKey(TExtStringList& properties, std::string_view key);
