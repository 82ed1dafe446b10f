// Timed play of the slide pre-roll window: the roll's pages shown one after
// another from the page under the contents cursor, at the times their
// headers give (the engine keeps the clocks and the wait).
#include <optional>
#include <string>

#include "base/time_text.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "slide_player/slide_mae_9s.h"

namespace {

constexpr size_t kPageTimeField = 13;
const char* const kNoTime = "00:00:00:000";

}  // namespace

void TF_slide_mae_9s::ShowTimedPage() {
  PageControl1->SetActivePage(TabSheet2);
  TakeOverFramedWindowForOwnPage();
  ShowSelectedPage();
}

// "今" takes the time of the page loaded before this start; the first page's
// time is read once it shows.
void TF_slide_mae_9s::Button32Click(forms::Component*) {
  Edit39->SetText(Edit31->Text());
  StartFlowClock();
  ShowTimedPage();
  if (const std::optional<int> first = TimeCodeMs(Edit31->Text())) {
    FirstPageMs = *first;
    ScheduleNextAutoPage();
  } else {
    StopPlayWith(BadTimeCodeNotice(Edit31->Text()));
  }
  RichEdit3->SetFocus();
}

void TF_slide_mae_9s::Button33Click(forms::Component*) {
  StopTimedPlay();
  RichEdit3->SetFocus();
}

void TF_slide_mae_9s::Timer2Timer(forms::Component*) {
  ShowTimedPage();
  ScheduleNextAutoPage();
  Edit39->SetText(Edit31->Text());
}

// The next page is the one whose header is the line after the page shown.
int TF_slide_mae_9s::FindNextPageTime() {
  if (!HasNextPage()) return StopPlayWith(sj(u8"前ロールが終わった"));
  const SlideFields fields = SplitSlideFields(RichEdit2->Lines()[PageEndLine]);
  ReportExtraCommas(fields, sj(u8"このページ指示にはカンマが多すぎる!"));
  const std::string& time = fields[kPageTimeField];
  if (time.empty()) {
    StopTimedPlay();
    Edit38->SetText("0");
    for (forms::Edit* field : {Edit31, Edit39, Edit40}) field->SetText(kNoTime);
    talk2e->PostMessageLog(sj(u8"★次のページに時間指定がない。"));
    return 2;
  }
  Edit40->SetText(time);
  return 0;
}
