// The easy settings of the format tab: each preset rewrites its fields of the
// four defaults, always as 14 fields, and shows them in the format sample.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/as_user.h"
#include "slide_player/slide_fields.h"
#include "tests/slide_editor/slide_editor_fixture.h"

namespace {

using hanaso_test::SlideEditorFixture;
using hanaso_test::kBuiltInAddedLine;
using hanaso_test::kBuiltInFirstLine;
using hanaso_test::kBuiltInPage;
using hanaso_test::kBuiltInRubyLine;
using hanaso_test::Sj;
using hanaso_test::WithDrawnFace;
using Choice = forms::RadioButton* TF_slide_editer::*;

// Four independent groups in one list: the kinds (81 to 84), the text sizes (79, 80, 78), the page
// colours (70 to 73) and the text colours (74 to 77). One button of each group can be selected at
// the same time. The resolutions are kept in a list of their own because pressing one of them
// clears this whole list.
constexpr Choice kStyleChoices[] = {
    &TF_slide_editer::RadioButton81, &TF_slide_editer::RadioButton82, &TF_slide_editer::RadioButton83,
    &TF_slide_editer::RadioButton84, &TF_slide_editer::RadioButton79, &TF_slide_editer::RadioButton80,
    &TF_slide_editer::RadioButton78, &TF_slide_editer::RadioButton70, &TF_slide_editer::RadioButton71,
    &TF_slide_editer::RadioButton72, &TF_slide_editer::RadioButton73, &TF_slide_editer::RadioButton74,
    &TF_slide_editer::RadioButton75, &TF_slide_editer::RadioButton76, &TF_slide_editer::RadioButton77,
};
// In the order 640×480, 800×600, 1024×768, 1280×1024. A button missing from these two lists would
// escape CheckedChoices and the checks that loop over them.
constexpr Choice kResolutionChoices[] = {&TF_slide_editer::RadioButton68, &TF_slide_editer::RadioButton69,
                                         &TF_slide_editer::RadioButton86, &TF_slide_editer::RadioButton85};

// Shared ground for the preset tests: a press goes in through Choose, and its result is read back
// from the edit boxes through Now and SymbolSizes. WorkingRoll then tells whether the sample was
// rebuilt.
class SlideEditorEasySettingsTest : public SlideEditorFixture {
protected:
  // The format tab shown, the built-in defaults and their sample, as the
  // window has them once the tab is chosen.
  void SetUp() override {
    SlideEditorFixture::SetUp();
    TF_slide_editer& e = Editor();
    e.PageControl1->SetActivePage(e.TabSheet2);
    e.PageControl3->SetActivePage(e.TabSheet5);
    // The defaults go in before the sample is built, since the sample takes its lines from them.
    // In the other order the sample would show whatever the boxes held earlier.
    e.SetBuiltInFormats();
    e.BuildFormatSample();
  }

  // A Choice points to a member that is itself a pointer, so it is resolved twice: once to find
  // the button in the editor, once to reach the control. The press is a user's click, so the
  // selection changes and the handler runs as in the window.
  void Choose(Choice choice) { forms::AsUser(*(Editor().*choice)).Click(); }

  // The defaults are compared as whole strings, so a missing trailing comma fails a test just as a
  // wrong value does. That is how the tests hold the presets to exactly 14 fields.
  struct Defaults {
    std::string Page, First, Added, Ruby;
    bool operator==(const Defaults&) const = default;
  };
  // Reads the live text of the boxes, so a result is a snapshot: take one before a press to
  // compare with one after it.
  Defaults Now() const {
    const TF_slide_editer& e = Editor();
    return {e.Edit22->Text(), e.Edit23->Text(), e.Edit25->Text(), e.Edit43->Text()};
  }
  // The tests compare this with a vector of eight equal strings, which checks the number of
  // symbols along with their sizes.
  std::vector<std::string> SymbolSizes() const {
    std::vector<std::string> sizes;
    for (const TF_slide_editer::FormatSymbol& symbol : Editor().FormatSymbols()) sizes.push_back(symbol.Size->Text());
    return sizes;
  }
  // Each Checked() adds 0 or 1. With one button selected in each of the four style groups and one
  // resolution, the sum is 5, as the reset test expects.
  int CheckedChoices() const {
    int checked = 0;
    for (Choice choice : kStyleChoices) checked += (Editor().*choice)->Checked();
    for (Choice choice : kResolutionChoices) checked += (Editor().*choice)->Checked();
    return checked;
  }
};

TEST_F(SlideEditorEasySettingsTest, AResolutionStartsAgainFromTheBuiltInDefaultsAndDropsTheOtherChoices) {
  const struct {
    Choice Button;
    std::u8string Page;
  } cases[] = {
      {&TF_slide_editer::RadioButton68, u8",clWhite,,0,0,640,480,,,,,,,"},
      {&TF_slide_editer::RadioButton69, u8",clWhite,,0,0,800,600,,,,,,,"},
      {&TF_slide_editer::RadioButton86, u8",clWhite,,0,0,1024,768,,,,,,,"},
      {&TF_slide_editer::RadioButton85, u8",clWhite,,0,0,1280,1024,,,,,,,"},
  };
  TF_slide_editer& e = Editor();
  for (const auto& c : cases) {
    SCOPED_TRACE(Sj(c.Page));
    // Leaves no resolution selected from the case before, so each press is a real change of
    // selection.
    e.ClearResolutionChoice();
    // One button from each style group, so that the resolution has something to drop in all four.
    // RadioButton84 is a vertical kind and turns ContinuationDirection to false, the value that
    // must outlive the resolution press below.
    for (Choice choice : {&TF_slide_editer::RadioButton84, &TF_slide_editer::RadioButton80,
                          &TF_slide_editer::RadioButton71, &TF_slide_editer::RadioButton76})
      Choose(choice);
    // A short default of three fields with another colour and a picture. Neither may survive,
    // because a resolution writes the whole page default and does not just replace width and
    // height.
    e.Edit22->SetText(Sj(u8",clRed,x.bmp"));

    Choose(c.Button);

    EXPECT_EQ(Now(), (Defaults{Sj(c.Page), WithDrawnFace(Sj(kBuiltInFirstLine)), Sj(kBuiltInAddedLine),
                               Sj(kBuiltInRubyLine)}));
    for (Choice choice : kStyleChoices) EXPECT_FALSE((e.*choice)->Checked()) << (e.*choice)->Name();
    EXPECT_TRUE((e.*c.Button)->Checked());
    EXPECT_FALSE(e.ContinuationDirection) << "the direction stays as the kind left it";
    // The first entry of the roll is the page line: a hyphen followed by the page default.
    EXPECT_EQ(WorkingRoll()[0], "-" + Sj(c.Page)) << "the sample page is rebuilt with the new page default";
  }
}

// Each row starts from the built-in defaults, horizontal; the defaults a
// user typed go in first, then the buttons are pressed in their order.
TEST_F(SlideEditorEasySettingsTest, KindsAndSizesPlaceFirstLineAndRubyForEachOther) {
  // Field 0 is empty, then come x, y, size and colour; the face is field 10. Horizontal kinds put
  // the added line's step (r1 or r1.5) in y, vertical ones in x, with j in field 7 and an @ before
  // the face. A vertical x is measured from the right edge: 640 gives 618 and 1280 gives 1258,
  // both 22 less. Size 48 makes that 28 (612), and size 60 makes it 40 (600). The ruby size is
  // half of a preset text size: 18, 24 or 30.
  const struct {
    const char* Name;
    // An empty string leaves the built-in default in place; it does not clear the box.
    std::u8string TypedFirst, TypedAdded;
    // The order matters. Without ruby, pressing the kind and then 48 keeps x at 639, while
    // pressing 60 and then the kind gives 636, because the kind computes x from the size it finds.
    std::vector<Choice> Buttons;
    std::u8string First, Added, Ruby;
    // The expected ContinuationDirection: true after a horizontal kind, false after a vertical
    // one.
    bool Horizontal;
  } cases[] = {
      {"[横]ルビ付き", u8"", u8"", {&TF_slide_editer::RadioButton81},
       u8",20,20,36,clBlack,,,,,,ＭＳ Ｐゴシック,,,", u8",20,r1.5,36,clBlack,,,,,,ＭＳ Ｐゴシック,,,",
       u8",o0,o-20,18,,c,c,,,,ＭＳ Ｐゴシック,,,", true},
      {"[横]ルビなし", u8"", u8"", {&TF_slide_editer::RadioButton82},
       u8",20,0,36,clBlack,,,,,,ＭＳ Ｐゴシック,,,", u8",20,r1,36,clBlack,,,,,,ＭＳ Ｐゴシック,,,",
       u8",o0,-100,18,,c,c,,,,ＭＳ Ｐゴシック,,,", true},
      {"[縦]ルビ付き", u8"", u8"", {&TF_slide_editer::RadioButton83},
       u8",618,20,36,clBlack,,,j,,,@ＭＳ Ｐゴシック,,,", u8",r1.5,20,36,clBlack,,,j,,,@ＭＳ Ｐゴシック,,,",
       u8",o20,o0,18,,c,c,j,,,@ＭＳ Ｐゴシック,,,", false},
      {"[縦]ルビなし", u8"", u8"", {&TF_slide_editer::RadioButton84},
       u8",639,20,36,clBlack,,,j,,,@ＭＳ Ｐゴシック,,,", u8",r1,20,36,clBlack,,,j,,,@ＭＳ Ｐゴシック,,,",
       u8",-100,o0,18,,c,c,j,,,@ＭＳ Ｐゴシック,,,", false},
      {"[横]ルビ付き then ４８ポ", u8"", u8"", {&TF_slide_editer::RadioButton81, &TF_slide_editer::RadioButton80},
       u8",20,25,48,clBlack,,,,,,ＭＳ Ｐゴシック,,,", u8",20,r1.5,48,clBlack,,,,,,ＭＳ Ｐゴシック,,,",
       u8",o0,o-25,24,,c,c,,,,ＭＳ Ｐゴシック,,,", true},
      {"[横]ルビなし then ６０ポ: sizes only", u8"", u8"",
       {&TF_slide_editer::RadioButton82, &TF_slide_editer::RadioButton78},
       u8",20,0,60,clBlack,,,,,,ＭＳ Ｐゴシック,,,", u8",20,r1,60,clBlack,,,,,,ＭＳ Ｐゴシック,,,",
       u8",o0,-100,30,,c,c,,,,ＭＳ Ｐゴシック,,,", true},
      {"[縦]ルビ付き then ６０ポ", u8"", u8"", {&TF_slide_editer::RadioButton83, &TF_slide_editer::RadioButton78},
       u8",600,20,60,clBlack,,,j,,,@ＭＳ Ｐゴシック,,,", u8",r1.5,20,60,clBlack,,,j,,,@ＭＳ Ｐゴシック,,,",
       u8",o36,o0,30,,c,c,j,,,@ＭＳ Ｐゴシック,,,", false},
      {"[縦]ルビなし then ４８ポ keeps the margin of 36", u8"", u8"",
       {&TF_slide_editer::RadioButton84, &TF_slide_editer::RadioButton80},
       u8",639,20,48,clBlack,,,j,,,@ＭＳ Ｐゴシック,,,", u8",r1,20,48,clBlack,,,j,,,@ＭＳ Ｐゴシック,,,",
       u8",-100,o0,24,,c,c,j,,,@ＭＳ Ｐゴシック,,,", false},
      {"４８ポ then [縦]ルビ付き: the kind reads both sizes", u8"", u8"",
       {&TF_slide_editer::RadioButton80, &TF_slide_editer::RadioButton83},
       u8",612,20,48,clBlack,,,j,,,@ＭＳ Ｐゴシック,,,", u8",r1.5,20,48,clBlack,,,j,,,@ＭＳ Ｐゴシック,,,",
       u8",o25,o0,24,,c,c,j,,,@ＭＳ Ｐゴシック,,,", false},
      {"６０ポ then [縦]ルビなし", u8"", u8"", {&TF_slide_editer::RadioButton78, &TF_slide_editer::RadioButton84},
       u8",636,20,60,clBlack,,,j,,,@ＭＳ Ｐゴシック,,,", u8",r1,20,60,clBlack,,,j,,,@ＭＳ Ｐゴシック,,,",
       u8",-100,o0,30,,c,c,j,,,@ＭＳ Ｐゴシック,,,", false},
      {"1280×1024 then [縦]ルビ付き: the page width", u8"", u8"",
       {&TF_slide_editer::RadioButton85, &TF_slide_editer::RadioButton83},
       u8",1258,20,36,clBlack,,,j,,,@ＭＳ Ｐゴシック,,,", u8",r1.5,20,36,clBlack,,,j,,,@ＭＳ Ｐゴシック,,,",
       u8",o20,o0,18,,c,c,j,,,@ＭＳ Ｐゴシック,,,", false},
      {"typed size 40 keeps the first line's y", u8",20,7,40,clBlack,,,,,,ＭＳ Ｐゴシック", u8"",
       {&TF_slide_editer::RadioButton81},
       u8",20,7,40,clBlack,,,,,,ＭＳ Ｐゴシック,,,", u8",20,r1.5,40,clBlack,,,,,,ＭＳ Ｐゴシック,,,",
       u8",o0,o-20,18,,c,c,,,,ＭＳ Ｐゴシック,,,", true},
      {"typed size 40 keeps the first line's x", u8",20,7,40,clBlack", u8"", {&TF_slide_editer::RadioButton84},
       u8",20,20,40,clBlack,,,j,,,@ＭＳ Ｐゴシック,,,", u8",r1,20,40,clBlack,,,j,,,@ＭＳ Ｐゴシック,,,",
       u8",-100,o0,18,,c,c,j,,,@ＭＳ Ｐゴシック,,,", false},
      {"the added line takes the first line's fields", u8"", u8",5,r3,99,clRed,1,2,,,,Other,a,b,c,d",
       {&TF_slide_editer::RadioButton82},
       u8",20,0,36,clBlack,,,,,,ＭＳ Ｐゴシック,,,", u8",20,r1,36,clBlack,,,,,,ＭＳ Ｐゴシック,,,",
       u8",o0,-100,18,,c,c,,,,ＭＳ Ｐゴシック,,,", true},
  };
  TF_slide_editer& e = Editor();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // The reset has to come before the typed defaults, as it writes the same boxes and would
    // overwrite them. It also puts the direction back to horizontal after a vertical case.
    e.ResetEasySettings();
    if (!c.TypedFirst.empty()) e.Edit23->SetText(Sj(c.TypedFirst));
    if (!c.TypedAdded.empty()) e.Edit25->SetText(Sj(c.TypedAdded));

    for (Choice button : c.Buttons) Choose(button);

    const std::string first = WithDrawnFace(Sj(c.First)), ruby = WithDrawnFace(Sj(c.Ruby));
    EXPECT_EQ(e.Edit23->Text(), first);
    EXPECT_EQ(e.Edit25->Text(), WithDrawnFace(Sj(c.Added)));
    EXPECT_EQ(e.Edit43->Text(), ruby);
    EXPECT_EQ(e.ContinuationDirection, c.Horizontal);
    // An assertion that stops the test, because entries 1 and 2 are indexed next and a shorter
    // roll would be read past its end.
    ASSERT_GE(WorkingRoll().size(), 3u);
    // Only the end is compared, since a roll entry carries more in front of the default.
    EXPECT_TRUE(WorkingRoll()[1].ends_with(first)) << "the sample page is rebuilt from the new defaults";
    EXPECT_TRUE(WorkingRoll()[2].ends_with(ruby)) << "line 2 of the sample is a ruby line";
  }
}

TEST_F(SlideEditorEasySettingsTest, ATextSizeSetsEverySymbolSize) {
  TF_slide_editer& e = Editor();
  e.Edit59->SetText("12");
  Choose(&TF_slide_editer::RadioButton78);
  // The second press goes back down to 36, which shows that a size preset overwrites what an
  // earlier one wrote.
  EXPECT_EQ(SymbolSizes(), std::vector<std::string>(8, "60"));
  Choose(&TF_slide_editer::RadioButton79);
  EXPECT_EQ(SymbolSizes(), std::vector<std::string>(8, "36"));
}

// The colours touch their own fields only; a default of any length comes
// back with 14 fields.
TEST_F(SlideEditorEasySettingsTest, ColoursRewriteTheirFieldsAsFourteenFields) {
  // An empty string means that this default must come back exactly as typed. The page colour is
  // field 1; the text colour is field 4 of both the first and the added line.
  const struct {
    Choice Button;
    std::u8string Page, First, Added;
  } cases[] = {
      {&TF_slide_editer::RadioButton70, u8",clWhite,,,,,,,,,,,,", u8"", u8""},
      {&TF_slide_editer::RadioButton71, u8",clBlack,,,,,,,,,,,,", u8"", u8""},
      {&TF_slide_editer::RadioButton72, u8",16711680,,,,,,,,,,,,", u8"", u8""},
      {&TF_slide_editer::RadioButton73, u8",32768,,,,,,,,,,,,", u8"", u8""},
      {&TF_slide_editer::RadioButton74, u8"", u8",1,2,3,clWhite,5,6,7,8,9,10,11,12,13", u8",,,,clWhite,,,,,,,,,"},
      {&TF_slide_editer::RadioButton75, u8"", u8",1,2,3,clBlack,5,6,7,8,9,10,11,12,13", u8",,,,clBlack,,,,,,,,,"},
      {&TF_slide_editer::RadioButton76, u8"", u8",1,2,3,16711680,5,6,7,8,9,10,11,12,13",
       u8",,,,16711680,,,,,,,,,"},
      {&TF_slide_editer::RadioButton77, u8"", u8",1,2,3,32768,5,6,7,8,9,10,11,12,13", u8",,,,32768,,,,,,,,,"},
  };
  TF_slide_editer& e = Editor();
  for (const auto& c : cases) {
    SCOPED_TRACE(Sj(c.Page + c.First));
    e.ClearStyleChoices();
    // Three lengths: 2, 16 and 5 fields. A rewritten default is padded or cut to 14, so the first
    // line loses its 14 and 15 while the added line gains nine empty fields.
    const Defaults typed{",clRed", ",1,2,3,4,5,6,7,8,9,10,11,12,13,14,15", ",,,,x", Sj(kBuiltInRubyLine)};
    e.Edit22->SetText(typed.Page);
    e.Edit23->SetText(typed.First);
    e.Edit25->SetText(typed.Added);

    Choose(c.Button);

    // A default the colour does not concern keeps its odd length too: after a page colour the
    // first line still has 16 fields. The ruby default is the same in all cases.
    EXPECT_EQ(Now(), (Defaults{c.Page.empty() ? typed.Page : Sj(c.Page), c.First.empty() ? typed.First : Sj(c.First),
                               c.Added.empty() ? typed.Added : Sj(c.Added), typed.Ruby}));
  }
}

// A caret format file ticks the choices it stored without running them,
// and a handler whose button is not selected does nothing either.
TEST_F(SlideEditorEasySettingsTest, PresetsStayIdleWhileAFileIsAppliedOrTheirButtonIsNotSelected) {
  TF_slide_editer& e = Editor();
  // Unlike the built-in page. RadioButton68 and RadioButton70 write values the built-in page
  // already has, so without this text their running by mistake would go unnoticed.
  e.Edit22->SetText(Sj(u8",stay,,1,2,3,4"));
  const Defaults before = Now();
  // Taken after the page default was typed but with no rebuild, so the roll still holds the
  // built-in page. Any rebuild during the loop would bring in the new text and show at the end.
  const std::vector<std::string> roll = WorkingRoll();
  // Each button of the two lists with its own handler, so the handler can be called without a
  // click, which would select the button first.
  const struct {
    Choice Button;
    void (TF_slide_editer::*Click)(forms::Component*);
  } handlers[] = {
      {&TF_slide_editer::RadioButton68, &TF_slide_editer::RadioButton68Click},
      {&TF_slide_editer::RadioButton69, &TF_slide_editer::RadioButton69Click},
      {&TF_slide_editer::RadioButton86, &TF_slide_editer::RadioButton86Click},
      {&TF_slide_editer::RadioButton85, &TF_slide_editer::RadioButton85Click},
      {&TF_slide_editer::RadioButton81, &TF_slide_editer::RadioButton81Click},
      {&TF_slide_editer::RadioButton82, &TF_slide_editer::RadioButton82Click},
      {&TF_slide_editer::RadioButton83, &TF_slide_editer::RadioButton83Click},
      {&TF_slide_editer::RadioButton84, &TF_slide_editer::RadioButton84Click},
      {&TF_slide_editer::RadioButton79, &TF_slide_editer::RadioButton79Click},
      {&TF_slide_editer::RadioButton80, &TF_slide_editer::RadioButton80Click},
      {&TF_slide_editer::RadioButton78, &TF_slide_editer::RadioButton78Click},
      {&TF_slide_editer::RadioButton70, &TF_slide_editer::RadioButton70Click},
      {&TF_slide_editer::RadioButton71, &TF_slide_editer::RadioButton71Click},
      {&TF_slide_editer::RadioButton72, &TF_slide_editer::RadioButton72Click},
      {&TF_slide_editer::RadioButton73, &TF_slide_editer::RadioButton73Click},
      {&TF_slide_editer::RadioButton74, &TF_slide_editer::RadioButton74Click},
      {&TF_slide_editer::RadioButton75, &TF_slide_editer::RadioButton75Click},
      {&TF_slide_editer::RadioButton76, &TF_slide_editer::RadioButton76Click},
      {&TF_slide_editer::RadioButton77, &TF_slide_editer::RadioButton77Click},
  };
  for (const auto& handler : handlers) {
    forms::RadioButton& button = *(e.*handler.Button);
    SCOPED_TRACE(button.Name());
    (e.*handler.Click)(&button);
    // The direct call found its button unselected and LoadingFormatFile false, so here it is the
    // selection alone that holds the preset back.
    EXPECT_EQ(Now(), before) << "not selected";

    // Raised only around SetChecked. Were it left on, the next button's direct call would be held
    // back by this flag and would prove nothing about the selection.
    e.LoadingFormatFile = true;
    button.SetChecked(true);
    e.LoadingFormatFile = false;
    EXPECT_TRUE(button.Checked());
    EXPECT_EQ(Now(), before) << "ticked by the file reader";
    // The handlers of RadioButton83 and RadioButton84 would have made this false.
    EXPECT_EQ(e.ContinuationDirection, true);
  }
  EXPECT_EQ(WorkingRoll(), roll) << "the sample is not rebuilt";
}

// A page width that is not an integer ends the preset where the first
// line's x is computed, with one notice and no dialog; what was written
// before stays.
TEST_F(SlideEditorEasySettingsTest, APageWidthThatIsNoIntegerEndsThePresetWithOneNotice) {
  // Ruby and Size show how far each preset got. The vertical size had written x o25, ruby size 24
  // and symbol size 48 before it read the width. The vertical kinds stop before writing any of
  // these. The horizontal kind never reads the width, as its x is a fixed 20.
  const struct {
    const char* Name;
    bool Horizontal;
    Choice Button;
    std::u8string Ruby;
    std::u8string Size;
    int Notices;
  } cases[] = {
      {"[縦]ルビ付き writes nothing", true, &TF_slide_editer::RadioButton83, kBuiltInRubyLine, u8"36", 1},
      {"[縦]ルビなし writes nothing", true, &TF_slide_editer::RadioButton84, kBuiltInRubyLine, u8"36", 1},
      {"a vertical size keeps the ruby and the symbol sizes", false, &TF_slide_editer::RadioButton80,
       u8",o25,o-20,24,,c,c,,,,,,,", u8"48", 1},
      {"a horizontal kind needs no width", true, &TF_slide_editer::RadioButton81,
       u8",o0,o-20,18,,c,c,,,,ＭＳ Ｐゴシック,,,", u8"36", 0},
  };
  TF_slide_editer& e = Editor();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    e.ResetEasySettings();
    // Set directly and not through a kind button, so that the ruby default is still the built-in
    // one when the size is pressed. That is why its y remains o-20 in the expected text.
    e.ContinuationDirection = c.Horizontal;
    // The middle digit of the width is a full-width ４, so the text looks like a number but does
    // not count as an integer.
    e.Edit22->SetText(Sj(u8",clWhite,,0,0,6４0,480"));
    const std::string first = e.Edit23->Text();
    // Notices pile up over the cases, so each case counts from here. This matches the end of the
    // notice for any width, the later count only 6４0; the two agree because all cases type the
    // same width.
    const int noticesBefore = LogCount(u8"」が整数ではないので、簡単設定をここで止めました。");
    const size_t dialogsBefore = dialogs.Records.size();

    Choose(c.Button);

    EXPECT_EQ(LogCount(u8"ﾍﾟｰｼﾞ全体書式の幅「6４0」が整数ではないので、簡単設定をここで止めました。"),
              noticesBefore + c.Notices);
    EXPECT_EQ(dialogs.Records.size(), dialogsBefore);
    EXPECT_EQ(e.Edit43->Text(), WithDrawnFace(Sj(c.Ruby)));
    EXPECT_EQ(SymbolSizes(), std::vector<std::string>(8, Sj(c.Size)));
    // The horizontal kind runs to its end and may rewrite the first line, so the comparison holds
    // only for the presets that stopped.
    if (c.Notices > 0) {
      EXPECT_EQ(e.Edit23->Text(), first) << "the first line is left as it was";
    }
  }
}

TEST_F(SlideEditorEasySettingsTest, ResetLeavesTheBuiltInDefaultsAndNoChoice) {
  TF_slide_editer& e = Editor();
  // One resolution, one vertical kind, one size, one page colour and one text colour: a button
  // from each group, so the reset has all five to clear and a direction to turn back.
  for (Choice choice : {&TF_slide_editer::RadioButton69, &TF_slide_editer::RadioButton83,
                        &TF_slide_editer::RadioButton78, &TF_slide_editer::RadioButton72,
                        &TF_slide_editer::RadioButton77})
    Choose(choice);
  // Caption and font colour are both set to a wrong value, so the reset has to write each of them
  // to pass.
  e.Label122->SetCaption("1");
  e.Label122->SetFontColor(1);
  ASSERT_EQ(CheckedChoices(), 5);
  ASSERT_FALSE(e.ContinuationDirection);

  forms::AsUser(*e.Button60).Click();

  EXPECT_EQ(Now(), (Defaults{Sj(kBuiltInPage), WithDrawnFace(Sj(kBuiltInFirstLine)), Sj(kBuiltInAddedLine),
                             Sj(kBuiltInRubyLine)}));
  EXPECT_EQ(CheckedChoices(), 0);
  EXPECT_TRUE(e.ContinuationDirection);
  EXPECT_EQ(SymbolSizes(), std::vector<std::string>(8, "36"));
  EXPECT_EQ(e.Label122->Caption(), "65535");
  EXPECT_EQ(e.Label122->Font().Color, gfx::Color{65535});
  EXPECT_EQ(WorkingRoll()[0], Sj(u8"-,clWhite,,0,0,640,480,,,,,,,")) << "the sample shows the built-in defaults";
}

// "前に続けて" of the line's y belongs to the engine's family of line
// choices: entering it marks a change, clicking it takes it out of the tab
// order and refreshes the sample with the chosen line's default.
TEST_F(SlideEditorEasySettingsTest, FollowingOnForTheLineYRefreshesTheSample) {
  TF_slide_editer& e = Editor();
  e.PageControl3->SetActivePage(e.TabSheet10);
  e.RadioButton61->SetChecked(true);
  ASSERT_TRUE(e.RadioButton64->TabStop());

  // A click with the mouse also enters the button, so the mark set on entering and the refresh on
  // clicking both take part.
  forms::AsUser(*e.RadioButton64).ClickWithMouse(forms::MouseButton::Left, 0, 2, 2);

  EXPECT_FALSE(e.RadioButton64->TabStop());
  // Field 2 is the y, counting the empty field in front as 0.
  EXPECT_EQ(SplitSlideFields(e.Edit23->Text())[2], "c") << "the first-line default follows";
  EXPECT_EQ(SplitSlideFields(PageLines()[0])[2], "c") << "and sample line 1 shows it";
  // Entering had set this mark, so finding it cleared shows that the refresh came after it.
  EXPECT_FALSE(e.FormatEdited) << "the refresh ran";
}

}  // namespace
