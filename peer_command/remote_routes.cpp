#include "internet/ip_list.h"

void TFip_list::SendRemoteOpInternetMode(const std::string&) {}
void TFip_list::SendRemoteOpRemoteMode(const std::string&) {}
