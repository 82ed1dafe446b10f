// The input skill measurement fed through the desktop view: what a typist
// types through the input method counts as the keys the platform reports.
#include <gtest/gtest.h>

#include <QTextCharFormat>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/desktop/desktop_fixture.h"

namespace {

using hanaso_test::DesktopViewTest;
using hanaso_test::Q;
using hanaso_test::Sj;

class DesktopSkillMeasureTest : public DesktopViewTest {
protected:
  // "にほんご" built up in the preedit, converted to "日本語", committed by
  // the input method, then Enter sends it to the display.
  void TypeNihongoLine(forms::RichEdit& input) {
    for (const char8_t* preedit : {u8"に", u8"にほ", u8"にほん", u8"にほんご"}) {
      Preedit(input, Q(preedit));
      loop.Advance(300);
    }
    QTextCharFormat converting;
    converting.setBackground(Qt::blue);
    Preedit(input, Q(u8"日本語"), {{QInputMethodEvent::TextFormat, 0, 3, converting}});
    loop.Advance(400);
    Commit(input, Q(u8"日本語"));
    loop.Advance(1000);
    PressKey(input, Qt::Key_Return, "\r");
    loop.Advance(8000);
    Settle();
  }
  std::vector<std::string> DisplayLines() const { return talk2e->RichEdit2->Lines().Lines(); }
  bool Shows(const std::u8string& line) const {
    const auto lines = DisplayLines();
    return std::find(lines.begin(), lines.end(), Sj(line)) != lines.end();
  }
};

TEST_F(DesktopSkillMeasureTest, AMinuteOfTypingThroughTheInputMethodGetsAFigure) {
  talk2e->CheckBox74->SetChecked(true);
  Settle();
  forms::AsUser(*talk2e->Button40).Click();
  forms::RichEdit& input = Input();
  for (int line = 0; line < 6; ++line) TypeNihongoLine(input);
  ASSERT_EQ(talk2e->Display->LastLine(), Sj(u8"日本語"));

  forms::AsUser(*talk2e->Button41).Click();
  Settle();
  EXPECT_FALSE(Shows(u8"入力技能点:判定不能"));
  const auto lines = DisplayLines();
  const bool figure = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.starts_with(Sj(u8"入力技能点:")) && line.ends_with(Sj(u8"点"));
  });
  EXPECT_TRUE(figure) << "the report ends with its points";
  EXPECT_TRUE(Shows(u8"変換キーを押した回数:36")) << "every preedit and commit is a key of the input method";
  EXPECT_TRUE(Shows(u8"実入力秒数:6")) << "the box held the committed text for a second before each Enter";
}

}  // namespace
