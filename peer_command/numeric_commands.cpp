#include "internet/ip_list.h"

void TFip_list::RunNumericCommand(int, const PeerCommandDatagram&, bool) {}
