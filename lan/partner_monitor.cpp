// The partner monitor channel: the partner's live input on the monitor line,
// and the settings blocks the partner pushes, collected in Memo1 and applied
// at their end. Also the two switches that concern the monitors of others.
#include <algorithm>
#include <optional>
#include <string>

#include "base/notice_text.h"
#include "base/settings_text.h"
#include "external/dll_main.h"
#include "lan/receive_pattern.h"
#include "main_window/ip_list_shared.h"
#include "main_window/talk2e.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"
#include "platform/text/datetime.h"
#include "platform/text/numbers.h"
#include "settings/lowered_flag.h"

namespace {

// The relay companion's pseudo sender.
constexpr const char* kRelaySender = "10.12.1.100";
// A bridged partner listens at the first channel's monitor port.
constexpr uint16_t kBridgedMonitorPort = 6712;
constexpr int kDefaultClearDelayMs = 500;
constexpr int kTwoTypistsLayout = 2;
constexpr size_t kSettingsPrefixLength = 5;

bool IsSettingsText(const std::string& text) { return text.starts_with("$set$") || text == "$end$"; }

// The LAN cipher's pass phrase never reaches a record or the message log.
constexpr int kPassPhraseKey = 807;

// A received line as it is recorded: the pass phrase's line without its value.
std::string RecordedSettingsText(const std::string& text) {
  const std::optional<SettingsLine> line =
      text.starts_with("$set$") ? ParseSettingsLine(text.substr(kSettingsPrefixLength)) : std::nullopt;
  if (!line || line->key != kPassPhraseKey) return text;
  return text.substr(0, text.find(':') + 1) + sj(u8"（パスワードは記録しない）");
}

}  // namespace

void Ttalk2e::SendToPartner(const std::string& text, bool overUdp) {
  const bool toRelay = F_DLL_main->RelayOpen() && IsSettingsText(text);
  const std::string data = EncipherIfEnabled(text);
  if (toRelay) F_DLL_main->RelaySendPacket("3", "6756", data);
  if (PartnerSlot == 0) {
    if (!F_DLL_main->RelayOpen()) PostMessageLog(sj(u8"LANのパートナー無しで設定送信しようとした。"));
    return;
  }
  const bool bridged = Fip_listShared->CheckBox40->Checked() && PartnerSlot >= 1 && PartnerSlot <= 8 &&
                       Members[static_cast<size_t>(PartnerSlot - 1)].Bridge->Checked();
  if (!bridged && !overUdp) return SendMonitorChannel(PartnerAddress, MonitorPort, data);
  net::UdpServer& server = bridged ? *Fip_listShared->IdUDPServer5 : *IdUDPServer2;
  try {
    server.SendBuffer(PartnerAddress, bridged ? kBridgedMonitorPort : static_cast<uint16_t>(MonitorPort), data);
  } catch (const net::SocketError&) {
    PostMessageLog(SocketErrorNotice(bridged ? "35" : "35a"));
  }
}

void Ttalk2e::IdUDPServer2UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*MonitorRoute, data, peerIP);
}

void Ttalk2e::ProcessMonitorText(const std::string& received, const std::string& sender) {
  std::optional<std::string> plain = DecipheredReceivedText(received, sender);
  if (!plain) return;
  std::string text = std::move(*plain);
  if (CheckBox57->Checked()) text = NewlinesToMarks(text);
  if (text == "$null$") return RichEdit27->SetText("");
  if (text == "$clear$") return ShowClearMark();
  if (IsSettingsText(text)) return CollectSettingsText(text, sender);
  ShowPartnerInput(text);
}

void Ttalk2e::ShowClearMark() {
  RichEdit27->SetText(Edit66->Text());
  const std::optional<int> ms = text::ParseInt(Edit68->Text());
  Timer4->SetInterval(ms && *ms >= 0 ? *ms : kDefaultClearDelayMs);
}

void Ttalk2e::ShowPartnerInput(const std::string& text) {
  // A clear still pending would blank the new line.
  Timer4->SetInterval(0);
  RichEdit27->SetText(text);
  // The partner program's send box pokes what is written into it.
  if (F_DLL_main->CheckBox15->Checked()) PokePartnerProgram("11" + text);
  if (CheckBox55->Checked()) RichEdit27->SetSelStart(static_cast<int>(RichEdit27->Text().size()));
}

bool Ttalk2e::SettingsSenderAllowed(const std::string& sender) const {
  if (sender == kRelaySender) return F_DLL_main->RelayOpen();
  return PartnerSlot != 0 && sender == PartnerAddress;
}

void Ttalk2e::CollectSettingsText(const std::string& text, const std::string& sender) {
  if (!SettingsSenderAllowed(sender)) {
    AddIrregularEntry(sj(u8"【不整通信-モニター部】パートナー以外から設定を受信した。"), sender);
    return;
  }
  // Lines of an earlier partner never join the new partner's block.
  if (IncomingSettings.Source != sender) {
    Memo1->Lines().Clear();
    IncomingSettings.Overflowed = false;
    IncomingSettings.Source = sender;
  }
  const text::DateTime now = forms::App()->Loop().LocalTime();
  const std::string recorded = RecordedSettingsText(text);
  RichEdit3->Lines().Add(text::FormatShortDate(now) + "-" + text::FormatLongTime(now) + sj(u8":表示設定受信：") +
                         recorded);
  PostMessageLog(sj(u8"表示設定受信：") + recorded);
  if (text == "$end$") return ApplyReceivedSettings();
  if (IncomingSettings.Overflowed) return;
  if (Memo1->Lines().Count() >= kMaxIncomingSettingsLines) {
    Memo1->Lines().Clear();
    IncomingSettings.Overflowed = true;
    PostMessageLog(sj(u8"パートナーからの設定が2000行を越えたので、その設定は使わずに捨てた。"));
    return;
  }
  Memo1->Lines().Add(text);
}

// Applied as a settings file is at start-up: the handlers the keys run ask
// this PC's operator nothing.
void Ttalk2e::ApplyReceivedSettings() {
  Memo5->Lines().Clear();
  if (!IncomingSettings.Overflowed)
    for (const std::string& line : Memo1->Lines().Lines()) Memo5->Lines().Add(line.substr(kSettingsPrefixLength));
  Memo1->Lines().Clear();
  IncomingSettings = {};
  const int lines = std::max(Memo5->Lines().Count() - 1, 0);
  {
    const settings::QuietPass quiet(StartupComplete);
    ApplyPartnerSettingsLines();
  }
  PostMessageLog(sj(u8"パートナーから受信した設定") + std::to_string(lines) + sj(u8"行を反映しました。"));
}

void Ttalk2e::CheckBox112Click(forms::Component*) {
  if (InputLayout == kTwoTypistsLayout) return;
  // Unticking runs this handler again, which posts the notice.
  if (CheckBox112->Checked()) return CheckBox112->SetChecked(false);
  PostOptionNotice(sj(u8"「チーム支援」の「モニター部の上に表示」は2人入力時のみ使用できます。"));
}

void Ttalk2e::CheckBox126Click(forms::Component*) {
  const bool on = CheckBox126->Checked();
  if (on && !Fip_listShared->Visible())
    ShowOptionMessage(sj(u8"「表示エコーバック」チェックを入れると表示部を\n"
                         u8" 入力班全員の「テンプレート前ロールモニター」ウィンドウに送信します。\n"
                         u8" チェックを入れるのは1人のみにしてください。\n"
                         u8" 複数人が入れるとムダな通信が発生します。\n"
                         u8"\n"
                         u8" このチェックは「補W2」ページの「表示落ち連絡」チェックと同じです。"));
  Fip_listShared->CheckBox16->SetChecked(on);
}
