/*
 * Pins the text form of a clock time: four numbers joined by colons, padded with zeros, whether
 * made from text or from a date and time.
 */
#include "base/time_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

TEST(NormalizeTimeTextTest, GivesTwoDigitsAndThreeForMilliseconds) {
  // Text without exactly four fields of digits gives all zeros, as "1:2:3:" does with its empty
  // fourth field. Padding only widens: the hour 123 keeps its three digits.
  const std::pair<const char*, const char*> cases[] = {
      {"", "00:00:00:000"},           {"1:2:3", "00:00:00:000"},        {"1:2:3:", "00:00:00:000"},
      {"1::3:4", "00:00:00:000"},     {"1:2:3:4a", "00:00:00:000"},     {"1:2:3:4:5", "00:00:00:000"},
      {"1:2:3:4", "01:02:03:004"},    {"1:2:3:45", "01:02:03:045"},     {"123:4:5:6", "123:04:05:006"},
      {"12:34:56:789", "12:34:56:789"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(NormalizeTimeText(in), out) << in;
  // A first field of a hundred digits is refused as a whole, not cut.
  EXPECT_EQ(NormalizeTimeText(std::string(100, '1') + ":2:3:4"), "00:00:00:000");
}

// Records and datagrams write a clock time either plainly or normalised; the
// normalised clock time is the plain one run through the text normaliser.
TEST(NormalizeTimeTextTest, ClockTimeIsThePlainTimeNormalised) {
  const std::pair<text::DateTime, const char*> cases[] = {
      {{2026, 1, 1, 0, 0, 0, 0}, "00:00:00:000"},
      {{2026, 1, 1, 9, 5, 7, 3}, "09:05:07:003"},
      {{2026, 1, 1, 10, 40, 59, 45}, "10:40:59:045"},
      {{2026, 1, 1, 23, 59, 59, 999}, "23:59:59:999"},
  };
  for (const auto& [time, text] : cases) {
    EXPECT_EQ(NormalizeTimeText(time), text);
    EXPECT_EQ(NormalizeTimeText(PlainClockText(time)), text);
  }
  // The plain form pads nothing, not even the milliseconds.
  EXPECT_EQ(PlainClockText({2026, 1, 1, 9, 5, 7, 3}), "9:5:7:3");
}
