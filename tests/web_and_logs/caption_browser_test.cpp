// A real browser follows the captions: headless Chromium loads the page the
// caption server gives, as a phone on the LAN would.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/net/http_server.h"
#include "platform/system/system.h"
#include "slide_player/slide_mae_9s.h"
#include "tests/support/app_fixture.h"
#include "tests/support/machine_lacks.h"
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
    if (!std::filesystem::exists(kChromium)) HANASO_SKIP_FOR_LACK() << "no Chromium at " << kChromium;
    talk2e->CheckBox88->SetChecked(true);
    ASSERT_TRUE(talk2e->CaptionServing->Http().Active());
  }

  std::string ServerAddress() const {
    return "http://127.0.0.1:" + std::to_string(talk2e->CaptionServing->Http().BoundPort()) + "/";
  }

  // The document as the browser built it (UTF-8): the caption page, or
  // another address with further options of the browser.
  std::string Load(const std::string& address = {}, const std::vector<std::string>& options = {}) {
    const std::string profile = (FolderPath() / "chromium-profile").string();
    std::vector<std::string> arguments = {"--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                                          "--no-first-run", "--disable-background-networking",
                                          "--disable-component-update", "--disable-sync",
                                          "--user-data-dir=" + profile};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.insert(arguments.end(), {"--dump-dom", address.empty() ? ServerAddress() : address});
    const std::optional<std::string> dom = sys::ProgramOutput(kChromium, arguments);
    EXPECT_TRUE(dom.has_value()) << "Chromium did not start";
    return dom.value_or("");
  }

  // The picture's pixel (1, 1) as the browser reads it from the server, red,
  // green and blue (-1 when the browser read nothing); a page of the folder
  // draws it into a canvas, which only a browser without the cross-origin
  // rule may read.
  std::array<int, 3> PicturePixel(const std::string& picture) {
    const std::filesystem::path page = FolderPath() / "pixel.html";
    std::ofstream(page) << "<html><body><img id=\"p\" src=\"" << ServerAddress() << picture << "\"><script>\n"
                        << "const p = document.getElementById('p');\n"
                        << "p.onload = () => {\n"
                        << "  const c = document.createElement('canvas');\n"
                        << "  c.width = p.naturalWidth; c.height = p.naturalHeight;\n"
                        << "  c.getContext('2d').drawImage(p, 0, 0);\n"
                        << "  const d = c.getContext('2d').getImageData(1, 1, 1, 1).data;\n"
                        << "  document.title = 'pixel ' + d[0] + ' ' + d[1] + ' ' + d[2];\n"
                        << "};\n"
                        << "</script></body></html>";
    const std::string dom = Load("file://" + page.string(), {"--disable-web-security", "--virtual-time-budget=5000"});
    std::array<int, 3> rgb{-1, -1, -1};
    const size_t title = dom.find("<title>pixel ");
    if (title != std::string::npos)
      std::sscanf(dom.c_str() + title, "<title>pixel %d %d %d", &rgb[0], &rgb[1], &rgb[2]);
    return rgb;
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

// A page received while sending is on is the picture browsers get.
TEST_F(CaptionBrowserTest, AReceivedSlidePageIsThePictureTheBrowserGets) {
  const auto port = static_cast<uint16_t>(F_slide_mae_9s->SlidePort);
  talk2e->PageServed = true;
  for (const std::string& text : {"-page," + std::to_string(gfx::RGB(0, 0, 255)), std::string("$set$")}) {
    lan.Inject("192.168.1.21", port, kOwnIP, port, text);
    loop.RunPending();
  }
  EXPECT_FALSE(talk2e->PageServed) << "waiting browsers are answered with the new picture";
  const std::array<int, 3> pixel = PicturePixel("sld_mae.jpg");
  // The JPEG coding may move a flat colour by a step or two.
  EXPECT_NEAR(pixel[0], 0, 8);
  EXPECT_NEAR(pixel[1], 0, 8);
  EXPECT_NEAR(pixel[2], 255, 8);
}

}  // namespace
