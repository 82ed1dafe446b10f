// The program entry of HanasoMain.
#include "program/program.h"
#include "program/partner_hooks.h"
#include "program/livetalk_practice_hooks.h"
#include "program/practice_hooks.h"

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/notice_text.h"
#include "correction/kakunin.h"
#include "correction/shusei_moni.h"
#include "correction/teisei.h"
#include "external/dll_main.h"
#include "external/renshu.h"
#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "input/fkey_memo_9i.h"
#include "input/sub_input_9i.h"
#include "internet/ip_list.h"
#include "main_window/cover_1st.h"
#include "main_window/cover_2nd.h"
#include "main_window/message_log.h"
#include "main_window/msg_box.h"
#include "main_window/splash_9i.h"
#include "main_window/sub_disp.h"
#include "main_window/talk2e.h"
#include "main_window/udp_endpoint.h"
#include "main_window/wa_stop_moni.h"
#include "platform/forms/program_shell.h"
#include "platform/graphics/font_engine.h"
#include "platform/net/udp_server.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"
#include "preroll/genkou_mae.h"
#include "preroll/temp_mae_9i.h"
#include "preroll/temp_moni_9i.h"
#include "program/relay_port_table.h"
#include "settings/settei_soushin.h"
#include "side_channels/karaoke.h"
#include "side_channels/moni8_9i.h"
#include "side_channels/oshirase_9i.h"
#include "side_channels/pad_input.h"
#include "side_channels/renraku_9i.h"
#include "slide_editor/slide_editer.h"
#include "slide_player/slide_mae.h"
#include "slide_player/slide_mae_9s.h"
#include "web_and_logs/caption_server.h"
#include "web_and_logs/log_viewer1.h"
#include "web_and_logs/log_viewer2.h"

namespace {

// The user is asked whether a second copy should stop; false means stop.
bool SecondCopyMayRun(forms::DialogService& dialogs) {
  const int answer = dialogs.MessageDlg(
      NoticeText({u8"もう起動されています。", u8"しばらく待つか、タスクバーを確認してください。",
                 u8"起動を中止する時は「はい」を、",
                 u8"Ｈａｎａｓｏを同時に２つ起動する時は「いいえ」をクリックしてください。"}),
      forms::MsgDlgType::Confirmation, forms::mbYes | forms::mbNo);
  if (answer == forms::mrYes) return false;
  dialogs.ShowMessage(TwoCopiesChannelAdvice() + "\n\n" +
                      NoticeText({u8"パソコンの容量を超えて複数のHanasoを起動すると動作が不安定になります。",
                                  u8"複数起動を本番で使う場合は、必ずリハーサルして動作を確認してください。"}));
  return true;
}

// A headless run answers its dialogs from "--answers" and writes them, and
// every message-log entry, to standard error.
void PrepareHeadlessRun(int argc, char** argv, forms::ScriptedDialogs& dialogs) {
  forms::PrepareHeadlessDialogs(argc, argv, dialogs);
  MessageLogEcho() = [](const std::string& entry) { forms::PrintUtf8("[log] ", entry); };
}

// "--http-port N": the port of the caption server for browsers, where the
// standard port is not allowed or in tests.
std::optional<uint16_t> HttpPortOption(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--http-port") != 0) continue;
    char* end = nullptr;
    const long port = std::strtol(argv[i + 1], &end, 10);
    if (*end == '\0' && port > 0 && port <= 65535) return static_cast<uint16_t>(port);
    std::fprintf(stderr, "--http-port wants a port from 1 to 65535, not \"%s\"\n", argv[i + 1]);
  }
  return std::nullopt;
}

// Without a font that covers Japanese every text is drawn as boxes: said
// once, in the message log and on standard error.
void WarnWithoutJapaneseFont() {
  if (gfx::fonts::HasJapaneseFont()) return;
  talk2e->PostMessageLogAndStderr(
      NoticeText({u8"日本語の文字を表示できるフォントが見つかりません。文字が□で表示されます。",
                  u8"Debianではパッケージ fonts-ipafont-gothic を入れてください。"}));
}

// A lock file that no folder took is said once, in the message log and on
// standard error: the run goes on without the second-copy check.
void WarnWithoutSingleCopyLock(const sys::NamedMutex& mutex) {
  if (!mutex.Failure().empty()) talk2e->PostMessageLogAndStderr(SingleCopyLockFailedNotice(mutex.Failure()));
}

// "--serve-captions": page "表示3"'s "送信開始" ticked once start-up is
// complete, as a user would tick it; a headless display PC serves phones so.
bool ServeCaptionsOption(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--serve-captions") == 0) return true;
  return false;
}

// The global references of the windows created, in the order of creation:
// the one list that ForgetAllWindows walks.
std::vector<std::function<void()>>& WindowReferences() {
  static std::vector<std::function<void()>> forgetters;
  return forgetters;
}

template <class T>
void Remember(T*& reference) {
  WindowReferences().push_back([&reference] { reference = nullptr; });
}

// Creates a window; its global reference is set before its creation handler runs.
template <class T>
void CreateWindow(forms::Application& app, T*& reference, const char* name) {
  Remember(reference);
  app.CreateForm(reference, name);
}

}  // namespace

void CreateAllWindows(forms::Application& app) {
  text::WorkFile::SetFolder(text::FromUtf8(ProgramFileFolder()));
  Fsplash_9i = app.Make<TFsplash_9i>("Fsplash_9i");
  Remember(Fsplash_9i);
  Fsplash_9i->Show();
  CreateWindow(app, talk2e, "talk2e");
  CreateWindow(app, Frenraku_9i, "Frenraku_9i");
  CreateWindow(app, Ftemp_mae_9i, "Ftemp_mae_9i");
  CreateWindow(app, Foshirase_9i, "Foshirase_9i");
  CreateWindow(app, Fmoni8_9i, "Fmoni8_9i");
  CreateWindow(app, Ffkey_memo_9i, "Ffkey_memo_9i");
  CreateWindow(app, Fwa_stop_moni, "Fwa_stop_moni");
  CreateWindow(app, Ftemp_moni_9i, "Ftemp_moni_9i");
  CreateWindow(app, Fsub_input_9i, "Fsub_input_9i");
  CreateWindow(app, Fip_list, "Fip_list");
  CreateWindow(app, Fkakunin, "Fkakunin");
  CreateWindow(app, F_slide_mae, "F_slide_mae");
  CreateWindow(app, Fshusei_moni, "Fshusei_moni");
  CreateWindow(app, F_teisei, "F_teisei");
  CreateWindow(app, Fkaraoke, "Fkaraoke");
  CreateWindow(app, Fpad_input, "Fpad_input");
  CreateWindow(app, Fsub_disp, "Fsub_disp");
  CreateWindow(app, Fsettei_soushin, "Fsettei_soushin");
  CreateWindow(app, F_slide_mae_9s, "F_slide_mae_9s");
  CreateWindow(app, Fcover_2nd, "Fcover_2nd");
  CreateWindow(app, Fcover_1st, "Fcover_1st");
  CreateWindow(app, Fgenkou_mae, "Fgenkou_mae");
  CreateWindow(app, Ftabletennis2, "Ftabletennis2");
  CreateWindow(app, Ftabletennis1, "Ftabletennis1");
  CreateWindow(app, F_slide_editer, "F_slide_editer");
  CreateWindow(app, Flog_viewer1, "Flog_viewer1");
  CreateWindow(app, Flog_viewer2, "Flog_viewer2");
  CreateWindow(app, F_msg_box, "F_msg_box");
  CreateWindow(app, F_renshu, "F_renshu");
  CreateWindow(app, F_DLL_main, "F_DLL_main");
  FillRelayPortTable();
  NameSendersToMessageLog();
  ReportTakenPorts();
  // === Speech intake fields (external/speech_intake.cpp) ===
  // Until the speech bridges route them, recognised sentences go to the captions.
  Fcover_1st->OnClickedForCamera = [] {
    if (F_DLL_main->PluginOpen(Plugin::kWebcamLan)) F_DLL_main->ShowWebcamLanCommand("show");
  };
  // === The plug-ins of the external tools window (external/quosk.cpp, http_plugin.cpp, s2t.cpp) ===
  F_DLL_main->SendOwnDisplayLine = [](const std::string& line) { talk2e->SendDisplayLine(line); };
  F_DLL_main->SendUndoToMembers = [] { talk2e->SendUndoCommand(); };
  F_DLL_main->SendDisplayCommandToMembers = [](const std::string& word) { talk2e->SendDisplayCommand(word); };
  F_DLL_main->HomeInputWithoutBridge = [] { return Fip_list->GroupBox5->Visible() && !Fip_list->GroupBox21->Visible(); };
  F_DLL_main->StopBuiltInHttpServer = [] { talk2e->StopCaptionHttpServer("Bindings_dll_main"); };
  F_DLL_main->WriteSettingsForHttpPlugin = [] {
    talk2e->WriteSettingsLines();
    talk2e->AppendSavedFileLines();
  };
  F_DLL_main->AddToRoll1Intake = [](const std::string& text) { Ftemp_mae_9i->Memo4->Lines().Add(text); };
  F_DLL_main->CommitRecognisedText = [](const std::string& text) { talk2e->CommitText(text); };
  // === The pre-roll monitor and the internet window (internet/echo_back.cpp, preroll/roll_monitor.cpp) ===
  // Every LF of an echo starts a line of the pane, the final one too.
  Fip_list->ShowEchoBack = [](const std::string& echo) { Ftemp_moni_9i->RichEdit3->Lines().SetText(echo); };
  Ftemp_moni_9i->RecordTraffic = [](const std::string& sender, const std::string& line) {
    Fip_list->RecordRollMonitorLine(sender, line);
  };
  ConnectLinkedPrograms();
  ConnectSpeechBridges();
  ConnectJuliusAndLiveTalkPractice();
  ConnectPracticeWindows();
  // === Relay companion (external/relay_*.cpp) ===
  talk2e->OnRelayOpen = [] { return F_DLL_main->RelayOpen(); };
  F_DLL_main->OnTakeRest = [] { talk2e->TakeRest(); };
  F_DLL_main->OnFetchGlobalIp = [] { Fip_list->FetchGlobalIp(); };
  F_DLL_main->OnCheckInternetAddress = [](const std::string& address, const std::string& label) {
    return Fip_list->CheckInternetAddress(address, label);
  };
  F_DLL_main->OnEncipherIfEnabled = [](const std::string& text) { return talk2e->EncipherIfEnabled(text); };
  // === The contact window's shift-change rows (side_channels/timed_contacts.cpp) ===
  Frenraku_9i->PairRequests = {[] { Fip_list->SendPairRequest1(); }, [] { Fip_list->SendPairRequest2(); },
                               [] { Fip_list->SendPairRequest3(); }, [] { Fip_list->SendPairRequest4(); }};
  // === The karaoke pre-roll's replay of caption lines (side_channels/karaoke_preroll.cpp) ===
  Fkaraoke->OnCommitInput = [] { talk2e->CommitInput(); };
  // === The eight-person monitor's bridge reports and alerts (side_channels/moni8_*.cpp) ===
  Fmoni8_9i->SendMonitor8ToMembers = [](const std::string& text) { Fip_list->SendMonitor8ToMembers(text, true); };
  Fmoni8_9i->SendAlertMark = [](const std::string& address) { Fip_list->SendAlertMark(address); };
  Fmoni8_9i->SendAlertClear = [](const std::string& address) { Fip_list->SendAlertClear(address); };
  Fmoni8_9i->SendAlertAll = [](const std::string& address) { Fip_list->SendAlertAll(address); };
  Fmoni8_9i->SendAlertMarkChange = [](const std::string& mark) { Fip_list->SendAlertMarkChange(mark); };
}

void ForgetAllWindows() {
  for (const std::function<void()>& forget : WindowReferences()) forget();
  WindowReferences().clear();
  ForgetPlacedEndpoints();
}

int RunHanasoMain(int argc, char** argv, const std::function<void(forms::Application&)>& windowsCreated,
                  forms::Desktop* desktop) {
  // A save that meets a file-size limit then fails and keeps the old file,
  // instead of the signal ending the program halfway through it.
  signal(SIGXFSZ, SIG_IGN);
  forms::ScriptedDialogs scripted;
  if (!desktop) PrepareHeadlessRun(argc, argv, scripted);
  forms::DialogService& dialogs = desktop ? desktop->Dialogs() : static_cast<forms::DialogService&>(scripted);

  sys::NamedMutex mutex("Hanaso");
  if (mutex.HeldElsewhere() && !SecondCopyMayRun(dialogs)) return 1;
  AnotherCopyRunning() = mutex.HeldElsewhere();

  std::unique_ptr<evloop::RealLoop> pollLoop = desktop ? nullptr : std::make_unique<evloop::RealLoop>();
  evloop::EventLoop& loop = desktop ? desktop->Loop() : *pollLoop;
  std::unique_ptr<net::UdpBackend> network = net::MakeRealBackend();
  net::SetBackend(network.get());
  {
    forms::Application app(loop);
    app.SetDialogs(&dialogs);
    std::optional<forms::DesktopAttached> attached;
    if (desktop) attached.emplace(app, *desktop);
    // SIGINT and SIGTERM close the main window, as a user would.
    forms::CloseOnSignal closeOnSignal([] {
      if (talk2e) talk2e->Close();
    });
    app.Guarded([&] {
      CreateAllWindows(app);
      WarnWithoutJapaneseFont();
      WarnWithoutSingleCopyLock(mutex);
      if (const std::optional<uint16_t> port = HttpPortOption(argc, argv))
        talk2e->CaptionServing->Http().DefaultPort = *port;
      if (ServeCaptionsOption(argc, argv)) talk2e->OnStartupComplete = [] { talk2e->CheckBox88->SetChecked(true); };
      if (windowsCreated) windowsCreated(app);
      closeOnSignal.Watch(loop);
      app.Run();
    });
  }
  ForgetAllWindows();
  net::SetBackend(nullptr);
  return 0;
}
