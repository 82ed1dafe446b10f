// The internet window's connection try, which picks this PC's own address
// for VPN and reverse-C bridge operation.
#include <string>
#include <vector>

#include "internet/ip_list.h"
#include "main_window/message_log.h"
#include "main_window/talk2e.h"


// Every own address in list order; only an address other than the one the
// reverse-C keeper was told to find ends the try early.
void TFip_list::TryConnect() {
  // The lines are copied first, so the loop keeps to these addresses even if a step inside it
  // changes ListBox2.
  const std::vector<std::string> addresses = talk2e->ListBox2->Items().Lines();
  for (const std::string& address : addresses) {
    switch (talk2e->ClassifyRemoteAddress(address)) {
      case kVpnSegment:
        // Edit35 is set before ChangeChannel and the remote search, which takes its address from
        // there. With two VPN addresses in the list, the later one remains.
        talk2e->Edit35->SetText(address);
        AddBareLogLine(sj(u8"【接続トライ】【○正常】") + address + sj(u8"をセットした。"));
        AddBareLogLine(sj(u8"【接続トライ】班のメンバ一覧をクリアし「メンバーを探す」ボタンを押した。"));
        talk2e->ChangeChannel();
        if (address == OnSitePcAddress() || CheckBox48->Checked()) {
          AddBareLogLine(sj(u8"【接続トライ】念のため「追加探索」ボタンも押してみる（これは、現場PCとアドレスリスト参加時のみ）"));
          talk2e->SearchMembersRemote(talk2e->Edit35->Text());
        }
        break;
      case kMalformedAddress:
        AddBareLogLine(sj(u8"【接続トライ】【×アドレスがおかしい】") + address);
        break;
      case kEmptyAddress:
        AddBareLogLine(sj(u8"【接続トライ】【×空白のアドレス】"));
        break;
      case kOtherPrivateAddress:
        // SetUpCBridge runs only for the reverse-C keeper. After a success the loop still goes on
        // to the remaining addresses.
        if (CheckBox89->Checked() && !SetUpCBridge(address)) return;
        break;
      case kPublicAddress:
        AddBareLogLine((CheckBox94->Checked() ? sj(u8"【接続トライ】【△123番台ではない】")
                                      : sj(u8"【接続トライ】【△100番台ではない】")) +
               address);
        break;
    }
  }
}

std::string TFip_list::OnSitePcAddress() const { return CheckBox94->Checked() ? "192.168.123.2" : "192.168.100.2"; }

// With CheckBox93 ticked the address must equal the text of Edit77 exactly, and a mismatch returns
// before Edit72 or Edit1 is touched. Without the tick any private address handed in is taken.
bool TFip_list::SetUpCBridge(const std::string& address) {
  AddBareLogLine(sj(u8"【接続トライ】【逆C用ブリッジ時のローカルアドレス(10や192など)】") + address);
  if (CheckBox93->Checked()) {
    AddBareLogLine(sj(u8"【接続トライ】【c方式ﾌﾞﾘｯｼﾞ】IP指定でせットする。") + address);
    if (address != Edit77->Text()) {
      AddBareLogLine(sj(u8"【接続トライ】【c方式ﾌﾞﾘｯｼﾞ】指定したIPではない。"));
      return false;
    }
    AddBareLogLine(sj(u8"【接続トライ】【c方式ﾌﾞﾘｯｼﾞ】指定したIPだった。"));
    Edit72->SetText(Edit77->Text());
  } else {
    AddBareLogLine(sj(u8"【接続トライ】【c方式ﾌﾞﾘｯｼﾞ】アドレスを自動でせットした。") + address);
    Edit72->SetText(address);
  }
  // Both branches have filled Edit72 by now, which this call copies into Edit1.
  StartCBridgeOnVenueAddress();
  return true;
}
