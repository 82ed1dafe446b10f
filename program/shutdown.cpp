// Closing the main window: the exit files, the leave notice, the servers.
#include "base/notice_text.h"
#include "correction/kakunin.h"
#include "correction/teisei.h"
#include "input/sub_input_9i.h"
#include "internet/ip_list.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "preroll/temp_mae_9i.h"
#include "side_channels/karaoke.h"
#include "side_channels/oshirase_9i.h"
#include "side_channels/pad_input.h"
#include "side_channels/renraku_9i.h"
#include "slide_player/slide_mae_9s.h"
#include "web_and_logs/log_viewer1.h"

namespace {

// Lines the display buffer starts with: a log of no more is not worth keeping.
constexpr int kStartLines = 20;

bool HasText(const forms::CustomMemo* memo) { return !memo->Text().empty(); }

}  // namespace

std::string Ttalk2e::ExitFileName(const std::string& suffix) const {
  return ProgramFolder + text::DateTimeStem(evloop::Current().LocalTime()) + suffix;
}

void Ttalk2e::FormClose(forms::Component*, forms::CloseAction&) {
  DisplayChangeMuted = true;
  PageServed = false;
  CheckBox88->SetChecked(false);
  evloop::Current().Pause(500);
  PageLock.reset();
  ClientListLock.reset();
  SnapshotLock.reset();
  if (DisplayOnlyEdition()) SaveDisplayOnlyStartupFile();
  if (CheckBox39->Checked()) SaveDisplayLogAtExit();
  SaveSideLogsAtExit();
  ReleasePartner();
  SendLeaveNotice();
  StopAllUdpServers();
}

void Ttalk2e::SaveExitText(const text::Strings& lines, const std::string& suffix) {
  SaveTextFile(lines, ExitFileName(suffix));
}

void Ttalk2e::SaveDisplayLogAtExit() {
  text::Strings& buffer = RichEdit2->Lines();
  if (CheckBox44->Checked()) {
    buffer.Add(sj(u8"--１分間の文字数の自動保存-------"));
    buffer.Add(sj(u8"直前の入力文字数    :") + TabSheet12->Caption());
    buffer.Add(sj(u8"1分最大値           :") + partner->Caption());
    buffer.Add(sj(u8"10分の平均値の表示  :") + TabSheet2->Caption());
    buffer.Add(sj(u8"10分の平均値の最大値:") + TabSheet3->Caption());
    buffer.Add("---------------------------------");
  }
  if (buffer.Count() <= kStartLines) return;
  buffer.Add(sj(u8"---Ｈａｎａｓｏ終了時自動保存---"));
  SaveExitText(Display->Record(), ".txt");
}

void Ttalk2e::SaveSideLogsAtExit() {
  if (Frenraku_9i->CheckBox7->Checked() && Frenraku_9i->RichEdit2->Lines().Count() >= 1)
    SaveExitText(Frenraku_9i->RichEdit2->Lines(), sj(u8"連絡文.txt"));
  if (F_msg_box->CheckBox2->Checked() && F_msg_box->RichEdit1->Lines().Count() >= 1)
    SaveExitText(F_msg_box->LogRecord(), sj(u8"メッセージ.txt"));
  if (CheckBox39->Checked() && CheckBox81->Checked() &&
      static_cast<int>(Flog_viewer1->RichEdit8->Text().size()) != NoteLengthAtStart)
    SaveExitText(Flog_viewer1->RichEdit8->Lines(), sj(u8"pcﾃｲｸﾉｰﾄ.doc"));
  if (CheckBox39->Checked() && CheckBox32->Checked()) SaveExitText(RichEdit3->Lines(), sj(u8"入力記録.txt"));
  if (Fip_list->CheckBox46->Checked())
    SaveExitText(Fip_list->RichEdit1->Lines(), sj(u8"二重表示チェック用受信記録.txt"));
  TFtemp_mae_9i& roll = *Ftemp_mae_9i;
  const bool correctionTarget = roll.CheckBox35->Checked() || roll.CheckBox61->Checked() ||
                                roll.CheckBox42->Checked() || roll.CheckBox43->Checked() ||
                                roll.CheckBox44->Checked() || roll.CheckBox45->Checked();
  if (correctionTarget && roll.Roll2Changed && HasText(roll.RichEdit2))
    SaveExitText(roll.RichEdit2->Lines(), sj(u8"訂正前ロール.txt"));
  if (roll.CheckBox40->Checked() && HasText(roll.RichEdit1))
    SaveExitText(roll.RichEdit1->Lines(), sj(u8"ロール1読み原稿.txt"));
  if (roll.CheckBox41->Checked() && roll.Memo1->Lines().Count() > 1)
    SaveExitText(roll.Memo1->Lines(), sj(u8"ロール1読み原稿訂正履歴.txt"));
  if (roll.CheckBox48->Checked() && HasText(roll.RichEdit3))
    SaveExitText(roll.RichEdit3->Lines(), sj(u8"Julius「単語・読み」リスト.txt"));
}

void Ttalk2e::StopAllUdpServers() {
  net::UdpServer* const servers[] = {
      IdUDPServer1, IdUDPServer2, IdUDPServer3, Fip_list->IdUDPServer2, Fkaraoke->IdUDPServer2,
      Fkakunin->IdUDPServer3, IdUDPServer6, IdUDPServer4, Ftemp_mae_9i->IdUDPServer3, IdUDPServer7,
      IdUDPServer8, IdUDPServer9, IdUDPServer10, Frenraku_9i->IdUDPServer1, Fkaraoke->IdUDPServer1,
      Fkakunin->IdUDPServer1, Foshirase_9i->IdUDPServer1, Fkakunin->IdUDPServer2, F_slide_mae_9s->IdUDPServer1,
      Ftemp_mae_9i->IdUDPServer1, Ftemp_mae_9i->IdUDPServer2, Fsub_input_9i->IdUDPServer1,
      Fpad_input->IdUDPServer1, Fip_list->IdUDPServer2, Fip_list->IdUDPServer3, Fip_list->IdUDPServer4,
      Fip_list->IdUDPServer5, Fip_list->IdUDPServer6, Fip_list->IdUDPServer7, Fip_list->IdUDPServer8,
      Fip_list->IdUDPServer9, Fip_list->IdUDPServer10, Fip_list->IdUDPServer11, Fip_list->IdUDPServer12,
      Fip_list->IdUDPServer13, F_teisei->IdUDPServer1, IdUDPServer5};
  bool reported = false;
  for (net::UdpServer* server : servers) {
    try {
      server->SetActive(false);
      server->Bindings.clear();
    } catch (const std::exception&) {
      // One failure is reported; the remaining servers are still stopped.
      if (!reported) PostMessageLog(SocketErrorNotice("Binding1"));
      reported = true;
    }
  }
}
