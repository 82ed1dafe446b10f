// The channel change, which starts the input team anew on another block of
// ports, and the own-address list that ends in it.
#include <string>
#include <utility>

#include "base/notice_text.h"
#include "external/dll_main.h"
#include "main_window/ip_list_shared.h"
#include "main_window/message_log.h"
#include "main_window/talk2e.h"
#include "main_window/wa_stop_moni.h"
#include "main_window/window_lists.h"
#include "platform/loop/event_loop.h"
#include "platform/text/cp932.h"
#include "platform/text/datetime.h"

namespace {

// The list's entry when the PC has no IPv4 address; no address to bind.
const char8_t* const kNoAddressEntry = u8"0 またはDHCPサーバ";

// The address list's colour in place of red while the display is keyed on its background.
constexpr gfx::Color kChromaKeyListColour = gfx::RGB(253, 65, 2);


// The windows that show the channel number in front of their caption.
void RetitleOtherWindows(const std::string& n) {
  const std::pair<forms::Form*, const char8_t*> windows[] = {
      {Fwa_stop_moni, u8" : ワ停止モニター"},
  };
  for (const auto& [window, caption] : windows)
    if (window) window->SetCaption(n + sj(caption));
  for (const ChannelCaption& entry : ChannelCaptionedWindows()) entry.window->SetCaption(n + sj(entry.caption));
}

}  // namespace

int Ttalk2e::ChangeChannel() {
  if (F_DLL_main->JuliusBridgeStarted) {
    PostMessageLog(sj(u8"Julius2Hanasoを起動した後はチャンネルを変えられません。"));
    // The selector goes back to the channel the endpoints are on.
    RestoringChannel = true;
    ComboBox2->SetItemIndex(ChannelIndexInUse);
    RestoringChannel = false;
    return 1;
  }
  CancelMemberScan();
  if (CheckIpAddress(Edit35->Text()) != 0) return 0;
  LeaveInputTeam();
  ShowChannelInCaptions();
  if (StartupComplete) {
    if (Fip_listShared->CheckBox89->Checked())
      AddBareLogLine(sj(u8"【chanel_change】逆Cブリッジ係なので「ブリッジする」チェックを外さなかった。"));
    else
      Fip_listShared->CheckBox40->SetChecked(false);
  }
  RebindAllEndpoints();
  // The rebind stopped the bridge servers; a bridge that stays on binds them again.
  if (Fip_listShared->CheckBox40->Checked() && OnRebindBridgeServers) OnRebindBridgeServers();
  ChannelIndexInUse = ComboBox2->ItemIndex();
  SearchMembers();
  return 0;
}

void Ttalk2e::LeaveInputTeam() {
  StartOverWithoutPartner();
  SendLeaveNotice();
  CheckBox6->SetChecked(false);
  ClearMemberSlots();
}

// A selector text that names no channel gives the number 0.
void Ttalk2e::ShowChannelInCaptions() {
  const std::string n = std::to_string(ComboBox2->ItemIndex() + 1);
  CaptionBases[kPlainMainCaption] = n + sj(u8"：") + CaptionBases[kChannelBaseMainCaption];
  CaptionBases[kPlainSubInputCaption] = n + " : " + CaptionBases[kChannelBaseSubInputCaption];
  ShowPlainCaptions();
  RetitleOtherWindows(n);
}

void Ttalk2e::ComboBox2Change(forms::Component*) {
  if (!RestoringChannel) ChangeChannel();
}

void Ttalk2e::ListBox2Click(forms::Component*) {
  const int chosen = ListBox2->ItemIndex();
  if (chosen < 0) return;
  const std::string address = ListBox2->Items()[chosen];
  // Binding every endpoint to it would only move them to the edit's fallback.
  if (address == sj(kNoAddressEntry)) return;
  Edit35->SetText(address);
  ListBox2->SetVisible(false);
  Button39->SetVisible(true);
  ChangeChannel();
  if (Fip_listShared->CheckBox89->Checked()) {
    if (OnTryConnect) OnTryConnect(0);
  } else if (ListBox2->Items().Count() > 1) {
    Fip_listShared->Edit72->SetText(ListBox2->Items()[chosen == 0 ? 1 : 0]);
  }
  if (DisplayOnlyEdition()) {
    GroupBox26->SetVisible(true);
    forms::ShowMessage(sj(u8"  今開いている「パートナー」ページで以下の3つをお願いします。"));
  }
}

void Ttalk2e::LogAddressReload(const std::string& cause) {
  AddBareLogLine("-------------------");
  AddBareLogLine(text::FormatLongTime(evloop::Current().LocalTime()));
  AddBareLogLine(cause);
  const text::Strings& addresses = ListBox2->Items();
  if (addresses.Count() >= 2)
    AddBareLogLine(sj(u8"■複数ﾈｯﾄﾜｰｸ接続：") + addresses[0] + sj(u8"：") + addresses[1]);
  else
    AddBareLogLine(sj(u8"□単独ﾈｯﾄﾜｰｸ接続：") + (addresses.Count() == 1 ? addresses[0] : std::string()));
}

void Ttalk2e::Button39Click(forms::Component*) {
  ReadOwnAddresses();
  ReadAutoLoadHostName();
  LogAddressReload(sj(u8"◆「IＰアドレスの読み込み」ボタンを押した。"));
  if (Fip_listShared->CheckBox89->Checked())
    for (forms::CheckBox* box : {Fip_listShared->CheckBox93, Fip_listShared->CheckBox40, Fip_listShared->CheckBox91,
                                 Fip_listShared->CheckBox92})
      box->SetChecked(false);
  if (CheckBox_9s_10->Checked() && ListBox2->Color() == gfx::kRed) ListBox2->SetColor(kChromaKeyListColour);
}
