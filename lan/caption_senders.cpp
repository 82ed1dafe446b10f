// Senders of the caption channels: display lines, palette texts, the
// partner's monitor line, live input and the display commands, sent straight
// over UDP from the window's own servers to the enabled members.
#include <string>

#include "base/notice_text.h"
#include "base/time_text.h"
#include "correction/kakunin.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

// A single byte kept as it is (0xA0 only ever as a trail byte).
bool IsCharByte(unsigned char c) {
  return c == '\r' || c == '\n' || (c >= 0x20 && c <= 0x7F) || (c >= 0x81 && c <= 0xFC && c != 0xA0);
}

}  // namespace

std::string Ttalk2e::SanitizeReceivedText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t length = text::CharLength(text, i);
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (length == 2) {
      out.append(text, i, 2);
    } else if (c == '\t') {
      out += ' ';
    } else {
      // A lead byte without its trail byte would join whatever follows it.
      out += IsCharByte(c) && !text::IsLeadByte(c) ? static_cast<char>(c) : '@';
    }
    i += length;
  }
  return out;
}

// The LAN cipher comes with the cipher's own work; until then texts go as they are.
std::string Ttalk2e::EncipherIfEnabled(const std::string& text) const { return text; }

// The fields are kept as the own address writes them; callers send only
// from a valid own address, which has four.
std::string Ttalk2e::ClassfulBroadcastAddress(const std::string& own) const {
  if (CheckBox86->Checked()) return "255.255.255.255";
  const size_t dot1 = own.find('.'), dot2 = own.find('.', dot1 + 1), dot3 = own.find('.', dot2 + 1);
  const int first = text::ParseInt(own.substr(0, dot1)).value_or(0);
  if (first < 128) return own.substr(0, dot1) + ".255.255.255";
  if (first < 192) return own.substr(0, dot2) + ".255.255";
  return own.substr(0, dot3) + ".255";
}

void Ttalk2e::SendToMembers(net::UdpServer& server, int port, const std::string& data, const char* tag,
                            bool skipDisplayPcs) {
  try {
    for (const MemberSlot& member : Members) {
      if (!member.Enable->Checked()) continue;
      if (skipDisplayPcs && text::FindText(member.Name->Text(), sj(u8"表示")) != std::string::npos) continue;
      server.SendBuffer(member.Address->Text(), static_cast<uint16_t>(port), data);
    }
  } catch (const net::SocketError&) {
    PostMessageLog(SocketErrorNotice(tag));
  }
}

void Ttalk2e::BroadcastOnChannel(net::UdpServer& server, int port, const std::string& data, const char* tag) {
  const std::string own = Edit35->Text();
  if (CheckIpAddress(own) != 0) {
    PostMessageLog(sj(u8"自分のＩＰアドレスが間違っています。"));
    return;
  }
  try {
    server.SendBuffer(ClassfulBroadcastAddress(own), static_cast<uint16_t>(port), data);
  } catch (const net::SocketError&) {
    PostMessageLog(SocketErrorNotice(tag));
  }
}

void Ttalk2e::SendDisplayLine(const std::string& text) {
  std::string line = text;
  if (CheckBox20->Checked()) {
    line = NormalizeTimeText(InputStartTime) + "," + line;
    InputStartRecorded = false;
  }
  const std::string datagram = EncipherIfEnabled(line);
  // In all-teams mode every team of the channel gets it, the own PC included.
  if (CheckBox73->Checked())
    BroadcastOnChannel(*IdUDPServer1, DisplayPort, datagram, "31");
  else
    SendToMembers(*IdUDPServer1, DisplayPort, datagram, "30");
}

void Ttalk2e::SendToPalettes(const std::string& text) {
  // The palettes listen on the port their own server is bound to.
  net::UdpServer& palette = *Fkakunin->IdUDPServer1;
  SendToMembers(palette, palette.DefaultPort, EncipherIfEnabled(text), "34");
}

// The UDP choice only tells the TCP relay route apart; without it both go
// from the monitor server.
void Ttalk2e::SendToPartner(const std::string& text, bool) {
  if (PartnerSlot == 0) {
    PostMessageLog(sj(u8"LANのパートナー無しで設定送信しようとした。"));
    return;
  }
  SendMonitorChannel(PartnerAddress, MonitorPort, EncipherIfEnabled(text));
}

void Ttalk2e::SendLiveInput(const std::string& text) {
  SendToMembers(*IdUDPServer7, EightMonitorPort, EncipherIfEnabled(Edit35->Text() + "," + text), "6");
}

void Ttalk2e::SendLiveInputExceptDisplays(const std::string& text) {
  SendToMembers(*IdUDPServer7, EightMonitorPort, EncipherIfEnabled(Edit35->Text() + "," + text), "6_disp", true);
}

void Ttalk2e::BroadcastDisplayCommand(const std::string& word) {
  BroadcastOnChannel(*IdUDPServer9, UndoPort, word, "17");
}

void Ttalk2e::BroadcastUndo() { BroadcastOnChannel(*IdUDPServer9, UndoPort, "undo", "20"); }

// Bridged members (the first flag) are reached through the internet window's bridge.
void Ttalk2e::SendCommandToMembers(const std::string& word, bool, bool toLan) {
  if (toLan) SendToMembers(*IdUDPServer9, UndoPort, word, "18");
}
