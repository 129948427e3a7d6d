/*
 * For example, n = 2 reads "SktRight Attribute 2" and the columns "Column Attribute SktRight 2
 * <m>".
 */
#include "prf/src/Attribute/Data/SktRightAttribute.h"

void TSktRightAttribute::LoadRight(TPrfTreeIni* a, TPrfTreeIni* b, int n, TPrfTreeIni* c) {
  const std::string number = std::to_string(n);
  LoadBlock(a, b, "SktRight " + number, "SktRight Attribute " + number, c);
}
