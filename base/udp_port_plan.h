#pragma once
// The UDP port plan: a channel is a block of 100 ports, and every endpoint of
// every window sits at a fixed offset from its channel's base port.
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

// Where an endpoint goes when the channel changes.
enum class ChannelMove {
  OwnAddress,    // base + offset, bound to the own address
  EveryAddress,  // base + offset, bound to every local address
  FirstChannel,  // bound to the own address on "1ch" only, stopped otherwise
  Stopped,       // stopped and left to the bridge, which owns its life
};

struct UdpPortPlanEntry {
  std::string_view Window;  // the owning window's global reference, "talk2e" for the main window
  std::string_view Server;
  const char8_t* Carries;  // what its datagrams carry, in the user's words
  int Offset;
  size_t Limit;  // largest datagram its receiver accepts; 0: no limit of the plan
  int Step;      // position in the rebinding order; 0: not rebound
  ChannelMove Move;
  bool ActiveAtCreation;
  // An earlier step that only stops it and binds it again on "1ch"; 0: none.
  int FirstChannelStep = 0;
};

// One step of the rebinding.
struct RebindStep {
  const UdpPortPlanEntry* Endpoint;
  // Only stopped, then on "1ch" bound again at its "1ch" port; a later step
  // of the same endpoint may move it for good.
  bool FirstChannelOnly;
};

class UdpPortPlan {
public:
  static constexpr int kFirstBasePort = 6700;
  static constexpr int kPortsPerChannel = 100;

  // The base port of the channel selector's index; -1 (a text that names no
  // channel) counts as "1ch".
  static int BasePort(int channelIndex);
  static int Port(int channelIndex, int offset) { return BasePort(channelIndex) + offset; }
  static int FirstChannelPort(int offset) { return kFirstBasePort + offset; }
  // The member-search ports of "1ch", which bridging and list probes use on every channel.
  static constexpr int kFirstChannelSearchAnswerPort = kFirstBasePort + 18;
  static constexpr int kFirstChannelSearchRequestPort = kFirstBasePort + 22;

  // Every endpoint of the program, by offset.
  static std::span<const UdpPortPlanEntry> Endpoints();
  // The endpoint of a window's server; nullptr when the plan has none.
  static const UdpPortPlanEntry* Find(std::string_view window, std::string_view server);
  // The steps of a channel change, in order.
  static const std::vector<RebindStep>& RebindOrder();
};
