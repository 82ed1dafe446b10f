// The program entry of HanasoMain.
#include "main_window/program.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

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
#include "main_window/notice_text.h"
#include "main_window/splash_9i.h"
#include "main_window/sub_disp.h"
#include "main_window/talk2e.h"
#include "main_window/wa_stop_moni.h"
#include "platform/net/udp_server.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"
#include "preroll/genkou_mae.h"
#include "preroll/temp_mae_9i.h"
#include "preroll/temp_moni_9i.h"
#include "settings/settei_soushin.h"
#include "side_channels/karaoke.h"
#include "side_channels/moni8_9i.h"
#include "side_channels/oshirase_9i.h"
#include "side_channels/pad_input.h"
#include "side_channels/renraku_9i.h"
#include "slide_editor/slide_editer.h"
#include "slide_player/slide_mae.h"
#include "slide_player/slide_mae_9s.h"
#include "web_and_logs/log_viewer1.h"
#include "web_and_logs/log_viewer2.h"

namespace {

// The override is a function-local static, so it is constructed on the first call, whichever
// caller comes first. The reference lets SetProgramFileFolder write the same string that
// ProgramFileFolder reads; an empty string means no override.
std::string& FolderOverride() {
  static std::string folder;
  return folder;
}

// Only the second argument is converted from CP932. The prefix goes out as it stands, so it must
// already be UTF-8 or plain ASCII.
void PrintUtf8(const std::string& prefix, const std::string& cp932) {
  std::fprintf(stderr, "%s%s\n", prefix.c_str(), text::ToUtf8(cp932).c_str());
}


// The user is asked whether a second copy should stop; false means stop.
bool SecondCopyMayRun(forms::DialogService& dialogs) {
  const int answer = dialogs.MessageDlg(
      NoticeText({u8"もう起動されています。", u8"しばらく待つか、タスクバーを確認してください。",
                 u8"起動を中止する時は「はい」を、",
                 u8"Ｈａｎａｓｏを同時に２つ起動する時は「いいえ」をクリックしてください。"}),
      forms::MsgDlgType::Confirmation, forms::mbYes | forms::mbNo);
  // Only mrYes stops this copy; every other answer goes on to the advice about channels and lets
  // it run.
  if (answer == forms::mrYes) return false;
  dialogs.ShowMessage(NoticeText({u8"Hanasoを２つ起動する場合は、既に起動してあるHanasoを１チャンネル以外を指定してください。",
                                 u8"１チャンネルを指定してあると二重起動できません。", u8"",
                                 u8"パソコンの容量を超えて複数のHanasoを起動すると動作が不安定になります。",
                                 u8"複数起動を本番で使う場合は、必ずリハーサルして動作を確認してください。"}));
  return true;
}

// SIGINT and SIGTERM close the main window, as a user would.
class CloseOnSignal {
public:
  explicit CloseOnSignal(evloop::EventLoop& loop) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    // Blocking has to come before the descriptor is used: an unblocked SIGINT or SIGTERM would
    // take its default action and end the process, and the windows would never get to close.
    sigprocmask(SIG_BLOCK, &set, nullptr);
    fd_ = signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
    if (fd_ < 0) return;
    watch_ = loop.WatchReadable(fd_, [this] {
      signalfd_siginfo info;
      // The loop empties the descriptor, so signals that are pending together lead to one Close.
      // SFD_NONBLOCK makes the read after the last one fail instead of hanging the event loop.
      while (read(fd_, &info, sizeof info) == sizeof info) {
      }
      // The watch is set up before CreateAllWindows makes talk2e, hence the null check.
      if (talk2e) talk2e->Close();
    });
  }
  ~CloseOnSignal() {
    if (fd_ >= 0) close(fd_);
  }

private:
  // Stays negative when signalfd fails, which tells the destructor that there is nothing to close.
  int fd_ = -1;
  evloop::WatchId watch_ = 0;
};

}  // namespace

std::string ProgramFileFolder() {
  return FolderOverride().empty() ? sys::ExecutableFolder() : FolderOverride();
}

// The stored folder ends in a slash unless it is empty: "/data" becomes "/data/", and "/data/"
// stays as it is. An empty argument removes the override, and ProgramFileFolder gives the
// executable's folder again.
void SetProgramFileFolder(std::string utf8Folder) {
  if (!utf8Folder.empty() && utf8Folder.back() != '/') utf8Folder += '/';
  FolderOverride() = std::move(utf8Folder);
}

// A window added here also needs its line in ForgetAllWindows, which resets the same set of
// pointers.
void CreateAllWindows(forms::Application& app) {
  Fsplash_9i = app.Make<TFsplash_9i>("Fsplash_9i");
  Fsplash_9i->Show();
  app.CreateForm(talk2e, "talk2e");
  app.CreateForm(Frenraku_9i, "Frenraku_9i");
  app.CreateForm(Ftemp_mae_9i, "Ftemp_mae_9i");
  app.CreateForm(Foshirase_9i, "Foshirase_9i");
  app.CreateForm(Fmoni8_9i, "Fmoni8_9i");
  app.CreateForm(Ffkey_memo_9i, "Ffkey_memo_9i");
  app.CreateForm(Fwa_stop_moni, "Fwa_stop_moni");
  app.CreateForm(Ftemp_moni_9i, "Ftemp_moni_9i");
  app.CreateForm(Fsub_input_9i, "Fsub_input_9i");
  app.CreateForm(Fip_list, "Fip_list");
  app.CreateForm(Fkakunin, "Fkakunin");
  app.CreateForm(F_slide_mae, "F_slide_mae");
  app.CreateForm(Fshusei_moni, "Fshusei_moni");
  app.CreateForm(F_teisei, "F_teisei");
  app.CreateForm(Fkaraoke, "Fkaraoke");
  app.CreateForm(Fpad_input, "Fpad_input");
  app.CreateForm(Fsub_disp, "Fsub_disp");
  app.CreateForm(Fsettei_soushin, "Fsettei_soushin");
  app.CreateForm(F_slide_mae_9s, "F_slide_mae_9s");
  app.CreateForm(Fcover_2nd, "Fcover_2nd");
  app.CreateForm(Fcover_1st, "Fcover_1st");
  app.CreateForm(Fgenkou_mae, "Fgenkou_mae");
  app.CreateForm(Ftabletennis2, "Ftabletennis2");
  app.CreateForm(Ftabletennis1, "Ftabletennis1");
  app.CreateForm(F_slide_editer, "F_slide_editer");
  app.CreateForm(Flog_viewer1, "Flog_viewer1");
  app.CreateForm(Flog_viewer2, "Flog_viewer2");
  app.CreateForm(F_msg_box, "F_msg_box");
  app.CreateForm(F_renshu, "F_renshu");
  app.CreateForm(F_DLL_main, "F_DLL_main");
}

// Called after the block that holds the application has ended, so that no global keeps pointing to
// a window of that run.
void ForgetAllWindows() {
  Fsplash_9i = nullptr;
  talk2e = nullptr;
  Frenraku_9i = nullptr;
  Ftemp_mae_9i = nullptr;
  Foshirase_9i = nullptr;
  Fmoni8_9i = nullptr;
  Ffkey_memo_9i = nullptr;
  Fwa_stop_moni = nullptr;
  Ftemp_moni_9i = nullptr;
  Fsub_input_9i = nullptr;
  Fip_list = nullptr;
  Fkakunin = nullptr;
  F_slide_mae = nullptr;
  Fshusei_moni = nullptr;
  F_teisei = nullptr;
  Fkaraoke = nullptr;
  Fpad_input = nullptr;
  Fsub_disp = nullptr;
  Fsettei_soushin = nullptr;
  F_slide_mae_9s = nullptr;
  Fcover_2nd = nullptr;
  Fcover_1st = nullptr;
  Fgenkou_mae = nullptr;
  Ftabletennis2 = nullptr;
  Ftabletennis1 = nullptr;
  F_slide_editer = nullptr;
  Flog_viewer1 = nullptr;
  Flog_viewer2 = nullptr;
  F_msg_box = nullptr;
  F_renshu = nullptr;
  F_DLL_main = nullptr;
}

// Returns 1 when the user stops a second copy, before a loop, network backend or window exists,
// and 0 after a run.
int RunHanasoMain(int argc, char** argv) {
  forms::ScriptedDialogs dialogs;
  // The value is taken with ++i, so it is not itself read as an option. With "--answers" as the
  // last argument, i + 1 equals argc and it is ignored; when the option is repeated, the last list
  // counts.
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--answers") == 0 && i + 1 < argc) dialogs.Answers = forms::ScriptedDialogs::ParseList(argv[++i]);
  // Set before the mutex is tested, so that the question about a second copy is recorded on stderr
  // too.
  dialogs.OnRecord = [](const forms::ScriptedDialogs::Record& r) {
    PrintUtf8("[" + r.Kind + " -> " + r.Answer + "] ", r.Text);
  };
  MessageLogEcho() = [](const std::string& entry) { PrintUtf8("[log] ", entry); };

  sys::NamedMutex mutex("Hanaso");
  // The question comes up only when the name is already taken, as && skips it otherwise.
  if (!mutex.Acquired() && !SecondCopyMayRun(dialogs)) return 1;

  evloop::RealLoop loop;
  std::unique_ptr<net::UdpBackend> network = net::MakeRealBackend();
  // The backend is handed over as a raw pointer while the unique_ptr here keeps ownership, so it
  // must be unset before this function returns.
  net::SetBackend(network.get());
  {
    // The inner block ends the application while the loop, the backend and the dialogs it uses
    // still exist.
    forms::Application app(loop);
    app.SetDialogs(&dialogs);
    // Made before the windows, so a signal that arrives during their creation stays pending until
    // the loop reads it.
    CloseOnSignal closeOnSignal(loop);
    app.Guarded([&] {
      CreateAllWindows(app);
      app.Run();
    });
  }
  ForgetAllWindows();
  // Locals are destroyed only on return, so the backend is still alive when its global pointer is
  // cleared.
  net::SetBackend(nullptr);
  return 0;
}
