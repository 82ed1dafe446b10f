#pragma once
// The SlideContentsList of a roll, as the pre-roll window and each slot of
// the three-slot sender show it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/strings.h"

// One entry "line,page,title" per page header of the roll, then the closing
// entry "count,●前ロール最後●". The title is the header up to its first comma,
// or the whole header, at most 255 bytes of whole characters.
std::vector<std::string> SlideContentsEntries(const text::Strings& roll, bool wholeHeader);

// Field `index` of a contents entry ("line,page,title") as a decimal;
// nothing when the entry has no such field or it holds no number.
std::optional<int> SlideContentsNumber(std::string_view entry, int index);
