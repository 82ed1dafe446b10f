// The contents list of the roll, and storing an edit that is pending.
#include <string_view>
#include <vector>

#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "slide_player/slide_contents.h"
#include "slide_player/slide_engine.h"

namespace {

constexpr size_t kContentsTitleBytes = 255;

// The header up to its first comma, or the whole header; a title longer than
// 255 bytes keeps the characters that fit whole (walked from its start, so
// that a trail byte is never taken for a character of its own).
std::string ContentsTitle(std::string_view header, bool wholeHeader) {
  if (!wholeHeader) header = header.substr(0, header.find(','));
  return std::string(text::CutBytes(header, kContentsTitleBytes));
}

}  // namespace

std::optional<int> SlideContentsNumber(std::string_view entry, int index) {
  for (; index > 0; --index) {
    const size_t comma = entry.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    entry.remove_prefix(comma + 1);
  }
  return text::ParseInt(entry.substr(0, entry.find(',')));
}

std::vector<std::string> SlideContentsEntries(const text::Strings& roll, bool wholeHeader) {
  std::vector<std::string> entries;
  int page = 0;
  for (int line = 0; line < roll.Count(); ++line) {
    if (!SlideEngine::IsPageHeader(roll[line])) continue;
    const std::string title = ContentsTitle(roll[line], wholeHeader);
    entries.push_back(std::to_string(line) + "," + std::to_string(++page) + "," + title);
  }
  entries.push_back(std::to_string(roll.Count()) + "," + sj(u8"●前ロール最後●"));
  return entries;
}

int SlideEngine::BuildSlideContents() {
  RichEdit3->Lines().Assign(SlideContentsEntries(RichEdit2->Lines(), CheckBox3->Checked()));
  return 0;
}

int SlideEngine::ApplyPendingEdit() {
  if (!EditingTabShowing() || !PendingEdit) return 0;
  ComposeHeaderFromEditor();
  ComposeLineFromEditor();
  StoreCurrentPage();
  RenderCurrentPage();
  PendingEdit = false;
  return 0;
}
