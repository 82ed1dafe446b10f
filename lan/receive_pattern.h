#pragma once
// The steps every UDP receive handler takes before its parser: the gates and
// the size limit, the reachability probe and its answer, the punch log and
// marks, then the parser.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/event_loop.h"
#include "platform/net/udp_server.h"

// Answers probes from a one-shot timer some time after they came, once per
// sender however many arrived meanwhile, so that a flood of probes never
// holds up the datagrams behind it.
class DelayedProbeAnswers {
public:
  using Answer = std::function<void(const std::string& sender)>;
  DelayedProbeAnswers(evloop::Millis delay, Answer answer) : delay_(delay), answer_(std::move(answer)) {}
  ~DelayedProbeAnswers();
  DelayedProbeAnswers(const DelayedProbeAnswers&) = delete;
  DelayedProbeAnswers& operator=(const DelayedProbeAnswers&) = delete;

  void Add(const std::string& sender);

private:
  void AnswerPending();
  evloop::Millis delay_;
  Answer answer_;
  std::vector<std::string> pending_;
  std::optional<evloop::TimerId> timer_;
};

// One server's particulars of the pattern.
struct ReceiveRoute {
  using Gate = std::function<bool(const std::string& data, const std::string& sender)>;
  net::UdpServer* Server = nullptr;
  const int* RolePort = nullptr;  // the probe answer goes to the sender at this port
  std::vector<Gate> Gates;        // in order; the first that fails drops the datagram, probes included
  std::string ProbeLabel, AnswerLabel;
  std::string Tag;                // of the notice when the probe answer cannot be sent
  int PunchColumn = -1;           // column of the punch status table, -1 for none
  DelayedProbeAnswers* DelayedAnswers = nullptr;  // null: answer at once
  std::function<void(const std::string& sender)> OnProbeAnswer;  // more to do on "$UPP2$"
  std::function<void(const std::string& text, const std::string& sender)> Parse;  // its own gate included
  // The first channel's role port as four digits, whatever the channel, for
  // the relay companion's copy of each text; empty for no copy.
  std::string RelayPort;
};

// A route with the particulars every server has: its server, the role port the
// probe answers go to, the gates, the punch log labels made from `label` (which
// names the first channel's port on every channel) and the error tag; a
// mark ("BRG" for the bridge servers) stands before "パンチ" and "応答".
std::shared_ptr<ReceiveRoute> NewRoute(net::UdpServer* server, const int& rolePort, std::vector<ReceiveRoute::Gate> gates,
                                       const char8_t* label, std::string tag, const char8_t* mark = u8"");

// "$UPP2$" from the route's server to the sender at the route's role port.
void AnswerProbe(const ReceiveRoute& route, const std::string& sender);
void ReceiveByPattern(const ReceiveRoute& route, const std::string& data, const std::string& sender);

// The sender filter of the internet fixed-address mode.
bool SenderInSearchList(const std::string& data, const std::string& sender);
// Datagrams of more than limit bytes fail; with a headline, and while the
// irregular-traffic check is on, each one is logged.
ReceiveRoute::Gate SizeLimit(size_t limit, std::string irregularHeadline = {});
// Two lines straight into the message log's list while the irregular-traffic
// check is on: the headline and the sender's address.
void AddIrregularEntry(const std::string& headline, const std::string& sender);
