// What a printed PDF file holds, as the poppler tools tell it: its page
// sizes and its text.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

struct PaperPt {
  double width, height;
};

// The standard output of a shell command.
inline std::string Command(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
  }
  return out;
}

// The size of every page of a PDF, in points.
inline std::vector<PaperPt> PdfPageSizes(const std::string& pdf) {
  std::smatch m;
  std::string info = Command("pdfinfo '" + pdf + "'");
  if (!std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))"))) return {};
  std::string pages = Command("pdfinfo -f 1 -l " + m[1].str() + " '" + pdf + "'");
  std::vector<PaperPt> sizes;
  std::regex size(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)");
  for (std::sregex_iterator it(pages.begin(), pages.end(), size), end; it != end; ++it)
    sizes.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  return sizes;
}

inline void ExpectSizes(const std::vector<PaperPt>& actual, const std::vector<PaperPt>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].width, expected[i].width, 0.5) << "page " << i + 1;
    EXPECT_NEAR(actual[i].height, expected[i].height, 0.5) << "page " << i + 1;
  }
}

// The fonts of a PDF as pdffonts lists them: each line's name, and whether
// it is embedded.
struct PdfFont {
  std::string name;
  bool embedded;
};
inline std::vector<PdfFont> PdfFonts(const std::string& pdf) {
  const std::string listing = Command("pdffonts '" + pdf + "'");
  std::vector<PdfFont> fonts;
  size_t emb = std::string::npos;
  size_t at = 0;
  for (size_t line = 0; at < listing.size(); ++line) {
    const size_t end = std::min(listing.find('\n', at), listing.size());
    const std::string text = listing.substr(at, end - at);
    at = end + 1;
    if (line == 0) emb = text.find(" emb ");
    if (line < 2 || emb == std::string::npos || text.size() < emb + 4) continue;
    fonts.push_back({text.substr(0, text.find(' ')), text.compare(emb + 1, 3, "yes") == 0});
  }
  return fonts;
}

// A word of a PDF page and its box, in points from the page's top left corner.
struct PdfWord {
  std::string text;  // UTF-8
  double left, top, right, bottom;
};

// The words of page n of a PDF with their boxes.
inline std::vector<PdfWord> PdfWords(const std::string& pdf, int n) {
  std::istringstream boxes(
      Command("pdftotext -bbox -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" + pdf + "' -"));
  std::vector<PdfWord> words;
  for (std::string line; std::getline(boxes, line);) {
    const size_t start = line.find("<word "), close = line.find('>', start), end = line.find("</word>");
    if (start == std::string::npos || close == std::string::npos || end == std::string::npos) continue;
    const auto number = [&](const std::string& name) {
      return std::stod(line.substr(line.find(name + "=\"") + name.size() + 2));
    };
    words.push_back(
        {line.substr(close + 1, end - close - 1), number("xMin"), number("yMin"), number("xMax"), number("yMax")});
  }
  return words;
}

// Whether two word boxes share more than half a point either way.
inline bool Overlap(const PdfWord& a, const PdfWord& b) {
  const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
  const double down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return across > 0.5 && down > 0.5;
}
