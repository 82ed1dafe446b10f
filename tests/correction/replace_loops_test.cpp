// Every loop that searches a text and edits what it finds (readings on the
// display, corrections, the correction rules, the roll's replace-all) goes
// on past what it put in: a base that matches at the very end, or an
// insertion whose line breaks the display widens, is edited once.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "correction/teisei.h"
#include "input/sub_input_9i.h"
#include "preroll/temp_mae_9i.h"
#include "tests/correction/correction_ports.h"
#include "tests/lan/lan_test_support.h"

namespace hanaso_test {
namespace {

// Ends a loop that keeps editing the display: past the limit of changes the
// display's change handler throws, which ends the handler that ran the loop.
class DisplayChangeLimit {
public:
  explicit DisplayChangeLimit(int limit) : original_(talk2e->RichEdit2->OnChange) {
    talk2e->RichEdit2->OnChange = [this, limit](forms::Component* sender) {
      if (++changes_ > limit) throw std::runtime_error("the display keeps changing");
      if (original_) original_(sender);
    };
  }
  ~DisplayChangeLimit() { talk2e->RichEdit2->OnChange = original_; }
  DisplayChangeLimit(const DisplayChangeLimit&) = delete;
  DisplayChangeLimit& operator=(const DisplayChangeLimit&) = delete;

private:
  forms::NotifyEvent original_;
  int changes_ = 0;
};

class ReplaceLoopsTest : public LanFixture {
protected:
  static constexpr int kChangeLimit = 100;

  void SetUp() override {
    LanFixture::SetUp();
    talk2e->CheckBox46->SetChecked(true);
    talk2e->CheckBox66->SetChecked(true);
    talk2e->Scroll.VisibleLines = 6;
  }

  void Show(const std::vector<std::string>& lines) { talk2e->Display->Assign(lines); }
  std::vector<std::string> Shown() const { return Lines(); }

  // The display's lines after a datagram from member 1.
  std::vector<std::string> ShownAfter(uint16_t port, const std::string& datagram) {
    Deliver(kMember1, port, datagram);
    return Shown();
  }
};

struct LoopCase {
  const char* loop;
  std::vector<std::string> text;  // the display's lines, or the roll's, or the one caption
  std::string find, put;
  std::vector<std::string> after;
};

TEST_F(ReplaceLoopsTest, EveryLoopEditsAMatchAtTheVeryEndOnce) {
  const std::map<std::string, std::function<std::vector<std::string>(const LoopCase&)>> loops = {
      {"ruby in brackets",
       [&](const LoopCase& c) {
         Fsub_input_9i->CheckBox2->SetChecked(true);
         Show(c.text);
         return ShownAfter(kRubyPort, c.find + "," + c.put);
       }},
      {"ruby markup",
       [&](const LoopCase& c) {
         // Brackets untick the ruby option on their way.
         Fsub_input_9i->CheckBox2->SetChecked(false);
         talk2e->CheckBox46->SetChecked(true);
         Show(c.text);
         return ShownAfter(kRubyPort, c.find + "," + c.put);
       }},
      // Every match ("全部", position 0) without colour (8).
      {"correction of all matches",
       [&](const LoopCase& c) {
         Show(c.text);
         return ShownAfter(kCorrectionPort, c.find + "," + c.put + ",false,0,8");
       }},
      {"correction rule",
       [&](const LoopCase& c) {
         Ftemp_mae_9i->RichEdit2->SetText(c.find + "," + c.put);
         return std::vector<std::string>{Ftemp_mae_9i->ApplyCorrectionRules(c.text.front())};
       }},
      {"roll replace-all",
       [&](const LoopCase& c) {
         Ftemp_mae_9i->RadioButton2->SetChecked(true);
         Ftemp_mae_9i->RichEdit2->Lines().Assign(c.text);
         forms::ReplaceDialog& dialog = *Ftemp_mae_9i->ReplaceDialog1;
         dialog.FindText = c.find;
         dialog.ReplaceText = c.put;
         dialog.ReplaceAll();
         return Ftemp_mae_9i->RichEdit2->Lines().Lines();
       }},
  };
  const LoopCase cases[] = {
      // The final line break: the reading after it is a line of its own, searched no more.
      {"ruby in brackets", {"abc"}, "\r\n", "x", {"abc", Sj(u8"（x）")}},
      {"ruby in brackets", {"abc", "def"}, "\r\n", "x", {"abc", Sj(u8"（x）def"), Sj(u8"（x）")}},
      // The LF of a line break alone is no text of the display.
      {"ruby in brackets", {"abc", "def"}, "\n", "x", {"abc", "def"}},
      {"ruby in brackets", {"abc"}, "c", "c", {Sj(u8"abc（c）")}},
      // A reading with a line break in it is one byte longer on the display.
      {"ruby markup", {"abc"}, "c", "\n", {"ab`r", "`sc"}},
      {"ruby markup", {"abc"}, "c", "c\nc", {"ab`rc", "c`sc"}},
      {"correction of all matches", {"xxa"}, "a", "\na", {"xx", "a"}},
      {"correction of all matches", {"xxa", "ya"}, "a", "aa", {"xxaa", "yaa"}},
      // Deleting brings the next match to where the last one stood.
      {"correction of all matches", {"xxabab"}, "ab", "", {"xx"}},
      {"correction rule", {"abc"}, Sj(u8"c◆"), Sj(u8"cc◆"), {"abcc"}},
      {"correction rule", {"aaa"}, "a", "aa", {"aaaaaa"}},
      {"roll replace-all", {"ab", "abc"}, "c", "cc", {"ab", "abcc"}},
      {"roll replace-all", {"ab", "abc"}, "\r\n", "\r\n\r\n", {"ab", "", "abc"}},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(std::string(c.loop) + ": " + text::ToUtf8(c.find) + " -> " + text::ToUtf8(c.put));
    const DisplayChangeLimit limit(kChangeLimit);
    const int exceptions = app->ExceptionCount();
    EXPECT_EQ(loops.at(c.loop)(c), c.after);
    EXPECT_EQ(app->ExceptionCount(), exceptions) << "the loop ran away";
  }
}

// Key 964 shows readings in brackets; the line break's LF gets none, and the
// program is free for the next datagram.
TEST_F(ReplaceLoopsTest, ALoneLineFeedAsRubyBaseLeavesTheDisplayAndTheProgramFree) {
  talk2e->CheckBox46->SetChecked(false);
  ApplySettings({"00964:true"});
  ASSERT_TRUE(Fsub_input_9i->CheckBox2->Checked());
  const std::vector<std::string> lines = {"abc", "def", "ghi"};
  Show(lines);
  const DisplayChangeLimit limit(kChangeLimit);
  const int exceptions = app->ExceptionCount();
  Deliver(kMember1, kRubyPort, "\n,x");
  EXPECT_EQ(app->ExceptionCount(), exceptions) << "the ruby ran away";
  EXPECT_EQ(Shown(), lines);
  loop.Advance(50);
  lan.ClearSent();
  Deliver(kMember1, kRubyPort, "$UPP1$");
  EXPECT_EQ(SentTo(kMember1, kRubyPort), std::vector<std::string>{"$UPP2$"});
}

}  // namespace
}  // namespace hanaso_test
