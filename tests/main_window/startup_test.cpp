#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "correction/kakunin.h"
#include "correction/shusei_moni.h"
#include "correction/teisei.h"
#include "external/dll_main.h"
#include "external/renshu.h"
#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "input/fkey_memo_9i.h"
#include "input/sub_input_9i.h"
#include "internet/ip_list.h"
#include "main_window/cover_1st.h"
#include "main_window/cover_2nd.h"
#include "main_window/msg_box.h"
#include "main_window/splash_9i.h"
#include "main_window/sub_disp.h"
#include "main_window/talk2e.h"
#include "main_window/udp_endpoint.h"
#include "main_window/wa_stop_moni.h"
#include "platform/text/cp932.h"
#include "preroll/genkou_mae.h"
#include "preroll/temp_mae_9i.h"
#include "preroll/temp_moni_9i.h"
#include "settings/settei_soushin.h"
#include "settings/settings_keys.h"
#include "side_channels/karaoke.h"
#include "side_channels/moni8_9i.h"
#include "side_channels/oshirase_9i.h"
#include "side_channels/pad_input.h"
#include "side_channels/renraku_9i.h"
#include "slide_editor/slide_editer.h"
#include "slide_player/slide_mae.h"
#include "slide_player/slide_mae_9s.h"
#include "tests/support/app_fixture.h"
#include "web_and_logs/log_viewer1.h"
#include "web_and_logs/log_viewer2.h"

namespace {

using hanaso_test::AppFixture;

// A start-up settings file: the header and the given key lines, CR LF.
std::string SettingsFile(std::initializer_list<std::u8string> lines) {
  std::string out = sj(u8"999:＜番号付き表示設定ファイル２＞") + "\r\n";
  for (const auto& line : lines) out += hanaso_test::Sj(line) + "\r\n";
  return out;
}

const char8_t* const kNotFound = u8"「自動読込表示設定.dp9」ファイルが見つからないので";
const char8_t* const kMismatch = u8"自動読込設定ファイルを保存したバージョンとこのHanasoのバージョンが同じでない";
const char8_t* const kNoVersion = u8"「自動読込表示設定.dp9」ファイルからバージョンを読み取れないので";

class StartupTest : public AppFixture {};

// The global reference of each window, by the name it is created under.
struct WindowReference {
  const char* name;
  forms::Form* (*form)();
};

#define WINDOW(ref) WindowReference{#ref, []() -> forms::Form* { return ref; }}
const WindowReference kWindowsInOrder[] = {
    WINDOW(Fsplash_9i),     WINDOW(talk2e),        WINDOW(Frenraku_9i),   WINDOW(Ftemp_mae_9i),
    WINDOW(Foshirase_9i),   WINDOW(Fmoni8_9i),     WINDOW(Ffkey_memo_9i), WINDOW(Fwa_stop_moni),
    WINDOW(Ftemp_moni_9i),  WINDOW(Fsub_input_9i), WINDOW(Fip_list),      WINDOW(Fkakunin),
    WINDOW(F_slide_mae),    WINDOW(Fshusei_moni),  WINDOW(F_teisei),      WINDOW(Fkaraoke),
    WINDOW(Fpad_input),     WINDOW(Fsub_disp),     WINDOW(Fsettei_soushin), WINDOW(F_slide_mae_9s),
    WINDOW(Fcover_2nd),     WINDOW(Fcover_1st),    WINDOW(Fgenkou_mae),   WINDOW(Ftabletennis2),
    WINDOW(Ftabletennis1),  WINDOW(F_slide_editer), WINDOW(Flog_viewer1), WINDOW(Flog_viewer2),
    WINDOW(F_msg_box),      WINDOW(F_renshu),      WINDOW(F_DLL_main),
};
#undef WINDOW

TEST_F(StartupTest, WindowsExistInOrderWithTheMainWindowFirst) {
  // Each window is made through Application::CreateForm, which sets its
  // reference before the creation handler runs (ApplicationTest); here the
  // order, and each reference naming its own window.
  Create();

  const std::vector<forms::Form*> windows = app->Forms();
  ASSERT_EQ(windows.size(), std::size(kWindowsInOrder));
  for (size_t k = 0; k < windows.size(); ++k) {
    EXPECT_EQ(windows[k]->Name(), kWindowsInOrder[k].name);
    EXPECT_EQ(windows[k], kWindowsInOrder[k].form()) << kWindowsInOrder[k].name;
  }
  EXPECT_EQ(app->MainForm(), talk2e);

  EXPECT_TRUE(Fsplash_9i->Visible());
  EXPECT_FALSE(talk2e->PageControl1->Visible());
  EXPECT_EQ(talk2e->Edit35->Text(), kOwnIP);
  EXPECT_EQ(talk2e->LiveSlotPrefix, "u");
  // The LAN's starting partner address, not an empty one; nothing goes there
  // before a partner is paired (PartnerSlot 0).
  EXPECT_EQ(talk2e->PartnerAddress, "192.168.10.10");
}

// Until the window shows the display surfaces reach past every edge of the
// screen, filled with the display background.
TEST_F(StartupTest, DisplaySurfacesCoverTheScreenAtCreation) {
  Create();
  const int width = forms::Screen().Width + 20, height = forms::Screen().Height + 20;
  for (forms::Image* image : {talk2e->Image1, talk2e->Image2}) {
    EXPECT_EQ(image->Width(), width) << image->Name();
    EXPECT_EQ(image->Height(), height) << image->Name();
    EXPECT_EQ(image->Picture().Width(), width) << image->Name();
    EXPECT_EQ(image->Picture().Pixel(width - 1, height - 1), talk2e->RichEdit2->Color()) << image->Name();
  }
}

// No resize follows the first show: once start-up is complete the rows fit
// the display panel at the display font's pitch, the newest line whole.
TEST_F(StartupTest, TheRowsFitTheDisplayPanelOnceStartUpIsComplete) {
  Start();
  ASSERT_TRUE(talk2e->CheckBox67->Checked());
  const int rows = talk2e->Scroll.VisibleLines, pitch = talk2e->Scroll.LinePitch;
  const int panel = talk2e->Panel6->Height();
  EXPECT_EQ(pitch, talk2e->RichEdit2->Font().Height()) << "the pitch of the display font";
  EXPECT_LE(rows * pitch, panel) << "the newest line is whole";
  EXPECT_GT((rows + 1) * pitch, panel) << "no row left empty under it";
  EXPECT_EQ(talk2e->Edit8->Text(), std::to_string(rows));
  EXPECT_EQ(talk2e->Scroll.VisibleLinesCopy, rows);
}

TEST_F(StartupTest, OptionHandlersStayQuietUntilTheDeferredStart) {
  Create();
  loop.Advance(4999);
  EXPECT_FALSE(talk2e->StartupComplete);
  EXPECT_FALSE(talk2e->MainWindowShown);
  loop.Advance(1);
  EXPECT_TRUE(talk2e->StartupComplete);
  EXPECT_TRUE(talk2e->MainWindowShown);
  EXPECT_TRUE(talk2e->PageControl1->Visible());
  EXPECT_TRUE(talk2e->Visible());
  EXPECT_FALSE(Fsplash_9i->Visible());
  EXPECT_EQ(talk2e->Timer2->Interval(), 0);
  EXPECT_EQ(talk2e->ProgramFolder, FolderSj());
  EXPECT_EQ(talk2e->Scroll.TickInterval, 30);
}

struct FolderCase {
  const char* name;
  bool root;  // the program lies in the root folder "/"
};

class ProgramFolderTest : public AppFixture, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(ProgramFolderTest, EndsWithOneSeparatorAndTheDialogsStartThere) {
  if (GetParam().root) SetProgramFileFolder("/");
  Start();
  const std::string folder = GetParam().root ? "/" : FolderSj();
  EXPECT_EQ(talk2e->ProgramFolder, folder);
  const std::string dialogFolder = GetParam().root ? "/" : folder.substr(0, folder.size() - 1);
  EXPECT_EQ(talk2e->OpenDialog1->InitialDir, dialogFolder);
  EXPECT_EQ(talk2e->SaveDialog1->InitialDir, dialogFolder);
}

INSTANTIATE_TEST_SUITE_P(Folders, ProgramFolderTest,
                         ::testing::Values(FolderCase{"Own", false}, FolderCase{"Root", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, MissingStartupFileSelectsBeginnerPresetAndExplainsInTheLogsFirstEntry) {
  ShowAllFunctions = false;
  Start();
  EXPECT_TRUE(talk2e->RadioButton14->Checked());
  EXPECT_TRUE(F_msg_box->Visible());
  EXPECT_EQ(F_msg_box->Left(), 70);
  EXPECT_EQ(F_msg_box->Top(), 70);
  EXPECT_EQ(F_msg_box->Width(), 500);
  // The window's note ends with a separator; the first entry follows it.
  const std::vector<std::string>& log = F_msg_box->RichEdit1->Lines().Lines();
  const auto noteEnd = std::find(log.begin(), log.end(), "-------------------");
  ASSERT_GE(log.end() - noteEnd, 4);
  EXPECT_EQ(noteEnd[1], "-------------------");
  EXPECT_EQ(noteEnd[2], "9:05:12");
  EXPECT_EQ(noteEnd[3].find(sj(kNotFound)), 0u) << "the notice is the first entry, no empty one before it";
  EXPECT_EQ(sj(u8"読み込み無し"), talk2e->Label67->Caption());
}

struct VersionCase {
  const char* name;
  std::u8string key834;  // empty: the file has no key 834
  bool noVersion, mismatch;
};

class VersionNoticeTest : public AppFixture, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionNoticeTest, ComparesTheSavedVersionMark) {
  const VersionCase& c = GetParam();
  WriteFile("自動読込表示設定.dp9", c.key834.empty() ? SettingsFile({u8"00001:x:y"}) : SettingsFile({c.key834}));
  Start();
  EXPECT_FALSE(talk2e->RadioButton14->Checked());
  EXPECT_FALSE(LogContains(kNotFound));  // the file is there
  EXPECT_EQ(LogContains(kNoVersion), c.noVersion);
  EXPECT_EQ(LogContains(kMismatch), c.mismatch);
  EXPECT_EQ(F_msg_box->Visible(), c.noVersion || c.mismatch);
  EXPECT_EQ(talk2e->Label67->Caption(), sj(u8"自動読込表示設定.dp9"));
}

INSTANTIATE_TEST_SUITE_P(
    Marks, VersionNoticeTest,
    ::testing::Values(VersionCase{"Same", u8"00834:Hanaso1.0.0 (ctrl+d):c", false, false},
                      VersionCase{"SameMarkOtherSuffix", u8"00834:Hanaso1.0.0 【表示専用】:c", false, false},
                      VersionCase{"Other", u8"00834:Hanaso0.9.9 (ctrl+d):c", false, true},
                      VersionCase{"NoProductWord", u8"00834:Other1.0.0:c", true, false},
                      VersionCase{"NoKey", u8"", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The file is made when the case runs: the cases are built at every start
// of the test program, and one of them is ten megabytes.
struct BadFileCase {
  const char* name;
  std::string (*content)();
  const char8_t* notice;
};

class BadStartupFileTest : public AppFixture, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadStartupFileTest, StartsWithANoticeAndStartupComplete) {
  WriteFile("自動読込表示設定.dp9", GetParam().content());
  Start();
  EXPECT_TRUE(talk2e->StartupComplete);
  EXPECT_TRUE(talk2e->MainWindowShown);
  EXPECT_TRUE(LogContains(GetParam().notice)) << LogUtf8();
}

std::string Binary() {
  std::string bytes;
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 7919) & 0xFF);
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadStartupFileTest,
    ::testing::Values(
        BadFileCase{"Binary", Binary, u8"表示設定ファイルのバージョンが違います"},
        BadFileCase{"LineWithoutNumber", [] { return SettingsFile({u8"abc:1:x", u8"00834:Hanaso1.0.0:c"}); },
                    u8"設定の2行目は番号が読めないので読み飛ばしました。"},
        BadFileCase{"EmptyLineInside", [] { return SettingsFile({u8"", u8"00834:Hanaso1.0.0:c"}); },
                    u8"設定の2行目は番号が読めないので読み飛ばしました。"},
        BadFileCase{"TenMegabytes", [] { return std::string(10u << 20, 'a'); },
                    u8"ファイルが大きすぎるので読み込みません（10485760バイト、1048576バイトまで）："}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, LinesAfterABadLineAreStillApplied) {
  WriteFile("自動読込表示設定.dp9", SettingsFile({u8"abc", u8"00834:Hanaso0.1.0:c"}));
  Start();
  EXPECT_EQ(talk2e->SavedVersionText, "Hanaso0.1.0");
}

TEST_F(StartupTest, PcNameComesFromTheLast166LineOfTheProgramFolderFile) {
  WriteFile("自動読込表示設定.dp9", SettingsFile({u8"166:first:c", u8"00166:padded:c", u8"166:受付ＰＣ:c"}));
  Create();
  EXPECT_EQ(talk2e->Edit30->Text(), sj(u8"受付ＰＣ"));
}

TEST_F(StartupTest, UnreadableOwnAddressIsReportedAndStartupGoesOn) {
  WriteFile("自動読込表示設定.dp9", SettingsFile({u8"166:name-from-file:c"}));
  Create("");
  EXPECT_EQ(talk2e->Edit35->Text(), sj(u8"読込み失敗"));
  ASSERT_FALSE(dialogs.Records.empty());
  EXPECT_NE(text::ToUtf8(dialogs.Records.front().Text).find("ＩＰアドレスの読込に失敗しました。"), std::string::npos);
  EXPECT_NE(talk2e->Edit30->Text(), "name-from-file");
  EXPECT_TRUE(lan.Sent().empty()) << "no member search without an own address";
  EXPECT_EQ(talk2e->ListBox2->Items().Count(), 1);
  EXPECT_EQ(talk2e->ListBox2->Items()[0], sj(u8"0 またはDHCPサーバ"));

  AdvanceToDeferredStart();
  EXPECT_TRUE(talk2e->StartupComplete);
  EXPECT_EQ(talk2e->PageControl1->ActivePage(), talk2e->partner);
  EXPECT_TRUE(LogContains(u8"複数のＩＰアドレスが見つかりました。"));
}

TEST_F(StartupTest, SeveralOwnAddressesAskForAChoice) {
  Start("192.168.1.10,10.0.0.5");
  EXPECT_EQ(talk2e->Edit35->Text(), "192.168.1.10");
  EXPECT_EQ(talk2e->ListBox2->Items().Count(), 2);
  EXPECT_EQ(talk2e->ListBox2->Color(), gfx::kRed);
  EXPECT_FALSE(talk2e->Button39->Visible());
  EXPECT_EQ(talk2e->PageControl1->ActivePage(), talk2e->partner);
}

TEST_F(StartupTest, FirstMemberSearchIsABroadcastOnTheSearchPort) {
  Create();
  loop.RunPending();
  const auto& sent = lan.Sent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].ToIP, "192.168.1.255");
  EXPECT_EQ(sent[0].ToPort, 6718);
  EXPECT_EQ(sent[0].Data, "$UPP1$");
  EXPECT_EQ(sent[1].ToPort, 6722);
  EXPECT_EQ(sent[1].FromPort, 6722);
  EXPECT_EQ(sent[1].Data, "192.168.1.10," + talk2e->Edit30->Text() + ",Req,1");
  // The broadcast probe comes round to this PC's own search port, which
  // answers it as it answers any other.
  EXPECT_EQ(sent[2].ToIP, "192.168.1.10");
  EXPECT_EQ(sent[2].ToPort, 6718);
  EXPECT_EQ(sent[2].Data, "$UPP2$");
}

TEST_F(StartupTest, SearchWithoutAValidOwnAddressSendsNothingAndSaysWhy) {
  Start("");
  lan.ClearSent();
  talk2e->SearchMembers();
  EXPECT_TRUE(lan.Sent().empty());
  EXPECT_TRUE(LogContains(u8"自分のＩＰアドレスが間違っています。"));
}

struct SearchFaultCase {
  const char* name;
  uint16_t failingPort;
  bool started;           // the search runs after the deferred start
  const char8_t* notice;  // nullptr: nothing is reported
  size_t requestsSent;
};

const char8_t* const kProbeFailed = u8"【通信エラー】通常Broadcast。";
const char8_t* const kRequestFailed = u8"【通信エラー】【2】LANケーブルが外れたりルータが切れた可能性あり。";

class MemberSearchFaultTest : public AppFixture, public ::testing::WithParamInterface<SearchFaultCase> {};

TEST_P(MemberSearchFaultTest, BroadcastFailuresAreReportedOnlyAfterStartup) {
  const SearchFaultCase& c = GetParam();
  hanaso_test::FaultyLan faulty(lan);
  faulty.failingSendPort = c.failingPort;
  net::SetBackend(&faulty);
  Create();
  if (c.started) {
    AdvanceToDeferredStart();
    lan.ClearSent();
    talk2e->SearchMembers();
  }
  size_t requests = 0;
  for (const auto& d : lan.Sent()) requests += d.ToPort == 6722 ? 1 : 0;
  EXPECT_EQ(requests, c.requestsSent);
  if (c.notice)
    EXPECT_TRUE(LogContains(c.notice)) << LogUtf8();
  else
    EXPECT_FALSE(LogContains(u8"【通信エラー】")) << LogUtf8();
  app.reset();
  net::SetBackend(&lan);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, MemberSearchFaultTest,
    ::testing::Values(SearchFaultCase{"ProbeAtCreation", 6718, false, nullptr, 0},
                      SearchFaultCase{"RequestAtCreation", 6722, false, nullptr, 0},
                      SearchFaultCase{"ProbeLater", 6718, true, kProbeFailed, 0},
                      SearchFaultCase{"RequestLater", 6722, true, kRequestFailed, 0},
                      SearchFaultCase{"NoFault", 0, true, nullptr, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct PartnerRequestCase {
  bool member1, member2, expectRequest;
};

class FirstPartnerRequestTest : public AppFixture, public ::testing::WithParamInterface<PartnerRequestCase> {};

TEST_P(FirstPartnerRequestTest, GoesToMemberOneOnlyWhenMemberTwoIsOff) {
  Create();
  talk2e->Edit3->SetText("192.168.1.20");
  talk2e->CheckBox1->SetChecked(GetParam().member1);
  talk2e->CheckBox2->SetChecked(GetParam().member2);
  lan.ClearSent();
  AdvanceToDeferredStart();
  int requests = 0;
  for (const auto& d : lan.Sent()) {
    if (d.Data.find("Req-Partner") == std::string::npos) continue;
    ++requests;
    EXPECT_EQ(d.ToIP, "192.168.1.20");
    EXPECT_EQ(d.ToPort, 6719);
    EXPECT_EQ(d.FromPort, 6712);
    EXPECT_EQ(d.Data, "192.168.1.10,192.168.1.20," + talk2e->Edit30->Text() + ",Req-Partner,Req");
  }
  EXPECT_EQ(requests, GetParam().expectRequest ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Members, FirstPartnerRequestTest,
                         ::testing::Values(PartnerRequestCase{true, false, true}, PartnerRequestCase{true, true, false},
                                           PartnerRequestCase{false, false, false},
                                           PartnerRequestCase{false, true, false}),
                         [](const auto& info) {
                           return std::string(info.param.member1 ? "One" : "NoOne") +
                                  (info.param.member2 ? "Two" : "NoTwo");
                         });

TEST_F(StartupTest, AFailedFirstPartnerRequestIsReported) {
  hanaso_test::FaultyLan faulty(lan);
  faulty.failingSendPort = 6719;
  net::SetBackend(&faulty);
  Create();
  talk2e->Edit3->SetText("192.168.1.20");
  talk2e->CheckBox1->SetChecked(true);
  AdvanceToDeferredStart();
  EXPECT_TRUE(LogContains(u8"【通信エラー】【35b】LANケーブルが外れたりルータが切れた可能性あり。"));
  app.reset();
  net::SetBackend(&lan);
}

// Applying the start-up settings sets the option boxes through their own
// handlers, which say nothing then: no exclusion ("指定できません"), no
// explanation, no question. A file with every switch key on, one with every
// switch key off, and the pair 00818 and 00825 that posted its notice at
// every start; the file names this version, so that nothing else is said.
// The no-log modes (keys 999 and 1000) are left out: they rest this PC, and
// say so at start-up too.
enum class Switches { None, AllOn, AllOff, CorrectionSendAndUndoRedraw };

struct QuietStartupCase {
  const char* name;
  Switches switches;
};

class QuietStartupTest : public AppFixture, public ::testing::WithParamInterface<QuietStartupCase> {
protected:
  static bool IsNoLogKey(int key) { return key == 999 || key == 1000; }
  static std::string StartupFile(Switches switches) {
    std::string file = sj(u8"999:＜番号付き表示設定ファイル２＞") + "\r\n" + sj(u8"00834:Hanaso1.0.0 (ctrl+d):c") + "\r\n";
    for (const settings::SettingsKey& key : settings::SettingsKeys()) {
      if (key.form != settings::ValueForm::Switch || switches == Switches::None || IsNoLogKey(key.number)) continue;
      if (switches == Switches::CorrectionSendAndUndoRedraw && key.number != 818 && key.number != 825) continue;
      const std::string& value = switches == Switches::AllOff ? settings::SecondLiteral(key.literals)
                                                                : settings::FirstLiteral(key.literals);
      const std::string number = std::to_string(key.number);
      file += std::string(5 - number.size(), '0') + number + ":" + value + ":c\r\n";
    }
    return file;
  }
  // The lines of the message log's entries after the window's own note, in
  // UTF-8, each ended by a line break.
  static std::string LogEntryLines() {
    const std::string separator = "-------------------";
    const std::vector<std::string>& log = F_msg_box->RichEdit1->Lines().Lines();
    std::string lines;
    for (auto line = std::find(log.begin(), log.end(), separator) + 1; line < log.end(); ++line)
      if (*line == separator)
        ++line;  // and the entry's time
      else
        lines += text::ToUtf8(*line) + "\n";
    return lines;
  }
};

void PrintTo(const QuietStartupCase& c, std::ostream* out) { *out << c.name; }

TEST_P(QuietStartupTest, OptionHandlersSayNothingWhileTheStartupFileIsApplied) {
  WriteFile("自動読込表示設定.dp9", StartupFile(GetParam().switches));
  Start();
  const std::string logged = LogEntryLines();
  EXPECT_TRUE(logged.empty()) << logged;
  std::string asked;
  for (const auto& record : dialogs.Records) asked += text::ToUtf8(record.Text) + "\n";
  EXPECT_TRUE(asked.empty()) << asked;
}

INSTANTIATE_TEST_SUITE_P(
    Files, QuietStartupTest,
    ::testing::Values(QuietStartupCase{"OnlyTheVersion", Switches::None},
                      QuietStartupCase{"EverySwitchOn", Switches::AllOn},
                      QuietStartupCase{"EverySwitchOff", Switches::AllOff},
                      QuietStartupCase{"CorrectionSendAndUndoRedraw", Switches::CorrectionSendAndUndoRedraw}),
    [](const auto& info) { return std::string(info.param.name); });

class AutoSaveWarningTest : public AppFixture, public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(AutoSaveWarningTest, OnlyExactlyZeroMinutesWarns) {
  Create();
  talk2e->Edit92->SetText(GetParam().first);
  AdvanceToDeferredStart();
  EXPECT_EQ(LogContains(u8"０分が指定されているので自動保存しません。"), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Minutes, AutoSaveWarningTest,
                         ::testing::Values(std::pair{"0", true}, std::pair{"00", false}, std::pair{"", false},
                                           std::pair{"10", false}),
                         [](const auto& info) { return "Field" + std::to_string(info.index); });

TEST_F(StartupTest, ARefusedTickIntervalKeepsTheScrollRunning) {
  Create();
  talk2e->Edit11->SetText("abc");
  AdvanceToDeferredStart();
  EXPECT_EQ(talk2e->Scroll.TickInterval, 30);
}

TEST_F(StartupTest, SplashClosedEarlyStaysClosed) {
  Create();
  Fsplash_9i->Button1->Click();
  EXPECT_FALSE(Fsplash_9i->Visible());
  AdvanceToDeferredStart();
  EXPECT_FALSE(Fsplash_9i->Visible());
  EXPECT_TRUE(talk2e->Visible());
}

TEST(VersionMarkTest, TakesFiveWholeCharactersAfterTheProductWord) {
  EXPECT_EQ(VersionMark("Hanaso1.0.0 (ctrl+d)"), "1.0.0");
  EXPECT_EQ(VersionMark("xHanaso12"), "12");
  EXPECT_EQ(VersionMark("Other"), "");
  EXPECT_EQ(VersionMark(""), "");
  EXPECT_EQ(VersionMark(sj(u8"Hanaso版９．４．１")), sj(u8"版９．４．"));
}

}  // namespace

TEST_F(StartupTest, APartnerPairedBeforeTheDeferredStartKeepsTheCaptionsBase) {
  Create();
  talk2e->Members[0].Name->SetText("vm");
  talk2e->PartnerSlot = 1;
  talk2e->ShowPlainCaptions();
  EXPECT_EQ(talk2e->Caption(), MainCaption() + sj(u8"＜vm＞"));
  AdvanceToDeferredStart();
  talk2e->PartnerSlot = 1;
  talk2e->ShowPlainCaptions();
  EXPECT_EQ(talk2e->Caption(), MainCaption() + sj(u8"＜vm＞"));
  EXPECT_EQ(Fsub_input_9i->Caption(), sj(u8"サブ入力ウィンド(ctrl+i)＜vm＞"));

  // What a start-up file saved now keeps for the version check.
  talk2e->Memo5->Lines().Clear();
  talk2e->WriteSettingsLines();
  const std::vector<std::string> lines = talk2e->Memo5->Lines().Lines();
  const auto saved = std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("00834:"); });
  ASSERT_NE(saved, lines.end());
  EXPECT_TRUE(saved->starts_with("00834:" + MainCaption())) << *saved;
}

namespace {

// Another program holds ports: the log and standard error say so in one
// notice, naming the ports and what they carry in the user's words (a run
// that carries the same as one range), and do not blame the LAN cable. Where
// another copy of the program runs, they are its, and the notice gives the
// advice for two copies.
struct TakenPortsCase {
  bool anotherCopy;
  std::string whose;  // the rest of the notice's first line
};

class TakenPortsAtStartTest : public AppFixture, public testing::WithParamInterface<TakenPortsCase> {
protected:
  void TearDown() override { AnotherCopyRunning() = false; }
};

TEST_P(TakenPortsAtStartTest, AreNamedInOneNotice) {
  std::vector<std::unique_ptr<net::UdpServer>> others;
  for (uint16_t port : {6711, 6712, 6741, 6742, 6743}) {
    others.push_back(std::make_unique<net::UdpServer>(nullptr, "other"));
    others.back()->DefaultPort = port;
    others.back()->SetActive(true);
  }
  AnotherCopyRunning() = GetParam().anotherCopy;
  testing::internal::CaptureStderr();
  Start();
  const std::string stderrText = testing::internal::GetCapturedStderr();
  const std::string notice =
      "【通信エラー】ポート6711（字幕の表示）、6712（パートナーのモニターと設定）、6741～6743（ブリッジ）は" +
      GetParam().whose;
  EXPECT_EQ(LogCount(notice), 1) << LogUtf8();
  EXPECT_EQ(LogCount(u8"受信できません"), 1);
  EXPECT_EQ(LogCount(u8"既に起動してあるHanasoを１チャンネル以外を指定してください。"), GetParam().anotherCopy ? 1 : 0);
  EXPECT_EQ(LogCount(u8"IdUDPServer"), 0);
  EXPECT_EQ(LogCount(u8"LANケーブル"), 0);
  size_t onStderr = 0;
  for (size_t at = stderrText.find(notice); at != std::string::npos; at = stderrText.find(notice, at + 1)) ++onStderr;
  EXPECT_EQ(onStderr, 1u) << stderrText;
}

INSTANTIATE_TEST_SUITE_P(
    WhoseThePortsAre, TakenPortsAtStartTest,
    testing::Values(
        TakenPortsCase{false, "他のプログラムが使っているので受信できません。"
                              "そのプログラムを終了してからＨａｎａｓｏを起動し直してください。"},
        TakenPortsCase{true, "、もう一つ起動しているＨａｎａｓｏが使っているので受信できません。"}));

// A record's work file that a crashed run left becomes a text file of its
// own, named in a notice, and none of its lines joins this run's saves; one
// that a running copy of the program holds is left alone.
TEST_F(StartupTest, WorkFilesLeftByACrashedRunAreKeptAsTextFilesOfTheirOwn) {
  Create();
  const std::string crashed = "crashed run\r\n";
  WriteFile(text::ToUtf8(sj(u8"メッセージ")) + ".1.0.work", crashed);
  WriteFile(text::ToUtf8(sj(u8"表示の記録")) + ".2.0.work", crashed);
  const int held = open((FolderPath() / u8"表示の記録.2.0.work").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  AdvanceToDeferredStart();

  EXPECT_FALSE(std::filesystem::exists(FolderPath() / u8"メッセージ.1.0.work"));
  const std::string kept = FolderSj() + "2026_12_12-9_05_12" + sj(u8"メッセージ（前回終了時の未保存分）.txt");
  text::Strings keptLines;
  ASSERT_TRUE(keptLines.LoadFromFile(kept));
  EXPECT_EQ(keptLines.Lines(), std::vector<std::string>{"crashed run"});
  EXPECT_NE(LogUtf8().find(text::ToUtf8(sj(u8"前回の終了時に保存されなかったメッセージの行を「") + kept)),
            std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(FolderPath() / u8"表示の記録.2.0.work"));
  close(held);

  F_msg_box->CheckBox2->SetChecked(true);
  talk2e->Close();
  text::Strings saved;
  ASSERT_TRUE(saved.LoadFromFile(talk2e->DatedFileName(sj(u8"メッセージ.txt"))));
  EXPECT_EQ(std::ranges::find(saved.Lines(), "crashed run"), saved.Lines().end());
}

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// A save cut short by a kill leaves its hidden temporary beside the file it
// was to replace: the next start removes those of ended runs, in the program
// folder and, for the exit saves' names, in the work files' folder. One that
// a running program writes, one held locked, another program's and any other
// name stay.
TEST_F(StartupTest, TemporariesOfSavesThatEndedRunsCutShortAreRemovedAtStart) {
  namespace fs = std::filesystem;
  const fs::path temporary = FolderPath() / "tmp";
  fs::create_directories(temporary);
  setenv("TMPDIR", temporary.c_str(), 1);
  struct TemporaryFolderBack {
    ~TemporaryFolderBack() { unsetenv("TMPDIR"); }
  } back;
  const std::string ended = std::to_string(EndedProcess()), running = std::to_string(getppid()),
                    own = std::to_string(getpid());
  const struct {
    fs::path path;
    bool removed;
  } planted[] = {
      {FolderPath() / (".自動読込表示設定.dp9." + ended + ".0.tmp"), true},
      {FolderPath() / (".2026_12_12-9_05_12.txt." + ended + ".3.tmp"), true},
      {FolderPath() / (".自動読込表示設定.dp9." + running + ".0.tmp"), false},
      {FolderPath() / (".mine.txt." + own + ".7.tmp"), false},  // held below, as a save in flight holds it
      {FolderPath() / (".x." + ended + ".tmp"), false},
      {temporary / (".2026_12_12-9_05_12メッセージ.txt." + ended + ".1.tmp"), true},
      {temporary / (".notes.txt." + ended + ".0.tmp"), false},
  };
  for (const auto& file : planted) std::ofstream(file.path, std::ios::binary) << std::string(4096, 'p');
  const int held = open(planted[3].path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  Create();
  close(held);
  for (const auto& file : planted) EXPECT_EQ(fs::exists(file.path), !file.removed) << file.path;
  EXPECT_TRUE(LogContains(u8"前回、途中で終わった保存の一時ファイル 3 個（12 KB）を消しました。")) << LogUtf8();
}

}  // namespace
