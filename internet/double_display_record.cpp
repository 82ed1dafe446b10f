// The double-display check record: every display datagram as it came.
#include "base/notice_text.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"

void TFip_list::RichEdit1Change(forms::Component*) {
  if (!TrimmedDoubleDisplayRecord.KeepWithin(RichEdit1->Lines(), kMaxDoubleDisplayLines))
    talk2e->PostMessageLog(TrimmedLinesLostNotice(sj(u8"2重表示チェックの記録")));
}
