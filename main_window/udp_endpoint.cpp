/*
 * Creates the program's UDP servers at their planned ports and keeps a list of them for later
 * passes over all endpoints. Creation only collects the ports found in use; ReportTakenPorts()
 * afterwards turns them into one notice, and the overload with a list does the same for ports
 * found later. Receive handlers are wrapped in a separate pass, which has to come after they are
 * assigned. The lists live in function statics and point to servers owned by windows, so they must
 * be forgotten together with those windows.
 */
#include "main_window/udp_endpoint.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "base/notice_text.h"
#include "main_window/message_log.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

std::vector<PlacedEndpoint>& PlacedList() {
  static std::vector<PlacedEndpoint> placed;
  return placed;
}

// The endpoints whose port another program held when they were made, by
// their index in PlacedList().
std::vector<size_t>& Taken() {
  // Indices stay valid while PlacedList() grows, whereas pointers to its elements would not.
  static std::vector<size_t> taken;
  return taken;
}

// The ports the last notice named, sorted.
std::vector<int>& LastReported() {
  // The order matters: std::includes needs both of its ranges sorted.
  static std::vector<int> ports;
  return ports;
}

// "6711（字幕の表示）、6741～6751（ブリッジ）": the ports in order, a run of
// neighbours that carry the same written as one range.
std::string PortList(const std::vector<TakenPort>& sorted) {
  std::string list;
  for (size_t first = 0; first < sorted.size();) {
    size_t last = first;
    // Needs ports sorted and without duplicates, since a repeated port would break the run. What
    // they carry is compared by content, not by pointer. Eleven neighbours 6741 to 6751 with the
    // same text end with last ten past first and become one range.
    while (last + 1 < sorted.size() && sorted[last + 1].Port == sorted[last].Port + 1 &&
           std::u8string_view(sorted[last + 1].Carries) == sorted[first].Carries)
      ++last;
    if (!list.empty()) list += sj(u8"、");
    list += std::to_string(sorted[first].Port);
    if (last > first) list += sj(u8"～") + std::to_string(sorted[last].Port);
    list += sj(u8"（") + sj(sorted[first].Carries) + sj(u8"）");
    first = last + 1;
  }
  return list;
}

}  // namespace

net::UdpServer* MakeUdpEndpoint(forms::Component& owner, const char* name, int* rolePort) {
  const UdpPortPlanEntry* plan = UdpPortPlan::Find(owner.Name(), name);
  // Thrown before the server is made, so a name missing from the plan leaves nothing in the lists.
  if (plan == nullptr) throw std::logic_error("no port in the plan for " + owner.Name() + "." + name);
  const int port = UdpPortPlan::FirstChannelPort(plan->Offset);
  net::UdpServer* server = owner.Make<net::UdpServer>(name);
  server->DefaultPort = static_cast<uint16_t>(port);
  if (rolePort != nullptr) *rolePort = port;
  // Listed before activation, so that a server whose port fails is still placed and size() - 1
  // below is its index.
  PlacedList().push_back({plan, server, rolePort});
  if (!plan->ActiveAtCreation) return server;
  try {
    server->SetActive(true);
  } catch (const net::SocketError& error) {
    // A port in use waits for the common notice; other socket errors are reported here at once.
    if (error.Code() == EADDRINUSE)
      Taken().push_back(PlacedList().size() - 1);
    else
      PostNotice(SocketErrorNotice(std::to_string(port)));
  }
  return server;
}

const std::vector<PlacedEndpoint>& PlacedEndpoints() { return PlacedList(); }

// Matches the row by address, so plan must be the plan's own row and not a copy. The result points
// into the list and is invalid once another endpoint is added or the list is cleared.
const PlacedEndpoint* FindPlacedEndpoint(const UdpPortPlanEntry& plan) {
  for (const PlacedEndpoint& placed : PlacedList())
    if (placed.Plan == &plan) return &placed;
  return nullptr;
}

bool& AnotherCopyRunning() {
  static bool running = false;
  return running;
}

// A port rebound twice in one channel change is named once; ports that the
// last notice named already are not named again.
void ReportTakenPorts(std::vector<TakenPort> taken) {
  const auto byPort = [](const TakenPort& a, const TakenPort& b) { return a.Port < b.Port; };
  std::sort(taken.begin(), taken.end(), byPort);
  const auto samePort = [](const TakenPort& a, const TakenPort& b) { return a.Port == b.Port; };
  taken.erase(std::unique(taken.begin(), taken.end(), samePort), taken.end());
  std::vector<int> ports;
  for (const TakenPort& port : taken) ports.push_back(port.Port);
  // Silent when the last notice covered all of these ports: after 6711 and 6741, a list of just
  // 6741 posts nothing. An empty list is always covered.
  if (std::includes(LastReported().begin(), LastReported().end(), ports.begin(), ports.end())) return;
  LastReported() = ports;
  const std::string head = sj(u8"【通信エラー】ポート") + PortList(taken);
  if (AnotherCopyRunning())
    talk2e->PostMessageLogAndStderr(head + sj(u8"は、もう一つ起動しているＨａｎａｓｏが使っているので受信できません。\n") +
                                    TwoCopiesChannelAdvice());
  else
    talk2e->PostMessageLogAndStderr(head + sj(u8"は他のプログラムが使っているので受信できません。"
                                              u8"そのプログラムを終了してからＨａｎａｓｏを起動し直してください。"));
}

void ReportTakenPorts() {
  std::vector<TakenPort> taken;
  for (const size_t index : Taken()) {
    const PlacedEndpoint& placed = PlacedList()[index];
    taken.push_back({placed.Server->DefaultPort, placed.Plan->Carries});
  }
  // Emptied so that a second call finds no ports and posts nothing.
  Taken().clear();
  ReportTakenPorts(std::move(taken));
}

void NameSendersToMessageLog() {
  for (const PlacedEndpoint& placed : PlacedList()) {
    auto& handler = placed.Server->OnUDPRead;
    // An empty handler stays empty, because a wrapper would make it look assigned and then fail
    // when calling it.
    if (!handler) continue;
    // The old handler moves into the new one, and the sender scope lasts until it returns. Running
    // this pass twice would wrap it twice.
    handler = [handle = std::move(handler)](net::UdpServer* server, const std::string& data, const std::string& peerIP,
                                            uint16_t peerPort) {
      const NoticeSenderScope sender(peerIP);
      handle(server, data, peerIP, peerPort);
    };
  }
}

// Cleared together because Taken() indexes PlacedList(); with LastReported() empty, new windows
// get their notice again.
void ForgetPlacedEndpoints() {
  PlacedList().clear();
  Taken().clear();
  LastReported().clear();
}
