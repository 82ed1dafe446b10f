#pragma once
// A search over the caption display that edits what it finds.
#include <functional>
#include <string_view>

class DisplayBuffer;

// Calls edit(match) for every occurrence of what at or after from, in text
// order. The search goes on at the byte that ended the match, moved by what
// the edit added or removed, line breaks the display made of it included:
// with the edits in front of that byte it never meets what it inserted. The
// text after that byte only shrinks from match to match, so the search ends
// however the edits grow the display.
void ForEachDisplayMatch(const DisplayBuffer& display, std::string_view what, int from,
                         const std::function<void(int match)>& edit);
