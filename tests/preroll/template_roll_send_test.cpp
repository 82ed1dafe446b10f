// F1 and Enter in the rolls of the template pre-roll: the caption line or the
// part before the caret, the caret rules, groups, the telop, the partner's
// background, cover picture and cover page.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "main_window/cover_1st.h"
#include "side_channels/oshirase_9i.h"
#include "tests/preroll/template_roll_support.h"
#include "tests/support/file_bytes.h"
#include "tests/support/oversized_picture.h"
#include "tests/support/relay_tap.h"
#include "test_folders.h"

namespace hanaso_test {
namespace {

using forms::vk::F1;

// Adds nothing to the shared fixture. The carets in these tests are CP932 byte offsets into the
// whole roll: a full-width character counts 2, a half-width one 1 and a line break 2.
class TemplateRollSend : public TemplateRollFixture {};

TEST_F(TemplateRollSend, WholeLinesGoToTheCaptionsAndCommentsAreSkipped) {
  Fill(Roll(1), {u8"<-見出し", u8"今日は", u8"晴れ"});
  Key(Roll(1), F1);
  EXPECT_TRUE(Captions().empty());
  // A line starting with <- is stepped over without being sent, so it takes one key press of its
  // own before 今日は can go.
  EXPECT_EQ(Roll(1).SelStart(), Roll(1).LineIndex(1));
  Key(Roll(1), F1);
  Key(Roll(1), F1);
  EXPECT_EQ(Captions(), SjLines({u8"今日は", u8"晴れ"}));

  // "送った部分は消す。" takes the sent line out of the roll.
  Pre().CheckBox2->SetChecked(true);
  Fill(Roll(1), {u8"あ", u8"い"});
  Key(Roll(1), F1);
  EXPECT_EQ(Lines(Roll(1)), SjLines({u8"い"}));
  // The next line moves up into the place of the sent one, so a caret at 0 is already on the line
  // to send next.
  EXPECT_EQ(Roll(1).SelStart(), 0);
}

TEST_F(TemplateRollSend, SentenceAndEmptyLineFollowOnlyANonEmptyText) {
  // This option adds a $改行$ behind a sent text. The empty line is itself sent as $改行$ and must not
  // get a second one.
  Pre().CheckBox24->SetChecked(true);
  Fill(Roll(1), {u8"", u8"あ"});
  Key(Roll(1), F1);
  EXPECT_EQ(Captions(), SjLines({u8"$改行$"}));
  Key(Roll(1), F1);
  EXPECT_EQ(Captions(), SjLines({u8"$改行$", u8"あ", u8"$改行$"}));
}

TEST_F(TemplateRollSend, PartBeforeTheCaretAndWhereTheCaretGoesNext) {
  struct Case {
    // The first flag takes the sent part out of the caret line; the second also collects it in a
    // line above.
    bool deletes, toLineAbove;
    std::vector<std::u8string> lines;
    // Without deletion the caret stays at 6. With it, えお starts at 0 and the caret goes behind え,
    // at 2. With the line above, えお starts at 8 (6 bytes of あいう and the line break), which gives
    // 10.
    int caret;
  };
  // The caret is after う (byte 6) of あいうえお; one character advances 2 bytes.
  const Case cases[] = {
      {false, false, {u8"あいうえお"}, 6},
      {true, false, {u8"えお"}, 2},
      {true, true, {u8"あいう", u8"えお"}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.deletes << c.toLineAbove);
    // Captions collects everything sent since the last clearing, so each case has to start from
    // none.
    lan.ClearSent();
    Pre().CheckBox3->SetChecked(true);
    Pre().CheckBox2->SetChecked(c.deletes);
    Pre().CheckBox22->SetChecked(c.toLineAbove);
    Fill(Roll(1), {u8"あいうえお"}, 6);
    Key(Roll(1), F1);
    EXPECT_EQ(Captions(), SjLines({u8"あいう"}));
    EXPECT_EQ(Lines(Roll(1)), SjLines(c.lines));
    EXPECT_EQ(Roll(1).SelStart(), c.caret);
    EXPECT_EQ(Roll(1).SelLength(), 0);
  }
  // The next part collects in the line above as well.
  Key(Roll(1), F1);
  EXPECT_EQ(Lines(Roll(1)), SjLines({u8"あいうえ", u8"お"}));
}

TEST_F(TemplateRollSend, AStepEndingInsideACharacterStopsBeforeIt) {
  Pre().CheckBox3->SetChecked(true);
  Pre().CheckBox2->SetChecked(true);
  // After a half-width "a", one step of 2 bytes would end inside "い".
  Fill(Roll(1), {u8"xaいう"}, 1);
  // Once x is gone, a is byte 0 and い is bytes 1 and 2. The caret has to fall back from 2 to 1, or
  // the next F1 would cut い in half.
  Key(Roll(1), F1);
  EXPECT_EQ(Lines(Roll(1)), SjLines({u8"aいう"}));
  EXPECT_EQ(Roll(1).SelStart(), 1);
}

TEST_F(TemplateRollSend, ShiftF1InConfirmModeClosesTheSentence) {
  Pre().CheckBox30->SetChecked(true);
  Fill(Roll(1), {u8"今日は晴れ"});
  // The typing colour is set apart from the roll's own, so that the return to it after the send
  // can be seen.
  Roll(1).SelAttributes.Color = gfx::RGB(255, 0, 0);
  Key(Roll(1), F1, forms::ssShift);
  EXPECT_EQ(Captions(), SjLines({u8"今日は晴れ。", u8"$改行$"}));
  // Typing goes on in the roll's own colour.
  EXPECT_EQ(Roll(1).SelAttributes.Color, Roll(1).Font().Color);
}

TEST_F(TemplateRollSend, ALineOf1024BytesIsRefusedAndNothingMoves) {
  // 1023 bytes leave the roll, and the commit hub refuses what is over 512
  // (what a refusal leaves: RefusedSend).
  const std::string longest(1023, 'a');
  Roll(1).SetText(longest + "\r\n" + longest + "b\r\nc");
  Key(Roll(1), F1);
  EXPECT_FALSE(LogContains(u8"［警告］前ロールの１行の文字数が１０２４バイト以上です。"));
  EXPECT_EQ(LogCount(u8"全角256字以上の文字を送ろうとした。"), 1);
  // The caret is placed by hand, so this half does not depend on where the first refusal left it.
  Roll(1).SetSelStart(Roll(1).LineIndex(1));
  Key(Roll(1), F1);
  EXPECT_TRUE(LogContains(u8"［警告］前ロールの１行の文字数が１０２４バイト以上です。"));
  // The count is still 1: the roll stopped the second line itself, and it never came to the
  // commit's own check.
  EXPECT_EQ(LogCount(u8"全角256字以上の文字を送ろうとした。"), 1);
  EXPECT_EQ(Roll(1).SelStart(), Roll(1).LineIndex(1));
  EXPECT_TRUE(Captions().empty());
}

TEST_F(TemplateRollSend, AGroupGoesOutLineByLineAndShowsAsOnePage) {
  Pre().CheckBox17->SetChecked(true);
  Fill(Roll(1), {u8"A", u8"<-x", u8"", u8"B", u8"`@", u8"C"});
  Key(Roll(1), F1);
  // The comment line is left out, the empty line travels as $null$, and `@ closes the group. C
  // stays behind for the next key press, with the caret on it.
  EXPECT_EQ(BlockLines(), SjLines({u8"A", u8"$null$", u8"B", u8"`@"}));
  EXPECT_EQ(Roll(1).SelStart(), Roll(1).LineIndex(5));
  EXPECT_EQ(talk2e->Memo3->Lines().Count(), 0);
  const std::vector<std::string>& display = talk2e->RichEdit2->Lines().Lines();
  ASSERT_GE(display.size(), 3u);
  // On the own display $null$ is an empty line again, and the closing `@ is not shown.
  EXPECT_EQ(std::vector<std::string>(display.end() - 3, display.end()), SjLines({u8"A", u8"", u8"B"}));
  EXPECT_TRUE(Captions().empty());
}

// A group with a line no receiver takes leaves as nothing, not as a group
// that every receiver would show without that line.
TEST_F(TemplateRollSend, AGroupWithALineOf1024BytesIsRefusedWhole) {
  Pre().CheckBox17->SetChecked(true);
  const std::string longest(1023, 'a');
  // The first size is just over the limit and the second far over it; both must be refused in the
  // same way.
  for (const std::string& tooLong : {longest + "b", std::string(4000, 'a')}) {
    SCOPED_TRACE(tooLong.size());
    Roll(1).SetText("A\r\n" + tooLong + "\r\n`@\r\nC");
    // The log keeps growing through the loop, so each round compares with the count taken before
    // its key press.
    const int warned = LogCount(u8"［警告］前ロールの１行の文字数が１０２４バイト以上です。");
    Key(Roll(1), F1);
    EXPECT_EQ(LogCount(u8"［警告］前ロールの１行の文字数が１０２４バイト以上です。"), warned + 1);
    EXPECT_TRUE(BlockLines().empty());
    // The caret stays on the first line of the group, not on the line that was too long.
    EXPECT_EQ(Roll(1).SelStart(), 0);
  }
  Roll(1).SetText("A\r\n" + longest + "\r\n`@\r\nC");
  Key(Roll(1), F1);
  // 1023 bytes still pass inside a group, although the same line sent as a caption is refused for
  // being over 512.
  EXPECT_EQ(BlockLines(), (std::vector<std::string>{"A", longest, "`@"}));
}

TEST_F(TemplateRollSend, AGroupRunningPastTheEndIsDropped) {
  Pre().CheckBox17->SetChecked(true);
  // Y and the line break take 3 bytes, so the group starts at Z, the last line, and no `@ follows
  // to close it.
  Fill(Roll(1), {u8"Y", u8"Z"}, 3);
  Key(Roll(1), F1);
  // Z has already gone out when the end is found, so the receivers need the `* to drop what they
  // hold. The held lines here are emptied too, or they would be mixed into the next group.
  EXPECT_EQ(BlockLines(), SjLines({u8"Z", u8"$null$", u8"`*"}));
  EXPECT_EQ(Roll(1).SelStart(), static_cast<int>(Roll(1).Text().size()));
  EXPECT_EQ(talk2e->Memo3->Lines().Count(), 0);
}

TEST_F(TemplateRollSend, TelopRollSendsTheTelopBlockAndTakesNoCaptionKeys) {
  Pre().CheckBox6->SetChecked(true);
  Pre().CheckBox5->SetChecked(false);
  Fill(Roll(1), {u8"お知らせ"});
  Key(Roll(1), F1);
  // The block opens with its header line and ends with 900 and then $end$. The text under 504 is
  // looked for anywhere between, so the other settings may change without touching this test.
  const std::vector<std::string> block = SentTo(kMember1, kTelopPort);
  ASSERT_GE(block.size(), 3u);
  EXPECT_EQ(block.front(), Sj(u8"999:＜番号付き表示設定ファイル２＞"));
  EXPECT_NE(std::find(block.begin(), block.end(), Sj(u8"504:お知らせ:表示文字列")), block.end());
  EXPECT_EQ(std::vector<std::string>(block.end() - 2, block.end()), SjLines({u8"900:true:表示", u8"$end$"}));
  EXPECT_EQ(Foshirase_9i->Edit1->Text(), Sj(u8"お知らせ"));
  // Without "表示を左端で止める。" the telop window closes when it ends.
  EXPECT_FALSE(Foshirase_9i->CheckBox11->Checked());
  EXPECT_TRUE(Foshirase_9i->CheckBox5->Checked());

  // In other rolls these keys can send a line break or take a sent line back. In a telop roll they
  // must leave the captions alone.
  Key(Roll(1), forms::vk::F12);
  Key(Roll(1), forms::vk::F9);
  EXPECT_TRUE(Captions().empty());
}

TEST_F(TemplateRollSend, TelopLineWithSettingsSetsTheTelopWindow) {
  Pre().CheckBox8->SetChecked(true);
  Pre().CheckBox23->SetChecked(true);
  Pre().CheckBox13->SetChecked(true);
  Pre().CheckBox4->SetChecked(false);
  // The text runs to the first comma, and number:value settings follow: 500 fills Edit5 and 506
  // ticks CheckBox1. The last item has eleven fields instead of two and must not disturb the
  // settings before it.
  Fill(Roll(3), {u8"休憩中,500:120,506:true,a:b:c:d:e:f:g:h:i:j:k"});
  Key(Roll(3), F1);
  const TFoshirase_9i& telop = *Foshirase_9i;
  EXPECT_EQ(telop.Edit1->Text(), Sj(u8"休憩中"));
  EXPECT_EQ(telop.Edit5->Text(), "120");
  EXPECT_TRUE(telop.CheckBox1->Checked());
  // "表示を左端で止める。": the telop stops at the left edge and stays.
  EXPECT_TRUE(telop.CheckBox11->Checked());
  EXPECT_FALSE(telop.CheckBox5->Checked());
  EXPECT_FALSE(telop.CheckBox9->Checked());
  EXPECT_TRUE(SentTo(kMember1, kTelopPort).empty());
}

// Gives the whole picture file, so that a test can store it under the name its roll line uses.
std::string FixtureBytes(const char* name) {
  return ReadBytes(std::filesystem::path(HANASO_FIXTURES) / name);
}

TEST_F(TemplateRollSend, RollTwoPictureShowsLocallyAndGoesToThePartner) {
  WriteFile("sky.JPG", FixtureBytes("graphics_gray.jpg"));
  MakePartner();
  Pre().CheckBox14->SetChecked(true);
  Pre().CheckBox26->SetChecked(true);
  Fill(Roll(2), {u8"sky.JPG"});
  Key(Roll(2), F1);
  EXPECT_EQ(talk2e->Label232->Caption(), "sky.JPG");
  EXPECT_GT(talk2e->Image3->Picture().Width(), 0);
  EXPECT_EQ(talk2e->Image3->Picture().Width(), talk2e->Image5->Picture().Width());
  // The partner is told the name of the file in a block closed by $end$; the picture itself is not
  // in it.
  EXPECT_EQ(ToPartner(), SjLines({u8"$set$999:＜番号付き表示設定ファイル２＞", u8"$set$602:sky.JPG:ビットマップ送信",
                                  u8"$end$"}));
  EXPECT_TRUE(Captions().empty());
}

TEST_F(TemplateRollSend, RollThreeCoverPictureAndPage) {
  WriteFile("cover.JPG", FixtureBytes("graphics_gray.jpg"));
  // The partner is named before the options are ticked, because ticking a picture mode without one
  // can already log a notice.
  MakePartner();
  Pre().CheckBox15->SetChecked(true);
  Pre().CheckBox27->SetChecked(true);
  Fill(Roll(3), {u8"cover.JPG"});
  Key(Roll(3), F1);
  EXPECT_EQ(talk2e->Label265->Caption(), "cover.JPG");
  EXPECT_TRUE(Fcover_1st->Visible());
  // Two blocks go out in this order: 271 names the picture, then 626 has it shown.
  EXPECT_EQ(ToPartner(), SjLines({u8"$set$999:＜番号付き表示設定ファイル２＞",
                                  u8"$set$271:cover.JPG:デスクトップを画でカバーするファイル名セット", u8"$end$",
                                  u8"$set$999:＜番号付き表示設定ファイル２＞",
                                  u8"$set$626:true:デスクトップを画で更新表示する", u8"$end$"}));

  // The blocks of the cover picture are cleared away, so that what follows is the page alone.
  lan.ClearSent();
  Pre().CheckBox15->SetChecked(false);
  Pre().CheckBox16->SetChecked(true);
  Fill(Roll(3), {u8"http://x/y", u8"page.html"});
  Key(Roll(3), F1);
  Key(Roll(3), F1);
  EXPECT_EQ(ToPartner(), SjLines({u8"$set$999:＜番号付き表示設定ファイル２＞",
                                  u8"$set$618:*x/y:urlの背景画名、*はｈｔｔｐ：／／の代わり",
                                  u8"$set$405:true:デスクトップをhtmlでカバーする", u8"$end$",
                                  u8"$set$999:＜番号付き表示設定ファイル２＞",
                                  u8"$set$618:page.html:デスクトップをhtmlでカバーするファイル名セット",
                                  u8"$set$405:true:デスクトップをhtmlでカバーする", u8"$end$"}));
}

TEST_F(TemplateRollSend, PictureRoutesWithoutAPartnerSayTheyHaveNone) {
  Pre().CheckBox16->SetChecked(true);
  Fill(Roll(3), {u8"http://x/y", u8"next"});
  Key(Roll(3), F1);
  // Once as the mode is ticked, once for the line.
  EXPECT_EQ(LogCount(u8"パートナーが指名されていません。"), 2);
  EXPECT_TRUE(ToPartner().empty());
  // The caret moves on even though nobody received the line, so F1 does not stick on it.
  EXPECT_EQ(Roll(3).SelStart(), Roll(3).LineIndex(1));
}

// The partner may well have the picture that this PC cannot read.
TEST_F(TemplateRollSend, APictureThatCannotBeReadLeavesTheBackgroundAndStillGoesToThePartner) {
  WriteFile("broken.jpg", "not a picture");
  MakePartner();
  // A name that no picture here has: if it is still there after F1, the failed load did not touch
  // the background.
  talk2e->Label232->SetCaption("old.bmp");
  Pre().CheckBox14->SetChecked(true);
  Pre().CheckBox26->SetChecked(true);
  Fill(Roll(2), {u8"broken.jpg"});
  Key(Roll(2), F1);
  EXPECT_EQ(talk2e->Label232->Caption(), "old.bmp");
  EXPECT_TRUE(LogContains(u8"を読み込めませんでした。"));
  EXPECT_EQ(ToPartner(), SjLines({u8"$set$999:＜番号付き表示設定ファイル２＞", u8"$set$602:broken.jpg:ビットマップ送信",
                                  u8"$end$"}));

  lan.ClearSent();
  Pre().CheckBox15->SetChecked(true);
  Pre().CheckBox27->SetChecked(true);
  Fill(Roll(3), {u8"broken.jpg"});
  Key(Roll(3), F1);
  EXPECT_FALSE(Fcover_1st->Visible());
  // The cover takes two blocks of three lines, one for the name and one to show it, and both go
  // out although nothing is shown here.
  EXPECT_EQ(ToPartner().size(), 6u);

  // One larger than any picture is refused by its size, with the size.
  hanaso_test::WriteOversizedPicture(FolderPath() / "huge.jpg");
  // broken.jpg has already logged this message, so the count is taken again to show that the large
  // picture gets only its own notice.
  const int unreadable = LogCount(u8"を読み込めませんでした。");
  Fill(Roll(2), {u8"huge.jpg"});
  Key(Roll(2), F1);
  EXPECT_EQ(talk2e->Label232->Caption(), "old.bmp");
  EXPECT_EQ(LogCount(hanaso_test::OversizedPictureNotice("画ファイル", "huge.jpg")), 1);
  EXPECT_EQ(LogCount(u8"を読み込めませんでした。"), unreadable);
}

// "表" ends in the byte of "\": it is no separator.
TEST_F(TemplateRollSend, PicturePathsWrittenWithBackslashesShowLocallyAndTravelAsWritten) {
  std::filesystem::create_directories(FolderPath() / "pic" / "表");
  WriteFile("pic/表/sky.JPG", FixtureBytes("graphics_gray.jpg"));
  WriteFile("pic/表/cover.JPG", FixtureBytes("graphics_gray.jpg"));
  MakePartner();
  Pre().CheckBox14->SetChecked(true);
  Pre().CheckBox26->SetChecked(true);
  Fill(Roll(2), {u8"pic\\表\\sky.JPG"});
  Key(Roll(2), F1);
  // The background label keeps only the file name, while the cover label further down keeps the
  // path as written.
  EXPECT_EQ(talk2e->Label232->Caption(), "sky.JPG");
  EXPECT_GT(talk2e->Image3->Picture().Width(), 0);
  EXPECT_EQ(ToPartner(), SjLines({u8"$set$999:＜番号付き表示設定ファイル２＞",
                                  u8"$set$602:pic\\表\\sky.JPG:ビットマップ送信", u8"$end$"}));

  Pre().CheckBox15->SetChecked(true);
  Pre().CheckBox27->SetChecked(true);
  Fill(Roll(3), {u8"pic\\表\\cover.JPG"});
  Key(Roll(3), F1);
  EXPECT_EQ(talk2e->Label265->Caption(), Sj(u8"pic\\表\\cover.JPG"));
  EXPECT_TRUE(Fcover_1st->Visible());
  EXPECT_FALSE(LogContains(u8"を読み込めませんでした。"));
}

TEST_F(TemplateRollSend, RuleTargetAndSentenceSplitApplyToRollLines) {
  Pre().CheckBox44->SetChecked(true);
  Fill(Roll(2), {u8"雨天,晴天"});
  talk2e->CheckBox8->SetChecked(true);
  talk2e->CheckBox121->SetChecked(true);
  lan.ClearSent();
  Fill(Roll(1), {u8"雨天です。寒い。"});
  Key(Roll(1), F1);
  // The rule of roll 2 turns 雨天 into 晴天, and the line is cut after each 。 into two captions, each
  // with its own $改行$.
  EXPECT_EQ(Captions(), SjLines({u8"晴天です。", u8"$改行$", u8"寒い。", u8"$改行$"}));
}

TEST_F(TemplateRollSend, F2CopiesTheLineToTheInputAndTheRelayGetsItEncoded) {
  // The tap has to exist before the key press to catch what F2 sends.
  const RelayTap relay;
  Fill(Roll(2), {u8"abc"});
  Key(Roll(2), forms::vk::F2);
  EXPECT_EQ(talk2e->RichEdit1->Text(), "abc");
  // The copied text is selected as a whole, so typing replaces it.
  EXPECT_EQ(talk2e->RichEdit1->SelLength(), 3);
  EXPECT_EQ(relay.Wire(), (std::vector<RelayPacket>{{"2", "6712", "YWJj"}}));
}

}  // namespace
}  // namespace hanaso_test
