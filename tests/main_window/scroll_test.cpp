#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "tests/main_window/caption_display_support.h"

namespace {

using hanaso_test::CaptionDisplayFixture;

class ScrollTest : public CaptionDisplayFixture {};

const char8_t* const kBlock = u8"■■■";

TEST_F(ScrollTest, OneLineRisesByTheStepEachTickUntilItSitsInTheLastRow) {
  ASSERT_EQ(talk2e->Timer1->Interval(), 0);
  Append({kBlock});
  ASSERT_EQ(talk2e->Timer1->Interval(), 30);
  const gfx::Bitmap& picture = talk2e->Image1->Picture();
  std::vector<int> tops;
  while (talk2e->Timer1->Interval() > 0 && tops.size() < 100) {
    loop.Advance(30);
    tops.push_back(InkTop(picture));
  }
  // 31 pictures raised by 0, 2, ... 60 pixels and a last one equal to the one before.
  ASSERT_EQ(tops.size(), 32u);
  EXPECT_GE(tops[0], 6 * 60);
  EXPECT_LT(tops[0], 7 * 60);
  for (size_t k = 0; k <= 30; ++k) EXPECT_EQ(tops[k], tops[0] - 2 * static_cast<int>(k)) << "tick " << k;
  EXPECT_EQ(tops[31], tops[30]);
  EXPECT_EQ(talk2e->Scroll.BottomLine, talk2e->RichEdit2->Lines().Count());
  EXPECT_EQ(talk2e->Scroll.ScrollPhase, 0);
}

TEST_F(ScrollTest, BacklogAboveEdit43DoublesTheStepFromTheNextLineUntilTheScrollCatchesUp) {
  talk2e->Edit43->SetText("2");
  Append({kBlock});
  loop.Advance(5 * 30);  // the first line is on its way, phase 5
  Append({kBlock});
  EXPECT_FALSE(talk2e->Scroll.ScrollAccelerated);  // two lines not scrolled in: not more than 2
  EXPECT_EQ(talk2e->Edit9->Text(), "2");
  Append({kBlock});  // three: more than 2
  EXPECT_TRUE(talk2e->Scroll.ScrollAccelerated);
  EXPECT_EQ(talk2e->Edit9->Text(), "4");
  EXPECT_EQ(talk2e->Scroll.ScrollStep, 2);  // the moving line keeps its step
  // The rest of the first line (phases 5 to 30), two lines of 16 ticks at
  // 4 pixels, and the final picture.
  EXPECT_EQ(RunScroll(), 26 + 2 * 16 + 1);
  EXPECT_EQ(talk2e->Scroll.ScrollStep, 4);

  Append({kBlock});  // no backlog any more
  EXPECT_FALSE(talk2e->Scroll.ScrollAccelerated);
  EXPECT_EQ(talk2e->Edit9->Text(), "2");
  EXPECT_EQ(talk2e->Scroll.ScrollStep, 2);
  EXPECT_EQ(talk2e->Scroll.BaseScrollStep, 2);
  // The step refits the display to its 48-pixel font; the scroll goes on.
  EXPECT_EQ(talk2e->Scroll.LinePitch, 48);
  EXPECT_EQ(RunScroll(), 24 + 1 + 1);
  EXPECT_EQ(talk2e->Scroll.BottomLine, talk2e->RichEdit2->Lines().Count());
}

// A backlog made by one change accelerates as one made line by line does:
// a received text of 8,192 line breaks runs at the doubled step until the
// scroll has caught up, and the next caption brings the chosen step back.
TEST_F(ScrollTest, BacklogOfOneDatagramAcceleratesUntilTheScrollCatchesUp) {
  // The scroll's state is what is looked at here; a small picture keeps the
  // hundred thousand ticks quick.
  talk2e->Image1->Picture().SetSize(16, 16);
  talk2e->ProcessDisplayText("10.12.1.100", std::string(8192, '\n'));
  const int total = talk2e->RichEdit2->Lines().Count();
  ASSERT_EQ(total - talk2e->Scroll.BottomLine, 8193);
  EXPECT_TRUE(talk2e->Scroll.ScrollAccelerated);
  EXPECT_EQ(talk2e->Edit9->Text(), "4");
  EXPECT_EQ(talk2e->Scroll.BaseScrollStep, 2);
  // Every line starts with the doubled step while the backlog stays above Edit43.
  while (talk2e->Timer1->Interval() > 0 && total - talk2e->Scroll.BottomLine > talk2e->Scroll.AccelBacklog) {
    loop.Advance(talk2e->Timer1->Interval());
    if (talk2e->Scroll.ScrollPhase == 1) {
      ASSERT_EQ(talk2e->Scroll.ScrollStepNow, 4) << "line " << talk2e->Scroll.BottomLine;
    }
  }
  EXPECT_EQ(total - talk2e->Scroll.BottomLine, talk2e->Scroll.AccelBacklog);
  Append({kBlock});  // more backlog: the pace stays
  EXPECT_TRUE(talk2e->Scroll.ScrollAccelerated);
  RunScroll(100000);
  ASSERT_EQ(talk2e->Scroll.BottomLine, total + 1);
  Append({kBlock});
  EXPECT_FALSE(talk2e->Scroll.ScrollAccelerated);
  EXPECT_EQ(talk2e->Edit9->Text(), "2");
  EXPECT_EQ(talk2e->Scroll.ScrollStep, 2);
}

TEST_F(ScrollTest, StaticDisplayShowsTheLinesOfOneChangeAtOnce) {
  talk2e->CheckBox84->SetChecked(true);
  Append({kBlock, kBlock, kBlock});
  EXPECT_EQ(talk2e->Scroll.VisibleLines, 3);
  EXPECT_EQ(RunScroll(), 1);
  const gfx::Bitmap& picture = talk2e->Image1->Picture();
  for (int row = 0; row < 3; ++row) EXPECT_TRUE(HasInk(picture, row * 60, (row + 1) * 60)) << "row " << row;
  EXPECT_FALSE(HasInk(picture, 3 * 60, picture.Height()));

  Append({kBlock});
  EXPECT_EQ(talk2e->Scroll.VisibleLines, 1);
  // A change that adds no line leaves the count as it is.
  talk2e->RichEdit2->Lines().Put(talk2e->RichEdit2->Lines().Count() - 1, "x");
  EXPECT_EQ(talk2e->Scroll.VisibleLines, 1);
}

TEST_F(ScrollTest, GlitchJumpsHalfTheDisplayThenFillsTheLowerHalfWithoutMotion) {
  talk2e->CheckBox87->SetChecked(true);
  // Row (0-based) of the newest line after each appended line.
  const int expectedRows[] = {2, 3, 4, 5, 2, 3};
  for (int newestRow : expectedRows) {
    Append({kBlock});
    const int newest = talk2e->RichEdit2->Lines().Count() - 1;
    EXPECT_EQ(newest - (talk2e->Scroll.BottomLine - talk2e->Scroll.VisibleLines), newestRow);
    const int bottom = talk2e->Scroll.BottomLine;
    EXPECT_EQ(RunScroll(), 1);  // drawn once, no motion
    EXPECT_EQ(talk2e->Scroll.BottomLine, bottom);
  }
  EXPECT_TRUE(LogContains(u8"「グリッチ」は、表示部の下まで行が達すると"));
}

TEST_F(ScrollTest, StepAtOrAbovePitchMovesEachLineInOneTick) {
  talk2e->Edit9->SetText("75");
  EXPECT_EQ(talk2e->Scroll.ScrollStep, 60);
  EXPECT_EQ(talk2e->Scroll.LinePitch, 60);
  EXPECT_EQ(talk2e->Scroll.TicksPerLine, 1);
  EXPECT_EQ(talk2e->Edit10->Text(), "1");
  EXPECT_EQ(talk2e->Edit9->Text(), "60");
  Append({kBlock});
  EXPECT_EQ(RunScroll(), 3);
}

TEST_F(ScrollTest, StepTypedWhileALineMovesIsTakenWhenTheNextLineStarts) {
  Append({kBlock, kBlock});
  loop.Advance(30 * 5);
  ASSERT_GT(talk2e->Scroll.ScrollPhase, 0);
  talk2e->Edit9->SetText("3");
  EXPECT_EQ(talk2e->Edit9->Text(), "3");
  EXPECT_EQ(talk2e->Scroll.ScrollStep, 2);
  EXPECT_EQ(talk2e->Scroll.TicksPerLine, 30);
  loop.Advance(30 * 26);  // phases 5 to 30: the next line starts at the next tick
  EXPECT_EQ(talk2e->Scroll.ScrollStep, 2);
  loop.Advance(30);
  EXPECT_EQ(talk2e->Scroll.ScrollStep, 3);
  EXPECT_EQ(talk2e->Scroll.TicksPerLine, 20);
  EXPECT_EQ(talk2e->Scroll.BaseScrollStep, 3);
}

TEST_F(ScrollTest, StaticDisplayOfAHugeChangeKeepsTheRowsWithinTheLimit) {
  talk2e->CheckBox84->SetChecked(true);
  std::vector<std::string> lines = talk2e->RichEdit2->Lines().Lines();
  lines.resize(lines.size() + Ttalk2e::kDisplayLimit + 5, "x");
  talk2e->RichEdit2->Lines().Assign(lines);
  EXPECT_EQ(talk2e->Scroll.VisibleLines, Ttalk2e::kDisplayLimit);
  EXPECT_EQ(RunScroll(), 1);
}

// A pitch text its handler refused is not the pitch: a step, the one-line
// mode and "１行づつ送る" go on with the pitch in effect.
class RefusedPitchTest : public CaptionDisplayFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedPitchTest, StepsUseThePitchInEffect) {
  talk2e->CheckBox67->SetChecked(false);
  talk2e->Edit12->SetText(GetParam());
  talk2e->Edit9->SetText("3");
  EXPECT_EQ(talk2e->Scroll.ScrollStep, 3);
  EXPECT_EQ(talk2e->Scroll.LinePitch, 60);
  EXPECT_EQ(talk2e->Scroll.TicksPerLine, 20);
  talk2e->Edit9->SetText("90");
  EXPECT_EQ(talk2e->Scroll.ScrollStep, 60);
  EXPECT_EQ(talk2e->Scroll.LinePitch, 60);
  EXPECT_EQ(talk2e->Edit9->Text(), "60");
  talk2e->Edit9->SetText("3");
  talk2e->Button83->Click();
  EXPECT_EQ(talk2e->Scroll.ScrollStep, 60);
  EXPECT_EQ(talk2e->Scroll.LinePitch, 60);
  EXPECT_EQ(talk2e->Edit9->Text(), "60");
  Append({kBlock});
  EXPECT_EQ(RunScroll(), 3);
  EXPECT_EQ(app->ExceptionCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, RefusedPitchTest, ::testing::Values("0", "-5", "abc", "20000"));

// A field that would give 0 lines, a 0 pitch, a 0 tick or no number keeps
// the value in effect, with a notice; the scroll goes on.
struct BadField {
  const char* name;
  std::function<forms::Edit*()> field;
  const char* text;
  std::function<int()> member;
  int kept;
};

class BadScrollFieldTest : public CaptionDisplayFixture, public ::testing::WithParamInterface<BadField> {};

TEST_P(BadScrollFieldTest, KeepsThePreviousValueAndScrollsOn) {
  const BadField& bad = GetParam();
  bad.field()->SetText(bad.text);
  EXPECT_EQ(bad.member(), bad.kept);
  EXPECT_TRUE(LogContains(u8"前の値"));
  Append({kBlock});
  EXPECT_EQ(RunScroll(), 32);
  EXPECT_EQ(app->ExceptionCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, BadScrollFieldTest,
    ::testing::Values(
        BadField{"Edit8Zero", [] { return talk2e->Edit8; }, "0", [] { return talk2e->Scroll.VisibleLines; }, 6},
        BadField{"Edit8Letters", [] { return talk2e->Edit8; }, "abc", [] { return talk2e->Scroll.VisibleLines; }, 6},
        BadField{"Edit8BeyondAnyScreen", [] { return talk2e->Edit8; }, "100000000",
                 [] { return talk2e->Scroll.VisibleLines; }, 6},
        BadField{"Edit12Zero", [] { return talk2e->Edit12; }, "0", [] { return talk2e->Scroll.LinePitch; }, 60},
        BadField{"Edit12BeyondAnyScreen", [] { return talk2e->Edit12; }, "2000000000",
                 [] { return talk2e->Scroll.LinePitch; }, 60},
        BadField{"Edit9Letters", [] { return talk2e->Edit9; }, "abc", [] { return talk2e->Scroll.ScrollStep; }, 2},
        BadField{"Edit11Zero", [] { return talk2e->Edit11; }, "0", [] { return talk2e->Scroll.TickInterval; }, 30}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
