// Every send that takes a text out of a window and hands it to the commit
// (which refuses texts over 512 bytes) or to the telop: what was refused
// stays where it was, nothing is deleted, nothing moves on, a feed stops, and
// no empty line follows it to the captions.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "correction/kakunin.h"
#include "preroll/temp_mae_9i.h"
#include "tests/preroll/manuscript_test_support.h"

namespace hanaso_test {
namespace {

using R = TFgenkou_mae;
namespace vk = forms::vk;

enum class Sender {
  RollLine,            // F1 on a roll-1 line, "送った部分は消す。" and "文＋空行" ticked
  RollPart,            // the part before the caret, collected in the line above
  RollSentences,       // split at sentence ends: the sentences before the refused one go
  RollClosedSentence,  // Shift+F1 in confirm mode, "F1した行頭に■追加" ticked
  RollTelop,           // the telop route, its block enciphered too long for a datagram
  RollFlow,            // the roll-1 flow's tick
  ManuscriptA,         // Enter in roll A of the manuscript pre-roll
  ManuscriptB,         // Enter in roll B
  ManuscriptPart,      // the part before the caret of roll A
  ManuscriptOverLong,  // over 1023 bytes: refused before the commit
  ManuscriptFeed,      // the timed feed of roll A, one line at a time
  ManuscriptPalette,   // roll A fed to the palette, which shows what it takes at once
  PalettePane,         // Enter in a pane of the palette
};

struct RefusedCase {
  const char* name;
  Sender sender;
  const char8_t* notice;
  std::vector<std::u8string> captions;  // what went before the refused text
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

constexpr const char8_t* kTooLong = u8"全角256字以上の文字を送ろうとした。";

class RefusedSend : public ManuscriptFixture, public testing::WithParamInterface<RefusedCase> {
protected:
  TFtemp_mae_9i& Pre() const { return *Ftemp_mae_9i; }
  forms::RichEdit& Roll1() const { return *Ftemp_mae_9i->RichEdit1; }
  static std::string State(const forms::CustomMemo& box) {
    return box.Text() + "|" + std::to_string(box.SelStart()) + "+" + std::to_string(box.SelLength());
  }
  std::string Manuscript(int roll) const { return Editor(roll) + "|" + std::to_string(Line(roll)); }
  void FillRoll1(const std::string& text, int caret) {
    Roll1().SetText(text);
    Roll1().SetSelStart(caret);
  }

  // Sets the sender up; Expected is what its source holds after the send.
  void Arrange(Sender sender) {
    switch (sender) {
      case Sender::RollLine:
        Pre().CheckBox2->SetChecked(true);
        Pre().CheckBox24->SetChecked(true);
        FillRoll1(tooLong + "\r\nb", 0);
        Expected = State(Roll1());
        return;
      case Sender::RollPart:
        Pre().CheckBox3->SetChecked(true);
        Pre().CheckBox2->SetChecked(true);
        Pre().CheckBox22->SetChecked(true);
        FillRoll1("b\r\n" + tooLong + "c", 603);
        // The part stays selected, as an over-long one does.
        Expected = Roll1().Text() + "|3+600";
        return;
      case Sender::RollSentences:
        Pre().CheckBox2->SetChecked(true);
        talk2e->CheckBox8->SetChecked(true);
        talk2e->CheckBox121->SetChecked(true);
        FillRoll1(Sj(u8"あ。") + tooLong + Sj(u8"。") + "\r\nb", 0);
        Expected = tooLong + Sj(u8"。") + "\r\nb|0+602";
        return;
      case Sender::RollClosedSentence:
        Pre().CheckBox30->SetChecked(true);
        Pre().CheckBox28->SetChecked(true);
        Pre().CheckBox2->SetChecked(true);
        FillRoll1(tooLong, 0);
        Expected = State(Roll1());
        return;
      case Sender::RollTelop:
        Pre().CheckBox6->SetChecked(true);
        Pre().CheckBox4->SetChecked(true);
        Pre().CheckBox5->SetChecked(false);
        Pre().CheckBox2->SetChecked(true);
        talk2e->Edit1->SetText("key");
        talk2e->CheckBox42->SetChecked(true);
        FillRoll1(std::string(1000, 'a') + "\r\nb", 0);
        Expected = State(Roll1());
        return;
      case Sender::RollFlow:
        FillRoll1(tooLong + "\r\nb", 600);
        Pre().Edit2->SetText("100");
        Expected = State(Roll1());
        return;
      case Sender::ManuscriptA:
      case Sender::ManuscriptFeed:
        LoadA({tooLong, "L2"});
        if (sender == Sender::ManuscriptFeed) g->CheckBox5->SetChecked(true);
        Expected = Manuscript(R::kRollA);
        return;
      case Sender::ManuscriptB:
        Load(g->Button48, {tooLong, "B2"}, "b.txt");
        Expected = Manuscript(R::kRollB);
        return;
      case Sender::ManuscriptPart:
        LoadA({tooLong + "b", "L2"});
        talk2e->CheckBox53->SetChecked(true);
        g->RichEdit9->SetSelStart(600);
        Expected = Manuscript(R::kRollA);
        return;
      case Sender::ManuscriptOverLong:
        LoadA({std::string(1100, 'a'), "L2"});
        Expected = Manuscript(R::kRollA);
        return;
      case Sender::ManuscriptPalette:
        // The palette took the line: it waits in a pane, where the typist shortens it.
        LoadA({tooLong, "L2"});
        g->CheckBox4->SetChecked(true);
        talk2e->CheckBox122->SetChecked(true);
        Expected = tooLong;
        return;
      case Sender::PalettePane:
        Fkakunin->Show();
        Fkakunin->Pane(1).SetText(tooLong);
        Expected = tooLong;
        return;
    }
  }

  void Send(Sender sender) {
    switch (sender) {
      case Sender::RollClosedSentence: return forms::AsUser(Roll1()).Press(vk::F1, forms::ssShift);
      case Sender::RollFlow:
        Pre().CheckBox12->SetChecked(true);
        return loop.Advance(600);
      case Sender::ManuscriptA:
      case Sender::ManuscriptPart:
      case Sender::ManuscriptOverLong:
      case Sender::ManuscriptPalette: return Key(R::kRollA, vk::Return);
      case Sender::ManuscriptB: return Key(R::kRollB, vk::Return);
      case Sender::ManuscriptFeed:
        g->Button3->Click();
        return loop.Advance(1000);
      case Sender::PalettePane: return forms::AsUser(Fkakunin->Pane(1)).Press(vk::Return);
      default: return forms::AsUser(Roll1()).Press(vk::F1);
    }
  }

  std::string Source(Sender sender) const {
    switch (sender) {
      case Sender::ManuscriptA:
      case Sender::ManuscriptPart:
      case Sender::ManuscriptOverLong:
      case Sender::ManuscriptFeed: return Manuscript(R::kRollA);
      case Sender::ManuscriptB: return Manuscript(R::kRollB);
      case Sender::ManuscriptPalette:
      case Sender::PalettePane: return Fkakunin->Pane(1).Text();
      default: return State(Roll1());
    }
  }

  // Whether a feed that the sender runs has stopped.
  bool FeedStopped(Sender sender) const {
    if (sender == Sender::RollFlow) return !Pre().CheckBox12->Checked();
    if (sender == Sender::ManuscriptFeed) return g->Timer1->Interval() == 0;
    return true;
  }

  const std::string tooLong = std::string(600, 'a');
  std::string Expected;
};

TEST_P(RefusedSend, KeepsTheRefusedTextWhereItWas) {
  const RefusedCase& c = GetParam();
  Arrange(c.sender);
  lan.ClearSent();
  Send(c.sender);
  EXPECT_EQ(Source(c.sender), Expected);
  EXPECT_EQ(Captions(), SjLines(c.captions));
  EXPECT_EQ(LogCount(c.notice), 1);
  EXPECT_TRUE(FeedStopped(c.sender));
}

const RefusedCase kRefusedCases[] = {
    {"RollLine", Sender::RollLine, kTooLong, {}},
    {"RollPart", Sender::RollPart, kTooLong, {}},
    {"RollSentences", Sender::RollSentences, kTooLong, {u8"あ。", u8"$改行$"}},
    {"RollClosedSentence", Sender::RollClosedSentence, kTooLong, {}},
    {"RollTelop", Sender::RollTelop, u8"お知らせ（テロップ）の文が長すぎて１回の通信に収まらないので、送信しませんでした。", {}},
    {"RollFlow", Sender::RollFlow, kTooLong, {}},
    {"ManuscriptA", Sender::ManuscriptA, kTooLong, {}},
    {"ManuscriptB", Sender::ManuscriptB, kTooLong, {}},
    {"ManuscriptPart", Sender::ManuscriptPart, kTooLong, {}},
    {"ManuscriptOverLong", Sender::ManuscriptOverLong, u8"［警告］前ロールの１行の文字数が１０２４文字以上です。", {}},
    {"ManuscriptFeed", Sender::ManuscriptFeed, kTooLong, {}},
    {"ManuscriptPalette", Sender::ManuscriptPalette, kTooLong, {}},
    {"PalettePane", Sender::PalettePane, kTooLong, {}},
};

INSTANTIATE_TEST_SUITE_P(EverySender, RefusedSend, testing::ValuesIn(kRefusedCases),
                         [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hanaso_test
