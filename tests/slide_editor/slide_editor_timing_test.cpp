// Timing a caret text against a film on the virtual clock: the flow with its
// delay, stretch and clock mode, the time writing, the time correction, the
// page time buttons, the notices and the modes that exclude each other.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/forms/as_user.h"
#include "tests/slide_editor/slide_editor_fixture.h"
#include "tests/support/notice_count.h"

namespace hanaso_test {
namespace {

using forms::AsUser;

class EditorTiming : public SlideEditorFixture {
protected:
  // A caret text of one line a page, "/,time" (or "/" for an empty time)
  // before each; the first page loaded and previewed as the contents cursor
  // leaves it.
  void LoadPages(const std::vector<std::string>& times) {
    std::vector<std::string> text;
    for (size_t i = 0; i < times.size(); ++i) {
      text.push_back(times[i].empty() ? "/" : "/," + times[i]);
      text.push_back("page" + std::to_string(i + 1));
    }
    LoadText(text);
  }
  // The caret text as it is, its first page loaded and previewed.
  void LoadText(const std::vector<std::string>& text) {
    TF_slide_editer& e = Editor();
    e.RichEdit7->Lines().Assign(text);
    e.CaretTextLoaded = true;
    e.RichEdit8->Lines().Clear();
    e.BuildCaretContents();
    e.SelectContentsEntry(0);
    e.LoadPageAtContentsCursor();
    e.PreviewCaretPage();
  }
  void SetClock(int h, int m, int s, int ms) { loop.SetLocalTime({2026, 1, 1, h, m, s, ms}); }
  static void Press(forms::Button* button) { AsUser(*button).Click(); }
  int Page() const { return Editor().CaretPageNumber; }
  bool Flowing() const { return Editor().Label192->Visible() && !Editor().Button32->Visible(); }
  bool Writing() const { return Editor().Label191->Visible() && !Editor().Button6->Visible(); }
  std::string CaretLine(int line) const { return Editor().RichEdit7->Lines()[line]; }
  static int Posted(const std::u8string& notice) { return NoticesPosted(Sj(notice)); }

  // Milliseconds from "開始" until the flow shows page `page`, stepped
  // millisecond by millisecond on the virtual clock; -1 when it never does.
  int MsUntilPage(int page, int limitMs) {
    Press(Editor().Button32);
    for (int ms = 1; ms <= limitMs; ++ms) {
      loop.Advance(1);
      if (Page() == page) return ms;
    }
    return -1;
  }
};

// The wait is computed from the flow's start: delay added, page time stretched.
TEST_F(EditorTiming, FlowShowsTheNextPageAtItsDistanceDelayedAndStretched) {
  struct Case {
    const char* delay;
    const char* stretch;
    const char* first;
    const char* next;
    int expectedMs;
  } cases[] = {
      {"0", "0", "00:01:00:000", "00:01:04:672", 4672},
      {"2", "0", "00:01:00:000", "00:01:04:672", 6672},
      {"0", "36", "00:00:00:000", "01:00:00:000", 3635999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedMs);
    Editor().Edit41->SetText(c.delay);
    Editor().Edit42->SetText(c.stretch);
    LoadPages({c.first, c.next, "23:00:00:000"});
    ASSERT_EQ(Page(), 1);
    // Coarse steps up to just before the page, then millisecond steps.
    Press(Editor().Button32);
    ASSERT_TRUE(Flowing());
    loop.Advance(c.expectedMs - 1);
    EXPECT_EQ(Page(), 1);
    loop.Advance(1);
    EXPECT_EQ(Page(), 2);
    Press(Editor().Button33);
    EXPECT_FALSE(Flowing());
    EXPECT_EQ(Editor().Timer2->Interval(), 0);
  }
}

TEST_F(EditorTiming, RemainingSecondsCountDownWhileTheFlowWaits) {
  LoadPages({"00:01:00:000", "00:01:04:672", "00:01:10:000"});
  Press(Editor().Button32);
  EXPECT_EQ(Editor().Edit40->Text(), "00:01:04:672");
  EXPECT_EQ(Editor().Edit38->Text(), "4");
  loop.Advance(1000);
  EXPECT_EQ(Editor().Edit38->Text(), "3");
  loop.Advance(3000);
  EXPECT_EQ(Editor().Edit38->Text(), "0");
  EXPECT_EQ(Editor().Timer3->Interval(), 0);
  loop.Advance(672);
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(Editor().Label2->Caption(), "2");
  // The next wait is armed from the flow's start: 10,000 ms after it.
  EXPECT_EQ(Editor().Edit38->Text(), "5");
  EXPECT_EQ(Editor().Edit39->Text(), "00:01:04:672");
}

TEST_F(EditorTiming, ClockModeShowsPagesAtTheirTimeOfDay) {
  LoadPages({"00:01:00:000", "00:01:04:672", "00:01:10:000"});
  Editor().CheckBox7->SetChecked(true);
  SetClock(0, 1, 0, 0);
  EXPECT_EQ(MsUntilPage(2, 10000), 4672);
}

// Every stop leaves the start button back and the flow's timers at rest.
TEST_F(EditorTiming, FlowStopsWithItsNotice) {
  struct Case {
    const char* name;
    std::vector<std::string> times;
    int startEntry;
    bool clockMode;
    int advanceMs;
    std::u8string notice;
  } cases[] = {
      {"last page", {"00:00:01:000", "00:00:02:000"}, 1, false, 0, u8"前ロールが終わった"},
      {"next page without time", {"00:00:01:000", "00:00:02:000", "", "00:00:09:000"}, 0, false, 1000,
       u8"次のページに時間指定がない。"},
      {"clock time past", {"00:00:01:000", "00:01:04:672"}, 0, true, 0,
       u8"現在時刻より前の時刻が指定されています。今：12:00:00:000 指示：00:00:01:000"},
      {"times out of order", {"00:00:05:000", "00:00:01:000"}, 0, false, 0, u8"「今」と「次」の時間が逆転している。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadPages(c.times);
    Editor().CheckBox7->SetChecked(c.clockMode);
    SetClock(12, 0, 0, 0);
    Editor().SelectContentsEntry(c.startEntry);
    const int before = Posted(c.notice);
    Press(Editor().Button32);
    loop.Advance(c.advanceMs);
    EXPECT_EQ(Posted(c.notice), before + 1);
    EXPECT_FALSE(Flowing());
    EXPECT_TRUE(Editor().Button32->Visible());
    EXPECT_EQ(Editor().Timer2->Interval(), 0);
    EXPECT_EQ(Editor().Timer3->Interval(), 0);
  }
}

TEST_F(EditorTiming, NextPageWithoutTimeResetsTheThreeTimes) {
  LoadPages({"00:00:01:000", "00:00:02:000", "", "00:00:09:000"});
  Press(Editor().Button32);
  loop.Advance(1000);
  ASSERT_EQ(Page(), 2);
  for (forms::Edit* time : {Editor().Edit31, Editor().Edit39, Editor().Edit40})
    EXPECT_EQ(time->Text(), "00:00:00:000") << time->Name();
  EXPECT_EQ(Editor().Edit38->Text(), "0");
}

// Writing: the film's time since the base page goes into the next page's
// separator, less the delay; the next page is shown.
TEST_F(EditorTiming, TimeWritingWritesTheFilmTimeIntoTheNextPage) {
  struct Case {
    const char* delay;
    const char* written;
  } cases[] = {{"0", "/,00:01:04:672"}, {"2", "/,00:01:02:672"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    Editor().Edit41->SetText(c.delay);
    LoadPages({"00:01:00:000", "", ""});
    Press(Editor().Button6);
    EXPECT_TRUE(Writing());
    loop.Advance(4672);
    Press(Editor().Button7);
    EXPECT_EQ(CaretLine(2), c.written);
    EXPECT_EQ(Page(), 2);
    EXPECT_EQ(Editor().Edit31->Text(), std::string(c.written).substr(2));
    Press(Editor().Button8);
    EXPECT_FALSE(Writing());
  }
}

TEST_F(EditorTiming, TimeWritingOnTheLastPageWritesNothing) {
  LoadPages({"00:01:00:000", "00:01:05:000"});
  Editor().SelectContentsEntry(1);
  Press(Editor().Button6);
  const std::vector<std::string> text = Editor().RichEdit7->Lines().Lines();
  const int before = Posted(u8"前ロールが終わった");
  Press(Editor().Button7);
  EXPECT_EQ(Posted(u8"前ロールが終わった"), before + 1);
  EXPECT_EQ(Editor().RichEdit7->Lines().Lines(), text);
}

// A correction brings the next page forward to the present moment; the flow
// goes on from its start.
TEST_F(EditorTiming, CorrectionShowsTheNextPageAtOnceWithThePresentTime) {
  LoadPages({"00:00:00:000", "00:00:10:000", "00:00:20:000", "00:00:30:000"});
  Press(Editor().Button32);
  loop.Advance(3000);
  Press(Editor().Button39);
  EXPECT_EQ(CaretLine(2), "/,00:00:03:000");
  EXPECT_EQ(Page(), 2);
  EXPECT_TRUE(Flowing());
  loop.Advance(16999);
  EXPECT_EQ(Page(), 2);
  loop.Advance(1);
  EXPECT_EQ(Page(), 3);
}

// A time before the day's start is never written; neither writes in clock mode.
TEST_F(EditorTiming, CorrectionAndWritingRefuseATimeOutsideTheDayAndClockMode) {
  struct Case {
    const char* name;
    forms::Button* TF_slide_editer::*start;
    forms::Button* TF_slide_editer::*write;
    bool clockMode;
    std::u8string notice;
  } cases[] = {
      {"correction before midnight", &TF_slide_editer::Button32, &TF_slide_editer::Button39, false,
       u8"時間修正の時刻が一日"},
      {"writing before midnight", &TF_slide_editer::Button6, &TF_slide_editer::Button7, false, u8"時間修正の時刻が一日"},
      {"correction in clock mode", &TF_slide_editer::Button32, &TF_slide_editer::Button39, true,
       u8"時刻指定の時は、この機能は使えません。"},
      {"writing in clock mode", &TF_slide_editer::Button6, &TF_slide_editer::Button7, true,
       u8"時刻指定の時は、この機能は使えません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Editor().Edit41->SetText("10");
    LoadPages({"00:00:01:000", "00:00:05:000", "00:00:09:000"});
    Editor().CheckBox7->SetChecked(c.clockMode);
    SetClock(0, 0, 0, 0);
    Press(Editor().*c.start);
    const std::vector<std::string> text = Editor().RichEdit7->Lines().Lines();
    const int before = Posted(c.notice);
    Press(Editor().*c.write);
    EXPECT_EQ(Posted(c.notice), before + 1);
    EXPECT_EQ(Editor().RichEdit7->Lines().Lines(), text);
    EXPECT_EQ(Page(), 1);
    Editor().StopFlowOrTimeWriting();
  }
}

// A command of one mode while the other runs only stops the other.
TEST_F(EditorTiming, OneModeStopsTheOtherAndRefusesWithoutItsMode) {
  struct Case {
    const char* name;
    forms::Button* TF_slide_editer::*running;  // null: idle
    forms::Button* TF_slide_editer::*pressed;
    std::u8string notice;
  } cases[] = {
      {"start while writing", &TF_slide_editer::Button6, &TF_slide_editer::Button32,
       u8"「時間書き込み」が動いていたので止めました。"},
      {"correct while writing", &TF_slide_editer::Button6, &TF_slide_editer::Button39,
       u8"「時間書き込み」が動いていたので止めました。"},
      {"base page while flowing", &TF_slide_editer::Button32, &TF_slide_editer::Button6,
       u8"「自動流し」が動いていたので止めました。"},
      {"write while flowing", &TF_slide_editer::Button32, &TF_slide_editer::Button7,
       u8"「自動流し」が動いていたので止めました。"},
      {"hour plus while flowing", &TF_slide_editer::Button32, &TF_slide_editer::Button46, u8"自動流しを止めました。"},
      {"hour plus while writing", &TF_slide_editer::Button6, &TF_slide_editer::Button46,
       u8"時間書き込みを止めました。"},
      {"correct while idle", nullptr, &TF_slide_editer::Button39, u8"自動流しが動いていません。"},
      {"write while idle", nullptr, &TF_slide_editer::Button7, u8"「時間書き込み」が動いていません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadPages({"00:00:01:000", "00:00:05:000", "00:00:09:000"});
    if (c.running) Press(Editor().*c.running);
    const std::vector<std::string> text = Editor().RichEdit7->Lines().Lines();
    const int before = Posted(c.notice);
    Press(Editor().*c.pressed);
    EXPECT_EQ(Posted(c.notice), before + 1);
    EXPECT_FALSE(Flowing());
    EXPECT_FALSE(Writing());
    EXPECT_EQ(Editor().Timer2->Interval(), 0);
    EXPECT_EQ(Editor().RichEdit7->Lines().Lines(), text);
    EXPECT_EQ(Page(), 1);
  }
}

TEST_F(EditorTiming, CommandsDoNothingWithoutACaretText) {
  LoadPages({"00:00:01:000", "00:00:05:000"});
  Editor().CaretTextLoaded = false;
  for (forms::Button* button : {Editor().Button32, Editor().Button6, Editor().Button7, Editor().Button39}) {
    Press(button);
    EXPECT_FALSE(Flowing());
    EXPECT_FALSE(Writing());
  }
}

// The time buttons tick "時間指定", step the time within the day and write
// the page's separator line.
TEST_F(EditorTiming, TimeButtonsStepThePageTimeAndWriteItsSeparator) {
  struct Case {
    forms::Button* TF_slide_editer::*button;
    const char* time;
    const char* step;  // into Edit44, or Edit45 for the millisecond buttons
    const char* expected;
  } cases[] = {
      {&TF_slide_editer::Button46, "23:30:00:000", "1", "00:00:00:000"},
      {&TF_slide_editer::Button47, "01:30:00:000", "1", "00:30:00:000"},
      {&TF_slide_editer::Button40, "00:59:00:000", "2", "01:01:00:000"},
      {&TF_slide_editer::Button41, "00:00:30:000", "1", "00:00:00:000"},
      {&TF_slide_editer::Button42, "00:00:59:500", "1", "00:01:00:500"},
      {&TF_slide_editer::Button43, "00:00:10:000", "3", "00:00:07:000"},
      {&TF_slide_editer::Button44, "00:00:00:950", "100", "00:00:01:050"},
      {&TF_slide_editer::Button45, "00:00:00:000", "1", "00:00:00:000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    LoadPages({"", "00:00:05:000"});
    Editor().Edit31->SetText(c.time);
    const bool millis = c.button == &TF_slide_editer::Button44 || c.button == &TF_slide_editer::Button45;
    (millis ? Editor().Edit45 : Editor().Edit44)->SetText(c.step);
    Press(Editor().*c.button);
    EXPECT_TRUE(Editor().RadioButton62->Checked());
    EXPECT_EQ(Editor().Edit31->Text(), c.expected);
    EXPECT_EQ(CaretLine(0), std::string("/,") + c.expected);
    EXPECT_EQ(Editor().Edit39->Text(), c.expected);
  }
}

// Duration and memory change the time field alone: the caret text waits for
// Enter in the field.
TEST_F(EditorTiming, DurationAndMemoryChangeTheFieldAndEnterWritesIt) {
  LoadPages({"00:00:10:000", "00:00:20:000"});
  Editor().Edit46->SetText("1.5");
  Press(Editor().Button48);
  EXPECT_EQ(Editor().Edit31->Text(), "00:00:11:500");
  Press(Editor().Button50);
  EXPECT_EQ(Editor().Edit47->Text(), "00:00:11:500");
  Press(Editor().Button49);
  Press(Editor().Button49);
  EXPECT_EQ(Editor().Edit31->Text(), "00:00:08:500");
  EXPECT_EQ(CaretLine(0), "/,00:00:10:000");
  Press(Editor().Button51);
  EXPECT_EQ(Editor().Edit31->Text(), "00:00:11:500");
  AsUser(*Editor().Edit31).KeyDown(forms::vk::Return);
  EXPECT_EQ(CaretLine(0), "/,00:00:11:500");
}

// With "空行（ｎｕｌｌ）" a page's separator is an empty line, which holds no
// time: "/," and a time written over it would be a slide line joining the
// page to the one before. Every command that writes a page time refuses it
// once with a notice and leaves the text, the time field and its choice as
// they were; "なし" finds the separator as it should be.
TEST_F(EditorTiming, WithEmptyLinesBetweenPagesNoTimeIsWrittenAndThePagesStay) {
  TF_slide_editer& e = Editor();
  const std::vector<std::string> threePages = {"", "page1", "", "page2", "", "page3"};
  const auto emptyLinePages = [&] {
    e.RadioButton66->SetChecked(true);
    LoadText(threePages);
  };
  const struct {
    const char* what;
    std::function<void()> prepare, act;
    int notices;
  } cases[] = {
      {"基点頁指定→開始, then 時間書込み", emptyLinePages,
       [&] {
         Press(e.Button6);
         loop.Advance(4672);
         Press(e.Button7);
       },
       1},
      {"時間書込み begun before 空行 was chosen",
       [&] {
         emptyLinePages();
         e.RadioButton65->SetChecked(true);
         Press(e.Button6);
         e.RadioButton66->SetChecked(true);
       },
       [&] {
         loop.Advance(4672);
         Press(e.Button7);
       },
       1},
      {"時間修正 in a flow begun before 空行 was chosen",
       [&] {
         LoadPages({"00:00:01:000", "00:00:05:000", "00:00:09:000"});
         Press(e.Button32);
         e.RadioButton66->SetChecked(true);
       },
       [&] {
         loop.Advance(3000);
         Press(e.Button39);
       },
       1},
      {"秒 ＋", emptyLinePages, [&] { Press(e.Button42); }, 1},
      {"ミリ秒 －", emptyLinePages, [&] { Press(e.Button45); }, 1},
      {"Enter in the time field with 時間指定",
       [&] {
         emptyLinePages();
         e.RadioButton62->SetChecked(true);
         e.Edit31->SetText("00:00:03:000");
       },
       [&] { AsUser(*e.Edit31).KeyDown(forms::vk::Return); }, 1},
      {"なし",
       [&] {
         emptyLinePages();
         e.RadioButton60->SetChecked(true);
         e.Edit31->SetText("00:00:00:000");
       },
       [&] {
         talk2e->SlideEditorOpened = true;
         AsUser(*e.RadioButton60).MouseDown(forms::MouseButton::Left, 0, 2, 2);
         AsUser(*e.RadioButton60).Click();
       },
       0},
  };
  const std::u8string refusal = u8"ページ区切りが「空行（ｎｕｌｌ）」の時は、ページに時間を書き込めません。";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    e.RadioButton65->SetChecked(true);
    e.PageControl1->SetActivePage(e.TabSheet3);
    c.prepare();
    const std::vector<std::string> text = e.RichEdit7->Lines().Lines();
    const std::string separator = e.Edit52->Text(), time = e.Edit31->Text();
    const bool timeChosen = e.RadioButton62->Checked();
    const int before = Posted(refusal);

    c.act();

    EXPECT_EQ(e.RichEdit7->Lines().Lines(), text);
    EXPECT_EQ(e.Edit52->Text(), separator);
    EXPECT_EQ(e.Edit31->Text(), time);
    EXPECT_EQ(e.RadioButton62->Checked(), timeChosen);
    EXPECT_EQ(Posted(refusal), before + c.notices);
    e.StopFlowOrTimeWriting();
  }
}

// "なし" writes the bare separator once the main window opened the editor,
// from the edit page alone: the format sample's pages tick it too.
TEST_F(EditorTiming, NoTimeChoiceWritesTheSeparatorWithoutTimeOnTheEditPage) {
  LoadPages({"00:00:10:000", "00:00:20:000"});
  talk2e->SlideEditorOpened = true;
  Editor().PageControl1->SetActivePage(Editor().TabSheet2);
  Editor().RadioButton60->SetChecked(true);
  EXPECT_EQ(CaretLine(0), "/,00:00:10:000");
  Editor().RadioButton62->SetChecked(true);
  Editor().PageControl1->SetActivePage(Editor().TabSheet3);
  AsUser(*Editor().RadioButton60).MouseDown(forms::MouseButton::Left, 0, 2, 2);
  EXPECT_EQ(CaretLine(0), "/,00:00:00:000");
  AsUser(*Editor().RadioButton60).Click();
  EXPECT_EQ(CaretLine(0), "/,");
  EXPECT_EQ(Editor().Edit31->Text(), "00:00:00:000");
}

}  // namespace
}  // namespace hanaso_test
