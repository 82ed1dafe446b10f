// Form description of TFip_list: display echo-back.
#include "internet/ip_list.h"

void TFip_list::CreateEchoBackControls() {}
