#pragma once
// The karaoke pre-roll page on the manual loop: rolls set as a user loads
// them, the replay started through its buttons, and every caption line the
// replay commits taken down with the virtual time it came at.
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/forms/as_user.h"
#include "side_channels/karaoke.h"
#include "tests/lan/lan_test_support.h"

namespace hanaso_test {

class KaraokePrerollFixture : public LanFixture {
protected:
  static constexpr uint16_t kDisplayPort = 6711;

  struct Commit {
    evloop::Millis At;  // since the replay was started
    std::string Text;
  };

  void SetUp() override {
    LanFixture::SetUp();
    SetClock(15, 0, 0, 0);
    const auto commit = Fkaraoke->OnCommitInput;
    Fkaraoke->OnCommitInput = [this, commit] {
      commits.push_back({loop.Now() - startedAt, talk2e->RichEdit1->Text()});
      commit();
    };
  }

  void SetClock(int h, int m, int s, int ms) { loop.SetLocalTime({2026, 12, 14, h, m, s, ms}); }

  static void Roll(const std::vector<std::u8string>& lines) {
    std::vector<std::string> sj;
    for (const auto& line : lines) sj.push_back(Sj(line));
    Fkaraoke->RichEdit1->Lines().Assign(sj);
  }
  static const std::vector<std::string>& RollLines() { return Fkaraoke->RichEdit1->Lines().Lines(); }

  void StartReplay() {
    startedAt = loop.Now();
    forms::AsUser(*Fkaraoke->Button32).Click();
  }
  static void Click(forms::Button* button) { forms::AsUser(*button).Click(); }
  // "読込" with the file the dialog answers, read off the loop.
  void LoadRoll() {
    Click(Fkaraoke->Button4);
    ASSERT_TRUE(loop.RunUntil([] { return !PickedFileInFlight(*Fkaraoke); }));
  }
  static bool Playing() { return Fkaraoke->Timer2->Interval() > 0 || Fkaraoke->Timer3->Interval() > 0; }

  std::vector<evloop::Millis> CommitTimes() const {
    std::vector<evloop::Millis> times;
    for (const Commit& c : commits) times.push_back(c.At);
    return times;
  }
  std::vector<std::string> CommitTexts() const {
    std::vector<std::string> texts;
    for (const Commit& c : commits) texts.push_back(c.Text);
    return texts;
  }

  std::vector<Commit> commits;
  evloop::Millis startedAt = 0;
};

}  // namespace hanaso_test
