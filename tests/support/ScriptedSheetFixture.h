// A sheet fixture whose draw-object registries hold the scripted draw-object
// type, the keyword providers and the drawing commands, registered once per
// test program as the plug-in library registers them when it loads. Usage:
//
//   class DrawingCommands : public ScriptedSheetFixture {};
//
//   TEST_F(DrawingCommands, MergesCells) {
//     LoadPage(ObjectPage({"Col比率=1,1"}, {"結合,,0,,0,,1,,0", "..."}), kDataSet);
//     const TSheetDrawing sheet = DrawSheet(0);
//     ...
//   }
#pragma once

#include <string>
#include <vector>

#include "prf/src/Draw/DrawObject/ChildrenPrfDrawKeywords.h"
#include "prf/src/Draw/DrawObject/Command/CommandPrfDrawCommands.h"
#include "prf/src/Draw/DrawObject/ParentsPrfDOFunction.h"
#include "tests/support/SheetFixture.h"

class ScriptedSheetFixture : public SheetFixture {
protected:
  void SetUp() override {
    SheetFixture::SetUp();
    static const bool registered = [] {
      GetParentsPrfDrawObjectList().Register<TParentsPrfAutoDrawCommand>();
      RegisterChildrenPrfDrawObjects(GetChildrenPrfDrawObjectList());
      RegisterCommandPrfDrawObjects(GetCommandPrfDrawObjectList());
      return true;
    }();
    ASSERT_TRUE(registered);
  }

  // The page settings (CP932) of a first-sheet layout of three items by ten
  // survey points with the draw-object font "F" (10 points, aligned left at
  // the bottom) and the scripted object of ObjectLines, then more sections.
  static std::string ObjectPage(const std::vector<std::string>& properties, const std::vector<std::string>& commands,
                                const std::string& more = "") {
    return "[Page Attribute 0]\r\nSKmk.Count=3\r\nSkt.Count=10\r\n"
           "[DrawObject Font Attribute]\r\nF=$'10','0','','$00000000','11'\r\n"
           "[PDObject Attribute 0]\r\nVisible=True\r\n" +
           ObjectLines(properties, commands) + more;
  }
  // The lines of one visible scripted object "表" of the type "描画コマンド"
  // with its properties ("key=value") and its command lines, switched on and
  // numbered from 0.
  static std::string ObjectLines(const std::vector<std::string>& properties, const std::vector<std::string>& commands) {
    std::string lines = "描画コマンド.表.Visible=True\r\n";
    for (const std::string& property : properties) lines += "描画コマンド.表." + property + "\r\n";
    int n = 0;
    for (const std::string& command : commands)
      lines += "描画コマンド.表.コマンド" + std::to_string(n++) + "=True,," + command + "\r\n";
    return lines;
  }
};
