// The partner's side of the DDE link: the send box and the link status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/partner/partner_fixture.h"

namespace partner_test {
namespace {

class PartnerProgramLinkTest : public PartnerFixture {
protected:
  // The two messages of the start are awaited before the list is cleared; otherwise they could
  // arrive later and be counted among those of the test.
  PartnerProgramLinkTest() {
    Start();
    ReceivedAtLeast(2);
    peer.Received.clear();
  }

  size_t Warnings() const {
    size_t count = 0;
    for (const forms::ScriptedDialogs::Record& record : dialogs.Records)
      count += record.Kind == "message" && record.Text == Sj(u8"1000文字を越えました。長過ぎます");
    return count;
  }

  // A double-byte character has to be repeated as a whole, which the fill constructor of
  // std::string cannot do: 999 of them make 1998 bytes.
  static std::string Repeated(const std::string& character, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += character;
    return text;
  }
};

TEST_F(PartnerProgramLinkTest, TheTestSendPokesTheTestTextAndEmptiesTheBox) {
  Window().Button3->Click();
  EXPECT_EQ(Window().Edit302->Text(), "");
  // The first click left the box empty, so the same text is a change again and is sent a second
  // time.
  Window().Button3->Click();
  EXPECT_EQ(ReceivedAtLeast(2), (std::vector<std::string>(2, Sj(u8"31★Partnerからの送信テスト"))))
      << "the same text assigned twice goes twice";
}

// Every code the partner program sends, a double-byte payload, an empty one
// and the longest message arrive as they were assigned, in order; an empty
// assignment sends nothing.
TEST_F(PartnerProgramLinkTest, EveryMessageArrivesUnchangedAndInOrder) {
  const std::vector<std::string> messages = {
      "00$close$", "01$open$", Sj(u8"02 $入力部Focus$"), Sj(u8"03連係問題.pt4"), Sj(u8"04サンプル１"),
      Sj(u8"05★LAN記録開始★"), Sj(u8"05★LAN記録開始★強制★"), Sj(u8"05★LAN記録停止★"), Sj(u8"05$入力部クリア$"),
      Sj(u8"06★両方消去★"), Sj(u8"06★モニタ部消去★"), Sj(u8"07★範囲指定エラー★"), Sj(u8"08 $停止ShowMessage$"),
      Sj(u8"09$Partnerの処理終了待ち解除$"), Sj(u8"09★Partnerの処理終了待ち解除★"),
      Sj(u8"0A★Partnerのメモリ処理終了待ち開始★"), Sj(u8"0A★Partnerのメモリ処理終了待ち終了★"),
      Sj(u8"0B★パートナー名とIPアドレスの送信要求★"), Sj(u8"20表示"), Sj(u8"21経過"), Sj(u8"22"), Sj(u8"23ソ"),
      Sj(u8"24能"), Sj(u8"25表"), "26", "27", Sj(u8"30こんにちは"), "31$null$", "32$null$", Sj(u8"33手本"), "345",
      "35240", Sj(u8"35★[音声]が1行以下★"), "30", Repeated("x", 900) + Sj(u8"表")};
  // The loop is not run between the assignments, so the messages follow each other without a
  // pause. The longest has 901 characters in 902 bytes, still below the length that brings the
  // warning.
  for (const std::string& message : messages) {
    Window().Edit302->SetText(message);
    EXPECT_EQ(Window().Edit302->Text(), "");
  }
  Window().Edit302->SetText("");
  EXPECT_EQ(ReceivedAtLeast(messages.size()), messages);
  // The wait above ends as soon as enough messages are there; this check, after the loop has
  // settled, would show one too many, such as a message from the empty assignment.
  EXPECT_EQ(SettledReceived().size(), messages.size());
  EXPECT_EQ(Warnings(), 0u);
}

TEST_F(PartnerProgramLinkTest, ATextOfAThousandCharactersIsWarnedOfAndSentAllTheSame) {
  struct Case {
    const char* name;
    std::string text;
    size_t warnings;
  };
  // The limit counts characters, not bytes: 999 double-byte characters pass without a warning at
  // 1998 bytes, while 1000 single-byte ones are warned of at 1000 bytes.
  const std::vector<Case> cases = {
      {"999 double-byte characters", Repeated(Sj(u8"あ"), 999), 0},
      {"1000 single-byte characters", Repeated("a", 1000), 1},
      {"1000 double-byte characters", Repeated(Sj(u8"あ"), 1000), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both records start empty for each case, so a warning or message of the case before cannot
    // satisfy this one.
    dialogs.Records.clear();
    peer.Received.clear();
    Window().Edit302->SetText(c.text);
    EXPECT_EQ(Warnings(), c.warnings);
    EXPECT_EQ(ReceivedAtLeast(1), std::vector<std::string>{c.text});
  }
}

TEST_F(PartnerProgramLinkTest, TheStatusLabelFollowsTheMainProgramsConversation) {
  EXPECT_EQ(Window().Label4->Caption(), "Status: Link Open");
  peer.Unlink();
  // The label changes only when the loop handles the end of the conversation, so the test waits
  // for the caption instead of reading it at once.
  EXPECT_TRUE(loop.RunUntil([&] { return Window().Label4->Caption() == "Status: Link Close"; }));
  ASSERT_TRUE(peer.Link());
  EXPECT_TRUE(loop.RunUntil([&] { return Window().Label4->Caption() == "Status: Link Open"; }));
}

// A main program that is not there cannot take the messages: each one is
// noted in the error list, without a box in the middle of the work.
TEST_F(PartnerProgramLinkTest, WithTheMainProgramGoneEachLostSendIsNoted) {
  // Only the partner's own client link is closed; the peer's server stays open, so its empty list
  // below shows that neither text went out.
  Window().DdeClientConv2.CloseLink();
  Window().Edit302->SetText(Sj(u8"31こんにちは"));
  Window().Edit302->SetText(Sj(u8"35240"));
  EXPECT_EQ(Window().Edit302->Text(), "");
  EXPECT_TRUE(SettledReceived().empty());
  EXPECT_TRUE(dialogs.Records.empty());
  const std::vector<std::string> listed = LinesOf(*Window().Memo16);
  // The start may have left lines of its own in the list, so only the last two are compared. The
  // size is asserted first because stepping back two from the end needs at least two entries.
  ASSERT_GE(listed.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(listed.end() - 2, listed.end()),
            (std::vector<std::string>{Sj(u8"【DDE送信失敗・リンクなし】31こんにちは"), Sj(u8"【DDE送信失敗・リンクなし】35240")}));
}

}  // namespace
}  // namespace partner_test
