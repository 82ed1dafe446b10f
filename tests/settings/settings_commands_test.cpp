// The command keys of a settings text on the simulated LAN: the blocks they
// send to the partner, the files they save and load in the program folder,
// and the names they refuse.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/settings_text.h"
#include "main_window/cover_1st.h"
#include "main_window/talk2e.h"
#include "platform/forms/forms.h"
#include "platform/graphics/bitmap.h"
#include "platform/text/cp932.h"
#include "settings/settei_soushin.h"
#include "side_channels/pad_input.h"
#include "tests/settings/settings_file_lines.h"
#include "tests/settings/settings_partner.h"
#include "tests/support/app_fixture.h"
#include "tests/support/oversized_picture.h"

namespace {

using hanaso_test::kPartnerIP;
using hanaso_test::SettingsBlock;
using hanaso_test::Sj;

// Drives the command keys by putting a text into Memo5, calling ApplySettingsLines and then
// checking what came of it: datagrams recorded by the simulated LAN, the message log, the controls
// and the files in the program folder. The fixture names a linked partner before each test,
// because replies and notices go out only while PartnerLinkFlag is set. The table tests run their
// rows against one running application, so what one row leaves behind is there for the next, and
// both the LAN record and the log keep growing unless a test clears or counts them.
std::u8string U8(const std::string& ascii) { return std::u8string(ascii.begin(), ascii.end()); }

class SettingsCommandTest : public hanaso_test::AppFixture {
protected:
  // Start() has to come first, since the lines after it use talk2e's controls. The LAN record is
  // cleared last, so nothing sent during start-up or set-up can pass for a reply.
  void SetUp() override {
    Start();
    talk2e->Edit30->SetText("PC-A");
    talk2e->PartnerSlot = 1;
    talk2e->PartnerAddress = kPartnerIP;
    talk2e->PartnerLinkFlag = true;
    lan.ClearSent();
  }

  // Replaces the whole of Memo5, so commands of an earlier call do not run again. The header takes
  // the first line, so one command makes a text of two lines.
  void Apply(const std::vector<std::string>& lines) {
    std::vector<std::string> text{SettingsHeader()};
    text.insert(text.end(), lines.begin(), lines.end());
    talk2e->Memo5->Lines().Assign(text);
    talk2e->ApplySettingsLines();
  }

  // What reached the partner's monitor port, in order.
  std::vector<std::string> SentToPartner() const {
    std::vector<std::string> sent;
    // Datagrams to another address or port are left out, so an empty result says only that this
    // partner got nothing.
    for (const auto& datagram : lan.Sent())
      if (datagram.ToIP == kPartnerIP && datagram.ToPort == talk2e->MonitorPort) sent.push_back(datagram.Data);
    return sent;
  }


  // The notice is itself a settings text: its one line carries key 603, which on the receiving
  // side writes the message into the log, as the first row of CommandsTakeEffectOnce shows.
  static std::vector<std::string> MissingFileNotice() {
    return SettingsBlock({u8"$set$603:指定されたファイルが無い:ビットマップ背景読み込み時のエラー"});
  }

  // Bytes after the last CR LF are not returned, so a file whose last line is not ended comes back
  // one line short.
  std::vector<std::string> FileLines(const std::string& name) const {
    return hanaso_test::CrLfLines(FolderPath() / name);
  }

  // The header is added here, so callers pass only the key lines, in UTF-8; they are stored as
  // Shift-JIS.
  void WriteSettingsFile(const std::string& name, const std::vector<std::u8string>& lines) const {
    std::string bytes = SettingsHeader() + "\r\n";
    for (const std::u8string& line : lines) bytes += Sj(line) + "\r\n";
    WriteFile(name, bytes);
  }
};

// The expected block is a function because it runs after the commands: font size and line pitch
// are then read as the window has them at that moment.
struct BlockCase {
  const char* name;
  std::vector<std::string> lines;
  std::function<std::vector<std::string>()> expected;
};

TEST_F(SettingsCommandTest, RepliesAndNoticesGoToThePartnerAsBlocks) {
  // Left, top, width and height all differ, so a mixed-up key shows: 11 must come back as key 003,
  // 22 as 002, 700 as 001 and 500 as 000.
  talk2e->SetBounds(11, 22, 700, 500);
  talk2e->Edit8->SetText("5");
  talk2e->Edit_sub_20->SetText("30");
  const auto size = [] { return U8(std::to_string(talk2e->RichEdit2->Font().Size)); };
  const auto pitch = [] { return U8(talk2e->Edit12->Text()); };
  // The value must be exactly "true": "TRUE", "on" and an empty value send no datagram at all. An
  // empty file name is likewise passed over in silence and does not count as a missing file.
  const std::vector<BlockCase> cases = {
      {"line geometry", {"607:true"},
       [&] {
         return SettingsBlock({u8"$set$001:700:メインウィンドの幅", u8"$set$004:5:マニュアル調整の表示行数",
                       u8"$set$009:" + size() + u8":表示部のフォントサイズ",
                       u8"$set$822:30:１行の桁数(822)", u8"$set$608:true:行数から行間を調整するのボタン"});
       }},
      {"window geometry", {"609:true"},
       [&] {
         return SettingsBlock({u8"$set$000:500:ウィンドウの高さ", u8"$set$001:700:メインウィンドの幅",
                       u8"$set$002:22:メインウィンドの縦位置", u8"$set$003:11:メインウィンドの横位置",
                       u8"$set$004:5:マニュアル調整の表示行数",
                       u8"$set$005:" + pitch() + u8":マニュアル調整の行間",
                       u8"$set$009:" + size() + u8":表示部のフォントサイズ"});
       }},
      {"line spacing", {"610:true"},
       [&] { return SettingsBlock({u8"$set$611:" + pitch() + u8":マニュアル調整の行間"}); }},
      {"only true asks", {"607:TRUE", "609:on", "610:"}, [] { return std::vector<std::string>{}; }},
      {"missing settings file", {"617:none.dp9"}, MissingFileNotice},
      {"missing picture", {"602:none.bmp"}, MissingFileNotice},
      {"missing cover file", {"618:none.html"}, MissingFileNotice},
      {"cover picture key", {"00271:none.bmp:c"}, MissingFileNotice},
      {"empty names", {"615:", "617:"}, [] { return std::vector<std::string>{}; }},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the comparison would also see the blocks of the rows before.
    lan.ClearSent();
    Apply(c.lines);
    EXPECT_EQ(SentToPartner(), c.expected());
  }
}

// A picture larger than any is refused by its size, with the size; the
// background stays.
TEST_F(SettingsCommandTest, ABackgroundPictureLargerThanAnyIsRefusedByItsSize) {
  hanaso_test::WriteOversizedPicture(FolderPath() / "huge.jpg");
  const gfx::Bitmap before = talk2e->Image3->Picture();
  Apply({"602:huge.jpg"});
  EXPECT_EQ(LogCount(hanaso_test::OversizedPictureNotice("画ファイル", "huge.jpg")), 1);
  // The size notice stands in place of the general "could not be read" notice, so one refusal is
  // not reported twice.
  EXPECT_EQ(LogCount(u8"を読み込めませんでした"), 0);
  EXPECT_EQ(talk2e->Image3->Picture().Pixels(), before.Pixels());
}

TEST_F(SettingsCommandTest, WithoutAPartnerRepliesSendNothingAndLeaveTheText) {
  talk2e->PartnerLinkFlag = false;
  Apply({"607:true"});
  EXPECT_TRUE(SentToPartner().empty());
  // The header and the one command are still there, 1 + 1 = 2.
  EXPECT_EQ(talk2e->Memo5->Lines().Count(), 2);
}

TEST_F(SettingsCommandTest, LinesAfterACommandThatEmptiesTheTextStillApply) {
  // 00039 stands right after the 607 reply and 00031 right after the failed load, so each takes
  // effect only if the run does not depend on what those commands leave in Memo5.
  Apply({"607:true", Sj(u8"00039:after:発言者名"), "617:none.dp9", "00031:22:c"});
  EXPECT_EQ(talk2e->Edit31->Text(), "after");
  EXPECT_EQ(talk2e->Edit10->Text(), "22");
}

TEST_F(SettingsCommandTest, TheGeometryButtonAsksThePartnerAndStopsTheAutomaticFit) {
  talk2e->CheckBox67->SetChecked(true);
  talk2e->Button18->Click();
  // The button sends the same 607:true that the "line geometry" row answers, so here the partner
  // is the one asked for its sizes.
  EXPECT_EQ(SentToPartner(), SettingsBlock({u8"$set$607:true:ウィンドの大きさなど送れの指示"}));
  EXPECT_FALSE(talk2e->CheckBox67->Checked());

  // With no partner the click ends in a log message and sends nothing.
  talk2e->PartnerLinkFlag = false;
  lan.ClearSent();
  talk2e->Button18->Click();
  EXPECT_TRUE(SentToPartner().empty());
  EXPECT_TRUE(LogContains(u8"パートナーが指名されていません。"));
}

struct EffectCase {
  const char* name;
  std::vector<std::string> lines;
  std::function<bool()> holds;
};

TEST_F(SettingsCommandTest, CommandsTakeEffectOnce) {
  const std::vector<EffectCase> cases = {
      {"notice from the partner", {Sj(u8"603:指定されたファイルが無い:c")},
       [this] { return LogContains(u8"指定されたファイルが無い"); }},
      {"background on", {"605:true"}, [] { return talk2e->CheckBox_9s_15->Checked(); }},
      {"background toggled", {"604:x"}, [] { return !talk2e->CheckBox_9s_15->Checked(); }},
      {"display in front", {"606:true"}, [] { return talk2e->CheckBox_9s_19->Checked(); }},
      {"partner's spacing", {"611:42"}, [] { return Fsettei_soushin->Edit14->Text() == "42"; }},
      {"scroll step at least 1", {"620:0"},
       [] { return talk2e->Edit9->Text() == "1" && talk2e->Scroll.BaseScrollStep == 1; }},
      {"scroll step", {"620:3"},
       [] { return talk2e->Scroll.BaseScrollStep == 3 && !talk2e->Scroll.ScrollAccelerated; }},
      {"hold", {"624:true"}, [] { return talk2e->ScrollHold; }},
      {"release", {"625:true"}, [] { return !talk2e->ScrollHold && !talk2e->ScrollHoldPending; }},
      {"pen colour from afar", {"623:2"}, [] { return Fpad_input->RadioButton2->Checked(); }},
      {"pen width that ticks nothing", {"622:3"}, [] { return !talk2e->PadRemoteSelect; }},
      {"pen colour that ticks nothing", {"623:9"}, [] { return !talk2e->PadRemoteSelect; }},
      {"cover address", {"618:*a.jp:8080/x:c"}, [] { return talk2e->Edit_9s_16->Text() == "http://a.jp:8080/x"; }},
      {"cover address alone", {"618:*"}, [] { return talk2e->Edit_9s_16->Text() == "http://"; }},
  };
  for (const EffectCase& c : cases) {
    SCOPED_TRACE(c.name);
    Apply(c.lines);
    EXPECT_TRUE(c.holds());
  }
}

TEST_F(SettingsCommandTest, FunctionKeysFromAfarActOnlyWhileTheDisplayPageShows) {
  struct Case {
    const char* line;
    bool displayPage;
    const char* lines;  // Edit8 afterwards: "6" when worked out from the height
    int stage;
    const char* step;
  };
  // Each row starts with 4 lines, stage 1 and step 6, so "4", 1, "6" means that nothing happened.
  // 600 puts the step back to the base of 3 on either page but works out the lines only on the
  // display page. 613 ends stage 1 and restores the step, and 614 works out the lines and leaves
  // the step alone, both on the display page only.
  const std::vector<Case> cases = {
      {"600:true", true, "6", 1, "3"},  {"600:true", false, "4", 1, "3"}, {"613:true", true, "4", 0, "3"},
      {"613:true", false, "4", 1, "6"}, {"614:true", true, "6", 1, "6"},  {"614:on", true, "4", 1, "6"},
      {"614:true", false, "4", 1, "6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + (c.displayPage ? " on the display page" : " on another page"));
    talk2e->PageControl1->SetActivePage(c.displayPage ? talk2e->TabSheet1 : talk2e->partner);
    talk2e->CheckBox67->SetChecked(false);  // no fit from the font in between
    talk2e->SetHeight(480);
    gfx::Font font = talk2e->RichEdit2->Font();
    font.Size = 36;
    talk2e->RichEdit2->SetFont(font);
    talk2e->Edit8->SetText("4");
    // The shown step differs from the base step set next, so a return to the base can be seen as 6
    // becoming 3.
    talk2e->Edit9->SetText("6");
    talk2e->Scroll.BaseScrollStep = 3;
    talk2e->Scroll.ScrollAccelerated = true;
    talk2e->WordProcessorStage = 1;

    Apply({c.line});

    EXPECT_EQ(talk2e->Edit8->Text(), c.lines);
    EXPECT_EQ(talk2e->WordProcessorStage, c.stage);
    EXPECT_EQ(talk2e->Edit9->Text(), c.step);
  }
}

TEST_F(SettingsCommandTest, F1FromAfarTogglesTheFramelessScreen) {
  talk2e->PageControl1->SetActivePage(talk2e->TabSheet1);
  // "true" acts as a key press and not as a state to set: sending the same line again brings the
  // frame back.
  Apply({"612:true"});
  EXPECT_FALSE(talk2e->PageControl1->Visible());
  EXPECT_TRUE(talk2e->SecondSurfaceActive);
  Apply({"612:true"});
  EXPECT_TRUE(talk2e->PageControl1->Visible());
}

TEST_F(SettingsCommandTest, SaveAndStartupSaveWriteTheOwnSettingsEndingWithTheName) {
  // With a channel other than the first, the start-up button adds channel and team lines. The
  // files saved by 615 and 616 are expected to have nothing but the name line after the keys.
  talk2e->ComboBox2->SetItemIndex(2);
  talk2e->Memo5->Lines().Clear();
  talk2e->WriteSettingsLines();
  // Copied out now, because each Apply below replaces Memo5.
  std::vector<std::string> expected = talk2e->Memo5->Lines().Lines();
  expected.push_back(Sj(u8"00166:PC-A:自分のパソコンのホスト名（最後に書く）"));
  // The trail byte of "表" is a backslash: the name is still a plain one.
  const std::vector<std::pair<std::u8string, std::string>> cases = {
      {u8"615:x.dp9", "x.dp9"}, {u8"615:表示全般設定.dp9", "表示全般設定.dp9"}, {u8"616:true", "自動読込表示設定.dp9"}};
  for (const auto& [command, file] : cases) {
    SCOPED_TRACE(file);
    Apply({Sj(command)});
    EXPECT_EQ(FileLines(file), expected);
  }
}

// A load inside a start-up pass leaves the pass quiet to its end.
TEST_F(SettingsCommandTest, LoadAppliesTheFileAndTheLinesAfterItAndGivesTheStartFlagBack) {
  WriteSettingsFile("x.dp9", {u8"00039:from file:発言者名"});
  // The flag starts lowered, so a load that simply raised it when done, instead of giving back the
  // value it found, would fail here.
  talk2e->StartupComplete = false;
  Apply({"617:x.dp9", "00031:22:c"});
  EXPECT_EQ(talk2e->Edit31->Text(), "from file");
  EXPECT_EQ(talk2e->Edit10->Text(), "22");
  EXPECT_FALSE(talk2e->StartupComplete);
}

TEST_F(SettingsCommandTest, AFileThatLoadsItselfIsAppliedOnce) {
  // The 603 line serves as a counter: it logs "applied" each time the file is applied, and the 617
  // line after it would otherwise load the file again without end.
  WriteSettingsFile("self.dp9", {u8"603:applied:c", u8"617:self.dp9"});
  Apply({"617:self.dp9"});
  EXPECT_EQ(LogCount(std::string_view("applied")), 1);
  EXPECT_TRUE(talk2e->StartupComplete);
}

TEST_F(SettingsCommandTest, NamesOutsideTheProgramFolderAreRefusedAndTouchNothing) {
  // A file of this name exists inside the folder, so cutting a path down to its last part would
  // find it. The whole name has to be refused instead.
  WriteFile("x.dp9", SettingsHeader() + "\r\n");
  // Both kinds of slash, an absolute path, ".." alone and even a subfolder of the program folder
  // are refused, for saves, loads, pictures and covers alike.
  const std::vector<std::string> commands = {"615:../../x.dp9", "617:/etc/passwd", "615:a\\b.dp9",
                                             "617:sub/x.dp9",   "602:../p.bmp",    "618:..",
                                             "00417:/etc/p.bmp:c"};
  const auto entries = [this] {
    // Paths are gathered, not contents, so the comparison shows files and folders made or removed.
    std::vector<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FolderPath()))
      names.push_back(entry.path());
    return names;
  };
  const std::vector<std::filesystem::path> before = entries();
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    const int refusals = LogCount(u8"はプログラムのフォルダの外を指すので使えません。");
    lan.ClearSent();
    Apply({command});
    EXPECT_EQ(LogCount(u8"はプログラムのフォルダの外を指すので使えません。"), refusals + 1);
    // A refused name is not reported to the partner, unlike a plain name whose file is missing.
    EXPECT_TRUE(SentToPartner().empty());
  }
  EXPECT_EQ(entries(), before);
  // This path lies above the program folder, where the listing does not reach.
  EXPECT_FALSE(std::filesystem::exists(FolderPath() / "../../x.dp9"));
}

}  // namespace

TEST_F(SettingsCommandTest, SaveFromAfarWritesOnlySettingsFiles) {
  const std::string memo = Sj(u8"F1のメモ\r\n");
  // The memo exists beforehand, so a save accepted under its name would overwrite it; its bytes
  // are compared at the end.
  WriteFile("Fキーメモ.txt", memo);
  // The name has to end in the extension, dot included: "x.dp9.txt" has it in the middle, "dp9"
  // lacks the dot and "x.dp" is one character short.
  for (const std::u8string& name : {u8"Fキーメモ.txt", u8"x.dp9.txt", u8"dp9", u8"x.dp"}) {
    SCOPED_TRACE(std::string(name.begin(), name.end()));
    const int refusals = LogCount(u8"は設定ファイル（.dp9か.dpk）の名前ではないので、設定を保存しませんでした。");
    Apply({Sj(u8"615:" + name + u8":c")});
    EXPECT_EQ(LogCount(u8"は設定ファイル（.dp9か.dpk）の名前ではないので、設定を保存しませんでした。"),
              refusals + 1);
  }
  EXPECT_TRUE(hanaso_test::ReadBytes(FolderPath() / "Fキーメモ.txt") == memo);
  EXPECT_FALSE(std::filesystem::exists(FolderPath() / "x.dp9.txt"));
  Apply({"615:y.dpk:c"});
  EXPECT_EQ(FileLines("y.dpk").front(), SettingsHeader());
}

TEST_F(SettingsCommandTest, CoverRefreshRedrawsThePictureCoverOnlyWhileItIsTicked) {
  const auto paint = [](gfx::Color colour) {
    gfx::Bitmap& picture = talk2e->Image7->Picture();
    picture.SetSize(2, 2);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) picture.SetPixel(x, y, colour);
  };
  // Pixel (5, 5) lies outside the 2 by 2 picture that paint makes, so the cover must have drawn it
  // over a larger area.
  const auto shown = [] { return Fcover_1st->Image1->Picture().Pixel(5, 5); };
  paint(gfx::RGB(0, 0, 255));
  talk2e->CheckBox_9s_31->SetChecked(true);
  ASSERT_EQ(shown(), gfx::RGB(0, 0, 255));
  paint(gfx::RGB(255, 0, 0));
  Apply({"626:true:c"});
  EXPECT_EQ(shown(), gfx::RGB(255, 0, 0));

  // Green must not reach the cover: first the box is ticked but the value is not "true", then the
  // value is right but the box is not ticked. Red stays both times.
  paint(gfx::RGB(0, 255, 0));
  Apply({"626:on:c"});
  EXPECT_EQ(shown(), gfx::RGB(255, 0, 0));
  talk2e->CheckBox_9s_31->SetChecked(false);
  Apply({"626:true:c"});
  EXPECT_EQ(shown(), gfx::RGB(255, 0, 0));
}

TEST_F(SettingsCommandTest, F1FromAfarGivesTheKeyFieldTheFocusUnlessTheSecondMonitorShowsTheCaptions) {
  struct Case {
    const char* name;
    int layout;
    bool secondMonitor;
    bool focused, notice;
  };
  // Layout 2 hides the key field, so trying to focus it gives the notice; with the second monitor
  // ticked no focus is tried, hence neither focus nor notice.
  const std::vector<Case> cases = {
      {"display only", 0, false, true, false},
      {"a typist's layout with the captions on the second monitor", 2, true, false, false},
      {"a typist's layout hides the key field", 2, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Apply({"00011:" + std::to_string(c.layout) + ":c"});
    talk2e->CheckBox_9s_38->SetChecked(c.secondMonitor);
    talk2e->PageControl1->SetActivePage(talk2e->TabSheet1);
    // With no control focused beforehand, a focused Edit77 can only be the work of the command.
    forms::App()->SetFocusedControl(nullptr);
    const int notices = LogCount(u8"【case 612】SetFocusエラー。F1キーが効かなくなった可能性あり。");
    Apply({"612:true:c"});
    EXPECT_EQ(talk2e->Edit77->Focused(), c.focused);
    EXPECT_EQ(LogCount(u8"【case 612】SetFocusエラー。F1キーが効かなくなった可能性あり。") - notices, c.notice);
    // The second press brings the frame back. Were it still hidden, the next row would toggle the
    // wrong way, so the test stops there.
    Apply({"612:true:c"});
    ASSERT_TRUE(talk2e->PageControl1->Visible());
  }
  // A refused toggle moves no focus.
  Apply({"00011:0:c"});
  // Stage 1 makes 612 refuse. Layout 0 gave the field the focus in the first row, so its absence
  // here comes from the refusal.
  talk2e->WordProcessorStage = 1;
  forms::App()->SetFocusedControl(nullptr);
  Apply({"612:true:c"});
  EXPECT_FALSE(talk2e->Edit77->Focused());
  EXPECT_TRUE(talk2e->PageControl1->Visible());
}

// These addresses contain slashes, which would get a file name refused. The scheme is recognised
// in any case, the address is kept as typed, and the closing ":c" is cut off.
TEST_F(SettingsCommandTest, CoverAddressesOfEitherWebSchemeInAnyCaseAreTaken) {
  for (const char* address : {"https://a.jp/x", "HTTPS://A.JP/x", "Http://a.jp:8080/x"}) {
    SCOPED_TRACE(address);
    lan.ClearSent();
    Apply({std::string("618:") + address + ":c"});
    EXPECT_EQ(talk2e->Edit_9s_16->Text(), address);
    EXPECT_TRUE(SentToPartner().empty());
  }
  EXPECT_EQ(LogCount(u8"はプログラムのフォルダの外を指すので使えません。"), 0);
}
