// Form description of TFkaraoke's page "ｶﾗｵｹ前ロール".
#include "side_channels/karaoke.h"

#include "platform/forms/designer.h"

void TFkaraoke::CreatePrerollPage() {
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), TabSheet2);
}
