// Sending the captions to browsers: starting and stopping the caption
// server, its options, the client list and the plug-in mode.
#include <cerrno>
#include <exception>
#include <mutex>
#include <optional>

#include "base/notice_text.h"
#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/loop/event_loop.h"
#include "platform/system/system.h"
#include "web_and_logs/caption_server.h"

namespace {

constexpr int kFirstRaise = 500;
constexpr int kRaiseAfterPage = 900;
constexpr int kLowerEvery = 30000;
constexpr uint16_t kStandardHttpPort = 80;

std::string OtherPortAdvice() {
  return sj(u8"「HanasoMain --http-port 8080」のように別のポートを指定して起動してください。");
}

std::string PortTakenNotice(uint16_t port, const std::optional<sys::PortHolder>& holder) {
  const std::string taker = holder ? sj(u8"（") + text::FromUtf8(holder->Name) + sj(u8"、プロセス番号") +
                                         std::to_string(holder->Pid) + sj(u8"）")
                                   : "";
  return sj(u8"【通信エラー】ブラウザー用のポート") + std::to_string(port) + sj(u8"は他のプログラム") + taker +
         sj(u8"が使っています。") + "\n" + sj(u8"そのプログラムを終了するか、") + OtherPortAdvice();
}

std::string PortNotAllowedNotice(uint16_t port) {
  const std::string number = std::to_string(port);
  return sj(u8"【通信エラー】ブラウザー用のポート") + number + sj(u8"を開く権限がありません。") + "\n" +
         sj(u8"管理者の権限で起動するか、sysctl で net.ipv4.ip_unprivileged_port_start を") + number +
         sj(u8"以下にするか、") + OtherPortAdvice();
}

std::string SendingLeftOffLine() {
  return "\n" + sj(u8"「送信開始」のチェックを外しました。ブラウザーには送信していません。");
}

}  // namespace

void Ttalk2e::SetCaptionPage(std::string page) { CaptionServing->SetPage(std::move(page)); }

void Ttalk2e::SetCaptionSnapshot(std::string jpeg) { CaptionServing->SetSnapshot(std::move(jpeg)); }

// The page as built so far goes to the browsers and to the page view.
void Ttalk2e::PublishCaptionPage() {
  std::string page;
  {
    std::optional<std::lock_guard<std::mutex>> hold;
    if (PageLock) hold.emplace(*PageLock);
    page = CaptionPage;
  }
  RichEdit8->SetText(page);
  SetCaptionPage(std::move(page));
}

// The display changed while browsers follow its text.
void Ttalk2e::RebuildCaptionPageForBrowsers() {
  {
    std::optional<std::lock_guard<std::mutex>> hold;
    if (PageLock) hold.emplace(*PageLock);
    BuildCaptionPage();
  }
  PublishCaptionPage();
  PageServed = false;
}

// A snapshot of the display or of a slide: browsers get it with the picture page.
void Ttalk2e::ServeSnapshot(std::string jpeg) {
  SetCaptionSnapshot(std::move(jpeg));
  BuildPicturePage();
  PublishCaptionPage();
}

void Ttalk2e::PublishCaptionServerOptions(forms::Component*) {
  CaptionServing->SetOptions(CaptionServerOptions{CheckBox88->Checked(), CheckBox104->Checked(), Edit32->Text(),
                                                  Edit34->Text(), CheckBox103->Checked(), CheckBox105->Checked(),
                                                  Edit40->Text(), Edit41->Text()});
}

void Ttalk2e::CheckBox104Click(forms::Component*) {
  if (CheckBox104->Checked() && !UsablePagePassword(Edit34->Text())) {
    PostOptionNotice(sj(u8"接続チェックには、最初のパスワードや空ではない自分のパスワードを入れてください。"
                        u8"（この接続チェックはLAN内のページを守るだけのものです）"));
    CheckBox104->SetChecked(false);
    return;
  }
  PublishCaptionServerOptions();
}

void Ttalk2e::CheckBox88Click(forms::Component*) {
  if (SendingTickTakenBack) return;
  if (CheckBox88->Checked())
    StartSendingToBrowsers();
  else
    StopSendingToBrowsers();
  ShowControlsForSending();
}

void Ttalk2e::StopSendingAtClose() {
  StopNoticeToLog = true;
  CheckBox88->SetChecked(false);
  StopNoticeToLog = false;
}

// While sending runs, the page view and the script choice are out of reach.
void Ttalk2e::ShowControlsForSending() {
  const bool sending = CheckBox88->Checked();
  const bool script = CheckBox102->Checked();
  if (sending || script)
    for (forms::Control* control :
         std::initializer_list<forms::Control*>{Label270, Label271, Button51, RichEdit8, Memo4})
      control->SetVisible(!sending);
  if (sending) RichEdit10->SetVisible(false);
  GroupBox91->SetVisible(!sending);
  CheckBox102->SetVisible(!sending || script);
}

void Ttalk2e::StartSendingToBrowsers() {
  if (CheckBox116->Checked()) {
    if (StartupComplete)
      PostMessageLog(NoticeText(
          {u8"「httpサーバー」ウィンドでiPhoneやPSPやパソコンのIEなどプラウザーに表示を送信します。",
           u8"「httpサーバー」ウィンドはUTF-8で送信するので、文字化けするブラウザーでも読めます。",
           u8"「待たせる」と名前とパスワードの接続チェックは「httpサーバー」ウィンドで設定してください。",
           u8"画像にして送信は使えません。",
           u8"Scriptを使う時は、このチェックを入れる前に「Script使用」にチェックを入れてください。"}));
  } else {
    if (!StartCaptionHttpServer()) {
      TakeBackSendingTick();
      return;
    }
    CheckBox116->SetVisible(false);
    if (StartupComplete)
      PostMessageLog(NoticeText(
          {u8"iPhoneやPSPやパソコンのIEなどプラウザーで表示を見ることができます。",
           u8"「Script使用」にチェックを入れると、ブラウザーが自動的に「更新」します。",
           u8"「画像にして送信」では表示がそのまま画像で送られます。",
           u8"文字の大きさと表示の色はブラウザーにも反映され、ルビと色コードは変換されます。",
           u8"30秒間入力がなくても同じ表示を送り直します。",
           u8"ブラウザーのアドレス欄に、下のアドレスを入れて開いてください。"}));
    PostMessageLogAndStderr(PageAddressesNotice());
  }
  Label230->SetCaption(BrowserAddress());
  // Browsers get the captions (or the picture) from the first request on.
  if (CheckBox89->Checked())
    SaveDisplaySnapshot();
  else
    RebuildCaptionPageForBrowsers();
  if (PageServedRaiser) PageServedRaiser->SetInterval(kFirstRaise);
  PublishCaptionServerOptions();
}

// A port that cannot be opened leaves sending off, with the reason told once:
// the port taken (and by which program), the privilege a low port needs, or
// the network.
bool Ttalk2e::StartCaptionHttpServer() {
  net::HttpServer& http = CaptionServing->Http();
  std::string reason;
  try {
    http.SetActive(false);
    http.SetActive(true);
    return true;
  } catch (const net::SocketError& error) {
    if (error.Code() == EADDRINUSE) {
      const uint16_t port = http.DefaultPort;
      CaptionServing->SearchPortHolder(port, [this, port](const std::optional<sys::PortHolder>& holder) {
        PostMessageLogAndStderr(PortTakenNotice(port, holder) + SendingLeftOffLine());
      });
      return false;
    }
    reason = error.Code() == EACCES ? PortNotAllowedNotice(http.DefaultPort) : SocketErrorNotice("Bindings5");
  } catch (const std::exception&) {
    reason = SocketErrorNotice("Bindings5");
  }
  PostMessageLogAndStderr(reason + SendingLeftOffLine());
  return false;
}

// Where browsers open the page: every address of this PC with the port, the
// PC's own loopback address last.
std::string Ttalk2e::PageAddressesNotice() const {
  std::string notice = sj(u8"ブラウザーで字幕を見るページのアドレス：");
  for (const std::string& address : sys::ReadHostAddresses().IPv4) notice += "\n" + PageAddress(address);
  return notice + "\n" + PageAddress("127.0.0.1") + sj(u8"（このパソコンのブラウザーで）");
}

// The refused tick is taken back as it came: nothing was started, so there
// is nothing to stop and no stop notice.
void Ttalk2e::TakeBackSendingTick() {
  SendingTickTakenBack = true;
  CheckBox88->SetChecked(false);
  SendingTickTakenBack = false;
}

// Held requests are released before the server stops: they get the stop text.
void Ttalk2e::StopSendingToBrowsers() {
  PageServed = false;
  PublishCaptionServerOptions();
  const std::string notice = NoticeText({u8"「表示3」ページのiPhone、PSPへの字幕送信を停止しました。",
                                         u8"iPhone、PSPの自動的な「更新」も停止しています。",
                                         u8"再開するにはiPhone、PSPで「更新」の操作が必要です。"});
  if (StopNoticeToLog)
    PostMessageLog(notice);
  else
    forms::ShowMessage(notice);
  StopCaptionHttpServer("Bindings6");
  Label230->SetCaption("http://");
  CheckBox116->SetVisible(true);
  CheckBox116->SetChecked(false);
  CheckBox103->SetVisible(true);
}

void Ttalk2e::StopCaptionHttpServer(const char* tag) {
  try {
    CaptionServing->Http().SetActive(false);
  } catch (const std::exception&) {
    PostMessageLog(SocketErrorNotice(tag));
  }
}

// "http://" + own address + "/", with the port when it is not the standard one.
std::string Ttalk2e::BrowserAddress() const { return PageAddress(Edit35->Text()); }

std::string Ttalk2e::PageAddress(const std::string& address) const {
  const net::HttpServer& http = CaptionServing->Http();
  const uint16_t port = http.Active() ? http.BoundPort() : http.DefaultPort;
  return "http://" + address + (port == kStandardHttpPort ? "" : ":" + std::to_string(port)) + "/";
}

void Ttalk2e::CheckBox103Click(forms::Component*) {
  if (PageServedLowerer) PageServedLowerer->SetInterval(CheckBox103->Checked() ? kLowerEvery : 0);
  if (!CheckBox103->Checked()) CheckBox89->SetChecked(false);
  PublishCaptionServerOptions();
}

// Posted by the server's thread; many pages served arm the raiser once.
void Ttalk2e::ArmPageServedRaiser() {
  if (RaiserArmPosted.exchange(true)) return;
  evloop::Current().Post([this] {
    RaiserArmPosted = false;
    if (PageServedRaiser) PageServedRaiser->SetInterval(kRaiseAfterPage);
  });
}

void Ttalk2e::ShowClientList() {
  if (ClientListShowPosted.exchange(true)) return;
  evloop::Current().Post([this] {
    ClientListShowPosted = false;
    if (!ClientListLock) return;
    std::vector<std::string> lines, shown;
    {
      std::lock_guard<std::mutex> hold(*ClientListLock);
      lines = CaptionServing->ClientList().Lines();
      shown = CaptionServing->ClientList().Shown;
    }
    RichEdit10->Lines().Assign(std::move(lines));
    RichEdit9->Lines().Assign(std::move(shown));
  });
}

void Ttalk2e::Button54Click(forms::Component*) {
  const bool listOff = !CheckBox105->Checked();
  if (listOff) RichEdit9->Lines().Clear();
  if (!ClientListLock) return;
  std::lock_guard<std::mutex> hold(*ClientListLock);
  BrowserClientList& list = CaptionServing->ClientList();
  if (listOff) list.Shown.clear();
  list.Emptied = true;
}

void Ttalk2e::RichEdit10Change(forms::Component*) {
  if (!ClientListLock) return;
  std::lock_guard<std::mutex> hold(*ClientListLock);
  CaptionServing->ClientList().Changed = true;
}

// The operator reads or copies the list: it stops changing.
void Ttalk2e::RichEdit9MouseDown(forms::Component*, forms::MouseButton, forms::ShiftState, int, int) {
  CheckBox105->SetChecked(false);
}

void Ttalk2e::CheckBox116Click(forms::Component*) {
  const bool plugIn = CheckBox116->Checked();
  if (plugIn) {
    CheckBox88->SetVisible(false);
    CheckBox88->SetChecked(true);
  }
  const std::initializer_list<forms::Control*> ownWaysOnly = {CheckBox103, CheckBox89, GroupBox92, GroupBox91};
  for (forms::Control* control : ownWaysOnly) control->SetVisible(!plugIn);
  if (plugIn) {
    F_DLL_main->StartHttpDll();
    F_DLL_main->ShowHttpDll(CheckBox103->Checked() ? "wait_on" : "wait_off");
    return;
  }
  if (F_DLL_main->PluginOpen(Plugin::kHttp)) {
    F_DLL_main->ShowHttpDll("soushin_off");
    F_DLL_main->ShowHttpDll("close");
  }
  CheckBox88->SetVisible(true);
  CheckBox88->SetChecked(false);
}

