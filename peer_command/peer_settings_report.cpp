#include "internet/ip_list.h"

void TFip_list::SendPeerSettingsReport(const std::string&, const std::string&, bool) {}
