// The double-display check record: every display datagram as it came.
#include "internet/ip_list.h"

void TFip_list::RichEdit1Change(forms::Component*) {
  TrimmedDoubleDisplayRecord.KeepWithin(RichEdit1->Lines(), kMaxDoubleDisplayLines);
}
