// Form description of TFip_list: the bridge on/off box and the bridge servers.
#include "internet/ip_list.h"

void TFip_list::CreateBridgeRelayControls() {}
