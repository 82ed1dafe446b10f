// Closing the main window: the exit files, the leave notice, the servers.
#include "base/notice_text.h"
#include "external/dll_main.h"
#include "internet/ip_list.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "main_window/udp_endpoint.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "preroll/temp_mae_9i.h"
#include "side_channels/renraku_9i.h"
#include "web_and_logs/display_log_saving.h"
#include "web_and_logs/log_viewer1.h"

namespace {

bool HasText(const forms::CustomMemo* memo) { return !memo->Text().empty(); }

}  // namespace

// While the display log's exit save is written the window stays and the loop
// turns (a second close waits for it too); its end closes the window again.
void Ttalk2e::FormClose(forms::Component*, forms::CloseAction& action) {
  switch (DisplayLogExitSaveState()) {
    case DisplayLogExitSave::Writing: action = forms::CloseAction::None; return;
    case DisplayLogExitSave::Ended: return;
    case DisplayLogExitSave::NotBegun: break;
  }
  F_DLL_main->CloseChromeBridge();
  F_DLL_main->CloseTcpRelay();
  F_DLL_main->ClosePartnerProgram();
  F_DLL_main->CloseLiveTalkBridge();
  DisplayChangeMuted = true;
  CancelMemberScan();
  PageServed = false;
  // The caption server's stop returns once the answers under way have left
  // (or its grace is over), so no request holds the locks any longer.
  StopSendingAtClose();
  PageLock.reset();
  ClientListLock.reset();
  SnapshotLock.reset();
  F_DLL_main->CloseAllPluginWindows();
  if (DisplayOnlyEdition() && DisplayOnlyStartupMayBeReplaced()) SaveDisplayOnlyStartupFile();
  // A save of the display log still in flight ends first: the exit save
  // follows it.
  FinishDisplayLogSave();
  SaveSideLogsAtExit();
  ReleasePartner();
  SendLeaveNotice();
  StopAllUdpServers();
  // Until the start-up settings are applied, whether the user keeps logs is
  // not known: the captions shown so far wait for the next start.
  if (!StartupSettingsApplied)
    return KeepShownCaptionsForNextStart(sj(u8"起動時の設定を読み込む前に終了したので、"));
  if (!MayWriteDisplayLog()) return DiscardDisplayRecord();
  action = forms::CloseAction::None;
  SaveDisplayLogAtExit([this](ExitSaveResult result) {
    if (result != ExitSaveResult::NotSaved) DiscardDisplayRecord();
    Close();
  });
}

// The trimmed lines go once a log holds them or none is wanted; the journal
// too, unless it alone holds captions that left the display unsaved.
void Ttalk2e::DiscardDisplayRecord() {
  const bool saved = MayWriteDisplayLog();
  const std::string trimmedPath = Display->TrimmedLines().Path();
  DiscardWorkFile(trimmedPath, Display->DiscardTrimmedLines(), saved);
  if (CaptionsDroppedUnsaved && saved)
    return KeepShownCaptionsForNextStart(sj(u8"保存せずに表示から消した字幕があるので、"));
  const std::string journalPath = ShownCaptions.File().Path();
  DiscardWorkFile(journalPath, ShownCaptions.Discard(), saved);
}

// A work file that its folder no longer lets go, nor empty (a file system
// made read-only): when a save holds its lines, the notice says so, since
// the next start offers them as unsaved.
void Ttalk2e::DiscardWorkFile(const std::string& path, bool gone, bool saved) {
  if (gone || !saved) return;
  PostMessageLogAndStderr(sj(u8"作業ファイル「") + path +
                          sj(u8"」を消せませんでした。その行は終了時に保存したので、次の起動時に未保存分として残されても同じ行です。"));
}

// A file that the set-up has not applied yet holds what the user saved.
bool Ttalk2e::DisplayOnlyStartupMayBeReplaced() const {
  return DisplayOnlyStartupSettled || !text::FileExists(ProgramFolder + sj(u8"自動読込表示設定.dpk"));
}

void Ttalk2e::SaveExitText(const text::Strings& lines, const std::string& suffix) {
  SaveAtExit(DatedFileName(suffix), [&](const std::string& name) { return lines.SaveToFile(name); });
}

// A record that no folder takes whole keeps the lines held in memory where
// they fit; those on disk stay in its work file for the next start.
void Ttalk2e::SaveExitRecord(bool wanted, text::WorkFile& trimmed, const text::Strings& held,
                             const std::string& suffix) {
  if (!wanted) {
    // Before the start-up settings are applied an unticked box says nothing
    // of what the user keeps: the lines on disk wait for the next start.
    if (StartupSettingsApplied) trimmed.Discard();
    return;
  }
  ExitWriter heldPart;
  if (trimmed.LineCount() > 0) heldPart = [&](const std::string& name) { return held.SaveToFile(name); };
  const std::string path = trimmed.Path();
  if (SaveAtExit(DatedFileName(suffix), [&](const std::string& name) { return trimmed.SaveJoined(held, name); },
                 heldPart, path))
    DiscardWorkFile(path, trimmed.Discard(), true);
}

void Ttalk2e::SaveSideLogsAtExit() {
  if (Frenraku_9i->CheckBox7->Checked() && Frenraku_9i->RichEdit2->Lines().Count() >= 1)
    SaveExitText(Frenraku_9i->RichEdit2->Lines(), sj(u8"連絡文.txt"));
  SaveExitRecord(F_msg_box->CheckBox2->Checked() && F_msg_box->RichEdit1->Lines().Count() >= 1,
                 F_msg_box->TrimmedEntries, F_msg_box->RichEdit1->Lines(), sj(u8"メッセージ.txt"));
  if (CheckBox39->Checked() && CheckBox81->Checked() &&
      static_cast<int>(Flog_viewer1->RichEdit8->Text().size()) != NoteLengthAtStart)
    SaveAtExit(DatedFileName(sj(u8"pcﾃｲｸﾉｰﾄ.doc")),
               [](const std::string& name) { return Flog_viewer1->RichEdit8->SaveToFile(name); });
  SaveExitRecord(CheckBox39->Checked() && CheckBox32->Checked(), TrimmedInputRecord, RichEdit3->Lines(),
                 sj(u8"入力記録.txt"));
  SaveExitRecord(Fip_list->CheckBox46->Checked(), Fip_list->TrimmedDoubleDisplayRecord, Fip_list->RichEdit1->Lines(),
                 sj(u8"二重表示チェック用受信記録.txt"));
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

// Every endpoint of the port plan, in the order the windows made them.
void Ttalk2e::StopAllUdpServers() {
  bool reported = false;
  for (const PlacedEndpoint& endpoint : PlacedEndpoints()) {
    net::UdpServer* server = endpoint.Server;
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
