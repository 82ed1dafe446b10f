// "スライドの位置と大きさ": each button writes its area of the chosen
// resolution into the page default and, for vertical writing, moves the
// first line to the area's right edge.
#include <gtest/gtest.h>

#include <string>

#include "platform/forms/as_user.h"
#include "slide_player/slide_fields.h"
#include "tests/slide_editor/slide_editor_fixture.h"

namespace {

using hanaso_test::SlideEditorFixture;
using hanaso_test::kBuiltInFirstLine;
using hanaso_test::Sj;
using hanaso_test::WithDrawnFace;
using Choice = forms::RadioButton* TF_slide_editer::*;
using Preset = forms::Button* TF_slide_editer::*;

class SlideEditorPositionPresetsTest : public SlideEditorFixture {
protected:
  void SetUp() override {
    SlideEditorFixture::SetUp();
    TF_slide_editer& e = Editor();
    e.PageControl1->SetActivePage(e.TabSheet2);
    e.BuildFormatSample();
  }

  void Choose(Choice choice) { forms::AsUser(*(Editor().*choice)).Click(); }
};

// Each row starts from "リセット". A vertical row first chooses "[縦]ルビなし",
// which the resolution choice then clears, leaving vertical writing with no
// kind selected; "[縦]ルビ付き" is chosen after the resolution. Typed
// defaults go in last, then the button is pressed.
TEST_F(SlideEditorPositionPresetsTest, EachButtonWritesItsAreaOfTheResolution) {
  const struct {
    const char* Name;
    Choice Resolution;  // none chosen: 640 × 480
    bool Vertical, RubyBeside;
    std::u8string TypedPage, TypedFirst;  // empty: as the choices left it
    Preset Button;
    std::u8string Page, First;
  } cases[] = {
      // The seventeen at 800 × 600, where W/6 and 5W/6 are truncated.
      {"top quarter", &TF_slide_editer::RadioButton69, false, false, u8"", u8"", &TF_slide_editer::Button102,
       u8",clWhite,,0,0,800,150,,,,,,,", kBuiltInFirstLine},
      {"top half", &TF_slide_editer::RadioButton69, false, false, u8"", u8"", &TF_slide_editer::Button98,
       u8",clWhite,,0,0,800,300,,,,,,,", kBuiltInFirstLine},
      {"left sixth", &TF_slide_editer::RadioButton69, false, false, u8"", u8"", &TF_slide_editer::Button110,
       u8",clWhite,,0,0,133,600,,,,,,,", kBuiltInFirstLine},
      {"left quarter", &TF_slide_editer::RadioButton69, false, false, u8"", u8"", &TF_slide_editer::Button101,
       u8",clWhite,,0,0,200,600,,,,,,,", kBuiltInFirstLine},
      {"left half", &TF_slide_editer::RadioButton69, false, false, u8"", u8"", &TF_slide_editer::Button95,
       u8",clWhite,,0,0,400,600,,,,,,,", kBuiltInFirstLine},
      {"whole", &TF_slide_editer::RadioButton69, false, false, u8"", u8"", &TF_slide_editer::Button70,
       u8",clWhite,,0,0,800,600,,,,,,,", kBuiltInFirstLine},
      {"right half", &TF_slide_editer::RadioButton69, false, false, u8"", u8"", &TF_slide_editer::Button73,
       u8",clWhite,,400,0,400,600,,,,,,,", kBuiltInFirstLine},
      {"right quarter", &TF_slide_editer::RadioButton69, false, false, u8"", u8"", &TF_slide_editer::Button99,
       u8",clWhite,,600,0,200,600,,,,,,,", kBuiltInFirstLine},
      {"right sixth", &TF_slide_editer::RadioButton69, false, false, u8"", u8"", &TF_slide_editer::Button109,
       u8",clWhite,,666,0,133,600,,,,,,,", kBuiltInFirstLine},
      {"bottom left quarter", &TF_slide_editer::RadioButton69, false, false, u8"", u8"", &TF_slide_editer::Button112,
       u8",clWhite,,0,300,400,300,,,,,,,", kBuiltInFirstLine},
      {"bottom half", &TF_slide_editer::RadioButton69, false, false, u8"", u8"", &TF_slide_editer::Button96,
       u8",clWhite,,0,300,800,300,,,,,,,", kBuiltInFirstLine},
      {"bottom right quarter", &TF_slide_editer::RadioButton69, false, false, u8"", u8"", &TF_slide_editer::Button111,
       u8",clWhite,,400,300,400,300,,,,,,,", kBuiltInFirstLine},
      {"bottom left sixteenth", &TF_slide_editer::RadioButton69, false, false, u8"", u8"",
       &TF_slide_editer::Button116, u8",clWhite,,0,450,200,150,,,,,,,", kBuiltInFirstLine},
      {"bottom left eighth", &TF_slide_editer::RadioButton69, false, false, u8"", u8"", &TF_slide_editer::Button114,
       u8",clWhite,,0,450,400,150,,,,,,,", kBuiltInFirstLine},
      {"bottom quarter", &TF_slide_editer::RadioButton69, false, false, u8"", u8"", &TF_slide_editer::Button108,
       u8",clWhite,,0,450,800,150,,,,,,,", kBuiltInFirstLine},
      {"bottom right eighth", &TF_slide_editer::RadioButton69, false, false, u8"", u8"", &TF_slide_editer::Button113,
       u8",clWhite,,400,450,400,150,,,,,,,", kBuiltInFirstLine},
      {"bottom right sixteenth", &TF_slide_editer::RadioButton69, false, false, u8"", u8"",
       &TF_slide_editer::Button115, u8",clWhite,,600,450,200,150,,,,,,,", kBuiltInFirstLine},
      // The other resolutions, and none chosen.
      {"640: right sixth ends a dot short", &TF_slide_editer::RadioButton68, false, false, u8"", u8"",
       &TF_slide_editer::Button109, u8",clWhite,,533,0,106,480,,,,,,,", kBuiltInFirstLine},
      {"640: left sixth", &TF_slide_editer::RadioButton68, false, false, u8"", u8"", &TF_slide_editer::Button110,
       u8",clWhite,,0,0,106,480,,,,,,,", kBuiltInFirstLine},
      {"1280: right sixteenth", &TF_slide_editer::RadioButton85, false, false, u8"", u8"",
       &TF_slide_editer::Button115, u8",clWhite,,960,768,320,256,,,,,,,", kBuiltInFirstLine},
      {"none chosen after 1024 was written", nullptr, false, false, u8",clWhite,,0,0,1024,768", u8"",
       &TF_slide_editer::Button70, u8",clWhite,,0,0,640,480,,,,,,,", kBuiltInFirstLine},
      {"the other page fields kept, 14 of them", &TF_slide_editer::RadioButton86, false, false,
       u8"題,255,背景.jpg,9,9,9,9,v7,v8,v9,v10,v11,v12,00:00:01:000,f14,f15", u8"", &TF_slide_editer::Button73,
       u8"題,255,背景.jpg,512,0,512,768,v7,v8,v9,v10,v11,v12,00:00:01:000", kBuiltInFirstLine},
      // Vertical writing: x := W / d − margin.
      {"ruby beside, 48, 1024: right quarter", &TF_slide_editer::RadioButton86, true, true, u8"",
       u8",1002,20,48,clBlack,,,j,,,@ＭＳ 明朝,,,", &TF_slide_editer::Button99,
       u8",clWhite,,768,0,256,768,,,,,,,", u8",228,20,48,clBlack,,,j,,,@ＭＳ 明朝,,,"},
      {"ruby beside, 36, 640: whole", &TF_slide_editer::RadioButton68, true, true, u8"", u8"",
       &TF_slide_editer::Button70, u8",clWhite,,0,0,640,480,,,,,,,",
       u8",618,20,36,clBlack,,,j,,,@ＭＳ Ｐゴシック,,,"},
      {"ruby beside, 60, 1280: left sixth", &TF_slide_editer::RadioButton85, true, true, u8"",
       u8",1,2,60,3,4,5,j,,,@f", &TF_slide_editer::Button110, u8",clWhite,,0,0,213,1024,,,,,,,",
       u8",173,2,60,3,4,5,j,,,@f,,,"},
      {"no kind, 36: right half", &TF_slide_editer::RadioButton68, true, false, u8"",
       u8",639,20,36,clBlack,,,j,,,@ＭＳ 明朝,,,", &TF_slide_editer::Button73,
       u8",clWhite,,320,0,320,480,,,,,,,", u8",319,20,36,clBlack,,,j,,,@ＭＳ 明朝,,,"},
      {"no kind, 48: top half", &TF_slide_editer::RadioButton69, true, false, u8"", u8",9,20,48",
       &TF_slide_editer::Button98, u8",clWhite,,0,0,800,300,,,,,,,", u8",798,20,48,,,,,,,,,,"},
      {"no kind, 60: right sixth", &TF_slide_editer::RadioButton68, true, false, u8"", u8",9,20,60",
       &TF_slide_editer::Button109, u8",clWhite,,533,0,106,480,,,,,,,", u8",102,20,60,,,,,,,,,,"},
      {"size 40 is written back unchanged, padded", &TF_slide_editer::RadioButton86, true, true, u8"",
       u8"字,777,20,40,clBlack", &TF_slide_editer::Button99, u8",clWhite,,768,0,256,768,,,,,,,",
       u8"字,777,20,40,clBlack,,,,,,,,,"},
  };
  TF_slide_editer& e = Editor();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    e.ResetEasySettings();
    if (c.Vertical) Choose(&TF_slide_editer::RadioButton84);
    if (c.Resolution) Choose(c.Resolution);
    if (c.RubyBeside) Choose(&TF_slide_editer::RadioButton83);
    if (!c.TypedPage.empty()) e.Edit22->SetText(Sj(c.TypedPage));
    if (!c.TypedFirst.empty()) e.Edit23->SetText(Sj(c.TypedFirst));
    ASSERT_EQ(e.ContinuationDirection, !c.Vertical);

    forms::AsUser(*(e.*c.Button)).Click();

    EXPECT_EQ(e.Edit22->Text(), Sj(c.Page));
    EXPECT_EQ(e.Edit23->Text(), WithDrawnFace(Sj(c.First)));
    EXPECT_EQ(e.ContinuationDirection, !c.Vertical) << "the direction is passed on unchanged";
    const SlideFields page = SplitSlideFields(Sj(c.Page)), sample = SplitSlideFields(WorkingRoll()[0]);
    for (size_t field = 3; field <= 6; ++field)
      EXPECT_EQ(sample[field], page[field]) << "the sample page is drawn in the new area, field " << field;
  }
}

// Not guarded by the format file's loading flag, and a second press
// recomputes from the resolution chosen meanwhile.
TEST_F(SlideEditorPositionPresetsTest, EveryPressActsWithTheResolutionChosenThen) {
  TF_slide_editer& e = Editor();
  e.LoadingFormatFile = true;
  forms::AsUser(*e.Button70).Click();
  EXPECT_EQ(e.Edit22->Text(), Sj(u8",clWhite,,0,0,640,480,,,,,,,"));
  e.LoadingFormatFile = false;
  Choose(&TF_slide_editer::RadioButton85);
  forms::AsUser(*e.Button96).Click();
  forms::AsUser(*e.Button96).Click();
  EXPECT_EQ(e.Edit22->Text(), Sj(u8",clWhite,,0,512,1280,512,,,,,,,"));
  EXPECT_EQ(e.ResolutionWidth, 1280);
  EXPECT_EQ(e.ResolutionHeight, 1024);
}

}  // namespace
