#pragma once
// Times as the captioning system writes them into its records and datagrams.
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/datetime.h"

// "h:m:s:ms", each field in plain decimal without leading zeros, as the
// plain input records write times.
std::string PlainClockText(const text::DateTime& t);

// A time text of four decimal fields joined by ":" with two digits for the
// first three fields and three for the last ("hh:mm:ss:mmm"); longer fields
// stay as they are. Anything else gives "00:00:00:000".
std::string NormalizeTimeText(const std::string& text);
// The same for a clock time: NormalizeTimeText(PlainClockText(t)).
std::string NormalizeTimeText(const text::DateTime& t);

// A time code "hh:mm:ss:mmm" read as milliseconds since midnight. Leading
// zeros are optional ("1:2:3:4" is 3 723 004); each field is 1 to 99 digits
// whose number an int holds.
enum class TimeCodeFault {
  None,
  Empty,       // the empty text
  Syntax,      // not four such fields joined by ":"
  OutOfRange,  // hours past 23, minutes or seconds past 59, milliseconds past 999
};
struct TimeCodeReading {
  int Ms = 0;  // valid only without a fault
  TimeCodeFault Fault = TimeCodeFault::None;
};
TimeCodeReading ReadTimeCode(std::string_view text);
// The milliseconds of a valid time code, nothing for any fault.
std::optional<int> TimeCodeMs(std::string_view text);
