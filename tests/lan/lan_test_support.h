#pragma once
// The running program as one PC of a team on the simulated LAN: the times at
// which datagrams left, the message log's list, and the peers' datagrams.
#include <optional>
#include <string>
#include <vector>

#include "base/notice_text.h"
#include "external/dll_main.h"
#include "internet/ip_list.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "main_window/wa_stop_moni.h"
#include "platform/net/sim_lan.h"
#include "tests/main_window/typist_input_support.h"

namespace hanaso_test {

// The simulated LAN, noting the virtual time of every send; sends to
// failingSendPort (0: none) or to failingSendHost (empty: none) raise a
// socket error.
class ClockedLan final : public net::UdpBackend {
public:
  ClockedLan(net::SimLan& lan, evloop::ManualLoop& loop) : lan_(lan), loop_(loop) {}
  std::vector<evloop::Millis> SendTimes;
  uint16_t failingSendPort = 0;
  std::string failingSendHost;

  int Open(net::UdpServer& server, const net::Binding& binding, bool broadcast) override {
    return lan_.Open(server, binding, broadcast);
  }
  void Close(int handle) override { lan_.Close(handle); }
  void SendFrom(int handle, const std::string& sourceIP, const std::string& host, uint16_t port,
                const std::string& data, bool broadcast) override {
    if (port == failingSendPort || host == failingSendHost) throw net::SocketError("send failed", 101);
    SendTimes.push_back(loop_.Now());
    lan_.SendFrom(handle, sourceIP, host, port, data, broadcast);
  }
  std::optional<std::string> NetworkBroadcastOf(const std::string& ownIP) const override {
    return lan_.NetworkBroadcastOf(ownIP);
  }

private:
  net::SimLan& lan_;
  evloop::ManualLoop& loop_;
};

class LanFixture : public TypistFixture {
protected:
  static constexpr const char* kOutsider = "192.168.1.99";

  // The windows' sockets are opened through the clocked LAN, which must
  // outlive them.
  ~LanFixture() override { app.reset(); }

  void SetUp() override {
    net::SetBackend(&clocked);
    TypistFixture::SetUp();
    lan.ClearSent();
    // The partner program's link takes each text written into its send box
    // and empties the box.
    F_DLL_main->Edit11->OnChange = [this](forms::Component*) {
      if (F_DLL_main->Edit11->Text().empty()) return;
      PartnerPokes.push_back(F_DLL_main->Edit11->Text());
      F_DLL_main->Edit11->SetText("");
    };
  }

  // Lines of the message log's list from the given one on.
  std::vector<std::string> LogLinesFrom(int first) const {
    const auto& all = F_msg_box->RichEdit1->Lines().Lines();
    return {all.begin() + first, all.end()};
  }
  int LogLineCount() const { return F_msg_box->RichEdit1->Lines().Count(); }

  // What the peer at ip received on port, in order.
  std::vector<std::string> SentTo(const std::string& ip, uint16_t port) const {
    std::vector<std::string> texts;
    for (const auto& d : lan.Sent())
      if (d.ToIP == ip && d.ToPort == port) texts.push_back(d.Data);
    return texts;
  }
  using TypistFixture::SentTo;

  void ClearTimedSends() {
    clocked.SendTimes.clear();
    lan.ClearSent();
  }
  // What left on the LAN since ClearTimedSends, each with its time less origin.
  struct TimedSend {
    std::string to, data;
    evloop::Millis at;
    bool operator==(const TimedSend&) const = default;
  };
  std::vector<TimedSend> TimedSends(evloop::Millis origin = 0) const {
    std::vector<TimedSend> sends;
    for (size_t n = 0; n < lan.Sent().size(); ++n)
      sends.push_back({lan.Sent()[n].ToIP, lan.Sent()[n].Data, clocked.SendTimes[n] - origin});
    return sends;
  }

  // A datagram from a peer on a port of this PC, handled as the loop hands it over.
  void Deliver(const std::string& fromIP, uint16_t port, const std::string& data) {
    lan.Inject(fromIP, port, kOwnIP, port, data);
    loop.RunPending();
  }

  ClockedLan clocked{lan, loop};
  std::vector<std::string> PartnerPokes;
};

}  // namespace hanaso_test
