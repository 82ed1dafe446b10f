/*
 * Checks that SplitFields gives one empty field for empty text, an empty last field after a
 * closing separator, and an uncut rest once maxFields is reached: "a,b,c,d" with 2 gives "a" and
 * "b,c,d".
 */
#include "platform/text/fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(SplitFieldsTest, CutsAtTheSeparatorAndTheLastFieldKeepsTheRest) {
  using V = std::vector<std::string>;
  struct Case {
    const char* text;
    size_t maxFields;
    V fields;
  };
  const Case cases[] = {
      {"", 9, {""}},
      {"a", 9, {"a"}},
      {"a,b,,c", 9, {"a", "b", "", "c"}},
      {"a,", 9, {"a", ""}},
      {"a,b,c,d", 2, {"a", "b,c,d"}},
      {"a,b,c,d", 1, {"a,b,c,d"}},
  };
  for (const Case& c : cases) EXPECT_EQ(text::SplitFields(c.text, ',', c.maxFields), c.fields) << c.text;
  EXPECT_EQ(text::SplitFields("1:2:3", ':'), (V{"1", "2", "3"}));
}
