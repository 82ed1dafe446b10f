// The internet window's connection try, as far as the main window's address
// choice and no-log modes use it.

#include "internet/ip_list.h"
#include "main_window/talk2e.h"

// Rooms and punching are not tried yet: the try moves every endpoint.
void TFip_list::TryConnect(int) { talk2e->ChangeChannel(); }
