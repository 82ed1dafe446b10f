// Slide pages between PCs: what the sending PC puts on the slide port and
// hands the relay companion, and what a receiving PC keeps and draws of the
// datagrams that come to its slide port or through the relay.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "main_window/notice_rate.h"
#include "external/dll_main.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "platform/graphics/font_engine.h"
#include "slide_player/slide_mae_9s.h"
#include "tests/lan/lan_test_support.h"
#include "tests/platform/net/udp_test_support.h"
#include "tests/slide_player/slide_port_loopback.h"
#include "tests/slide_player/slide_test_constants.h"
#include "tests/support/notice_count.h"
#include "tests/support/relay_tap.h"

namespace hanaso_test {
namespace {


const char8_t kPageNotSent[] = u8"このページは送信しませんでした。";
const char8_t kPageFull[] = u8"１ページが１０００行を越えたので";

// The page's texts as they go: the header, the lines ("　" for an empty
// one) and the draw command.
std::vector<std::string> PageDatagrams(const std::string& header, const std::vector<std::string>& lines) {
  std::vector<std::string> page{header};
  for (const std::string& line : lines) page.push_back(line.empty() ? Sj(u8"　") : line);
  page.push_back("$set$");
  return page;
}

void Paint(forms::Image& image, gfx::Color colour) {
  gfx::Canvas& canvas = image.Canvas();
  canvas.Brush = {colour, gfx::BrushStyle::Solid};
  canvas.FillRect({0, 0, image.Picture().Width(), image.Picture().Height()});
}

// The pixels of the part of the picture that the image shows, row by row.
std::vector<gfx::Color> ShownPixels(forms::Image& image) {
  std::vector<gfx::Color> pixels;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) pixels.push_back(image.Picture().Pixel(x, y));
  return pixels;
}

class SlideEngineDatagrams : public LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    EnableMember(1, kMember1);
    EnableMember(2, kMember2);
    lan.ClearSent();
  }

  static TF_slide_mae_9s& Window() { return *F_slide_mae_9s; }
  static void SetPage(const std::string& header, const std::vector<std::string>& lines) {
    Window().Edit7->SetText(header);
    Window().RichEdit1->Lines().Assign(lines);
  }
  static std::vector<std::string> PageLines() { return Window().RichEdit1->Lines().Lines(); }
  void Slide(const std::string& text, const char* from = kMember1) { Deliver(from, kSlidePort, text); }
  static void SetCipher(const std::string& key) {
    talk2e->Edit1->SetText(key);
    talk2e->CheckBox42->SetChecked(true);
  }
  // Every datagram to the slide port, each as "address text", in sending order.
  std::vector<std::string> SlideTraffic() const {
    std::vector<std::string> sent;
    for (const auto& d : lan.Sent())
      if (d.ToPort == kSlidePort) sent.push_back(d.ToIP + " " + d.Data);
    return sent;
  }
};

TEST_F(SlideEngineDatagrams, APageGoesDatagramByDatagramToEveryMemberAndTheRelayAndTheReceiverDrawsItAsTheSenderDid) {
  const RelayTap relay;
  const std::string header = "-" + Sj(u8"表紙") + "," + std::to_string(gfx::kRed);
  const std::vector<std::string> lines = {Sj(u8"こんにちは,20,20,36,clWhite"), "", Sj(u8"２行目,20,120,24,clBlue")};
  SetPage(header, lines);
  Window().CheckBox11->SetChecked(true);
  Window().RenderCurrentPage();
  const std::vector<gfx::Color> drawnBySender = ShownPixels(*talk2e->Image2);
  ASSERT_EQ(talk2e->Image2->Picture().Pixel(1, 1), gfx::kRed) << "the sender's page erases in its colour";

  EXPECT_EQ(Window().SendCurrentPage(), 0);

  const std::vector<std::string> page = PageDatagrams(header, lines);
  std::vector<std::string> traffic, relayed;
  for (const std::string& text : page) {
    traffic.push_back(std::string(kMember1) + " " + text);
    traffic.push_back(std::string(kMember2) + " " + text);
    relayed.push_back("2 6733 " + text);
  }
  EXPECT_EQ(SlideTraffic(), traffic);
  EXPECT_EQ(relay.Joined(" "), relayed);

  // The same program as the receiving PC: its page and its screen elsewhere.
  SetPage("-" + Sj(u8"前のページ"), {"x", "y"});
  Paint(*talk2e->Image2, kGreen);
  for (const std::string& text : page) Slide(text);

  EXPECT_EQ(Window().Edit7->Text(), header);
  EXPECT_EQ(PageLines(), std::vector<std::string>(page.begin() + 1, page.end() - 1));
  EXPECT_TRUE(ShownPixels(*talk2e->Image2) == drawnBySender) << "drawn as the sender drew it";
}

TEST_F(SlideEngineDatagrams, APageWithoutLinesIsItsHeaderAndTheDrawCommand) {
  SetPage("-p", {});
  EXPECT_EQ(Window().SendCurrentPage(), 0);
  EXPECT_EQ(SentTo(kMember1, kSlidePort), (std::vector<std::string>{"-p", "$set$"}));
}

TEST_F(SlideEngineDatagrams, AReceivedHeaderStartsAPageLinesJoinItAndOnlyTheWholeDrawCommandDraws) {
  SetPage("-mine", {"a"});
  Slide("-theirs");
  EXPECT_EQ(Window().Edit7->Text(), "-theirs");
  EXPECT_TRUE(PageLines().empty()) << "a header clears the lines";
  Slide("one");
  Slide("one");
  EXPECT_EQ(PageLines(), (std::vector<std::string>{"one", "one"})) << "a repeated line is kept twice";
  Paint(*talk2e->Image2, kGreen);
  SetPage("-," + std::to_string(gfx::kRed), {});
  Slide("$set$ is how a line of this page begins");
  EXPECT_EQ(PageLines(), std::vector<std::string>{"$set$ is how a line of this page begins"}) << "a line, kept";
  EXPECT_EQ(talk2e->Image2->Picture().Pixel(1, 1), kGreen) << "not drawn before the page is whole";
  Slide("$set$");
  EXPECT_EQ(talk2e->Image2->Picture().Pixel(1, 1), gfx::kRed) << "drawn although 自分に表示 may be unticked";
  EXPECT_EQ(PageLines().size(), 1u) << "the draw command is no line";
}

// Header refused, so the lines are not drawn either: the screen stays as it was.
TEST_F(SlideEngineDatagrams, AReceivedPageWhoseHeaderIsRefusedIsNotDrawnAtAll) {
  // The take-over from the captions paints the screen.
  Slide("-" + Sj(u8"前のページ"));
  Slide("$set$");
  Paint(*talk2e->Image2, kGreen);
  const std::vector<gfx::Color> before = ShownPixels(*talk2e->Image2);
  Slide("-p," + std::to_string(gfx::kRed) + ",,0,0,0,0");  // no window is 0 wide
  Slide(Sj(u8"文字,20,20,36,clWhite"));
  Slide("$set$");
  EXPECT_TRUE(ShownPixels(*talk2e->Image2) == before);
}

// What the loop may spend drawing text between two of its turns: about a
// screen of 1920 x 1080 twice over, some 10 ms of glyphs on a desktop PC.
constexpr uint64_t kGlyphPixelsInATurn = 4'000'000;

// A thousand lines of large outlined text, all on the page: the receiving
// PC draws it a slice at a time, the loop turning in between, and ends with
// the picture the sender drew at once.
TEST_F(SlideEngineDatagrams, AHeavyReceivedPageIsDrawnInSlicesBetweenTurnsOfTheLoopAndEndsAsTheSenderDrewIt) {
  const std::string header = "-p,clBlack";
  const std::vector<std::string> lines(1000, Sj(u8"大きな縁取り文字の行,0,0,100,clWhite,255,3"));
  SetPage(header, lines);
  Window().CheckBox11->SetChecked(true);
  const SlideLineState start = Window().LineState;
  Window().RenderCurrentPage();
  const std::vector<gfx::Color> drawnBySender = ShownPixels(*talk2e->Image2);

  Window().LineState = start;
  SetPage("-" + Sj(u8"前のページ"), {});
  for (const std::string& text : PageDatagrams(header, lines)) {
    if (text != "$set$") Slide(text);
  }
  Paint(*talk2e->Image2, kGreen);
  uint64_t before = gfx::fonts::DrawnGlyphPixels();
  Slide("$set$");
  std::vector<uint64_t> turns{gfx::fonts::DrawnGlyphPixels() - before};
  do {  // every line shows: a turn that draws nothing comes after the last
    before = gfx::fonts::DrawnGlyphPixels();
    loop.Advance(1);
    turns.push_back(gfx::fonts::DrawnGlyphPixels() - before);
  } while (turns.back() > 0 && turns.size() < 5000);
  EXPECT_TRUE(ShownPixels(*talk2e->Image2) == drawnBySender);
  EXPECT_GT(turns.size(), 10u) << "drawn over many turns";
  EXPECT_LE(*std::max_element(turns.begin(), turns.end()), kGlyphPixelsInATurn) << turns.size() << " turns";
}

struct SizeCase {
  const char* road;
  size_t bytes;
  bool kept;
};

TEST_F(SlideEngineDatagrams, ADatagramOf2047BytesIsTakenOneOf2048IsDroppedOverUdpAndThroughTheRelay) {
  const SizeCase cases[] = {
      {"UDP", 2047, true},
      {"UDP", 2048, false},
      {"relay", 2047, true},
      {"relay", 2048, false},
  };
  const RelayPortRow& relayRow = F_DLL_main->RelayPorts.at(kSlidePort);
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(std::string(c.road) + " " + std::to_string(c.bytes));
    SetPage("-p", {});
    const std::string line(c.bytes, 'a');
    if (std::string(c.road) == "UDP")
      Slide(line);
    else
      relayRow.Receive(line);
    EXPECT_EQ(PageLines().size(), c.kept ? 1u : 0u);
    EXPECT_TRUE(talk2e->LiveCaptionFlag) << "a line alone is no page to end the live captions";
  }
}

TEST_F(SlideEngineDatagrams, ProbesAreAnsweredWhileSlidesAreRefusedAndNothingElseIsTakenOrCopied) {
  const RelayTap relay;
  F_DLL_main->CheckBox24->SetChecked(true);  // copy what the LAN brings to the relay
  Fip_list->CheckBox42->SetChecked(true);    // log the probes
  talk2e->CheckBox_9s_33->SetChecked(true);
  SetPage("-mine", {});

  Slide("$UPP1$");
  Slide("$UPP2$", kMember2);
  Slide("-theirs");
  EXPECT_EQ(SentTo(kMember1, kSlidePort), std::vector<std::string>{"$UPP2$"});
  EXPECT_TRUE(LogContains(u8"ｘ）スライド前ロール（６７３３）■パンチ■192.168.1.21"));
  EXPECT_TRUE(LogContains(u8"ｘ）スライド前ロール（６７３３）■応答■192.168.1.22"));
  EXPECT_EQ(Window().Edit7->Text(), "-mine");
  EXPECT_TRUE(talk2e->LiveCaptionFlag) << "no take-over from the captions";
  EXPECT_TRUE(relay.Packets().empty());

  talk2e->CheckBox_9s_33->SetChecked(false);
  Slide("-theirs");
  EXPECT_EQ(Window().Edit7->Text(), "-theirs");
  Slide("$set$");
  EXPECT_FALSE(talk2e->LiveCaptionFlag);
  EXPECT_EQ(relay.Joined(" "), (std::vector<std::string>{"2 6733 -theirs", "2 6733 $set$"}));
}

TEST_F(SlideEngineDatagrams, OnTheSecondChannelPagesUsePort6833WhileTheRelayCopyAndTheProbeLogSay6733) {
  const RelayTap relay;
  talk2e->ComboBox2->SetItemIndex(1);  // "2ch"
  ASSERT_EQ(Window().SlidePort, 6833);
  EnableMember(1, kMember1);  // the channel change empties the slots
  lan.ClearSent();
  SetPage("-p", {"a"});
  Window().SendCurrentPage();
  EXPECT_EQ(SentTo(kMember1, 6833), PageDatagrams("-p", {"a"}));
  EXPECT_TRUE(SentTo(kMember1, kSlidePort).empty());
  EXPECT_EQ(relay.Joined(" "), (std::vector<std::string>{"2 6733 -p", "2 6733 a", "2 6733 $set$"}));

  Fip_list->CheckBox42->SetChecked(true);
  Deliver(kMember2, 6833, "$UPP1$");
  EXPECT_EQ(SentTo(kMember2, 6833), std::vector<std::string>{"$UPP2$"});
  EXPECT_TRUE(LogContains(u8"ｘ）スライド前ロール（６７３３）■パンチ■192.168.1.22"));
  Deliver(kMember2, 6833, "-q");
  EXPECT_EQ(Window().Edit7->Text(), "-q");
}

TEST_F(SlideEngineDatagrams, APageOverAThousandLinesKeepsTheFirstThousandAndSaysSoOnceUntilTheNextHeader) {
  Slide("-p");
  for (int k = 0; k < 5000; ++k) Slide("L" + std::to_string(k));
  ASSERT_EQ(PageLines().size(), 1000u);
  EXPECT_EQ(PageLines().back(), "L999");
  EXPECT_EQ(NoticesPosted(Sj(kPageFull)), 1);

  Slide("-q");
  for (int k = 0; k < 1001; ++k) Slide("M" + std::to_string(k));
  EXPECT_EQ(PageLines().front(), "M0");
  EXPECT_EQ(PageLines().size(), 1000u);
  // One sender's repeat of a notice within a second is written as the second ends.
  loop.Advance(NoticeRate::kPeriod);
  EXPECT_EQ(NoticesPosted(Sj(kPageFull)), 2) << "the next page says so again";
}

TEST_F(SlideEngineDatagrams, WithTheCipherOnOnlyWhatDeciphersIsKept) {
  SetCipher("beta");
  const std::string wrongKey = talk2e->EncipherText(Sj(u8"別の鍵の行,20,r1,36,clBlack"));
  SetCipher("alpha");
  ASSERT_NE(talk2e->DecipherText(wrongKey), Sj(u8"別の鍵の行,20,r1,36,clBlack"));
  Slide(talk2e->EncipherText("-p"));
  Slide(talk2e->EncipherText(Sj(u8"正しい鍵の行")));
  Slide(wrongKey);
  Slide(Sj(u8"暗号にしていない行"));
  Slide("");
  EXPECT_EQ(Window().Edit7->Text(), "-p");
  EXPECT_EQ(PageLines(), std::vector<std::string>{Sj(u8"正しい鍵の行")});
}

TEST_F(SlideEngineDatagrams, ADatagramOfNoTextIsDroppedWithTheCipherOff) {
  SetPage("-p", {});
  for (const std::string& data : {std::string("a\r\nb"), std::string("a\0b", 3), std::string("\x82"),
                                  std::string("ok\x82"), std::string("\xFF\xFF")})
    Slide(data);
  Slide("ok\tstill a line");
  EXPECT_EQ(PageLines(), std::vector<std::string>{"ok\tstill a line"});
}

// Base64 makes 1125 bytes 1500 and 1126 bytes 1504.
TEST_F(SlideEngineDatagrams, ADatagramOfMoreThan1500BytesOnTheWireKeepsItsWholePageBack) {
  const LineLimitCase cases[] = {
      {false, 1500, true},
      {false, 1501, false},
      {true, 1125, true},
      {true, 1126, false},
  };
  for (const LineLimitCase& c : cases) {
    SCOPED_TRACE((c.cipher ? "enciphered " : "plain ") + std::to_string(c.lineBytes));
    talk2e->Edit1->SetText("key");
    talk2e->CheckBox42->SetChecked(c.cipher);
    const int noticesBefore = NoticesPosted(Sj(kPageNotSent));
    const std::string line(c.lineBytes, 'a');
    SetPage("-p", {"first", line, "last"});
    lan.ClearSent();

    EXPECT_EQ(Window().SendCurrentPage(), c.sent ? 0 : 1);
    EXPECT_EQ(SentTo(kMember1, kSlidePort).size(), c.sent ? 5u : 0u) << "whole or not at all";
    EXPECT_EQ(NoticesPosted(Sj(kPageNotSent)), noticesBefore + (c.sent ? 0 : 1));

    lan.ClearSent();
    EXPECT_EQ(Window().SendSlideDatagram(line), c.sent ? 0 : 1);
    EXPECT_EQ(SentTo(kMember1, kSlidePort).size(), c.sent ? 1u : 0u);
  }
}

TEST_F(SlideEngineDatagrams, AnUnreachableMemberDoesNotKeepThePageFromTheMembersAfterIt) {
  clocked.failingSendHost = kMember1;
  SetPage("-p", {"a"});
  Window().SendCurrentPage();
  EXPECT_EQ(SentTo(kMember2, kSlidePort), PageDatagrams("-p", {"a"}));
  EXPECT_EQ(NoticesPosted(SocketErrorNotice("slide_mae_9s1")), 3) << "one notice per failed send";
}

class SlideEngineDatagramsLoopback : public SlidePortLoopback {
protected:
  SlideEngineDatagramsLoopback() : SlidePortLoopback("127.0.0.83") {}
};

TEST_F(SlideEngineDatagramsLoopback, AMemberSocketGetsThePageInOrderAndAPageItSendsBackIsDrawn) {
  F_slide_mae_9s->Edit7->SetText("-p");
  F_slide_mae_9s->RichEdit1->Lines().Assign({"a", "", "b"});
  ASSERT_EQ(F_slide_mae_9s->SendCurrentPage(), 0);
  const std::vector<std::string> page = PageDatagrams("-p", {"a", "", "b"});
  ASSERT_TRUE(loop.RunUntil([&] { return member.got.size() >= page.size(); })) << member.got.size();
  for (size_t k = 0; k < page.size(); ++k) {
    EXPECT_EQ(member.got[k].data, page[k]);
    EXPECT_EQ(member.got[k].port, kSlidePort) << "from the slide port";
  }

  Paint(*talk2e->Image2, kGreen);
  const std::string header = "-back," + std::to_string(gfx::kRed);
  for (const std::string& text : {header, std::string("line"), std::string("$set$")})
    member.server.SendBuffer(Own(), kSlidePort, text);
  ASSERT_TRUE(loop.RunUntil([] { return talk2e->Image2->Picture().Pixel(1, 1) == gfx::kRed; }));
  EXPECT_EQ(F_slide_mae_9s->Edit7->Text(), header);
  EXPECT_EQ(F_slide_mae_9s->RichEdit1->Lines().Lines(), std::vector<std::string>{"line"});
}

}  // namespace
}  // namespace hanaso_test
