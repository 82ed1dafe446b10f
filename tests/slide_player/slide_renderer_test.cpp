// The page renderer of the slide engine: the header pass (window, erase,
// background, page video) and the lines pass (positions, fonts, edges,
// directions, pictures) on a recording canvas, refused numbers, names that
// leave the program folder, and a whole page drawn for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/forms/busy_cursor.h"
#include "platform/forms/media_player.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture_codecs.h"
#include "platform/text/cp932.h"
#include "slide_player/slide_mae_9s.h"
#include "test_folders.h"
#include "tests/support/app_fixture.h"
#include "tests/support/oversized_picture.h"

namespace hanaso_test {
namespace {

using Call = gfx::RecordingCanvas::Call;

// Compared by count, not presence: the log keeps its lines across the pages of a test, so the
// tests take LogCount of this text before a page and expect one more, or the same number, after
// it.
constexpr char kRefusedNotice[] = "このページは、ここから後を表示しませんでした。";

// A TextOut call cut down to what the position tests compare. Font size, font name, angle and
// brush are left out, so a test that cares about those has to read the Call itself. The defaulted
// comparison lets EXPECT_EQ work on whole vectors of these.
struct Drawn {
  std::string text;
  int x, y;
  gfx::Color colour;
  bool operator==(const Drawn&) const = default;
};

// GoogleTest prints the values of a failed comparison through this operator. The recorded text is
// in code page 932, so it is turned into UTF-8 to be readable in the test output.
std::ostream& operator<<(std::ostream& out, const Drawn& d) {
  return out << "{" << text::ToUtf8(d.text) << " @" << d.x << "," << d.y << " colour " << d.colour << "}";
}

// SetPage fills the controls that the renderer reads, DrawPage or DrawLines runs the passes on the
// recording canvas, and Calls and Texts pick out what was recorded. The canvas font and
// Slides().LineState outlive a recording, so within one test a later page starts from what the
// earlier one left.
class SlideEngineRenderer : public AppFixture {
protected:
  void SetUp() override {
    Start();
    // A header that names no erase colour fills with this control's colour, so it is set to a
    // known white before each test.
    talk2e->RichEdit2->SetColor(gfx::kWhite);
  }

  static TF_slide_mae_9s& Slides() { return *F_slide_mae_9s; }
  static forms::MediaPlayer& Player() { return *Slides().MediaPlayer1; }

  // The renderer takes its page from these two controls, the header from Edit7 and the lines from
  // RichEdit1. Literals are UTF-8 here and are converted to code page 932 on the way in.
  static void SetPage(const std::u8string& header, const std::vector<std::u8string>& lines = {}) {
    Slides().Edit7->SetText(Sj(header));
    std::vector<std::string> sjLines;
    for (const std::u8string& line : lines) sjLines.push_back(Sj(line));
    Slides().RichEdit1->Lines().Assign(sjLines);
  }

  // The header pass and, unless it refused a number, the lines pass, on a
  // fresh recording.
  void DrawPage(const std::u8string& header, const std::vector<std::u8string>& lines = {}) {
    SetPage(header, lines);
    canvas.Calls.clear();
    // Only a return of 0 lets the lines pass run, so a page whose header holds a refused number
    // records no text at all.
    if (Slides().DrawPageHeader(canvas) == 0) Slides().DrawPageLines(canvas);
  }
  // Runs the lines pass alone. The header is set but never drawn, so there is no erase fill, no
  // background and no change to the window, and the recording holds nothing but the lines' own
  // calls.
  void DrawLines(const std::vector<std::u8string>& lines) {
    SetPage(u8"-p", lines);
    canvas.Calls.clear();
    Slides().DrawPageLines(canvas);
  }

  // Copies the matching calls in the order they were drawn; the tests index into the result and
  // rely on that order.
  std::vector<Call> Calls(const std::string& op) const {
    std::vector<Call> out;
    for (const Call& call : canvas.Calls)
      if (call.Op == op) out.push_back(call);
    return out;
  }
  std::vector<Drawn> Texts() const {
    std::vector<Drawn> out;
    for (const Call& call : Calls("TextOut")) out.push_back({call.Text, call.X, call.Y, call.Font.Color});
    return out;
  }

  // The extension picks the format: .bmp is stored exactly, while other names become JPEG at
  // quality 95, whose colours may shift a little. A failed ASSERT here leaves only this helper,
  // and the test goes on without the picture.
  void WritePicture(const std::u8string& name, int width, int height, gfx::Color colour) const {
    gfx::Bitmap picture(width, height);
    picture.Canvas().Brush = {colour, gfx::BrushStyle::Solid};
    picture.Canvas().FillRect({0, 0, width, height});
    const std::string path = FolderSj() + Sj(name);
    ASSERT_TRUE(name.ends_with(u8".bmp") ? picture.SaveBmp(path) : picture.SaveJpeg(path, 95));
  }

  gfx::RecordingCanvas canvas;  // 8 pixels per byte of text
};

// === Lines ===

TEST_F(SlideEngineRenderer, PositionsFollowTheRememberedLineAndThisPassesMeasures) {
  // 36 points: a pitch and a line height of 48 pixels.
  DrawLines({u8"A,300,100,36", u8"B,r1,r2", u8"C,r1.5,", u8"D,c,c"});
  // B: "r1" in x moves one 48 pixel pitch left, 300 - 48 = 252, and "r2" in y two line heights
  // down, 100 + 96 = 196. C: 252 - 72 = 180, and its empty y keeps 196. D: "c" adds the 8 pixels
  // of the text "C" to either coordinate, giving 188 and 204.
  EXPECT_EQ(Texts(), (std::vector<Drawn>{{"A", 300, 100, 0}, {"B", 252, 196, 0}, {"C", 180, 196, 0}, {"D", 188, 204, 0}}));
  // A new pass has measured no line yet: "r" in y stays, "r" in x feeds by
  // the canvas font's size.
  DrawLines({u8"E,r1,r2"});
  EXPECT_EQ(Texts(), (std::vector<Drawn>{{"E", 140, 204, 0}}));
  // The remembered place is the one the line was drawn at, 188 - 48 = 140 and the unchanged 204,
  // and it stays after the pass has ended.
  EXPECT_EQ(Slides().LineState.X, 140);
  EXPECT_EQ(Slides().LineState.Y, 204);
}

// Unlike position, size and colour, a direction is not carried to the next line: N names none and
// is drawn level although the line before it was turned.
TEST_F(SlideEngineRenderer, DirectionsTurnOnlyTheirOwnLine) {
  DrawLines({u8"H,10,10", u8"V,,,,,,,j", u8"A,,,,,,,45", u8"N", u8"W,,,,,,,-90"});
  std::vector<int> escapements;
  for (const Call& call : Calls("TextOut")) escapements.push_back(call.Font.Escapement);
  // The font's escapement counts tenths of a degree, so 45 becomes 450 and -90 becomes -900. The
  // letter "j" gives the same -900 as writing -90.
  EXPECT_EQ(escapements, (std::vector<int>{0, -900, 450, 0, -900}));
  // The last line was turned by -90, so this holds only if the pass sets the canvas font level
  // again after it.
  EXPECT_EQ(canvas.Font.Escapement, 0);
}

// An "o" before a coordinate means an offset from the remembered place. The ruby line brings its
// own size, colour and font, yet the line after it must continue from A as if the ruby had not
// been there.
TEST_F(SlideEngineRenderer, AnOffsetLineChangesNoRememberedValue) {
  DrawLines({u8"A,100,200,20,65280,0,2,,,,ＭＳ 明朝", u8"ruby,o10,o-5,10,clRed,,,,,,ＭＳ ゴシック", u8"B,,,,,c,c"});
  const std::vector<Call> texts = Calls("TextOut");
  // A has an edge, so it takes eight edge calls and the text itself; the ruby has none and takes
  // one; B takes nine again. That puts the ruby at index 9 and B's first edge call at index 10.
  ASSERT_EQ(texts.size(), 8u + 1 + 1 + 8 + 1);
  const Call& ruby = texts[9];
  // 100 + 10 = 110 and 200 - 5 = 195. Colours hold blue in the high byte and red in the low one,
  // so clRed is 0x0000FF.
  EXPECT_EQ((Drawn{ruby.Text, ruby.X, ruby.Y, ruby.Font.Color}), (Drawn{"ruby", 110, 195, 0x0000FF}));
  EXPECT_EQ(ruby.Font.Size, 10);
  EXPECT_EQ(ruby.Font.Name, Sj(u8"ＭＳ ゴシック"));
  // B takes A's place, size, colour, font and edge.
  const Call& b = texts.back();
  EXPECT_EQ((Drawn{b.Text, b.X, b.Y, b.Font.Color}), (Drawn{"B", 100, 200, 65280}));
  EXPECT_EQ(b.Font.Size, 20);
  EXPECT_EQ(b.Font.Name, Sj(u8"ＭＳ 明朝"));
  // B asks for its edge with "c,c". The edge it gets is A's, colour 0 and width 2, so its first
  // call stands at 100 + 2.
  EXPECT_EQ((Drawn{texts[10].Text, texts[10].X, texts[10].Y, texts[10].Font.Color}), (Drawn{"B", 102, 200, 0}));
}

TEST_F(SlideEngineRenderer, TheEdgeIsDrawnAtItsEightOffsetsThenTheText) {
  DrawLines({u8"T,50,60,,,16711680,3", u8"U,,,,,c,c", u8"V", u8"W,,,,,c,c"});
  const gfx::Color blue = 16711680;
  // The offsets start at the right and go round by way of the top: with width 3 the first is 50 +
  // 3 = 53 at the text's own y, the second 53 and 60 - 3 = 57. The text comes last so that it lies
  // over its edge.
  const std::vector<Drawn> edgeOfT = {{"T", 53, 60, blue}, {"T", 53, 57, blue}, {"T", 50, 57, blue},
                                      {"T", 47, 57, blue}, {"T", 47, 60, blue}, {"T", 47, 63, blue},
                                      {"T", 50, 63, blue}, {"T", 53, 63, blue}};
  std::vector<Drawn> expected = edgeOfT;
  expected.push_back({"T", 50, 60, 0});
  // "c" repeats the remembered edge; a line without edge forgets its width,
  // so that a later "c" draws none.
  for (Drawn d : edgeOfT) expected.push_back({"U", d.x, d.y, blue});
  expected.insert(expected.end(), {{"U", 50, 60, 0}, {"V", 50, 60, 0}, {"W", 50, 60, 0}});
  EXPECT_EQ(Texts(), expected);
  // With a solid brush each TextOut would also fill the box behind its letters and cover the edge
  // copies drawn before it.
  for (const Call& call : Calls("TextOut")) EXPECT_EQ(call.Brush.Style, gfx::BrushStyle::Clear);
}

// B's unknown name keeps the colour of the line before, 0xFF0000, and does not end the pass. E
// gives no colour and stays at D's yellow.
TEST_F(SlideEngineRenderer, ColourNamesAndNumbers) {
  DrawLines({u8"A,0,0,,clBlue", u8"B,,,,cNoSuchColour", u8"C,,,,123", u8"D,,,,clYellow", u8"E"});
  std::vector<gfx::Color> colours;
  for (const Drawn& d : Texts()) colours.push_back(d.colour);
  EXPECT_EQ(colours, (std::vector<gfx::Color>{0xFF0000, 0xFF0000, 123, 0x00FFFF, 0x00FFFF}));
}

TEST_F(SlideEngineRenderer, PictureLinesOfTheFourExtensionsOnly) {
  WritePicture(u8"pic.bmp", 2, 2, gfx::kRed);
  // The file holds a readable BMP under a .png name, so it is the extension and not the content
  // that keeps it from being drawn.
  WriteFile("pic.png", gfx::codecs::EncodeBmp(gfx::Bitmap(2, 2)));
  DrawLines({u8"T,10,10", u8"pic.png,,,,,,,,40,30", u8"c1,c,", u8"pic.bmp,100,100,,,,,,40,30", u8"c2,c,",
             u8"missing.bmp,,,,,,,,40,30", u8"c3,c,"});
  // The other extension and the missing file draw nothing and measure nothing.
  EXPECT_EQ(Texts(), (std::vector<Drawn>{{"T", 10, 10, 0}, {"c1", 18, 10, 0}, {"c2", 140, 100, 0}, {"c3", 156, 100, 0}}));
  // "c" after a picture moves on by the picture's drawn width, 100 + 40 = 140 for c2. The missing
  // file adds nothing, so c3 follows c2's own two bytes: 140 + 16 = 156.
  const std::vector<Call> pictures = Calls("StretchDraw");
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].Rect.Left, 100);
  EXPECT_EQ(pictures[0].Rect.Right, 140);
  EXPECT_EQ(pictures[0].Rect.Bottom, 130);
  // Slides().Image2 still holds the last picture that loaded; the missing.bmp line after it did
  // not clear or replace it.
  EXPECT_EQ(Slides().Image2->Picture().Pixel(1, 1), gfx::kRed);
}

TEST_F(SlideEngineRenderer, PicturesLargerThanAnyAreRefusedByTheirSize) {
  hanaso_test::WriteOversizedPicture(FolderPath() / "huge.jpg");
  // The width before the page, compared afterwards to show that a refused background leaves the
  // earlier one in Image3.
  const int keptWidth = talk2e->Image3->Picture().Width();
  DrawPage(u8"-p,stay,huge.jpg");
  EXPECT_EQ(LogCount(hanaso_test::OversizedPictureNotice("背景画", "huge.jpg")), 1);
  EXPECT_EQ(talk2e->Image3->Picture().Width(), keptWidth);
  DrawLines({u8"huge.jpg,,,,,,,,40,30"});
  EXPECT_EQ(LogCount(hanaso_test::OversizedPictureNotice("挿入画", "huge.jpg")), 1);
  EXPECT_TRUE(Calls("StretchDraw").empty());
  // The refusal has its own notice, so the general one about a picture that could not be loaded
  // must not be logged as well.
  EXPECT_EQ(LogCount(u8"を読み込めませんでした"), 0);
}

// Each case holds one value that is refused. drawnTexts lists what the lines pass had drawn by
// then: lines before the refused one stay, and lines after it are not drawn, as in "A,1,1",
// "B,abc", "C", which leaves only A.
TEST_F(SlideEngineRenderer, NumbersThatDoNotConvertEndThePassWithOneNoticeAndNoDialog) {
  struct Case {
    std::u8string header;
    std::vector<std::u8string> lines;
    std::vector<std::string> drawnTexts;
    bool windowUnchanged;
  };
  // Some refusals are less plain: clGreen is not accepted as an erase colour, "r" needs a number
  // after it, 1e400 is too large for a double, an edge colour needs a width with it, and a picture
  // may not be 0 wide.
  const Case cases[] = {
      {u8"-p,clBlack,,,,100000", {u8"A,1,1"}, {}, true},
      {u8"-p,,,-10001", {}, {}, true},
      {u8"-p,,,,,0", {}, {}, true},
      {u8"-p,,,,,640,x", {}, {}, false},
      {u8"-p,clGreen", {u8"A,1,1"}, {}, false},
      {u8"-p", {u8"A,1,1", u8"B,1,1,99999999", u8"C,1,1"}, {"A"}, false},
      {u8"-p", {u8"A,1,1", u8"B,abc", u8"C"}, {"A"}, false},
      {u8"-p", {u8"A,r", u8"C"}, {}, false},
      {u8"-p", {u8"A,o1e400"}, {}, false},
      {u8"-p", {u8"A,1,1,,,255,1001"}, {}, false},
      {u8"-p", {u8"A,1,1,,,255"}, {}, false},
      {u8"-p", {u8"A,1,1,,,red,1"}, {}, false},
      {u8"-p", {u8"A,1,1,,,,,up"}, {}, false},
      {u8"-p", {u8"A,1,1", u8"p.bmp,,,,,,,,0,10", u8"C"}, {"A"}, false},
      {u8"-p", {u8"p.bmp,,,,,,,,10,10001"}, {}, false},
      {u8"-p", {u8"A,2000000,1"}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(text::ToUtf8(Sj(c.header)) + " " + (c.lines.empty() ? "" : text::ToUtf8(Sj(c.lines.back()))));
    // An earlier case may have moved or resized the window, and the checks below compare with
    // exactly these bounds.
    talk2e->SetBounds(0, 0, 640, 480);
    loop.Advance(1000);  // notices of one place are let through a few a second
    const int before = LogCount(kRefusedNotice);
    DrawPage(c.header, c.lines);
    EXPECT_EQ(LogCount(kRefusedNotice), before + 1);
    std::vector<std::string> drawn;
    for (const Drawn& d : Texts()) drawn.push_back(d.text);
    EXPECT_EQ(drawn, c.drawnTexts);
    // These headers hold a refused window number. The window has to stay as it was and nothing may
    // be erased, so the numbers must be checked before either is done, even where an erase colour
    // came first in the header.
    if (c.windowUnchanged) {
      EXPECT_EQ(talk2e->Width(), 640);
      EXPECT_EQ(talk2e->Left(), 0);
      EXPECT_TRUE(Calls("FillRect").empty()) << "the header stopped before erasing";
    }
  }
  EXPECT_TRUE(LogContains(u8"スライドのウィンドの幅「100000」は、数字でないか、1～10000の範囲の外です。"));
  EXPECT_TRUE(LogContains(u8"スライドのフォントの大きさ「99999999」は、数字でないか、0～1000の範囲の外です。"));
  EXPECT_TRUE(dialogs.Records.empty());
}

// No letter is drawn taller than the page, and no edge wider than it.
TEST_F(SlideEngineRenderer, SizeAndEdgeAreClampedToWhatThePageCanShow) {
  const int pageHeight = talk2e->Image2->Height();
  // The second line's 36 points are 48 pixels high and must stay below the limit, so the page has
  // to be taller than that for the test to mean anything.
  ASSERT_GT(pageHeight, 48);
  // At 96 pixels and 72 points to the inch, a letter of h pixels has h * 72 / 96 points; a page
  // 480 pixels high would allow 360.
  const int largest = pageHeight * 72 / 96;
  DrawLines({u8"A,0,0,1000,,255,1000", u8"B,0,0,36,,255,2"});
  const std::vector<Call> texts = Calls("TextOut");
  // Two lines of eight edge calls and one text each, so the second line starts at index 9. Its
  // first edge call stands at 0 + 2.
  ASSERT_EQ(texts.size(), 18u);
  EXPECT_EQ(texts[0].Font.Size, largest);
  EXPECT_EQ(texts[0].X, std::min(1000, pageHeight)) << "the first edge offset";
  EXPECT_EQ(texts[9].Font.Size, 36) << "what fits is drawn as given";
  EXPECT_EQ(texts[9].X, 2);
}

// The counterpart of the refused numbers: values on the limits must pass without a notice, so a
// range check that excludes its own end fails here.
TEST_F(SlideEngineRenderer, NumbersAtTheEndsOfTheirRangesAreDrawn) {
  WritePicture(u8"p.bmp", 2, 2, gfx::kRed);
  const int before = LogCount(kRefusedNotice);
  DrawPage(u8"-p,16777215,,-1000,10000,1,10000",
           {u8"A,-1000,10000,0,,0,0,,,,", u8"B,,,1000,,0,1000,3600", u8"p.bmp,o-1.5,r2.5,,,,,,1,10000"});
  EXPECT_EQ(LogCount(kRefusedNotice), before);
  // A has an edge of width 0 and is drawn once. B has one of 1000 and takes eight edge calls and
  // its text.
  EXPECT_EQ(Texts().size(), 1u + 8 + 1);
  EXPECT_EQ(Calls("StretchDraw").size(), 1u);
  EXPECT_EQ(talk2e->Left(), 0) << "kept on the screen";
  EXPECT_EQ(talk2e->Width(), 1);
}

// === Header ===

TEST_F(SlideEngineRenderer, ANamedEraseColourBecomesTheDisplayColour) {
  struct Step {
    std::u8string header;
    std::vector<gfx::Color> fills;
    gfx::Color displayColour;
  };
  // The steps run in order on one display colour. After clBlack an empty field fills with black
  // again, "stay" fills nothing and leaves the colour alone, and a plain number such as 255 is
  // taken over just as a name is.
  const Step steps[] = {
      {u8"-p,", {gfx::kWhite}, gfx::kWhite},
      {u8"-p,clBlack", {gfx::kBlack}, gfx::kBlack},
      {u8"-p,", {gfx::kBlack}, gfx::kBlack},
      {u8"-p,stay", {}, gfx::kBlack},
      {u8"-p,255", {255}, 255},
      {u8"-p,clWhite", {gfx::kWhite}, gfx::kWhite},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(text::ToUtf8(Sj(step.header)));
    DrawPage(step.header);
    std::vector<gfx::Color> fills;
    for (const Call& fill : Calls("FillRect")) fills.push_back(fill.Brush.Color);
    EXPECT_EQ(fills, step.fills);
    EXPECT_EQ(talk2e->RichEdit2->Color(), step.displayColour);
  }
}

// An empty field keeps the window's present value, so the first page changes the width alone and
// the second moves the window and sets its height.
TEST_F(SlideEngineRenderer, TheHeaderPlacesTheMainWindow) {
  talk2e->SetBounds(10, 20, 640, 480);
  DrawPage(u8"-p,stay,,,,800");
  EXPECT_EQ(talk2e->Left(), 10);
  EXPECT_EQ(talk2e->Top(), 20);
  EXPECT_EQ(talk2e->Width(), 800);
  EXPECT_EQ(talk2e->Height(), 480);
  DrawPage(u8"-p,stay,,5,6,,600");
  EXPECT_EQ(talk2e->Left(), 5);
  EXPECT_EQ(talk2e->Top(), 6);
  EXPECT_EQ(talk2e->Height(), 600);
}

// Whatever a page asks, the main window stays whole on the screen.
TEST_F(SlideEngineRenderer, AHeaderKeepsTheMainWindowOnTheScreen) {
  const forms::ScreenInfo screen = forms::Screen();
  // A position too far out is pulled back until the window fits, so left 10000 becomes the screen
  // width less 640. A size too large is cut to the screen first, which is why the last case also
  // moves the top from 20 to 0.
  const struct {
    const char8_t* header;
    gfx::Rect bounds;  // left, top, width, height
  } cases[] = {
      {u8"-p,stay,,10000,10000", {screen.Width - 640, screen.Height - 480, 640, 480}},
      {u8"-p,stay,,-1000,-1000,10000,10000", {0, 0, screen.Width, screen.Height}},
      {u8"-p,stay,,100,50,,", {100, 50, 640, 480}},
      {u8"-p,stay,,,,,10000", {10, 0, 640, screen.Height}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(text::ToUtf8(Sj(c.header)));
    talk2e->SetBounds(10, 20, 640, 480);
    DrawPage(c.header);
    EXPECT_EQ(talk2e->Left(), c.bounds.Left);
    EXPECT_EQ(talk2e->Top(), c.bounds.Top);
    EXPECT_EQ(talk2e->Width(), c.bounds.Right);
    EXPECT_EQ(talk2e->Height(), c.bounds.Bottom);
  }
}

// With a second screen beside or above the primary one, a page may place the
// window there: it is held to the union of the screens, not to the first.
TEST_F(SlideEngineRenderer, AHeaderMayPlaceTheMainWindowOnASecondScreen) {
  // Taken by reference, because the cases change the desktop that the renderer itself will look
  // at.
  forms::ScreenInfo& screen = forms::Screen();
  const std::optional<gfx::Rect> kept = screen.Desktop;
  // The desktop is given as left, top, right, bottom and may start below zero. Left 9000 on a
  // desktop ending at 3840 is held to 3840 - 640 = 3200, and -5000 on one starting at -1920 is
  // held to -1920.
  const struct {
    gfx::Rect desktop;
    const char8_t* header;
    int left, top;
  } cases[] = {
      {{0, 0, 3840, 1080}, u8"-p,stay,,2500,100", 2500, 100},
      {{0, 0, 3840, 1080}, u8"-p,stay,,9000,100", 3840 - 640, 100},
      {{-1920, 0, 1920, 1080}, u8"-p,stay,,-1800,40", -1800, 40},
      {{-1920, 0, 1920, 1080}, u8"-p,stay,,-5000,40", -1920, 40},
      {{0, -1080, 1920, 1080}, u8"-p,stay,,30,-900", 30, -900},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(text::ToUtf8(Sj(c.header)));
    screen.Desktop = c.desktop;
    talk2e->SetBounds(10, 20, 640, 480);
    DrawPage(c.header);
    EXPECT_EQ(talk2e->Left(), c.left);
    EXPECT_EQ(talk2e->Top(), c.top);
    EXPECT_EQ(talk2e->Width(), 640);
    EXPECT_EQ(talk2e->Height(), 480);
  }
  // The screen information is shared by the whole program, so a changed desktop would reach later
  // tests. The loop uses EXPECT and not ASSERT so that a failed case still gets here.
  screen.Desktop = kept;
}

TEST_F(SlideEngineRenderer, BackgroundsAreLoadedFromTheProgramFolderAndKeptForSame) {
  std::filesystem::create_directories(FolderPath() / "pics");
  WritePicture(u8"表紙.jpg", 32, 24, gfx::RGB(0, 0, 255));
  WritePicture(u8"pics/裏.bmp", 16, 8, gfx::kRed);
  WriteFile("not-a-picture.txt", "x");
  struct Step {
    std::u8string background;
    bool drawn;
    std::u8string label;
    int keptWidth;  // of Image3 afterwards
  };
  // The order matters, since "同じ" draws whatever picture is still held. The missing file changes
  // neither label nor picture. The text file exists, so its name reaches the label, but it does
  // not load: the 16 pixel picture stays in Image3, and the last step draws that one under the
  // text file's name.
  const Step steps[] = {
      {u8"表紙.jpg", true, u8"表紙.jpg", 32},
      {u8"同じ", true, u8"表紙.jpg", 32},
      {u8"pics\\裏.bmp", true, u8"裏.bmp", 16},
      {u8"missing.jpg", false, u8"裏.bmp", 16},
      {u8"not-a-picture.txt", false, u8"not-a-picture.txt", 16},
      {u8"同じ", true, u8"not-a-picture.txt", 16},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(text::ToUtf8(Sj(step.background)));
    DrawPage(u8"-p,stay," + step.background);
    EXPECT_EQ(Calls("StretchDraw").size(), step.drawn ? 1u : 0u);
    EXPECT_EQ(talk2e->Label152->Caption(), Sj(step.label));
    EXPECT_EQ(talk2e->Label232->Caption(), Sj(u8"読み込み無し")) << "background 1 keeps the name the user chose";
    EXPECT_EQ(talk2e->Image3->Picture().Width(), step.keptWidth);
    // Image5 has to follow Image3 on every step, including those where nothing new was loaded.
    EXPECT_EQ(talk2e->Image5->Picture().Width(), step.keptWidth);
  }
  EXPECT_EQ(talk2e->Image3->Picture().Pixel(1, 1), gfx::kRed);
}

// The leading bytes by which the player knows a video.
const std::string kAviClip("RIFF\x10\0\0\0AVI LIST", 16);

TEST_F(SlideEngineRenderer, NamesThatLeaveTheProgramFolderOpenNothing) {
  WritePicture(u8"bg.jpg", 8, 8, gfx::kRed);
  WritePicture(u8"pic.bmp", 8, 8, gfx::kRed);
  WriteFile("v.avi", kAviClip);
  // Each of these would reach an existing file of the program folder.
  const std::string folderName = FolderPath().filename().string();
  // This prefix climbs out of the program folder and comes straight back into it by name, so the
  // path is refused for its form and not because the file is absent.
  const std::u8string up = u8"..\\" + std::u8string(folderName.begin(), folderName.end()) + u8"\\";
  const std::string absolute = text::ToUtf8(FolderSj());
  const std::u8string down(absolute.begin(), absolute.end());
  std::u8string backslashed = down;
  std::ranges::replace(backslashed, u8'/', u8'\\');
  // One prefix goes up and back, the other two are the absolute path with either kind of slash.
  // Each is tried on a background, a video and a picture line at once.
  for (const std::u8string& folder : {up, down, backslashed}) {
    SCOPED_TRACE(text::ToUtf8(Sj(folder)));
    DrawPage(u8"-p,stay," + folder + u8"bg.jpg,,,,," + folder + u8"v.avi,play",
             {folder + u8"pic.bmp,1,1,,,,,,8,8"});
    EXPECT_TRUE(Calls("StretchDraw").empty());
    EXPECT_EQ(Player().Mode(), forms::MediaMode::Closed);
    EXPECT_TRUE(Slides().VideoFileName.empty());
  }
  DrawPage(u8"-p,stay,/etc/passwd", {u8"/etc/passwd,1,1,,,,,,8,8"});
  EXPECT_TRUE(Calls("StretchDraw").empty());
  // The same names inside the folder open.
  DrawPage(u8"-p,stay,bg.jpg,,,,,v.avi", {u8"pic.bmp,1,1,,,,,,8,8"});
  // One call for the background and one for the picture line. This shows that the files can be
  // drawn, so the empty results above come from the names.
  EXPECT_EQ(Calls("StretchDraw").size(), 2u);
  EXPECT_EQ(Player().Mode(), forms::MediaMode::Stopped);
}

// === Page video ===

class SlideEngineRendererVideo : public SlideEngineRenderer {
protected:
  void SetUp() override {
    SlideEngineRenderer::SetUp();
    WriteFile("v.avi", kAviClip);
    WriteFile("w.avi", kAviClip);
    // On TabSheet1 a "play" draws a frame instead of playing and a missing video is logged, so
    // these tests start on the other tab.
    Slides().PageControl1->SetActivePage(Slides().TabSheet2);
  }
};

TEST_F(SlideEngineRendererVideo, ALoadedVideoPlaysOnAcrossPagesThatNameIt) {
  DrawPage(u8"-p,,,,,,,v.avi,play,10,20,240,320");
  EXPECT_EQ(Player().Mode(), forms::MediaMode::Playing);
  EXPECT_EQ(Slides().Edit32->Text(), "v.avi");
  EXPECT_TRUE(Slides().RadioButton42->Checked());
  const gfx::Rect area = Player().DisplayRect();
  // The four numbers after the command are left, top, height and width, with the height first:
  // right is 10 + 320 = 330 and bottom is 20 + 240 = 260.
  EXPECT_EQ(std::vector<int>({area.Left, area.Top, area.Right, area.Bottom}), std::vector<int>({10, 20, 330, 260}));
  DrawPage(u8"-p,,,,,,,v.avi");
  EXPECT_EQ(Player().Mode(), forms::MediaMode::Playing) << "not loaded again";
  // A different name loads the new file, and without a command it is left stopped even though the
  // one before it was playing.
  DrawPage(u8"-p,,,,,,,w.avi");
  EXPECT_EQ(Player().Mode(), forms::MediaMode::Stopped);
  EXPECT_EQ(Slides().VideoFileName, "w.avi");
  EXPECT_EQ(Slides().Edit32->Text(), "w.avi");
}

// The hourglass shows while the player opens a page's video, and goes after.
TEST_F(SlideEngineRendererVideo, TheHourglassShowsWhileAVideoOpens) {
  std::vector<std::pair<int, bool>> shown;  // the cursor and whether the player had opened then
  forms::Override().OnChange = [&](int cursor) { shown.emplace_back(cursor, Player().Mode() != forms::MediaMode::Closed); };
  // The callback tells "opened" from "not yet" by the Closed mode, so the player has to start from
  // there.
  Player().Close();
  DrawPage(u8"-p,,,,,,,v.avi");
  // The callback holds a reference to the local vector and must not stay registered once the test
  // has returned.
  forms::Override().OnChange = nullptr;
  EXPECT_EQ(shown, (std::vector<std::pair<int, bool>>{{forms::cursor::HourGlass, false}, {forms::cursor::Default, true}}));
}

// The video panel holds the slide surface, so that the video's place on it
// is its place on the slide.
TEST_F(SlideEngineRendererVideo, APageVideoShowsInTheMainWindowsVideoPanelOverTheSlide) {
  forms::Panel& panel = *talk2e->VideoPanel;
  EXPECT_FALSE(panel.Visible()) << "the pages hold the window";
  SetPage(u8"-p,,,,,,,v.avi,play,10,20,240,320");
  ASSERT_TRUE(Slides().CheckBox11->Checked());
  // SetPage only fills the controls; entering slide mode is what draws the page and starts its
  // video here.
  Slides().EnterSlideMode();
  EXPECT_EQ(Player().Mode(), forms::MediaMode::Playing);
  EXPECT_EQ(Player().Display(), &panel);
  EXPECT_FALSE(talk2e->PageControl1->Visible());
  EXPECT_TRUE(panel.Visible());
  EXPECT_EQ(panel.Parent(), talk2e);
  EXPECT_EQ(std::vector<int>({panel.Left(), panel.Top()}), std::vector<int>({0, 0}));
  EXPECT_EQ(talk2e->Image2->Parent(), &panel);
  EXPECT_TRUE(talk2e->Image2->Visible());
  EXPECT_EQ(std::vector<int>({talk2e->Image2->Left(), talk2e->Image2->Top()}), std::vector<int>({0, 0}));
  talk2e->ReturnToFramedScreen();
  EXPECT_FALSE(panel.Visible());
  EXPECT_TRUE(talk2e->PageControl1->Visible());
}

TEST_F(SlideEngineRendererVideo, StopMovesTheVideoOffScreenWhereALaterPlayStays) {
  DrawPage(u8"-p,,,,,,,v.avi,play,10,20,240,320");
  DrawPage(u8"-p,,,,,,,,stop");
  EXPECT_EQ(Player().Mode(), forms::MediaMode::Stopped);
  // The video is parked 20 pixels beyond the right and bottom ends of the screen and keeps its
  // size of 320 by 240.
  const int left = forms::Screen().Width + 20, top = forms::Screen().Height + 20;
  gfx::Rect area = Player().DisplayRect();
  EXPECT_EQ(std::vector<int>({area.Left, area.Top, area.Right, area.Bottom}),
            std::vector<int>({left, top, left + 320, top + 240}));
  // This page gives only a height, so left and top stay where the stop had put them: the video
  // plays on out of sight with its bottom at top + 100.
  DrawPage(u8"-p,,,,,,,,play,,,100");
  EXPECT_EQ(Player().Mode(), forms::MediaMode::Playing);
  area = Player().DisplayRect();
  EXPECT_EQ(std::vector<int>({area.Left, area.Top, area.Bottom}), std::vector<int>({left, top, top + 100}));
}

TEST_F(SlideEngineRendererVideo, PauseFreezesThePage) {
  DrawPage(u8"-p,,,,,,,v.avi,play");
  talk2e->SetBounds(0, 0, 640, 480);
  // The header also asks for another colour, background, position and size, and the page has lines
  // to draw. With "pause" in it none of that may happen; only the player and its button change.
  DrawPage(u8"-p,clBlack,同じ,5,5,800,600,,pause", {u8"A,1,1", u8"pic.bmp,1,1,,,,,,8,8"});
  EXPECT_TRUE(canvas.Calls.empty());
  EXPECT_TRUE(Slides().RadioButton43->Checked());
  EXPECT_EQ(Player().Mode(), forms::MediaMode::Paused);
  EXPECT_EQ(talk2e->Width(), 640);
  EXPECT_EQ(talk2e->RichEdit2->Color(), gfx::kWhite);
  // The next page is drawn again.
  DrawPage(u8"-p,,,,,,,,play", {u8"A,1,1"});
  EXPECT_FALSE(Slides().RadioButton43->Checked());
  EXPECT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Player().Mode(), forms::MediaMode::Playing);
}

TEST_F(SlideEngineRendererVideo, PlayShowsAFrameOnTheEditingTabOrWhenAsked) {
  struct Case {
    bool editingTab, frameOnly;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    Slides().PageControl1->SetActivePage(c.editingTab ? Slides().TabSheet1 : Slides().TabSheet2);
    Slides().CheckBox6->SetChecked(c.frameOnly);
    Player().Stop();
    // The frame takes the video's place: 100 + 200 = 300 to the right and 50 + 60 = 110 at the
    // bottom. The name is centred in it, x = 100 + (200 - 40) / 2 = 180 and y = 50 + 39 / 2 = 69
    // in whole numbers.
    DrawPage(u8"-p,stay,,,,,,v.avi,play,100,50,60,200");
    EXPECT_EQ(Player().Mode(), forms::MediaMode::Stopped);
    const std::vector<Call> frames = Calls("Rectangle");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].Pen.Color, gfx::kRed);
    EXPECT_EQ(frames[0].Brush.Color, gfx::kWhite);
    EXPECT_EQ(std::vector<int>({frames[0].Rect.Left, frames[0].Rect.Top, frames[0].Rect.Right, frames[0].Rect.Bottom}),
              std::vector<int>({100, 50, 300, 110}));
    // "v.avi" is 40 pixels wide and 21 high at 16 points.
    EXPECT_EQ(Texts(), (std::vector<Drawn>{{"v.avi", 180, 69, gfx::kBlack}}));
  }
}

TEST_F(SlideEngineRendererVideo, AMissingVideoIsReportedOnTheEditingTabOnly) {
  const std::u8string notice = u8"動画ファイルが見つかりません。";
  DrawPage(u8"-p,,,,,,,v.avi,play");
  // The "stop" belongs to a file that is not there, so it must not reach the video that is still
  // playing from the page before.
  DrawPage(u8"-p,,,,,,,gone.avi,stop");
  EXPECT_FALSE(LogContains(notice));
  EXPECT_FALSE(Slides().VideoLoaded);
  EXPECT_EQ(Player().Mode(), forms::MediaMode::Playing) << "the player is not closed, and nothing is done to it";
  Slides().PageControl1->SetActivePage(Slides().TabSheet1);
  DrawPage(u8"-p,,,,,,,gone.avi");
  // Exactly one, from this page on the editing tab; the same missing name on the other tab added
  // none.
  EXPECT_EQ(LogCount(notice), 1);
}

TEST_F(SlideEngineRendererVideo, AFileThatIsNoVideoLeavesNoVideoLoaded) {
  // The name ends in .avi but the content does not begin as a video does, so this shows that the
  // extension alone is not enough to load a file.
  WriteFile("notes.avi", "a text, not a video");
  DrawPage(u8"-p,,,,,,,notes.avi,play");
  EXPECT_EQ(LogCount(u8"動画ではないファイルを"), 1);
  EXPECT_FALSE(Slides().VideoLoaded);
  EXPECT_EQ(Slides().VideoFileName, "");
  EXPECT_TRUE(Slides().RadioButton50->Checked());
  EXPECT_EQ(Player().Mode(), forms::MediaMode::Closed);
}

// === The whole page ===

TEST_F(SlideEngineRenderer, NothingIsDrawnHereUnlessShownOnThisPc) {
  // A window far smaller than the green area painted below, so that drawing past its edge can be
  // seen.
  talk2e->SetBounds(0, 0, 64, 48);
  gfx::Canvas& surface = talk2e->Image2->Canvas();
  surface.Brush = {gfx::RGB(0, 255, 0), gfx::BrushStyle::Solid};
  surface.FillRect({0, 0, 200, 200});
  forms::Image& preview = *Slides().Image1;
  SetPage(u8"-p,clBlack", {u8"A,1,1"});
  Slides().CheckBox11->SetChecked(false);
  // Copies, not references: they have to keep the old pixels while the page is asked for below.
  const gfx::Bitmap surfaceBefore = talk2e->Image2->Picture(), previewBefore = preview.Picture();
  Slides().RenderCurrentPage();
  EXPECT_EQ(talk2e->Image2->Picture().Pixels(), surfaceBefore.Pixels());
  EXPECT_EQ(preview.Picture().Pixels(), previewBefore.Pixels());
  EXPECT_EQ(talk2e->RichEdit2->Color(), gfx::kWhite);

  Slides().CheckBox11->SetChecked(true);
  Slides().RenderCurrentPage();
  // Columns count from 0, so 63 is the last one inside a window 64 wide and 64 the first outside
  // it.
  EXPECT_EQ(talk2e->Image2->Picture().Pixel(63, 47), gfx::kBlack);
  EXPECT_EQ(talk2e->Image2->Picture().Pixel(64, 47), gfx::RGB(0, 255, 0)) << "outside the main window";
  ASSERT_EQ(preview.Picture().Width(), preview.Width());
  EXPECT_EQ(preview.Picture().Pixel(preview.Width() - 1, preview.Height() - 1), gfx::kBlack);
}

// A page to look at: slide_page.jpg in the test build folder.
TEST_F(SlideEngineRenderer, AWholePageWithBackgroundEdgedTextAndAPicture) {
  gfx::Bitmap background(320, 240);
  // Red rises from 40 at the left and blue from 120 at the top to 120 + 239 / 4 = 179 at the
  // bottom, so the corners tell whether the picture was stretched over the whole page.
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) background.SetPixel(x, y, gfx::RGB(40 + x / 4, 80, 120 + y / 4));
  ASSERT_TRUE(background.SaveJpeg(FolderSj() + Sj(u8"背景.jpg"), 95));
  WritePicture(u8"表紙.bmp", 40, 30, gfx::RGB(250, 200, 0));
  talk2e->SetBounds(0, 0, 640, 480);
  SetPage(u8"-表紙,clBlack,背景.jpg,0,0,640,480,,,,,0,0,,,,",
          {u8"字幕のスライド,40,40,36,clWhite,0,3,,,,ＭＳ Ｐゴシック",
           u8"二行目は赤,,r1.5,28,clRed,16777215,2",
           u8"縦書き,600,120,36,clYellow,0,2,j,,,@ＭＳ Ｐゴシック",
           u8"表紙.bmp,420,300,,,,,,160,120"});
  Slides().CheckBox11->SetChecked(true);
  Slides().RenderCurrentPage();
  // The main window's part of the surface.
  gfx::Bitmap page(640, 480);
  page.Canvas().CopyRect({0, 0, 640, 480}, talk2e->Image2->Picture(), {0, 0, 640, 480});
  const std::filesystem::path out = std::filesystem::path(HANASO_DESKTOP_BUILD_DIR) / "slide_page.jpg";
  ASSERT_TRUE(page.SaveJpeg(text::FromUtf8(out.string()), 92));

  // The background, stretched: its colours at the corners.
  const gfx::Color topLeft = page.Pixel(2, 2), bottomRight = page.Pixel(637, 477);
  // The tolerance leaves room for what JPEG coding and stretching do to the colours.
  EXPECT_NEAR(gfx::RedOf(topLeft), 40, 6);
  EXPECT_NEAR(gfx::BlueOf(bottomRight), 120 + 239 / 4, 6);
  // The picture, stretched over its rectangle.
  EXPECT_EQ(page.Pixel(500, 360), gfx::RGB(250, 200, 0));
  // White text in a black edge, red text in a white edge.
  int white = 0, black = 0;
  // These rows are the first text line, which starts at y 40 and is 48 pixels high at 36 points.
  // The background has no pure black or white, so exact matches come from the letters and their
  // edge.
  for (int y = 40; y < 88; ++y)
    for (int x = 40; x < 400; ++x) {
      white += page.Pixel(x, y) == gfx::kWhite;
      black += page.Pixel(x, y) == gfx::kBlack;
    }
  EXPECT_GT(white, 200);
  EXPECT_GT(black, 200);
  // The vertical line runs down from y 120, left of x 600.
  int yellow = 0;
  // Three characters of 48 pixels each below y 120, in the one column of that width to the left of
  // x 600.
  for (int y = 120; y < 120 + 3 * 48; ++y)
    for (int x = 600 - 48; x < 600; ++x) yellow += page.Pixel(x, y) == gfx::RGB(255, 255, 0);
  EXPECT_GT(yellow, 200);
}

// The small preview is the page scaled down: a stroke one pixel thin, as in
// "一", still shows there, blended into the rows around it.
TEST_F(SlideEngineRenderer, TheSmallPreviewKeepsAStrokeOnePixelThin) {
  gfx::Bitmap background(640, 480);
  background.Canvas().Brush = {gfx::kWhite, gfx::BrushStyle::Solid};
  background.Canvas().FillRect({0, 0, 640, 480});
  background.Canvas().Brush.Color = gfx::kBlack;
  // Right and bottom are not included in a rectangle, so this fills row 241 alone.
  background.Canvas().FillRect({100, 241, 540, 242});
  ASSERT_TRUE(background.SaveBmp(FolderSj() + Sj(u8"一.bmp")));
  talk2e->SetBounds(0, 0, 640, 480);
  SetPage(u8"-p,clWhite,一.bmp,0,0,640,480");
  Slides().CheckBox11->SetChecked(true);
  Slides().RenderCurrentPage();

  const gfx::Bitmap& preview = Slides().Image1->Picture();
  ASSERT_EQ(preview.Width(), Slides().Image1->Width());
  // The stroke runs from x 100 to 540 of 640, so the middle column of the preview is sure to cross
  // it.
  const int middle = preview.Width() / 2;
  int darkest = 255;
  for (int y = 0; y < preview.Height(); ++y) darkest = std::min(darkest, gfx::RedOf(preview.Pixel(middle, y)));
  // Scaling that skips rows could lose the stroke, leaving 255, or pick it whole, giving 0; the
  // two limits shut out both. For scale, an even average of eight rows with one black is 255 * 7 /
  // 8 = 223.
  EXPECT_LT(darkest, 224) << "the stroke shows as a grey row";
  EXPECT_GT(darkest, 0) << "blended with the white around it";
}

}  // namespace
}  // namespace hanaso_test
