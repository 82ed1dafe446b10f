/*
 * Takes each datagram of a UDP server through its route: the gates first, then the two exact probe
 * texts, and last the parser and the relay copy. NewRoute fills in the common particulars that
 * ReceiveByPattern reads. A "$UPP1$" is answered with "$UPP2$", either at once or through
 * DelayedProbeAnswers, which gathers senders until its timer fires.
 */
#include "lan/receive_pattern.h"

#include "base/notice_text.h"
#include "external/dll_main.h"
#include "main_window/ip_list_shared.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "platform/forms/application.h"
#include "platform/text/cp932.h"

namespace {

// However many senders probe during one delay, each gets one answer; more
// than this many distinct senders in one delay are not answered.
constexpr size_t kMaxPendingProbes = 64;

void PostPunchLog(const std::string& label, const std::string& sender) {
  if (Fip_listShared->CheckBox42->Checked()) talk2e->PostMessageLog(label + sender);
}

// The sender's member row 0 to 7 for the punch marks; -1 when it is in none.
int PunchRow(const std::string& sender) { return talk2e->Members.Find(sender) - 1; }

void MarkPunch(const ReceiveRoute& route, const std::string& sender, bool answer) {
  const int row = PunchRow(sender);
  // -1 stands for no column or no member row, so both are tested before they index the table.
  if (route.PunchColumn < 0 || row < 0 || !Fip_listShared->CheckBox31->Checked()) return;
  if (answer)
    Fip_listShared->PunchStatus.MarkAnswer(row, route.PunchColumn);
  else
    Fip_listShared->PunchStatus.MarkProbe(row, route.PunchColumn);
}

// Whatever the parser decided, the text goes on as it came, still
// enciphered when the cipher is on.
void CopyToRelayCompanion(const ReceiveRoute& route, const std::string& data) {
  if (!route.RelayPort.empty() && F_DLL_main->CheckBox24->Checked())
    F_DLL_main->RelaySendPacket("2", route.RelayPort, data);
}

}  // namespace

void AnswerProbe(const ReceiveRoute& route, const std::string& sender) {
  try {
    // The port is read through the pointer when the answer goes out, so a delayed answer uses the
    // role port of that moment, not that of the probe's arrival.
    route.Server->SendBuffer(sender, static_cast<uint16_t>(*route.RolePort), "$UPP2$");
  } catch (const net::SocketError&) {
    talk2e->PostMessageLog(SocketErrorNotice(route.Tag));
  }
}

DelayedProbeAnswers::~DelayedProbeAnswers() {
  // The timer's callback holds this, so a timer left running would call into a destroyed object.
  if (timer_ && forms::App()) forms::App()->Loop().StopTimer(*timer_);
}

void DelayedProbeAnswers::Add(const std::string& sender) {
  for (const std::string& waiting : pending_)
    if (waiting == sender) return;
  if (pending_.size() >= kMaxPendingProbes) return;
  pending_.push_back(sender);
  // Only the first sender of a batch starts the timer; later ones join it without extending the
  // delay.
  if (!timer_) timer_ = forms::App()->Loop().StartTimer(delay_, [this] { AnswerPending(); });
}

void DelayedProbeAnswers::AnswerPending() {
  forms::App()->Loop().StopTimer(*timer_);
  // The timer is cleared and the batch moved out before any answer, so an Add made meanwhile
  // starts a new batch instead of changing the list being walked.
  timer_.reset();
  std::vector<std::string> senders;
  senders.swap(pending_);
  for (const std::string& sender : senders) answer_(sender);
}

void ReceiveByPattern(const ReceiveRoute& route, const std::string& data, const std::string& sender) {
  for (const ReceiveRoute::Gate& gate : route.Gates)
    if (!gate(data, sender)) return;
  if (data == "$UPP1$") {
    PostPunchLog(route.ProbeLabel, sender);
    if (route.DelayedAnswers)
      route.DelayedAnswers->Add(sender);
    else
      AnswerProbe(route, sender);
    MarkPunch(route, sender, false);
    return;
  }
  if (data == "$UPP2$") {
    PostPunchLog(route.AnswerLabel, sender);
    MarkPunch(route, sender, true);
    if (route.OnProbeAnswer) route.OnProbeAnswer(sender);
    return;
  }
  // Both probe texts have returned by now, so neither the parser nor the relay copy sees them.
  if (route.Parse) route.Parse(data, sender);
  CopyToRelayCompanion(route, data);
}

bool SenderInSearchList(const std::string&, const std::string& sender) {
  return !Fip_listShared->SenderFilteredOut(sender);
}

ReceiveRoute::Gate SizeLimit(size_t limit, std::string irregularHeadline) {
  return [limit, headline = std::move(irregularHeadline)](const std::string& data, const std::string& sender) {
    // The limit itself passes: with a limit of 100, 100 bytes go on and 101 are dropped.
    if (data.size() <= limit) return true;
    if (!headline.empty()) AddIrregularEntry(headline, sender);
    return false;
  };
}

void AddIrregularEntry(const std::string& headline, const std::string& sender) {
  if (!Fip_listShared->CheckBox47->Checked()) return;
  F_msg_box->RichEdit1->Lines().Add(headline);
  F_msg_box->RichEdit1->Lines().Add(sj(u8"発信者アドレス:") + sender);
}

// The route keeps the addresses of the server and of rolePort, so both must outlive it; a
// temporary passed as rolePort would leave a dangling pointer.
std::shared_ptr<ReceiveRoute> NewRoute(net::UdpServer* server, const int& rolePort, std::vector<ReceiveRoute::Gate> gates,
                                       const char8_t* label, std::string tag, const char8_t* mark) {
  auto route = std::make_shared<ReceiveRoute>();
  route->Server = server;
  route->RolePort = &rolePort;
  route->Gates = std::move(gates);
  route->ProbeLabel = sj(label) + sj(u8"■") + sj(mark) + sj(u8"パンチ■");
  route->AnswerLabel = sj(label) + sj(u8"■") + sj(mark) + sj(u8"応答■");
  route->Tag = std::move(tag);
  return route;
}
