// Senders of the caption channels: display lines, palette texts, the
// partner program's texts and the display commands, sent straight over UDP
// from the window's own servers to the enabled members.
#include <optional>
#include <string>

#include "base/deciphered_text.h"
#include "base/notice_text.h"
#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

// A single byte kept as it is (0xA0 only ever as a trail byte).
bool IsCharByte(unsigned char c) {
  return c == '\r' || c == '\n' || (c >= 0x20 && c <= 0x7F) || (c >= 0x81 && c <= 0xFC && c != 0xA0);
}

// A byte kept as it is that starts no double-byte character.
bool IsKeptAscii(char byte) {
  const auto c = static_cast<unsigned char>(byte);
  return c < 0x80 && IsCharByte(c);
}

// The bytes from pos on that are kept ASCII: most lines are one such run.
size_t PlainRunLength(const std::string& text, size_t pos) {
  size_t end = pos;
  while (end < text.size() && IsKeptAscii(text[end])) ++end;
  return end - pos;
}

}  // namespace

std::optional<std::string> Ttalk2e::DecipheredReceivedText(const std::string& datagram, const std::string& sender) {
  if (!CheckBox42->Checked()) return datagram;
  std::optional<std::string> plain = DecipheredCaptionText(datagram, DecipherText(datagram));
  if (!plain && UndecipheredFrom.FirstFrom(sender))
    PostMessageLog(sj(u8"【暗号化通信】") + sender +
                   sj(u8"からの受信文はパスワードで解読できないので表示しません（送信元ごとに一度だけ知らせます）。"
                      u8"相手の「通信を暗号化する」とパスワードが同じか確かめてください。"));
  return plain;
}

std::optional<std::string> Ttalk2e::ReceivedText(const std::string& datagram, const std::string& sender) {
  std::optional<std::string> plain = DecipheredReceivedText(datagram, sender);
  if (plain) *plain = SanitizeReceivedText(*plain);
  return plain;
}

std::string Ttalk2e::SanitizeReceivedText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (const size_t plain = PlainRunLength(text, i)) {
      out.append(text, i, plain);
      i += plain;
      continue;
    }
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

std::string Ttalk2e::NewlinesToMarks(const std::string& text) {
  std::string out = text;
  for (size_t i = 0; i + 1 < out.size(); ++i) {
    if (out[i] != '\r' || out[i + 1] != '\n') continue;
    out.replace(i, 2, sj(u8"■"));
    ++i;
  }
  return out;
}

// An address of this PC takes its interface's broadcast address, so that a
// subnet narrower than its class is reached too; other addresses (remote
// networks) take their class's. The fields are kept as the address writes
// them; callers send only from a valid address, which has four.
std::string Ttalk2e::ClassfulBroadcastAddress(const std::string& own) const {
  if (CheckBox86->Checked()) return "255.255.255.255";
  if (std::optional<std::string> network = net::NetworkBroadcastAddress(own)) return *network;
  const size_t dot1 = own.find('.'), dot2 = own.find('.', dot1 + 1), dot3 = own.find('.', dot2 + 1);
  const int first = text::ParseInt(own.substr(0, dot1)).value_or(0);
  if (first < 128) return own.substr(0, dot1) + ".255.255.255";
  if (first < 192) return own.substr(0, dot2) + ".255.255";
  return own.substr(0, dot3) + ".255";
}

void Ttalk2e::ForEachEnabledMember(const char* tag, const std::function<void(int, const MemberSlot&)>& send) {
  for (size_t slot = 0; slot < Members.size(); ++slot) {
    if (!Members[slot].Enable->Checked()) continue;
    try {
      send(static_cast<int>(slot), Members[slot]);
    } catch (const net::SocketError&) {
      PostMessageLog(SocketErrorNotice(tag));
    }
  }
}

void Ttalk2e::SendReported(net::UdpServer& server, const std::string& host, int port, const std::string& data,
                           const char* tag) {
  try {
    server.SendBuffer(host, static_cast<uint16_t>(port), data);
  } catch (const net::SocketError&) {
    PostMessageLog(SocketErrorNotice(tag));
  }
}

bool Ttalk2e::QueuePacedSends(net::PacedQueue& pacing, std::vector<net::PacedQueue::Entry> sends) {
  if (pacing.AddAll(std::move(sends))) return true;
  PostMessageLog(sj(u8"前の送信がまだ終わっていないので、送信しませんでした。"));
  return false;
}

void Ttalk2e::FinishPacedSends() {
  DisplayPacing.RunAllNow();
  LiveInputPacing.RunAllNow();
}

void Ttalk2e::SendToMembers(net::UdpServer& server, int port, const std::string& data, const char* tag) {
  ForEachEnabledMember(tag, [&](int, const MemberSlot& member) {
    server.SendBuffer(member.Address->Text(), static_cast<uint16_t>(port), data);
  });
}

void Ttalk2e::BroadcastOnChannel(net::UdpServer& server, int port, const std::string& data, const char* tag) {
  const std::string own = Edit35->Text();
  if (CheckIpAddress(own) != 0) {
    PostMessageLog(sj(u8"自分のＩＰアドレスが間違っています。"));
    return;
  }
  SendReported(server, ClassfulBroadcastAddress(own), port, data, tag);
}

void Ttalk2e::SendToPalettes(const std::string& text) {
  const std::string data = EncipherIfEnabled(text);
  SendToMemberPalettes(data);
  F_DLL_main->RelaySendPacket("2", "6730", data);
}

void Ttalk2e::PokePartnerProgram(const std::string& message) { F_DLL_main->Edit11->SetText(message); }
