// Whether a drawing stayed on the paper: every coordinate a recording device
// received is finite and within a thousand pages.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/gfx/Recording.h"

inline void ExpectFiniteRecords(std::span<const rtl::gfx::Record> records, const std::string& what) {
  constexpr int64_t kFar = 10'000'000;
  const auto near = [](int64_t v) { return std::abs(v) < kFar; };
  for (const rtl::gfx::Record& r : records) {
    for (const rtl::gfx::Point& p : r.points) EXPECT_TRUE(near(p.x) && near(p.y)) << what << r.ToString();
    for (const rtl::gfx::Point& p : {r.start, r.end}) EXPECT_TRUE(near(p.x) && near(p.y)) << what;
    EXPECT_TRUE(near(r.box.left) && near(r.box.right) && near(r.box.top) && near(r.box.bottom)) << what;
    EXPECT_TRUE(std::isfinite(r.run.origin.x) && std::isfinite(r.run.origin.y)) << what;
    for (const double a : r.run.advances) EXPECT_TRUE(std::isfinite(a)) << what;
  }
}
