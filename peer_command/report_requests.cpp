// The two buttons of "いろいろ問い合わせ" that ask other PCs for their
// settings report: every ticked member, or the bridge-list row chosen by its
// radio button.
#include <string>

#include "internet/ip_list.h"
#include "main_window/message_log.h"
#include "main_window/talk2e.h"
#include "peer_command/own_identity.h"
#include "platform/text/cp932.h"

namespace {

void WriteRequestHeader() {
  Fip_list->WriteRemoteOpLogHeader(sj(u8"------------------"), false, sj(u8"送信元：場所：名前：IPｱﾄﾞﾚｽ"));
}

std::string Request(const std::string& replyTo) { return "Req," + OwnPcName() + "," + replyTo; }

}  // namespace

// A failing member is logged and the others are still asked.
void TFip_list::Button7Click(forms::Component*) {
  WriteRequestHeader();
  const bool lanReply = CheckBox48->Checked() || CheckBox6->Checked() || CheckBox25->Checked();
  // Without any of the modes there is no address the report could come back to.
  if (!lanReply && !CheckBox40->Checked()) return;
  const std::string request = Request(lanReply ? OwnLanAddress() : OwnGlobalAddress());
  const char* const tag = CheckBox48->Checked() ? "ip1" : lanReply ? "ip2" : "ip3";
  net::UdpServer& server = lanReply ? *IdUDPServer2 : *IdUDPServer1;
  for (const MemberSlot& slot : talk2e->Members) {
    if (!slot.Enable->Checked() || (!lanReply && !slot.Bridge->Checked())) continue;
    SendToPeer(server, slot.Address->Text(), request, tag);
  }
}

void TFip_list::Button76Click(forms::Component*) {
  WriteRequestHeader();
  if (CheckBox48->Checked() || CheckBox6->Checked() || CheckBox25->Checked())
    SendRemoteOpRemoteMode(Request(OwnLanAddress()));
  else
    AddBareLogLine(sj(u8"ブリッジ時は、ラジオボタン指定のIP問合せはできません。"));
}
