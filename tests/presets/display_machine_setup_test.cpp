/*
 * Checks the timed set-up that the display-only edition goes through after its start. A test
 * creates the windows, ticks CheckBox127 and scripts the answer to the connection question before
 * the deferred start, then moves the loop's clock so that SetupStep climbs to 21 and the timer
 * stops. The answer "no" takes the LAN path and "yes" the path through the relay library. What
 * each path leaves is read from the windows, the message log and the recorded dialogs.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "tests/support/app_fixture.h"
#include "test_folders.h"

namespace {

using hanaso_test::AppFixture;
using hanaso_test::Sj;

// Loop time of one set-up step: the tests advance by multiples of it, so 21 steps are 10500 ms.
constexpr int kStepMs = 500;
// Has to match the dialog to the last character, because both users of this text compare it as a
// whole.
constexpr const char8_t* kQuestion = u8"Tarvikを起動しますか?　(「いいえ」はVPN、または、LAN)";

class DisplayMachineSetupTest : public AppFixture {
protected:
  // Set in the constructor, so it holds before a test body creates the windows.
  DisplayMachineSetupTest() { ShowAllFunctions = false; }
  // The display-only edition, started with the given answer to the
  // connection question, run up to the given step.
  void StartDisplayOnly(const char* answer, int steps, const std::string& ownAddresses = kOwnIP) {
    // The windows must exist before the box can be ticked, and both the tick and the answer must
    // be in place before the deferred start.
    Create(ownAddresses);
    talk2e->CheckBox127->SetChecked(true);
    dialogs.Answers = {answer};
    AdvanceToDeferredStart();
    loop.Advance(steps * kStepMs);
  }
  void InstallRelayPlugIn() const {
    // The macro and the file name are joined as literals, so the macro must end with its own path
    // separator. copy_file throws when the target exists, so one call per program folder is the
    // limit, made before the start that is to find the library.
    std::filesystem::copy_file(HANASO_TEST_PLUGINS "dll_tarvik.so", FolderPath() / "dll_tarvik.so");
  }
  bool Asked(const char8_t* text) const {
    // Compares the whole text in the encoding Sj gives; a part of a message does not count as
    // asked.
    for (const auto& record : dialogs.Records)
      if (record.Text == Sj(text)) return true;
    return false;
  }
};

TEST_F(DisplayMachineSetupTest, TheNormalEditionNeverRunsIt) {
  Start();
  // Thirty steps go well past the 21 of the display-only set-up, so a late start of it would show
  // here too.
  loop.Advance(30 * kStepMs);
  EXPECT_EQ(talk2e->SetupStep, 0);
  EXPECT_EQ(talk2e->Timer200->Interval(), 0);
  EXPECT_TRUE(talk2e->TabSheet9->TabVisible());
}

TEST_F(DisplayMachineSetupTest, TwentyOneStepsLeaveTheDisplayPagesAndStop) {
  StartDisplayOnly("no", 21);
  EXPECT_EQ(talk2e->SetupStep, 21);
  EXPECT_EQ(talk2e->Timer200->Interval(), 0);
  // Gathers captions in page order, so the comparison below checks the order of the visible tabs
  // as well as their choice.
  std::vector<std::string> remaining;
  for (forms::TabSheet* page : talk2e->PageControl1->Pages())
    if (page->TabVisible()) remaining.push_back(text::ToUtf8(page->Caption()));
  EXPECT_EQ(remaining, (std::vector<std::string>{"表示・入力", "補W1", "ﾊﾟｰﾄﾅｰ", "表示1", "表示3"}));
  EXPECT_EQ(talk2e->PageControl1->ActivePage(), talk2e->TabSheet1);
  EXPECT_FALSE(talk2e->Panel1->Visible());
  EXPECT_TRUE(talk2e->Edit77->Visible());
  EXPECT_TRUE(talk2e->Button65->Visible());
  EXPECT_TRUE(talk2e->CheckBox_9s_10->Checked());
  EXPECT_TRUE(Asked(kQuestion));
  for (const char* hidden : {"GroupBox27", "GroupBox87", "GroupBox13", "GroupBox34", "Label28", "GroupBox88", "Label61"}) {
    // A wrong name gives null, and the assertion then ends the test before the pointer is used.
    auto* control = dynamic_cast<forms::Control*>(talk2e->FindComponent(hidden));
    ASSERT_NE(control, nullptr) << hidden;
    EXPECT_FALSE(control->Visible()) << hidden;
  }
  // The LAN connection brings back what it needs of the team controls.
  for (const char* shown : {"GroupBox1", "GroupBox3", "Button47"})
    EXPECT_TRUE(dynamic_cast<forms::Control*>(talk2e->FindComponent(shown))->Visible()) << shown;

  // Ten more steps' worth of time must change nothing: the set-up ends at 21 instead of counting
  // on or starting over.
  loop.Advance(10 * kStepMs);
  EXPECT_EQ(talk2e->SetupStep, 21);
}

TEST_F(DisplayMachineSetupTest, StepTwelvePaintsWhiteOutlinedTextOnBlue) {
  // Stops one step short, so the colour check before and after the next advance pins the change to
  // step twelve.
  StartDisplayOnly("no", 11);
  EXPECT_NE(talk2e->RichEdit2->Color(), 16711680);
  loop.Advance(kStepMs);
  // 16711680 is 0xFF0000, the blue of the test's name, with blue in the highest of the three
  // bytes; 16777215 is 0xFFFFFF, white.
  EXPECT_EQ(talk2e->RichEdit2->Color(), 16711680);
  EXPECT_EQ(talk2e->RichEdit2->Font().Color, 16777215);
  EXPECT_EQ(talk2e->Image1->Canvas().Font.Color, 16777215);
  EXPECT_EQ(talk2e->Image1->Picture().Pixel(0, 0), 16711680);
  EXPECT_TRUE(talk2e->CheckBox_9s_9->Checked());
  EXPECT_TRUE(talk2e->CheckBox8->Checked());
  EXPECT_TRUE(talk2e->RadioButton13->Checked());
}

TEST_F(DisplayMachineSetupTest, TheStartUpFileWinsOverTheSetUpLook) {
  // Written before the start that reads it. Its entry 00010 gives the background 255, which must
  // still stand after step twelve would have painted 16711680.
  WriteFile("自動読込表示設定.dpk", Sj(u8"999:＜番号付き表示設定ファイル２＞\r\n00010:255:表示部の背景色\r\n"));
  StartDisplayOnly("no", 21);
  EXPECT_EQ(talk2e->RichEdit2->Color(), 255);
  EXPECT_EQ(text::ToUtf8(talk2e->Label67->Caption()), "自動読込表示設定.dpk");
}

TEST_F(DisplayMachineSetupTest, StepFifteenTicksTheAutomaticPunchQuietly) {
  StartDisplayOnly("no", 14);
  // Taken after step fourteen, so boxes from earlier steps do not count against step fifteen.
  const size_t dialogsBefore = dialogs.Records.size();
  loop.Advance(kStepMs);
  EXPECT_TRUE(talk2e->CheckBox118->Checked());
  EXPECT_TRUE(talk2e->StartupComplete);
  EXPECT_FALSE(talk2e->CheckBox22->Visible());
  EXPECT_EQ(dialogs.Records.size(), dialogsBefore);
}

TEST_F(DisplayMachineSetupTest, NoWithOneAddressConnectsOverTheLanWithoutNotice) {
  StartDisplayOnly("no", 21);
  EXPECT_EQ(text::ToUtf8(talk2e->partner->Caption()), "ﾊﾟｰﾄﾅｰ");
  EXPECT_TRUE(talk2e->CheckBox132->Checked());
  EXPECT_FALSE(F_DLL_main->Visible());
  EXPECT_TRUE(talk2e->Button47->Visible());
  EXPECT_FALSE(talk2e->Button36->Visible());
  EXPECT_FALSE(LogContains(u8"複数のＩＰアドレスが見つかりました。"));
}

TEST_F(DisplayMachineSetupTest, NoWithSeveralAddressesAsksForTheVpnAddress) {
  // Two addresses, separated by a comma, in place of the default argument; with more than one the
  // user has to choose, so the partner page comes to the front.
  StartDisplayOnly("no", 21, "192.168.1.10,10.8.0.2");
  EXPECT_TRUE(LogContains(u8"VPN側、または、LAN側に複数のＩＰアドレスが見つかりました。"));
  EXPECT_EQ(talk2e->ListBox2->Color(), 147965);
  EXPECT_EQ(talk2e->PageControl1->ActivePage(), talk2e->partner);
}

TEST_F(DisplayMachineSetupTest, YesStartsTheRelayCompanionFromTheProgramFolder) {
  InstallRelayPlugIn();
  StartDisplayOnly("yes", 21);
  EXPECT_EQ(text::ToUtf8(talk2e->partner->Caption()), "ﾊﾟｰﾄﾅｰ(暗号)");
  EXPECT_TRUE(talk2e->CheckBox133->Checked());
  EXPECT_EQ(F_DLL_main->WindowState(), forms::WindowState::Minimized);
  EXPECT_FALSE(F_DLL_main->Edit22->Visible());
  EXPECT_TRUE(LogContains(u8"この後、字幕を閲覧するために以下の2つの操作をお願いします。"));
  const std::string plugIn = (FolderPath() / "dll_tarvik.so").string();
  // RTLD_NOLOAD loads nothing: it gives a handle only when the library is already in the process,
  // so a non-null result proves that the program itself opened this file.
  void* library = dlopen(plugIn.c_str(), RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(library, nullptr);
  const auto shown = reinterpret_cast<const char* (*)()>(dlsym(library, "test_shown"));
  ASSERT_NE(shown, nullptr);
  // The no-log mode ticks "操作を連絡窓に送信", which tells the open relay to pass its messages on.
  EXPECT_STREQ(shown(), "new\nmessage_send\n");
  // Gives back the reference that the dlopen above added; the program's own stays.
  dlclose(library);
}

TEST_F(DisplayMachineSetupTest, YesWithoutTheRelayLibraryNamesItAndGoesOn) {
  // The plug-in is deliberately not copied first. The set-up must report that and still finish
  // with the same caption and tick as with the library.
  StartDisplayOnly("yes", 21);
  EXPECT_TRUE(Asked(u8"dll_tarvik.dllがありません"));
  EXPECT_EQ(text::ToUtf8(talk2e->partner->Caption()), "ﾊﾟｰﾄﾅｰ(暗号)");
  EXPECT_TRUE(talk2e->CheckBox133->Checked());
}

TEST_F(DisplayMachineSetupTest, TheConnectionClearsOnlyTheExternalToolsOptions) {
  // StartDisplayOnly is not used because the options below must be set between the creation and
  // the deferred start.
  Create();
  talk2e->CheckBox127->SetChecked(true);
  dialogs.Answers = {"no"};
  talk2e->Edit85->SetText("192.168.1.15");  // member slot 5 holds an address
  for (forms::CheckBox* box : {talk2e->CheckBox23, talk2e->CheckBox25, F_DLL_main->CheckBox23, F_DLL_main->CheckBox24,
                               F_DLL_main->CheckBox25})
    box->SetChecked(true);
  F_DLL_main->Edit22->SetText("x");
  // What the main window holds when the question comes, before the chosen
  // connection's own options act.
  bool autoEnter = false, slotFive = false;
  std::string bracket;
  // Samples the main window while the question is being recorded. The three variables start false
  // or empty, so the checks below also fail if the question never comes.
  dialogs.OnRecord = [&](const forms::ScriptedDialogs::Record& record) {
    if (record.Text != Sj(kQuestion)) return;
    autoEnter = talk2e->CheckBox23->Checked();
    slotFive = talk2e->CheckBox25->Checked();
    bracket = talk2e->Edit22->Text();
  };
  AdvanceToDeferredStart();
  loop.Advance(21 * kStepMs);
  EXPECT_TRUE(autoEnter);
  EXPECT_TRUE(slotFive);
  EXPECT_EQ(bracket, Sj(u8"（"));
  EXPECT_TRUE(talk2e->CheckBox23->Checked());
  // Both windows have a CheckBox23, a CheckBox25 and an Edit22; the clearing must reach those of
  // F_DLL_main and leave the main window's alone.
  for (forms::CheckBox* box : {F_DLL_main->CheckBox23, F_DLL_main->CheckBox24, F_DLL_main->CheckBox25})
    EXPECT_FALSE(box->Checked()) << box->Name();
  EXPECT_EQ(F_DLL_main->Edit22->Text(), "");
}

TEST_F(DisplayMachineSetupTest, TheExpertScreenOpensEveryPageAgain) {
  StartDisplayOnly("no", 21);
  // Replaces the answers of the start with the one for the box that Button65 brings up.
  dialogs.Answers = {"ok"};
  talk2e->Button65->Click();
  EXPECT_FALSE(talk2e->Button65->Visible());
  for (forms::TabSheet* page : talk2e->PageControl1->Pages()) EXPECT_TRUE(page->TabVisible()) << page->Name();
  EXPECT_TRUE(talk2e->CheckBox22->Visible());
  EXPECT_TRUE(talk2e->Button36->Visible());
  // rfind from position 0 can match at the very start or nowhere, so this tests how the message
  // begins and leaves its remainder open.
  EXPECT_EQ(dialogs.Records.back().Text.rfind(Sj(u8"「上級者用(全機能)」の画面にしました。\n\n"), 0), 0u);
}

}  // namespace
