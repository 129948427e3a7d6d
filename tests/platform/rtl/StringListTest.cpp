/*
 * Tests of the string list: splitting text at every kind of line end and joining it back with CR
 * LF, name=value lookups that ignore ASCII case without folding the trail byte of a double-byte
 * character, and index checks that throw the assertion exception. Each test builds its own list,
 * so nothing is shared between them.
 */
#include "platform/rtl/StringList.h"

#include <gtest/gtest.h>

#include "platform/rtl/Errors.h"

namespace {

using rtl::TStringList;

TEST(StringList, SetTextSplitsAtEveryKindOfLineEnd) {
  TStringList list;
  // CR LF, LF, a lone CR and an empty line between two CR LF give six entries, the fifth of them
  // empty; Text() puts CR LF after every entry, the last included.
  list.SetText("a\r\nb\nc\rd\r\n\r\ne");
  ASSERT_EQ(list.Count(), 6);
  EXPECT_EQ(list[3], "d");
  EXPECT_EQ(list[4], "");
  EXPECT_EQ(list.Text(), "a\r\nb\r\nc\r\nd\r\n\r\ne\r\n");
  // A line end at the very end adds no empty entry: "x\r\n" gives one entry, not two.
  list.SetText("x\r\n");
  EXPECT_EQ(list.Count(), 1);
}

TEST(StringList, NamesAndValuesIgnoreCase) {
  // The name ends at the first '=', so "Title=a=b" has the value "a=b"; an entry without '=' has
  // no name at all, and "Empty=" has a name with an empty value.
  TStringList list{"Visible=True", "noequals", "Title=a=b", "Empty="};
  EXPECT_EQ(list.IndexOfName("VISIBLE"), 0);
  EXPECT_EQ(list.IndexOfName("noequals"), -1);
  EXPECT_EQ(list.Values("title"), "a=b");
  EXPECT_EQ(list.Names(2), "Title");
  EXPECT_EQ(list.Values("Empty"), "");
  EXPECT_EQ(list.IndexOfName("Empty"), 3);
  // The entry is rewritten with the name as passed ("title=c"), an unknown name is appended at the
  // end (index 4), and an empty value removes the entry.
  list.SetValues("title", "c");
  EXPECT_EQ(list[2], "title=c");
  list.SetValues("New", "1");
  EXPECT_EQ(list[4], "New=1");
  list.SetValues("visible", "");
  EXPECT_EQ(list.IndexOfName("Visible"), -1);
}

// "ア" is 83 41 and "ャ" is 83 61: their trail bytes are "A" and "a", which a
// byte-wise case-insensitive comparison would take for equal.
TEST(StringList, CaseFoldingLeavesDoubleByteCharactersAlone) {
  TStringList list{"ア=1"};
  EXPECT_EQ(list.IndexOf("ャ=1"), -1);
  EXPECT_EQ(list.IndexOfName("ャ"), -1);
  EXPECT_EQ(list.IndexOfName("ア"), 0);
}

TEST(StringList, IndexChecksThrow) {
  TStringList list{"a"};
  // With one entry, index 1 is past the end for Get, -1 is negative for Delete, and 2 is beyond
  // the count of 1 for Insert.
  EXPECT_THROW(list.Get(1), rtl::EAssertionFailed);
  EXPECT_THROW(list.Delete(-1), rtl::EAssertionFailed);
  EXPECT_THROW(list.Insert(2, "x"), rtl::EAssertionFailed);
}

}  // namespace
