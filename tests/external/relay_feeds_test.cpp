// The relay's browser and Zoom feeds: the last lines of the display, plain or
// as HTML, after display changes, received corrections and the test buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "platform/forms/as_user.h"
#include "tests/lan/lan_test_support.h"
#include "tests/support/relay_tap.h"

namespace hanaso_test {
namespace {

constexpr const char* kBrowserPort = "6755";
constexpr const char* kZoomPort = "6757";


class ExternalToolsFeedsTest : public LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    relay.emplace();
  }
  void TearDown() override { relay.reset(); }
  // The texts a feed sent on port, as the relay hands them on.
  std::vector<std::string> On(const std::string& port) const {
    std::vector<std::string> texts;
    for (const RelayPacket& p : relay->Packets())
      if (p.Port == port) texts.push_back(p.Payload);
    return texts;
  }

  // One line appended to the display, a change as any other.
  static void Show(const std::string& line) { talk2e->Display->AddLine(line); }
  static void Show(const std::u8string& line) { Show(Sj(line)); }
  static int Visible() { return talk2e->Scroll.VisibleLines; }
  // The last count display lines, each with CR LF.
  static std::string LastLines(int count) {
    const auto& lines = talk2e->RichEdit2->Lines().Lines();
    std::string text;
    for (size_t i = lines.size() - static_cast<size_t>(count); i < lines.size(); ++i) text += lines[i] + "\r\n";
    return text;
  }
  // The count lines before the newest, each with CR LF.
  static std::string LinesAboveNewest(int count) {
    const std::string all = LastLines(count + 1);
    return all.substr(0, all.size() - talk2e->Display->LastLine().size() - 2);
  }
  std::string LastBrowserText() const {
    const std::vector<std::string> sent = On(kBrowserPort);
    return sent.empty() ? std::string("(nothing)") : sent.back();
  }
  void FillScreen(const std::string& stem) {
    for (int i = 0; i <= Visible(); ++i) Show(stem + std::to_string(i));
  }
  static std::vector<std::string> MessageListTail(size_t count) {
    const auto& lines = F_DLL_main->RichEdit2->Lines().Lines();
    return {lines.end() - static_cast<long>(std::min(count, lines.size())), lines.end()};
  }

  std::optional<RelayTap> relay;
};

TEST_F(ExternalToolsFeedsTest, BrowserFeedSendsTheWindowOfTheLastLinesOnceTheDisplayHoldsMoreThanAScreen) {
  F_DLL_main->CheckBox25->SetChecked(true);
  talk2e->RestartDisplayWith({});
  for (int i = 0; i < Visible(); ++i) Show("early" + std::to_string(i));
  EXPECT_TRUE(On(kBrowserPort).empty());
  Show(std::string("newest"));
  ASSERT_FALSE(On(kBrowserPort).empty());
  EXPECT_EQ(LastBrowserText(), LastLines(Visible()));
  EXPECT_EQ(relay->Packets().back().Kind, "2");
  // The window never reaches back above where it began.
  Show(std::string("after"));
  EXPECT_EQ(LastBrowserText(), LastLines(Visible()));
  EXPECT_TRUE(On(kZoomPort).empty());
}

TEST_F(ExternalToolsFeedsTest, HtmlFormPutsRubyInBracketsAndColoursInFontTagsInsideOneFontTag) {
  F_DLL_main->CheckBox25->SetChecked(true);
  talk2e->CheckBox_9s_32->SetChecked(true);
  F_DLL_main->CheckBox26->SetChecked(true);
  talk2e->RichEdit2->SetFontColor(0xFF0000);  // blue in 0x00BBGGRR
  talk2e->Label_9s_c[2]->SetCaption("255");  // red
  talk2e->RestartDisplayWith({});
  FillScreen("x");
  Show(u8"`rよみ`s読み`3赤`0<b>");
  const std::string expected = Sj(u8"<font color=\"#0000FF\">") + LinesAboveNewest(Visible() - 1) +
                               Sj(u8"（よみ）読み<font color=\"#FF0000\">赤<font color=\"#0000FF\">&lt;b&gt;\r\n") +
                               "</font> ";
  EXPECT_EQ(LastBrowserText(), expected);
  // Without the colour display the window goes as it is.
  talk2e->CheckBox_9s_32->SetChecked(false);
  F_DLL_main->Button51->Click();
  EXPECT_EQ(LastBrowserText(), LastLines(Visible()));
}

// "～" is 0x81 0x60 and "ソ" 0x83 0x5C: a scan that does not keep characters
// whole reads "～2" as a colour code and misses the code after "ソ".
TEST_F(ExternalToolsFeedsTest, MarkupIsFoundOnlyAtWholeCharacters) {
  F_DLL_main->CheckBox25->SetChecked(true);
  talk2e->CheckBox_9s_32->SetChecked(true);
  F_DLL_main->CheckBox26->SetChecked(true);
  talk2e->Label_9s_c[0]->SetCaption("255");
  struct Case {
    const char8_t* line;
    const char8_t* sent;
    int fontTags;  // the one around the window included
  } cases[] = {
      {u8"10～20", u8"10～20\r\n", 1},
      {u8"ソ`s～`1赤", u8"ソ）～<font color=\"#FF0000\">赤\r\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(text::ToUtf8(Sj(c.line)));
    talk2e->RestartDisplayWith({});
    FillScreen("x");
    Show(c.line);
    const std::string sent = LastBrowserText();
    const std::string tail = Sj(c.sent) + "</font> ";
    ASSERT_GE(sent.size(), tail.size());
    EXPECT_EQ(sent.substr(sent.size() - tail.size()), tail);
    int tags = 0;
    for (size_t at = sent.find("<font"); at != std::string::npos; at = sent.find("<font", at + 1)) ++tags;
    EXPECT_EQ(tags, c.fontTags);
  }
}

TEST_F(ExternalToolsFeedsTest, FeedTextsOf1451BytesOrMoreAreNotSentAndNamedInBothWarnings) {
  F_DLL_main->CheckBox25->SetChecked(true);
  talk2e->RestartDisplayWith({});
  Show(std::string("top"));
  // Lines short enough that the window's other lines leave room for the last.
  const std::string line(static_cast<size_t>(std::min(200, 1400 / Visible() - 2)), 'a');
  for (int i = 1; i < Visible(); ++i) Show(line);
  // The window's other lines take (Visible() - 1) * (length + 2) bytes.
  const int rest = 1450 - (Visible() - 1) * static_cast<int>(line.size() + 2) - 2;
  ASSERT_GT(rest, 0);
  Show(std::string(static_cast<size_t>(rest), 'b'));
  ASSERT_EQ(LastBrowserText().size(), 1450u);
  EXPECT_EQ(LastBrowserText(), LastLines(Visible()));

  const size_t sent = On(kBrowserPort).size();
  talk2e->Display->JoinToLastLine("b");
  EXPECT_EQ(On(kBrowserPort).size(), sent);
  EXPECT_TRUE(LogContains(u8"【警告】表示画面の文字数が多過ぎてラウザー表示用で送信できません。約700文字以下:1451"));
  EXPECT_EQ(MessageListTail(1),
            std::vector<std::string>{Sj(u8"【警告】表示画面の文字数が多過ぎてエラウザー表示用に送信できません。約700文字以下:1451")});
}

TEST_F(ExternalToolsFeedsTest, ZoomFeedSendsTheLastLinesWithCrLfBeforeTheBrowserText) {
  F_DLL_main->CheckBox28->SetChecked(true);
  talk2e->RestartDisplayWith({});
  FillScreen(Sj(u8"行"));
  ASSERT_GE(relay->Packets().size(), 2u);
  const RelayPacket zoom = relay->Packets()[relay->Packets().size() - 2];
  EXPECT_EQ(zoom.Port, kZoomPort);
  EXPECT_EQ(zoom.Payload, LastLines(Visible()) + "\r\n\r\n");
  EXPECT_EQ(relay->Packets().back().Port, kBrowserPort);
  EXPECT_EQ(relay->Packets().back().Payload, LastLines(Visible()));

  // Too long for the captions: one warning text in both places.
  Show(std::string(1450, 'z'));
  const std::string warning = Sj(u8"【警告】表示画面の文字数が多過ぎてZoom字幕に送信できません。約700文字以下:");
  EXPECT_EQ(On(kZoomPort).back(), zoom.Payload);
  EXPECT_TRUE(LogContains(u8"【警告】表示画面の文字数が多過ぎてZoom字幕に送信できません。約700文字以下:"));
  EXPECT_EQ(MessageListTail(2).front().substr(0, warning.size()), warning);
}

TEST_F(ExternalToolsFeedsTest, AfterTheDisplayIsClearedOrShortenedTheBrowserFeedSendsTheNewLines) {
  F_DLL_main->CheckBox25->SetChecked(true);
  talk2e->RestartDisplayWith({});
  for (int i = 0; i < 40; ++i) Show("old line " + std::to_string(i));
  ASSERT_EQ(LastBrowserText(), LastLines(Visible()));

  talk2e->RestartDisplayWith({});
  for (int i = 0; i < 2 * Visible(); ++i) Show(std::string("fresh"));
  EXPECT_EQ(LastBrowserText(), LastLines(Visible()));

  // Taken back from the end to above the window, then new lines: with the
  // feed on, and with the feed off until the display has grown past where
  // the window began.
  const int kept = 2 * static_cast<int>(std::string("fresh\r\n").size());
  for (const bool feedOn : {true, false}) {
    SCOPED_TRACE(feedOn);
    for (int i = 0; i < 2 * Visible(); ++i) Show(std::string("fresh"));
    const int windowStart = talk2e->Display->Length() - static_cast<int>(LastBrowserText().size());
    F_DLL_main->CheckBox25->SetChecked(feedOn);
    talk2e->Display->Erase(kept, talk2e->Display->Length() - kept);
    while (talk2e->Display->Length() <= windowStart) Show(std::string("a"));
    F_DLL_main->CheckBox25->SetChecked(true);
    Show(std::string("newest"));
    EXPECT_EQ(LastBrowserText(), LastLines(Visible()));
  }
}

// The oldest lines trimmed at the capacity move the text under the feed's
// window: the window stays on its text, and when more lines fit on the
// screen it still does not reach back above where it began.
TEST_F(ExternalToolsFeedsTest, TheBrowserWindowStaysOnItsTextWhenTheOldestLinesAreTrimmed) {
  F_DLL_main->CheckBox25->SetChecked(true);
  EnableMember(1, kMember1);
  talk2e->RestartDisplayWith({});
  DisplayBuffer& display = *talk2e->Display;
  // Filled so that the screen's lines leave room for one datagram of a few
  // hundred bytes, whatever the number of lines on the screen.
  while (display.Length() + 8 * (Visible() + 2) + 600 < DisplayBuffer::kCapacity) Show(std::string(98, 'x'));
  FillScreen("line");
  talk2e->CheckBox8->SetChecked(true);
  // Joined to the newest line, one byte more than fits without a trim (the
  // room made counts 32 bytes for marks).
  const int fits = DisplayBuffer::kCapacity - display.Length() - 32;
  Deliver(kMember1, 6711, std::string(static_cast<size_t>(fits) + 1, 'y'));
  ASSERT_GT(display.ShownBytes(), display.Length()) << "the oldest lines were trimmed";
  ASSERT_EQ(display.LastLine(), "line" + std::to_string(Visible()) + std::string(static_cast<size_t>(fits) + 1, 'y'));
  EXPECT_EQ(LastBrowserText(), LastLines(Visible()));

  talk2e->Scroll.VisibleLines += 2;
  Show(std::string("after"));
  EXPECT_EQ(LastBrowserText(), LastLines(Visible() - 1));
}

TEST_F(ExternalToolsFeedsTest, AReceivedCorrectionRefreshesTheBrowserFeed) {
  talk2e->CheckBox66->SetChecked(true);
  F_DLL_main->CheckBox25->SetChecked(true);
  EnableMember(1, kMember1);
  talk2e->RestartDisplayWith({});
  FillScreen("line");
  Show(std::string("wrong word"));
  const size_t before = On(kBrowserPort).size();

  // Over the LAN while the correction goes on to the relay.
  F_DLL_main->CheckBox24->SetChecked(true);
  Deliver(kMember1, 6739, "wrong,right,false,1,8");
  ASSERT_EQ(On(kBrowserPort).size(), before + 1);
  EXPECT_NE(LastBrowserText().find("right word"), std::string::npos) << LastBrowserText();

  // Through the relay itself.
  F_DLL_main->RelayPorts.at(6739).Receive("right,fine,false,1,8");
  ASSERT_EQ(On(kBrowserPort).size(), before + 2);
  EXPECT_NE(LastBrowserText().find("fine word"), std::string::npos) << LastBrowserText();
}

TEST_F(ExternalToolsFeedsTest, NothingGoesOutWhileTheRelayIsClosedOrNoFeedIsTicked) {
  talk2e->RestartDisplayWith({});
  FillScreen("a");
  EXPECT_TRUE(relay->Packets().empty());
  F_DLL_main->Slot(Plugin::kRelay).Open = false;
  F_DLL_main->CheckBox25->SetChecked(true);
  F_DLL_main->CheckBox28->SetChecked(true);
  FillScreen("b");
  F_DLL_main->Button51->Click();
  F_DLL_main->Button53->Click();
  EXPECT_TRUE(relay->Packets().empty());
}

TEST_F(ExternalToolsFeedsTest, TestButtonsSendWhateverTheFeedBoxes) {
  talk2e->RestartDisplayWith({});
  FillScreen("a");
  F_DLL_main->Button53->Click();
  F_DLL_main->Button51->Click();
  ASSERT_EQ(relay->Packets().size(), 2u);
  EXPECT_EQ(relay->Packets()[0].Port, kZoomPort);
  EXPECT_EQ(relay->Packets()[1].Port, kBrowserPort);
}

TEST_F(ExternalToolsFeedsTest, FeedBoxesReportTheirStateInTheMessageLog) {
  struct Case {
    forms::CheckBox* box;
    bool on;
    const char8_t* entry;
  } cases[] = {
      {F_DLL_main->CheckBox25, true, u8"「ブラウザー表示用の送信をする」チェックを入れた。"},
      {F_DLL_main->CheckBox25, false, u8"「ブラウザー表示用の送信をする」チェックを外した。"},
      {F_DLL_main->CheckBox28, true, u8"「Zoomクローズドキャプションに字幕を送信する」チェックを入れた。"},
      {F_DLL_main->CheckBox28, false, u8"「Zoomクローズドキャプションに字幕を送信する」チェックを外した。"},
  };
  for (const Case& c : cases) {
    const int before = LogCount(c.entry);
    c.box->SetChecked(c.on);
    EXPECT_EQ(LogCount(c.entry), before + 1) << c.box->Name() << " " << c.on;
  }
}

}  // namespace
}  // namespace hanaso_test
