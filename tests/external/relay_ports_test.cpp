// The relay companion's port table as one table: for every port, what a
// packet from the relay does here and whether it goes on to the LAN members.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/base64.h"
#include "correction/kakunin.h"
#include "correction/shusei_moni.h"
#include "external/dll_main.h"
#include "input/sub_input_9i.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "preroll/genkou_mae.h"
#include "preroll/temp_mae_9i.h"
#include "preroll/temp_moni_9i.h"
#include "slide_player/slide_mae_9s.h"
#include "tests/lan/lan_test_support.h"
#include "tests/support/relay_tap.h"

namespace hanaso_test {
namespace {

class ExternalToolsRelayPortsTest : public LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    EnableMember(1, kMember1);
    relay.emplace();
    lan.ClearSent();
  }
  void TearDown() override { relay.reset(); }
  std::optional<RelayTap> relay;

  // A packet from the relay as the plug-in delivers it: the port, then the
  // payload Base64-encoded unless the LAN cipher is on ("$null$" for empty).
  void RunRow(int port, const std::string& payload) const {
    const std::string wire = payload.empty() ? "$null$" : payload;
    relay->Data(std::to_string(port) + (talk2e->CheckBox42->Checked() ? wire : EncodeBase64(wire)));
  }

  bool Forwarded(uint16_t port, const std::string& payload) const {
    for (const std::string& sent : SentTo(port))
      if (sent == payload) return true;
    return false;
  }
};

// The palette's six panes, one after the other.
std::string PaletteText() {
  std::string all;
  for (forms::RichEdit* pane : {Fkakunin->RichEdit1, Fkakunin->RichEdit2, Fkakunin->RichEdit3, Fkakunin->RichEdit4,
                                Fkakunin->RichEdit5, Fkakunin->RichEdit6})
    all += pane->Text() + "|";
  return all;
}

void FollowRollOne() {
  Ftemp_mae_9i->Show();
  Ftemp_mae_9i->RadioButton5->SetChecked(true);
  std::vector<std::string> lines;
  for (int k = 0; k < 100; ++k) lines.push_back("L" + std::to_string(k));
  Ftemp_mae_9i->Roll(1).Lines().Assign(lines);
  Ftemp_mae_9i->RadioButton12->SetChecked(true);
}

struct PortCase {
  int port;
  // Payloads for the three runs: condition met without and with the
  // forward, and condition failing.
  std::vector<std::u8string> payloads;
  // Meets (true) or fails (false) the row's condition; null for a row without one.
  std::function<void(bool met)> condition;
  // The state the receive function changes.
  std::function<std::string()> observed;
  // The LAN port the forward sends on; 0 for a row without a forward.
  uint16_t forwardPort;
  // Whether the forward waits for the condition as the receive does.
  bool forwardNeedsCondition = false;
};

TEST_F(ExternalToolsRelayPortsTest, EveryRowCallsItsReceiverUnderItsConditionAndForwardsWhileBrgReceiveIsTicked) {
  talk2e->CheckBox32->SetChecked(true);  // received commands are recorded with their sender
  Fgenkou_mae->Rolls[0].Box->SetChecked(true);
  Ftemp_moni_9i->Show();
  Ftemp_mae_9i->CheckBox9->SetChecked(true);  // the pre-roll monitors go to the team
  const std::vector<PortCase> cases = {
      {6711, {u8"line one", u8"line two"}, nullptr, [] { return talk2e->RichEdit2->Lines().Text(); }, 6711},
      {6712, {u8"live one", u8"live two"}, nullptr, [] { return talk2e->RichEdit27->Text(); }, 0},
      {6713, {u8"block one", u8"block two"}, nullptr, [] { return talk2e->Memo3->Text(); }, 6713},
      {6717,
       {u8"2,sync one", u8"2,sync two", u8"2,sync three"},
       [](bool met) { talk2e->CheckBox30->SetChecked(met); },
       [] { return Fkakunin->RichEdit2->Text(); },
       6717},
      {6720,
       {u8"20", u8"30", u8"40"},
       [](bool met) { Ftemp_mae_9i->CheckBox20->SetChecked(met); },
       [] { return std::to_string(Ftemp_mae_9i->Roll(1).SelStart()); },
       6720,
       true},
      {6723, {u8"cls", u8"cls"}, nullptr, [] { return talk2e->RichEdit3->Text(); }, 6723},
      {6730,
       {u8"palette one", u8"palette two", u8"palette three"},
       [](bool met) { met ? Fkakunin->Show() : Fkakunin->Hide(); },
       PaletteText,
       6730},
      {6732,
       {u8"1,monitor one", u8"1,monitor two", u8"1,monitor three"},
       [](bool met) { met ? Fshusei_moni->Show() : Fshusei_moni->Hide(); },
       [] { return Fshusei_moni->RichEdit1->Text(); },
       6732},
      {6733,
       {u8"-slide one", u8"-slide two", u8"-slide three"},
       [](bool met) { talk2e->CheckBox_9s_33->SetChecked(!met); },
       [] { return F_slide_mae_9s->Edit7->Text(); },
       6733,
       true},
      {6734, {u8"lower one", u8"lower two"}, nullptr, [] { return Ftemp_moni_9i->RichEdit1->Text(); }, 6734},
      {6735, {u8"upper one", u8"upper two"}, nullptr, [] { return Ftemp_moni_9i->RichEdit2->Text(); }, 6735},
      {6739,
       {u8"line one,fixed one,false,1,8", u8"line two,fixed two,false,1,8", u8"fixed one,again,false,1,8"},
       [](bool met) { talk2e->CheckBox66->SetChecked(met); },
       [] { return talk2e->RichEdit2->Lines().Text(); },
       6739},
      {6740,
       {u8"3", u8"4", u8"5"},
       [](bool met) { Fgenkou_mae->CheckBox10->SetChecked(met); },
       [] { return Fgenkou_mae->Rolls[0].LastNumber->Text(); },
       6740},
      {6752, {u8"echo one\n", u8"echo two\n"}, nullptr, [] { return Ftemp_moni_9i->RichEdit3->Text(); }, 6752},
      {6756, {u8"partner one", u8"partner two"}, nullptr, [] { return talk2e->RichEdit27->Text(); }, 0},
  };
  FollowRollOne();
  for (const PortCase& c : cases) {
    SCOPED_TRACE(c.port);
    ASSERT_EQ(c.payloads.size(), c.condition ? 3u : 2u);
    if (c.condition) c.condition(true);
    for (const bool forward : {false, true}) {
      F_DLL_main->CheckBox23->SetChecked(forward);
      lan.ClearSent();
      const std::string payload = Sj(c.payloads[forward ? 1 : 0]);
      const std::string before = c.observed();
      RunRow(c.port, payload);
      EXPECT_NE(c.observed(), before) << "receive with " << payload;
      if (c.forwardPort != 0) {
        EXPECT_EQ(Forwarded(c.forwardPort, payload), forward) << payload;
      }
    }
    if (!c.condition) continue;
    c.condition(false);
    lan.ClearSent();
    const std::string payload = Sj(c.payloads[2]);
    const std::string before = c.observed();
    RunRow(c.port, payload);
    EXPECT_EQ(c.observed(), before) << "condition failing";
    EXPECT_EQ(Forwarded(c.forwardPort, payload), !c.forwardNeedsCondition);
  }
  EXPECT_EQ(F_DLL_main->RichEdit2->Text().find(Sj(u8"ポート番号エラー")), std::string::npos);
}

// A clear from the relay is answered with the relay's own clear, forwarded
// to the LAN or not; other display words are not answered.
TEST_F(ExternalToolsRelayPortsTest, AClearIsAnsweredToTheRelayOnceWhetherOrNotItIsForwarded) {
  struct Case {
    bool forward;
    const char* word;
    std::vector<std::string> answers;
  };
  const Case cases[] = {{false, "cls", {"$cls$"}}, {true, "cls", {"$cls$"}}, {true, "undo", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + (c.forward ? " forwarded" : ""));
    F_DLL_main->CheckBox23->SetChecked(c.forward);
    relay->Reset();
    lan.ClearSent();
    RunRow(6723, c.word);
    EXPECT_EQ(relay->Commands(), c.answers);
    EXPECT_EQ(Forwarded(6723, c.word), c.forward);
  }
}

TEST_F(ExternalToolsRelayPortsTest, RelayedTextsComeFromThePseudoSenders) {
  talk2e->CheckBox32->SetChecked(true);
  const int first = talk2e->RichEdit3->Lines().Count();
  RunRow(6723, "cls");
  ASSERT_GT(talk2e->RichEdit3->Lines().Count(), first);
  EXPECT_NE(talk2e->RichEdit3->Lines()[first].find("10.12.1.100"), std::string::npos);
  // Display lines are shown as the partner program's.
  const int shown = talk2e->RichEdit3->Lines().Count();
  RunRow(6711, "from the relay");
  ASSERT_GT(talk2e->RichEdit3->Lines().Count(), shown);
  EXPECT_NE(talk2e->RichEdit3->Text().find("10.12.100.1"), std::string::npos);
}

TEST_F(ExternalToolsRelayPortsTest, TheBrowserFeedRowTakesThePacketAndDoesNothing) {
  F_DLL_main->CheckBox23->SetChecked(true);
  const std::string display = talk2e->RichEdit2->Lines().Text();
  const std::string list = F_DLL_main->RichEdit2->Text();
  const int logLines = LogLineCount();
  ASSERT_EQ(F_DLL_main->RelayPorts.count(6755), 1u);
  RunRow(6755, "text");
  EXPECT_TRUE(lan.Sent().empty());
  EXPECT_EQ(talk2e->RichEdit2->Lines().Text(), display);
  EXPECT_EQ(F_DLL_main->RichEdit2->Text(), list);
  EXPECT_EQ(LogLineCount(), logLines);
}

TEST_F(ExternalToolsRelayPortsTest, PortsOutsideTheTableAreReported) {
  for (const int port : {6714, 6715, 6718, 6719, 6721, 6722, 6724, 6725, 6726, 6729, 6738, 6741, 6751, 6753, 6754,
                         6757, 6710}) {
    SCOPED_TRACE(port);
    RunRow(port, "text");
    EXPECT_EQ(F_DLL_main->RichEdit2->Lines()[F_DLL_main->RichEdit2->Lines().Count() - 1],
              Sj(u8"ポート番号エラー:") + std::to_string(port));
  }
}

TEST_F(ExternalToolsRelayPortsTest, LiveInputIsDecodedOnceMoreUnderTheCipherAndNotShownOnADisplayMachine) {
  struct Case {
    bool cipher, displayOnly;
    std::string payload;
    const char* shown;
  } cases[] = {
      {false, false, "typing", "typing"},
      {true, false, EncodeBase64("typing"), "typing"},
      {true, false, "not base64!", ""},
      {false, true, "typing", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.payload);
    talk2e->RichEdit27->SetText("");
    talk2e->CheckBox42->SetChecked(c.cipher);
    talk2e->CheckBox127->SetChecked(c.displayOnly);
    RunRow(6712, c.payload);
    EXPECT_EQ(talk2e->RichEdit27->Text(), c.shown);
  }
}

TEST_F(ExternalToolsRelayPortsTest, EchoBackLongerThanItsUdpLimitIsDropped) {
  // The relay's own token limit keeps such texts out; the row holds the
  // receiver's limit whatever reaches it.
  const RelayPortRow& echo = F_DLL_main->RelayPorts.at(6752);
  Ftemp_moni_9i->RichEdit3->SetText("");
  // An echo is the display's lines, each ended by a line feed.
  echo.Receive(std::string(1023, 'e') + "\n");
  EXPECT_EQ(Ftemp_moni_9i->RichEdit3->Text(), "");
  echo.Receive(std::string(1022, 'e') + "\n");
  EXPECT_EQ(Ftemp_moni_9i->RichEdit3->Text(), std::string(1022, 'e') + "\r\n");
}

TEST_F(ExternalToolsRelayPortsTest, PaletteTextWhileLinkedIsTakenOnlyByTheMainCorrector) {
  struct Case {
    bool visible, linked, mainCorrector, taken;
  } cases[] = {
      {true, false, false, true},  {false, false, false, false}, {true, true, false, false},
      {true, true, true, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string payload = "palette " + std::to_string(++n);
    SCOPED_TRACE(payload);
    c.visible ? Fkakunin->Show() : Fkakunin->Hide();
    talk2e->CheckBox30->SetChecked(c.linked);
    talk2e->CheckBox31->SetChecked(c.mainCorrector);
    RunRow(6730, payload);
    EXPECT_EQ(PaletteText().find(payload) != std::string::npos, c.taken);
  }
  // Any of the routing options stands for a visible palette.
  Fkakunin->Hide();
  talk2e->CheckBox30->SetChecked(false);
  talk2e->CheckBox122->SetChecked(true);
  const std::string before = talk2e->RichEdit2->Lines().Text() + PaletteText();
  RunRow(6730, "routed");
  EXPECT_NE(talk2e->RichEdit2->Lines().Text() + PaletteText(), before);
}

}  // namespace
}  // namespace hanaso_test
