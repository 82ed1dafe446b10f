#pragma once
// Who this PC is in the peer commands it sends and answers: its PC name,
// its own LAN address and its own global address, read when a line is built.
#include <string>

#include "internet/ip_list.h"
#include "main_window/talk2e.h"

inline std::string OwnPcName() { return talk2e->Edit30->Text(); }
inline std::string OwnLanAddress() { return talk2e->Edit35->Text(); }
inline std::string OwnGlobalAddress() { return Fip_list->Edit1->Text(); }
// "PC name(L)LAN address(I)global address": how an answer names its PC.
inline std::string OwnIdentity() { return OwnPcName() + "(L)" + OwnLanAddress() + "(I)" + OwnGlobalAddress(); }
