#include "base/udp_port_plan.h"

#include <algorithm>
#include <array>

namespace {

using enum ChannelMove;

constexpr std::array<UdpPortPlanEntry, 38> kEndpoints{{
    {"talk2e", "IdUDPServer1", 11, 1023, 1, OwnAddress, true},
    {"talk2e", "IdUDPServer2", 12, 1023, 2, OwnAddress, true},
    {"talk2e", "IdUDPServer3", 13, 1023, 3, OwnAddress, true},
    {"Fip_list", "IdUDPServer3", 14, 1023, 24, FirstChannel, true},
    {"Fip_list", "IdUDPServer2", 15, 1023, 27, OwnAddress, true, 23},
    {"Fkaraoke", "IdUDPServer2", 16, 255, 4, OwnAddress, true},
    {"Fkakunin", "IdUDPServer3", 17, 1023, 5, OwnAddress, true},
    {"talk2e", "IdUDPServer6", 18, 255, 6, OwnAddress, true},
    {"talk2e", "IdUDPServer4", 19, 255, 7, OwnAddress, true},
    {"Ftemp_mae_9i", "IdUDPServer3", 20, 255, 8, OwnAddress, true},
    {"talk2e", "IdUDPServer7", 21, 1023, 9, OwnAddress, true},
    {"talk2e", "IdUDPServer8", 22, 255, 10, OwnAddress, true},
    {"talk2e", "IdUDPServer9", 23, 255, 11, OwnAddress, true},
    {"talk2e", "IdUDPServer10", 24, 255, 12, OwnAddress, true},
    {"Frenraku_9i", "IdUDPServer1", 27, 1023, 13, OwnAddress, true},
    {"Fkaraoke", "IdUDPServer1", 28, 255, 14, OwnAddress, true},
    {"Fkakunin", "IdUDPServer1", 30, 1023, 15, EveryAddress, true},
    {"Foshirase_9i", "IdUDPServer1", 31, 1023, 16, OwnAddress, true},
    {"Fkakunin", "IdUDPServer2", 32, 1023, 17, OwnAddress, true},
    {"F_slide_mae_9s", "IdUDPServer1", 33, 2047, 18, OwnAddress, true},
    {"Ftemp_mae_9i", "IdUDPServer1", 34, 1023, 19, OwnAddress, true},
    {"Ftemp_mae_9i", "IdUDPServer2", 35, 1023, 20, OwnAddress, true},
    {"Fsub_input_9i", "IdUDPServer1", 36, 1023, 21, OwnAddress, true},
    {"Fpad_input", "IdUDPServer1", 37, 255, 22, OwnAddress, true},
    {"F_teisei", "IdUDPServer1", 39, 1023, 25, OwnAddress, true},
    {"talk2e", "IdUDPServer5", 40, 0, 26, OwnAddress, true},
    // The bridge servers' limits are the bridge's own.
    {"Fip_list", "IdUDPServer4", 41, 0, 0, Stopped, true},
    {"Fip_list", "IdUDPServer5", 42, 0, 0, Stopped, true},
    {"Fip_list", "IdUDPServer6", 43, 0, 0, Stopped, true},
    {"Fip_list", "IdUDPServer7", 44, 0, 0, Stopped, true},
    {"Fip_list", "IdUDPServer8", 45, 0, 0, Stopped, true},
    {"Fip_list", "IdUDPServer9", 46, 0, 0, Stopped, true},
    {"Fip_list", "IdUDPServer10", 47, 0, 0, Stopped, true},
    {"Fip_list", "IdUDPServer11", 48, 0, 0, Stopped, true},
    {"Fip_list", "IdUDPServer12", 49, 0, 0, Stopped, false},
    {"Fip_list", "IdUDPServer1", 50, 0, 0, Stopped, true},
    {"Fip_list", "IdUDPServer13", 51, 0, 0, Stopped, true},
    {"Fip_list", "IdUDPServer14", 52, 1023, 28, OwnAddress, false},
}};

std::vector<RebindStep> MakeRebindOrder() {
  std::vector<std::pair<int, RebindStep>> steps;
  for (const UdpPortPlanEntry& entry : kEndpoints) {
    if (entry.Step != 0) steps.push_back({entry.Step, {&entry, entry.Move == FirstChannel}});
    if (entry.FirstChannelStep != 0) steps.push_back({entry.FirstChannelStep, {&entry, true}});
  }
  std::sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<RebindStep> order;
  for (const auto& [step, rebind] : steps) order.push_back(rebind);
  return order;
}

}  // namespace

int UdpPortPlan::BasePort(int channelIndex) {
  return kFirstBasePort + kPortsPerChannel * std::max(channelIndex, 0);
}

std::span<const UdpPortPlanEntry> UdpPortPlan::Endpoints() { return kEndpoints; }

const UdpPortPlanEntry* UdpPortPlan::Find(std::string_view window, std::string_view server) {
  for (const UdpPortPlanEntry& entry : Endpoints())
    if (entry.Window == window && entry.Server == server) return &entry;
  return nullptr;
}

const std::vector<RebindStep>& UdpPortPlan::RebindOrder() {
  static const std::vector<RebindStep> order = MakeRebindOrder();
  return order;
}
