// The "自訂" tab: the targets' question, the upkeep buttons of roll 2 and the
// back side, the start-up rule files, and rules learned from confirmed lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/text/cp932.h"
#include "preroll/temp_mae_9i.h"
#include "tests/support/app_fixture.h"
#include "tests/support/heap_in_use.h"

namespace hanaso_test {
namespace {

class CorrectionRuleTest : public AppFixture {
protected:
  void SetUp() override { Start(); }

  static std::vector<std::string> SjLines(std::initializer_list<const char8_t*> lines) {
    std::vector<std::string> out;
    for (const char8_t* line : lines) out.push_back(Sj(line));
    return out;
  }
  void Roll(std::initializer_list<const char8_t*> lines) { Ftemp_mae_9i->RichEdit2->Lines().Assign(SjLines(lines)); }
  std::vector<std::string> RollLines() const { return Ftemp_mae_9i->RichEdit2->Lines().Lines(); }
  // Settings keys applied and the start-up list files they read off the loop.
  void ApplySettingsAndRead(const std::vector<std::string>& lines) {
    ApplySettings(lines);
    WaitForListFiles();
  }
  // Until the list files' reads have ended. A read of megabytes on the worker
  // can take seconds under the sanitizers on a busy machine: the wait ends
  // when the read does, and gives up only far past that.
  void WaitForListFiles() { ASSERT_TRUE(loop.RunUntil([] { return !AnyListFileInFlight(); }, 120000)); }
  static bool AnyListFileInFlight() {
    return PickedFileInFlight(*Ftemp_mae_9i->RichEdit2) || PickedFileInFlight(*Ftemp_mae_9i->Memo2) ||
           PickedFileInFlight(*Ftemp_mae_9i->RichEdit3);
  }
  // A target ticked without the question emptying roll 2.
  void TickTarget(forms::CheckBox* box) {
    dialogs.Answers = {"no"};
    box->SetChecked(true);
    dialogs.Answers.clear();
  }
  size_t DialogCount() const { return dialogs.Records.size(); }
  // The file's bytes; a UTF-8 name in the program folder.
  std::string FileBytes(const char* utf8Name) const {
    std::ifstream file(FolderPath() / utf8Name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
};

TEST_F(CorrectionRuleTest, LearningTurnsTheChangedWordIntoARule) {
  struct Case {
    const char8_t* before;
    const char8_t* edited;
    bool wholeLine;  // CheckBox60
    const char8_t* appended;  // nullptr: nothing
  };
  const Case cases[] = {
      {u8"今日は雨天です", u8"今日は晴天です", false, u8"雨天,晴天"},
      {u8"ＡＢＣ会議です", u8"ＡＢＤ会議です", false, u8"ＡＢＣ会議,ＡＢＤ会議"},
      {u8"新宿駅に行く", u8"新宿駅へ行く", false, nullptr},
      {u8"新宿駅に行く", u8"新宿駅へ行く", true, u8"新宿駅に行く,新宿駅へ行く,,--全登録--"},
      {u8"今日は晴れ", u8"今日は、晴れ", true, u8"今日は晴れ,今日は、晴れ,,--全登録--"},
      {u8"雨天", u8"晴天", true, nullptr},  // 4 bytes: too short to learn from
      {u8"今日は雨天です", u8"今日は雨天です", true, nullptr},
      // あ (82 A0) and Β (83 A0) share their second byte: still a changed character.
      {u8"今日は雨天あ", u8"今日は雨天Β", false, u8"雨天あ,雨天Β"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(text::ToUtf8(Sj(c.before)) + " -> " + text::ToUtf8(Sj(c.edited)));
    Ftemp_mae_9i->CheckBox60->SetChecked(c.wholeLine);
    Roll({u8"前からの規則"});
    Ftemp_mae_9i->Roll2Changed = false;
    Ftemp_mae_9i->RegisterCorrectionRule(Sj(c.before), Sj(c.edited));
    std::vector<std::string> expected = SjLines({u8"前からの規則"});
    if (c.appended) expected.push_back(Sj(c.appended));
    EXPECT_EQ(RollLines(), expected);
    EXPECT_EQ(Ftemp_mae_9i->Roll2Changed, c.appended != nullptr);
  }
}

TEST_F(CorrectionRuleTest, LearningRefusesCommasWithANotice) {
  Ftemp_mae_9i->CheckBox60->SetChecked(true);
  Roll({});
  Ftemp_mae_9i->RegisterCorrectionRule(Sj(u8"今日は,雨天です"), Sj(u8"今日は,晴天です"));
  EXPECT_TRUE(RollLines().empty());
  EXPECT_EQ(LogCount(u8"ロール2へ自動登録しませんでした"), 1);
}

TEST_F(CorrectionRuleTest, ClearingCountsKeepsRulesAndExtras) {
  TickTarget(Ftemp_mae_9i->CheckBox42);
  Roll({u8"入力部,にゅうりょくぶ,3,【訂正送信】", u8"えー", u8"ab,,7,x", u8"", u8"a,b,1,x,y"});
  Ftemp_mae_9i->Button20->Click();
  EXPECT_EQ(RollLines(), SjLines({u8"入力部,にゅうりょくぶ,,【訂正送信】", u8"えー", u8"ab", u8"", u8"a,b,,x,y"}));
}

TEST_F(CorrectionRuleTest, UpkeepButtonsWantATargetAndARoll) {
  Roll({u8"雨天,晴天"});
  for (forms::Button* button : {Ftemp_mae_9i->Button20, Ftemp_mae_9i->Button21, Ftemp_mae_9i->Button22,
                                Ftemp_mae_9i->Button23, Ftemp_mae_9i->Button24}) {
    const size_t before = DialogCount();
    button->Click();
    ASSERT_EQ(DialogCount(), before + 1);
    EXPECT_EQ(dialogs.Records.back().Text, Sj(u8"「Goolge音声入力」チェックなどの自動訂正チェックが入っていません。"));
  }
  EXPECT_EQ(RollLines(), SjLines({u8"雨天,晴天"}));
  TickTarget(Ftemp_mae_9i->CheckBox43);
  Roll({});
  Ftemp_mae_9i->Button21->Click();
  EXPECT_EQ(dialogs.Records.back().Text, Sj(u8"「ロール2」が空です。"));
  EXPECT_FALSE(std::filesystem::exists(FolderPath() / "自動読込訂正前ロール.txt"));
}

TEST_F(CorrectionRuleTest, StartupFilesAreWrittenIntoTheProgramFolder) {
  TickTarget(Ftemp_mae_9i->CheckBox42);
  Roll({u8"雨天,晴天", u8"えー"});
  const std::filesystem::path elsewhere = FolderPath() / "elsewhere";
  std::filesystem::create_directory(elsewhere);
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(elsewhere);
  Ftemp_mae_9i->Button21->Click();
  dialogs.Answers = {"no"};
  Ftemp_mae_9i->Button24->Click();
  const bool declinedWrote = std::filesystem::exists(FolderPath() / "自動読込訂正前ロール【裏面】.txt");
  dialogs.Answers = {"yes"};
  Ftemp_mae_9i->Button24->Click();
  std::filesystem::current_path(previous);
  const std::string rules = Sj(u8"雨天,晴天") + "\r\n" + Sj(u8"えー") + "\r\n";
  EXPECT_EQ(FileBytes("自動読込訂正前ロール.txt"), rules);
  EXPECT_EQ(Ftemp_mae_9i->Label25->Caption(), Sj(u8"自動読込訂正前ロール.txt"));
  EXPECT_FALSE(declinedWrote);
  EXPECT_EQ(FileBytes("自動読込訂正前ロール【裏面】.txt"), rules);
  EXPECT_EQ(Ftemp_mae_9i->Label26->Caption(), Sj(u8"自動読込訂正前ロール【裏面】.txt"));
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
}

TEST_F(CorrectionRuleTest, RollTwoAndTheBackSideCopyIntoEachOther) {
  TickTarget(Ftemp_mae_9i->CheckBox42);
  dialogs.Answers = {"no"};  // no file for the back side now
  Ftemp_mae_9i->CheckBox38->SetChecked(true);
  Roll({u8"雨天,曇天", u8"えー", u8"x,y,4,note"});
  Ftemp_mae_9i->Button22->Click();
  EXPECT_EQ(Ftemp_mae_9i->Label26->Caption(), Sj(u8"「ロール2」をコピーした"));
  Roll({u8"曇天,晴天"});
  EXPECT_EQ(Ftemp_mae_9i->ApplyCorrectionRules(Sj(u8"雨天です。えー")), Sj(u8"晴天です。"));

  dialogs.Answers = {"no"};
  Ftemp_mae_9i->Button23->Click();
  EXPECT_NE(dialogs.Records.back().Text.find(Sj(u8"行数は、") + "3" + Sj(u8"行です。")), std::string::npos);
  EXPECT_EQ(RollLines(), SjLines({u8"曇天,晴天"}));
  dialogs.Answers = {"yes"};
  Ftemp_mae_9i->Button23->Click();
  EXPECT_EQ(RollLines(), SjLines({u8"雨天,曇天,0,", u8"えー", u8"x,y,4,note"}));
  EXPECT_FALSE(Ftemp_mae_9i->Roll2Changed);
  EXPECT_EQ(Ftemp_mae_9i->Label25->Caption(), Sj(u8"「裏面」をコピーした"));
}

// The chosen file is read and its rules built off the loop, as the start-up
// back side is: the click returns before the back side takes them.
TEST_F(CorrectionRuleTest, BackSideBoxLoadsAChosenFileAfterAsking) {
  WriteFile("rules.txt", Sj(u8"雨天,晴天") + "\r\n");
  Ftemp_mae_9i->CheckBox38->SetChecked(true);
  EXPECT_FALSE(Ftemp_mae_9i->CheckBox38->Checked()) << "no target";
  TickTarget(Ftemp_mae_9i->CheckBox42);
  const std::string unread = Ftemp_mae_9i->Label26->Caption();
  dialogs.Answers = {"yes", "ok:" + FolderSj() + "rules.txt"};
  Ftemp_mae_9i->CheckBox38->SetChecked(true);
  EXPECT_EQ(Ftemp_mae_9i->Label26->Caption(), unread);
  EXPECT_EQ(Ftemp_mae_9i->ApplyCorrectionRules(Sj(u8"雨天")), Sj(u8"雨天"));
  WaitForListFiles();
  EXPECT_TRUE(Ftemp_mae_9i->Memo2->Lines().Lines().empty());
  EXPECT_EQ(Ftemp_mae_9i->Label26->Caption(), "rules.txt");
  EXPECT_EQ(Ftemp_mae_9i->ApplyCorrectionRules(Sj(u8"雨天")), Sj(u8"晴天"));
  EXPECT_EQ(talk2e->OpenDialog1->FileName, FolderSj() + "rules.txt");
}

// One back side is read at a time: a file picked while the start-up back
// side is still being read is refused, and the start-up rules are kept.
TEST_F(CorrectionRuleTest, BackSidePickedWhileTheStartupOneIsReadIsRefused) {
  WriteFile("自動読込訂正前ロール【裏面】.txt", Sj(u8"曇天,雨天") + "\r\n");
  WriteFile("rules.txt", Sj(u8"雨天,晴天") + "\r\n");
  TickTarget(Ftemp_mae_9i->CheckBox42);
  ApplySettings({"00947:true:c"});
  Ftemp_mae_9i->CheckBox38->SetChecked(false);
  dialogs.Answers = {"yes", "ok:" + FolderSj() + "rules.txt"};
  Ftemp_mae_9i->CheckBox38->SetChecked(true);
  EXPECT_EQ(LogCount(u8"ファイルを読み込んでいる途中なので、これは読み込みません："), 1);
  WaitForListFiles();
  EXPECT_EQ(Ftemp_mae_9i->Label26->Caption(), Sj(u8"自動読込訂正前ロール【裏面】.txt"));
  EXPECT_EQ(Ftemp_mae_9i->ApplyCorrectionRules(Sj(u8"曇天")), Sj(u8"雨天"));
}

TEST_F(CorrectionRuleTest, TargetsAskAfterStartUpOnlyWhenNoOtherListedTargetIsTicked) {
  Roll({u8"雨天,晴天"});
  dialogs.Answers = {"no"};
  Ftemp_mae_9i->CheckBox35->SetChecked(true);
  EXPECT_EQ(DialogCount(), 1u);
  EXPECT_EQ(RollLines(), SjLines({u8"雨天,晴天"}));

  Ftemp_mae_9i->CheckBox43->SetChecked(true);  // CheckBox35 is one of its others: no question
  EXPECT_EQ(DialogCount(), 1u);
  Ftemp_mae_9i->CheckBox43->SetChecked(false);

  dialogs.Answers = {"yes"};
  Ftemp_mae_9i->CheckBox61->SetChecked(true);  // CheckBox35 is not among LiveTalk's others
  EXPECT_EQ(DialogCount(), 2u);
  EXPECT_EQ(dialogs.Records.back().Text.rfind(Sj(u8"「LiveTalk音声入力」チェックは、"), 0), 0u);
  EXPECT_TRUE(RollLines().empty());

  Ftemp_mae_9i->CheckBox40->SetChecked(true);
  Ftemp_mae_9i->CheckBox35->SetChecked(false);
  EXPECT_TRUE(Ftemp_mae_9i->CheckBox40->Checked());
  Ftemp_mae_9i->CheckBox61->SetChecked(false);
  EXPECT_FALSE(Ftemp_mae_9i->CheckBox40->Checked()) << "the last target went";
}

TEST_F(CorrectionRuleTest, TickingATargetBringsRollTwoIntoView) {
  TFtemp_mae_9i& w = *Ftemp_mae_9i;
  struct Case {
    forms::RadioButton* before;
    forms::RadioButton* after;
  };
  for (const Case& c : {Case{w.RadioButton1, w.RadioButton4}, Case{w.RadioButton3, w.RadioButton5},
                        Case{w.RadioButton2, w.RadioButton2}, Case{w.RadioButton4, w.RadioButton4}}) {
    w.CheckBox44->SetChecked(false);
    c.before->SetChecked(true);
    dialogs.Answers = {"no"};
    w.CheckBox44->SetChecked(true);
    EXPECT_TRUE(c.after->Checked()) << c.before->Caption();
  }
}

TEST_F(CorrectionRuleTest, SettingsKeysLoadTheStartupRuleFilesOnce) {
  WriteFile("自動読込訂正前ロール.txt", Sj(u8"雨天,晴天") + "\r\n");
  WriteFile("自動読込訂正前ロール【裏面】.txt", Sj(u8"曇天,雨天") + "\r\n");
  ApplySettingsAndRead({"00944:true:c", "00947:true:c", "00956:true:c"});
  EXPECT_TRUE(Ftemp_mae_9i->CheckBox35->Checked());
  EXPECT_TRUE(Ftemp_mae_9i->CheckBox42->Checked());
  EXPECT_EQ(RollLines(), SjLines({u8"雨天,晴天"}));
  EXPECT_FALSE(Ftemp_mae_9i->Roll2Changed);
  EXPECT_EQ(Ftemp_mae_9i->Label25->Caption(), Sj(u8"自動読込訂正前ロール.txt"));
  EXPECT_EQ(Ftemp_mae_9i->Label26->Caption(), Sj(u8"自動読込訂正前ロール【裏面】.txt"));
  EXPECT_TRUE(Ftemp_mae_9i->Memo2->Lines().Lines().empty());
  EXPECT_EQ(Ftemp_mae_9i->ApplyCorrectionRules(Sj(u8"曇天")), Sj(u8"晴天"));

  Roll({u8"手で直した規則"});
  ApplySettingsAndRead({"00957:true:c"});  // earlier targets stay ticked: nothing loaded
  EXPECT_EQ(RollLines(), SjLines({u8"手で直した規則"}));
  EXPECT_TRUE(dialogs.Records.empty());
}

// The start-up rule files are read off the loop, so that the loop goes on
// serving (a close request among it) however long they are: roll 2 and the
// back side take their rules once read.
TEST_F(CorrectionRuleTest, StartupRuleFilesAreReadOffTheLoop) {
  WriteFile("自動読込訂正前ロール.txt", Sj(u8"雨天,晴天") + "\r\n");
  WriteFile("自動読込訂正前ロール【裏面】.txt", Sj(u8"曇天,雨天") + "\r\n");
  const std::string unread = Ftemp_mae_9i->Label26->Caption();
  ApplySettings({"00944:true:c", "00947:true:c"});
  EXPECT_TRUE(RollLines().empty());
  EXPECT_EQ(Ftemp_mae_9i->Label26->Caption(), unread);
  ASSERT_TRUE(loop.RunUntil([&] { return !RollLines().empty() && Ftemp_mae_9i->Label26->Caption() != unread; }));
  EXPECT_EQ(RollLines(), SjLines({u8"雨天,晴天"}));
  Ftemp_mae_9i->CheckBox38->SetChecked(true);
  EXPECT_EQ(Ftemp_mae_9i->ApplyCorrectionRules(Sj(u8"曇天")), Sj(u8"晴天"));
}

// A list file past its limit is too large for its loader, whether its first
// line alone passes the limit or a rule comes first: it is refused by its size
// before any of it is read, one notice names its size and the limit, nothing
// changes. A line of the limit's size is read.
TEST_F(CorrectionRuleTest, AListFileLargerThanItsLimitIsRefusedByItsSize) {
  struct Case {
    const char* file;
    const char* key;  // nullptr: picked by hand for the back side
    size_t limit;
    forms::Label* label;
  };
  const Case cases[] = {
      {"自動読込訂正前ロール.txt", "00944", 8u << 20, Ftemp_mae_9i->Label25},
      {"自動読込訂正前ロール【裏面】.txt", "00947", 8u << 20, Ftemp_mae_9i->Label26},
      {"rules.txt", nullptr, 8u << 20, Ftemp_mae_9i->Label26},
      {"Julius「単語・読み」リスト.txt", "00971", 4u << 20, Ftemp_mae_9i->Label29},
  };
  TickTarget(Ftemp_mae_9i->CheckBox42);
  const std::string unread = Sj(u8"読み込み無し");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Ftemp_mae_9i->RichEdit2->Lines().Clear();
    Ftemp_mae_9i->RichEdit3->Lines().Clear();
    const auto deliver = [&] {
      if (c.key) return ApplySettings({std::string(c.key) + ":true:c"});
      Ftemp_mae_9i->CheckBox38->SetChecked(false);
      dialogs.Answers = {"yes", "ok:" + FolderSj() + c.file};
      Ftemp_mae_9i->CheckBox38->SetChecked(true);
    };
    for (const std::string& start : {std::string(), Sj(u8"甲乙,丙丁\n")}) {
      SCOPED_TRACE(start.empty() ? "one line" : "a rule first");
      WriteFile(c.file, start);
      std::filesystem::resize_file(FolderPath() / c.file, c.limit + 1);
      const std::string notice = "が大きすぎるので読み込みません（" + std::to_string(c.limit + 1) + "バイト、" +
                                 std::to_string(c.limit) + "バイトまで）：";
      const int noticesBefore = LogCount(notice);
      const int unreadableBefore = LogCount(u8"読み込めませんでした：");
      deliver();
      WaitForListFiles();
      EXPECT_EQ(LogCount(notice) - noticesBefore, 1);
      EXPECT_EQ(LogCount(u8"読み込めませんでした："), unreadableBefore);
      EXPECT_EQ(c.label->Caption(), unread);
      EXPECT_TRUE(RollLines().empty());
      EXPECT_TRUE(Ftemp_mae_9i->RichEdit3->Lines().Lines().empty());
      EXPECT_EQ(Ftemp_mae_9i->ApplyCorrectionRules(Sj(u8"甲乙")), Sj(u8"甲乙"));
    }

    WriteFile(c.file, "");
    std::filesystem::resize_file(FolderPath() / c.file, c.limit);
    deliver();
    WaitForListFiles();
    EXPECT_EQ(c.label->Caption(), text::FromUtf8(c.file));
    c.label->SetCaption(unread);
    std::filesystem::remove(FolderPath() / c.file);
  }
}

// A file of nothing but line breaks costs a line object per two bytes: each
// start-up file keeps its first lines, as many as such a file has, and says
// so. The rule in the last line kept still corrects; the one after it does not.
TEST_F(CorrectionRuleTest, StartupFilesOfLineBreaksKeepTheirFirstLinesAndSaySo) {
  struct Case {
    const char* file;
    const char* key;
    forms::RichEdit* roll;  // the roll that keeps the file's lines; none for the back side
  };
  const Case cases[] = {
      {"自動読込訂正前ロール.txt", "00944", Ftemp_mae_9i->RichEdit2},
      {"自動読込訂正前ロール【裏面】.txt", "00947", nullptr},
      {"Julius「単語・読み」リスト.txt", "00971", Ftemp_mae_9i->RichEdit3},
  };
  constexpr int kKept = 50000, kLineBreaks = 1000000;
  const std::string file = std::string(kKept - 1, '\n') + Sj(u8"甲乙,丙丁\n雨天,晴天") + std::string(kLineBreaks, '\n');
  const std::u8string notice = u8"」は長すぎるので、初めの50000行（50009バイト）だけ読み込み";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteFile(c.file, file);
    const int noticesBefore = LogCount(notice);
    const int64_t heapBefore = HeapBytesInUse();
    ApplySettingsAndRead({std::string(c.key) + ":true:c"});
    // A line object per line kept, and no more.
    EXPECT_LT(HeapBytesInUse() - heapBefore, 12 << 20);
    EXPECT_EQ(LogCount(notice) - noticesBefore, 1);
    if (c.roll) EXPECT_EQ(c.roll->Lines().Count(), kKept);
    if (c.roll != Ftemp_mae_9i->RichEdit3)
      EXPECT_EQ(Ftemp_mae_9i->ApplyCorrectionRules(Sj(u8"甲乙と雨天")), Sj(u8"丙丁と雨天"));
    ApplySettings({std::string(c.key) + ":false:c"});
    std::filesystem::remove(FolderPath() / c.file);
    Ftemp_mae_9i->Memo2->Lines().Clear();
    Ftemp_mae_9i->LoadBackSideRules();
    Ftemp_mae_9i->RichEdit2->Lines().Clear();
    Ftemp_mae_9i->RichEdit3->Lines().Clear();
  }
}

TEST_F(CorrectionRuleTest, ColourOptionsFollowEachOther) {
  F_DLL_main->CheckBox18->SetChecked(true);
  F_DLL_main->CheckBox5->SetChecked(true);
  F_DLL_main->CheckBox6->SetChecked(true);
  Ftemp_mae_9i->CheckBox58->SetChecked(true);
  EXPECT_TRUE(Ftemp_mae_9i->CheckBox59->Checked());
  EXPECT_FALSE(F_DLL_main->CheckBox18->Checked());
  EXPECT_FALSE(F_DLL_main->CheckBox5->Checked());
  EXPECT_FALSE(F_DLL_main->CheckBox6->Checked());
  EXPECT_TRUE(LogContains(u8"「LiveTalk」ページの「他のHanasoの確認修正パレットへも送信」チェックをはずしました。"));
  EXPECT_TRUE(LogContains(
      u8"「Julius」ページの「他のHanasoの確認修正パレットへも送信(自分のパレットにも入れる)」チェックをはずしました。"));
  EXPECT_TRUE(LogContains(u8"「DLL-2」ページの「他のHanasoの確認修正パレットへも送信」チェックをはずしました。"));
  TickTarget(Ftemp_mae_9i->CheckBox61);
  Ftemp_mae_9i->CheckBox59->SetChecked(false);
  EXPECT_FALSE(Ftemp_mae_9i->CheckBox58->Checked());
  EXPECT_FALSE(Ftemp_mae_9i->CheckBox61->Checked());
}

TEST_F(CorrectionRuleTest, TickingLearningForgetsTheLineBeforeEdit) {
  Ftemp_mae_9i->LineBeforeEdit = {3, Sj(u8"古い行")};
  Ftemp_mae_9i->CheckBox56->SetChecked(true);
  EXPECT_EQ(Ftemp_mae_9i->LineBeforeEdit.Line, -1);
  EXPECT_TRUE(Ftemp_mae_9i->LineBeforeEdit.Text.empty());
}

}  // namespace
}  // namespace hanaso_test
