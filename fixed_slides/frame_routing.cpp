// Routing of caption lines into the live slots of the fixed-form slides,
// and the page drawn from them.
#include <string>
#include <vector>

#include "base/display_buffer.h"
#include "fixed_slides/tabletennis1.h"
#include "main_window/display_scroll_mute.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"
#include "slide_player/slide_mae_9s.h"

namespace {

void EmptyLiveSlots(forms::RichEdit& slots) { slots.Lines().Assign(std::vector<std::string>(kFrameCount + 1)); }

// A frame shows one line: a line break inside a received text (CR LF, CR or
// LF) becomes a space, so that the text stays in its one slot.
std::string OneLine(const std::string& text) { return text::ReplaceAll(WithCrLf(text), "\r\n", " "); }

}  // namespace

void TFtabletennis1::RouteInputToFrame(const std::string& text) {
  const std::string line = OneLine(text);
  const int slot = line.empty() ? -1 : SlotOfKey(line[0]);
  if (slot < 0) {
    RichEdit1->Lines().Put(0, line);
    RichEdit1->Lines().Put(kFrameCount, line);
  } else {
    RichEdit1->Lines().Put(slot, line.substr(1));
  }
  RenderFixedFrames();
  F_slide_mae_9s->RenderPageLines();
}

void TFtabletennis1::RenderFixedFrames() {
  DrawHeaderOnMainWindow(ComposeFixedHeader());
  std::vector<std::string> lines;
  lines.reserve(kFrameCount);
  for (int n = 1; n <= kFrameCount; ++n) lines.push_back(ComposeFrameLine(n, RichEdit1->Lines()[n]));
  F_slide_mae_9s->RichEdit1->Lines().Assign(lines);
}

void TFtabletennis1::CheckBox4Click(forms::Component*) {
  DisplayScrollMuted() = CheckBox4->Checked();
  if (CheckBox4->Checked()) EmptyLiveSlots(*RichEdit1);
}

// The page lines stay as they were until the next routed line rebuilds them.
void TFtabletennis1::Button18Click(forms::Component*) {
  if (!CheckBox4->Checked()) {
    forms::ShowMessage(sj(u8"「入力を枠に振り分け表示」チェックが入っていません"));
    return;
  }
  EmptyLiveSlots(*RichEdit1);
  DrawHeaderOnMainWindow(ComposeFixedHeader());
}
