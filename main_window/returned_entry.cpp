// Where an undone entry goes back into a text box: the main input box, a
// sub-input field or a palette pane, by the options of the in-box line break.
#include <algorithm>
#include <string>
#include <string_view>

#include "base/line_breaks.h"
#include "main_window/talk2e.h"

namespace {

struct Placed {
  std::string text;
  size_t caret;  // right behind the returned entry
};

Placed JoinedToFirstLine(const std::string& input, const std::string& entry, bool after) {
  if (!after) return {entry + input, entry.size()};
  const size_t end = std::min(input.find(kCrLf), input.size());
  return {input.substr(0, end) + entry + input.substr(end), end + entry.size()};
}

Placed JoinedToLastLine(const std::string& input, const std::string& entry, bool after) {
  if (!after) return {entry + input, entry.size()};
  return {input + entry, input.size() + entry.size()};
}

Placed OnALineOfItsOwn(const std::string& input, const std::string& entry, bool after) {
  if (!after) return {entry + std::string(kCrLf) + input, entry.size()};
  return {input + std::string(kCrLf) + entry, input.size() + kCrLf.size() + entry.size()};
}

void PutIntoBox(forms::CustomMemo& box, const Placed& placed) {
  box.SetText(placed.text);
  box.SetSelStart(static_cast<int>(placed.caret));
}

}  // namespace

void Ttalk2e::JoinEntryToFirstLine(forms::CustomMemo& box, const std::string& entry, bool after) {
  PutIntoBox(box, JoinedToFirstLine(box.Text(), entry, after));
}

void Ttalk2e::ReturnEntryToInput(forms::CustomMemo& box, const std::string& entry, bool after) {
  // An empty text is an empty entry ("$改行$").
  const std::string input = box.Text();
  if (!CheckBox35->Checked()) {
    if (!entry.empty()) PutIntoBox(box, JoinedToFirstLine(input, entry, after));
    return;
  }
  if (input.empty()) return PutIntoBox(box, {entry, entry.size()});
  if (CheckBox36->Checked() && !entry.empty())
    PutIntoBox(box, JoinedToLastLine(input, entry, after));
  else
    PutIntoBox(box, OnALineOfItsOwn(input, entry, after));
}
