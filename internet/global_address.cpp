// The address-exchange server's addresses, and the PC's global address read
// from the server's echo page.
#include <string>

#include "internet/address_exchange.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace ax = address_exchange;

// The settings are read again at each call. Refused lines are logged, and the settings are
// returned all the same.
ax::ServerSettings TFip_list::ReadServerAddresses() const {
  ax::ServerSettings server = ax::ReadServerSettings(talk2e->ProgramFolder);
  for (const std::string& problem : server.Problems)
    talk2e->PostMessageLog(sj(u8"アドレス交換サーバーの設定を読み飛ばした：") + ax::kServerSettingsFile + " " + problem);
  return server;
}

// Edit1 changes only after the reply arrived, an address was extracted and CheckIpAddress gave 0;
// any failure before that leaves the old address in place.
void TFip_list::FetchGlobalIp() {
  RichEdit2->Lines().Clear();
  const net::HttpExchange reply = IdHTTP1->Get(ReadServerAddresses().EchoPage);
  if (!reply.Ok)
    return talk2e->PostMessageLog(ax::UnreachableServerNotice(u8" グローバルＩＰアドレスの情報が得られませんでした。"));
  // The reply is kept before it is parsed, so a page without a readable address can still be seen
  // in RichEdit2.
  RichEdit2->SetText(reply.Body);
  const auto address = ax::ExtractBodyText(reply.Body);
  if (!address)
    return talk2e->PostMessageLog(sj(u8" グローバルＩＰアドレスの情報が得られませんでした。\n★ＩＰアドレスの抜き取りエラー★\n"));
  const std::string found(*address);
  if (talk2e->CheckIpAddress(found) != 0)
    return talk2e->PostMessageLog(sj(u8"★取得したＩＰアドレスが間違っています。\n★取得したＩＰアドレスが間違っています。"));
  Edit1->SetText(found);
  CheckBox28->SetChecked(false);
  GroupBox32->Hide();
  if (!CheckBox29->Checked()) return;
  talk2e->Edit35->SetText(found);
  ShowPartnerPage();
}

void TFip_list::Button18Click(forms::Component*) { FetchGlobalIp(); }
