/*
 * Checks where recognised text is cut on its way to pre-roll 1 or the input box, counting bytes so
 * that double-byte characters stay whole. The roll tests empty Memo4, feed a text through an edit
 * box or a split method and compare what HandedToRoll1 returns. Split lines arrive over time, so
 * those tests drain the hand-overs or advance the loop's clock first. The caret test covers the
 * insert into the typist's box and its 1024-byte limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "preroll/temp_mae_9i.h"
#include "tests/external/speech_bridges_support.h"

namespace {

using hanaso_test::Sj;
using Texts = std::vector<std::string>;

std::string A(size_t n) { return std::string(n, 'a'); }

class SpeechPracticeBridgeCutting : public hanaso_test::SpeechBridgeFixture {};

TEST_F(SpeechPracticeBridgeCutting, ARecognisedTextGoesInPiecesOfAtMost511BytesOnWholeCharacters) {
  struct Case {
    const char* name;
    std::string text;
    Texts pieces;
  };
  // In the double-byte case the character would need bytes 511 and 512, so the first piece stops
  // at 510 and the character moves on whole.
  const Case cases[] = {
      {"300 bytes", A(300), {A(300)}},
      {"511 bytes", A(511), {A(511)}},
      {"512 bytes", A(512), {A(511), "a"}},
      {"byte 511 starts a double-byte character", A(510) + Sj(u8"あ"), {A(510), Sj(u8"あ")}},
      {"1022 bytes", A(1022), {A(511), A(511)}},
  };
  RouteToRoll1(F_DLL_main->CheckBox3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ftemp_mae_9i->Memo4->Lines().Clear();
    F_DLL_main->Edit6->SetText(c.text);
    EXPECT_EQ(HandedToRoll1(), c.pieces);
    EXPECT_EQ(F_DLL_main->Edit6->Text(), "");
  }
}

// The split buffer filled as its callers fill it, then split; every line
// waits 30 ms behind the one before.
class SpeechPracticeBridgeSplitting : public hanaso_test::SpeechBridgeFixture {
protected:
  void SetUp() override {
    SpeechBridgeFixture::SetUp();
    RouteToRoll1(F_DLL_main->CheckBox16);
  }
  Texts Split(const std::string& buffer) {
    Ftemp_mae_9i->Memo4->Lines().Clear();
    F_DLL_main->RichEdit1->SetText(buffer);
    F_DLL_main->SplitTextToRoll1();
    // Later lines are still waiting for their pause when the split returns, so comparing without
    // the drain would miss them.
    DrainHandOvers();
    return HandedToRoll1();
  }
  // The width counts double-byte characters: the default of 40 allows 80 bytes a line.
  Texts Columns(const std::string& text, const char* width = "40") {
    Ftemp_mae_9i->Memo4->Lines().Clear();
    F_DLL_main->Edit17->SetText(width);
    F_DLL_main->SplitToColumnWidth(text);
    DrainHandOvers();
    return HandedToRoll1();
  }
};

TEST_F(SpeechPracticeBridgeSplitting, SentencesEndAtTheirMarksAndABufferWithoutMarksGoesWhole) {
  struct Case {
    const char* name;
    bool commas;
    const char8_t* buffer;
    std::vector<const char8_t*> lines;
  };
  // A final mark leaves no empty line behind it, while an empty buffer still hands over one empty
  // line.
  const Case cases[] = {
      {"one mark", false, u8"A。B", {u8"A。", u8"B"}},
      {"commas too", true, u8"A、B。C", {u8"A、", u8"B。", u8"C"}},
      {"commas not asked for", false, u8"A、B", {u8"A、B"}},
      {"nothing after the last mark", false, u8"一。二。", {u8"一。", u8"二。"}},
      {"no mark", false, u8"AB", {u8"AB"}},
      {"empty", false, u8"", {u8""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    F_DLL_main->CheckBox20->SetChecked(c.commas);
    Texts expected;
    for (const char8_t* line : c.lines) expected.push_back(Sj(line));
    EXPECT_EQ(Split(Sj(c.buffer)), expected);
  }
}

TEST_F(SpeechPracticeBridgeSplitting, LinesKeepTheColumnWidthWholeCharactersAndMarkupCodes) {
  struct Case {
    const char* name;
    std::string text;
    Texts lines;
  };
  // Byte 80 is the backquote, and a cut there would part it from its digit. The first line
  // therefore takes 81 bytes, the next keeps that length, and 100 - 81 = 19 bytes remain.
  const std::string backquoteAt80 = A(79) + "`2" + A(100);
  // 78 + 2 = 80 bytes, an ordinary full line; taking the trail byte for markup would stretch it to
  // 81.
  const std::string waveDashEndsAt80 = A(78) + Sj(u8"～") + A(10);  // its trail byte is a backquote's code
  const Case cases[] = {
      {"80 bytes", A(80), {A(80)}},
      {"81 bytes", A(81), {A(80), "a"}},
      {"backquote at byte 80: this and the next lines take 81", backquoteAt80,
       {A(79) + "`2", A(81), A(19)}},
      {"a double-byte character ending at byte 80", waveDashEndsAt80, {A(78) + Sj(u8"～"), A(10)}},
      {"a double-byte character across the cut", A(79) + Sj(u8"あ") + "b", {A(79), Sj(u8"あ") + "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Columns(c.text), c.lines);
  }
  Ftemp_mae_9i->Memo4->Lines().Clear();
  // The mark is repeated on both lines and not counted in the width, so 81 bytes still divide into
  // 80 and 1.
  F_DLL_main->SplitToColumnWidthMarked(A(81), true);
  DrainHandOvers();
  EXPECT_EQ(HandedToRoll1(), (Texts{"`2" + A(80), "`2a"}));
}

TEST_F(SpeechPracticeBridgeSplitting, SentencesAreCutToTheColumnWidthWhenAsked) {
  F_DLL_main->Edit17->SetText("2");
  F_DLL_main->CheckBox21->SetChecked(true);
  // Width 2 is 4 bytes: the first sentence, 8 bytes with its mark, gives two lines, and the next
  // sentence starts a line of its own.
  EXPECT_EQ(Split(Sj(u8"一二三。四")), (Texts{Sj(u8"一二"), Sj(u8"三。"), Sj(u8"四")}));
}

TEST_F(SpeechPracticeBridgeSplitting, ATextArrivingDuringASplitIsHandedOverAfterIt) {
  F_DLL_main->CheckBox19->SetChecked(true);
  F_DLL_main->Edit12->SetText(Sj(u8"一。二。三"));
  EXPECT_EQ(HandedToRoll1(), Texts{Sj(u8"一。")});
  loop.Advance(TF_DLL_main::kSplitPauseMs - 1);
  // This text comes 1 ms before the next line is due. It must neither replace the rest still being
  // split nor bring a line forward.
  F_DLL_main->Edit12->SetText(Sj(u8"四。五"));
  EXPECT_EQ(HandedToRoll1(), Texts{Sj(u8"一。")});
  loop.Advance(1);
  EXPECT_EQ(HandedToRoll1(), (Texts{Sj(u8"一。"), Sj(u8"二。")}));
  DrainHandOvers();
  EXPECT_EQ(HandedToRoll1(), (Texts{Sj(u8"一。"), Sj(u8"二。"), Sj(u8"三"), Sj(u8"四。"), Sj(u8"五")}));
  // The buffer keeps the last rest until its next use.
  EXPECT_EQ(F_DLL_main->RichEdit1->Text(), Sj(u8"五"));
}

class SpeechPracticeBridgeCaret : public hanaso_test::SpeechBridgeFixture {
protected:
  void SetInput(const std::string& text) {
    talk2e->RichEdit1->SetText(text);
    talk2e->RichEdit1->SetSelStart(static_cast<int>(text.size()));
  }
};

TEST_F(SpeechPracticeBridgeCaret, InsertsAtTheCaretAndNeverEmptiesTheTypistsBox) {
  Type("abcdef");
  talk2e->RichEdit1->SetSelStart(3);
  F_DLL_main->InsertTextAtInputCaret("XY");
  EXPECT_EQ(Input(), "abcXYdef");
  EXPECT_EQ(talk2e->RichEdit1->SelStart(), 5);
  EXPECT_EQ(talk2e->RichEdit1->SelLength(), 0);
  // Past 1024 bytes what fits goes in and the rest is reported.
  SetInput(A(1000));
  // 1000 + 23 = 1023 bytes fit; the next character would end at byte 1025, so both double-byte
  // characters stay out and are logged.
  F_DLL_main->InsertTextAtInputCaret(std::string(23, 'b') + Sj(u8"あい"));
  EXPECT_EQ(Input(), A(1000) + std::string(23, 'b'));
  EXPECT_TRUE(LogContains(u8"挿入しなかった：あい"));
  // A double-byte character that would end past the limit stays out whole.
  SetInput(A(1023));
  F_DLL_main->InsertTextAtInputCaret(Sj(u8"う"));
  EXPECT_EQ(Input(), A(1023));
  EXPECT_TRUE(LogContains(u8"挿入しなかった：う"));
}

}  // namespace
