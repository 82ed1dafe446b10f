// Correction blocks: the lines of a corrected screen or of a prepared group,
// one datagram each on the correction port, held by each member until a
// closing line shows or drops them; and the palette texts fanned out to the
// members' confirmation palettes.
#include <string>

#include "external/dll_main.h"
#include "lan/receive_pattern.h"
#include "main_window/feature_controls.h"
#include "main_window/karaoke_shared.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

// Closing lines: a screen block shows a screenful of empty lines and then
// the held lines; a group shows them as one page; an abort drops them.
const std::string& ScreenBlockEnd() {
  static const std::string line = sj(u8"＜エラー＞行数違い！");
  return line;
}
constexpr const char* kGroupEnd = "`@";
constexpr const char* kAbort = "`*";

// Held lines beyond this are a block that never closes.
constexpr int kMaxHeldLines = 1000;

}  // namespace

void Ttalk2e::SendCorrectionLine(const std::string& line) {
  if (CheckBox32->Checked() && line != ScreenBlockEnd())
    RichEdit3->Lines().Add(ReceivedRecordLine(sj(u8"自分"), sj(u8"（送修正）") + line));
  const std::string data = EncipherIfEnabled(line);
  SendCorrectionToMembers(data);
  F_DLL_main->RelaySendPacket("2", "6713", data);
}

void Ttalk2e::SendCorrectionToMembers(const std::string& line) {
  if (TcpRelayMode()) return SendMonitorChannel(kAllMembers, CorrectionPort, line);
  SendToMembers(*IdUDPServer2, CorrectionPort, line, "4");
}

void Ttalk2e::IdUDPServer3UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*CorrectionRoute, data, peerIP);
}

void Ttalk2e::ProcessCorrectionText(const std::string& sender, const std::string& line) {
  const std::optional<std::string> text = ReceivedText(line, sender);
  if (text && !TcpRelayMode()) ApplyCorrectionLine(sender, *text);
}

void Ttalk2e::ApplyCorrectionLine(const std::string& sender, const std::string& line) {
  text::Strings& held = Memo3->Lines();
  const bool closing = line == kAbort || line == kGroupEnd || line == ScreenBlockEnd();
  if (!closing && held.Count() >= kMaxHeldLines) {
    held.Clear();
    PostMessageLog(sj(u8"修正通信の行が") + std::to_string(kMaxHeldLines) +
                   sj(u8"行を超えても終わらないので、受信中の修正ブロックを捨てました。送信元:") + sender);
  }
  held.Add(line);
  if (line != ScreenBlockEnd()) {
    if (CheckBox32->Checked()) {
      const char8_t* tag = TemplatePreroll().CheckBox17->Checked() ? u8"（ﾛｰﾙ1ｽﾗｲﾄﾞ風）" : u8"（送修正）";
      RichEdit3->Lines().Add(ReceivedRecordLine(sender, sj(tag) + line));
    }
    if (FkaraokeShared->CheckBox1->Checked())
      FkaraokeShared->AddPrerollRecord(
          ReceivedRecordLine(sender, sj(u8"（送修正）カラオケ前ロールでは修正不可！") + line));
  }
  if (line == kAbort) {
    held.Clear();
  } else if (line == kGroupEnd) {
    ShowCorrectedPage();
  } else if (line == ScreenBlockEnd()) {
    AppendHeldCorrectionPage();
    JumpDisplayToNewest();
  }
  ResetLineState();
}

void Ttalk2e::SendToMemberPalettes(const std::string& text) {
  // The palettes listen on the port their own server is bound to.
  net::UdpServer& palette = *CorrectionPalette().IdUDPServer1;
  SendToMembers(palette, palette.DefaultPort, text, "34");
}
