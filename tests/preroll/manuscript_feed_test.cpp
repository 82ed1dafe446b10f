// Lines leaving the manuscript rolls: keys, sends, the feed targets, the
// speech program and the roll link.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "correction/kakunin.h"
#include "external/dll_main.h"
#include "platform/system/system.h"
#include "preroll/temp_mae_9i.h"
#include "tests/preroll/manuscript_test_support.h"
#include "tests/support/utf8_literal.h"

namespace hanaso_test {
namespace {

using R = TFgenkou_mae;
namespace vk = forms::vk;

class ManuscriptFeed : public ManuscriptFixture {};

TEST_F(ManuscriptFeed, KeysMoveTheRollOnlyWhereItHasLinesToGoTo) {
  // Views of 5 rows: a page is 5 lines.
  struct Case {
    const char* name;
    int from;
    uint16_t key;
    int to;
  } const cases[] = {
      {"Down", 3, vk::Down, 4},          {"Down on the last line", 12, vk::Down, 12},
      {"Up", 3, vk::Up, 2},              {"Up on line 1", 1, vk::Up, 1},
      {"PageDown", 3, vk::PageDown, 8},  {"PageDown with a page left", 7, vk::PageDown, 12},
      {"PageDown short of a page", 8, vk::PageDown, 8},
      {"PageUp from line p", 5, vk::PageUp, 5}, {"PageUp from line p + 1", 6, vk::PageUp, 1},
  };
  LoadA(Numbered(12));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Jumps to the case's starting line, so no case depends on where the one before it ended.
    g->Edit48->SetText(std::to_string(c.from));
    g->Button38->Click();
    SetRows(*g->Memo6, 5);
    g->ShowRollA();
    Key(R::kRollA, c.key);
    EXPECT_EQ(Line(R::kRollA), c.to);
    EXPECT_EQ(g->Edit46->Text(), std::to_string(c.to));
    EXPECT_EQ(Editor(R::kRollA), "L" + std::to_string(c.to));
    EXPECT_EQ(UpperLast(R::kRollA), std::to_string(c.to) + ": L" + std::to_string(c.to));
    EXPECT_EQ(LowerFirst(R::kRollA), c.to < 12 ? std::to_string(c.to + 1) + ": L" + std::to_string(c.to + 1) : "");
  }
}

TEST_F(ManuscriptFeed, EnterSendsTheLineAndMovesOnAnEmptyEditorSendsABlankLine) {
  LoadA(Numbered(3));
  forms::AsUser(*g->RichEdit9).Press(vk::Return);
  EXPECT_EQ(Captions(), std::vector<std::string>{"L1"});
  EXPECT_EQ(Line(R::kRollA), 2);
  EXPECT_EQ(Editor(R::kRollA), "L2");
  g->RichEdit9->SetText("");
  forms::AsUser(*g->RichEdit9).Press(vk::Return);
  EXPECT_EQ(Captions().size(), 2u);
  EXPECT_EQ(Line(R::kRollA), 3);
  // Rolls B and C commit as well; an edit of the line never reaches the source.
  Load(g->Button48, Numbered(2, "B"), "b.txt");
  g->RichEdit12->SetText("B1!");
  forms::AsUser(*g->RichEdit12).Press(vk::Return);
  EXPECT_EQ(Captions().back(), "B1!");
  EXPECT_EQ(g->RichEdit10->Lines()[0], "B1");
  EXPECT_EQ(Line(R::kRollB), 2);
}

TEST_F(ManuscriptFeed, EscCutsTheLineF12SendsABlankLineAndF9TakesTheOwnLineBackIntoTheEditor) {
  LoadA(Numbered(3));
  Key(R::kRollA, vk::Escape);
  EXPECT_EQ(Editor(R::kRollA), "");
  EXPECT_EQ(sys::TheClipboard().Text(), "L1");
  Key(R::kRollA, vk::F12);
  EXPECT_EQ(Captions().size(), 1u);
  EXPECT_EQ(Line(R::kRollA), 1);
  g->RichEdit9->SetText("L1");
  Key(R::kRollA, vk::Return);
  ASSERT_EQ(Editor(R::kRollA), "L2");
  Key(R::kRollA, vk::F9);
  // F9 puts the sent line in front of the "L2" already waiting, with the caret at the start. The
  // input box stays empty and the roll does not go back.
  EXPECT_EQ(Editor(R::kRollA), "L1L2");
  EXPECT_EQ(g->RichEdit9->SelStart(), 0);
  EXPECT_EQ(talk2e->RichEdit1->Text(), "");
  EXPECT_EQ(Line(R::kRollA), 2);
}

// What a roll sends is committed as it stands: the input box's rules and its
// sentence split are the typist's, not the manuscript's.
TEST_F(ManuscriptFeed, SendsCommitTheLineAsItStands) {
  // A word pair that would turn the first word of both lines into the second one if the input
  // box's rules were applied.
  Ftemp_mae_9i->RichEdit2->SetText(Sj(u8"雨天,晴天"));
  dialogs.Answers = {"no"};  // keep roll 2 when the target asks
  Ftemp_mae_9i->CheckBox42->SetChecked(true);
  talk2e->CheckBox8->SetChecked(true);
  talk2e->CheckBox64->SetChecked(true);
  LoadA({Sj(u8"雨天です。寒い。"), "next"});
  lan.ClearSent();
  Key(R::kRollA, vk::Return);
  Key(R::kRollA, vk::F12);
  Load(g->Button48, {Sj(u8"雨天。晴れ。"), "next"}, "b.txt");
  forms::AsUser(*g->RichEdit12).Press(vk::Return);
  // Three sends give three captions: both sentences of the first line stay together, its first
  // word is unchanged, and the blank line of F12 stands between the two rolls' lines.
  EXPECT_EQ(Captions(), SjLines({u8"雨天です。寒い。", u8"$改行$", u8"雨天。晴れ。"}));
}

TEST_F(ManuscriptFeed, APartialSendLeavesTheRestWithTheCaretAdvancedByFullWidthCharacters) {
  const std::string line = Sj(u8"一二三四五六七八九十");
  LoadA({line, "next"});
  g->Edit_9g_2->SetText("2");
  EXPECT_TRUE(talk2e->CheckBox53->Checked());
  EXPECT_TRUE(LogContains(u8"「入力２」ページの「カーソルより前の文を送る」のチェックを入れました。"));
  // Caret positions count two for a full-width character, so 8 is behind the fourth of the ten.
  g->RichEdit9->SetSelStart(8);
  Key(R::kRollA, vk::Return);
  EXPECT_EQ(Captions(), std::vector<std::string>{Sj(u8"一二三四")});
  EXPECT_EQ(Editor(R::kRollA), Sj(u8"五六七八九十"));
  // The advance of 2 is in full-width characters, which makes caret position 4 in the rest.
  EXPECT_EQ(g->RichEdit9->SelStart(), 4);
  EXPECT_EQ(Line(R::kRollA), 1);
  // The last part moves the roll on.
  g->RichEdit9->SetSelStart(12);
  Key(R::kRollA, vk::Return);
  EXPECT_EQ(Line(R::kRollA), 2);
  // A caret advance that is no number counts as 0.
  g->Edit_9g_2->SetText("x");
  EXPECT_EQ(g->Edit_9g_2->Text(), "0");
}

// The over-long line stays for the typist to shorten (see RefusedSend).
TEST_F(ManuscriptFeed, AnOverLongLineIsReportedNotSentAndStays) {
  LoadA({std::string(1100, 'a'), "L2"});
  Key(R::kRollA, vk::Return);
  EXPECT_TRUE(Captions().empty());
  EXPECT_TRUE(LogContains(u8"［警告］前ロールの１行の文字数が１０２４文字以上です。"));
  EXPECT_EQ(Line(R::kRollA), 1);
  // The editor keeps all 1100 characters; nothing is cut to the limit or sent in part.
  EXPECT_EQ(Editor(R::kRollA), std::string(1100, 'a'));
}

TEST_F(ManuscriptFeed, ThePaletteRoadFollowsThePalettesRoutingButNotItsLiveTalkRoute) {
  LoadA({"one", "two"});
  g->CheckBox4->SetChecked(true);
  Fkakunin->CheckBox2->SetChecked(true);
  talk2e->CheckBox120->SetChecked(true);
  Key(R::kRollA, vk::Return);
  EXPECT_EQ(Ftemp_mae_9i->Memo7->Lines().Lines(), std::vector<std::string>{"J/one"});
  // The LiveTalk route alone leaves the line to the panes.
  talk2e->CheckBox120->SetChecked(false);
  talk2e->CheckBox125->SetChecked(true);
  // The first Enter moved the roll on, so this one sends "two"; with Memo7's route off it lands in
  // the first pane.
  Key(R::kRollA, vk::Return);
  EXPECT_EQ(Fkakunin->RichEdit1->Text(), "J/two");
}

TEST_F(ManuscriptFeed, ThePaletteRoadFillsTheFirstEmptyPaneAndPaneSixWhileItFits) {
  // Each line is 59 letters and its number, 60 bytes in all, so the pane sizes below can be worked
  // out.
  LoadA(Numbered(9, std::string(59, 'x')));
  g->CheckBox4->SetChecked(true);
  for (int k = 0; k < 5; ++k) Key(R::kRollA, vk::Return);
  EXPECT_EQ(Fkakunin->RichEdit5->Text(), std::string(59, 'x') + "5");
  EXPECT_TRUE(Captions().empty());
  // Pane 6 takes 60-byte lines while it holds at most 193 bytes.
  Fkakunin->RichEdit6->SetText(std::string(133, 'p'));
  Key(R::kRollA, vk::Return);
  EXPECT_EQ(Fkakunin->RichEdit6->Text().size(), 193u);
  Key(R::kRollA, vk::Return);
  EXPECT_EQ(Fkakunin->RichEdit6->Text().size(), 253u);
  Key(R::kRollA, vk::Return);
  EXPECT_EQ(Fkakunin->RichEdit6->Text().size(), 253u);
  EXPECT_TRUE(LogContains(u8"確認修正パレットが一杯で、受信文を入れられなかった："));
  EXPECT_EQ(Line(R::kRollA), 9);
}

TEST_F(ManuscriptFeed, FeedTargetsExcludeEachOtherAndTheSpeechIntakesCommitInPieces) {
  g->CheckBox8->SetChecked(true);
  g->CheckBox6->SetChecked(true);
  EXPECT_FALSE(g->CheckBox8->Checked());
  LoadA({std::string(600, 'y')});
  Key(R::kRollA, vk::Return);
  // 600 bytes go out as 511 and 89, in order and with nothing lost.
  EXPECT_EQ(Captions(), (std::vector<std::string>{std::string(511, 'y'), std::string(89, 'y')}));
  EXPECT_EQ(F_DLL_main->Edit6->Text(), "");
}

TEST_F(ManuscriptFeed, TheSpeechProgramReadsRollBInStepWithRollA) {
  std::filesystem::create_directories(FolderPath() / "softalk");
  const std::filesystem::path program = FolderPath() / "softalk" / "SofTalk.exe";
  const std::filesystem::path record = FolderPath() / "softalk" / "args.txt";
  {
    std::ofstream out(program);
    out << "#!/bin/sh\nprintf '%s:%s\\n' \"$#\" \"$1\" >> \"$(dirname \"$0\")/args.txt\"\n";
  }
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  const auto recorded = [&] {
    // The file is read anew at each call; before the first run it does not exist, which gives an
    // empty list.
    std::ifstream in(record, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  };
  LoadA(Numbered(3));
  Load(g->Button48, {Sj(u8"びー１"), Sj(u8"びー２"), "b3"}, "b.txt");
  g->RadioButton1->SetChecked(true);
  g->CheckBox7->SetChecked(true);
  EXPECT_TRUE(g->RadioButton4->Checked());
  // The speech program runs as a process of its own, so its record is waited for before it is
  // read.
  ASSERT_TRUE(loop.RunUntil([&] { return recorded().size() == 1; }, 5000));
  EXPECT_EQ(recorded()[0], Utf8(u8"1:/W:softalkで、ロール　エイ　に同期して、ロール　ビイ　を読み上げます"));
  Key(R::kRollA, vk::Return);
  ASSERT_TRUE(loop.RunUntil([&] { return recorded().size() == 2; }, 5000));
  EXPECT_EQ(recorded()[1], Utf8(u8"1:/W:びー１"));
  EXPECT_EQ(g->SpokenChars, 3);
  EXPECT_EQ(Line(R::kRollB), 2);
  EXPECT_EQ(Editor(R::kRollB), Sj(u8"びー２"));
  EXPECT_EQ(Line(R::kRollA), 2);
  // A long line goes as one argument of at most 255 bytes, cut on a character boundary.
  g->RichEdit12->SetText(std::string(251, 'b') + Sj(u8"あ") + std::string(100, 'b'));
  Key(R::kRollA, vk::Return);
  ASSERT_TRUE(loop.RunUntil([&] { return recorded().size() == 3; }, 5000));
  // "/W:" and 251 letters make 254 bytes; the next character needs more than the one byte left, so
  // the cut falls before it.
  EXPECT_EQ(recorded()[2], "1:/W:" + std::string(251, 'b'));
}

TEST_F(ManuscriptFeed, AMissingSpeechProgramIsReportedAndTheBoxUnticked) {
  // This browser cannot be started, so an attempt to open a page would leave the log entry whose
  // absence is checked below.
  F_DLL_main->BrowserProgram = (FolderPath() / "no-browser").string();
  dialogs.Answers.push_back("ok");
  g->CheckBox7->SetChecked(true);
  EXPECT_FALSE(g->CheckBox7->Checked());
  ASSERT_FALSE(dialogs.Records.empty());
  EXPECT_NE(dialogs.Records.back().Text.find(Sj(u8"SofTalk.exeが見つかりません。")), std::string::npos);
  EXPECT_FALSE(LogContains(u8"でページを開けませんでした。")) << "no download page opens";
}

TEST_F(ManuscriptFeed, ALeadingRollSendsEachNewLineNumberOnceToEveryMember) {
  EnableMember(2, kMember2);
  LoadA(Numbered(10));
  g->CheckBox9->SetChecked(true);
  // Drops what was sent while loading and ticking, so only the jump and the key press are counted.
  lan.ClearSent();
  g->Edit48->SetText("5");
  g->Button38->Click();
  Key(R::kRollA, vk::Down);
  std::vector<std::string> toOne, toTwo;
  for (const auto& d : lan.Sent()) {
    if (d.ToPort != 6740) continue;
    (d.ToIP == kMember1 ? toOne : toTwo).push_back(d.Data);
  }
  // The jump to 5 and the step down to 6 reach each member once; a repeated number would make its
  // list longer.
  EXPECT_EQ(toOne, (std::vector<std::string>{"5", "6"}));
  EXPECT_EQ(toTwo, (std::vector<std::string>{"5", "6"}));
}

}  // namespace
}  // namespace hanaso_test
