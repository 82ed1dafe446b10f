#pragma once
#include <array>
#include <string>

#include "base/punch_status_table.h"
#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TFip_list : public forms::Form {
public:
  TFip_list(forms::Component* owner, std::string name);

  forms::CheckBox* CheckBox46 = nullptr;  // "2重表示ﾁｪｯｸ"
  forms::CheckBox* CheckBox40 = nullptr;  // "ブリッジする(イーモバイル使用)"
  forms::CheckBox* CheckBox89 = nullptr;  // "逆Ｃ方式ブリッジ係り"
  forms::CheckBox* CheckBox48 = nullptr;  // "リモート接続で通信する。"
  forms::CheckBox* CheckBox57 = nullptr;  // "ﾒﾝﾊﾞﾍﾞｰｼﾞのIPを自動ｾｯﾄする"
  forms::CheckBox* CheckBox94 = nullptr;  // "接続先VPN 192.168.123.＊"
  // The bridge list, one row per member slot: addresses, then names.
  forms::Edit* Edit30 = nullptr;
  forms::Edit* Edit31 = nullptr;
  forms::Edit* Edit32 = nullptr;
  forms::Edit* Edit33 = nullptr;
  forms::Edit* Edit34 = nullptr;
  forms::Edit* Edit35 = nullptr;
  forms::Edit* Edit36 = nullptr;
  forms::Edit* Edit37 = nullptr;
  forms::Edit* Edit38 = nullptr;
  forms::Edit* Edit39 = nullptr;
  forms::Edit* Edit40 = nullptr;
  forms::Edit* Edit41 = nullptr;
  forms::Edit* Edit42 = nullptr;
  forms::Edit* Edit43 = nullptr;
  forms::Edit* Edit44 = nullptr;
  forms::Edit* Edit45 = nullptr;
  forms::RichEdit* RichEdit1 = nullptr;  // double-display check record
  forms::ListBox* ListBox3 = nullptr;  // own addresses
  forms::CheckBox* CheckBox87 = nullptr;  // "⑤消去・通信": LAN send after the input box is emptied
  forms::CheckBox* CheckBox85 = nullptr;  // "⑫追加・ﾓﾆﾀ空白"
  forms::CheckBox* CheckBox73 = nullptr;  // "⑪追加・8人空白"
  forms::CheckBox* CheckBox76 = nullptr;  // "間隔をおく"
  forms::CheckBox* CheckBox16 = nullptr;  // "ﾃﾝﾌﾟﾚｰﾄ前ﾛｰﾙﾓﾆﾀに表示をエコーバックする"
  forms::Timer* Timer1 = nullptr;  // repeats an anti-drop echo once, 100 ms later
  net::UdpServer* IdUDPServer1 = nullptr;  // bridge
  net::UdpServer* IdUDPServer2 = nullptr;  // inquiry
  net::UdpServer* IdUDPServer3 = nullptr;  // bridge eight-person monitor, "1ch" only
  net::UdpServer* IdUDPServer4 = nullptr;  // bridge
  net::UdpServer* IdUDPServer5 = nullptr;  // bridge
  net::UdpServer* IdUDPServer6 = nullptr;  // bridge
  net::UdpServer* IdUDPServer7 = nullptr;  // bridge
  net::UdpServer* IdUDPServer8 = nullptr;  // bridge
  net::UdpServer* IdUDPServer9 = nullptr;  // bridge
  net::UdpServer* IdUDPServer10 = nullptr;  // bridge
  net::UdpServer* IdUDPServer11 = nullptr;  // bridge
  net::UdpServer* IdUDPServer12 = nullptr;  // bridge
  net::UdpServer* IdUDPServer13 = nullptr;  // bridge
  net::UdpServer* IdUDPServer14 = nullptr;  // echo-back, inactive until the first channel change

  void FormCreate(forms::Component* Sender);
  // The main window's member slot, 0 to 7, whose address edit equals the
  // address; kNoMemberSlot for none.
  static constexpr int kNoMemberSlot = 8;
  int MemberSlotByIp(const std::string& address) const;
  // Role ports of the inquiry and echo-back servers, set by the port plan.
  int InquiryPort = 0;
  int EchoPort = 0;
  // Display echo-back: what this PC shows, to every enabled member.
  void SendEchoBack(const std::string& text);
  void Timer1Timer(forms::Component* Sender);
  // Display lines to the members reached through the bridge, with their own
  // anti-drop digit (0 to 9) and double send in anti-drop mode.
  int RelaySequenceDigit = 0;
  void RelayDisplayText(const std::string& text);
  void SendDisplayToBridged(const std::string& text);

  // === What the main window's caption senders and receivers read ==============
  forms::CheckBox* CheckBox31 = nullptr;  // "ﾊﾟﾝﾁ記録": receivers mark PunchStatus
  forms::CheckBox* CheckBox42 = nullptr;  // "詳細": a log line for every probe and answer
  forms::CheckBox* CheckBox44 = nullptr;  // "ｲﾝﾀｰﾈｯﾄ固定(下のIPのみ通信)"
  forms::CheckBox* CheckBox47 = nullptr;  // "不整通信ﾁｪｯｸ"
  forms::CheckBox* CheckBox72 = nullptr;  // "⑩追加・表示": a third (and fourth) anti-drop send
  forms::CheckBox* CheckBox74 = nullptr;  // "速く": 10 ms between anti-drop sends
  forms::CheckBox* CheckBox75 = nullptr;  // "このﾊﾟｿｺﾝは表示機"
  forms::CheckBox* CheckBox77 = nullptr;  // "①班内表示": a pause before each member after the first
  forms::CheckBox* CheckBox78 = nullptr;  // "速く": that pause 5 ms
  forms::CheckBox* CheckBox81 = nullptr;  // "ハーフ": no fourth anti-drop send
  // The search-address list (group "探索するＩＰアドレス"), row 1 first.
  std::array<forms::CheckBox*, 8> SearchRowEnables{};
  std::array<forms::Edit*, 8> SearchRowNames{};
  std::array<forms::Edit*, 8> SearchRowAddresses{};
  PunchStatusTable PunchStatus;
  // Raised per member slot when its display server answers a probe.
  std::array<bool, 9> PunchReplyFlags{};

  // 1 when address is in none of the ticked search rows, 0 when it is in one.
  int NotInSearchList(const std::string& address) const {
    for (size_t row = 0; row < SearchRowEnables.size(); ++row)
      if (SearchRowEnables[row]->Checked() && SearchRowAddresses[row]->Text() == address) return 0;
    return 1;
  }
  // The receivers' sender filter: outside the list while the list is fixed.
  bool SenderFilteredOut(const std::string& address) const {
    return CheckBox44->Checked() && NotInSearchList(address) == 1;
  }

private:
  void CreateCaptionNetworkControls();
};

inline TFip_list* Fip_list = nullptr;
