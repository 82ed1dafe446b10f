// Form description of the internet window's peer-command controls, topic by topic.
#include "internet/ip_list.h"

void TFip_list::CreatePeerCommandControls() {
  CreateInquiryControls();
  CreateReportControls();
  CreateListEditControls();
  CreateNumericCommandControls();
  CreateRemoteOpControls();
  CreateCameraPageControls();
  CreatePairPageControls();
}
