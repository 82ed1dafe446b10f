// The partner window's two-step start, its start errors, its close and the
// guards of its splitters.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/as_user.h"
#include "platform/text/cp932.h"
#include "tests/partner/partner_fixture.h"

namespace partner_test {
namespace {

// Follows the partner window through its start on a loop whose time the tests move by hand. Create
// makes the window and sends the first announcement; a first timer then checks the start argument,
// and Timer3 brings the second step 100 ms later, which shows the pages, announces again and
// applies the settings file. StartupPending stays true until that second step, so it tells how far
// a start got. Tests that look at a moment in between use Create and Advance; the others call
// Start, which leaves the window past both steps. Dialogs are recorded, not shown, and read back
// afterwards.
class PartnerProgramStartupTest : public PartnerFixture {
protected:
  // Keeps the order in which the messages came and skips records of other kinds. The texts are
  // turned into UTF-8 so that they compare with plain literals.
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const forms::ScriptedDialogs::Record& record : dialogs.Records)
      if (record.Kind == "message") texts.push_back(Utf8(record.Text));
    return texts;
  }
};

TEST_F(PartnerProgramStartupTest, CreationPlacesTheWindowAnnouncesItAndChoosesTheFirstEntries) {
  Create();
  TFpartner& w = Window();
  EXPECT_EQ((std::vector<int>{w.Left(), w.Top(), w.Width(), w.Height()}), (std::vector<int>{18, 332, 1881, 753}));
  EXPECT_TRUE(w.Visible());
  // Creation sends the first of two equal announcements; the second comes with the second step.
  EXPECT_EQ(ReceivedAtLeast(1), std::vector<std::string>{"01$open$"});
  EXPECT_EQ(w.Edit302->Text(), "") << "the send box is empty between sends";
  EXPECT_EQ(w.ComboBox1->ItemIndex(), 0);
  EXPECT_EQ(w.ComboBox2->ItemIndex(), 0);
  EXPECT_EQ(w.UpDown3->Position(), 2);
}

TEST_F(PartnerProgramStartupTest, TheStartCheckHidesThePagesUntilTheSecondStep) {
  Create();
  // At 1050 ms the check has run and Timer3's 100 ms are still going; by 1100 ms the second step
  // is done. A time between the two is needed to see the pages hidden.
  loop.Advance(1050);
  EXPECT_FALSE(Window().PageControl1->Visible());
  EXPECT_TRUE(Window().StartupPending);
  EXPECT_EQ(Window().Timer100->Interval(), 0) << "the start check fires once";
  EXPECT_EQ(Window().Timer3->Interval(), 100);
  // PartnerFolder ends with a slash so that a file name can be appended; the dialogs' folder has
  // none.
  EXPECT_EQ(Utf8(Window().PartnerFolder), FolderPath().string() + "/");
  EXPECT_EQ(Utf8(Window().OpenDialog1->InitialDir), FolderPath().string());
  EXPECT_EQ(Window().SaveDialog1->InitialDir, Window().OpenDialog1->InitialDir);
}

TEST_F(PartnerProgramStartupTest, AfterOnePointOneSecondsThePracticePageShowsAndTheSettingsFileIsApplied) {
  // The file is written before the window exists, since the start reads it without being asked.
  // Its content is in the program's own encoding, with CRLF line ends.
  WriteFile("自動読込表示Partner設定.dp6", Sj(u8"1000:＜番号付き表示設定ファイル４＞\r\n00005:on:前面\r\n"));
  Create();
  // Another page is chosen first, so that finding TabSheet2 active later proves that the start
  // selected it.
  Window().PageControl1->SetActivePage(Window().TabSheet4);
  loop.Advance(1100);
  TFpartner& w = Window();
  EXPECT_FALSE(w.StartupPending);
  EXPECT_TRUE(w.PageControl1->Visible());
  EXPECT_EQ(w.PageControl1->ActivePage(), w.TabSheet2);
  EXPECT_EQ(w.Timer3->Interval(), 0);
  EXPECT_EQ(ReceivedAtLeast(2), (std::vector<std::string>{"01$open$", "01$open$"}));
  EXPECT_EQ(LinesOf(*w.Memo5_settei),
            (std::vector<std::string>{Sj(u8"1000:＜番号付き表示設定ファイル４＞"), Sj(u8"00005:on:前面")}));
  EXPECT_TRUE(w.CheckBox16->Checked());
  EXPECT_EQ(Utf8(w.Label18->Caption()), "自動読込表示Partner設定.dp6");
  EXPECT_TRUE(dialogs.Records.empty());
}

TEST_F(PartnerProgramStartupTest, WithoutASettingsFileTheCreationValuesStayUnreported) {
  Start();
  EXPECT_FALSE(Window().StartupPending);
  EXPECT_EQ(Window().Memo5_settei->Lines().Count(), 0);
  EXPECT_EQ(Utf8(Window().Label18->Caption()), "読み込み無し");
  EXPECT_TRUE(dialogs.Records.empty());
}

TEST_F(PartnerProgramStartupTest, AnOversizedSettingsFileIsRefusedWithAMessage) {
  // One byte over 1 << 20, which is 1048577, plus two for the line end gives the 1048579 bytes
  // named in the message, against a limit of 1048576.
  WriteFile("自動読込表示Partner設定.dp6", std::string((1 << 20) + 1, 'a') + "\r\n");
  Start();
  // A refused file does not hold up the start: the second step still completes, and the label
  // reads as if there were no file.
  EXPECT_FALSE(Window().StartupPending);
  EXPECT_EQ(Window().Memo5_settei->Lines().Count(), 0);
  EXPECT_EQ(Utf8(Window().Label18->Caption()), "読み込み無し");
  // Refused by its size, which the message names with the limit.
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"ファイルが大きすぎるので読み込みません（1048579バイト、1048576バイトまで）：" +
                                                      FolderPath().string() + "/自動読込表示Partner設定.dp6"});
}

// The start arguments and the middle line of the error text they lead to; the lines around it are
// the same for each case.
struct WrongStart {
  std::vector<std::string> arguments;
  const char* reason;
};

// Derives from the start-up fixture to reuse MessageTexts with a parameter for each wrong start.
class PartnerProgramStartupErrorTest : public PartnerProgramStartupTest,
                                       public ::testing::WithParamInterface<WrongStart> {};

TEST_P(PartnerProgramStartupErrorTest, ShowsOneErrorAndClosesTheWindow) {
  Create(GetParam().arguments);
  // Well past the 1100 ms of a good start, so a second step or a second message would have shown
  // itself by now.
  loop.Advance(2000);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{std::string("【起動エラー】\nHanaso_Partnerは、Hanasoから起動されるソフトです。\n") +
                                                     GetParam().reason + "\n終了してください。"});
  EXPECT_FALSE(Window().Visible());
  EXPECT_TRUE(app->Terminated());
  EXPECT_TRUE(Window().StartupPending) << "no second step";
  EXPECT_TRUE(Window().PartnerFolder.empty());
  // A good start announces itself at creation already, so an empty list means that even this first
  // poke was held back.
  EXPECT_TRUE(SettledReceived().empty()) << "no link to a service of that name";
}

// The product word is compared case-sensitively.
INSTANTIATE_TEST_SUITE_P(Arguments, PartnerProgramStartupErrorTest,
                         ::testing::Values(WrongStart{{}, "直接、単独で起動しても正常に動作しません。"},
                                           WrongStart{{"hanasoMain"}, "Hanaso以外から起動されました。"},
                                           WrongStart{{"hanaso_x"}, "Hanaso以外から起動されました。"},
                                           WrongStart{{"HANASO"}, "Hanaso以外から起動されました。"}));

TEST_F(PartnerProgramStartupTest, TheCheckLooksForTheProductWordAnywhereInTheName) {
  // The argument is both the name that is checked and the DDE service the partner links to, so the
  // peer has to listen under the same name, and before creation sends the first poke.
  // "MyHanasoCopy" passes because "Hanaso" stands inside it.
  MainProgramPeer renamed("MyHanasoCopy");
  ASSERT_TRUE(renamed.Open());
  Create({"MyHanasoCopy"});
  loop.Advance(1100);
  EXPECT_FALSE(Window().StartupPending);
  EXPECT_TRUE(dialogs.Records.empty());
  EXPECT_TRUE(loop.RunUntil([&] { return renamed.Received.size() == 2; }));
}

TEST_F(PartnerProgramStartupTest, ClosingTheWindowTellsTheMainProgramLast) {
  Start();
  Window().Close();
  EXPECT_TRUE(app->Terminated());
  // Two announcements from the start, then the goodbye as the last entry.
  EXPECT_EQ(ReceivedAtLeast(3), (std::vector<std::string>{"01$open$", "01$open$", "00$close$"}));
}

// Each drag goes as far as it can; the guard puts panels and splitters back.
TEST_F(PartnerProgramStartupTest, SplitterGuardsKeepPanelsAndSplittersWithinTheirLimits) {
  Start();
  TFpartner& w = Window();
  // before prepares the panels or splitters and may be empty; check runs after the drag. A
  // negative drag goes up or left.
  struct Case {
    const char* name;
    forms::TabSheet* page;
    forms::Splitter* splitter;
    int drag;
    std::function<void()> before;
    std::function<void()> check;
  };
  // The cases share one window and run in this order, so each starts from the layout the one
  // before it left. The later checks therefore measure from the neighbouring splitter, not from
  // fixed positions.
  const std::vector<Case> cases = {
      {"Splitter4 up", w.TabSheet2, w.Splitter4, -1000, {}, [&] { EXPECT_EQ(w.Panel7->Height(), 12); }},
      {"Splitter1 up", w.TabSheet2, w.Splitter1, -1000, {}, [&] { EXPECT_EQ(w.Panel1->Height(), 12); }},
      {"Splitter2 up, thick", w.TabSheet3, w.Splitter2, -1000, [&] { w.Splitter2->SetHeight(9); },
       [&] {
         // The splitter was made 9 thick beforehand; the guard brings it back to 5 as well as
         // limiting the panel.
         EXPECT_EQ(w.Panel10->Height(), 12);
         EXPECT_EQ(w.Splitter2->Height(), 5);
       }},
      {"Splitter5 up", w.TabSheet3, w.Splitter5, -1000, {}, [&] {
         EXPECT_EQ(w.Panel11->Height(), 12);
         EXPECT_GE(w.Splitter5->Top(), w.Splitter2->Top() + 10);
       }},
      {"Splitter6 left, thick", w.TabSheet3, w.Splitter6, -1000, [&] { w.Splitter6->SetWidth(8); },
       [&] {
         EXPECT_EQ(w.Panel13->Width(), 12);
         EXPECT_EQ(w.Splitter6->Width(), 5);
       }},
      {"Splitter7 past Splitter6", w.TabSheet3, w.Splitter7, -1000, {}, [&] {
         // The splitter stops 25 to the right of its neighbour, and the panel behind it begins 5
         // further on, at 30.
         EXPECT_EQ(w.Splitter7->Left(), w.Splitter6->Left() + 25);
         EXPECT_EQ(w.Panel15->Left(), w.Splitter6->Left() + 30);
       }},
      {"Splitter8 past Splitter7", w.TabSheet3, w.Splitter8, -1000, {}, [&] {
         EXPECT_EQ(w.Splitter8->Left(), w.Splitter7->Left() + 25);
         EXPECT_EQ(w.Panel12->Left(), w.Splitter7->Left() + 30);
       }},
      {"Splitter7 within its limits", w.TabSheet3, w.Splitter7, 100, [&] { w.Panel14->SetWidth(100); }, [&] {
         // A drag within the limits is left alone: 100 wide plus a drag of 100 gives 200. The
         // splitter then stands after Splitter6's own width of 5 and those 200.
         EXPECT_EQ(w.Panel14->Width(), 200);
         EXPECT_EQ(w.Splitter7->Left(), w.Splitter6->Left() + 5 + 200);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.PageControl1->SetActivePage(c.page);
    if (c.before) c.before();
    forms::AsUser(*c.splitter).DragSplitter(c.drag);
    c.check();
  }
}

}  // namespace
}  // namespace partner_test
