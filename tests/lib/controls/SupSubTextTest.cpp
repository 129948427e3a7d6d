// Raised and lowered characters on the fixed-metric test face: each
// single-byte character half an em wide, the cell one em high.
#include "lib/controls/SupSubText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/Fonts.h"
#include "platform/gfx/Recording.h"

namespace gfx = rtl::gfx;

namespace {

struct Drawn {
  std::string text;
  double x, top, em;
  friend bool operator==(const Drawn&, const Drawn&) = default;
};

std::ostream& operator<<(std::ostream& out, const Drawn& d) {
  return out << '"' << d.text << "\" at " << d.x << ',' << d.top << " em " << d.em;
}

// The texts drawn for text in a 100 x 40 box, centred both ways, at em 20.
std::vector<Drawn> Draw(const std::string& text) {
  gfx::TRecordingDevice device(gfx::ScreenCaps(200, 100));
  gfx::TDeviceContext dc(device);
  gfx::Font font;
  font.face = gfx::kTestFixedFace;
  font.height = -20;
  dc.SelectFont(font);
  DrawSupSubText(dc, {0, 0, 100, 40}, 1, 1, text);
  std::vector<Drawn> drawn;
  for (const gfx::Record& r : device.Records()) {
    if (r.kind != gfx::RecordKind::Text) continue;
    EXPECT_EQ(r.state.clip, (gfx::Rect{0, 0, 100, 40}));
    EXPECT_EQ(r.state.background, gfx::kNoColor);
    drawn.push_back({r.run.text, r.run.origin.x, r.run.origin.y - 0.8 * r.run.font.em, r.run.font.em});
  }
  EXPECT_EQ(dc.GetFont(), font);
  EXPECT_EQ(dc.GetBkMode(), gfx::BkMode::Opaque);
  EXPECT_FALSE(dc.GetClipRect());
  return drawn;
}

}  // namespace

TEST(SupSubText, RaisedAndLoweredCharacters) {
  // The plain text is centred: x = (100 - width) div 2 + 1, y = (40 - 20) div 2 + 1.
  // A raised character stands a fifth of the height higher, a lowered one
  // with its foot on the foot of the line; each leaves blanks in the line.
  const struct {
    const char* text;
    std::vector<Drawn> drawn;
  } cases[] = {
      {"m^2", {{"2", 51, 7, 16}, {"m ", 41, 11, 20}}},
      {"H_2O", {{"2", 46, 15, 16}, {"H O", 36, 11, 20}}},
      {"m^", {{"m", 46, 11, 20}}},
      {"^", {}},
      {"x^あy", {{"あ", 41, 7, 16}, {"x  y", 31, 11, 20}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Draw(c.text), c.drawn) << c.text;
}
