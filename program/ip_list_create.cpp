// The internet window put together from the form descriptions of the folders
// that define it.
#include "internet/ip_list.h"

#include "main_window/window_lists.h"

TFip_list::TFip_list(forms::Component* owner, std::string name) : TFip_listShared(owner, std::move(name)) {
  CreateInternetControls();
  CreatePeerCommandControls();
  FollowWindowColours(*this);
  ShowChannelInCaption(*this, u8" :インターネット");
}
