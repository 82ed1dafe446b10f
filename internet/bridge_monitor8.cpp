// The bridge eight-person monitor: the eight-person monitor of one LAN to the
// members beyond its bridge, the boxes that receive it, their forwarding to
// the own LAN and their copy into the own eight-person monitor.
#include <optional>
#include <string_view>

#include "base/member_slots.h"
#include "input/up_down_fields.h"
#include "internet/ip_list.h"
#include "lan/receive_pattern.h"
#include "main_window/talk2e.h"
#include "platform/text/numbers.h"
#include "side_channels/moni8_9i.h"

namespace {

// Every bridge monitor datagram goes to this port, whatever the channel.
constexpr int kBridgeMonitorPort = 6714;
// Receivers drop datagrams of 1024 bytes or more.
constexpr size_t kBridgeMonitorLimit = 1023;
constexpr int kRows = 8;
// Codes of a row's text are its number; codes of its name are ten more.
constexpr int kNameCodeOffset = 10;

bool IsRow(int row) { return row >= 1 && row <= kRows; }

// The number an edit holds when it names a row; nullopt otherwise.
std::optional<int> RowIn(const forms::Edit& edit) {
  const std::optional<int> row = text::ParseDigits(edit.Text(), 1);
  if (row && IsRow(*row)) return row;
  return std::nullopt;
}

}  // namespace

void TFip_list::CreateBridgeMonitorRoutes() {
  // Both servers log and answer probes alike; only the tag of a failed answer tells them apart.
  auto route = [this](net::UdpServer* server, const char* tag) {
    auto made = NewRoute(server, kBridgeMonitorPort, {SizeLimit(kBridgeMonitorLimit)}, u8"", tag);
    made->ProbeLabel = sj(u8"⑪ブリッジ8人モニタ6714■BRGパンチ■");
    made->AnswerLabel = sj(u8"⑪ブリッジ8人モニタ6714■BRG応答■");
    made->Parse = [this](const std::string& text, const std::string&) { HandleBridgeMonitor8(text); };
    return made;
  };
  BridgeMonitorLanRoute = route(IdUDPServer3, "ip37");
  BridgeMonitorInternetRoute = route(IdUDPServer13, "ip38");
  IdUDPServer3->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peerIP,
                                   uint16_t peerPort) { IdUDPServer3UDPRead(server, data, peerIP, peerPort); };
  IdUDPServer13->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peerIP,
                                    uint16_t peerPort) { IdUDPServer13UDPRead(server, data, peerIP, peerPort); };
}

void TFip_list::IdUDPServer3UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*BridgeMonitorLanRoute, data, peerIP);
}

void TFip_list::IdUDPServer13UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*BridgeMonitorInternetRoute, data, peerIP);
}

void TFip_list::SendMonitor8ToMembers(const std::string& text, bool toBridged) {
  talk2e->ForEachEnabledMember("ip39", [&](int, const MemberSlot& member) {
    const bool bridged = member.Bridge && member.Bridge->Checked();
    if (bridged && !toBridged) return;
    net::UdpServer* server = bridged ? IdUDPServer13 : IdUDPServer3;
    server->SendBuffer(member.Address->Text(), kBridgeMonitorPort, text);
  });
}

void TFip_list::HandleBridgeMonitor8(const std::string& text) {
  if (text.size() < 2) return;
  const std::optional<int> code = text::ParseDigits(std::string_view(text).substr(0, 2), 2);
  if (!code) return;
  const std::string payload = text.substr(2);
  if (IsRow(*code)) {
    BridgeMonitorBoxes[static_cast<size_t>(*code - 1)].Text->SetText(payload);
  } else if (IsRow(*code - kNameCodeOffset)) {
    BridgeMonitorBoxes[static_cast<size_t>(*code - kNameCodeOffset - 1)].Name->SetText(payload);
  }
}

void TFip_list::ShowBridgedPane(int row, const std::string& text, const std::string& name) {
  if (!IsRow(row)) return;
  const auto at = static_cast<size_t>(row - 1);
  Fmoni8_9i->Panes()[at]->SetText(text);
  Fmoni8_9i->NameBoxes()[at]->SetText(name);
}

void TFip_list::BridgeMonitorBoxChange(size_t row) {
  const BridgeMonitorBox& box = BridgeMonitorBoxes[row];
  const std::string text = box.Text->Text();
  if (CheckBox13->Checked()) {
    // A box shifted past the last row is not passed on: it would take that row's code.
    if (const std::optional<int> start = RowIn(*Edit9)) {
      const int shifted = *start + static_cast<int>(row);
      if (IsRow(shifted)) SendMonitor8ToMembers("0" + std::to_string(shifted) + text, false);
    }
  }
  if (box.Copy->Checked()) {
    if (const std::optional<int> target = RowIn(*box.Target)) ShowBridgedPane(*target, text, box.Name->Text());
  }
}

void TFip_list::BridgeMonitorTargetChange(size_t row) { BridgeMonitorBoxes[row].Copy->SetChecked(false); }

void TFip_list::RequireBridging(forms::CheckBox& box) {
  if (!box.Checked() || CheckBox40->Checked()) return;
  talk2e->PostMessageLog(sj(u8"ブリッジするのチェックが入っていません。"));
  box.SetChecked(false);
}

void TFip_list::CheckBox13Click(forms::Component*) { RequireBridging(*CheckBox13); }
void TFip_list::CheckBox14Click(forms::Component*) { RequireBridging(*CheckBox14); }

void TFip_list::Edit9Change(forms::Component*) { FollowEdit(*Edit9, *UpDown1); }
void TFip_list::UpDown1Click(forms::Component*) { Edit9->SetText(std::to_string(UpDown1->Position())); }

void TFip_list::RichEdit3Change(forms::Component*) { BridgeMonitorBoxChange(0); }
void TFip_list::RichEdit4Change(forms::Component*) { BridgeMonitorBoxChange(1); }
void TFip_list::RichEdit5Change(forms::Component*) { BridgeMonitorBoxChange(2); }
void TFip_list::RichEdit6Change(forms::Component*) { BridgeMonitorBoxChange(3); }
void TFip_list::RichEdit7Change(forms::Component*) { BridgeMonitorBoxChange(4); }
void TFip_list::RichEdit8Change(forms::Component*) { BridgeMonitorBoxChange(5); }
void TFip_list::RichEdit9Change(forms::Component*) { BridgeMonitorBoxChange(6); }
void TFip_list::RichEdit10Change(forms::Component*) { BridgeMonitorBoxChange(7); }

void TFip_list::Edit10Change(forms::Component*) { BridgeMonitorTargetChange(0); }
void TFip_list::Edit11Change(forms::Component*) { BridgeMonitorTargetChange(1); }
void TFip_list::Edit46Change(forms::Component*) { BridgeMonitorTargetChange(2); }
void TFip_list::Edit47Change(forms::Component*) { BridgeMonitorTargetChange(3); }
void TFip_list::Edit48Change(forms::Component*) { BridgeMonitorTargetChange(4); }
void TFip_list::Edit49Change(forms::Component*) { BridgeMonitorTargetChange(5); }
void TFip_list::Edit50Change(forms::Component*) { BridgeMonitorTargetChange(6); }
void TFip_list::Edit51Change(forms::Component*) { BridgeMonitorTargetChange(7); }
