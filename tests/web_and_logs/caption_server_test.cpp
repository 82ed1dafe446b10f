/*
 * Runs the caption server over real loopback connections and switches it through the form's check
 * boxes. StartSending ticks CheckBox88 and learns the port, so it comes before any Get or Reload.
 * Requests are answered on the server's thread while the test drives the form's loop, so effects
 * on the form are awaited with RunUntil. With CheckBox103 ticked a request is held when its cookie
 * names the current page and PageServed is up; a new page, the lowered flag or a stop sets it
 * free. The last tests check the text helpers without a form.
 */
#include "web_and_logs/caption_server.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "platform/graphics/bitmap.h"
#include "tests/platform/net/http_test_client.h"
#include "tests/platform/net/private_network.h"
#include "tests/support/app_fixture.h"
#include "tests/support/held_tcp_port.h"
#include "tests/support/machine_lacks.h"
#include "test_folders.h"

namespace {

using namespace std::chrono_literals;
using hanaso_test::Sj;

// Bodies are compared as CP932 bytes, and this header is what tells a browser to read them so.
constexpr const char* kPageType = "text/html; charset=Shift_JIS";

class CaptionServerTest : public hanaso_test::AppFixture {
protected:
  // Port 0 lets the system choose a free port, so tests don't collide with each other or with a
  // running program; BoundPort later tells which it was.
  CaptionServerTest() {
    Start();
    talk2e->CaptionServing->Http().DefaultPort = 0;
    dialogs.Answers.clear();
  }
  // Runs before the base fixture is torn down, so the server is stopped while the form still
  // exists, also when a failed assertion ended the test early.
  ~CaptionServerTest() override {
    if (talk2e->CheckBox88->Checked()) talk2e->CheckBox88->SetChecked(false);
  }

  net::HttpServer& Http() { return talk2e->CaptionServing->Http(); }
  // The port is known only once the server has bound it, and with DefaultPort 0 a restart may
  // bring another number. A test that stops and starts again therefore calls this again before it
  // sends requests.
  void StartSending() {
    talk2e->CheckBox88->SetChecked(true);
    ASSERT_TRUE(Http().Active());
    port = Http().BoundPort();
  }
  // The caller's source address can be chosen because the whole 127 block is local on Linux. One
  // machine can thus play several browsers with different addresses.
  http_test::Reply Get(const std::string& target, const std::string& from = "127.0.0.1",
                       const std::string& headers = "") {
    return http_test::Get(port, target, headers, from);
  }
  // A page as the builder makes it: CP932 lines and the placeholder line.
  static std::string Page(const std::u8string& caption) {
    return "<html><body>\r\n%s\r\n" + Sj(caption) + "\r\n</body></html>\r\n";
  }
  // The page a browser gets when no message is meant for it.
  static std::string Served(const std::u8string& caption) {
    return "<html><body>\r\n\r\n" + Sj(caption) + "\r\n</body></html>\r\n";
  }
  // Waits on the loop until the server thread has held n requests.
  bool HeldReach(size_t n) {
    return loop.RunUntil([&] { return Http().HeldCount() == n; }, 5000);
  }
  // Serves one page to a browser, then lets the raiser put PageServed up;
  // returns the cookie header the browser sends from then on.
  std::string GiveCurrentPage(const std::string& from) {
    const http_test::Reply reply = Get("/", from);
    EXPECT_EQ(reply.Status, 200);
    // The server thread asks for the raiser's 900 ms interval after it has served the page. The
    // clock may move only once that interval is set; moved earlier, it would pass before the timer
    // counts and PageServed would stay down.
    EXPECT_TRUE(loop.RunUntil([] { return Fip_list->Timer2->Interval() == 900; }));
    loop.Advance(900);
    EXPECT_TRUE(talk2e->PageServed);
    return CookieOf(reply);
  }
  // Keeps the name and value up to the first semicolon and drops the attributes, as a browser
  // does. Another cookie is put in front, so the server has to find its own among several:
  // "hanaso_page=12; ..." is sent back as "other=1; hanaso_page=12".
  static std::string CookieOf(const http_test::Reply& reply) {
    const std::string given = reply.Header("Set-Cookie");
    EXPECT_FALSE(given.empty()) << reply.Head;
    return "Cookie: other=1; " + given.substr(0, given.find(';')) + "\r\n";
  }
  // Sends the request without reading an answer, so a held request doesn't block the test. The
  // caller owns the connection and must keep it alive until it has read the answer.
  std::unique_ptr<http_test::Connection> Reload(const std::string& from, const std::string& cookie) {
    auto browser = std::make_unique<http_test::Connection>(port, from);
    EXPECT_TRUE(browser->Send(http_test::GetRequest("/", cookie)));
    return browser;
  }
  // Copies the lines into a vector so that a whole list, its order and its length are compared at
  // once.
  std::vector<std::string> LinesOf(forms::RichEdit* edit) {
    std::vector<std::string> lines;
    for (int i = 0; i < edit->Lines().Count(); ++i) lines.push_back(edit->Lines()[i]);
    return lines;
  }

  static std::vector<forms::Control*> FontSizeControls() {
    return {talk2e->Label248, talk2e->Edit33, talk2e->UpDown15};
  }

  uint16_t port = 0;
};

// The display's own page and snapshot reach the browsers: a caption shown
// while sending is on is in the next page, a snapshot gives the picture page.
TEST_F(CaptionServerTest, BrowsersGetTheCaptionsTheDisplayShowsAndThePictureAfterASnapshot) {
  StartSending();
  talk2e->RichEdit2->Lines().Add(Sj(u8"ブラウザーに届く字幕"));
  const http_test::Reply text = Get("/");
  EXPECT_EQ(text.Status, 200);
  EXPECT_NE(text.Body.find(Sj(u8"ブラウザーに届く字幕")), std::string::npos);
  // The loop hasn't run since the request, so the timer that raises PageServed had no chance to
  // fire.
  EXPECT_FALSE(talk2e->PageServed);

  talk2e->SaveDisplaySnapshot();
  EXPECT_TRUE(talk2e->CheckBox89->Checked());
  EXPECT_NE(Get("/").Body.find("sld_mae.jpg"), std::string::npos);
  const http_test::Reply picture = Get("/sld_mae.jpg");
  ASSERT_EQ(picture.Status, 200);
  // FF D8 are the two bytes every JPEG file starts with.
  EXPECT_EQ(picture.Body.substr(0, 2), "\xFF\xD8");
  talk2e->RichEdit2->Lines().Add(Sj(u8"画像のあいだの字幕"));
  EXPECT_EQ(Get("/").Body.find(Sj(u8"画像のあいだの字幕")), std::string::npos) << "picture mode keeps the picture page";
}

// Ticking "送信開始" builds the page at once: a browser opened before the
// next caption gets the captions with the reload header, or the picture.
TEST_F(CaptionServerTest, StartingToSendBuildsThePageOrThePictureAtOnce) {
  talk2e->RichEdit2->Lines().Add(Sj(u8"送信前の字幕"));
  // The text round comes first, while no snapshot has been taken, so the picture request gets 500
  // there. Each round unticks CheckBox88 at its end, because StartSending relies on a change from
  // off to on to build the page.
  for (const bool picture : {false, true}) {
    SCOPED_TRACE(picture ? "picture mode" : "text mode");
    talk2e->CheckBox89->SetChecked(picture);
    StartSending();
    const http_test::Reply page = Get("/");
    EXPECT_EQ(page.Body.find(Sj(u8"字幕の送信はまだ始まっていません")), std::string::npos);
    EXPECT_NE(page.Body.find("http-equiv=\"Refresh\""), std::string::npos) << page.Body;
    EXPECT_EQ(page.Body.find(Sj(u8"送信前の字幕")) != std::string::npos, !picture);
    EXPECT_EQ(page.Body.find("sld_mae.jpg") != std::string::npos, picture);
    EXPECT_EQ(Get("/sld_mae.jpg").Status, picture ? 200 : 500);
    talk2e->CheckBox88->SetChecked(false);
  }
}

// The hidden page view holds what browsers are given.
TEST_F(CaptionServerTest, ThePageViewShowsThePageBrowsersGet) {
  StartSending();
  talk2e->RichEdit2->Lines().Add(Sj(u8"見える字幕"));
  const std::string page = talk2e->RichEdit8->Text();
  EXPECT_NE(page.find(Sj(u8"見える字幕")), std::string::npos) << page;
  // The view still has the placeholder line. Without a message for this browser the server fills
  // it with nothing, which leaves an empty line.
  EXPECT_EQ(Get("/").Body, FillPlaceholder(page, ""));
}

// Closing while sending answers the stop notice itself: the window closes
// without waiting for anyone, and the notice is in the message log. A
// browser held for the next page gets the stop text before the window goes,
// and the close pauses the loop for no fixed time.
TEST_F(CaptionServerTest, ClosingWhileSendingLogsTheStopNoticeInsteadOfAskingForOk) {
  talk2e->CheckBox103->SetChecked(true);
  StartSending();
  talk2e->SetCaptionPage(Page(u8"字幕"));
  auto browser = Reload("127.0.0.2", GiveCurrentPage("127.0.0.2"));
  ASSERT_TRUE(HeldReach(1));
  // Clears what was recorded so far, so that the empty check below speaks of the close alone.
  dialogs.Records.clear();
  const evloop::Millis closing = loop.Now();
  talk2e->Close();
  EXPECT_EQ(loop.Now(), closing);
  EXPECT_EQ(browser->Read(1000ms).Body, Sj(u8"Hanasoからの字幕送信を停止しました。"));
  EXPECT_FALSE(talk2e->CheckBox88->Checked());
  EXPECT_FALSE(Http().Active());
  EXPECT_TRUE(dialogs.Records.empty()) << dialogs.Records.front().Text;
  EXPECT_TRUE(LogContains(u8"「表示3」ページのiPhone、PSPへの字幕送信を停止しました。"));
}

TEST_F(CaptionServerTest, SendingOffAnswersTheStopTextBeforeAskingForCredentials) {
  talk2e->CheckBox104->SetChecked(true);
  for (const char* path : {"/", "/sld_mae.jpg"}) {
    // With sending off no port is open to connect to, so the handler is called directly. The
    // picture's path gets the same text as the page.
    const net::HttpAnswer answer = talk2e->CaptionServing->Answer(net::HttpRequest{"GET", path, "", "127.0.0.1", {}, "", {}});
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->Status, 200);
    EXPECT_EQ(answer->ContentType, kPageType);
    EXPECT_EQ(answer->Body, Sj(u8"Hanasoからの字幕送信を停止しました。"));
  }
}

TEST_F(CaptionServerTest, CredentialsAreComparedWholeAndWithCase) {
  // The password goes in before the tick, since CheckBox104 refuses to stay ticked with the
  // initial one.
  talk2e->Edit34->SetText("Kiri7-sora");
  talk2e->CheckBox104->SetChecked(true);
  talk2e->CheckBox105->SetChecked(true);
  talk2e->Button54->Click();
  StartSending();
  talk2e->SetCaptionPage(Page(u8"字幕"));
  // Each wrong password or name is close to the right one: a comparison without case, or one that
  // stops at the shorter length, would let a row through. The four refusals stay below the five
  // that lock an address out, so the last row is still judged by its credentials.
  struct Case {
    const char* what;
    std::string headers;
    int status;
  } cases[] = {
      {"none", "", 401},
      {"wrong name", http_test::BasicAuthHeader("Name", "Kiri7-sora"), 401},
      {"wrong case", http_test::BasicAuthHeader("name", "kiri7-sora"), 401},
      {"longer", http_test::BasicAuthHeader("name", "Kiri7-sora2"), 401},
      {"right", http_test::BasicAuthHeader("name", "Kiri7-sora"), 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const http_test::Reply reply = Get("/?hello", "127.0.0.2", c.headers);
    EXPECT_EQ(reply.Status, c.status);
    if (c.status == 401) {
      EXPECT_EQ(reply.Header("WWW-Authenticate"), "Basic realm=\"input username and password\"");
      EXPECT_EQ(reply.Body, "");
      // A refused request is finished at once and doesn't take a place among the held ones.
      EXPECT_EQ(Http().HeldCount(), 0u);
    } else {
      EXPECT_EQ(reply.Body, Served(u8"字幕"));
    }
  }
  // Only the request that passed reached the client list; its line names the address too.
  const std::vector<std::string> expected = {"127.0.0.2/hello"};
  EXPECT_TRUE(loop.RunUntil([&] { return LinesOf(talk2e->RichEdit10) == expected; }));
}

// The window's first password and an empty one guard nothing: the check is
// refused with either, once said why, and a page never opens to them.
TEST_F(CaptionServerTest, TheCheckIsRefusedWithTheFirstOrAnEmptyPassword) {
  const std::u8string refusal = u8"接続チェックには、最初のパスワードや空ではない自分のパスワードを入れてください。";
  ASSERT_EQ(talk2e->Edit34->Text(), "quimbyte");
  for (const char* password : {"quimbyte", ""}) {
    SCOPED_TRACE(password);
    // The log keeps the refusal of the round before, so each round checks for one more message
    // than it found and not for a fixed number.
    const int before = LogCount(refusal);
    talk2e->Edit34->SetText(password);
    talk2e->CheckBox104->SetChecked(true);
    EXPECT_FALSE(talk2e->CheckBox104->Checked());
    EXPECT_EQ(LogCount(refusal), before + 1);
  }
  talk2e->Edit34->SetText("Kiri7-sora");
  talk2e->CheckBox104->SetChecked(true);
  EXPECT_TRUE(talk2e->CheckBox104->Checked());
  StartSending();
  // Emptied while the check is on, the password lets nobody in.
  talk2e->Edit34->SetText("");
  // An empty password sent for an empty field is equal text, and still gets 401.
  EXPECT_EQ(Get("/", "127.0.0.2", http_test::BasicAuthHeader("name", "")).Status, 401);
}

// Past five wrong credentials in a minute an address is refused even with
// the right ones; another address is not.
TEST_F(CaptionServerTest, AnAddressWithTooManyWrongCredentialsIsLockedOut) {
  talk2e->Edit34->SetText("Kiri7-sora");
  talk2e->CheckBox104->SetChecked(true);
  StartSending();
  const std::string right = http_test::BasicAuthHeader("name", "Kiri7-sora");
  // A success first shows that the address and the header are good. The five guesses after it are
  // numbered 0 to 4, and the next request gets 401 with the very header that worked here.
  ASSERT_EQ(Get("/", "127.0.0.3", right).Status, 200);
  for (int attempt = 0; attempt < 5; ++attempt)
    ASSERT_EQ(Get("/", "127.0.0.3", http_test::BasicAuthHeader("name", "guess" + std::to_string(attempt))).Status, 401);
  EXPECT_EQ(Get("/", "127.0.0.3", right).Status, 401);
  EXPECT_EQ(Get("/", "127.0.0.4", right).Status, 200);
}

// A phone sends its message in UTF-8: the list shows it in the program's
// encoding, without control characters, cut on a whole character.
TEST_F(CaptionServerTest, APhonesMessageIsConvertedCleanedAndCut) {
  talk2e->CheckBox105->SetChecked(true);
  StartSending();
  talk2e->Button54->Click();
  // The query holds one kana, the control bytes 07 and 00, the letter b and the control byte 1B.
  // The controls must vanish without ending the text or separating its neighbours.
  std::string query = "/?%E3%81%82%07%00b%1B";
  for (int i = 0; i < 150; ++i) query += "%E3%81%84";  // "い" 150 times: 450 bytes, 300 in the program
  ASSERT_EQ(Get(query, "127.0.0.5").Status, 200);
  // Builds the expected text by the same rule as the cut: the kana and b take 3 bytes, then 2-byte
  // characters follow while a whole one fits. A limit of 10, for example, would give 9 bytes and
  // leave the last one unused. The limit must be below 303 bytes, 3 + 300, for a cut to happen at
  // all.
  std::string message = Sj(u8"あ") + "b";
  while (message.size() + 2 <= kMaxBrowserMessageBytes) message += Sj(u8"い");
  const std::vector<std::string> expected = {"127.0.0.5/" + message};
  EXPECT_TRUE(loop.RunUntil([&] { return LinesOf(talk2e->RichEdit10) == expected; }));
}

TEST_F(CaptionServerTest, PagesAndSnapshotsKeepTheirBytesAndTypes) {
  StartSending();
  EXPECT_EQ(Get("/sld_mae.jpg").Status, 500);
  talk2e->RenderDisplay();
  talk2e->SaveDisplaySnapshot();
  // Set after the snapshot, because taking one puts the picture page in place. The tail has raw
  // CP932 bytes and a doubled percent sign, which would shrink if the page were used as a format
  // string.
  talk2e->SetCaptionPage(Page(u8"１００％の「字幕」") + "\x82\xA0 100%%\r\n");

  // The path is not looked up as a file name: parent steps, another page name and a query lead to
  // the same caption page.
  for (const char* path : {"/", "/../../etc/passwd", "/index.html?x=1"}) {
    SCOPED_TRACE(path);
    const http_test::Reply reply = Get(path);
    EXPECT_EQ(reply.Status, 200);
    EXPECT_EQ(reply.Header("Content-Type"), kPageType);
    EXPECT_EQ(reply.Body, Served(u8"１００％の「字幕」") + "\x82\xA0 100%%\r\n");
  }
  const http_test::Reply picture = Get("/sld_mae.jpg");
  EXPECT_EQ(picture.Header("Content-Type"), "image/jpeg");
  ASSERT_GE(picture.Body.size(), 2u);
  EXPECT_EQ(picture.Body.substr(0, 2), "\xFF\xD8");
  // The bitmap loads from a file, so the received bytes are stored first. Decoding them proves
  // more than the two marker bytes: the picture is complete and as large as the form's client
  // area.
  WriteFile("served.jpg", picture.Body);
  gfx::Bitmap shot;
  ASSERT_TRUE(shot.LoadJpeg(FolderSj() + "served.jpg"));
  EXPECT_EQ(shot.Width(), talk2e->ClientWidth());
  EXPECT_EQ(shot.Height(), talk2e->ClientHeight());
}

TEST_F(CaptionServerTest, TheAddressLabelFollowsSending) {
  EXPECT_EQ(talk2e->Label230->Caption(), "http://");
  StartSending();
  // The host part can be a fixed text because HANASO_FAKE_IPV4 stands in for the machine's own
  // interfaces; the port is the one the system gave.
  EXPECT_EQ(talk2e->Label230->Caption(), "http://192.168.1.10:" + std::to_string(port) + "/");
  EXPECT_FALSE(talk2e->GroupBox91->Visible());
  talk2e->CheckBox88->SetChecked(false);
  EXPECT_EQ(talk2e->Label230->Caption(), "http://");
  EXPECT_TRUE(talk2e->GroupBox91->Visible());
  EXPECT_FALSE(Http().Active());
}

TEST_F(CaptionServerTest, OnlyBrowsersWithTheCurrentPageWaitAndANewCaptionReachesThemAtOnce) {
  talk2e->CheckBox103->SetChecked(true);
  StartSending();
  talk2e->SetCaptionPage(Page(u8"一行目"));
  const std::string firstCookie = GiveCurrentPage("127.0.0.2");
  // PageServed is already up from the first browser, so the second needs no wait on the timer,
  // just the cookie of the same page.
  const std::string secondCookie = CookieOf(Get("/", "127.0.0.3"));
  // A browser that has not seen the current page is answered at once.
  EXPECT_EQ(Get("/", "127.0.0.4", "").Body, Served(u8"一行目"));
  auto first = Reload("127.0.0.2", firstCookie);
  auto second = Reload("127.0.0.3", secondCookie);
  ASSERT_TRUE(HeldReach(2));
  EXPECT_FALSE(first->Answered());

  // The page is replaced before the flag is lowered. Held requests leave on the server's thread as
  // soon as the flag falls, and in the other order they could still be given the old text.
  talk2e->SetCaptionPage(Page(u8"二行目"));
  talk2e->PageServed = false;
  EXPECT_EQ(first->Read(100ms).Body, Served(u8"二行目"));
  EXPECT_EQ(second->Read(100ms).Body, Served(u8"二行目"));
}

// A browser is known by the page it was given, not by its address: another
// browser on a phone already served, or the same phone's browser opened
// anew, gets the page at once; a cookie of an older page does too.
TEST_F(CaptionServerTest, ABrowserWithoutTheCurrentPageIsAnsweredAtOnceWhateverItsAddress) {
  talk2e->CheckBox103->SetChecked(true);
  StartSending();
  talk2e->SetCaptionPage(Page(u8"古い字幕"));
  const std::string oldCookie = GiveCurrentPage("127.0.0.2");
  talk2e->SetCaptionPage(Page(u8"字幕"));
  // Brings the current page and PageServed into the state in which a matching cookie would be
  // held. Otherwise the requests below would be answered at once for that reason and prove nothing
  // about their cookies.
  GiveCurrentPage("127.0.0.2");
  // No cookie, the version of the page before, and a value that is no decimal number. If one of
  // them were held, its read would run out after 1000 ms.
  for (const std::string& cookie : {std::string(), oldCookie, std::string("Cookie: hanaso_page=x9\r\n")}) {
    SCOPED_TRACE(cookie);
    EXPECT_EQ(http_test::Get(port, "/", cookie, "127.0.0.2", 1000ms).Body, Served(u8"字幕"));
  }
}

TEST_F(CaptionServerTest, HeldRequestsLeaveWhenPageServedFallsByWhoeverLowersIt) {
  talk2e->CheckBox103->SetChecked(true);
  EXPECT_EQ(Fip_list->Timer3->Interval(), 30000);
  StartSending();
  talk2e->SetCaptionPage(Page(u8"字幕"));
  auto browser = Reload("127.0.0.2", GiveCurrentPage("127.0.0.2"));
  ASSERT_TRUE(HeldReach(1));
  // GiveCurrentPage has already moved the clock by 900 ms, so 29100 ms more complete the 30
  // seconds counted since CheckBox103 was ticked. The page itself is unchanged, and the browser
  // gets the same text again.
  loop.Advance(30000 - 900);  // the 30-second lowerer's tick
  EXPECT_FALSE(talk2e->PageServed);
  EXPECT_EQ(browser->Read(2000ms).Body, Served(u8"字幕"));
}

TEST_F(CaptionServerTest, UntickingWaitingOrSendingReleasesEveryWaiterAtOnce) {
  struct Case {
    const char* what;
    forms::CheckBox* box;
    std::u8string body;
  } cases[] = {
      {"waiting", talk2e->CheckBox103, u8"字幕"},
      {"sending", talk2e->CheckBox88, u8"Hanasoからの字幕送信を停止しました。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    talk2e->CheckBox103->SetChecked(true);
    StartSending();
    talk2e->SetCaptionPage(Page(u8"字幕"));
    const std::string second = GiveCurrentPage("127.0.0.2");
    const std::string third = GiveCurrentPage("127.0.0.3");
    std::vector<std::unique_ptr<http_test::Connection>> waiters;
    // Two of the three waiters share an address and a cookie, so the release has to reach each
    // request and not just one for each browser.
    for (const auto& [from, cookie] : {std::pair{"127.0.0.2", second}, {"127.0.0.3", third}, {"127.0.0.2", second}})
      waiters.push_back(Reload(from, cookie));
    ASSERT_TRUE(HeldReach(3));
    // Ticked only after the requests are held, so that the unticking below meets picture mode
    // switched on. The page set before stays the one the waiters get.
    talk2e->CheckBox89->SetChecked(true);
    c.box->SetChecked(false);
    const bool stopped = c.box == talk2e->CheckBox88;
    const std::string expected = stopped ? Sj(c.body) : Served(c.body);
    for (auto& waiter : waiters) EXPECT_EQ(waiter->Read(1000ms).Body, expected);
    // Unticking waiting also ends picture mode.
    EXPECT_EQ(talk2e->CheckBox89->Checked(), stopped);
    // Puts both boxes back to off for the next round, whichever of them the case has already
    // changed.
    talk2e->CheckBox89->SetChecked(false);
    talk2e->CheckBox88->SetChecked(false);
  }
}

TEST_F(CaptionServerTest, TheClientListMatchesWholeAddressesAndMessagesAndShowsOneRequestBehind) {
  talk2e->CheckBox105->SetChecked(true);
  StartSending();
  talk2e->SetCaptionPage(Page(u8"字幕"));
  talk2e->Button54->Click();
  const std::vector<std::pair<const char*, const char*>> requests = {
      {"127.0.0.10", "/?hello"},
      {"127.0.0.1", "/?hello"},      // the message is listed; a prefix of a listed address is not
      {"127.0.0.1", "/?a+b&%82%A0"},  // pieces decoded and on lines of their own
  };
  for (const auto& [from, target] : requests) ASSERT_EQ(Get(target, from).Status, 200);
  // In the third request the plus becomes a space, the ampersand starts a new line and the two
  // percent codes join into one CP932 character. The address stands before the first piece alone,
  // so one request can take two lines.
  const std::vector<std::string> expected = {"127.0.0.10/hello", "127.0.0.1", "127.0.0.1/a b", "\x82\xA0"};
  ASSERT_TRUE(loop.RunUntil([&] { return LinesOf(talk2e->RichEdit10) == expected; }));
  // The shown copy follows at the next request.
  ASSERT_EQ(Get("/", "127.0.0.1").Status, 200);
  EXPECT_TRUE(loop.RunUntil([&] { return LinesOf(talk2e->RichEdit9) == expected; }));
  // The operator clicks into the list: it stops changing.
  talk2e->RichEdit9->OnMouseDown(talk2e->RichEdit9, forms::MouseButton::Left, 0, 1, 1);
  EXPECT_FALSE(talk2e->CheckBox105->Checked());
}

TEST_F(CaptionServerTest, ASeventeenthLineEmptiesTheListFirst) {
  talk2e->CheckBox105->SetChecked(true);
  StartSending();
  talk2e->Button54->Click();
  // Sixteen different addresses give sixteen lines; repeating one would add none and the list
  // would not fill. The next address then stands alone, as the list is emptied before its line is
  // added.
  for (int i = 1; i <= 16; ++i) ASSERT_EQ(Get("/", "127.0.1." + std::to_string(i)).Status, 200);
  ASSERT_EQ(Get("/", "127.0.2.1").Status, 200);
  EXPECT_TRUE(loop.RunUntil([&] { return LinesOf(talk2e->RichEdit10) == std::vector<std::string>{"127.0.2.1"}; }));
}

TEST_F(CaptionServerTest, TheReplyAddressAloneSeesTheMessageInRed) {
  talk2e->CheckBox105->SetChecked(true);
  talk2e->Edit40->SetText("127.0.0.5");
  talk2e->Edit41->SetText(Sj(u8"★休憩です"));
  StartSending();
  talk2e->SetCaptionPage(Page(u8"字幕"));
  EXPECT_EQ(Get("/", "127.0.0.5").Body,
            "<html><body>\r\n<font color=\"#ff0000\">" + Sj(u8"★休憩です") + "</font><br>\r\n" + Sj(u8"字幕") +
                "\r\n</body></html>\r\n");
  // This address begins with the reply address. It gets the empty line, so the addresses are
  // compared whole.
  EXPECT_EQ(Get("/", "127.0.0.55").Body, Served(u8"字幕"));
}

TEST_F(CaptionServerTest, OversizedRequestsAndManyConnectionsLeaveItAnswering) {
  StartSending();
  talk2e->SetCaptionPage(Page(u8"字幕"));
  // The same 10240 characters are too long both as a request line, which gives 414, and as a
  // header, which gives 431.
  const std::string tenKilobytes(10 * 1024, 'a');
  EXPECT_EQ(Get("/?" + tenKilobytes).Status, 414);
  EXPECT_EQ(Get("/", "127.0.0.1", "X-Big: " + tenKilobytes + "\r\n").Status, 431);
  // The page needs no body: one announced is refused before it comes.
  for (const char* body : {"Content-Length: 60000", "Transfer-Encoding: chunked"}) {
    http_test::Connection poster(port);
    ASSERT_TRUE(poster.Send(std::string("POST / HTTP/1.1\r\nHost: x\r\n") + body + "\r\n\r\n"));
    EXPECT_EQ(poster.ReadAnswer(5000ms).Status, 413) << body;
  }
  EXPECT_EQ(Get("/").Body, Served(u8"字幕"));
  std::vector<std::unique_ptr<http_test::Connection>> idle;
  // The vector keeps the 300 connections open without a request while another address asks for the
  // page.
  for (int i = 0; i < 300; ++i) idle.push_back(std::make_unique<http_test::Connection>(port, "127.0.0.2"));
  EXPECT_EQ(Get("/").Body, Served(u8"字幕"));
}

// The calling thread without the privilege to bind ports below 1024, for its life.
class WithoutBindPrivilege {
public:
  // Version 3 of the capability call spreads its bits over two 32-bit words, hence the arrays of
  // two. The macros pick word 0 and bit 10 for this privilege. Only the effective bit is cleared;
  // the permitted one stays, and that is what lets the destructor raise it again. A process id of
  // 0 means the calling thread.
  WithoutBindPrivilege() {
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    dropped_ = syscall(SYS_capget, &header_, saved_) == 0;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[CAP_TO_INDEX(CAP_NET_BIND_SERVICE)].effective &= ~CAP_TO_MASK(CAP_NET_BIND_SERVICE);
    dropped_ = dropped_ && syscall(SYS_capset, &header_, lowered) == 0;
  }
  // Restores the saved sets only if they were read and lowered; after a failed read they would be
  // zeros and take further privileges away.
  ~WithoutBindPrivilege() {
    if (dropped_) syscall(SYS_capset, &header_, saved_);
  }
  bool Dropped() const { return dropped_; }

private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool dropped_ = false;
};

// A port that cannot be opened leaves "送信開始" unticked and everything as
// it was: one message says why (the program holding the port, by name; the
// privilege a low port needs), nothing announces the page, no stop notice is
// asked for, and the next tick on a free port starts as usual.
TEST_F(CaptionServerTest, APortThatCannotBeOpenedSaysWhyOnceAndLeavesSendingOff) {
  // Entered before the port is taken, so that its holder and the server share one network. Without
  // a network of its own the test leaves out the case of port 80, which another program on the
  // machine might hold.
  std::unique_ptr<nettest::PrivateNetwork> network = nettest::EnterOwnLoopback();
  struct Case {
    const char* what;
    std::string expected;  // UTF-8
  };
  hanaso_test::HeldTcpPort taken;
  // Optional, so that the privilege is dropped in its own case and not while the first case runs.
  std::optional<WithoutBindPrivilege> unprivileged;
  const std::string takenPort = std::to_string(taken.Port());
  // The test process itself holds the port, so the message must give this process's own name and
  // number.
  std::vector<Case> cases = {
      {"taken", "ブラウザー用のポート" + takenPort + "は他のプログラム（" + hanaso_test::OwnCommandName() + "、プロセス番号" +
                    std::to_string(getpid()) + "）が使っています。"}};
  if (network) cases.push_back({"without the privilege", "ブラウザー用のポート80を開く権限がありません。"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The character after 80 matters: a taken port that happens to end in 80 is followed by
    // another one in its message, so it is not mistaken for the low port.
    if (c.expected.find("80を") != std::string::npos) {
      unprivileged.emplace();
      ASSERT_TRUE(unprivileged->Dropped());
      Http().DefaultPort = 80;
    } else {
      Http().DefaultPort = taken.Port();
    }
    // A successful start would change this interval, so the old value is kept to show that a
    // failed one leaves it alone.
    const int intervalBefore = Fip_list->Timer2->Interval();
    talk2e->CheckBox88->SetChecked(true);
    EXPECT_FALSE(talk2e->CheckBox88->Checked());
    EXPECT_FALSE(Http().Active());
    EXPECT_EQ(talk2e->Label230->Caption(), "http://");
    EXPECT_TRUE(talk2e->CheckBox116->Visible());
    EXPECT_TRUE(talk2e->GroupBox91->Visible());
    EXPECT_EQ(Fip_list->Timer2->Interval(), intervalBefore);
    EXPECT_TRUE(dialogs.Records.empty()) << "no stop notice";
    // The program holding a port is searched off the loop; the notice follows.
    EXPECT_TRUE(loop.RunUntil([&] { return LogCount(c.expected) == 1; }, 10000)) << LogUtf8();
    EXPECT_EQ(LogCount(u8"「送信開始」のチェックを外しました。"), 1);
    EXPECT_TRUE(LogContains(u8"--http-port"));
    for (const char8_t* untrue : {u8"LANケーブル", u8"表示を見ることができます", u8"ページのアドレス"})
      EXPECT_FALSE(LogContains(untrue)) << reinterpret_cast<const char*>(untrue);
    F_msg_box->Button3->Click();  // "消去": the next case's message stands alone
  }
  // Undoes both obstacles before the last start: the privilege comes back, the held port is let go
  // and DefaultPort asks for a free one again.
  unprivileged.reset();
  taken.Release();
  Http().DefaultPort = 0;
  StartSending();
  EXPECT_EQ(Get("/").Status, 200);
  EXPECT_TRUE(LogContains(u8"ページのアドレス"));
}

// A PC without a screen says where its page is: every address the server
// answers on, with the port, in the message log and on standard error; and
// each of them answers.
TEST_F(CaptionServerTest, StartingToSendTellsEveryAddressThePageAnswersOn) {
  std::unique_ptr<nettest::PrivateNetwork> network = nettest::EnterOwnLoopback();
  if (!network) HANASO_SKIP_FOR_LACK() << "needs a network namespace of its own (root)";
  ASSERT_TRUE(network->AddSegment("hcap0", "10.77.8.1", "10.77.8.2"));
  unsetenv("HANASO_FAKE_IPV4");  // the namespace's own interfaces
  talk2e->SetCaptionPage(Page(u8"字幕"));
  // Capturing has to begin before the start, because the addresses are written while CheckBox88 is
  // being ticked.
  testing::internal::CaptureStderr();
  StartSending();
  const std::string standardError = testing::internal::GetCapturedStderr();
  for (const std::string address : {"10.77.8.1", "127.0.0.1"}) {
    SCOPED_TRACE(address);
    const std::string url = "http://" + address + ":" + std::to_string(port) + "/";
    EXPECT_NE(LogUtf8().find(url), std::string::npos) << LogUtf8();
    EXPECT_NE(standardError.find(url), std::string::npos) << standardError;
    http_test::Connection browser(port, address, 0ms, address);
    ASSERT_TRUE(browser.Send(http_test::GetRequest("/")));
    EXPECT_EQ(browser.Read(5000ms).Status, 200);
  }
}

TEST_F(CaptionServerTest, PlugInModeWithoutThePlugInSaysSoAndLeavesTheServerStopped) {
  // Plug-in mode ticks CheckBox88 and hides it, so a ticked box does not mean that the built-in
  // server runs. This holds even when the plug-in can't be found.
  talk2e->CheckBox116->SetChecked(true);
  EXPECT_TRUE(talk2e->CheckBox88->Checked());
  EXPECT_FALSE(talk2e->CheckBox88->Visible());
  EXPECT_FALSE(talk2e->GroupBox92->Visible());
  EXPECT_FALSE(Http().Active());
  ASSERT_FALSE(dialogs.Records.empty());
  EXPECT_EQ(dialogs.Records.back().Text, Sj(u8"dll_http.dllがありません"));
  talk2e->CheckBox116->SetChecked(false);
  EXPECT_FALSE(talk2e->CheckBox88->Checked());
  EXPECT_TRUE(talk2e->CheckBox88->Visible());
  EXPECT_TRUE(talk2e->GroupBox92->Visible());
}

TEST_F(CaptionServerTest, SendingHidesThePageViewTheClientListAndTheLoginGroup) {
  const std::vector<forms::Control*> pageView = {talk2e->Label270, talk2e->Label271, talk2e->Button51,
                                                 talk2e->RichEdit8, talk2e->Memo4};
  talk2e->CheckBox102->SetChecked(true);
  for (forms::Control* control : pageView) EXPECT_TRUE(control->Visible()) << control->Name();
  EXPECT_TRUE(talk2e->RichEdit10->Visible());

  StartSending();
  for (forms::Control* control : pageView) EXPECT_FALSE(control->Visible()) << control->Name();
  EXPECT_FALSE(talk2e->RichEdit10->Visible());
  EXPECT_FALSE(talk2e->GroupBox91->Visible());
  // CheckBox102 stays in sight here because it was ticked before sending began; the second half
  // starts with it unticked, and it is hidden.
  EXPECT_TRUE(talk2e->CheckBox102->Visible());

  talk2e->CheckBox88->SetChecked(false);
  for (forms::Control* control : pageView) EXPECT_TRUE(control->Visible()) << control->Name();
  EXPECT_TRUE(talk2e->GroupBox91->Visible());

  talk2e->CheckBox102->SetChecked(false);
  StartSending();
  EXPECT_FALSE(talk2e->CheckBox102->Visible()) << "script use cannot be ticked once sending runs";
  talk2e->CheckBox88->SetChecked(false);
  EXPECT_TRUE(talk2e->CheckBox102->Visible());
  for (forms::Control* control : pageView) EXPECT_FALSE(control->Visible()) << control->Name();
}

TEST_F(CaptionServerTest, PlugInModeHandsTheBrowsersToThePlugInAndItsCloseEndsIt) {
  talk2e->ProgramFolder = HANASO_TEST_PLUGINS;
  // Opening the library here gives the same loaded instance that the program uses, so test_shown
  // reads the commands the program sent. The test's own reference also keeps it loaded, with its
  // record, until dlclose at the end.
  void* plugIn = dlopen(HANASO_TEST_PLUGINS "dll_http.so", RTLD_NOW);
  ASSERT_NE(plugIn, nullptr) << dlerror();
  const auto shown = reinterpret_cast<const char* (*)()>(dlsym(plugIn, "test_shown"));
  const auto callBack = reinterpret_cast<void (*)(int, const char*)>(dlsym(plugIn, "test_call_back"));
  ASSERT_TRUE(shown && callBack);

  talk2e->CheckBox103->SetChecked(true);
  talk2e->CheckBox116->SetChecked(true);
  EXPECT_TRUE(talk2e->CheckBox88->Checked());
  EXPECT_FALSE(Http().Active());
  EXPECT_STREQ(shown(), "new\nwait_on\n");
  EXPECT_TRUE(dialogs.Records.empty());

  talk2e->CheckBox116->SetChecked(false);
  EXPECT_STREQ(shown(), "new\nwait_on\nsoushin_off\nclose\n");
  EXPECT_FALSE(talk2e->CheckBox88->Checked());

  talk2e->CheckBox103->SetChecked(false);
  talk2e->CheckBox116->SetChecked(true);
  // The second start sends show instead of new, since the plug-in was created before. The wait
  // command follows CheckBox103, which is now off.
  EXPECT_STREQ(shown(), "new\nwait_on\nsoushin_off\nclose\nshow\nwait_off\n");
  talk2e->GroupBox87->SetVisible(false);
  // Plays the plug-in closing by itself. The program has to untick both boxes and bring GroupBox87
  // back without a further command, so the record stays as it was.
  callBack(0, Sj(u8"httpクローズ").c_str());
  EXPECT_FALSE(talk2e->CheckBox116->Checked());
  EXPECT_TRUE(talk2e->GroupBox87->Visible());
  EXPECT_FALSE(talk2e->CheckBox88->Checked());
  EXPECT_STREQ(shown(), "new\nwait_on\nsoushin_off\nclose\nshow\nwait_off\n")
      << "a closed plug-in is not told to close again";
  dlclose(plugIn);
}

TEST_F(CaptionServerTest, PictureModeDrawsEachLineInOneTickAndGivesTheScrollBack) {
  talk2e->Edit9->SetText("4");
  talk2e->Edit8->SetText("5");
  const std::string pitchText = talk2e->Edit12->Text();
  const int pitch = std::stoi(pitchText);
  const auto before = talk2e->Scroll;
  // With one tick for each line from the start, the change made by picture mode could not be seen.
  ASSERT_NE(before.TicksPerLine, 1);
  // Edit9 takes the line pitch from Edit12, so one scroll step covers a whole line and a single
  // tick is enough. Ticking this box ticks CheckBox103 too.
  talk2e->CheckBox89->SetChecked(true);
  EXPECT_TRUE(talk2e->CheckBox103->Checked());
  EXPECT_EQ(Fip_list->Timer3->Interval(), 30000);
  EXPECT_EQ(talk2e->Edit9->Text(), pitchText);
  EXPECT_EQ(talk2e->Scroll.ScrollStep, pitch);
  EXPECT_EQ(talk2e->Scroll.LinePitch, pitch);
  EXPECT_EQ(talk2e->Scroll.TicksPerLine, 1);
  EXPECT_TRUE(LogContains(u8"「文字を画像にして送信」のチェックが入りました。"));
  for (forms::Control* fontSize : FontSizeControls()) EXPECT_FALSE(fontSize->Visible()) << fontSize->Name();

  talk2e->CheckBox89->SetChecked(false);
  for (forms::Control* fontSize : FontSizeControls()) EXPECT_TRUE(fontSize->Visible()) << fontSize->Name();
  EXPECT_EQ(talk2e->Edit9->Text(), "4");
  EXPECT_EQ(talk2e->Edit8->Text(), "5");
  EXPECT_EQ(talk2e->Scroll.ScrollStep, before.ScrollStep);
  EXPECT_EQ(talk2e->Scroll.LinePitch, before.LinePitch);
  EXPECT_EQ(talk2e->Scroll.TicksPerLine, before.TicksPerLine);
}

TEST(CaptionServerText, QueryMessagesAreDecodedPieceByPiece) {
  // The query is split at ampersands before it is decoded, so %26 gives a plain ampersand and no
  // new line. In the same way %2B stays a plus while a bare plus becomes a space. Empty pieces
  // drop out, and a percent sign without two hex digits is kept as text.
  const std::pair<const char*, std::string> cases[] = {
      {"", ""},
      {"hello", "hello"},
      {"a+b", "a b"},
      {"a=1&b=2", "a=1\r\nb=2"},
      {"x&&y&", "x\r\ny"},
      {"%82%A0%e3", "\x82\xA0\xE3"},
      {"100%", "100%"},
      {"%zz%4", "%zz%4"},
      {"%2B+%26", "+ &"},
  };
  for (const auto& [raw, message] : cases) EXPECT_EQ(QueryMessage(raw), message) << raw;
}

TEST(CaptionServerText, OnlyAWholeDecimalPageCookieGivesAVersion) {
  // The name must match whole, and the value must be digits that fit in 64 bits; a sign, a
  // trailing letter or an overflow gives nothing. Such a browser counts as one without the current
  // page and is not held.
  const std::pair<const char*, std::optional<uint64_t>> cases[] = {
      {"hanaso_page=12", 12},
      {"a=1;  hanaso_page=7; b=2", 7},
      {"", std::nullopt},
      {"hanaso_pages=3", std::nullopt},
      {"hanaso_page=", std::nullopt},
      {"hanaso_page=4x", std::nullopt},
      {"hanaso_page=-1", std::nullopt},
      {"hanaso_page=99999999999999999999999", std::nullopt},
  };
  for (const auto& [cookie, version] : cases) EXPECT_EQ(PageVersionInCookie(cookie), version) << cookie;
}

TEST(CaptionServerText, ThePlaceholderIsAWholeLineFilledByHand) {
  // The placeholder counts when %s is alone on its line, at the start, in the middle or at the end
  // of the page. Inside other text it stays, and percent signs in the page or the fill are copied
  // unchanged.
  struct Case {
    std::string page, fill, filled;
  } cases[] = {
      {"a\r\n%s\r\nb", "<m>", "a\r\n<m>\r\nb"},
      {"%s\r\nb", "", "\r\nb"},
      {"a\r\n%s", "%d%%", "a\r\n%d%%"},
      {"a\r\n100%s done\r\n%s\r\n", "X", "a\r\n100%s done\r\nX\r\n"},
      {"no placeholder %%", "X", "no placeholder %%"},
  };
  for (const Case& c : cases) EXPECT_EQ(FillPlaceholder(c.page, c.fill), c.filled) << c.page;
}

}  // namespace
