// The row emitter: which cell of a played row goes out with which code,
// under which channel option, and in which order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/partner/partner_fixture.h"

namespace partner_test {
namespace {


// The tests fill one row of the table, set options and have the window emit that row; what it sent
// and in which order is the result.
class PartnerPlaybackEmitterTest : public PartnerFixture {
protected:
  static constexpr int kRow = 3;

  void SetUp() override {
    StartRecordingSends();
    Window().CurrentRow = kRow;
    Sent.clear();
  }
  // Cells from an earlier call stay in the row unless the test clears them. The duration goes into
  // column 33 as text, in milliseconds. Repeated calls rely on EmitLogRow leaving CurrentRow where
  // it is.
  void Emit(const std::vector<std::pair<int, std::u8string>>& cells, const std::string& duration = "0") {
    for (const auto& [column, text] : cells) Window().Table.Cell(column, kRow) = Sj(text);
    Window().Table.Cell(33, kRow) = duration;
    Window().EmitLogRow();
  }
  // The channel options as at start, the row empty.
  void ResetOptions() {
    TFpartner& w = Window();
    for (forms::CheckBox* box :
         {w.CheckBox_d2,   w.CheckBox_d3,   w.CheckBox_d4,  w.CheckBox_d5,  w.CheckBox_d6,  w.CheckBox_d7,
          w.CheckBox_d5_x, w.CheckBox_d6_x, w.CheckBox_d8,  w.CheckBox_d9,  w.CheckBox_d10, w.CheckBox_d11,
          w.CheckBox_d12,  w.CheckBox_d13,  w.CheckBox_d14, w.CheckBox_d15, w.CheckBox_d16, w.CheckBox_d17,
          w.CheckBox8,     w.CheckBox15,    w.CheckBox18,   w.CheckBox19,   w.CheckBox25})
      box->SetChecked(false);
    // These choose the kind of LAN work and start with none ticked, so they are unticked one by
    // one instead of by ticking another.
    for (forms::RadioButton* kind : {w.RadioButton30, w.RadioButton31, w.RadioButton32, w.RadioButton33})
      kind->SetChecked(false);
    // Pair 1 is played on both sides, a through RadioButton12 and b through RadioButton24.
    w.RadioButton12->SetChecked(true);
    w.RadioButton24->SetChecked(true);
    for (int column = 0; column < LogTable::kColumns; ++column) w.Table.Cell(column, kRow).clear();
  }
  std::vector<std::string> SentUtf8() const {
    std::vector<std::string> texts;
    for (const std::string& text : Sent) texts.push_back(Utf8(text));
    return texts;
  }
};

using Preset = std::function<void(TFpartner&)>;

// The sent texts are compared as a list, so a Routing fixes the order and the count of the
// messages as well as their codes.
struct Routing {
  const char* name;
  std::vector<Preset> options;
  std::vector<std::pair<int, std::u8string>> cells;
  std::vector<std::string> sent;
};

TEST_F(PartnerPlaybackEmitterTest, EachCellGoesOutWithItsCodeUnderItsOption) {
  // The two sides have their own buttons: 13 picks the second pair for a, 25 for b.
  const Preset pair2 = [](TFpartner& w) {
    w.RadioButton13->SetChecked(true);
    w.RadioButton25->SetChecked(true);
  };
  const Preset showA = [](TFpartner& w) { w.CheckBox_d2->SetChecked(true); };
  const Preset progressA = [](TFpartner& w) { w.CheckBox_d5->SetChecked(true); };
  // The in-progress texts of a are in columns 16, 20, 24 and 28, those of b one column further.
  // The monitor gives them codes in the same order, "20" for a1 up to "27" for b4.
  const std::vector<std::pair<int, std::u8string>> eightInProgress = {
      {16, u8"a1"}, {17, u8"b1"}, {20, u8"a2"}, {21, u8"b2"}, {24, u8"a3"}, {25, u8"b3"}, {28, u8"a4"}, {29, u8"b4"}};
  // Some cases fill more cells than their options let out; what is missing from the expected list
  // must not be sent. In "display before in-progress" the cells are written the other way round,
  // so the order is seen to come from the emitter.
  const Routing routings[] = {
      {"nothing ticked sends nothing", {}, {{2, u8"手本"}, {12, u8"t"}, {14, u8"x1"}, {30, u8"r"}}, {}},
      {"the played pair only", {pair2, showA}, {{14, u8"x1"}, {18, u8"x2"}}, {"30x2"}},
      {"all members, a1 first",
       {pair2, showA, [](TFpartner& w) { w.CheckBox25->SetChecked(true); }},
       {{14, u8"x1"}, {18, u8"x2"}},
       {"30x1", "30x2"}},
      {"LAN replay shows all members",
       {[](TFpartner& w) { w.CheckBox15->SetChecked(true); }, [](TFpartner& w) { w.RadioButton31->SetChecked(true); }},
       {{15, u8"y1"}, {27, u8"y4"}},
       {"30y1", "30y4"}},
      {"the b side under its own box",
       {[](TFpartner& w) { w.CheckBox_d3->SetChecked(true); }},
       {{14, u8"x1"}, {15, u8"y1"}},
       {"30y1"}},
      {"display before in-progress", {showA, progressA}, {{16, u8"p"}, {14, u8"d"}}, {"30d", "31p"}},
      {"in-progress to the input area",
       {progressA, [](TFpartner& w) { w.CheckBox_d5_x->SetChecked(true); }},
       {{16, u8"$null$"}},
       {"32$null$"}},
      {"the eight-person monitor",
       {[](TFpartner& w) { w.CheckBox8->SetChecked(true); }},
       eightInProgress,
       {"20a1", "21b1", "22a2", "23b2", "24a3", "25b3", "26a4", "27b4"}},
      {"no eight-person monitor while practising input on the LAN",
       {[](TFpartner& w) { w.CheckBox8->SetChecked(true); }, [](TFpartner& w) { w.CheckBox15->SetChecked(true); },
        [](TFpartner& w) { w.RadioButton30->SetChecked(true); }},
       eightInProgress,
       {}},
      {"the trainee to the input area",
       {[](TFpartner& w) { w.CheckBox_d4->SetChecked(true); }, [](TFpartner& w) { w.CheckBox18->SetChecked(true); }},
       {{12, u8"t"}, {13, u8"$改行$"}},
       {"30t", "32$改行$"}},
      {"the trainee's in-progress text to the monitor line",
       {[](TFpartner& w) { w.CheckBox18->SetChecked(true); }},
       {{12, u8"t"}, {13, u8"$null$"}},
       {"31$null$"}},
      {"the partner to the monitor line",
       {[](TFpartner& w) { w.CheckBox_d7->SetChecked(true); }},
       {{30, u8"r"}, {31, u8"rr"}},
       {"30r", "31rr"}},
      {"the partner's in-progress text to the input area",
       {[](TFpartner& w) { w.CheckBox19->SetChecked(true); }},
       {{30, u8"r"}, {31, u8"rr"}},
       {"32rr"}},
      {"model texts, summaries and instructions",
       {[](TFpartner& w) {
         // The ten boxes stand for columns 2 to 11 in turn. Columns 2 to 9 share the code "33";
         // the two instructions have one each, depending on the pair.
         for (forms::CheckBox* box : {w.CheckBox_d8, w.CheckBox_d9, w.CheckBox_d10, w.CheckBox_d11, w.CheckBox_d12,
                                      w.CheckBox_d13, w.CheckBox_d14, w.CheckBox_d15, w.CheckBox_d16, w.CheckBox_d17})
           box->SetChecked(true);
       }},
       {{2, u8"m2"},
        {3, u8"m3"},
        {4, u8"m4"},
        {5, u8"m5"},
        {6, u8"m6"},
        {7, u8"m7"},
        {8, u8"m8"},
        {9, u8"m9"},
        {10, u8"指示a"},
        {11, u8"指示b"}},
       {"33m2", "33m3", "33m4", "33m5", "33m6", "33m7", "33m8", "33m9", "20指示a", "21指示b"}},
      {"an instruction under its own box only",
       {[](TFpartner& w) { w.CheckBox_d16->SetChecked(true); }},
       {{10, u8"指示a"}, {11, u8"指示b"}},
       {"20指示a"}},
      // Each instruction goes to the eight-person monitor's pane of its own
      // typist, of the pair played on that side: a3 is pane 5 ("24"), b2 pane 4 ("23").
      {"instructions to the panes of the played typists",
       {[](TFpartner& w) {
         w.CheckBox_d16->SetChecked(true);
         w.CheckBox_d17->SetChecked(true);
         // Third pair for a and second for b. Counting the panes' codes from "20" in the order a1,
         // b1, a2, b2, a3, the instructions get "24" and "23".
         w.RadioButton14->SetChecked(true);
         w.RadioButton25->SetChecked(true);
       }},
       {{10, u8"指示a"}, {11, u8"指示b"}},
       {"24指示a", "23指示b"}},
  };
  for (const Routing& routing : routings) {
    SCOPED_TRACE(routing.name);
    ResetOptions();
    for (const Preset& option : routing.options) option(Window());
    // Emptied after the options are set, so that only what the row itself sends is compared.
    Sent.clear();
    Emit(routing.cells);
    EXPECT_EQ(SentUtf8(), routing.sent);
  }
}

// A cell holds up to 1023 bytes; what reaches the main program stays below
// the 1000 characters at which the send box would stop the tick with a
// message box.
TEST_F(PartnerPlaybackEmitterTest, ALongCellIsCutOnAWholeCharacterBelowTheWarningAndShowsNoDialog) {
  struct Case {
    const char* name;
    std::string cell;
    std::string sent;
  };
  const std::string a = Sj(u8"あ");
  // The limit is 999 characters with the two-character code, which leaves 997 for the text. It
  // counts characters, not bytes: 996 single-byte ones and one あ are 998 bytes but 997 characters
  // and go out whole.
  const Case cases[] = {
      {"997 characters go whole", std::string(997, 'x'), std::string(997, 'x')},
      {"998 characters lose one", std::string(998, 'x'), std::string(997, 'x')},
      {"a full cell of single bytes", std::string(1023, 'x'), std::string(997, 'x')},
      {"the cut keeps a double-byte character whole", std::string(996, 'x') + a + a, std::string(996, 'x') + a},
  };
  TFpartner& w = Window();
  ResetOptions();
  w.CheckBox_d4->SetChecked(true);
  w.CheckBox8->SetChecked(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same text goes into columns 12 and 16, which are sent by different options, the
    // trainee's display and the eight-person monitor. Both ways have to cut it.
    w.Table.Cell(12, kRow) = c.cell;
    w.Table.Cell(16, kRow) = c.cell;
    Sent.clear();
    w.EmitLogRow();
    EXPECT_EQ(Sent, (std::vector<std::string>{"30" + c.sent, "20" + c.sent}));
  }
  // Staying below the limit shows in the absence of a message box, which would hold up playback.
  EXPECT_TRUE(dialogs.Records.empty());
}

TEST_F(PartnerPlaybackEmitterTest, AnUtteranceShowsItsRateIsSpokenAndSendsItsLengthInSeconds) {
  struct Case {
    std::string duration;
    std::string rate;
    std::string sent;
    std::string speed;  // of the speech tool, from the rate just shown
  };
  WriteSpeechTool();
  Window().CheckBox12->SetChecked(true);
  Window().CheckBox_d1->SetChecked(true);
  // The rate is characters per minute: あいうえお has 5, so 3000 ms give 5 × 60000 / 3000 = 100 and 600
  // ms give 500. After "34" come whole seconds, cut down: 3000 gives "3", 600 gives "0". A
  // duration of zero, a negative one or one that is no number falls back to a rate of 200 and zero
  // seconds. The tool's speed is 175 for the rates 100 and 200, and 292 for 500.
  const Case cases[] = {{"3000", "100", "343", "175"},
                        {"600", "500", "340", "292"},
                        {"0", "200", "340", "175"},
                        {"abc", "200", "340", "175"},
                        {"-500", "200", "340", "175"}};
  // The count starts from the calls already made during set-up, so ++calls below asks for one new
  // call for each utterance.
  size_t calls = SpeechToolCallsAtLeast(1).size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    Sent.clear();
    Emit({{1, u8"あいうえお"}}, c.duration);
    EXPECT_EQ(Window().Label15->Caption(), c.rate);
    EXPECT_EQ(SentUtf8(), std::vector<std::string>{c.sent});
    const std::vector<std::string> spoken = SpeechToolCallsAtLeast(++calls);
    // The last call belongs to this utterance and must hold the speed that matches the rate just
    // shown, followed by the text.
    EXPECT_EQ(spoken.back(), "2\t/s:" + c.speed + U8(u8"\t/W:あいうえお"));
  }
}

TEST_F(PartnerPlaybackEmitterTest, TheRandomPairChangesAtTheUtteranceOrOnceEveryPairHasShown) {
  // The two draws are noted and the same seed is set again, so the window gets the same numbers in
  // the same order. One more draw by the window in between would break the expectations below.
  std::srand(7);
  const int first = std::rand() % 4;
  const int second = std::rand() % 4;
  std::srand(7);
  TFpartner& w = Window();
  forms::RadioButton* aPairs[] = {w.RadioButton12, w.RadioButton13, w.RadioButton14, w.RadioButton15};
  forms::RadioButton* bPairs[] = {w.RadioButton24, w.RadioButton25, w.RadioButton26, w.RadioButton27};

  // With this choice the pair changes at an utterance, so a single row with a speech text is
  // enough.
  w.RadioButton20->SetChecked(true);
  Emit({{1, u8"こえ"}}, "1000");
  // The change clears the monitor line first; the length of the utterance follows, 1000 ms as "1"
  // behind "34".
  EXPECT_EQ(SentUtf8(), (std::vector<std::string>{"31$null$", "341"}));
  // One draw decides both sides: a and b move to the same pair.
  EXPECT_TRUE(aPairs[first]->Checked());
  EXPECT_TRUE(bPairs[first]->Checked());

  // "表示a後": a change only once [表示a1] to [表示a4] have each been shown.
  w.Table.Cell(1, kRow).clear();
  w.RadioButton21->SetChecked(true);
  // Columns 14, 18 and 22 are the displays of a1, a2 and a3. The fourth entry shows a1 again: four
  // displays have then gone by, but not of four different typists, so the pair must stay.
  const std::pair<int, std::u8string> displays[] = {{14, u8"1"}, {18, u8"2"}, {22, u8"3"}, {14, u8"1"}};
  for (const auto& display : displays) {
    Sent.clear();
    Emit({display});
    // The cell is cleared so that the next row holds a single display and marks only that one as
    // shown.
    w.Table.Cell(display.first, kRow).clear();
    // No display option is ticked, so the texts themselves are not sent, and anything found here
    // would mean a change of pair.
    EXPECT_TRUE(Sent.empty());
  }
  Sent.clear();
  // Column 26 is a4, the last one outstanding, so this row brings the change.
  Emit({{26, u8"4"}});
  EXPECT_EQ(SentUtf8(), std::vector<std::string>{"31$null$"});
  EXPECT_TRUE(aPairs[second]->Checked());
  // The flags start over with the change; if they stayed set, the next display would bring another
  // change at once.
  EXPECT_EQ(w.ShownAFlags, (std::array<bool, 4>{}));
}

}  // namespace
}  // namespace partner_test
