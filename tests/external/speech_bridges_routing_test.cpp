#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "preroll/temp_mae_9i.h"
#include "speech_bridge_standin_path.h"
#include "tests/external/link_stand_ins.h"
#include "tests/external/speech_bridges_support.h"

namespace {

using hanaso_test::Sj;
using Texts = std::vector<std::string>;

constexpr uint16_t kPalettePort = 6730;

class SpeechPracticeBridgeRouting : public hanaso_test::SpeechBridgeFixture {
protected:
  // The stand-in bridge under its designed name in the program folder, with
  // the texts it pokes once it has linked back.
  std::filesystem::path InstallBridge(const char* name, const Texts& pokes) {
    const std::filesystem::path program = FolderPath() / name;
    std::filesystem::copy_file(HANASO_SPEECH_BRIDGE_BINARY, program);
    // Binary mode keeps the CR LF inside a text exactly as given.
    std::ofstream script(program.string() + ".pokes", std::ios::binary);
    // A zero byte separates the texts, so an empty poke is two of them in a row. It is built as a
    // one-character string because a literal holding just a zero byte would stream as nothing.
    for (size_t i = 0; i < pokes.size(); ++i) script << (i ? std::string(1, '\0') : "") << pokes[i];
    return program;
  }
  bool WaitFor(const std::function<bool()>& state) { return loop.RunUntil(state, 10000); }
  // The program has taken "$close$" and ended.
  bool Closed(const std::filesystem::path& program) {
    return WaitFor([&] { return std::filesystem::exists(program.string() + ".closed"); });
  }
  Texts Captions() const { return DisplayLinesSent(); }
};

TEST_F(SpeechPracticeBridgeRouting, TheChromeBridgeStartedByItsButtonHasItsTextsShownAndEndsOnClose) {
  const std::string longText(1100, 'x');
  const auto program = InstallBridge("Hanaso_s2t_Chrome.exe", {Sj(u8"一行目\r\n二行目"), Sj(u8"同じ"), Sj(u8"同じ"), "", longText});
  F_DLL_main->Button12->Click();
  EXPECT_TRUE(F_DLL_main->ChromeBridgeLinked);
  // Only the first line of a multi-line text is shown, a repeated text is shown again, and the
  // empty poke shows nothing. The long text is cut as 511 + 511 + 78 = 1100 bytes.
  const Texts expected{Sj(u8"一行目"), Sj(u8"同じ"), Sj(u8"同じ"), longText.substr(0, 511), longText.substr(0, 511),
                       longText.substr(0, 78)};
  ASSERT_TRUE(WaitFor([&] { return Captions().size() >= expected.size(); })) << Captions().size();
  EXPECT_EQ(Captions(), expected);
  EXPECT_EQ(F_DLL_main->Label17->Caption(), "Link Open");
  EXPECT_EQ(Input(), "");
  F_DLL_main->CloseChromeBridge();
  EXPECT_TRUE(Closed(program));
  EXPECT_TRUE(WaitFor([] { return F_DLL_main->Label17->Caption() == "Link Close"; }));
}

TEST_F(SpeechPracticeBridgeRouting, TheLiveTalkBridgeFillsTheCaretUncommittedAndEndsOnClose) {
  const auto program = InstallBridge("hanaso_s2t_livetalk.exe", {Sj(u8"認識")});
  F_DLL_main->CheckBox17->SetChecked(true);
  Type("AB");
  talk2e->RichEdit1->SetSelStart(1);
  F_DLL_main->Button33->Click();
  ASSERT_TRUE(WaitFor([&] { return Input() != "AB"; }));
  EXPECT_EQ(Input(), "A" + Sj(u8"認識") + "B");
  // No caption means the text was inserted at the caret but not committed.
  EXPECT_TRUE(Captions().empty());
  EXPECT_EQ(F_DLL_main->Label48->Caption(), "Link Open");
  F_DLL_main->CloseLiveTalkBridge();
  EXPECT_TRUE(Closed(program));
}

// The own service takes the bridges' pokes on their own topics and items.
TEST_F(SpeechPracticeBridgeRouting, EachTopicFeedsItsOwnIntake) {
  sys::dde::Client chrome, liveTalk;
  ASSERT_TRUE(chrome.SetLink(F_DLL_main->OwnServiceName, "DdeServerConv1"));
  ASSERT_TRUE(liveTalk.SetLink(F_DLL_main->OwnServiceName, "DdeServerConv3"));
  F_DLL_main->CheckBox4->SetChecked(true);
  ASSERT_TRUE(chrome.PokeData("DdeServerItem1", "c"));
  EXPECT_EQ(Input(), "c");
  // The item belongs to the other topic, so nothing may reach the input; the caption below would
  // contain the text if it did.
  chrome.PokeData("DdeServerItem3", "ignored");
  ASSERT_TRUE(liveTalk.PokeData("DdeServerItem3", "L"));
  // The LiveTalk text, without a route of its own, joins what waits at the caret.
  EXPECT_EQ(Captions(), Texts{"cL"});
}

TEST_F(SpeechPracticeBridgeRouting, WithoutARouteTheTextIsAppendedToTheInputAndCommitted) {
  Type(u8"前");
  F_DLL_main->Edit6->SetText("text");
  EXPECT_EQ(Captions(), Texts{Sj(u8"前") + "text"});
  // Holds the recognised part alone, without what was typed before it.
  EXPECT_EQ(F_DLL_main->LastRecognisedText, "text");
}

// A commit refuses more than 512 bytes and leaves them in the box: further
// pieces go in only as far as the caret insert's bound.
TEST_F(SpeechPracticeBridgeRouting, PiecesThatTheCommitRefusesNeverGrowTheInputPast1024Bytes) {
  Type("zzzzzzzzzz");
  // The first piece makes 10 + 511 = 521 bytes, too long to commit, so it stays. The second finds
  // 1024 - 521 = 503 bytes free and 8 are reported; the third finds none, which gives the two log
  // lines.
  for (int i = 0; i < 3; ++i) F_DLL_main->Edit6->SetText(std::string(511, static_cast<char>('p' + i)));
  EXPECT_TRUE(Captions().empty());
  EXPECT_EQ(Input(), "zzzzzzzzzz" + std::string(511, 'p') + std::string(503, 'q'));
  EXPECT_EQ(LogCount(u8"挿入しなかった："), 2);
}

TEST_F(SpeechPracticeBridgeRouting, CorrectedPiecesAreMarkedForRollOneWhenAsked) {
  struct Case {
    const char* name;
    bool correct, colours, original;
    std::vector<const char8_t*> lines;
  };
  // With the colours the correction itself marks the characters it changed.
  const Case cases[] = {
      {"corrected, coloured, with the original", true, true, true, {u8"`2`1晴天`0です", u8"`5雨天です"}},
      {"corrected, coloured", true, true, false, {u8"`2`1晴天`0です"}},
      {"corrected, plain", true, false, false, {u8"晴天です"}},
      {"not a correction target", false, true, true, {u8"雨天です"}},
  };
  RouteToRoll1(F_DLL_main->CheckBox3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ftemp_mae_9i->CheckBox35->SetChecked(c.correct);
    Ftemp_mae_9i->CheckBox59->SetChecked(c.colours);
    Ftemp_mae_9i->CheckBox58->SetChecked(c.original);
    Rule(u8"雨天,晴天");  // after the target box, whose first tick empties the rules
    Ftemp_mae_9i->Memo4->Lines().Clear();
    F_DLL_main->Edit6->SetText(Sj(u8"雨天です"));
    Texts expected;
    for (const char8_t* line : c.lines) expected.push_back(Sj(line));
    EXPECT_EQ(HandedToRoll1(), expected);
  }
}

TEST_F(SpeechPracticeBridgeRouting, ASplitCorrectedPieceGoesMarkedSentenceBySentenceThenItsOriginal) {
  RouteToRoll1(F_DLL_main->CheckBox16);
  F_DLL_main->CheckBox19->SetChecked(true);
  Ftemp_mae_9i->CheckBox61->SetChecked(true);
  // Entered after the target box for the same reason as above: its first tick would empty the
  // rule.
  Rule(u8"雨,晴");
  Ftemp_mae_9i->CheckBox59->SetChecked(true);
  Ftemp_mae_9i->CheckBox58->SetChecked(true);
  F_DLL_main->Edit12->SetText(Sj(u8"雨。です"));
  DrainHandOvers();
  // The original waits until the corrected text has been handed over completely, and both are
  // split at the same sentence mark with their code repeated on each line.
  EXPECT_EQ(HandedToRoll1(), (Texts{Sj(u8"`2`1晴`0。"), Sj(u8"`2です"), Sj(u8"`5雨。"), Sj(u8"`5です")}));
}

TEST_F(SpeechPracticeBridgeRouting, TheCaptionsAloneAreNotCorrectedHereWhenTheCommitCorrects) {
  Ftemp_mae_9i->CheckBox35->SetChecked(true);
  Ftemp_mae_9i->CheckBox42->SetChecked(true);
  Rule(u8"A,AB");  // corrected twice it would read "ABB"
  F_DLL_main->Edit6->SetText("A");
  // One pass turns A into AB; A alone would mean that no correction ran at all.
  EXPECT_EQ(Captions(), Texts{"AB"});
}

TEST_F(SpeechPracticeBridgeRouting, PalettesOfOtherPcsGetThePieceOnlyWhileInputGoesToTheLan) {
  F_DLL_main->CheckBox18->SetChecked(true);
  F_DLL_main->CheckBox17->SetChecked(true);
  talk2e->CheckBox22->SetChecked(false);
  F_DLL_main->Edit12->SetText("one");
  EXPECT_TRUE(SentTo(kPalettePort).empty());
  talk2e->CheckBox22->SetChecked(true);
  F_DLL_main->Edit12->SetText("two");
  // The equality also shows that the first text was dropped for the palettes, not kept back until
  // the box was ticked.
  EXPECT_EQ(SentTo(kPalettePort), Texts{"two"});
}

TEST_F(SpeechPracticeBridgeRouting, TheTestPanelsPlayAndPokeTexts) {
  F_DLL_main->CheckBox4->SetChecked(true);
  F_DLL_main->Edit7->SetText("seven");
  F_DLL_main->Button13->Click();
  EXPECT_EQ(Input(), "seven");
  F_DLL_main->Edit14->SetText("fourteen");
  F_DLL_main->Button34->Click();
  // The two literals join into one string: the second text is added to the first, still waiting in
  // the input, and both go out as one caption.
  EXPECT_EQ(Captions(), Texts{"seven" "fourteen"});
  hanaso_test::StandIn bridge("Hanaso_s2t_LiveTalk", "DdeServerConv1", "DdeServerItem1");
  ASSERT_TRUE(bridge.server.Open());
  F_DLL_main->Button36->Click();  // not linked yet: nothing
  F_DLL_main->Button35->Click();
  F_DLL_main->Button36->Click();
  EXPECT_TRUE(WaitFor([&] { return !bridge.pokes.empty(); }));
  // Unlinks again, so the next click must send nothing.
  F_DLL_main->Button37->Click();
  F_DLL_main->Button36->Click();
  // Lets a poke sent by mistake arrive before the comparison.
  loop.RunPending();
  EXPECT_EQ(bridge.pokes, Texts{"fourteen"});
}

}  // namespace
