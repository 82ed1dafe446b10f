/*
 * Writes dates and times by walking a format string: at each position a field's letters are looked
 * for and replaced by its number, and other characters are copied. The date and time patterns come
 * from one settings object that callers can change by reference, so a change shows at the next
 * call. The clock form is fixed and ignores them.
 */
#include "platform/text/datetime.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <string_view>

#include "platform/text/cp932.h"

namespace text {

namespace {

std::string Padded(int value, int width) {
  char buffer[16];
  // Width 0 pads nothing, so 5 gives "5" and with width 2 "05"; a longer number is never cut.
  std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
  return buffer;
}

struct Field {
  std::string_view letters;
  int width;  // 0: no leading zero
  int DateTime::*value;
  int modulo;  // 0: the value as it is
};

// Longest first, so that "mm" wins over "m".
constexpr std::array kFields{
    Field{"yyyy", 4, &DateTime::Year, 0},     Field{"yy", 2, &DateTime::Year, 100},
    Field{"mm", 2, &DateTime::Month, 0},      Field{"m", 0, &DateTime::Month, 0},
    Field{"dd", 2, &DateTime::Day, 0},        Field{"d", 0, &DateTime::Day, 0},
    Field{"hh", 2, &DateTime::Hour, 0},       Field{"h", 0, &DateTime::Hour, 0},
    Field{"nn", 2, &DateTime::Minute, 0},     Field{"n", 0, &DateTime::Minute, 0},
    Field{"ss", 2, &DateTime::Second, 0},     Field{"s", 0, &DateTime::Second, 0},
};

bool StartsWithIgnoringCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  // Only s is lowered, so prefix must be lower case already, as the letters in kFields are.
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

const Field* FieldAt(std::string_view rest) {
  for (const auto& field : kFields)
    if (StartsWithIgnoringCase(rest, field.letters)) return &field;
  return nullptr;
}

std::string Format(std::string_view format, const DateTime& t) {
  std::string out;
  size_t pos = 0;
  while (pos < format.size()) {
    if (const Field* field = FieldAt(format.substr(pos))) {
      // For "yy" the year 2024 becomes 2024 % 100 = 24.
      const int value = field->modulo ? t.*field->value % field->modulo : t.*field->value;
      out += Padded(value, field->width);
      pos += field->letters.size();
    } else {
      // A trail byte may be a letter ("年" ends in 'N'): copy characters whole.
      const size_t length = CharLength(format, pos);
      out.append(format.substr(pos, length));
      pos += length;
    }
  }
  return out;
}

}  // namespace

FormatSettings& CurrentFormatSettings() {
  static FormatSettings settings;
  return settings;
}

std::string FormatShortDate(const DateTime& t) { return Format(CurrentFormatSettings().ShortDateFormat, t); }

std::string FormatLongTime(const DateTime& t) { return Format(CurrentFormatSettings().LongTimeFormat, t); }

std::string DateTimeStem(const DateTime& t) {
  std::string stem = FormatShortDate(t) + "-" + FormatLongTime(t);
  // No trail byte is below 0x40, so replacing these two byte by byte cannot damage a double-byte
  // character.
  for (char& c : stem)
    if (c == '/' || c == ':') c = '_';
  return stem;
}

std::string FormatClockMillis(const DateTime& t) {
  return Padded(t.Hour, 2) + ":" + Padded(t.Minute, 2) + ":" + Padded(t.Second, 2) + ":" + Padded(t.Millisecond, 3);
}

int64_t MillisSinceMidnight(const DateTime& t) {
  // 1:02:03 and 4 ms give 3723 * 1000 + 4 = 3723004.
  return ((int64_t{t.Hour} * 60 + t.Minute) * 60 + t.Second) * 1000 + t.Millisecond;
}

}  // namespace text
