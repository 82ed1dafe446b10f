#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/comma_field.h"
#include "external/dll_main.h"
#include "external/renshu.h"
#include "main_window/talk2e.h"
#include "side_channels/moni8_9i.h"
#include "tests/external/link_stand_ins.h"
#include "tests/support/partner_practice.h"
#include "tests/support/utf8_literal.h"

namespace {

using hanaso_test::Sj;
using hanaso_test::Utf8;

class ExternalToolsPartnerLinkTest : public hanaso_test::LinkedProgramsFixture {
protected:
  void SetUp() override {
    LinkedProgramsFixture::SetUp();
    hanaso_test::MarkPartnerProgramRunning();
  }
  // The partner program announced itself: replies go to it from now on.
  void Linked() {
    Poke("01$open$");
    ASSERT_TRUE(F_DLL_main->DdeClientConv2.Linked());
  }
  int Dialogs() const { return static_cast<int>(dialogs.Records.size()); }
  const std::string& LastLine(const forms::Memo* memo) const { return memo->Lines()[memo->Lines().Count() - 1]; }
  void WriteExecutable(const std::string& name) const {
    WriteFile(name, "#!/bin/sh\nexit 0\n");
    chmod((FolderPath() / name).c_str(), 0755);
  }
};

TEST_F(ExternalToolsPartnerLinkTest, TheConversationCarriesTheProgramNameAndShowsItsState) {
  EXPECT_EQ(F_DLL_main->OwnServiceName, "test_external");
  EXPECT_TRUE(loop.RunUntil([] { return F_DLL_main->Label44->Caption() == "Link Open"; }));
  toMain.CloseLink();
  EXPECT_TRUE(loop.RunUntil([] { return F_DLL_main->Label44->Caption() == "Link Close"; }));
}

// The partner ends in the middle of a long operation: its end never comes,
// and the practice page comes back as its conversation closes. A send on
// the link that is gone is noted, not lost without a word.
TEST_F(ExternalToolsPartnerLinkTest, APartnerThatGoesWhileBusyGivesThePageBackAndFailedSendsAreNoted) {
  Linked();
  TF_DLL_main& w = *F_DLL_main;
  Poke(u8"0A★Partnerのメモリ処理終了待ち開始★");
  ASSERT_FALSE(w.GroupBox28->Visible());
  toMain.CloseLink();
  EXPECT_TRUE(loop.RunUntil([&] { return w.Label44->Caption() == "Link Close"; }));
  for (forms::Control* group : std::initializer_list<forms::Control*>{w.GroupBox28, w.GroupBox14, w.GroupBox31})
    EXPECT_TRUE(group->Visible()) << group->Name();
  EXPECT_FALSE(w.Label86->Visible());
  EXPECT_FALSE(w.Label87->Visible());

  w.DdeClientConv2.CloseLink();
  w.Edit11->SetText(Sj(u8"21$連係ログ再生停止"));
  EXPECT_EQ(w.Edit11->Text(), "");
  EXPECT_EQ(LastLine(w.Memo102), Sj(u8"【DDE送信失敗・リンクなし】21$連係ログ再生停止"));
}

// Any payload of "01" links the send box to the partner program; the send
// box returns at once and empties itself, the poke arrives later.
TEST_F(ExternalToolsPartnerLinkTest, Code01LinksTheSendBoxWhichNeverWaits) {
  for (const char* announce : {"01", "01$open$", "01anything"}) {
    SCOPED_TRACE(announce);
    F_DLL_main->DdeClientConv2.CloseLink();
    F_DLL_main->PartnerProgramLinked = false;
    Poke(announce);
    EXPECT_TRUE(F_DLL_main->DdeClientConv2.Linked());
    EXPECT_TRUE(F_DLL_main->PartnerProgramLinked);
  }
  const size_t before = partner.pokes.size();
  F_DLL_main->Edit11->SetText("10abc");
  EXPECT_EQ(F_DLL_main->Edit11->Text(), "");
  EXPECT_EQ(partner.pokes.size(), before);
  EXPECT_EQ(PokesOf(partner, before + 1).back(), "10abc");
  EXPECT_EQ(LastLine(F_DLL_main->Memo102), Sj(u8"【DDE受信】") + "01anything");
}

// The answer is a line of comma fields: a comma in the name goes as the
// full-width comma, so that the partner reads the name and the address.
TEST_F(ExternalToolsPartnerLinkTest, Code0BRepliesWithThePartnersNameAndAddress) {
  Linked();
  talk2e->Edit38->SetText(Sj(u8"三番"));
  talk2e->Edit14->SetText("192.168.1.23");
  talk2e->PartnerSlot = 3;
  Poke(u8"0B★パートナー名とIPアドレスの送信要求★");
  EXPECT_EQ(PokesOf(partner, 1).back(), "2I" + Sj(u8"三番") + ",192.168.1.23");
  EXPECT_EQ(LastLine(F_DLL_main->Memo200),
            Sj(u8"【0B★パートナー名とIPアドレスの送信要求★】★パートナー名とIPアドレスの送信要求★"));
  talk2e->Edit38->SetText(Sj(u8"山田,太郎"));
  Poke("0B");
  const std::string answer = PokesOf(partner, 2).back();
  EXPECT_TRUE(answer.starts_with("2I")) << answer;
  EXPECT_EQ(SplitCommaFields(answer.substr(2)), (std::vector<std::string>{Sj(u8"山田，太郎"), "192.168.1.23"}));
  for (int slot : {0, 9, -1}) {
    talk2e->PartnerSlot = slot;
    Poke("0B");
  }
  EXPECT_EQ(PokesOf(partner, 5), (std::vector<std::string>{"2I" + Sj(u8"三番") + ",192.168.1.23", answer,
                                                          Sj(u8"2Iパートナー無し,パートナー無し"),
                                                          Sj(u8"2Iパートナー無し,パートナー無し"),
                                                          Sj(u8"2Iパートナー無し,パートナー無し")}));
}

// "30" shows a line as the partner program's, or undoes the own last line;
// with the practice-input record target ticked each is echoed as "02".
TEST_F(ExternalToolsPartnerLinkTest, Code30ShowsOrUndoesAndEchoesForThePracticeRecord) {
  Linked();
  F_DLL_main->RadioButton22->SetChecked(true);
  Type(u8"abc");
  Enter();
  Type(u8"de");
  Enter();
  ASSERT_EQ(NewLines(), (std::vector<std::string>{"abc", "de"}));

  Poke("30$undo$true$");
  EXPECT_EQ(NewLines(), std::vector<std::string>{"abc"});
  EXPECT_EQ(Input(), "de");
  Poke("30" + Sj(u8"相方の行"));
  EXPECT_EQ(NewLines(), (std::vector<std::string>{"abc", Sj(u8"相方の行")}));
  // The own commits went to the partner program as well.
  EXPECT_EQ(PokesOf(partner, 4),
            (std::vector<std::string>{"00abc", "00de", "02$undo$true$", "02" + Sj(u8"相方の行")}));

  F_DLL_main->RadioButton22->SetChecked(false);
  Poke("30xyz");
  F_DLL_main->Edit11->SetText("marker");
  EXPECT_EQ(PokesOf(partner, 5).back(), "marker");
}

TEST_F(ExternalToolsPartnerLinkTest, Codes20To27SetTheEightMonitorPanes) {
  for (size_t pane = 0; pane < 8; ++pane) Fmoni8_9i->Panes()[pane]->SetText("old");
  Poke("20");
  Poke("27" + Sj(u8"八番の入力中"));
  Poke("28ignored");
  EXPECT_EQ(Fmoni8_9i->Panes()[0]->Text(), "");
  EXPECT_EQ(Fmoni8_9i->Panes()[7]->Text(), Sj(u8"八番の入力中"));
  for (size_t pane = 1; pane < 7; ++pane) EXPECT_EQ(Fmoni8_9i->Panes()[pane]->Text(), "old") << pane;
}

// Both the table's words and the forms the partner program really sends.
TEST_F(ExternalToolsPartnerLinkTest, ClearWordsEmptyTheirBoxes) {
  struct Case {
    const char8_t* text;
    bool splitBuffer, input, monitor;
  };
  const Case cases[] = {
      {u8"06★両方消去★", true, true, true},       {u8"06★入力部消去★", true, true, false},
      {u8"06★モニタ部消去★", false, false, true}, {u8"06★モニタ部消去", false, false, true},
      {u8"05$入力部クリア$", false, true, false},  {u8"06★その他★", false, false, false},
      {u8"05★その他★", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Sj(c.text));
    F_DLL_main->RichEdit1->SetText("split");
    talk2e->RichEdit1->SetText("input");
    talk2e->RichEdit27->SetText("monitor");
    Poke(c.text);
    EXPECT_EQ(F_DLL_main->RichEdit1->Text(), c.splitBuffer ? "" : "split");
    EXPECT_EQ(talk2e->RichEdit1->Text(), c.input ? "" : "input");
    EXPECT_EQ(talk2e->RichEdit27->Text(), c.monitor ? "" : "monitor");
  }
}

TEST_F(ExternalToolsPartnerLinkTest, Code05SwitchesLanRecordingByItsWord) {
  struct Case {
    bool lanRecordTicked;
    const char8_t* word;
    bool before, after;
  };
  const Case cases[] = {
      {false, u8"★LAN記録開始★", false, false}, {true, u8"★LAN記録開始★", false, true},
      {false, u8"★LAN記録開始★強制★", false, true}, {true, u8"★LAN記録停止★", true, false},
      {true, u8"★LAN記録", true, true},
  };
  // The dispatcher's rule alone: the page keeps the two boxes in step,
  // which its own tests cover.
  F_DLL_main->CheckBox32->OnClick = nullptr;
  F_DLL_main->CheckBox15->OnClick = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(Sj(c.word));
    F_DLL_main->CheckBox32->SetChecked(c.lanRecordTicked);
    F_DLL_main->CheckBox15->SetChecked(c.before);
    Poke("05" + Sj(c.word));
    EXPECT_EQ(F_DLL_main->CheckBox15->Checked(), c.after);
    EXPECT_EQ(LastLine(F_DLL_main->Memo200), Sj(u8"【05コマンド★「LANも記録する」入り切り★】") + Sj(c.word));
  }
}

// A file name from the partner program counts only by its last part, in
// the program folder: "../" or a whole path reaches nothing outside it.
TEST_F(ExternalToolsPartnerLinkTest, Code04ReadsMemberNamesFromTheProgramFolderOnly) {
  F_DLL_main->CheckBox15->SetChecked(true);
  const std::string names = Sj(u8"一,二,三,四,五,六,七,八,自分") + "\r\n";
  const std::filesystem::path outside = FolderPath().parent_path() / ("outside-" + FolderPath().filename().string());
  std::filesystem::create_directories(outside);
  std::ofstream(FolderPath().parent_path() / Utf8(u8"x「名前」.pt4"), std::ios::binary) << names;
  std::ofstream(outside / Utf8(u8"y「名前」.pt4"), std::ios::binary) << names;
  for (size_t k = 0; k < 8; ++k) talk2e->Members[k].Name->SetText("keep");

  for (const std::string& name : {std::string("../x.pt4"), (outside / "y.pt4").string(), std::string("..\\x.pt4")}) {
    SCOPED_TRACE(name);
    Poke("04" + name);
    for (size_t k = 0; k < 8; ++k) EXPECT_EQ(talk2e->Members[k].Name->Text(), "keep") << k;
    EXPECT_EQ(F_DLL_main->Label46->Caption().find('/'), std::string::npos);
    EXPECT_EQ(F_DLL_main->Label46->Caption().find(".."), std::string::npos);
  }
  std::filesystem::remove(FolderPath().parent_path() / Utf8(u8"x「名前」.pt4"));
  std::filesystem::remove_all(outside);

  WriteFile(Utf8(u8"練習.2回目「名前」.pt4"), names);
  Poke("04" + Sj(u8"練習.2回目.pt4"));
  EXPECT_EQ(F_DLL_main->Label46->Caption(), Sj(u8"練習.2回目.pt4"));
  const std::u8string expected[] = {u8"一", u8"二", u8"三", u8"四", u8"五", u8"六", u8"七", u8"八"};
  for (size_t k = 0; k < 8; ++k) EXPECT_EQ(talk2e->Members[k].Name->Text(), Sj(expected[k])) << k;
}

// The first line's cells fill the slots in order, each cut to 99 bytes
// without splitting a character. The side file is named as the partner
// program names it; the names earlier versions gave it are still read.
TEST_F(ExternalToolsPartnerLinkTest, MemberNamesFileCellsAreBoundedAndInSlotOrder) {
  struct Case {
    const char* logName;
    const char8_t* namesFile;
    std::string firstLine;
    std::vector<std::string> names;
  };
  // One byte, then fifty double-byte characters: the cut falls after 49 of them.
  std::string wide = "x";
  for (int i = 0; i < 50; ++i) wide += Sj(u8"あ");
  const Case cases[] = {
      {"plain", u8"plain「名前」", "p1,p2", {"p1", "p2", "keep", "keep", "keep", "keep", "keep", "keep"}},
      {"auto.pt4", u8"auto.pt4MN", "m1,m2", {"m1", "m2", "keep", "keep", "keep", "keep", "keep", "keep"}},
      {"text.log", u8"text「名前」.txt", "t1", {"t1", "keep", "keep", "keep", "keep", "keep", "keep", "keep"}},
      {"a.b.c", u8"a.b「名前」.c", "1,2,3,4,5,6,7,8,9,10", {"1", "2", "3", "4", "5", "6", "7", "8"}},
      {"w.pt4", u8"w「名前」.pt4", wide + ",z", {wide.substr(0, 99), "z", "keep", "keep", "keep", "keep", "keep", "keep"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logName);
    for (size_t k = 0; k < 8; ++k) talk2e->Members[k].Name->SetText("keep");
    WriteFile(Utf8(c.namesFile), c.firstLine + "\r\nsecond,line\r\n");
    F_DLL_main->ReadMemberNamesFile(c.logName);
    for (size_t k = 0; k < 8; ++k) EXPECT_EQ(talk2e->Members[k].Name->Text(), c.names[k]) << k;
  }
  F_DLL_main->ReadMemberNamesFile("missing.pt4");
  EXPECT_EQ(talk2e->Members[0].Name->Text(), wide.substr(0, 99));
  // Beside a file of the earlier name, the rule's file is the one read.
  WriteFile(Utf8(u8"w.pt4MN"), "old\r\n");
  F_DLL_main->ReadMemberNamesFile("w.pt4");
  EXPECT_EQ(talk2e->Members[0].Name->Text(), wide.substr(0, 99));
}

// A count that is no decimal number is noted in the message memo; no
// dialog interrupts the typist.
TEST_F(ExternalToolsPartnerLinkTest, NumbersThatAreNoNumbersAreLoggedWithoutADialog) {
  F_DLL_main->CheckBox14->SetChecked(true);
  F_DLL_main->UpDown1->SetPosition(50);
  F_DLL_main->Edit24->SetText("50");
  for (const char* text : {"34abc", "34", "3412x", "35abc", "35", "35 7"}) {
    SCOPED_TRACE(text);
    Poke(text);
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_NE(LastLine(F_DLL_main->Memo200).find(text + 2), std::string::npos);
    EXPECT_EQ(F_DLL_main->UpDown1->Position(), 50);
    EXPECT_EQ(F_DLL_main->Edit24->Text(), "50");
  }
  EXPECT_EQ(F_DLL_main->Label74->Caption(), " 7");
  Poke("3590");
  EXPECT_EQ(F_DLL_main->Label74->Caption(), "90");
  EXPECT_EQ(F_DLL_main->UpDown1->Position(), 90);
  EXPECT_EQ(F_DLL_main->Edit24->Text(), "90");
  Poke(u8"35★[音声]が1行以下★");
  EXPECT_EQ(F_DLL_main->Label74->Caption(), Sj(u8"★速度不明★"));
  EXPECT_EQ(F_DLL_main->UpDown1->Position(), 90);
}

TEST_F(ExternalToolsPartnerLinkTest, PracticeCodesShowHideAndResetThePracticePage) {
  TF_DLL_main& w = *F_DLL_main;
  w.Edit25->SetText("3");
  w.Edit26->SetText("9");
  w.CheckBox35->SetChecked(true);
  Poke(u8"07★範囲指定エラー★");
  EXPECT_EQ(w.Edit25->Text(), "0");
  EXPECT_EQ(w.Edit26->Text(), "0");
  EXPECT_FALSE(w.CheckBox35->Checked());
  ASSERT_EQ(Dialogs(), 1);
  EXPECT_EQ(dialogs.Records.back().Text, Sj(u8"範囲指定エラー\n問題文を読み込んでいるか確認してください。"));
  Poke(u8"07★別の語★");
  EXPECT_EQ(Dialogs(), 1);

  Poke(u8"0A★Partnerのメモリ処理終了待ち開始★");
  EXPECT_FALSE(w.GroupBox28->Visible());
  EXPECT_FALSE(w.GroupBox31->Visible());
  EXPECT_TRUE(w.Label86->Visible());
  Poke(u8"0A★Partnerのメモリ処理終了待ち終了★");
  EXPECT_TRUE(w.GroupBox28->Visible());
  EXPECT_FALSE(w.Label86->Visible());
  EXPECT_FALSE(w.Label87->Visible());
  Poke(u8"0A★違う★");
  EXPECT_EQ(dialogs.Records.back().Text, Sj(u8"★Partnerのメモリ処理終了待ちコマンドエラー"));
  EXPECT_TRUE(w.GroupBox28->Visible());

  Poke("08 $停止ShowMessage$");
  EXPECT_TRUE(w.Button56->Visible());
  w.Label81->Show();
  Poke("09");
  for (forms::Control* shown : std::initializer_list<forms::Control*>{w.Button28, w.Button32, w.ComboBox2, w.CheckBox37})
    EXPECT_TRUE(shown->Visible()) << shown->Name();
  EXPECT_FALSE(w.Label81->Visible());
  EXPECT_TRUE(w.RadioButton61->Checked());
}

TEST_F(ExternalToolsPartnerLinkTest, InputMonitorAndModelTexts) {
  Linked();
  F_DLL_main->RadioButton22->SetChecked(true);
  Poke("32" + Sj(u8"入力部へ"));
  EXPECT_EQ(Input(), Sj(u8"入力部へ"));
  Poke("32$null$");
  EXPECT_EQ(Input(), "");
  Poke("33" + Sj(u8"お手本の文"));
  EXPECT_EQ(F_renshu->RichEdit1->Text(), Sj(u8"お手本の文"));
  Poke("31" + Sj(u8"入力中"));
  EXPECT_EQ(PokesOf(partner, 1).back(), "11" + Sj(u8"入力中"));
  Poke("03/some/where/saved.pt4");
  EXPECT_EQ(F_DLL_main->Label46->Caption(), "saved.pt4");
}

// Without the partner start box the codes are not the partner's: they go
// to the TCP relay branch while TCP mode is on, else nowhere.
TEST_F(ExternalToolsPartnerLinkTest, AnUntickedStartBoxLeavesPartnerCodesUndone) {
  Linked();
  F_DLL_main->CheckBox13->SetChecked(false);
  for (size_t pane = 0; pane < 8; ++pane) Fmoni8_9i->Panes()[pane]->SetText("old");
  const int received = F_DLL_main->Memo102->Lines().Count();
  Poke("20new");
  Poke("0B");
  EXPECT_EQ(F_DLL_main->Memo102->Lines().Count(), received);
  F_DLL_main->CheckBox8->SetChecked(true);
  Poke("20new");
  EXPECT_EQ(F_DLL_main->Memo102->Lines().Count(), received + 1);
  EXPECT_EQ(Fmoni8_9i->Panes()[0]->Text(), "old");
  F_DLL_main->Edit11->SetText("marker");
  // Unticking told the partner program to close, once.
  EXPECT_EQ(PokesOf(partner, 2), (std::vector<std::string>{"$close$", "marker"}));
}

TEST_F(ExternalToolsPartnerLinkTest, Code00UnticksTheStartBoxAndForgetsTheLink) {
  Linked();
  Poke("00$close$");
  EXPECT_FALSE(F_DLL_main->CheckBox13->Checked());
  EXPECT_FALSE(F_DLL_main->PartnerProgramLinked);
}

TEST_F(ExternalToolsPartnerLinkTest, AMissingPartnerProgramIsNamedAndUnticksTheStartBox) {
  F_DLL_main->StartPartnerProgram();
  ASSERT_EQ(Dialogs(), 1);
  EXPECT_EQ(dialogs.Records.back().Text, Sj(u8"Hanaso_Vuzevoz8.exeが見つかりません。"));
  EXPECT_FALSE(F_DLL_main->CheckBox13->Checked());
  EXPECT_FALSE(F_DLL_main->PartnerProgramLinked);
  F_DLL_main->Button24->Click();
  EXPECT_EQ(Dialogs(), 2);
}

// Only what was started is told to close, once, at the very start of the
// main window's close.
TEST_F(ExternalToolsPartnerLinkTest, ShutdownWithOnlyThePartnerStartedClosesOnlyIt) {
  hanaso_test::StandIn chrome("Hanaso_s2t_Chrome", "DdeServerConv1", "DdeServerItem1");
  hanaso_test::StandIn liveTalk("Hanaso_s2t_LiveTalk", "DdeServerConv1", "DdeServerItem1");
  ASSERT_TRUE(chrome.server.Open());
  ASSERT_TRUE(liveTalk.server.Open());
  WriteExecutable("Hanaso_Vuzevoz8");
  F_DLL_main->StartPartnerProgram();
  EXPECT_EQ(Dialogs(), 0);
  EXPECT_TRUE(F_DLL_main->PartnerProgramLinked);
  talk2e->Close();
  EXPECT_EQ(PokesOf(partner, 1), std::vector<std::string>{"$close$"});
  EXPECT_TRUE(SettledPokesOf(tcpRelay).empty());
  EXPECT_TRUE(SettledPokesOf(chrome).empty());
  EXPECT_TRUE(SettledPokesOf(liveTalk).empty());
  EXPECT_EQ(SettledPokesOf(partner).size(), 1u);
}

TEST_F(ExternalToolsPartnerLinkTest, ShutdownClosesEveryLinkedProgramInItsOrder) {
  hanaso_test::StandIn chrome("Hanaso_s2t_Chrome", "DdeServerConv1", "DdeServerItem1");
  hanaso_test::StandIn liveTalk("Hanaso_s2t_LiveTalk", "DdeServerConv1", "DdeServerItem1");
  ASSERT_TRUE(chrome.server.Open());
  ASSERT_TRUE(liveTalk.server.Open());
  F_DLL_main->ChromeBridgeLinked = F_DLL_main->LiveTalkBridgeLinked = true;
  F_DLL_main->TcpRelayLinked = F_DLL_main->PartnerProgramLinked = true;
  talk2e->Close();
  for (hanaso_test::StandIn* program : {&chrome, &tcpRelay, &partner, &liveTalk})
    EXPECT_EQ(PokesOf(*program, 1), std::vector<std::string>{"$close$"});
}

// The logs keep their newest lines, each cut to a bound.
TEST_F(ExternalToolsPartnerLinkTest, ReceiveAndMessageLogsStayBounded) {
  for (int i = 0; i <= TF_DLL_main::kMaxLinkLogLines; ++i) Poke("05" + std::to_string(i));
  Poke("99" + std::string(100000, 'x'));
  for (const forms::Memo* memo : {F_DLL_main->Memo102, F_DLL_main->Memo200}) {
    EXPECT_LE(memo->Lines().Count(), TF_DLL_main::kMaxLinkLogLines) << memo->Name();
    EXPECT_GT(memo->Lines().Count(), TF_DLL_main::kMaxLinkLogLines / 2) << memo->Name();
    for (const std::string& line : memo->Lines().Lines()) EXPECT_LE(line.size(), TF_DLL_main::kMaxLinkLogLineBytes);
  }
  EXPECT_NE(LastLine(F_DLL_main->Memo200).find(std::to_string(TF_DLL_main::kMaxLinkLogLines)), std::string::npos);
  EXPECT_EQ(LastLine(F_DLL_main->Memo102).find(Sj(u8"【DDE受信・長すぎるので破棄】")), 0u);
}

}  // namespace
