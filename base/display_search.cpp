/*
 * Alternates Find and edit until no match is left, measuring the display around each edit.
 */
#include "base/display_search.h"

#include "base/display_buffer.h"

void ForEachDisplayMatch(const DisplayBuffer& display, std::string_view what, int from,
                         const std::function<void(int match)>& edit) {
  const int length = static_cast<int>(what.size());
  for (int match = display.Find(what, from); match >= 0; match = display.Find(what, from)) {
    const int before = display.Length();
    edit(match);
    // A match at 10 of length 3 whose edit adds 2 bytes resumes at 15.
    from = match + length + display.Length() - before;
  }
}
