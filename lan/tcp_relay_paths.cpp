// The caption streams through the TCP relay program: frames handed to the
// external tools window with the stream's channel code, and their memo lines.
#include <string>

#include "base/notice_text.h"
#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

// A stream's frames: the code the relay program sorts them by, the code its
// memo line starts with, and the label of its memo lines.
struct TcpRelayStream {
  const char* code;
  const char* logCode;
  const char8_t* label;
};

constexpr TcpRelayStream kInputStream{"21", "21", u8"【入力】"};
constexpr TcpRelayStream kMonitorStream{"22", "22", u8"【モニタ部】"};
constexpr TcpRelayStream kPartnerStream{"24", "24", u8"【パートナ】"};
constexpr TcpRelayStream kManuscriptStream{"25", "25", u8"【原前連動】"};
constexpr TcpRelayStream kEightMonitorStream{"27", "27", u8"【8人モニタ】"};
constexpr TcpRelayStream kUndoStream{"29", "29", u8"【Undo】"};
constexpr TcpRelayStream kLeaveStream{"2:", "2a", u8"【離脱】"};

void AddMemo100Line(const std::string& line) { TF_DLL_main::AddLogLine(*F_DLL_main->Memo100, line); }

// The frame's fields without separators, as the memo shows them.
std::string JoinedFields(const char* code, const std::string& ownIP, const std::string& host, int port,
                         const std::string& data) {
  return code + ownIP + host + std::to_string(port) + data;
}

// Hands one frame over; one refused for its size leaves a memo line that
// says so (the external tools window notes frames its link did not take).
bool HandToTcpRelay(const TcpRelayStream& stream, const std::string& ownIP, const std::string& host, int port,
                    const std::string& data) {
  if (F_DLL_main->SendToTcpRelay(stream.code, ownIP, host, std::to_string(port), data)) return true;
  if (data.size() > TF_DLL_main::kMaxTcpRelayData)
    AddMemo100Line(sj(stream.label) + sj(u8"1024バイト以上なので送りませんでした（") + std::to_string(data.size()) +
                   sj(u8"バイト）"));
  return false;
}

// The paths that always go through the relay program: the frame, then the
// joined fields and the labelled data in the memo.
void RelayOnStream(const TcpRelayStream& stream, const std::string& ownIP, const std::string& host, int port,
                   const std::string& data) {
  if (!HandToTcpRelay(stream, ownIP, host, port, data)) return;
  AddMemo100Line(JoinedFields(stream.logCode, ownIP, host, port, data));
  AddMemo100Line(sj(stream.label) + data);
}

// The paths that choose: UDP from the stream's own server, or one frame and
// one memo line in TCP relay mode.
void SendOverUdpOrRelay(Ttalk2e& window, const TcpRelayStream& stream, net::UdpServer& server, const char* tag,
                        const std::string& host, int port, const std::string& data) {
  if (!window.TcpRelayMode()) {
    try {
      server.SendBuffer(host, static_cast<uint16_t>(port), data);
    } catch (const net::SocketError&) {
      window.PostMessageLog(SocketErrorNotice(tag));
    }
    return;
  }
  const std::string ownIP = window.Edit35->Text();
  if (HandToTcpRelay(stream, ownIP, host, port, data))
    AddMemo100Line(sj(stream.label) + JoinedFields(stream.code, ownIP, host, port, data));
}

}  // namespace

// The external tools window is created last of all windows.
bool Ttalk2e::TcpRelayMode() const { return F_DLL_main && F_DLL_main->CheckBox8->Checked(); }

void Ttalk2e::SendMonitorChannel(const std::string& host, int port, const std::string& data) {
  SendOverUdpOrRelay(*this, kMonitorStream, *IdUDPServer2, "35b", host, port, data);
}

void Ttalk2e::SendPartnerChannel(const std::string& host, int port, const std::string& data) {
  SendOverUdpOrRelay(*this, kPartnerStream, *IdUDPServer4, "35c", host, port, data);
}

void Ttalk2e::RelayInputText(const std::string& host, int port, const std::string& data) {
  RelayOnStream(kInputStream, Edit35->Text(), host, port, data);
}

void Ttalk2e::RelayManuscriptText(const std::string& host, int port, const std::string& data) {
  RelayOnStream(kManuscriptStream, Edit35->Text(), host, port, data);
}

void Ttalk2e::RelayEightMonitorText(const std::string& host, int port, const std::string& data) {
  RelayOnStream(kEightMonitorStream, Edit35->Text(), host, port, data);
}

void Ttalk2e::RelayUndoCommand(const std::string& host, int port, const std::string& data) {
  RelayOnStream(kUndoStream, Edit35->Text(), host, port, data);
}

void Ttalk2e::RelayLeaveNotice(const std::string& host, int port, const std::string& data) {
  RelayOnStream(kLeaveStream, Edit35->Text(), host, port, data);
}
