#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "external/dll_main.h"
#include "external/renshu.h"
#include "main_window/talk2e.h"
#include "platform/forms/as_user.h"
#include "side_channels/moni8_9i.h"
#include "tests/external/link_stand_ins.h"
#include "tests/support/utf8_literal.h"
#include "web_and_logs/display_log_saving.h"

namespace {

using hanaso_test::Sj;
using hanaso_test::Utf8;
using Texts = std::vector<std::string>;
using ControlList = std::initializer_list<forms::Control*>;

class SpeechPracticePageTest : public hanaso_test::LinkedProgramsFixture {
protected:
  void SetUp() override {
    LinkedProgramsFixture::SetUp();
    w = F_DLL_main;
    F_DLL_main->BrowserProgram = (FolderPath() / "no-browser").string();
    // Every text written into the send box, in order, before it is poked.
    const forms::NotifyEvent poke = F_DLL_main->Edit11->OnChange;
    F_DLL_main->Edit11->OnChange = [this, poke](forms::Component* sender) {
      if (!w->Edit11->Text().empty()) sent.push_back(w->Edit11->Text());
      poke(sender);
    };
    const auto startPracticeMode = F_renshu->Routines.StartPracticeMode;
    F_renshu->Routines.StartPracticeMode = [this, startPracticeMode](std::function<void()> entered) {
      ++practiceModeStarts;
      startPracticeMode(std::move(entered));
    };
  }

  // A speech program that records its arguments, one a line.
  void WriteSofTalk() const {
    std::filesystem::create_directories(FolderPath() / "softalk");
    const std::filesystem::path program = FolderPath() / "softalk" / "SofTalk.exe";
    std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$(dirname \"$0\")/args.txt\"\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  }
  Texts SpokenArguments() const {
    std::ifstream in(FolderPath() / "softalk" / "args.txt", std::ios::binary);
    Texts lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  void WritePartnerProgram() const {
    WriteFile("Hanaso_Vuzevoz8", "#!/bin/sh\nexit 0\n");
    std::filesystem::permissions(FolderPath() / "Hanaso_Vuzevoz8", std::filesystem::perms::owner_all);
  }
  // Both programs in place, the box ticked, the partner program announced,
  // a problem loaded (its "09" brings the practice controls back).
  void StartLinked() {
    WriteSofTalk();
    WritePartnerProgram();
    w->CheckBox13->SetChecked(true);
    ASSERT_TRUE(w->CheckBox13->Checked());
    Poke("01$open$");
    Poke("09");
    sent.clear();
  }
  int Dialogs() const { return static_cast<int>(dialogs.Records.size()); }
  // Ticking the start box starts the partner's practice: practice mode with
  // the page's own choices over it.
  void ExpectPracticeStarted();

  TF_DLL_main* w = nullptr;
  Texts sent;
  int practiceModeStarts = 0;
};

// The practice page's changes come after practice mode's own, also where
// the display's captions are saved first and the mode is entered later.
TEST_F(SpeechPracticePageTest, TheStartSpeaksStartsThePartnerAndPutsTheWindowsIntoPracticeMode) {
  for (const bool captionsShown : {false, true}) {
    SCOPED_TRACE(captionsShown ? "captions shown" : "no caption");
    if (captionsShown) {
      w->CheckBox13->SetChecked(false);
      std::filesystem::remove(FolderPath() / "softalk" / "args.txt");
      talk2e->RestartDisplayWith({Sj(u8"保存する字幕")});
    }
    ExpectPracticeStarted();
  }
}

void SpeechPracticePageTest::ExpectPracticeStarted() {
  WriteSofTalk();
  WritePartnerProgram();
  F_renshu->Edit1->SetText("3");
  const int startsBefore = practiceModeStarts;
  sent.clear();
  w->CheckBox13->SetChecked(true);
  FinishDisplayLogSave();
  EXPECT_TRUE(w->CheckBox13->Checked());
  EXPECT_EQ(Dialogs(), 0);
  ASSERT_TRUE(loop.RunUntil([&] { return SpokenArguments().size() == 2; }, 5000));
  EXPECT_EQ(SpokenArguments(), (Texts{"/s:150", Utf8(u8"/W:softalkで練習文を読み上げます")}));
  EXPECT_TRUE(w->PartnerProgramLinked);
  EXPECT_EQ(practiceModeStarts, startsBefore + 1);
  EXPECT_TRUE(talk2e->RichEdit2->Lines().Lines().empty());
  EXPECT_FALSE(talk2e->CheckBox15->Checked());
  EXPECT_FALSE(F_renshu->Button3->Visible());
  EXPECT_FALSE(F_renshu->CheckBox1->Checked());
  EXPECT_EQ(F_renshu->Edit1->Text(), "0");
  EXPECT_FALSE(F_renshu->CheckBox3->Checked());
  EXPECT_EQ(Fmoni8_9i->Edit36->Text(), Sj(u8"①Aさん"));
  EXPECT_EQ(Fmoni8_9i->Edit84->Text(), Sj(u8"④Bさん"));
  EXPECT_TRUE(w->RadioButton61->Checked());
  for (forms::Control* shown : ControlList{w->GroupBox31, w->GroupBox28, w->GroupBox14,
                                w->RadioButton38, w->Label46})
    EXPECT_TRUE(shown->Visible()) << shown->Name();
  for (forms::Control* hidden : ControlList{w->Button28, w->RadioButton36, w->RadioButton35,
                                 w->CheckBox41, w->CheckBox39})
    EXPECT_FALSE(hidden->Visible()) << hidden->Name();
  EXPECT_TRUE(sent.empty());
}

TEST_F(SpeechPracticePageTest, AMissingSpeechProgramStopsTheStartWithItsDownloadPage) {
  WritePartnerProgram();
  w->CheckBox13->SetChecked(true);
  EXPECT_FALSE(w->CheckBox13->Checked());
  ASSERT_EQ(Dialogs(), 1);
  EXPECT_EQ(dialogs.Records[0].Text.find(Sj(u8"SofTalk.exeが見つかりません。\n\nHanaso_Partnerの練習はSoftalkが必要です。")),
            0u);
  EXPECT_FALSE(w->PartnerProgramLinked);
  EXPECT_EQ(practiceModeStarts, 0);
  EXPECT_TRUE(sent.empty());
}

// The partner program's own dialog, and nothing of the practice after it.
TEST_F(SpeechPracticePageTest, AMissingPartnerProgramEndsTheStartThere) {
  WriteSofTalk();
  w->CheckBox13->SetChecked(true);
  EXPECT_FALSE(w->CheckBox13->Checked());
  ASSERT_EQ(Dialogs(), 1);
  EXPECT_EQ(dialogs.Records[0].Text, Sj(u8"Hanaso_Vuzevoz8.exeが見つかりません。"));
  EXPECT_EQ(practiceModeStarts, 0);
  EXPECT_FALSE(w->RadioButton61->Checked());
  for (forms::Control* hidden : ControlList{w->GroupBox31, w->GroupBox28, w->GroupBox14,
                                 w->Label46, w->Label74})
    EXPECT_FALSE(hidden->Visible()) << hidden->Name();
  EXPECT_EQ(Fmoni8_9i->Edit36->Text(), "");
  // No partner program was started: nothing is told to close.
  EXPECT_TRUE(sent.empty());
}

TEST_F(SpeechPracticePageTest, UntickingWhileLinkedPokesCloseOnceAndRestoresTheWindows) {
  StartLinked();
  Fmoni8_9i->RichEdit3->SetText("pane");
  w->CheckBox13->SetChecked(false);
  EXPECT_EQ(PokesOf(partner, 1), Texts{"$close$"});
  EXPECT_EQ(SettledPokesOf(partner), Texts{"$close$"});
  EXPECT_EQ(Fmoni8_9i->Edit36->Text(), "");
  EXPECT_EQ(Fmoni8_9i->RichEdit3->Text(), "");
  EXPECT_TRUE(F_renshu->CheckBox1->Checked());
  EXPECT_TRUE(F_renshu->Button3->Visible());
  for (forms::Control* hidden : {w->GroupBox28, w->GroupBox31, w->GroupBox14, w->GroupBox30})
    EXPECT_FALSE(hidden->Visible()) << hidden->Name();
  EXPECT_EQ(w->Label46->Caption(), Sj(u8"読み込み無し"));
}

// The settings command, then 200 ms later the start.
TEST_F(SpeechPracticePageTest, TheStartSendsTheSettingsCommandAndPausesBeforeTheStartCode) {
  struct Case {
    const char* name;
    std::function<void(TF_DLL_main&)> choose;
    std::u8string command, start;
  };
  const Case cases[] = {
      {"practice along the monitor, form defaults", [](TF_DLL_main& p) { p.RadioButton36->Click(); },
       u8"252011300110$再生するボタンがon時", u8"20$連係ログ再生開始"},
      {"log function with LAN recording", [](TF_DLL_main& p) { p.RadioButton62->Click(); },
       u8"250000301210$再生するボタンがon時", u8"24$開始・問題読込なし"},
  };
  StartLinked();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Poke("09");
    c.choose(*w);
    SettledPokesOf(partner);
    partner.pokes.clear();
    sent.clear();
    w->Button28->Click();
    EXPECT_EQ(sent, Texts{Sj(c.command)});
    loop.Advance(199);
    EXPECT_EQ(sent.size(), 1u);
    loop.Advance(1);
    EXPECT_EQ(sent, (Texts{Sj(c.command), Sj(c.start)}));
    EXPECT_EQ(PokesOf(partner, 2), sent);
  }
}

TEST_F(SpeechPracticePageTest, OnePersonTeamInputSwitchesRangeRepeatAndABInThatOrder) {
  StartLinked();
  w->RadioButton35->Click();
  const Texts six{Sj(u8"2G★範囲指定開始★"), "2C0", "2D0", Sj(u8"2E★繰返し開始★"), "2F2", Sj(u8"2B★AB繰返し開始★")};
  EXPECT_EQ(sent, six);
  EXPECT_EQ(PokesOf(partner, 6), six);
  EXPECT_FALSE(w->GroupBox17->Visible());
  EXPECT_TRUE(w->CheckBox33->Visible());
  EXPECT_FALSE(w->Edit27->Visible());
}

// The automatic one-person practice is announced by the speech program
// after the settings pause; the start code waits five seconds behind it.
TEST_F(SpeechPracticePageTest, TheOnePersonStartIsAnnouncedAndTheStartCodeWaitsBehindIt) {
  StartLinked();
  ASSERT_TRUE(loop.RunUntil([&] { return SpokenArguments().size() == 2; }, 5000));
  w->RadioButton35->Click();
  sent.clear();
  w->Button28->Click();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 12), "250001300130");
  loop.Advance(200);
  ASSERT_TRUE(loop.RunUntil([&] { return SpokenArguments().size() == 3; }, 5000));
  EXPECT_EQ(SpokenArguments()[2], Utf8(u8"/W:Aさんから入力します。問題の初めから入力してください"));
  loop.Advance(4999);
  EXPECT_EQ(sent.size(), 1u);
  loop.Advance(1);
  EXPECT_EQ(sent.back(), Sj(u8"20$連係ログ再生開始"));
}

// "手動指定" takes "１人連携入力" off and, half a second later, on again with
// the groups to choose from; the caption changes behind it.
TEST_F(SpeechPracticePageTest, ManualChoiceRetakesTheOnePersonLayoutAfterItsPause) {
  StartLinked();
  w->CheckBox41->Show();
  w->RadioButton35->Click();
  sent.clear();
  w->CheckBox41->Click();
  EXPECT_FALSE(w->RadioButton35->Checked());
  loop.Advance(499);
  EXPECT_FALSE(w->RadioButton35->Checked());
  EXPECT_EQ(w->RadioButton35->Caption(), Sj(u8"１人連携入力(自動でAさん、Bさんを交互4回)"));
  loop.Advance(1);
  EXPECT_TRUE(w->RadioButton35->Checked());
  EXPECT_EQ(w->RadioButton35->Caption(), Sj(u8"１人連携入力(★記録先の手動指定)"));
  for (forms::Control* shown : {w->GroupBox15, w->GroupBox16, w->GroupBox17, w->GroupBox19, w->GroupBox30})
    EXPECT_TRUE(shown->Visible()) << shown->Name();
  // The range commands are the automatic layout's only.
  for (const std::string& text : sent) EXPECT_NE(text.substr(0, 2), "2G") << text;
}

TEST_F(SpeechPracticePageTest, MonitorAndInputFromTheSameSideAreRefused) {
  struct Case {
    forms::RadioButton* TF_DLL_main::*monitor;
    forms::RadioButton* TF_DLL_main::*input;
    bool refused;
  };
  const Case cases[] = {
      {&TF_DLL_main::RadioButton3, &TF_DLL_main::RadioButton15, true},    // ①A with ②A
      {&TF_DLL_main::RadioButton3, &TF_DLL_main::RadioButton16, false},   // ①A with ②B
      {&TF_DLL_main::RadioButton4, &TF_DLL_main::RadioButton20, true},    // ①B with ④B
      {&TF_DLL_main::RadioButton31, &TF_DLL_main::RadioButton13, false},  // random A with ①A
  };
  StartLinked();
  w->RadioButton37->Click();
  for (const Case& c : cases) {
    SCOPED_TRACE((w->*c.monitor)->Name() + " " + (w->*c.input)->Name());
    const int before = Dialogs();
    sent.clear();
    w->Button28->Show();
    (w->*c.monitor)->SetChecked(true);
    (w->*c.input)->SetChecked(true);
    w->Button28->Click();
    loop.Advance(200);
    if (c.refused) {
      ASSERT_EQ(Dialogs(), before + 1);
      EXPECT_EQ(dialogs.Records.back().Text,
                Sj(u8"「入力部」「モニター部」を両方ともA、または、両方ともBは指定できません。"));
      EXPECT_TRUE(sent.empty());
      EXPECT_TRUE(w->Button28->Visible());
    } else {
      EXPECT_EQ(Dialogs(), before);
      ASSERT_EQ(sent.size(), 2u);
      EXPECT_EQ(sent[0].substr(0, 2), "25");
      EXPECT_EQ(sent[1], Sj(u8"20$連係ログ再生開始"));
    }
  }
}

TEST_F(SpeechPracticePageTest, AProblemLoadNamesTheBuiltInProblemOrRefusesItsRow) {
  struct Case {
    int index;
    bool builtIn;
    std::u8string sent, dialog;
  };
  const Case cases[] = {
      {-1, true, u8"22●例題1【A】【301】【全文】", u8""},
      {4, true, u8"22〇例題1【297】一人連携入力用", u8""},
      {12, true, u8"22●例題1【C】【350】【要約】", u8""},
      {3, true, u8"", u8"「内蔵問題→」で指定した行は「問題読込」できません。"},
      {7, true, u8"", u8"「内蔵問題→」で指定した行は「問題読込」できません。"},
      {10, true, u8"", u8"「内蔵問題→」で指定した行は「問題読込」できません。"},
      {5, false, u8"22$連係ログ読込み", u8""},
  };
  StartLinked();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    Poke("09");
    sent.clear();
    const int before = Dialogs();
    w->ComboBox2->SetItemIndex(c.index);
    w->CheckBox37->SetChecked(c.builtIn);
    w->Button30->Click();
    if (c.dialog.empty()) {
      EXPECT_EQ(sent, Texts{Sj(c.sent)});
      EXPECT_EQ(Dialogs(), before);
      EXPECT_TRUE(w->Label81->Visible());
      EXPECT_FALSE(w->GroupBox31->Visible());
    } else {
      EXPECT_TRUE(sent.empty());
      ASSERT_EQ(Dialogs(), before + 1);
      EXPECT_EQ(dialogs.Records.back().Text, Sj(c.dialog));
      EXPECT_TRUE(w->GroupBox31->Visible());
    }
  }
}

// The page says the problem's rate changed only when the partner answers
// that it did: a refused change, or the end of a load, leaves the label.
TEST_F(SpeechPracticePageTest, TheRateChangeIsShownOnlyWhenThePartnerMadeIt) {
  const std::u8string changed = u8"【未保存】問題速度を変更しました。";
  struct Case {
    const char* name;
    std::u8string answer;
    bool shown;
  };
  const Case cases[] = {
      {"refused", u8"09★問題速度は変更しませんでした★", false},
      {"a load's end", u8"09$Partnerの処理終了待ち解除$", false},
      {"changed", u8"09★Partnerの処理終了待ち解除★", true},
  };
  StartLinked();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w->Label46->SetCaption(Sj(u8"問題.pt4"));
    sent.clear();
    w->Button55->Click();
    EXPECT_EQ(sent, Texts{"2A300"});
    EXPECT_EQ(w->Label46->Caption(), Sj(u8"問題.pt4")) << "nothing is said before the partner answers";
    EXPECT_FALSE(w->GroupBox14->Visible());
    Poke(c.answer);
    EXPECT_TRUE(w->GroupBox14->Visible());
    EXPECT_EQ(w->Label46->Caption(), Sj(c.shown ? changed : u8"問題.pt4"));
  }
}

// The start item never lies past the end item: moving either past the
// other takes the other along.
TEST_F(SpeechPracticePageTest, RangeUpDownsPullEachOtherAlong) {
  StartLinked();
  w->GroupBox30->Show();
  for (int i = 0; i < 3; ++i) forms::AsUser(*w->UpDown2).ClickArrow(+1);
  EXPECT_EQ(w->Edit25->Text(), "3");
  EXPECT_EQ(w->Edit26->Text(), "3");
  EXPECT_EQ(w->UpDown3->Position(), 3);
  forms::AsUser(*w->UpDown3).ClickArrow(-1);
  EXPECT_EQ(w->Edit26->Text(), "2");
  EXPECT_EQ(w->Edit25->Text(), "2");
  EXPECT_EQ(w->UpDown2->Position(), 2);
  forms::AsUser(*w->UpDown3).ClickArrow(+1);
  EXPECT_EQ(w->Edit26->Text(), "3");
  EXPECT_EQ(w->Edit25->Text(), "2");
  // A changed range is no longer the one in force.
  w->CheckBox35->SetChecked(true);
  sent.clear();
  forms::AsUser(*w->UpDown2).ClickArrow(+1);
  EXPECT_FALSE(w->CheckBox35->Checked());
  EXPECT_EQ(sent, Texts{Sj(u8"2G★範囲指定終了★")});
}

// A box typed or sent to something other than a number keeps its up-down
// where it was, without a dialog.
TEST_F(SpeechPracticePageTest, ABoxThatIsNoNumberLeavesItsUpDown) {
  struct Case {
    forms::Edit* TF_DLL_main::*edit;
    forms::UpDown* TF_DLL_main::*upDown;
    const char* number;
    int position;
  };
  const Case cases[] = {
      {&TF_DLL_main::Edit24, &TF_DLL_main::UpDown1, "420", 420},
      {&TF_DLL_main::Edit25, &TF_DLL_main::UpDown2, "5", 5},
      {&TF_DLL_main::Edit26, &TF_DLL_main::UpDown3, "7", 7},
      {&TF_DLL_main::Edit27, &TF_DLL_main::UpDown4, "4", 4},
  };
  StartLinked();
  for (const Case& c : cases) {
    SCOPED_TRACE((w->*c.edit)->Name());
    (w->*c.edit)->SetText(c.number);
    EXPECT_EQ((w->*c.upDown)->Position(), c.position);
    for (const char* junk : {"abc", "", "12x", "99999999999"}) {
      (w->*c.edit)->SetText(junk);
      EXPECT_EQ((w->*c.upDown)->Position(), c.position) << junk;
    }
  }
  EXPECT_EQ(Dialogs(), 0);
}

// LAN recording and its control box move together; recording names the
// eight-person monitor after the members, stopping after the seats.
TEST_F(SpeechPracticePageTest, LanRecordingFollowsItsControlBoxAndNamesTheMonitor) {
  StartLinked();
  // Without a new member search the names stand as they are.
  w->CheckBox40->SetChecked(false);
  talk2e->Edit37->SetText(Sj(u8"二番"));
  w->CheckBox15->SetChecked(true);
  EXPECT_TRUE(w->CheckBox32->Checked());
  EXPECT_TRUE(talk2e->CheckBox22->Checked());
  EXPECT_TRUE(w->RadioButton36->Checked());
  EXPECT_FALSE(w->RadioButton35->Visible());
  EXPECT_EQ(Fmoni8_9i->Edit37->Text(), Sj(u8"二番"));
  w->CheckBox32->SetChecked(false);
  EXPECT_FALSE(w->CheckBox15->Checked());
  EXPECT_FALSE(talk2e->CheckBox22->Checked());
  EXPECT_TRUE(w->RadioButton35->Visible());
  EXPECT_EQ(Fmoni8_9i->Edit37->Text(), Sj(u8"①Bさん"));
}

TEST_F(SpeechPracticePageTest, SavesSendAFreshSettingsCommandAndTheNamesWhileLanIsRecorded) {
  StartLinked();
  w->RadioButton36->Click();
  w->Button31->Click();
  loop.Advance(200);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1], Sj(u8"23$連係ログ保存"));
  w->CheckBox15->SetChecked(true);
  talk2e->Edit30->SetText("pc9");
  for (size_t slot = 0; slot < 8; ++slot) talk2e->Members[slot].Name->SetText("m" + std::to_string(slot + 1));
  sent.clear();
  w->Button32->Click();
  loop.Advance(200);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].substr(0, 2), "25");
  EXPECT_EQ(sent[1], "27m1,m2,m3,m4,m5,m6,m7,m8,pc9");
  // Saved under the time in mode 1 while practising along the monitor: the
  // next practice replays it.
  EXPECT_TRUE(w->RadioButton44->Checked());

  // A name is one comma field: the partner keeps the line as the log's names
  // file, and a load of the log reads every name back into its own slot.
  w->CheckBox15->SetChecked(true);
  for (size_t slot = 0; slot < 8; ++slot) talk2e->Members[slot].Name->SetText("m" + std::to_string(slot + 1));
  talk2e->Members[2].Name->SetText(Sj(u8"山田,太郎"));
  sent.clear();
  w->Button32->Click();
  loop.Advance(200);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1], "27m1,m2," + Sj(u8"山田，太郎") + ",m4,m5,m6,m7,m8,pc9");
  WriteFile(Utf8(u8"練習「名前」.pt4"), sent[1].substr(2) + "\r\n");
  for (const MemberSlot& member : talk2e->Members) member.Name->SetText("");
  F_DLL_main->ReadMemberNamesFile(Sj(u8"練習.pt4"));
  std::vector<std::string> names;
  for (const MemberSlot& member : talk2e->Members) names.push_back(member.Name->Text());
  EXPECT_EQ(names, (std::vector<std::string>{"m1", "m2", Sj(u8"山田，太郎"), "m4", "m5", "m6", "m7", "m8"}));
}

TEST_F(SpeechPracticePageTest, NoOperationModeSendsNoSettingsCommand) {
  w->BuildPracticeSettingsCommand();
  ASSERT_EQ(Dialogs(), 1);
  EXPECT_EQ(dialogs.Records[0].Text, Sj(u8"「動作モード」のラジオボタンが入っていません。"));
  loop.RunPending();
  EXPECT_TRUE(sent.empty());
}

}  // namespace
