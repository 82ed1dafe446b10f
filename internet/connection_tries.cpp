// The internet window's connection try and its check of internet addresses,
// as far as the main window's address choice and no-log modes use them.
#include <string>

#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

// Rooms and punching are not tried yet: the try moves every endpoint.
void TFip_list::TryConnect(int) { talk2e->ChangeChannel(); }

int TFip_list::CheckInternetAddress(const std::string& address, const std::string& label) {
  const int check = talk2e->CheckIpAddress(address);
  if (check != 0) talk2e->PostMessageLog(sj(u8"「") + label + sj(u8"」のＩＰアドレスが間違っています。"));
  return check;
}
