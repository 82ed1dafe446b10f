#include "partner/partner_program.h"

#include <signal.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/notice_text.h"
#include "partner/partner.h"
#include "platform/forms/program_shell.h"
#include "platform/loop/event_loop.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"

namespace {

void ShowDoubleStartError(forms::DialogService& dialogs) {
  dialogs.ShowMessage(NoticeText({u8"【2重起動エラー】", u8"もう起動されています。",
                                  u8"Hanaso_Partnerは、Hanasoから起動されるソフトです。",
                                  u8"直接、単独で起動しても正常に動作しません。",
                                  u8"すでに起動してあるPartnerも終了する必要があります。", u8"",
                                  u8"「はい」をクリックしてこの起動を中止してください。"}));
}

}  // namespace

void CreatePartnerWindow(forms::Application& app, std::vector<std::string> arguments) {
  PartnerCommandLine() = std::move(arguments);
  app.CreateForm(Fpartner, "Fpartner");
  // The one window shows as soon as it stands, as a program's main window does.
  Fpartner->Show();
}

std::vector<std::string> PartnerArgumentsOf(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) continue;
    if (std::strcmp(argv[i], "--answers") == 0) {
      ++i;
      continue;
    }
    arguments.push_back(text::FromUtf8(argv[i]));
  }
  return arguments;
}

int RunPartnerProgram(int argc, char** argv, const std::function<void(forms::Application&)>& windowCreated,
                      forms::Desktop* desktop) {
  forms::ScriptedDialogs scripted;
  if (!desktop) forms::PrepareHeadlessDialogs(argc, argv, scripted);
  forms::DialogService& dialogs = desktop ? desktop->Dialogs() : static_cast<forms::DialogService&>(scripted);

  // Held until the process ends.
  sys::NamedMutex mutex("Hanaso_Partner");
  if (mutex.HeldElsewhere()) {
    ShowDoubleStartError(dialogs);
    return 1;
  }
  // Without a lock file a second copy cannot be told: said, and the run goes on.
  if (!mutex.Failure().empty()) dialogs.ShowMessage(SingleCopyLockFailedNotice(mutex.Failure()));

  std::unique_ptr<evloop::RealLoop> pollLoop = desktop ? nullptr : std::make_unique<evloop::RealLoop>();
  evloop::EventLoop& loop = desktop ? desktop->Loop() : *pollLoop;
  {
    forms::Application app(loop);
    app.SetDialogs(&dialogs);
    std::optional<forms::DesktopAttached> attached;
    if (desktop) attached.emplace(app, *desktop);
    forms::CloseOnSignal closeOnSignal([] {
      if (Fpartner) Fpartner->Close();
    });
    app.Guarded([&] {
      // Watched before the window is made: a box its creation shows (a port
      // in use, say) ends on SIGTERM like the window.
      closeOnSignal.Watch(loop);
      CreatePartnerWindow(app, PartnerArgumentsOf(argc, argv));
      if (windowCreated) windowCreated(app);
      app.Run();
    });
  }
  Fpartner = nullptr;
  return 0;
}
