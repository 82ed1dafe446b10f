// Form description of TFip_list: the connection mode boxes.
#include "internet/ip_list.h"

void TFip_list::CreateConnectionModeControls() {}
