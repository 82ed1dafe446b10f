// Form description of TFip_list: the bridge on/off box and the bridge servers.
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "platform/forms/designer.h"

// Connects the bridge's controls and servers to their handlers, and gives each server the route
// its datagrams go through. The routes are stored before the read handlers are attached, since
// those look them up for each datagram. A hook on the main window lets it have the servers bound
// again later.
void TFip_list::CreateBridgeRelayControls() {
  Label3 = forms::Place(Make<forms::Label>("Label3"), GroupBox21, u8"上のﾁｪｯｸを入れてください。");
  // The bridged search buttons are there only while the bridge is on.
  Button25->Hide();
  Button2->Hide();
  CheckBox40->OnClick = forms::Handler(this, &TFip_list::CheckBox40Click);
  CheckBox43->OnClick = forms::Handler(this, &TFip_list::CheckBox43Click);
  CheckBox44->OnClick = forms::Handler(this, &TFip_list::CheckBox44Click);

  // IdUDPServer4 has a route of its own: it is not in the bridge family table, so NewBridgeRoute
  // would throw for it.
  CreateBridgeDisplayRoute();
  // Each route is stored beside its server, the key by which ReceiveOnBridge finds it.
  for (net::UdpServer* server : {IdUDPServer5, IdUDPServer6, IdUDPServer7, IdUDPServer8, IdUDPServer9, IdUDPServer10,
                                 IdUDPServer11, IdUDPServer12})
    BridgeRoutes.emplace_back(server, NewBridgeRoute(server));
  // The handler is captured by value because the stored callback outlives this function.
  const auto bind = [this](net::UdpServer* server, auto handler) {
    server->OnUDPRead = [this, handler](net::UdpServer* sender, const std::string& data, const std::string& peerIP,
                                        uint16_t peerPort) { (this->*handler)(sender, data, peerIP, peerPort); };
  };
  bind(IdUDPServer4, &TFip_list::IdUDPServer4UDPRead);
  bind(IdUDPServer5, &TFip_list::IdUDPServer5UDPRead);
  bind(IdUDPServer6, &TFip_list::IdUDPServer6UDPRead);
  bind(IdUDPServer7, &TFip_list::IdUDPServer7UDPRead);
  bind(IdUDPServer8, &TFip_list::IdUDPServer8UDPRead);
  bind(IdUDPServer9, &TFip_list::IdUDPServer9UDPRead);
  bind(IdUDPServer10, &TFip_list::IdUDPServer10UDPRead);
  bind(IdUDPServer11, &TFip_list::IdUDPServer11UDPRead);
  bind(IdUDPServer12, &TFip_list::IdUDPServer12UDPRead);

  talk2e->OnRebindBridgeServers = [this] {
    // A failed rebind unticks the bridge through RefuseBridgeAddress, so it does not stay on with
    // only some servers bound.
    if (!BindBridgeServers()) RefuseBridgeAddress();
  };
}
