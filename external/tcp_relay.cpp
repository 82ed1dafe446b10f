// Frames to the TCP relay program.
#include <string>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

// Left-aligned in width characters; a longer text is kept whole.
std::string PadRight(const std::string& text, size_t width) {
  // The length is compared first because both sizes are unsigned: width - text.size() would wrap
  // to a huge count for a longer text.
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// An empty field travels as a visible word, since HeaderWords on the receiving side skips blanks
// and would otherwise take the next field in its place.
std::string OrVoid(const std::string& text) { return text.empty() ? "$void$" : text; }

}  // namespace

bool TF_DLL_main::SendToTcpRelay(const std::string& code, const std::string& ownIP, const std::string& host,
                                 const std::string& port, const std::string& data) {
  if (data.size() > kMaxTcpRelayData) {
    talk2e->PostMessageLog(sj(u8"【TCP中継】1024バイト以上なので送りませんでした（") + std::to_string(data.size()) +
                           sj(u8"バイト）"));
    return false;
  }
  const std::string frame = PadRight(code.empty() ? "00" : code, 2) + PadRight(OrVoid(ownIP), 15) +
                            PadRight(OrVoid(host), 15) + PadRight(OrVoid(port), 15) + OrVoid(data);
  if (!DdeClientConv2.PokeDataAsync("DdeServerItem2", frame)) return ReportUnsentTcpRelayFrame(frame);
  // An accepted frame rearms the notice, so the next outage is named once more in the main log.
  TcpRelayFailureNamed = false;
  AddLogLine(*Memo101, sj(u8"【DDE送信】") + frame);
  return true;
}

bool TF_DLL_main::ReportUnsentTcpRelayFrame(const std::string& frame) {
  // The count runs on across outages; a successful send clears only the flag that limits the
  // notice.
  ++TcpRelaySendFailures;
  AddLogLine(*Memo100, sj(u8"【DDE送信失敗】") + std::to_string(TcpRelaySendFailures) + sj(u8"件目 ") + frame);
  if (!TcpRelayFailureNamed)
    talk2e->PostMessageLog(sj(u8"【通信エラー】Hanaso_tcp_ipとのDDE通信がないので送信できません。"
                              u8"送れなかった文はMemo100に件数と共に記録します。"));
  TcpRelayFailureNamed = true;
  return false;
}
