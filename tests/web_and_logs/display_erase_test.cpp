// While the user keeps logs ("Hanaso終了時に自動保存する。"), every step that
// empties the display (practice mode, the practice remote's "開始", the end of
// internet-only operation) saves what it showed first: a log of the session
// then holds every caption, practice captions too. A save that cannot be
// written empties nothing, and the step does not go on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "external/renshu.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "tests/support/app_fixture.h"
#include "tests/web_and_logs/display_log_files.h"

namespace {

using hanaso_test::Sj;

class DisplayEraseTest : public hanaso_test::AppFixture {
protected:
  void SetUp() override {
    Start();
    talk2e->CheckBox39->SetChecked(true);
  }

  static std::vector<std::string> Captions(const std::string& step) {
    return {Sj(u8"字幕の一行目：") + step, Sj(u8"字幕の二行目：") + step};
  }
  static bool DisplayHolds(const std::string& line) {
    for (const std::string& shown : talk2e->Display->Lines().Lines())
      if (shown == line) return true;
    return false;
  }
  // The display logs that hold these lines, in a row.
  std::vector<std::string> LogsHolding(const std::vector<std::string>& lines) const {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    std::vector<std::string> found;
    for (const std::string& log : hanaso_test::DisplayLogsIn(FolderPath()))
      if (hanaso_test::FileBytes(FolderPath() / log).find(text) != std::string::npos) found.push_back(log);
    return found;
  }
  void UntilSaved() {
    ASSERT_TRUE(loop.RunUntil([] { return talk2e->Button7->Enabled(); }));
  }
};

struct EraseCase {
  const char* step;
  std::function<void()> before;  // into the mode the step leaves or starts from
  std::function<void()> erase;
  // What the step does once the display is emptied, and only then; none
  // where the step goes on either way (the mode is left).
  std::function<bool()> wentOn;
};

TEST_F(DisplayEraseTest, EveryStepThatEmptiesTheDisplaySavesItFirst) {
  const std::vector<std::string> roll{"L1", "L2", "L3"};
  const EraseCase cases[] = {
      {"練習リモコン", [] {}, [] { talk2e->Button48->Click(); }, [] { return F_renshu->Visible(); }},
      {"開始",
       [&] {
         talk2e->Button48->Click();
         F_renshu->LoadRollA(roll);
       },
       [] { F_renshu->Button3->Click(); }, [] { return F_renshu->Timer1->Interval() > 0; }},
      {"インターネットのみ",
       [] {
         Fip_list->Edit1->SetText("198.51.100.2");
         Fip_list->CheckBox6->SetChecked(true);
       },
       [] { Fip_list->CheckBox6->SetChecked(false); }, nullptr},
  };
  const std::string folder = talk2e->ProgramFolder;
  for (const EraseCase& c : cases) {
    SCOPED_TRACE(c.step);
    for (const bool writable : {false, true}) {
      SCOPED_TRACE(writable ? "saved" : "not saved");
      F_renshu->Hide();
      F_renshu->Timer1->SetInterval(0);
      c.before();
      UntilSaved();
      const std::vector<std::string> captions = Captions(text::FromUtf8(c.step) + (writable ? "" : "-kept"));
      for (const std::string& caption : captions) talk2e->CommitText(caption);
      ASSERT_TRUE(DisplayHolds(captions.back()));
      const int failures = LogCount(u8"表示の記録を保存できませんでした");
      if (!writable) talk2e->ProgramFolder = FolderSj() + "missing/";
      c.erase();
      UntilSaved();
      talk2e->ProgramFolder = folder;
      if (!writable) {
        EXPECT_TRUE(DisplayHolds(captions.front()) && DisplayHolds(captions.back()));
        EXPECT_EQ(LogCount(u8"表示の記録を保存できませんでした"), failures + 1);
        if (c.wentOn) EXPECT_FALSE(c.wentOn());
        continue;
      }
      EXPECT_FALSE(DisplayHolds(captions.front()) || DisplayHolds(captions.back()));
      const std::vector<std::string> logs = LogsHolding(captions);
      EXPECT_EQ(logs.size(), 1u);
      if (logs.size() == 1)
        EXPECT_EQ(LogCount(u8"表示を消す前に表示の記録を保存しました：" +
                           std::u8string(reinterpret_cast<const char8_t*>((FolderSj() + logs[0]).c_str()))),
                  1);
      if (c.wentOn) EXPECT_TRUE(c.wentOn());
    }
  }
}

}  // namespace
