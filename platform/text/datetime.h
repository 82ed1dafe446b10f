#pragma once
// Local date and time as the program writes them: message-log times,
// exit-file stems, "hh:mm:ss:mmm" input times.
#include <cstdint>
#include <string>

namespace text {

struct DateTime {
  int Year = 2000, Month = 1, Day = 1;
  int Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
};

// The operating system's short date and long time formats. Letters:
// yyyy yy m mm d dd (date), h hh n nn s ss (time), anything else literal.
struct FormatSettings {
  std::string ShortDateFormat = "yyyy/mm/dd";
  std::string LongTimeFormat = "h:nn:ss";
};
FormatSettings& CurrentFormatSettings();

std::string FormatShortDate(const DateTime& t);
std::string FormatLongTime(const DateTime& t);

// Date-time file stem: short date, "-", long time, every "/" and ":" made "_".
std::string DateTimeStem(const DateTime& t);

// "hh:mm:ss:mmm" and milliseconds since midnight.
std::string FormatClockMillis(const DateTime& t);
int64_t MillisSinceMidnight(const DateTime& t);

}  // namespace text
