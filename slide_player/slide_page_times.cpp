// The time correction of the slide pre-roll window during play: the next
// page's header takes the present moment as its time.
#include <optional>
#include <span>

#include "platform/text/cp932.h"
#include "slide_player/slide_mae_9s.h"

int TF_slide_mae_9s::SetNextPageTime(const std::string& code) {
  if (!HasNextPage()) return StopPlayWith(sj(u8"前ロールが終わった"));
  text::Strings& roll = RichEdit2->Lines();
  const SlideFields fields = SplitSlideFields(roll[PageEndLine]);
  ReportExtraCommas(fields, sj(u8"このページ指示にはカンマが多すぎる!"));
  // The header keeps fields 0 to 12, takes the code as its time and ends there.
  roll.Put(PageEndLine, JoinSlideFields(std::span(fields.Field).first(13)) + "," + code);
  return 0;
}

void TF_slide_mae_9s::Button39Click(forms::Component*) {
  const std::optional<int> due = PageTimeAtPresent();
  if (!due || SetNextPageTime(TimeCodeOfMs(*due)) == 1) return;
  ShowTimedPage();
  Edit39->SetText(Edit31->Text());
  ScheduleNextAutoPage();
  RichEdit3->SetFocus();
}
