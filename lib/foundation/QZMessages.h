// The standard message boxes of the settings forms, chosen by code.
#pragma once

// Shows the box of code & 0x7F and returns the pressed button's result; a
// code without a box returns 5 (ignore) at once.
int ShowStdMessage(int code);
