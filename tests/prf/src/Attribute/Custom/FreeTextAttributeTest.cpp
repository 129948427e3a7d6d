/*
 * A later layer replaces a key's whole raw line, $ included, and keys keep the order in which they
 * first appear, so B from the data layer comes first.
 */
#include <gtest/gtest.h>

#include "prf/src/Attribute/Custom/FreeTextAttribute.h"
#include "tests/prf/src/Attribute/AttributeLayers.h"

namespace {

TEST(FreeTextAttribute, LaterLayersReplaceValuesKeptAsStored) {
  TAttributeLayers layers("[LQN21003 FreeText Attribute]\nB=$data\n", "[FreeText Attribute]\nA=$one\nB=$two\n",
                          "[FreeText Attribute]\nA=$three=3\n");
  TFreeTextAttribute texts;
  texts.LoadAttribute(layers.A(), layers.B(), layers.C());
  EXPECT_EQ(texts.Texts().Text(), "B=$two\r\nA=$three=3\r\n");
}

}  // namespace
