#pragma once
// The part of the internet window that the caption core and the feature
// folders below the internet one read and drive: the option boxes of the
// bridge, remote and anti-drop modes, the own global address, the bridge
// servers they send from and the punch records. The internet window's form
// derives from it; its form descriptions create these controls.
#include <array>
#include <string>

#include "base/punch_status_table.h"
#include "main_window/window_part.h"
#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TFip_listShared;
// The internet window as the folders below it see it; set when its form is made.
inline TFip_listShared* Fip_listShared = nullptr;

class TFip_listShared : public WindowPart<TFip_listShared, Fip_listShared> {
public:
  TFip_listShared(forms::Component* owner, std::string name) : WindowPart(this, owner, std::move(name)) {}

  forms::CheckBox* CheckBox45 = nullptr;  // "全パンチ"
  forms::CheckBox* CheckBox67 = nullptr;  // "ﾘﾓｰﾄ時の自動IP読込・ﾒﾝﾊﾞ探索"
  forms::CheckBox* CheckBox82 = nullptr;  // "②班内8人"
  forms::CheckBox* CheckBox83 = nullptr;  // "ゆっくり1"
  forms::CheckBox* CheckBox84 = nullptr;  // "ゆっくり2"
  forms::CheckBox* CheckBox95 = nullptr;  // "IP50探索"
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
  net::UdpServer* IdUDPServer5 = nullptr;  // bridge
  net::UdpServer* IdUDPServer6 = nullptr;  // bridge
  net::UdpServer* IdUDPServer7 = nullptr;  // bridge
  net::UdpServer* IdUDPServer8 = nullptr;  // bridge
  net::UdpServer* IdUDPServer9 = nullptr;  // bridge
  net::UdpServer* IdUDPServer11 = nullptr;  // bridge
  net::UdpServer* IdUDPServer12 = nullptr;  // bridge

  // A copy of text with every byte a screen cannot show replaced by "@":
  // below 0x20, above 0xFC, and 0x80 or 0xA0 that is not the second byte of
  // a double-byte character. When it replaced any, one line with the start of
  // the replaced text goes to the message log window, without separator or
  // time: a hostile datagram costs the log a short line, not its own size.
  static std::string SanitizeText(std::string text);
  static constexpr size_t kSanitizeNoticeTextBytes = 64;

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

  forms::Edit* Edit1 = nullptr;           // own global address (group "グローバルＩＰアドレス")
  forms::Edit* Edit72 = nullptr;          // the reverse-C keeper's venue address
  forms::CheckBox* CheckBox41 = nullptr;  // "定期的なパンチ"
  forms::CheckBox* CheckBox91 = nullptr;  // "VPN入力者側(自分のIP枠)"
  forms::CheckBox* CheckBox92 = nullptr;  // "表示機側(ｸﾞﾛｰﾊﾞﾙIP枠)"
  forms::CheckBox* CheckBox93 = nullptr;  // "表示機側IPをIP枠で指定する"
  forms::GroupBox* GroupBox5 = nullptr;   // "在宅入力(インターネットで通信)"
  forms::GroupBox* GroupBox21 = nullptr;  // "ブリッジ(LANとｲﾝﾀﾈｯﾄで通信する)"
  forms::GroupBox* GroupBox15 = nullptr;  // "オンライン・アドレスリスト" (通信)
  forms::ComboBox* ComboBox2 = nullptr;   // the remote room
  // The camera page's controls that the global address lookup and the webcam plug-ins use.
  forms::CheckBox* CheckBox28 = nullptr;  // "web_LANを遠隔操作"
  forms::Edit* Edit70 = nullptr;          // the range the webcam_rcv window reported
  forms::CheckBox* CheckBox14 = nullptr;  // "８人ﾓﾆﾀをﾒﾝﾊﾞのﾌﾞﾘｯｼﾞ8人ﾓﾆﾀにを転送する"
};
