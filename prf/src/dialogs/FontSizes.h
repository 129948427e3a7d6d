// The sizes the font pages offer for a caption: the even sizes from 6 up
// to the caption's largest, and the size the caption holds now in its
// place among them, so that a stored odd size shows and can be chosen again.
#pragma once

#include <string>
#include <vector>

// The sizes in ascending order as texts: 6, 8, 10, ... up to largest, with
// current added where it lies when it is between 1 and largest and not
// among them already.
std::vector<std::string> FontSizeChoices(int largest, int current);
