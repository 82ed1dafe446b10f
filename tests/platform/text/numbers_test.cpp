/*
 * Checks which texts StrToInt accepts as a 32-bit integer and that it returns nullopt for the
 * rest. Leading spaces, one sign and the hex prefixes $, x and 0x are accepted; trailing spaces
 * are not.
 */
#include "platform/text/numbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(StrToIntTest, TakesWhatTheClassLibraryTakesAndNothingElse) {
  // Hex digits may fill all 32 bits, so $FFFFFFFF wraps to -1, while the decimal 2147483648 is
  // refused as one above INT32_MAX.
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"120", 120},          {"  12", 12},          {"+12", 12},         {"-5", -5},
      {"007", 7},            {"$1F", 31},           {"0x10", 16},        {"x10", 16},
      {"-$10", -16},         {"$FFFFFFFF", -1},     {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"", std::nullopt},    {"-", std::nullopt},   {"   ", std::nullopt}, {"12 ", std::nullopt},
      {"12a", std::nullopt}, {"2147483648", std::nullopt},              {"-2147483649", std::nullopt},
      {"$100000000", std::nullopt},                 {"\xef\xbc\x91\xef\xbc\x92", std::nullopt},
      {"1.5", std::nullopt}, {"+-1", std::nullopt}, {"$", std::nullopt},   {"0x", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(text::StrToInt(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
