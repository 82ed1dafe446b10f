// Codes 68 and 71 of the numbered remote commands: the start-up settings file
// saved from afar, and the own address read again with remote mode following
// a second later (Timer6).
#include <string>
#include <vector>

#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "peer_command/numeric_command_table.h"
#include "platform/text/cp932.h"

namespace {

constexpr int kRemoteModeDelayMs = 1000;

// Answered once the file is written, or with the failure.
void SaveStartupSettings(TFip_list& window, const PeerCommandDatagram& command, bool throughBridge) {
  const bool saved = talk2e->SaveStartupSettingsFile(talk2e->ProgramFolder + sj(u8"自動読込表示設定.dp9"));
  window.SendAnswer(saved ? sj(u8"【応答】【⑫★「起動時設定保存」ﾎﾀﾞﾝを押す】") : sj(u8"【応答】【⑫★「起動時設定保存」に失敗した】"),
                    throughBridge, command.Field[3]);
}

// The answers for one own address; true for an address of the VPN segment,
// which becomes the address this PC works on.
bool AnswerOwnAddress(TFip_list& window, const std::string& address, bool throughBridge, const std::string& replyTo) {
  switch (talk2e->ClassifyRemoteAddress(address)) {
    case 0:
      talk2e->Edit35->SetText(address);
      for (const std::string& answer :
           {sj(u8"【○正常】") + address + sj(u8"を検出した。"),
            sj(u8"【応答】この後、検出したIPアドレスでHanasoの通信をリセットします。"),
            sj(u8"【応答】一度、メンバーをクリアし入力班から外れます。"), sj(u8"【応答】その後「メンバーを探す」ボタンを押します。")})
        window.SendAnswer(answer, throughBridge, replyTo);
      return true;
    case 1: window.SendAnswer(sj(u8"【×アドレスがおかしい】") + address, throughBridge, replyTo); return false;
    case 2: window.SendAnswer(sj(u8"【×空白のアドレス】"), throughBridge, replyTo); return false;
    case 3: window.SendAnswer(sj(u8"【△100番台ではない】") + address, throughBridge, replyTo); return false;
    default: return false;
  }
}

void ReloadOwnAddress(TFip_list& window, const PeerCommandDatagram& command, bool throughBridge) {
  talk2e->ReadOwnAddresses();
  talk2e->ReadAutoLoadHostName();
  talk2e->LogAddressReload(sj(u8"◆⑮遠隔操作で「IＰアドレスの読み込み」ボタンを押した。"));
  // A copy: the list may change while the answers go out.
  const std::vector<std::string> addresses = talk2e->ListBox2->Items().Lines();
  for (const std::string& address : addresses)
    if (AnswerOwnAddress(window, address, throughBridge, command.Field[3]) && window.Timer6->Interval() == 0)
      window.Timer6->SetInterval(kRemoteModeDelayMs);
  talk2e->ListBox2->SetVisible(false);
  talk2e->Button39->SetVisible(true);
}

}  // namespace

void AddOwnSettingsCommands(NumericCommandTable& table) {
  table[68] = {sj(u8"⑫★「起動時設定保存」ﾎﾀﾞﾝを押すの遠隔操作命令を受信した："), 0, {}, SaveStartupSettings};
  table[71] = {sj(u8"⑮「IP再読込・100番台セット」の遠隔操作命令を受信した："), 0,
               sj(u8"【応答】【⑮「IP再読込・100番台セット」】"), ReloadOwnAddress};
}

// Once, a second after code 71 found a VPN address: remote mode, and every
// endpoint moved to that address.
void TFip_list::Timer6Timer(forms::Component*) {
  Timer6->SetInterval(0);
  CheckBox48->SetChecked(true);
  talk2e->ChangeChannel();
}
