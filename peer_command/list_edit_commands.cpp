#include "internet/ip_list.h"

void TFip_list::ApplyAddCommand(const std::string&, const std::string&, const std::string&, bool) {}
void TFip_list::ApplyDelCommand(const std::string&, const std::string&, const std::string&, bool) {}
