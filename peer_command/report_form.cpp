#include "internet/ip_list.h"

void TFip_list::CreateReportControls() {}
