// A real browser follows the captions: headless Chromium loads the page the
// caption server gives, as a phone on the LAN would.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "main_window/talk2e.h"
#include "platform/net/http_server.h"
#include "platform/system/system.h"
#include "tests/support/app_fixture.h"
#include "web_and_logs/caption_server.h"

namespace {

using hanaso_test::Sj;

constexpr const char* kChromium = "/usr/bin/chromium";

class CaptionBrowserTest : public hanaso_test::AppFixture {
protected:
  CaptionBrowserTest() {
    Start();
    dialogs.Answers.clear();
  }
  ~CaptionBrowserTest() override {
    if (talk2e->CheckBox88->Checked()) talk2e->CheckBox88->SetChecked(false);
  }

  void SetUp() override {
    if (!std::filesystem::exists(kChromium)) GTEST_SKIP() << "no Chromium at " << kChromium;
    talk2e->CheckBox88->SetChecked(true);
    ASSERT_TRUE(talk2e->CaptionServing->Http().Active());
  }

  // The document as the browser built it (UTF-8).
  std::string Load() {
    const std::string profile = (FolderPath() / "chromium-profile").string();
    const std::string address =
        "http://127.0.0.1:" + std::to_string(talk2e->CaptionServing->Http().BoundPort()) + "/";
    const std::optional<std::string> dom = sys::ProgramOutput(
        kChromium, {"--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                    "--disable-background-networking", "--disable-component-update", "--disable-sync",
                    "--user-data-dir=" + profile, "--dump-dom", address});
    EXPECT_TRUE(dom.has_value()) << "Chromium did not start";
    return dom.value_or("");
  }
};

TEST_F(CaptionBrowserTest, ACaptionShownAfterTheFirstLoadIsReadableInTheNext) {
  const std::string first = Load();
  EXPECT_NE(first.find("<body"), std::string::npos) << first;
  const std::u8string caption = u8"ブラウザーで読む字幕です。";
  EXPECT_EQ(first.find(reinterpret_cast<const char*>(caption.c_str())), std::string::npos);

  talk2e->RichEdit2->Lines().Add(Sj(caption));
  const std::string next = Load();
  EXPECT_NE(next.find(reinterpret_cast<const char*>(caption.c_str())), std::string::npos) << next;
}

TEST_F(CaptionBrowserTest, AScriptInACaptionStaysTextAndLeavesTheTitleAlone) {
  talk2e->RichEdit2->Lines().Add("<script>document.title='x'</script>");
  const std::string dom = Load();
  EXPECT_NE(dom.find("&lt;script&gt;document.title='x'&lt;/script&gt;"), std::string::npos) << dom;
  const std::u8string title = u8"<title>①Refreshリロード</title>";
  EXPECT_NE(dom.find(reinterpret_cast<const char*>(title.c_str())), std::string::npos) << dom;
}

}  // namespace
