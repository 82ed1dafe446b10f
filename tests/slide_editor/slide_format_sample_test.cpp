// The format tab of the slide editor as a user works it: the line chosen,
// the format controls rewriting the defaults and the sample page, the
// pickers, and the defaults typed by hand.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/forms/as_user.h"
#include "slide_player/slide_fields.h"
#include "tests/slide_editor/slide_editor_fixture.h"

namespace {

using hanaso_test::SlideEditorFixture;
using hanaso_test::Sj;

class SlideEditorFormatSampleTest : public SlideEditorFixture {
protected:
  void SetUp() override {
    SlideEditorFixture::SetUp();
    TF_slide_editer& e = Editor();
    // As choosing the tab does: the first line chosen, the sample built.
    e.PageControl1->SetActivePage(e.TabSheet2);
    e.RadioButton61->SetChecked(true);
    e.SetBuiltInFormats();
    e.BuildFormatSample();
  }
  void ShowSubTab(forms::TabSheet* tab) { Editor().PageControl3->SetActivePage(tab); }
  void ClickChoice(forms::RadioButton& choice) {
    forms::AsUser(choice).ClickWithMouse(forms::MouseButton::Left, 0, 2, 2);
  }
  // What a user types over the whole text of a box, as one change.
  void Overwrite(forms::Edit& box, const std::string& text) {
    box.SetFocus();
    box.SelectAll();
    forms::AsUser(box).Paste(text);
  }
  static std::string Field(const std::string& text, size_t field) { return SplitSlideFields(text)[field]; }
  std::string SampleLineField(size_t line, size_t field) const { return Field(PageLines().at(line - 1), field); }
};

TEST_F(SlideEditorFormatSampleTest, TheLineChoiceLoadsThatSampleLineIntoTheLineControls) {
  TF_slide_editer& e = Editor();
  ShowSubTab(e.TabSheet10);
  const struct {
    forms::RadioButton* choice;
    const char* line;
    const char* size;
  } cases[] = {{e.RadioButton67, "2", "18"}, {e.RadioButton63, "3", "36"}, {e.RadioButton61, "1", "36"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice->Caption());
    ClickChoice(*c.choice);
    EXPECT_EQ(e.Edit1->Text(), c.line);
    EXPECT_EQ(e.Edit4->Text(), c.size);
    EXPECT_EQ(e.Edit5->Text(), Field(PageLines().at(std::stoi(c.line) - 1), 0));
  }
  EXPECT_TRUE(e.RadioButton3->Checked()) << "line 1's x is a coordinate";
  ClickChoice(*e.RadioButton67);
  EXPECT_TRUE(e.RadioButton46->Checked()) << "a ruby line's x is an offset";
}

TEST_F(SlideEditorFormatSampleTest, ANewFontSizeOnTheRubyLineRewritesTheRubyDefaultAndEveryRubyLine) {
  TF_slide_editer& e = Editor();
  ShowSubTab(e.TabSheet10);
  const std::string firstLine = e.Edit23->Text(), addedLine = e.Edit25->Text(), page = e.Edit22->Text();
  ClickChoice(*e.RadioButton67);
  forms::AsUser(*e.UpDown4).PressArrow(1);

  EXPECT_EQ(Field(e.Edit43->Text(), 3), "19");
  for (size_t line : {2u, 4u, 6u, 8u}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(SampleLineField(line, 3), "19");
    EXPECT_EQ(PageLines()[line - 1], Sj(u8"ルビ行の書式□□□■□□□□■□□□□■□□□□■□□□□■") + e.Edit43->Text());
  }
  for (size_t line : {1u, 3u, 5u, 7u}) EXPECT_EQ(SampleLineField(line, 3), "36") << line;
  EXPECT_EQ(e.Edit23->Text(), firstLine);
  EXPECT_EQ(e.Edit25->Text(), addedLine);
  EXPECT_EQ(e.Edit22->Text(), page) << "the page sub-tab is not shown";
  EXPECT_FALSE(e.FormatEdited);
}

// A change left pending (a choice that took the focus and was not changed)
// belongs to what was shown then, not to the line chosen or the page built next.
TEST_F(SlideEditorFormatSampleTest, APendingChangeDoesNotMixThePageShownIntoTheLineOrPageLoaded) {
  TF_slide_editer& e = Editor();
  ShowSubTab(e.TabSheet10);
  const std::string rubyDefault = e.Edit43->Text(), rubyLine = PageLines()[1];
  forms::AsUser(*e.RadioButton8).Focus();
  ASSERT_TRUE(e.FormatEdited);
  ClickChoice(*e.RadioButton67);
  EXPECT_EQ(e.Edit43->Text(), rubyDefault);
  EXPECT_EQ(PageLines()[1], rubyLine);
  EXPECT_EQ(e.Edit4->Text(), "18");

  const std::vector<std::string> built = WorkingRoll();
  forms::AsUser(*e.RadioButton8).Focus();
  e.BuildFormatSample();
  EXPECT_EQ(WorkingRoll(), built) << "a rebuild with a change pending";
  EXPECT_EQ(e.Edit43->Text(), rubyDefault);
}

TEST_F(SlideEditorFormatSampleTest, ARefreshTakesThePageDefaultOnlyWithThePageSubTabShown) {
  TF_slide_editer& e = Editor();
  const std::string typed = Sj(u8",clBlack,,0,0,800,600,,,");
  const struct {
    forms::TabSheet* shown;
    std::string pageDefault;
  } cases[] = {{e.TabSheet10, typed}, {e.TabSheet11, typed}, {e.TabSheet5, Sj(u8",clWhite,,0,0,640,480,,,,,,,,,,")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown->Caption());
    ShowSubTab(c.shown);
    Overwrite(*e.Edit22, typed);
    e.MarkAndApply();
    EXPECT_EQ(e.Edit22->Text(), c.pageDefault);
    EXPECT_FALSE(e.FormatEdited);
  }
}

TEST_F(SlideEditorFormatSampleTest, PageWideChangesRewriteThePageDefaultAndTheSamplePage) {
  TF_slide_editer& e = Editor();
  ShowSubTab(e.TabSheet5);
  ClickChoice(*e.RadioButton29);
  forms::AsUser(*e.UpDown8).PressArrow(1);
  EXPECT_EQ(Field(e.Edit22->Text(), 5), "650") << "640 and the step 10";
  dialogs.Answers = std::deque<std::string>{"ok:255"};
  forms::AsUser(*e.Button24).Click();
  EXPECT_EQ(Field(e.Edit22->Text(), 1), "255");
  EXPECT_EQ(WorkingRoll()[0], "-" + e.Edit22->Text()) << "the sample's header, its title empty";
}

TEST_F(SlideEditorFormatSampleTest, TheBackgroundPickerOffersItsOwnFileAndKeepsTheNameWithoutItsFolder) {
  TF_slide_editer& e = Editor();
  ShowSubTab(e.TabSheet5);
  const struct {
    std::u8string answer;
    std::u8string name;
  } cases[] = {
      {u8"ok", u8"背景画.bmp"},
      {u8"ok:/home/user/写真/夜景.jpg", u8"夜景.jpg"},
      // "ソ" and "表" end in the byte of "\": the name is cut at whole characters.
      {u8"ok:C:\\ソース\\表紙.bmp", u8"表紙.bmp"},
      {u8"cancel", u8"表紙.bmp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(reinterpret_cast<const char*>(c.answer.c_str()));
    dialogs.Answers = std::deque<std::string>{Sj(c.answer)};
    forms::AsUser(*e.Button19).Click();
    EXPECT_EQ(e.Edit9->Text(), Sj(c.name));
    EXPECT_TRUE(e.RadioButton20->Checked());
    EXPECT_EQ(Field(e.Edit22->Text(), 2), Sj(c.name));
    EXPECT_EQ(Field(WorkingRoll()[0], 2), Sj(c.name));
  }
  EXPECT_EQ(dialogs.Records.back().Kind, "open");
  EXPECT_EQ(e.OpenDialog1->Filter, Sj(u8"BMP|*.bmp|JPEG|*.jpg|全てのファイル(*.*)|*.*"));
}

TEST_F(SlideEditorFormatSampleTest, ATypedValueRefreshesTheSampleOnEnter) {
  TF_slide_editer& e = Editor();
  ShowSubTab(e.TabSheet10);
  Overwrite(*e.Edit2, "120");
  EXPECT_EQ(Field(e.Edit23->Text(), 1), "20") << "no change pending yet";
  forms::AsUser(*e.Edit2).Press(forms::vk::Return);
  EXPECT_EQ(Field(e.Edit23->Text(), 1), "120");
  EXPECT_EQ(SampleLineField(1, 1), "120");
}

TEST_F(SlideEditorFormatSampleTest, LinePickersRewriteTheDefaultOfTheLineChosen) {
  TF_slide_editer& e = Editor();
  ShowSubTab(e.TabSheet10);
  e.FontDialog1->Font.Name = Sj(u8"ＭＳ 明朝");
  const struct {
    const char* what;
    forms::RadioButton* line;
    forms::Edit* lineDefault;
    size_t sampleLine;
    forms::Button* picker;
    std::u8string answer;
    size_t field;
    std::u8string value;
  } cases[] = {
      {"colour of the first line", e.RadioButton61, e.Edit23, 1, e.Button5, u8"ok:255", 4, u8"255"},
      {"edge of an added line", e.RadioButton63, e.Edit25, 3, e.Button21, u8"ok:65280", 5, u8"65280"},
      {"font of a ruby line", e.RadioButton67, e.Edit43, 8, e.Button23, u8"ok", 10, u8"ＭＳ 明朝"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClickChoice(*c.line);
    dialogs.Answers = std::deque<std::string>{Sj(c.answer)};
    forms::AsUser(*c.picker).Click();
    EXPECT_EQ(Field(c.lineDefault->Text(), c.field), Sj(c.value));
    EXPECT_EQ(SampleLineField(c.sampleLine, c.field), Sj(c.value));
  }
  const std::string before = e.Edit23->Text();
  ClickChoice(*e.RadioButton61);
  dialogs.Answers = std::deque<std::string>{"cancel"};
  forms::AsUser(*e.Button5).Click();
  EXPECT_EQ(e.Edit23->Text(), before);
}

TEST_F(SlideEditorFormatSampleTest, ASymbolColourIsShownAsItsDecimalValueInThatColour) {
  TF_slide_editer& e = Editor();
  const struct {
    forms::Button* picker;
    forms::Label* colour;
    std::string answer;
    const char* caption;
    bool darkGround;  // light colours are shown on a dark ground
  } cases[] = {
      {e.Button77, e.Label120, "ok:65535", "65535", true},
      {e.Button84, e.Label127, "ok:0", "0", false},
      {e.Button80, e.Label123, "cancel", "16777215", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picker->Name());
    dialogs.Answers = std::deque<std::string>{c.answer};
    forms::AsUser(*c.picker).Click();
    EXPECT_EQ(c.colour->Caption(), c.caption);
    EXPECT_EQ(c.colour->Font().Color, std::stoi(c.caption));
    EXPECT_EQ(c.colour->Color() != gfx::kWhite, c.darkGround);
  }
  EXPECT_EQ(e.Label121->Caption(), "16711680") << "the other symbols keep theirs";
}

// A default typed by hand waits for the next rebuild; a refresh before it
// takes the default of the line chosen back from the controls.
TEST_F(SlideEditorFormatSampleTest, ADefaultTypedByHandIsUsedByTheNextRebuild) {
  TF_slide_editer& e = Editor();
  ShowSubTab(e.TabSheet10);
  Overwrite(*e.Edit25, Sj(u8",20,r1,48,clRed,c,c,,,,"));
  e.BuildFormatSample();
  for (size_t line : {3u, 5u, 7u}) {
    EXPECT_EQ(SampleLineField(line, 3), "48") << line;
    EXPECT_EQ(SampleLineField(line, 4), "clRed") << line;
  }

  Overwrite(*e.Edit23, Sj(u8",20,20,60,clBlue,,,,,,ＭＳ Ｐゴシック"));
  ClickChoice(*e.RadioButton61);
  ClickChoice(*e.RadioButton41);
  EXPECT_EQ(Field(e.Edit23->Text(), 3), "36") << "taken from the controls, which show line 1";
  EXPECT_EQ(Field(e.Edit23->Text(), 4), "clWhite");
}

}  // namespace
