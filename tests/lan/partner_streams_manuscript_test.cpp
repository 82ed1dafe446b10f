// The manuscript line link: a leading PC's roll moves the followers' rolls
// to the same line.
#include <gtest/gtest.h>

#include <optional>

#include "preroll/genkou_mae.h"
#include "tests/external/tcp_relay_stand_in.h"
#include "tests/lan/lan_test_support.h"
#include "tests/support/relay_tap.h"

namespace hanaso_test {
namespace {

// The relay copies checked below spell this number out, as in 2,6740,14.
constexpr uint16_t kManuscriptPort = 6740;

class PartnerStreamsManuscript : public LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    std::vector<std::string> lines;
    for (int k = 1; k <= 30; ++k) lines.push_back("L" + std::to_string(k));
    for (forms::RichEdit* source : {Fgenkou_mae->RichEdit7, Fgenkou_mae->RichEdit17}) source->Lines().Assign(lines);
    ShowLines(5);
    Fgenkou_mae->RebuildRollA();
    talk2e->ManuscriptLines[0] = 10;
    Fgenkou_mae->ShowRollA();
    // CheckBox10 makes this PC follow received lines, and CheckBox17 puts roll A in the link. With
    // either one off, a received number moves nothing in roll A.
    Fgenkou_mae->CheckBox10->SetChecked(true);
    Fgenkou_mae->CheckBox17->SetChecked(true);
  }

  // The view above roll A shows this many whole lines.
  static void ShowLines(int lines) {
    gfx::Font font;
    font.SetHeight(16);
    Fgenkou_mae->Memo6->SetFont(font);
    Fgenkou_mae->Memo6->SetHeight(lines * 16);
  }
  void Line(const std::string& number) { Deliver(kMember1, kManuscriptPort, number); }
  static std::string Top(const forms::Memo* view) { return view->Lines()[view->TopLine()]; }
  // The last row of the view above roll A.
  static std::string AboveLastRow() {
    const forms::Memo* above = Fgenkou_mae->Memo6;
    // The top row counts as one of the visible rows, hence the - 1: with top row 5 and five rows
    // visible, the last one is row 9.
    return above->Lines()[above->TopLine() + above->VisibleLines() - 1];
  }
  // Empty until a test opens it. Relayed() dereferences it without a check, so a test has to call
  // Tap.emplace() first.
  std::optional<RelayTap> Tap;
  std::vector<std::string> Relayed() const { return Tap->Joined(); }
};

TEST_F(PartnerStreamsManuscript, TheLinkedRollMovesToTheReceivedLine) {
  EXPECT_EQ(AboveLastRow(), "10: L10");
  EXPECT_EQ(Top(Fgenkou_mae->Memo5), "11: L11");
  Line("12");
  EXPECT_EQ(Fgenkou_mae->Edit55->Text(), "12");
  EXPECT_EQ(Fgenkou_mae->Edit46->Text(), "12");
  EXPECT_EQ(Fgenkou_mae->RichEdit9->Text(), "L12");
  EXPECT_EQ(talk2e->ManuscriptLines[0], 12);
  EXPECT_EQ(AboveLastRow(), "12: L12");
  EXPECT_EQ(Top(Fgenkou_mae->Memo5), "13: L13");
  EXPECT_EQ(Fgenkou_mae->Edit75->Text(), "0");
  // The same line again scrolls nothing and shows the line anew.
  const int top = Fgenkou_mae->Memo6->TopLine();
  int refreshed = 0;
  // The text is L12 before and after, so only the change handler can show that the line was
  // written again.
  Fgenkou_mae->RichEdit9->OnChange = [&](forms::Component*) { ++refreshed; };
  Line("12");
  EXPECT_EQ(Fgenkou_mae->Memo6->TopLine(), top);
  EXPECT_GT(refreshed, 0);
  EXPECT_EQ(Fgenkou_mae->RichEdit9->Text(), "L12");
  // The linked rolls exclude one another: ticking C hands the link to roll C.
  Fgenkou_mae->CheckBox19->SetChecked(true);
  EXPECT_FALSE(Fgenkou_mae->CheckBox17->Checked());
  Line("5");
  EXPECT_EQ(Fgenkou_mae->Edit75->Text(), "5");
  EXPECT_EQ(Fgenkou_mae->RichEdit15->Text(), "L5");
  EXPECT_EQ(Fgenkou_mae->Edit55->Text(), "12");
}

TEST_F(PartnerStreamsManuscript, NumbersOutsideTheRollOnlyReachTheLastNumberEdit) {
  const int top = Fgenkou_mae->Memo6->TopLine();
  for (const std::string number : {"0", "31", "abc", "-3", "1234567890", " 5", ""}) {
    SCOPED_TRACE(number);
    Line(number);
    EXPECT_EQ(Fgenkou_mae->Edit55->Text(), number);
    EXPECT_EQ(Fgenkou_mae->Edit46->Text(), "10");
    EXPECT_EQ(talk2e->ManuscriptLines[0], 10);
    EXPECT_EQ(Fgenkou_mae->Memo6->TopLine(), top);
  }
  // The loop's last entry left Edit55 empty. A datagram of 1024 bytes is too long for this port
  // and is dropped before even that edit changes.
  Line(std::string(1024, '1'));
  EXPECT_EQ(Fgenkou_mae->Edit55->Text(), "");
  Line("30");
  EXPECT_EQ(Fgenkou_mae->RichEdit9->Text(), "L30");
}

TEST_F(PartnerStreamsManuscript, NearTheTopTheViewAboveIsLaidOutAgain) {
  ShowLines(12);
  for (const int n : {3, 1, 20, 2}) {
    SCOPED_TRACE(n);
    Line(std::to_string(n));
    EXPECT_EQ(AboveLastRow(), std::to_string(n) + ": L" + std::to_string(n));
    EXPECT_EQ(Top(Fgenkou_mae->Memo5), std::to_string(n + 1) + ": L" + std::to_string(n + 1));
    EXPECT_EQ(Fgenkou_mae->RichEdit9->Text(), "L" + std::to_string(n));
  }
}

TEST_F(PartnerStreamsManuscript, ALeaderSendsItsLinesAndNeverEchoesAReceivedOne) {
  EnableMember(1, kMember1);
  EnableMember(2, kMember2);
  Tap.emplace();
  Fgenkou_mae->CheckBox9->SetChecked(true);
  Fgenkou_mae->Edit46->SetText("14");
  EXPECT_EQ(SentTo(kMember1, kManuscriptPort), std::vector<std::string>{"14"});
  EXPECT_EQ(SentTo(kMember2, kManuscriptPort), std::vector<std::string>{"14"});
  EXPECT_EQ(Fgenkou_mae->Edit55->Text(), "14");
  EXPECT_EQ(Relayed(), std::vector<std::string>{"2,6740,14"});
  // Without this the 14 sent above would still be counted, and the check for an echo would fail.
  lan.ClearSent();
  Line("12");
  EXPECT_EQ(Fgenkou_mae->Edit46->Text(), "12");
  EXPECT_TRUE(SentTo(kMember1, kManuscriptPort).empty());
  // A roll that is not ticked leads nothing.
  Fgenkou_mae->CheckBox17->SetChecked(false);
  Fgenkou_mae->Edit46->SetText("15");
  EXPECT_TRUE(SentTo(kMember1, kManuscriptPort).empty());
  // In TCP relay mode one frame carries the number to all members.
  const TcpRelayStandIn relay(FolderPath());
  ASSERT_TRUE(relay.Linked());
  F_DLL_main->CheckBox8->SetChecked(true);
  talk2e->SendToAllOnManuscriptChannel("16");
  EXPECT_TRUE(SentTo(kMember1, kManuscriptPort).empty());
  EXPECT_NE(F_DLL_main->Memo100->Lines().Text().find(Sj(u8"【原前連動】16")), std::string::npos);
}

TEST_F(PartnerStreamsManuscript, OnlyAFollowerAnswersProbesAndTakesLines) {
  Fgenkou_mae->CheckBox10->SetChecked(false);
  Line("$UPP1$");
  Line("12");
  EXPECT_TRUE(SentTo(kMember1, kManuscriptPort).empty());
  EXPECT_EQ(Fgenkou_mae->Edit55->Text(), "0");
  Fgenkou_mae->CheckBox10->SetChecked(true);
  Line("$UPP1$");
  EXPECT_EQ(SentTo(kMember1, kManuscriptPort), std::vector<std::string>{"$UPP2$"});
  // In TCP relay mode the UDP port leaves the lines to the relay program.
  F_DLL_main->CheckBox8->SetChecked(true);
  Line("12");
  EXPECT_EQ(Fgenkou_mae->Edit55->Text(), "0");
}

}  // namespace
}  // namespace hanaso_test
