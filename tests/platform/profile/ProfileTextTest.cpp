/*
 * Checks TProfileText, a profile parsed from bytes, and ParseProfileHeader on single lines.
 * Lookups match section and key names without regard to case. Edits are written back through Bytes
 * with CRLF line ends and leave the bytes of every other line as they were.
 */
#include "platform/profile/ProfileText.h"

#include <gtest/gtest.h>

namespace {

using rtl::ParseProfileHeader;
using rtl::TProfileText;

TEST(ProfileHeader, RecognisesIndentedHeadersAndStepsByCharacters) {
  struct Case {
    const char* line;
    bool header;
    const char* name;
    // Column is the 1-based position of the opening bracket: two leading spaces give 3, and a tab
    // gives 2.
    int column;
  } cases[] = {
      {"[A]", true, "A", 1},
      {"  [Form Information]  ", true, "Form Information", 3},
      {"\t[A]\r", true, "A", 2},
      {"[]", true, "", 1},
      {"[A", false, "", 0},
      {"x[A]", false, "", 0},
      {"[A] ; note", false, "", 0},
      // "\x83\x5D" is one double-byte character whose trail byte is "]".
      {"[\x83\x5D", false, "", 0},
      {"[\x83\x5D]", true, "\x83\x5D", 1},
      {"[\x83\x83]", true, "\x83\x83", 1},
      {"[\x83\x83\x83]", false, "", 0},
      {"[a\x83]  ", false, "", 0},
  };
  // Because \x83 starts a two-byte character, in "[\x83\x83\x83]" and "[a\x83]  " the last bracket
  // is taken as its trail byte, so the header is never closed.
  for (const Case& c : cases) {
    auto header = ParseProfileHeader(c.line);
    ASSERT_EQ(header.has_value(), c.header) << c.line;
    EXPECT_EQ(rtl::IsProfileHeader(c.line), c.header) << c.line;
    if (!header) continue;
    EXPECT_EQ(header->Name, c.name);
    EXPECT_EQ(header->Column, c.column);
  }
}

// Line ends mix CRLF and LF. "top" comes before any section, "loose line" has no '=', and "[form
// information]" repeats the first section's name in another case.
const char kText[] =
    "; settings\r\n"
    "top=1\n"
    "[Form Information]\r\n"
    "Visible = True \r\n"
    "Title=\"  quoted  \"\r\n"
    "Mixed='x\"\r\n"
    "; Hidden=1\r\n"
    "loose line\r\n"
    "Empty=\r\n"
    "Path=C:\\\x95\x5C\\\x82\xA0\r\n"
    "\r\n"
    "  [Child]\r\n"
    "  Key=child\r\n"
    "[form information]\r\n"
    "Visible=False\r\n";

TEST(ProfileText, ReadsKeysWithoutRegardToCaseAndKeepsBytes) {
  TProfileText text(kText);
  // The first of the two same-named sections answers, so Visible reads True and not False; spaces
  // around the key and the value are trimmed.
  EXPECT_EQ(text.Value("FORM INFORMATION", "visible"), "True");
  // A double-quoted value loses its quotes but keeps the spaces inside them; mismatched quotes are
  // kept as bytes.
  EXPECT_EQ(text.Value("Form Information", "Title"), "  quoted  ");
  EXPECT_EQ(text.Value("Form Information", "Mixed"), "'x\"");
  EXPECT_EQ(text.Value("Form Information", "Empty"), "");
  // Two-byte characters whose second byte is a backslash pass through unchanged.
  EXPECT_EQ(text.Value("Form Information", "Path"), "C:\\\x95\x5C\\\x82\xA0");
  EXPECT_EQ(text.Value("Form Information", "Hidden"), std::nullopt);
  // The indented [Child] header ends the section, so Key belongs only to Child.
  EXPECT_EQ(text.Value("Form Information", "Key"), std::nullopt);
  EXPECT_EQ(text.Value("child", "key"), "child");
  EXPECT_EQ(text.Value("Missing", "top"), std::nullopt);

  std::vector<TProfileText::Entry> expected = {
      {"Visible", "True"}, {"Title", "  quoted  "}, {"Mixed", "'x\""}, {"Empty", ""}, {"Path", "C:\\\x95\x5C\\\x82\xA0"}};
  EXPECT_EQ(text.Entries("Form Information"), expected);
  // Each header is listed as spelled, the repeated one included.
  EXPECT_EQ(text.SectionNames(), (std::vector<std::string>{"Form Information", "Child", "form information"}));
  EXPECT_TRUE(text.SectionExists("CHILD"));
  // The queried name is not trimmed, so a trailing space finds nothing.
  EXPECT_FALSE(text.SectionExists("Child "));
}

TEST(ProfileText, WritesCrLfAndReadsLf) {
  TProfileText text("[S]\na=1\nb=2");
  // A last line with no line end still gets CRLF.
  EXPECT_EQ(text.Bytes(), "[S]\r\na=1\r\nb=2\r\n");
  EXPECT_EQ(TProfileText("").Bytes(), "");
}

TEST(ProfileText, EditsTouchOnlyTheirLines) {
  const char original[] =
      "; head\r\n"
      "[A]\r\n"
      "  x = 1\r\n"
      "; keep\r\n"
      "\r\n"
      "  [B]\r\n"
      "  y=2\r\n"
      "\r\n"
      "\r\n"
      "[C]\r\n"
      "z=3\r\n";
  // A replaced line keeps its indentation and the stored spelling of its key but loses the spaces
  // around '='. A new key goes after the section's last non-blank line with the same indentation,
  // and a new section is preceded by a blank line. Deleting a section also removes its comments
  // and blank lines up to the next header.
  struct Case {
    const char* what;
    void (*edit)(TProfileText&);
    const char* expected;
  } cases[] = {
      {"replace keeps indentation and spelling", [](TProfileText& t) { t.SetValue("a", "X", "\x95\x5C"); },
       "; head\r\n[A]\r\n  x=\x95\x5C\r\n; keep\r\n\r\n  [B]\r\n  y=2\r\n\r\n\r\n[C]\r\nz=3\r\n"},
      {"new key after the last non-blank line", [](TProfileText& t) { t.SetValue("B", "w", "4"); },
       "; head\r\n[A]\r\n  x = 1\r\n; keep\r\n\r\n  [B]\r\n  y=2\r\n  w=4\r\n\r\n\r\n[C]\r\nz=3\r\n"},
      {"new section at the end", [](TProfileText& t) { t.SetValue("D", "v", ""); },
       "; head\r\n[A]\r\n  x = 1\r\n; keep\r\n\r\n  [B]\r\n  y=2\r\n\r\n\r\n[C]\r\nz=3\r\n\r\n[D]\r\nv=\r\n"},
      {"delete key", [](TProfileText& t) { t.DeleteKey("c", "Z"); },
       "; head\r\n[A]\r\n  x = 1\r\n; keep\r\n\r\n  [B]\r\n  y=2\r\n\r\n\r\n[C]\r\n"},
      {"delete missing key", [](TProfileText& t) { t.DeleteKey("A", "keep"); }, original},
      {"delete section up to the next header", [](TProfileText& t) { t.DeleteSection("a"); },
       "; head\r\n  [B]\r\n  y=2\r\n\r\n\r\n[C]\r\nz=3\r\n"},
  };
  for (const Case& c : cases) {
    TProfileText text(original);
    c.edit(text);
    EXPECT_EQ(text.Bytes(), c.expected) << c.what;
  }
}

TEST(ProfileText, FirstOfDuplicateSectionsIsEdited) {
  TProfileText text("[S]\r\na=1\r\n[s]\r\na=2\r\n");
  text.SetValue("S", "a", "3");
  EXPECT_EQ(text.Bytes(), "[S]\r\na=3\r\n[s]\r\na=2\r\n");
  text.DeleteSection("S");
  // Only the first of the duplicates is deleted, and after that the second answers.
  EXPECT_EQ(text.Value("S", "a"), "2");
}

TEST(ProfileText, FirstSectionOfAnEmptyText) {
  TProfileText text;
  text.SetValue("S", "k", "v");
  // No blank line goes before the first section of an empty text, unlike a section appended after
  // existing lines.
  EXPECT_EQ(text.Bytes(), "[S]\r\nk=v\r\n");
}

// Sections are found by name, so the number of sections and the length of
// the lines do not multiply the cost of a lookup: 200,000 sections, each
// looked up, and a 64 MiB header line passed by thousands of lookups.
TEST(ProfileText, LookupsCostNoMoreWithManySectionsOrLongLines) {
  constexpr int kSections = 200000;
  std::string many;
  for (int i = 0; i < kSections; ++i) many += "[S" + std::to_string(i) + "]\r\nk=" + std::to_string(i) + "\r\n";
  const TProfileText sections(many);
  for (int i = 0; i < kSections; i += 1) ASSERT_EQ(sections.Value("s" + std::to_string(i), "K"), std::to_string(i));

  const std::string longName(64 << 20, 'z');
  TProfileText text("[A]\r\nx=1\r\n[" + longName + "]\r\nlong=1\r\n[B]\r\ny=2\r\n");
  for (int i = 0; i < 10000; ++i) ASSERT_EQ(text.Value("B", "y"), "2");
  EXPECT_EQ(text.Value(longName, "long"), "1");
  text.SetValue("B", "z", "3");
  EXPECT_EQ(text.Value("B", "z"), "3");
  EXPECT_EQ(text.SectionNames().size(), 3u);
}

}  // namespace
