/*
 * Checks the sizes behind the caption display: input panel rows, line count, line pitch, scroll
 * ticks, and where the setting fields sit in the window. Most tests put values in the fields or
 * the scroll state of talk2e, trigger the calculation by a click or a direct call, and compare the
 * fields with the state they stand for. The line count and the pitch depend on each other, since
 * together they must fit the height of the display panel. A height that cannot be used leaves both
 * as they were and writes a notice, which the tests check too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "input/sub_input_9i.h"
#include "main_window/talk2e.h"
#include "tests/main_window/caption_display_support.h"

namespace {

using hanaso_test::CaptionDisplayFixture;

// The class adds nothing to its base but gives these tests a suite of their own. The last test of
// the suite stands outside the unnamed namespace and still has to use this same class.
class DisplayGeometryTest : public CaptionDisplayFixture {};

TEST_F(DisplayGeometryTest, InputPanelRowsFollowTheInputFont) {
  ASSERT_EQ(talk2e->RichEdit1->Font().Height(), 12);  // rows of 20 pixels
  talk2e->Edit6->SetText("2");
  EXPECT_EQ(talk2e->UpDown1->Position(), 2);
  // Two rows of 20 make 40. A gap of 3 puts RichEdit1 at 43, and its single row of 20 ends the
  // panel at 63.
  EXPECT_EQ(talk2e->RichEdit27->Height(), 40);
  EXPECT_EQ(talk2e->RichEdit1->Height(), 20);
  EXPECT_EQ(talk2e->Panel1->Height(), 63);
  EXPECT_EQ(talk2e->RichEdit1->Top(), 43);
  // The button reaches down to where RichEdit1 begins, 40 + 3.
  EXPECT_EQ(talk2e->Button12->Height(), 43);
}

TEST_F(DisplayGeometryTest, PitchFromTheDisplayHeightAndTheLineCount) {
  talk2e->Edit8->SetText("5");
  talk2e->Button9->Click();
  // A line count set by hand ends the automatic choice that CheckBox67 stands for.
  EXPECT_FALSE(talk2e->CheckBox67->Checked());
  // The pitch is rounded down, so five lines of it cannot be higher than the panel.
  EXPECT_EQ(talk2e->Scroll.LinePitch, talk2e->Panel6->Height() / 5);
  EXPECT_EQ(talk2e->Edit12->Text(), std::to_string(talk2e->Scroll.LinePitch));
  EXPECT_EQ(talk2e->Scroll.TicksPerLine, talk2e->Scroll.LinePitch / 2);
  // The sub input window shows the same two fields and has to follow the main window.
  EXPECT_EQ(Fsub_input_9i->Edit10->Text(), "5");
  EXPECT_EQ(Fsub_input_9i->Edit12->Text(), talk2e->Edit12->Text());
  // A display too small for the lines keeps the pitch.
  const int pitch = talk2e->Scroll.LinePitch;
  // A thousand lines leave too few pixels for a row. The calculation is given up and the earlier
  // pitch stays in use.
  talk2e->Edit8->SetText("1000");
  talk2e->Button9->Click();
  EXPECT_EQ(talk2e->Scroll.LinePitch, pitch);
  EXPECT_TRUE(LogContains(u8"表示部が小さすぎて行間を計算できません。"));
}

// The screen a line count is worked out from, and what comes out; a
// geometry of no lines means the screen holds no whole line and nothing changes.
struct HeightCase {
  const char* name;
  // The height is that of the window, or that of RichEdit2 when fixedZoom is set. The step is the
  // number of pixels the display moves in one tick.
  int height, fontSize, step;
  bool fixedZoom, frameless;
  int lines, pitch, ticks;
};

TEST_F(DisplayGeometryTest, LinesFromTheHeightOfTheScreen) {
  // Worked through for the first case: a line is reckoned at 2 * 36 = 72, so 480 / 72 gives 6
  // lines. The height is then spread over 6 + 1, and 480 / 7 gives 68, which is 34 steps of 2.
  // With a step of 5 the 68 goes down to 65, or 13 steps. The frameless screen also uses the
  // seventh line. A step of 70 does not fit into 68 even once, so that case is refused.
  const std::vector<HeightCase> cases = {
      {"two font sizes a line, spread over one line more", 480, 36, 2, false, false, 6, 68, 34},
      {"pitch rounded down to whole steps", 480, 36, 5, false, false, 6, 65, 13},
      {"the frameless screen shows one line more", 480, 36, 2, false, true, 7, 68, 34},
      {"the fixed zoom measures the display buffer", 300, 20, 2, true, false, 7, 36, 18},
      {"less than a line still gives one on the frameless screen", 50, 36, 2, false, true, 1, 50, 25},
      {"less than a line on the framed screen", 50, 36, 2, false, false, 0, 0, 0},
      {"a step larger than the pitch", 480, 36, 70, false, false, 0, 0, 0},
  };
  for (const HeightCase& c : cases) {
    SCOPED_TRACE(c.name);
    talk2e->CheckBox124->SetChecked(c.fixedZoom);
    // With the fixed zoom the window is made 700 high on purpose. Measured by the window, a font
    // size of 20 would give 700 / 40 = 17 lines and not the 7 expected from the buffer.
    talk2e->SetHeight(c.fixedZoom ? 700 : c.height);
    if (c.fixedZoom) talk2e->RichEdit2->SetHeight(c.height);
    gfx::Font font = talk2e->RichEdit2->Font();
    font.Size = c.fontSize;
    talk2e->RichEdit2->SetFont(font);
    talk2e->Scroll.ScrollStep = c.step;
    talk2e->SecondSurfaceActive = c.frameless;
    // No case that fits comes out at 4 lines or a pitch of 60, so these values show whether a
    // refused case left the fields alone.
    talk2e->Edit8->SetText("4");
    talk2e->Edit12->SetText("60");
    // The log goes on growing through the cases, so the count before the call is kept and the
    // difference is what matters.
    const int notices = LogCount(u8"画面の高さから行数・行間を決められません");
    const bool fits = c.lines > 0;

    talk2e->AutoLinesFromHeight();

    EXPECT_EQ(talk2e->Edit8->Text(), fits ? std::to_string(c.lines) : "4");
    EXPECT_EQ(talk2e->Edit12->Text(), fits ? std::to_string(c.pitch) : "60");
    if (fits) {
      EXPECT_EQ(talk2e->Edit10->Text(), std::to_string(c.ticks));
      EXPECT_EQ(talk2e->Scroll.VisibleLines, c.lines);
      EXPECT_EQ(talk2e->Scroll.LinePitch, c.pitch);
      EXPECT_EQ(talk2e->Scroll.TicksPerLine, c.ticks);
    }
    EXPECT_EQ(LogCount(u8"画面の高さから行数・行間を決められません"), notices + (fits ? 0 : 1));
  }
}

TEST_F(DisplayGeometryTest, LatestLinesLeaveTheWordProcessorScreenAndTheAcceleration) {
  Append({u8"一", u8"二", u8"三"});
  talk2e->RadioButton5->SetChecked(true);
  // The display is put into a state far from normal, with the word processor screen open,
  // RichEdit2 in view and the scroll speeded up, so that each thing reset below has something to
  // undo.
  talk2e->WordProcessorStage = 1;
  talk2e->Button14->Show();
  talk2e->RichEdit2->SetBounds(0, 0, 10, 10);
  talk2e->RichEdit2->SetTabStop(true);
  talk2e->Scroll.BaseScrollStep = 3;
  talk2e->Scroll.ScrollAccelerated = true;
  talk2e->Scroll.ScrollPhase = 2;

  talk2e->ShowLatestLines();

  EXPECT_EQ(talk2e->WordProcessorStage, 0);
  EXPECT_FALSE(talk2e->Scroll.ScrollAccelerated);
  // The field shows the base step of 3 again once the acceleration has ended.
  EXPECT_EQ(talk2e->Edit9->Text(), "3");
  EXPECT_FALSE(talk2e->Button14->Visible());
  EXPECT_FALSE(talk2e->RichEdit2->TabStop());
  // RichEdit2 goes 20 pixels below the lower edge of the screen, out of sight. It still takes the
  // size of the panel, as it remains the text buffer of the display.
  EXPECT_EQ(talk2e->RichEdit2->Top(), forms::Screen().Height + 20);
  EXPECT_EQ(talk2e->RichEdit2->Width(), talk2e->Panel6->Width());
  EXPECT_EQ(talk2e->RichEdit2->Height(), talk2e->Panel6->Height());
  EXPECT_EQ(talk2e->Scroll.BottomLine, talk2e->RichEdit2->Lines().Count());
  EXPECT_EQ(talk2e->Scroll.ScrollPhase, 0);
  EXPECT_EQ(talk2e->RichEdit1->Left(), 50);
  // The input box starts at 50, so its width is that much less than the panel's and the right
  // edges meet.
  EXPECT_EQ(talk2e->RichEdit1->Width(), talk2e->Panel6->Width() - 50);
}

TEST_F(DisplayGeometryTest, ClicksOnTheDisplayCycleTheCursorOrServeTheNoteView) {
  talk2e->CheckBox68->SetChecked(true);
  // The fourth click shows that the cycle begins again after 0.
  const int expected[] = {-21, -1, 0, -21};
  for (int cursor : expected) {
    talk2e->Image1->Click();
    EXPECT_EQ(talk2e->Panel6->Cursor(), cursor);
    EXPECT_EQ(talk2e->Cursor(), cursor);
  }
  talk2e->CheckBox68->SetChecked(false);
  // The cycle stood at -21, so the 0 comes from unticking the box and not from the last click.
  EXPECT_EQ(talk2e->Panel6->Cursor(), 0);

  talk2e->CheckBox81->SetChecked(true);
  Append({u8"一行"});
  EXPECT_EQ(talk2e->Edit26->Text(), std::to_string(talk2e->Scroll.BottomLine));
  talk2e->CheckBox82->SetChecked(true);  // manual scroll: the field stays
  // The text is kept before the next line arrives. That line moves the bottom of the display, but
  // under manual scroll the field must not follow it.
  const std::string shown = talk2e->Edit26->Text();
  Append({u8"二行"});
  EXPECT_EQ(talk2e->Edit26->Text(), shown);
}

// Where each setting field of the display sits and the captions beside it.
struct FieldPlace {
  const char* field;
  std::u8string page, group;
  std::vector<std::u8string> labels;
};

class DisplayFieldPlaceTest : public CaptionDisplayFixture, public ::testing::WithParamInterface<FieldPlace> {};

TEST_P(DisplayFieldPlaceTest, FieldSitsInItsGroupWithItsCaptions) {
  const FieldPlace& place = GetParam();
  const auto* field = dynamic_cast<forms::Edit*>(talk2e->FindComponent(place.field));
  ASSERT_NE(field, nullptr);
  const forms::Control* parent = field->Parent();
  // The search climbs from the direct parent until it meets a tab sheet. It ends with null if the
  // field is on none, and the assertion below stops the test then.
  const forms::Control* page = parent;
  while (page && !dynamic_cast<const forms::TabSheet*>(page)) page = page->Parent();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Caption(), hanaso_test::Sj(place.page));
  // An empty group means that no group box is named for the field, and then only the page is
  // checked.
  if (!place.group.empty()) {
    ASSERT_NE(dynamic_cast<const forms::GroupBox*>(parent), nullptr);
    EXPECT_EQ(parent->Caption(), hanaso_test::Sj(place.group));
  }
  // A caption has to be a child of the same parent as the field. The same text elsewhere on the
  // page does not count.
  for (const std::u8string& label : place.labels) {
    const auto& siblings = parent->Controls();
    EXPECT_TRUE(std::any_of(siblings.begin(), siblings.end(), [&](const forms::Control* c) {
      return dynamic_cast<const forms::Label*>(c) && c->Caption() == hanaso_test::Sj(label);
    })) << text::ToUtf8(hanaso_test::Sj(label));
  }
}

// The field name becomes the name of the test, and those names have to be unique, so a field can
// be listed once only.
INSTANTIATE_TEST_SUITE_P(
    Fields, DisplayFieldPlaceTest,
    ::testing::Values(FieldPlace{"Edit8", u8"表示1", u8"行数マニュアル調整", {u8"表示行数"}},
                      FieldPlace{"Edit12", u8"表示1", u8"行数マニュアル調整", {u8"行間", u8"ドット"}},
                      FieldPlace{"Edit9", u8"表示2", u8"表示部スクロール速度", {u8"ｽｸﾛｰﾙ・移動量", u8"ドット"}},
                      FieldPlace{"Edit10", u8"説明", u8"", {u8"loop停止までの回数"}},
                      FieldPlace{"Edit11", u8"表示2", u8"", {u8"ｽｸﾛｰﾙ・間隔", u8"ミリ秒"}},
                      FieldPlace{"Edit43", u8"表示2", u8"", {u8"未表示行数が", u8"行になったら"}},
                      FieldPlace{"Edit44", u8"表示2", u8"", {u8"倍に加速する。"}},
                      FieldPlace{"Edit_9s_18", u8"表示1", u8"ルビ大きさ", {}},
                      FieldPlace{"Edit_9s_22", u8"表示1", u8"ルビ位置(ｵﾌｾｯﾄ)", {u8"縦"}},
                      FieldPlace{"Edit_9s_31", u8"表示1", u8"ルビ位置(ｵﾌｾｯﾄ)", {u8"横"}},
                      FieldPlace{"Edit_9s_21", u8"表示1", u8"縁取り表示", {}},
                      FieldPlace{"Edit_9s_19", u8"表示4", u8"「`」＋半角英字で画を指定",
                                 {u8"画の幅", u8"(全角空白文字の幅の倍数)"}},
                      FieldPlace{"Edit18", u8"補W1", u8"ウィンドの大きさ", {u8"幅"}},
                      FieldPlace{"Edit19", u8"補W1", u8"ウィンドの大きさ", {u8"高さ"}},
                      FieldPlace{"Edit_9s_47", u8"補W2", u8"2ndモニター用表示ウィンド", {u8"横", u8"位置"}},
                      FieldPlace{"Edit_9s_48", u8"補W2", u8"2ndモニター用表示ウィンド", {u8"縦", u8"位置"}}),
    [](const auto& info) { return std::string(info.param.field); });

}  // namespace

// The rows the display draws, the newest at the bottom, end within the
// display panel: after start-up, in each input layout, and after F3 fits the
// lines to the window of the display-only layout.
TEST_F(DisplayGeometryTest, TheNewestLineIsWholeOnTheDisplayPanel) {
  // The rows together may not be higher than the panel, since the newest one is at the bottom and
  // would be the one cut off. The count of at least 1 keeps an empty display from passing.
  auto expectWhole = [&](const char* when) {
    EXPECT_LE(talk2e->Scroll.VisibleLines * talk2e->Scroll.LinePitch, talk2e->Panel6->Height()) << when;
    EXPECT_GE(talk2e->Scroll.VisibleLines, 1) << when;
  };
  expectWhole("after start-up");
  talk2e->RadioButton5->SetChecked(true);
  expectWhole("one typist");
  talk2e->RadioButton13->SetChecked(true);
  EXPECT_FALSE(talk2e->Panel1->Visible());
  EXPECT_EQ(talk2e->Panel6->Height(), talk2e->TabSheet1->Height()) << "the display takes the input panel's room";
  talk2e->CheckBox67->SetChecked(true);
  // The handler takes the key by reference and sets it to 0 when it has dealt with it. A key left
  // as F3 would mean that the lines were never fitted.
  uint16_t key = forms::vk::F3;
  talk2e->Edit77KeyDown(talk2e->Edit77, key, 0);
  ASSERT_EQ(key, 0);
  expectWhole("F3 in the display-only layout");
  talk2e->RadioButton4->SetChecked(true);
  expectWhole("two typists");
}
