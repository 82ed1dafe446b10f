/*
 * Runs the main program inside a test. The constructor readies a fresh program folder, a set clock
 * and the simulated LAN; Create builds the windows on them, and Start goes on through the deferred
 * start. The LAN backend, the program folder and the environment variables belong to the whole
 * process, so the destructor takes them back. FaultyLan passes calls on to the simulated LAN
 * unless a chosen port asks for a socket error.
 */
#include "tests/support/app_fixture.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>

#include "base/settings_text.h"
#include "external/dll_main.h"
#include "main_window/message_log.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "web_and_logs/caption_server.h"
#include "web_and_logs/display_log_saving.h"
#include "platform/text/cp932.h"

namespace hanaso_test {

std::string Sj(const std::u8string& utf8) {
  return text::FromUtf8(std::string(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

int FaultyLan::Open(net::UdpServer& server, const net::Binding& binding, bool broadcast) {
  const int handle = lan_.Open(server, binding, broadcast);
  // Close is given only a handle, so the port is kept here for it; a handle given out again takes
  // its new port.
  ports_[handle] = binding.Port;
  return handle;
}

void FaultyLan::Close(int handle) {
  // Thrown before the call is passed on, so the simulated LAN still holds the socket after a
  // failed close.
  if (failingClosePort != 0 && ports_[handle] == failingClosePort) throw net::SocketError("close failed", 9);
  lan_.Close(handle);
}

void FaultyLan::SendFrom(int handle, const std::string& sourceIP, const std::string& host, uint16_t port,
                         const std::string& data, bool broadcast) {
  if (failingSendPort != 0 && port == failingSendPort) throw net::SocketError("send failed", 101);
  lan_.SendFrom(handle, sourceIP, host, port, data, broadcast);
}

AppFixture::AppFixture() {
  static int instance = 0;
  // The second fixture of process 4321 gets hanaso-test-4321-2; what an earlier process of the
  // same id left there is removed first.
  folder_ = std::filesystem::temp_directory_path() /
            ("hanaso-test-" + std::to_string(getpid()) + "-" + std::to_string(++instance));
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  SetProgramFileFolder(folder_.string());
  // The program's conversations listen in a folder of the test's own.
  setenv("HANASO_DDE_DIR", (folder_ / "dde").c_str(), 1);
  loop.SetLocalTime({2026, 12, 12, 9, 5, 7, 0});
  net::SetBackend(&lan);
  MessageLogEcho() = nullptr;
  TakePendingLogEntries();
}

AppFixture::~AppFixture() {
  // The program goes first, while the LAN, the folder and the environment it was made with still
  // stand.
  app.reset();
  ForgetAllWindows();
  net::SetBackend(nullptr);
  SetProgramFileFolder("");
  unsetenv("HANASO_FAKE_IPV4");
  unsetenv("HANASO_DDE_DIR");
  std::filesystem::remove_all(folder_);
}

void AppFixture::Create(const std::string& ownAddresses) {
  setenv("HANASO_FAKE_IPV4", ownAddresses.c_str(), 1);
  // The first address is the default: "a,b" gives "a", and without a comma the whole text is
  // taken.
  if (!ownAddresses.empty()) lan.SetDefaultIP(ownAddresses.substr(0, ownAddresses.find(',')));
  app = std::make_unique<forms::Application>(loop);
  app->SetDialogs(&dialogs);
  CreateAllWindows(*app);
  // Browsers' server on a free port: tests never take the standard one.
  talk2e->CaptionServing->Http().DefaultPort = 0;
  // Nor do they open pages in the desktop's browser.
  F_DLL_main->BrowserProgram = (folder_ / "no-browser").string();
}

void AppFixture::Start(const std::string& ownAddresses) {
  Create(ownAddresses);
  AdvanceToDeferredStart();
  if (ShowAllFunctions) talk2e->RadioButton18->SetChecked(true);
}

void AppFixture::CloseMainWindow() {
  talk2e->Close();
  FinishDisplayLogSave();
}

std::string AppFixture::FolderSj() const { return text::FromUtf8(folder_.string() + "/"); }

void AppFixture::WriteFile(const std::string& utf8Name, const std::string& bytes) const {
  std::ofstream(folder_ / utf8Name, std::ios::binary) << bytes;
}

std::string AppFixture::LogUtf8() const { return text::ToUtf8(F_msg_box->RichEdit1->Text()); }

bool AppFixture::LogContains(const std::u8string& utf8) const {
  return LogUtf8().find(reinterpret_cast<const char*>(utf8.c_str())) != std::string::npos;
}

int AppFixture::LogCount(std::string_view utf8) const {
  const std::string log = LogUtf8();
  int count = 0;
  // Going on by one byte counts overlapping finds too: "aa" stands twice in "aaa".
  for (size_t at = log.find(utf8); at != std::string::npos; at = log.find(utf8, at + 1)) ++count;
  return count;
}

void AppFixture::ApplySettings(const std::vector<std::string>& lines) const {
  std::vector<std::string> text{SettingsHeader()};
  text.insert(text.end(), lines.begin(), lines.end());
  talk2e->Memo5->Lines().Assign(text);
  // The flag is down only while the lines are applied, and true afterwards whatever it was before.
  talk2e->StartupComplete = false;
  talk2e->ApplySettingsLines();
  talk2e->StartupComplete = true;
}

}  // namespace hanaso_test
