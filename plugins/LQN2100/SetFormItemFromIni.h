// Fills a combo box's list from a settings value holding quoted texts, such
// as the form numbers a page offers ("YosiItem"): "$'様式－１','様式－２'".
#pragma once

#include <string>
#include <string_view>
#include <vector>

class QComboBox;
class TPrfOrigin;

// A text longer than one byte without its leading "$".
std::string StripDollar(const std::string& text);
// The quoted texts of value (single or double quotes, a doubled quote
// standing for one, bytes outside quotes skipped), each through
// StripDollar, up to the first empty one.
std::vector<std::string> AddQuotedItems(std::string_view value);

// Replaces box's list by the quoted texts of key, its first byte (the "$"
// of stored strings) dropped, in page's form section ("Form <paper>" as the
// page loaded it), or in the plug-in's [Form Information] for page 0. The
// box's text stays as it was.
void SetFormItemFromIni(TPrfOrigin& plugin, int page, std::string_view key, QComboBox& box);
