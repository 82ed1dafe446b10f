#pragma once
// Times as the captioning system writes them into its records and datagrams.
#include <string>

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
