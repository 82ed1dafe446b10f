// Form description of TFip_list: the bridge eight-person monitor page.
#include "internet/ip_list.h"

void TFip_list::CreateBridgeMonitorControls() {}
