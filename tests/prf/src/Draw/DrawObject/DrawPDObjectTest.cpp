/*
 * Checks that drawing a page object fails an assertion when either its attribute or the page's
 * plug-in is missing, and succeeds once both are present.
 */
#include <gtest/gtest.h>

#include "prf/src/Attribute/PDObjectAttribute.h"
#include "prf/src/Draw/DrawObject/DrawPDObject.h"
#include "tests/support/SheetFixture.h"

namespace {

class DrawPDObject : public SheetFixture {};

TEST_F(DrawPDObject, WithoutAttributeOrPlugInObjectThereIsNoObjectToDraw) {
  LoadPage("[Page Attribute 0]\r\n", R"({"items": [{"id": "a", "name": "A"}], "points": [{"name": "P1"}]})");
  const TDataListItem& sheet = Page().Attribute().SheetData(0);
  const TPDObjectAttribute attribute;
  TPrfOrigin* plugin = Page().Plugin;
  for (const bool withAttribute : {false, true}) {
    // Each pass removes exactly one of the two: the false pass keeps the plug-in but passes no
    // attribute, and the true pass passes the attribute with no plug-in.
    Page().Plugin = withAttribute ? nullptr : plugin;
    try {
      TDrawPDObject(withAttribute ? &attribute : nullptr).Draw(Page(), sheet);
      FAIL();
    } catch (const rtl::EAssertionFailed& e) {
      EXPECT_EQ(e.Message, "オブジェクトがありません。");
    }
  }
  // With the plug-in restored and the attribute given, this draw must not throw.
  Page().Plugin = plugin;
  TDrawPDObject(&attribute).Draw(Page(), sheet);
}

}  // namespace
