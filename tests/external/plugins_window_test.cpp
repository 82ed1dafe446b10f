// The external tools window and the calling interface of its plug-in
// libraries: opening and closing their windows, the send wrappers, the
// callbacks, and the shutdown that closes and frees them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "tests/support/app_fixture.h"
#include "tests/support/test_plugin.h"
#include "tests/support/utf8_literal.h"

namespace hanaso_test {
namespace {

// Follows the plug-in libraries through their life: opened by a loader button, fed by the send
// wrappers, calling back, closed by their own notice, and finally shut down and freed. Two states
// are kept apart, loaded (the slot's Library) and open (PluginOpen), and a library can be loaded
// without being open. Tests about missing files or exports first build a folder of their own with
// UseFolderWith and only then open the library. A failed start of ttc, col, s2t or http shows a
// dialog, while the send wrappers stay silent or write to the message log.
std::vector<std::string> DialogTexts(const forms::ScriptedDialogs& dialogs) {
  std::vector<std::string> texts;
  for (const auto& record : dialogs.Records) texts.push_back(record.Text);
  return texts;
}

class ExternalToolsPluginTest : public AppFixture {
protected:
  ExternalToolsPluginTest() {
    Start();
    talk2e->ProgramFolder = HANASO_TEST_PLUGINS;
  }

  // A program folder of the test's own holding the given test plug-ins
  // under the library names the program loads.
  void UseFolderWith(const std::vector<std::pair<const char*, const char*>>& copies) {
    // The folder is not emptied between calls: a second call adds to it, or overwrites a library
    // of the same name. A test that needs a library to be missing must not have copied it earlier.
    const std::filesystem::path folder = FolderPath() / "plugins";
    std::filesystem::create_directories(folder);
    for (const auto& [plugin, libraryName] : copies)
      std::filesystem::copy_file(std::string(HANASO_TEST_PLUGINS) + plugin + ".so",
                                 folder / (std::string(libraryName) + ".so"),
                                 std::filesystem::copy_options::overwrite_existing);
    // HANASO_TEST_PLUGINS is joined to the names above without a separator, so the folder that
    // replaces it ends in a slash too.
    talk2e->ProgramFolder = text::FromUtf8(folder.string() + "/");
  }

  // The library's window through its loader button.
  static void Open(Plugin plugin) {
    // The relay has no button here and is started with StartRelay. FAIL leaves only this function,
    // so the calling test would run on.
    switch (plugin) {
      case Plugin::kQuosk: return F_DLL_main->Button1Click(nullptr);
      case Plugin::kHttp: return F_DLL_main->Button4Click(nullptr);
      case Plugin::kTtc: return F_DLL_main->Button5Click(nullptr);
      case Plugin::kCol: return F_DLL_main->Button7Click(nullptr);
      case Plugin::kS2t: return F_DLL_main->Button10Click(nullptr);
      default: FAIL() << "no loader here";
    }
  }
};

// closeNotice is the complete text with which a library reports that its window was closed; one
// more character makes it an unknown text. The flag picks the list in which the program then notes
// the closing.
struct WindowCase {
  Plugin plugin;
  const char* name;
  const char8_t* closeNotice;
  bool messagesInMemo1;  // else in RichEdit2
};

const WindowCase kWindowCases[] = {
    {Plugin::kTtc, "dll_ttc", u8"ttcクローズ", false},
    {Plugin::kCol, "dll_col", u8"colクローズ", false},
    {Plugin::kS2t, "dll_s2t", u8"s2tクローズ", true},
};

TEST_F(ExternalToolsPluginTest, AWindowOpensWithNewThenShowAndWithNewAgainAfterItsCloseNotice) {
  for (const WindowCase& c : kWindowCases) {
    SCOPED_TRACE(c.name);
    const TestPlugin plugin(c.name);
    ASSERT_TRUE(plugin.Loaded());
    const std::string show = std::string(c.name) + "_show";
    const text::Strings& messages = c.messagesInMemo1 ? F_DLL_main->Memo1->Lines() : F_DLL_main->RichEdit2->Lines();
    Open(c.plugin);
    Open(c.plugin);
    // The first opening creates the window with new, the second finds it open and only asks for
    // show. The callbacks are handed over both times, hence two SetFuncMainApp calls.
    EXPECT_EQ(plugin.TextsOf(show), (std::vector<std::string>{"new", "show"}));
    EXPECT_EQ(plugin.TextsOf(std::string(c.name) + "_SetFuncMainApp").size(), 2u);
    EXPECT_TRUE(F_DLL_main->PluginOpen(c.plugin));

    // Another text on the control callback changes nothing.
    const int linesBefore = messages.Count();
    plugin.CallBack(0, Sj(c.closeNotice) + "x");
    EXPECT_TRUE(F_DLL_main->PluginOpen(c.plugin));
    EXPECT_EQ(messages.Count(), linesBefore);

    plugin.CallBack(0, Sj(c.closeNotice));
    EXPECT_FALSE(F_DLL_main->PluginOpen(c.plugin));
    EXPECT_EQ(messages[messages.Count() - 1], Sj(u8"★dllウィンドを閉じました。"));
    Open(c.plugin);
    EXPECT_EQ(plugin.TextsOf(show), (std::vector<std::string>{"new", "show", "new"}));
  }
  EXPECT_TRUE(dialogs.Records.empty());
}

TEST_F(ExternalToolsPluginTest, AFreedLibraryCountsAsClosedAndIsLoadedAgainByItsNextOpen) {
  const TestPlugin ttc("dll_ttc");
  Open(Plugin::kTtc);
  F_DLL_main->FreePlugin(Plugin::kTtc);
  EXPECT_FALSE(F_DLL_main->PluginOpen(Plugin::kTtc));
  EXPECT_FALSE(F_DLL_main->Slot(Plugin::kTtc).Library.Loaded());
  // This text must not appear in the calls below: a wrapper does not load a freed library again.
  F_DLL_main->SendTtcFrameA("after the free");
  Open(Plugin::kTtc);
  // Both openings say new, because freeing also ended the open state, and each hands over the
  // callbacks after its show call.
  EXPECT_EQ(ttc.Calls(), (std::vector<std::string>{"dll_ttc_show(new)", "dll_ttc_SetFuncMainApp()",
                                                   "dll_ttc_show(new)", "dll_ttc_SetFuncMainApp()"}));
}

TEST_F(ExternalToolsPluginTest, AMissingLibraryOrWindowExportIsNamedInADialogAndNothingOpens) {
  // The loaded flag separates the two failures: a missing file loads nothing, while a library
  // without its window export stays loaded but does not count as open.
  struct Case {
    Plugin plugin;
    std::vector<std::pair<const char*, const char*>> folder;
    const char8_t* dialog;
    bool loaded;
  };
  const Case cases[] = {
      {Plugin::kTtc, {}, u8"dll_ttc.dllがありません", false},
      {Plugin::kCol, {{"lacking_all", "dll_col"}}, u8"関数dll_col_showが見つからない", true},
      {Plugin::kS2t, {{"lacking_all", "dll_s2t"}}, u8"関数dll_s2t_showが見つからない", true},
      {Plugin::kHttp, {{"lacking_all", "dll_http"}}, u8"関数dll_http_showが見つからない", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.dialog));
    UseFolderWith(c.folder);
    dialogs.Records.clear();
    Open(c.plugin);
    EXPECT_EQ(DialogTexts(dialogs), std::vector<std::string>{Sj(c.dialog)});
    EXPECT_FALSE(F_DLL_main->PluginOpen(c.plugin));
    EXPECT_EQ(F_DLL_main->Slot(c.plugin).Library.Loaded(), c.loaded);
  }
}

TEST_F(ExternalToolsPluginTest, AMissingSendExportOnAPathRunPerLineIsLoggedOnceAndNoDialogShows) {
  // These libraries have the window exports but lack the send exports, so opening succeeds and the
  // failure first appears on sending.
  UseFolderWith({{"windows_only", "quosk"}, {"windows_only", "dll_ttc"}, {"windows_only", "dll_col"},
                 {"windows_only", "dll_http"}});
  F_DLL_main->Edit1->SetText(Sj(u8"雪月虎"));
  for (const Plugin plugin : {Plugin::kQuosk, Plugin::kTtc, Plugin::kCol, Plugin::kHttp}) Open(plugin);
  for (const Plugin plugin : {Plugin::kQuosk, Plugin::kTtc, Plugin::kCol, Plugin::kHttp})
    ASSERT_TRUE(F_DLL_main->PluginOpen(plugin));
  dialogs.Records.clear();
  for (int line = 0; line < 3; ++line) {
    F_DLL_main->QuoskSendMessage("line");
    F_DLL_main->QuoskSendMonitor("live");
    F_DLL_main->QuoskSendUndo("$undo$");
    F_DLL_main->SendTtcFrameA("line");
    F_DLL_main->SendTtcFrameB("contact");
    F_DLL_main->SendColFrameA("line");
    F_DLL_main->SendColFrameB("contact");
    F_DLL_main->SendHttpDllText("page");
  }
  EXPECT_TRUE(dialogs.Records.empty());
  // Both frames of a bridge share one export: dll_ttc_sndmsg is wanted six times, twice in each of
  // three rounds, and still logged once.
  for (const char* exportName : {"sub_skype_sendmessage", "sub_skype_monitor", "sub_skype_undo", "dll_ttc_sndmsg",
                                 "dll_col_sndmsg", "dll_http_sndmsg"})
    EXPECT_EQ(LogCount(Utf8(u8"関数") + exportName + Utf8(u8"が見つからない")), 1) << exportName;

  // Loaded anew, the library's missing export is worth one more line.
  F_DLL_main->FreePlugin(Plugin::kTtc);
  Open(Plugin::kTtc);
  F_DLL_main->SendTtcFrameA("line");
  EXPECT_EQ(LogCount(u8"関数dll_ttc_sndmsgが見つからない"), 2);
}

// The relay companion gets a copy of every datagram: without its send
// export that is one message-log line per load of the library, no dialog.
TEST_F(ExternalToolsPluginTest, ARelayLibraryWithoutItsSendExportIsNamedOncePerLoad) {
  // The library file is named dll_tarvik while its export begins with dll_telecom, so the log text
  // cannot be derived from the file name.
  UseFolderWith({{"windows_only", "dll_tarvik"}});
  talk2e->CheckBox127->SetChecked(true);
  F_DLL_main->StartRelay();
  ASSERT_TRUE(F_DLL_main->RelayOpen());
  dialogs.Records.clear();
  for (int datagram = 0; datagram < 3; ++datagram) F_DLL_main->RelaySendPacket("2", "6711", "line");
  EXPECT_TRUE(dialogs.Records.empty());
  EXPECT_EQ(LogCount(u8"関数dll_telecom_sndmsgが見つからない"), 1);

  F_DLL_main->FreePlugin(Plugin::kRelay);
  F_DLL_main->StartRelay();
  F_DLL_main->RelaySendPacket("2", "6711", "line");
  // Freeing also forgets that the export was reported: one line for the first load and one for the
  // second.
  EXPECT_EQ(LogCount(u8"関数dll_telecom_sndmsgが見つからない"), 2);
  EXPECT_TRUE(dialogs.Records.empty());
}

TEST_F(ExternalToolsPluginTest, SendWrappersOfAClosedLibraryDoNothingAndShowNothing) {
  const TestPlugin ttc("dll_ttc"), col("dll_col"), quosk("quosk");
  F_DLL_main->SendTtcFrameA("a");
  F_DLL_main->SendColFrameB("b");
  F_DLL_main->QuoskSendMessage("c");
  F_DLL_main->QuoskSendUndo("$cls$");
  EXPECT_TRUE(ttc.Calls().empty());
  EXPECT_TRUE(col.Calls().empty());
  EXPECT_TRUE(quosk.Calls().empty());
  // A closed library is an ordinary state for the wrappers, so they ask for nothing; the dialog
  // belongs to the test buttons.
  EXPECT_TRUE(dialogs.Records.empty());
}

TEST_F(ExternalToolsPluginTest, FramesCarryTheirDigitAndAnEmptyTextIsTheDigitAlone) {
  const TestPlugin ttc("dll_ttc"), col("dll_col");
  Open(Plugin::kTtc);
  Open(Plugin::kCol);
  F_DLL_main->SendTtcFrameA("");
  F_DLL_main->SendTtcFrameB(Sj(u8"連絡"));
  F_DLL_main->SendColFrameA(Sj(u8"表示"));
  F_DLL_main->SendColFrameB("");
  EXPECT_EQ(ttc.TextsOf("dll_ttc_sndmsg"), (std::vector<std::string>{"1", "2" + Sj(u8"連絡")}));
  EXPECT_EQ(col.TextsOf("dll_col_sndmsg"), (std::vector<std::string>{"1" + Sj(u8"表示"), "2"}));
}

TEST_F(ExternalToolsPluginTest, ACallbackFromAnotherThreadRunsOnTheUserInterfaceThreadWhenTheLoopTurns) {
  const TestPlugin ttc("dll_ttc");
  Open(Plugin::kTtc);
  std::vector<std::thread::id> changedOn;
  // The form's own handler is kept and called from the new one, so the list behaves as before
  // while the thread is noted.
  const auto listChanged = F_DLL_main->RichEdit2->OnChange;
  F_DLL_main->RichEdit2->OnChange = [&](forms::Component* sender) {
    changedOn.push_back(std::this_thread::get_id());
    listChanged(sender);
  };
  ttc.CallBackFromThread(1, "from elsewhere");
  EXPECT_TRUE(changedOn.empty()) << "the text waits for the loop";
  loop.RunPending();
  // Exactly one change, on the thread that runs the loop: the controls belong to the user
  // interface thread, so a callback from elsewhere may only queue its text.
  ASSERT_EQ(changedOn, std::vector<std::thread::id>{std::this_thread::get_id()});
  const text::Strings& messages = F_DLL_main->RichEdit2->Lines();
  EXPECT_EQ(messages[messages.Count() - 1], "from elsewhere");
}

TEST_F(ExternalToolsPluginTest, TheMessageListsKeepTheirNewestLinesUnderTheCeiling) {
  const TestPlugin ttc("dll_ttc"), s2t("dll_s2t");
  Open(Plugin::kTtc);
  Open(Plugin::kS2t);
  // Five lines too many force a trim; with a ceiling of 1000, say, total is 1005 and the newest
  // line reads 1004.
  const int total = TF_DLL_main::kMaxPluginMessageLines + 5;
  for (int n = 0; n < total; ++n) {
    ttc.CallBack(1, std::to_string(n));
    s2t.CallBack(0, std::to_string(n));  // not a control word: nothing
  }
  // Memo1 is filled through OnS2tText directly, since the texts sent on callback 0 above leave no
  // line.
  for (int n = 0; n < total; ++n) F_DLL_main->OnS2tText(std::to_string(n));
  for (const text::Strings* lines : {&F_DLL_main->RichEdit2->Lines(), &F_DLL_main->Memo1->Lines()}) {
    EXPECT_LE(lines->Count(), TF_DLL_main::kMaxPluginMessageLines);
    // Trimming may drop a block of old lines at once, but more than half of the ceiling has to
    // remain.
    EXPECT_GT(lines->Count(), TF_DLL_main::kMaxPluginMessageLines / 2);
    EXPECT_EQ((*lines)[lines->Count() - 1], std::to_string(total - 1));
    EXPECT_EQ((*lines)[lines->Count() - 2], std::to_string(total - 2));
  }
}

TEST_F(ExternalToolsPluginTest, ACallbackTextIsCutToTheBoundOnAWholeCharacter) {
  const TestPlugin ttc("dll_ttc");
  Open(Plugin::kTtc);
  // One byte short of the bound, then a double-byte character across it.
  const std::string text = std::string(TF_DLL_main::kMaxPluginTextBytes - 1, 'a') + Sj(u8"字") + "tail";
  ttc.CallBack(1, text);
  const text::Strings& messages = F_DLL_main->RichEdit2->Lines();
  // With a bound of N bytes, N-1 letters fit and the character needs bytes N and N+1. Cutting at N
  // would leave half a character, so the whole character goes and N-1 bytes remain.
  EXPECT_EQ(messages[messages.Count() - 1], std::string(TF_DLL_main::kMaxPluginTextBytes - 1, 'a'));
}

TEST_F(ExternalToolsPluginTest, AtShutdownEachOpenLibraryIsToldToCloseOnceAndEveryLibraryIsFreed) {
  const TestPlugin quosk("quosk"), ttc("dll_ttc"), col("dll_col"), s2t("dll_s2t"), http("dll_http");
  Open(Plugin::kQuosk);
  Open(Plugin::kTtc);
  Open(Plugin::kCol);
  Open(Plugin::kS2t);
  col.CallBack(0, Sj(u8"colクローズ"));  // closed by itself: not told again
  for (const TestPlugin* plugin : {&quosk, &ttc, &col, &s2t}) plugin->Reset();

  talk2e->Close();
  for (const Plugin plugin : {Plugin::kQuosk, Plugin::kTtc, Plugin::kCol, Plugin::kS2t, Plugin::kHttp}) {
    EXPECT_FALSE(F_DLL_main->PluginOpen(plugin));
    EXPECT_EQ(F_DLL_main->Slot(plugin).Library.Loaded(), plugin == Plugin::kCol) << "only the closed one stays";
  }
  // The destruction frees what the close left.
  bool colFreed = false;
  // The slot has to be read while the form still exists, so the check runs inside OnDestroy, after
  // the form's own handler has done its freeing.
  const auto destroy = F_DLL_main->OnDestroy;
  F_DLL_main->OnDestroy = [&](forms::Component* sender) {
    destroy(sender);
    colFreed = !F_DLL_main->Slot(Plugin::kCol).Library.Loaded();
  };
  app.reset();
  EXPECT_TRUE(colFreed);
  // The voice-call plug-in has an end call of its own; the others are closed through their show
  // export with the word close.
  EXPECT_EQ(quosk.Calls(), std::vector<std::string>{"SkypeEnd()"});
  EXPECT_EQ(ttc.Calls(), std::vector<std::string>{"dll_ttc_show(close)"});
  EXPECT_EQ(s2t.Calls(), std::vector<std::string>{"dll_s2t_show(close)"});
  EXPECT_TRUE(col.Calls().empty());
  EXPECT_TRUE(http.Calls().empty()) << "never opened";
  EXPECT_TRUE(dialogs.Records.empty());
}

TEST_F(ExternalToolsPluginTest, ALibraryWithoutItsWindowExportAtShutdownIsNamedOnceAndFreedAtDestruction) {
  UseFolderWith({{"windows_only", "dll_ttc"}});
  Open(Plugin::kTtc);
  // The library is exchanged for one without the window export while open.
  F_DLL_main->Slot(Plugin::kTtc).Library.Free();
  UseFolderWith({{"lacking_all", "dll_ttc"}});
  ASSERT_TRUE(F_DLL_main->LoadPlugin(Plugin::kTtc));
  talk2e->Close();
  EXPECT_EQ(DialogTexts(dialogs), std::vector<std::string>{Sj(u8"関数dll_ttc_showが見つからない")});
  EXPECT_TRUE(F_DLL_main->Slot(Plugin::kTtc).Library.Loaded()) << "kept for the destruction";
  // The destruction only frees and tries no second close call, so the dialog count stays at one.
  F_DLL_main->FormDestroy(nullptr);
  EXPECT_FALSE(F_DLL_main->Slot(Plugin::kTtc).Library.Loaded());
  EXPECT_EQ(dialogs.Records.size(), 1u);
}

TEST_F(ExternalToolsPluginTest, TheTestGroupShowsWhenTheMainWindowsBoxIsTickedAtCreation) {
  for (const bool ticked : {true, false}) {
    talk2e->CheckBox131->SetChecked(ticked);
    // FormCreate is run again by hand for each state, since the box is read there; the window
    // keeps its size whether the group shows or not.
    F_DLL_main->FormCreate(nullptr);
    EXPECT_EQ(F_DLL_main->GroupBox26->Visible(), ticked);
    EXPECT_EQ(F_DLL_main->Width(), 658);
    EXPECT_EQ(F_DLL_main->Height(), 286);
  }
}

TEST_F(ExternalToolsPluginTest, AMinimisedWindowComesBackOnlyWhileTheMainWindowAsksForIt) {
  for (const bool restore : {true, false}) {
    talk2e->CheckBox115->SetChecked(restore);
    F_DLL_main->SetWindowState(forms::WindowState::Minimized);
    // The handler is called directly, as a resize would do; it turns the minimised state back to
    // normal if CheckBox115 is ticked and otherwise leaves it.
    F_DLL_main->FormResize(nullptr);
    EXPECT_EQ(F_DLL_main->WindowState(),
              restore ? forms::WindowState::Normal : forms::WindowState::Minimized);
  }
}

}  // namespace
}  // namespace hanaso_test
