// The slide editor window: opening and closing over the main window's slide
// screen, the preview buttons, the editor's own header pass, a finished roll
// stepped through for its formats, and the contents list.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/forms/as_user.h"
#include "platform/forms/media_player.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "slide_player/slide_fields.h"
#include "slide_player/slide_mae_9s.h"
#include "tests/slide_editor/slide_editor_fixture.h"
#include "tests/support/notice_count.h"

namespace hanaso_test {
namespace {

using Call = gfx::RecordingCanvas::Call;
using forms::AsUser;

// Whether a picture holds a pixel other than white inside the rectangle.
bool InkIn(const gfx::Bitmap& picture, const gfx::Rect& area) {
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x)
      if (picture.Pixel(x, y) != gfx::kWhite) return true;
  return false;
}

class SlideEditorWindow : public SlideEditorFixture {
protected:
  static gfx::Bitmap& Surface() { return talk2e->Image2->Picture(); }
  static void Smudge() {
    Surface().Canvas().Brush = {gfx::kRed, gfx::BrushStyle::Solid};
    Surface().Canvas().FillRect({0, 0, Surface().Width(), Surface().Height()});
  }

  // The editor's header pass on a fresh recording; 0 when it went on to the lines.
  int DrawHeader(const std::u8string& header) {
    Editor().Edit7->SetText(Sj(header));
    canvas.Calls.clear();
    return Editor().DrawPageHeader(canvas);
  }
  std::vector<Call> Calls(const std::string& op) const {
    std::vector<Call> out;
    for (const Call& call : canvas.Calls)
      if (call.Op == op) out.push_back(call);
    return out;
  }
  std::vector<std::string> TextsOfPageLines() {
    canvas.Calls.clear();
    Editor().DrawPageLines(canvas);
    std::vector<std::string> texts;
    for (const Call& call : Calls("TextOut")) texts.push_back(call.Text);
    return texts;
  }

  gfx::RecordingCanvas canvas;
};

// === Creation, opening and closing ===

TEST_F(SlideEditorWindow, CreationPlacesTheWindowAndGivesThePreviewAPictureBeyondTheScreen) {
  TF_slide_editer& e = Editor();
  // Headless: a screen of 1920 x 1080. At least its designed 900 x 700 at
  // 1020, 355, as large as its content needs, and on the screen.
  EXPECT_GE(e.Width(), 900);
  EXPECT_GE(e.Height(), 700);
  EXPECT_LE(e.Left(), 1020);
  EXPECT_LE(e.Top(), 355);
  EXPECT_LE(e.Left() + e.Width(), 1920);
  EXPECT_LE(e.Top() + e.Height(), 1080);
  EXPECT_GE(e.Panel6->Width(), 825);
  EXPECT_EQ(e.Image1->Picture().Width(), 1940);
  EXPECT_EQ(e.Image1->Picture().Height(), 1100);
  EXPECT_EQ(e.Image1->Picture().Pixel(1939, 1099), gfx::kWhite);
  EXPECT_EQ(e.Label2->Caption(), "1") << "page 1 of the first roll is loaded";
  EXPECT_EQ(e.Edit19->Text(), "/");
  EXPECT_FALSE(e.LoadingFormatFile);
  EXPECT_EQ(e.Label120->Caption(), "255") << "format symbol 1 starts red";

  struct Case {
    int screenWidth, screenHeight, left, top;
  };
  talk2e->SetBounds(30, 40, 640, 480);
  const forms::ScreenInfo screen = forms::Screen();
  for (const Case c : {Case{950, 750, 80, 90}, Case{951, 751, 51, 26}}) {
    forms::Screen() = forms::ScreenInfo{.Width = c.screenWidth, .Height = c.screenHeight};
    e.FormCreate(&e);
    EXPECT_EQ(std::vector<int>({e.Left(), e.Top()}), std::vector<int>({c.left, c.top})) << c.screenWidth;
  }
  forms::Screen() = screen;
}

TEST_F(SlideEditorWindow, OpeningDrawsTheWelcomePageOnTheSlideSurfaceAndShrunkIntoThePreview) {
  AsUser(*talk2e->Button44).Click();
  TF_slide_editer& e = Editor();
  EXPECT_TRUE(talk2e->Image2->Visible()) << "the main window shows its slide surface";
  // The first line at 20, 20 in 36 points.
  EXPECT_TRUE(InkIn(Surface(), {20, 20, 200, 60}));
  EXPECT_FALSE(InkIn(Surface(), {0, 0, 20, 20}));
  // The preview holds the main window's rectangle of the surface, shrunk
  // into the picture beyond the screen.
  const gfx::Bitmap& preview = e.Image1->Picture();
  ASSERT_EQ(preview.Width(), 1940);
  const double scale = 1940.0 / talk2e->Width();
  EXPECT_TRUE(InkIn(preview, {int(20 * scale), int(20 * scale), int(200 * scale), int(60 * scale)}));
  EXPECT_FALSE(InkIn(preview, {0, 0, int(18 * scale), int(18 * scale)}));

  const std::vector<std::string> texts = TextsOfPageLines();
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_EQ(texts[0], Sj(u8"このウィンドを見ながら"));
  EXPECT_EQ(texts[7], Sj(u8"前面、背面を切り替えます。。"));
}

// The face the slide windows offer by default is the family the page is
// drawn with here, as the fixed-form designer shows it, in the font fields,
// the first-line defaults and their notices, and on the welcome page.
TEST_F(SlideEditorWindow, TheDefaultFacesNameTheFontThePagesAreDrawnWith) {
  TF_slide_mae_9s& preroll = *F_slide_mae_9s;
  TF_slide_editer& e = Editor();
  const std::string drawn = DrawnDesignFace();
  const auto faceOf = [](const std::string& line) { return SplitSlideFields(line)[10]; };
  const struct {
    const char* what;
    std::function<std::string()> face;
    std::string expected;
  } cases[] = {
      {"the slide pre-roll's font field", [&] { return preroll.Edit17->Text(); }, drawn},
      {"the editor's font field", [&] { return e.Edit17->Text(); }, drawn},
      {"the editor's first-line default", [&] { return faceOf(e.Edit23->Text()); }, drawn},
      {"ルビ付き横書きの初期値",
       [&] {
         preroll.Button25->Click();
         return faceOf(preroll.Edit23->Text());
       },
       drawn},
      {"ルビ付き縦書きの初期値",
       [&] {
         preroll.Button38->Click();
         return faceOf(preroll.Edit23->Text());
       },
       "@" + drawn},
      {"the editor's welcome page",
       [&] {
         AsUser(*talk2e->Button44).Click();
         return faceOf(e.RichEdit1->Lines()[0]);
       },
       drawn},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(U(c.face()), U(c.expected));
  }
  for (const std::string& face : {drawn, "@" + drawn})
    EXPECT_EQ(LogCount(U(sj(u8"、３６ポ、「") + face + sj(u8"」の固定で、"))), 1) << "the notice names it";
}

TEST_F(SlideEditorWindow, FramedButtonsAndClosingReturnTheFramedScreenWithAutoFitAsBeforeTheSlides) {
  TF_slide_editer& e = Editor();
  WriteFile("v.avi", std::string("RIFF\x10\0\0\0AVI LIST", 16));
  for (forms::Button* framed : {e.Button85, e.Button90, static_cast<forms::Button*>(nullptr)}) {
    SCOPED_TRACE(framed ? framed->Name() : "closing");
    talk2e->CheckBox67->SetChecked(true);
    AsUser(*talk2e->Button_9s_10).Click();  // keeps "行数・行間を自動調整" and shows the slides
    talk2e->CheckBox67->SetChecked(false);
    talk2e->ReturnToFramedScreen();
    talk2e->SavedAutoFitLines = true;
    AsUser(*e.Button91).Click();  // "枠無"
    EXPECT_FALSE(talk2e->PageControl1->Visible());
    EXPECT_TRUE(talk2e->Image2->Visible());

    if (framed) {
      AsUser(*framed).Click();
    } else {
      e.Show();
      DrawHeader(u8"-p,,,,,,,v.avi");
      ASSERT_EQ(e.MediaPlayer1->Mode(), forms::MediaMode::Stopped);
      e.Close();
      EXPECT_EQ(e.MediaPlayer1->Mode(), forms::MediaMode::Closed);
    }
    EXPECT_TRUE(talk2e->PageControl1->Visible());
    EXPECT_FALSE(talk2e->Image2->Visible());
    EXPECT_TRUE(talk2e->CheckBox67->Checked());
  }
}

// Every path of the editor into slides keeps the typist's layout, and every
// way back gives it back: the editor's own "枠無" and "枠有" as the slide
// pre-roll's, opening and closing the editor as well.
TEST_F(SlideEditorWindow, TheEditorsWaysIntoSlidesAndBackGiveTheTypistsLayoutBack) {
  TF_slide_editer& e = Editor();
  Ttalk2e& main = *talk2e;
  const auto closeEditor = [&e] {
    e.Show();
    e.Close();
  };
  for (forms::Button* frameless : {e.Button17, e.Button91}) {
    for (forms::Button* framed : {e.Button85, e.Button90, static_cast<forms::Button*>(nullptr)}) {
      SCOPED_TRACE(frameless->Name() + (framed ? " then " + framed->Name() : " then closing"));
      main.RadioButton4->SetChecked(true);
      ASSERT_EQ(main.InputLayout, 2);
      AsUser(*frameless).Click();
      EXPECT_TRUE(main.RadioButton13->Checked());
      EXPECT_FALSE(main.Panel1->Visible());
      if (framed)
        AsUser(*framed).Click();
      else
        closeEditor();
      EXPECT_TRUE(main.PageControl1->Visible());
      EXPECT_TRUE(main.RadioButton4->Checked());
      EXPECT_EQ(main.InputLayout, 2);
      EXPECT_TRUE(main.Panel1->Visible());
    }
  }
  main.RadioButton5->SetChecked(true);
  main.CheckBox67->SetChecked(true);
  AsUser(*main.Button44).Click();  // "スライドエディタ"
  EXPECT_TRUE(main.RadioButton13->Checked());
  closeEditor();
  EXPECT_TRUE(main.RadioButton5->Checked());
  EXPECT_EQ(main.InputLayout, 1);
  EXPECT_TRUE(main.CheckBox67->Checked());
}

// === Preview buttons and the header pass ===

TEST_F(SlideEditorWindow, TheEraseColourIsTheEditorsOwnAndStayDrawsOverTheOldPicture) {
  const gfx::Color display = talk2e->RichEdit2->Color();
  struct Step {
    std::u8string header;
    std::vector<gfx::Color> fills;
    gfx::Color kept;
  };
  const Step steps[] = {
      {u8"-p,clBlack", {gfx::kBlack}, gfx::kBlack},
      {u8"-p,", {gfx::kBlack}, gfx::kBlack},
      {u8"-p,stay", {}, gfx::kBlack},
      {u8"-p,255", {255}, 255},
      {u8"-p,clWhite", {gfx::kWhite}, gfx::kWhite},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(text::ToUtf8(Sj(step.header)));
    EXPECT_EQ(DrawHeader(step.header), 0);
    std::vector<gfx::Color> fills;
    for (const Call& fill : Calls("FillRect")) fills.push_back(fill.Brush.Color);
    EXPECT_EQ(fills, step.fills);
    EXPECT_EQ(Editor().RichEdit6->Color(), step.kept);
  }
  EXPECT_EQ(talk2e->RichEdit2->Color(), display) << "the main window's display colour is not the editor's";

  // "消去" fills with the kept colour also on a page that erases with "stay";
  // "表示" on that page leaves the old picture under the lines.
  Editor().RichEdit6->SetColor(gfx::kBlue);
  ShowRoll({u8"-p,stay", u8"A,300,300"});
  Smudge();
  AsUser(*Editor().Button1).Click();
  EXPECT_EQ(Surface().Pixel(1, 1), gfx::kRed);
  EXPECT_TRUE(InkIn(Editor().Image1->Picture(), {0, 0, 4, 4}));
  AsUser(*Editor().Button92).Click();
  EXPECT_EQ(Surface().Pixel(1, 1), gfx::kBlue);
  EXPECT_EQ(Editor().Image1->Picture().Pixel(1, 1), gfx::kBlue);
}

TEST_F(SlideEditorWindow, BackgroundsAreNamedInTheEditorsLabelAndNamesOutsideTheFolderAreMissing) {
  gfx::Bitmap picture(16, 8);
  picture.Canvas().Brush = {gfx::RGB(0, 128, 0), gfx::BrushStyle::Solid};
  picture.Canvas().FillRect({0, 0, 16, 8});
  ASSERT_TRUE(picture.SaveBmp(FolderSj() + "x.bmp"));
  WriteFile("x.jpg", "not used");
  const std::string mainLabel = talk2e->Label232->Caption();
  struct Step {
    std::u8string background;
    size_t drawn;
    std::u8string label;
  };
  const Step steps[] = {
      {u8"x.bmp", 1, u8"x.bmp"},
      {u8"../x.jpg", 0, u8"x.bmp"},
      {u8"/x.jpg", 0, u8"x.bmp"},
      {u8"同じ", 1, u8"x.bmp"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(text::ToUtf8(Sj(step.background)));
    EXPECT_EQ(DrawHeader(u8"-p,stay," + step.background), 0);
    EXPECT_EQ(Calls("StretchDraw").size(), step.drawn);
    EXPECT_EQ(Editor().Label152->Caption(), Sj(step.label));
    EXPECT_EQ(talk2e->Image3->Picture().Pixel(1, 1), gfx::RGB(0, 128, 0)) << "the last background is kept";
  }
  EXPECT_EQ(talk2e->Label232->Caption(), mainLabel) << "the main window's background page is not the editor's";
}

TEST_F(SlideEditorWindow, BadHeadersAreReportedThroughTheLogAndNeverByADialog) {
  // 25 commas: the comma notice for the 20th to the 25th, and the page is drawn.
  const std::string commas = Sj(u8"カンマが多すぎる行があります!");
  const int before = NoticesPosted(commas);
  ShowRoll({u8"-p,clWhite" + std::u8string(24, u8','), u8"A,10,10"});
  AsUser(*Editor().Button1).Click();
  EXPECT_EQ(NoticesPosted(commas), before + 6);
  EXPECT_TRUE(InkIn(Surface(), {10, 10, 40, 50}));

  // A window place that is no number stops the page with one notice.
  const std::string refused = Sj(u8"このページは、ここから後を表示しませんでした。");
  loop.Advance(1000);
  const int refusedBefore = NoticesPosted(refused);
  Smudge();
  ShowRoll({u8"-p,clWhite,,abc", u8"A,10,10"});
  AsUser(*Editor().Button1).Click();
  EXPECT_EQ(NoticesPosted(refused), refusedBefore + 1);
  EXPECT_EQ(Surface().Pixel(12, 12), gfx::kRed) << "neither erased nor drawn";
  EXPECT_TRUE(dialogs.Records.empty());
}

// A file whose first bytes the player takes for a video.
const std::string kAviClip("RIFF\x10\0\0\0AVI LIST", 16);

TEST_F(SlideEditorWindow, PageVideosFollowTheEditorsRules) {
  TF_slide_editer& e = Editor();
  WriteFile("v.avi", kAviClip);
  forms::MediaPlayer& player = *e.MediaPlayer1;
  const std::u8string missing = u8"動画ファイルが見つかりません。";
  for (forms::TabSheet* tab : {e.TabSheet1, e.TabSheet3}) {
    e.PageControl1->SetActivePage(tab);
    const int before = LogCount(missing);
    DrawHeader(u8"-p,,,,,,,gone.avi");
    EXPECT_EQ(LogCount(missing), before + 1) << "on every tab: " << tab->Name();
  }

  // Two pages naming one video open it once; play plays on the edit tab.
  DrawHeader(u8"-p,,,,,,,v.avi,play,10,20,240,320");
  EXPECT_EQ(player.Mode(), forms::MediaMode::Playing);
  DrawHeader(u8"-p,,,,,,,v.avi,,30");
  EXPECT_EQ(player.Mode(), forms::MediaMode::Playing) << "not opened again";
  EXPECT_EQ(player.DisplayRect().Left, 30);

  // Stop leaves the video display where it is.
  DrawHeader(u8"-p,,,,,,,,stop");
  EXPECT_EQ(player.Mode(), forms::MediaMode::Stopped);
  EXPECT_EQ(player.DisplayRect().Left, 30);
  EXPECT_EQ(player.DisplayRect().Top, 20);

  // "動画の再生指示の時、枠のみ表示" alone draws the frame instead of playing.
  e.CheckBox6->SetChecked(true);
  DrawHeader(u8"-p,,,,,,,,play");
  EXPECT_EQ(player.Mode(), forms::MediaMode::Stopped);
  EXPECT_EQ(Calls("Rectangle").size(), 1u);
  e.CheckBox6->SetChecked(false);
}

TEST_F(SlideEditorWindow, PageNumberColoursAndTheCopyBufferReset) {
  TF_slide_editer& e = Editor();
  AsUser(*e.CheckBox8).Click();
  EXPECT_EQ(e.Label2->Font().Color, 16711680);
  EXPECT_EQ(e.Label3->Font().Color, 16711680);
  AsUser(*e.CheckBox8).Click();
  EXPECT_EQ(e.Label2->Font().Color, 255);

  const std::u8string notice = u8"「連続コピー」のチェックが入っていない時は初期化は不要です。";
  struct Case {
    bool caretText, continuous;
    int notices;
    bool emptied;
  };
  for (const Case c : {Case{false, false, 0, false}, Case{true, false, 1, true}, Case{true, true, 0, true}}) {
    e.CaretTextLoaded = c.caretText;
    e.CheckBox12->SetChecked(c.continuous);
    e.RichEdit5->Lines().Assign({"-p", "A"});
    e.CopiedPageCount = 1;
    AsUser(*e.RichEdit4).Focus();
    const int before = LogCount(notice);
    AsUser(*e.Button58).Click();
    EXPECT_EQ(LogCount(notice), before + c.notices);
    EXPECT_EQ(e.RichEdit5->Lines().Count(), c.emptied ? 0 : 2);
    EXPECT_EQ(e.CopiedPageCount, c.emptied ? 0 : 1);
    EXPECT_EQ(e.RichEdit8->Focused(), c.emptied) << "the contents list takes the focus";
  }
}

// === A finished roll ===

class SlideEditorFinishedRoll : public SlideEditorWindow {
protected:
  void Load(const std::string& utf8Name) {
    dialogs.Answers.push_back("ok:" + FolderSj() + utf8Name);
    AsUser(*Editor().Button3).Click();
    UntilRead();
  }
  static std::string FileText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
  }
};

// The welcome page greets the first opening only: opened again, the editor
// shows and draws the page it holds.
TEST_F(SlideEditorFinishedRoll, OpeningTheEditorAgainShowsThePageItHolds) {
  TF_slide_editer& e = Editor();
  AsUser(*talk2e->Button44).Click();
  ASSERT_EQ(TextsOfPageLines().front(), Sj(u8"このウィンドを見ながら"));
  WriteFile("two.sl1", FileText(Lines({u8"-one,clWhite", u8"A,10,10", u8"-two,clWhite", u8"B,10,10"})));
  Load("two.sl1");
  AsUser(*e.Button106).Click();  // "次頁表示"
  e.Close();

  AsUser(*talk2e->Button44).Click();

  EXPECT_EQ(PageLines(), Lines({u8"B,10,10"}));
  EXPECT_EQ(e.Label2->Caption(), "2");
  EXPECT_EQ(TextsOfPageLines(), std::vector<std::string>{"B"});
  EXPECT_TRUE(InkIn(Surface(), {10, 10, 60, 60})) << "the page drawn on the slide screen";
}

TEST_F(SlideEditorFinishedRoll, ARollOf20000BytesGetsTheAdviceAndOneByteLessDoesNot) {
  const std::u8string advice = u8"読み込んだ前ロールは２０Ｋバイトを越えました。";
  for (const size_t bytes : {19999u, 20000u}) {
    // A header and a line padded to the size, each with its CR LF.
    const std::string head = "-p,clWhite\r\n";
    std::string roll = head + std::string(bytes - head.size() - 2, 'a') + "\r\n";
    ASSERT_EQ(roll.size(), bytes);
    WriteFile("big.sl1", roll);
    const int before = LogCount(advice);
    Load("big.sl1");
    EXPECT_EQ(LogCount(advice), before + (bytes == 20000 ? 1 : 0)) << bytes;
    EXPECT_EQ(WorkingRoll().size(), 2u) << "loaded all the same";
  }
  EXPECT_EQ(Editor().Label1->Caption(), "big.sl1");
}

TEST_F(SlideEditorFinishedRoll, PagesAreSteppedQuietlyAndTheEndsOnlyRedraw) {
  TF_slide_editer& e = Editor();
  WriteFile("two.sl1", FileText(Lines({u8"-one,clWhite", u8"A,10,10", u8"-two,", u8"B,10,10"})));
  e.PageControl1->SetActivePage(e.TabSheet2);
  Load("two.sl1");
  EXPECT_EQ(e.Label2->Caption(), "1");
  EXPECT_EQ(Contents().size(), 3u);
  EXPECT_EQ(Contents()[0], "0,1,-one");
  const std::vector<std::string> roll = WorkingRoll();

  struct Step {
    forms::Button* button;
    std::string page, header;
  };
  const Step steps[] = {
      {e.Button107, "1", "-one,clWhite"},  // before page 1: nothing but a redraw
      {e.Button106, "2", "-two,"},
      {e.Button106, "2", "-two,"},  // past the last page: the same
      {e.Button107, "1", "-one,clWhite"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.button->Caption());
    e.FormatEdited = true;
    Smudge();
    AsUser(*step.button).Click();
    EXPECT_EQ(e.Label2->Caption(), step.page);
    EXPECT_EQ(e.Edit7->Text(), step.header);
    EXPECT_EQ(Surface().Pixel(1, 1), gfx::kWhite) << "drawn again";
    EXPECT_TRUE(e.FormatEdited) << "kept as it was";
    EXPECT_EQ(WorkingRoll(), roll) << "the format sample stayed away";
  }
}

TEST_F(SlideEditorFinishedRoll, TheShownPageBecomesTheDefaultsWithTheEditorsNotice) {
  TF_slide_editer& e = Editor();
  WriteFile("fmt.sl1", FileText(Lines({u8"-one,clBlack,,0,0,800,600", u8"A,10,20,40,clRed,,,,,,ＭＳ 明朝,,,",
                                       u8"ruby,o0,o-20,18,,c,c,,,,", u8"B,,r1,,,c,c,,,,"})));
  Load("fmt.sl1");
  AsUser(*e.Button54).Click();
  EXPECT_TRUE(LogContains(u8"今表示しているページの書式設定を読み込みます。"));
  EXPECT_EQ(e.Edit23->Text(), Sj(u8",10,20,40,clRed,,,,,,ＭＳ 明朝,,,"));
  EXPECT_EQ(e.Edit43->Text(), ",o0,o-20,18,,c,c,,,,");
  // The sample is rebuilt in the new defaults.
  ASSERT_EQ(PageLines().size(), 8u);
  EXPECT_EQ(SplitSlideFields(PageLines()[0])[4], "clRed");
  EXPECT_EQ(SplitSlideFields(WorkingRoll()[0])[1], "clBlack");
}

// === Contents list and tabs ===

TEST_F(SlideEditorWindow, TheContentsListShowsWithF1AndMovesWithTheArrows) {
  TF_slide_editer& e = Editor();
  ShowRoll({u8"-one", u8"A", u8"-two", u8"B", u8"-three", u8"C"});
  e.BuildSlideContents();
  e.RichEdit3->SetSelStart(e.RichEdit3->LineIndex(1));
  struct Case {
    uint16_t key;
    bool swallowed;
    std::string page;  // after the key
    int cursorLine;
  };
  const Case cases[] = {
      {forms::vk::F1, true, "2", 2},   // page 2 shown, the cursor on the next entry
      {forms::vk::Up, true, "2", 1},
      {forms::vk::Up, true, "2", 0},
      {forms::vk::Up, false, "2", 0},  // the list keeps Up on its first line
      {forms::vk::Down, true, "2", 1},
      {'A', true, "2", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    uint16_t key = c.key;
    e.RichEdit3KeyDown(e.RichEdit3, key, 0);
    EXPECT_EQ(key == 0, c.swallowed);
    EXPECT_EQ(e.Label2->Caption(), c.page);
    EXPECT_EQ(e.RichEdit3->LineFromChar(e.RichEdit3->SelStart()), c.cursorLine);
  }
}

TEST_F(SlideEditorWindow, TheFormatTabRebuildsTheSampleAndTheHeaderTimeReachesEdit39) {
  TF_slide_editer& e = Editor();
  ShowRoll({u8"-one,,,,,,,,,,,,,00:01:02:003", u8"A"});
  EXPECT_EQ(e.Edit39->Text(), "00:01:02:003");
  e.RadioButton63->SetChecked(true);
  AsUser(*e.PageControl1).ChoosePage(*e.TabSheet2);
  EXPECT_TRUE(e.RadioButton61->Checked());
  EXPECT_EQ(PageLines().size(), 8u) << "the format sample";
  EXPECT_EQ(e.Edit39->Text(), "00:00:00:000");
  AsUser(*e.PageControl1).ChoosePage(*e.TabSheet3);
  EXPECT_EQ(PageLines().size(), 8u) << "other tabs leave the working roll";
}

}  // namespace
}  // namespace hanaso_test
