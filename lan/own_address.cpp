// The own PC name and IPv4 addresses, the one address check, the address
// classes and the partner-page options that name networks.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/dotted_address.h"
#include "base/notice_text.h"
#include "base/udp_port_plan.h"
#include "lan/endpoint_binding.h"
#include "main_window/ip_list_shared.h"
#include "main_window/talk2e.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"

namespace {

void ShowAddressChoiceList(Ttalk2e& w) {
  w.Button39->SetVisible(false);
  w.ListBox2->SetVisible(true);
  w.ListBox2->SetColor(gfx::kRed);
}

// Every datagram that carries the PC name holds it in a field of 99 bytes.
constexpr size_t kMaxPcNameBytes = 99;

// The fields of a text split at every ".", as written.
std::vector<std::string> TextFields(const std::string& address) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t dot; (dot = address.find('.', start)) != std::string::npos; start = dot + 1)
    fields.push_back(address.substr(start, dot - start));
  fields.push_back(address.substr(start));
  return fields;
}

// The leading decimal digits of a field, 0 without any.
int LeadingNumber(const std::string& field) {
  int value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') break;
    value = std::min(value * 10 + (c - '0'), kDottedFieldTooLarge);
  }
  return value;
}

// The address classes of remote networks; vpnClass is what the selected VPN
// segment gives.
int ClassifyAddress(const std::string& address, int vpnClass) {
  const DottedFields fields = SplitDotted(address);
  if (fields.Error != 0) return fields.Error;
  const auto& f = fields.Value;
  const bool vpn123 = Fip_listShared->CheckBox94->Checked();
  if (f[0] == 192 && f[1] == 168 && f[2] == (vpn123 ? 123 : 100)) return vpn123 ? vpnClass : 0;
  if (f[0] == 127) return 1;
  if (f[0] == 10 || (f[0] == 172 && f[1] >= 16 && f[1] <= 31) || (f[0] == 192 && f[1] == 168)) return 3;
  if (f[0] >= 1 && f[0] <= 255 && f[1] <= 255 && f[2] <= 255 && f[3] <= 255) return 4;
  return 1;
}

// The system's address tools have no Linux counterpart; the addresses of
// this PC are shown in the message log instead.
void ShowAddressSettings(Ttalk2e& w) {
  const std::optional<std::string> output = sys::ProgramOutput("ip", {"-4", "address"});
  if (!output) {
    w.PostMessageLog(sj(u8"ipコマンドが見つかりません。"));
    return;
  }
  w.PostMessageLog(QuotedText(text::FromUtf8(*output)));
}

}  // namespace

int Ttalk2e::ReadOwnAddresses() {
  const sys::HostAddresses host = sys::ReadHostAddresses();
  if (host.HostName.empty()) return 0;
  Edit30->SetText(text::FromUtf8(host.HostName));
  // A failed look-up leaves the addresses and the re-read button as they are.
  if (host.LookupFailed) return 0;
  if (host.IPv4.empty()) {
    ShowAddressChoiceList(*this);
    ListBox2->Items().Clear();
    ListBox2->Items().Add(sj(u8"0 またはDHCPサーバ"));
    return 0;
  }
  Edit35->SetText(host.IPv4.front());
  ListBox2->Items().Clear();
  if (StartupComplete) Fip_listShared->ListBox3->Items().Clear();
  for (const std::string& address : host.IPv4) {
    ListBox2->Items().Add(address);
    if (StartupComplete) Fip_listShared->ListBox3->Items().Add(address);
  }
  if (ListBox2->Items().Count() > 1) ShowAddressChoiceList(*this);
  return 0;
}

int Ttalk2e::CheckIpAddress(const std::string& address) const {
  const DottedFields fields = SplitDotted(address);
  if (fields.Error != 0) return fields.Error;
  const auto& f = fields.Value;
  const bool firstValid = (f[0] >= 1 && f[0] <= 126) || (f[0] >= 128 && f[0] <= 255);
  return firstValid && f[1] <= 255 && f[2] <= 255 && f[3] <= 255 ? 0 : 1;
}

int Ttalk2e::ClassifyRemoteAddress(const std::string& address) const { return ClassifyAddress(address, 0); }

int Ttalk2e::ClassifyVpnAddress(const std::string& address) const {
  return ClassifyAddress(address, kSelectedVpnSegment);
}

void Ttalk2e::KeepVpnSegmentWithOwnAddress() {
  Fip_listShared->CheckBox94->SetChecked(ClassifyVpnAddress(Edit35->Text()) == kSelectedVpnSegment);
}

// Compared as written: "0255" is no broadcast field.
int Ttalk2e::IsUnicastAddress(const std::string& address) const {
  std::vector<std::string> fields = TextFields(address);
  fields.resize(std::max<size_t>(fields.size(), 4));
  const int first = LeadingNumber(fields[0]);
  if (first >= 192 && fields[3] == "255") return 0;
  if (first >= 128 && fields[2] == "255" && fields[3] == "255") return 0;
  if (fields[1] == "255" && fields[2] == "255" && fields[3] == "255") return 0;
  return 1;
}

void Ttalk2e::Edit35Change(forms::Component*) {
  // "クラス標準のサブネットマスクではない時" sends to 255.255.255.255, also from
  // servers still bound to every address: it leaves where the own address is.
  net::SetLimitedBroadcastSource(CheckIpAddress(Edit35->Text()) == 0 ? Edit35->Text() : "");
  if (!StartupComplete) return;
  if (CheckIpAddress(Edit35->Text()) != 0) {
    Edit35->SetText("10.14.1.1");
    PostMessageLog(NoticeText({u8"入力したＩＰアドレスが間違っていたので", u8"１０．１４．１．１に書き換えました。",
                               u8"このままでは、他のＨａｎａｓｏと通信できません。"}));
  }
  if (Fip_listShared->CheckBox48->Checked()) KeepVpnSegmentWithOwnAddress();
}

// A "," would shift the later fields of every datagram that carries the name.
void Ttalk2e::Edit30Change(forms::Component*) {
  const std::string& name = Edit30->Text();
  if (name.find(',') == std::string::npos && name.size() <= kMaxPcNameBytes) {
    AcceptedOwnName = name;
    OwnNameChanged = true;
    return;
  }
  Edit30->SetText(AcceptedOwnName);
  PostMessageLog(NoticeText({u8"「自分のパソコン」の「名前」には「,」を使えません。",
                             u8"また、名前は半角99文字（全角49文字）までです。"}));
}

void Ttalk2e::Edit30Exit(forms::Component*) {
  if (OwnNameChanged && StartupComplete)
    PostMessageLog(NoticeText({u8"「自分のパソコン」の「名前」を変えた時は、",
                               u8"「お休み」ボタンを押してから「メンバーを探す」ボタンを押してください。"}));
  OwnNameChanged = false;
}

void Ttalk2e::Edit98Change(forms::Component*) { CheckBox71->SetChecked(false); }

void Ttalk2e::CheckBox71Click(forms::Component*) {
  if (!CheckBox71->Checked()) {
    CheckBox72->SetChecked(false);
    return;
  }
  const char8_t* const ordinals[] = {u8"１番目", u8"２番目", u8"３番目"};
  forms::Edit* const networks[] = {Edit98, Edit99, Edit100};
  for (int i = 0; i < 3; ++i) {
    const std::string address = networks[i]->Text();
    if (address.empty() || CheckIpAddress(address) == 0) continue;
    PostOptionNotice(sj(ordinals[i]) + NoticeText({u8"のＩＰアドレスが間違っています。",
                                                   u8"アドレスは、半角で「192.168.100.123」の様に入力します。"}));
    // Emptying it unticks this box again through the edit's change handler.
    networks[i]->SetText("");
    return;
  }
  PostOptionNotice(NoticeText({u8"チェックを入れるとＶＰＮルーターなどを使って遠隔地から入力ができます。",
                               u8"下の枠に遠隔地のネットワークのＩＰアドレスを入れてください。"}));
}

void Ttalk2e::CheckBox72Click(forms::Component*) {
  if (!CheckBox72->Checked()) return;
  PostOptionNotice(NoticeText({u8"チェックを入れると下の枠のＩＰアドレスそのものを探しに行きます。",
                               u8"ネットワーク全体には探しに行きません。"}));
  CheckBox71->SetChecked(true);
}

void Ttalk2e::CheckBox86Click(forms::Component*) {
  if (CheckBox86->Checked()) {
    PostOptionNotice(NoticeText({u8"「クラス標準のサブネットマスクではない時(ＣＩＤＲ、可変長サブネットマスク）」のチェックを入れました。",
                                 u8"全体への送信は255.255.255.255宛てになります。"}));
    return;
  }
  if (!StartupComplete || CheckIpAddress(Edit35->Text()) != 0) return;
  // The search ports go back to binding the own address.
  const int base = UdpPortPlan::BasePort(ComboBox2->ItemIndex());
  BroadcastSearchPort = base + 22;
  try {
    BindEndpoint(*IdUDPServer8, Edit35->Text(), BroadcastSearchPort);
  } catch (const net::SocketError&) {
    PostMessageLog(sj(u8"【通信エラー】【Bindings3x】6722ポートリセット"));
  }
  SearchAnswerPort = base + 18;
  try {
    BindEndpoint(*IdUDPServer6, Edit35->Text(), SearchAnswerPort);
  } catch (const net::SocketError&) {
    PostMessageLog(sj(u8"【通信エラー】【Bindings3x】6718ポートリセット"));
  }
}

void Ttalk2e::Button36Click(forms::Component*) {
  PostMessageLog(NoticeText({u8"winipcfg.exeは、Windows95,98,MeでＩＰアドレスを表示します。",
                             u8"このパソコンのＩＰアドレスをメッセージに表示します。"}));
  ShowAddressSettings(*this);
}

void Ttalk2e::Button38Click(forms::Component*) {
  PostMessageLog(NoticeText({u8"ipconfig.exeは、Windows2000,XPでＩＰアドレスを表示します。",
                             u8"このパソコンのＩＰアドレスをメッセージに表示します。"}));
  ShowAddressSettings(*this);
}
