/*
 * Writes clock times as text and reads time texts back in two ways. NormalizeTimeText works on the
 * digits as text and checks no ranges, while ReadTimeCode turns the fields into numbers, checks
 * them against the clock and names the fault. TimeCodeMs wraps ReadTimeCode for callers that need
 * no reason.
 */
#include "base/time_text.h"

#include <algorithm>

#include "platform/text/numbers.h"

namespace {

// A field of a time text is padded as text: it may hold up to 99 digits, and
// the leading zeros of a long field stay as they are.
std::string PadLeft(const std::string& digits, size_t width) {
  // Pads but never cuts: "7" at width 2 gives "07", and "123" stays "123".
  return digits.size() >= width ? digits : std::string(width - digits.size(), '0') + digits;
}

}  // namespace

std::string PlainClockText(const text::DateTime& t) {
  return std::to_string(t.Hour) + ":" + std::to_string(t.Minute) + ":" + std::to_string(t.Second) + ":" +
         std::to_string(t.Millisecond);
}

std::string NormalizeTimeText(const std::string& text) {
  static const std::string kInvalid = "00:00:00:000";
  constexpr size_t kMaxDigits = 99;
  std::string fields[4];
  size_t field = 0;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      if (fields[field].size() == kMaxDigits) return kInvalid;
      fields[field] += c;
    } else if (c == ':') {
      // A colon closes a field, which must hold a digit by then; refusing a fourth colon keeps the
      // index within the array.
      if (fields[field].empty() || field == 3) return kInvalid;
      ++field;
    } else {
      return kInvalid;
    }
  }
  // No colon follows the last field, so its emptiness is tested here: "1:2:3:" is invalid.
  if (field != 3 || fields[3].empty()) return kInvalid;
  return PadLeft(fields[0], 2) + ":" + PadLeft(fields[1], 2) + ":" + PadLeft(fields[2], 2) + ":" +
         PadLeft(fields[3], 3);
}

std::string NormalizeTimeText(const text::DateTime& t) { return text::FormatClockMillis(t); }

TimeCodeReading ReadTimeCode(std::string_view text) {
  constexpr size_t kFields = 4, kMaxDigits = 99;
  constexpr int kLimits[kFields] = {23, 59, 59, 999};
  if (text.empty()) return {0, TimeCodeFault::Empty};
  int values[kFields] = {};
  size_t count = 0;
  // The bound includes text.size() so that a trailing ":" still yields one more, empty field;
  // after the last field start is size + 1, which ends the loop.
  for (size_t start = 0; start <= text.size(); ++count) {
    const size_t end = std::min(text.find(':', start), text.size());
    const std::optional<int> value = text::ParseDigits(text.substr(start, end - start), kMaxDigits);
    // The count test comes before the store, so a fifth field never reaches values[4].
    if (!value || count == kFields) return {0, TimeCodeFault::Syntax};
    values[count] = *value;
    start = end + 1;
  }
  if (count != kFields) return {0, TimeCodeFault::Syntax};
  // Ranges are checked only once the syntax holds, so "25:0:0" reports Syntax, not OutOfRange.
  for (size_t i = 0; i < kFields; ++i)
    if (values[i] > kLimits[i]) return {0, TimeCodeFault::OutOfRange};
  // "1:2:3:4" gives (3600 + 120 + 3) * 1000 + 4 = 3723004; the largest result, 86399999, fits an
  // int.
  return {((values[0] * 3600 + values[1] * 60 + values[2]) * 1000) + values[3], TimeCodeFault::None};
}

std::optional<int> TimeCodeMs(std::string_view text) {
  const TimeCodeReading reading = ReadTimeCode(text);
  if (reading.Fault != TimeCodeFault::None) return std::nullopt;
  return reading.Ms;
}
