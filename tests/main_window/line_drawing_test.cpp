/*
 * Draws caption rows on a canvas that records its calls, and compares the text, place, colour and
 * size of what came out. A test ticks its options, puts lines at the end of the display buffer and
 * moves the scroll position by hand so that a known line is in the top row. The drawing then runs
 * on the recording canvas, and its calls are filtered into a list in drawing order, so the
 * expectations pin that order too. The karaoke tests also read back the karaoke line, since
 * drawing may change it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/graphics/canvas.h"
#include "side_channels/karaoke.h"
#include "tests/main_window/caption_display_support.h"

namespace {

using hanaso_test::CaptionDisplayFixture;
using hanaso_test::Sj;

constexpr gfx::Color kFontColour = gfx::kBlack;

struct Drawn {
  std::string text;
  int x, y;
  gfx::Color colour;
  int size;
  bool operator==(const Drawn&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails; the text is turned
// into UTF-8 because the drawn bytes are CP932.
std::ostream& operator<<(std::ostream& out, const Drawn& d) {
  return out << "{" << text::ToUtf8(d.text) << " @" << d.x << "," << d.y << " colour " << d.colour << " size "
             << d.size << "}";
}

class LineDrawingTest : public CaptionDisplayFixture {
protected:
  // Puts the lines at the end of DisplayBuffer with the first of them in row 0, at rest.
  void ShowAtTop(std::initializer_list<std::u8string> lines) {
    Append(lines);
    const int first = talk2e->RichEdit2->Lines().Count() - static_cast<int>(lines.size());
    talk2e->Scroll.LineTotal = talk2e->Scroll.BottomLine = first + talk2e->Scroll.VisibleLines;
    talk2e->RenderDisplay();
  }

  // The text outputs of one drawing of all rows.
  std::vector<Drawn> Draw() {
    // The canvas lasts for the whole test, so without this a second drawing would be returned
    // together with the first.
    canvas.Calls.clear();
    talk2e->DrawRows(canvas, false);
    std::vector<Drawn> out;
    for (const auto& call : canvas.Calls)
      if (call.Op == "TextOut" && !call.Text.empty())
        out.push_back({call.Text, call.X, call.Y, call.Font.Color, call.Font.Size});
    return out;
  }

  // The range is half open: at a pitch of 60, row 1 takes y from 60 to 119. It goes by the top of
  // each output, so ruby base text at 20 still belongs to its row.
  std::vector<Drawn> RowOf(const std::vector<Drawn>& drawn, int top) {
    std::vector<Drawn> out;
    for (const Drawn& d : drawn)
      if (d.y >= top && d.y < top + talk2e->Scroll.LinePitch) out.push_back(d);
    return out;
  }

  gfx::RecordingCanvas canvas;  // 8 pixels per byte
};

TEST_F(LineDrawingTest, ColourCodesSwitchTheColourAndTakeNoWidth) {
  talk2e->CheckBox_9s_32->SetChecked(true);
  ShowAtTop({u8"`1赤`2青`0元の色"});
  // Each character is two bytes, so 16 pixels: 10, 26, 42 and so on. A code that took width would
  // push 青 to 42. Red is in the low byte of a colour (255) and blue in the third (255 * 65536 =
  // 16711680).
  const std::vector<Drawn> expected = {{Sj(u8"赤"), 10, 0, 255, 36},
                                       {Sj(u8"青"), 26, 0, 16711680, 36},
                                       {Sj(u8"元"), 42, 0, kFontColour, 36},
                                       {Sj(u8"の"), 58, 0, kFontColour, 36},
                                       {Sj(u8"色"), 74, 0, kFontColour, 36}};
  EXPECT_EQ(Draw(), expected);
}

// The name becomes part of the test's name, so it must be unique and hold only letters and digits.
// The line is given as the bytes stored in the display buffer.
struct CodeCase {
  const char* name;
  std::string line;
  std::vector<std::string> drawn;
};

class BackquoteTest : public LineDrawingTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(BackquoteTest, DrawsOnlyWhatIsNotACode) {
  talk2e->CheckBox_9s_32->SetChecked(true);
  // Added directly rather than through ShowAtTop, which takes UTF-8: a lone lead byte or a bare
  // kana byte has to reach the buffer as it is.
  talk2e->RichEdit2->Lines().Add(GetParam().line);
  talk2e->Scroll.LineTotal = talk2e->Scroll.BottomLine =
      talk2e->RichEdit2->Lines().Count() - 1 + talk2e->Scroll.VisibleLines;
  talk2e->RenderDisplay();
  std::vector<std::string> texts;
  for (const Drawn& d : Draw()) texts.push_back(d.text);
  EXPECT_EQ(texts, GetParam().drawn);
}

// An unknown code goes together with its letter, but before a double-byte character only the
// backquote goes. "\xB1" and "B" are separate literals because a hex escape would otherwise take
// the B as another digit.
INSTANTIATE_TEST_SUITE_P(
    Codes, BackquoteTest,
    ::testing::Values(CodeCase{"UndefinedLetterDropped", "`xA", {"A"}},
                      CodeCase{"HalfWidthKanaDropped", "`\xB1" "B", {"B"}},
                      CodeCase{"DoubleByteDrawnWithoutBackquote", Sj(u8"`あ"), {Sj(u8"あ")}},
                      CodeCase{"SecondBackquoteStartsTheCode", Sj(u8"``1赤"), {Sj(u8"赤")}},
                      // 〜 is 0x81 0x60: its second byte is no backquote.
                      CodeCase{"TrailByteIsNoBackquote", Sj(u8"〜1"), {Sj(u8"〜"), "1"}},
                      CodeCase{"LoneLeadByteAtTheEnd", "A\x82", {"A", "\x82"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LineDrawingTest, ABackquoteAtTheEndMakesTheNextRowStartWithACode) {
  talk2e->CheckBox_9s_32->SetChecked(true);
  ShowAtTop({u8"x`", u8"1赤`", u8"2青", u8"あ〜", u8"2白"});
  talk2e->Scroll.BottomLine += 1;  // "x`" is now the line above the top row
  talk2e->RenderDisplay();
  const std::vector<Drawn> drawn = Draw();
  // The six are 赤, 青, あ, 〜, 2 and 白: the digits 1 and 2 of the first two rows were used up as
  // codes, while the 2 after 〜 is drawn as text.
  ASSERT_EQ(drawn.size(), 6u);
  EXPECT_EQ(drawn[0], (Drawn{Sj(u8"赤"), 10, 0, 255, 36}));
  EXPECT_EQ(drawn[1], (Drawn{Sj(u8"青"), 10, 60, 16711680, 36}));
  // The backquote-looking trail byte of 〜 carries nothing.
  EXPECT_EQ(drawn[4].text, "2");
  EXPECT_EQ(drawn[5].text, Sj(u8"白"));
}

TEST_F(LineDrawingTest, RubyReadingIsDrawnSmallerAboveItsBaseText) {
  talk2e->CheckBox_9s_34->SetChecked(true);
  // Only CheckBox_9s_34 was ticked above, so this makes sure that the box the colour tests tick
  // themselves is on as well.
  ASSERT_TRUE(talk2e->CheckBox_9s_32->Checked());
  ShowAtTop({u8"`rきょう`s今日", u8"あ`sい"});
  const int pitch = talk2e->Scroll.LinePitch;  // the font's height and the ruby offset
  // The reading has half the font size but still advances 16 pixels a character, as the canvas
  // measures by bytes. The base text lies 20 lower and starts again at 10, and the second row
  // keeps that 20 though it has no reading.
  const std::vector<Drawn> expected = {
      {Sj(u8"き"), 15, 0, kFontColour, 18}, {Sj(u8"ょ"), 31, 0, kFontColour, 18},
      {Sj(u8"う"), 47, 0, kFontColour, 18}, {Sj(u8"今"), 10, 20, kFontColour, 36},
      {Sj(u8"日"), 26, 20, kFontColour, 36},
      // "`s" without a reading goes back to the row start.
      {Sj(u8"あ"), 10, pitch + 20, kFontColour, 36}, {Sj(u8"い"), 10, pitch + 20, kFontColour, 36}};
  EXPECT_EQ(Draw(), expected);
}

// A reading that runs past the right edge: what starts past it is not drawn,
// the base text after the reading comes back to where the reading started, and
// a colour code past the edge still colours the next row.
TEST_F(LineDrawingTest, PastTheRightEdgeNothingIsDrawnAndCodesStillApply) {
  talk2e->CheckBox_9s_34->SetChecked(true);
  const int right = std::max(talk2e->Image1->Picture().Width(), talk2e->Image2->Picture().Width());
  std::u8string reading;
  // Rounds up: a width of 100 gives 7 characters, 112 pixels, so the reading alone is at least as
  // wide as the picture.
  for (int x = 0; x < right; x += 16) reading += u8"か";  // 16 pixels a character on the recording canvas
  ShowAtTop({u8"`r" + reading + u8"か`s今か" + reading + u8"`1", u8"赤"});
  const std::vector<Drawn> drawn = Draw();
  // Only the start is bounded; a character that begins just before the edge may reach over it.
  for (const Drawn& d : drawn) EXPECT_LT(d.x, right) << d;
  const auto base = std::find_if(drawn.begin(), drawn.end(), [](const Drawn& d) { return d.text == Sj(u8"今"); });
  ASSERT_NE(base, drawn.end());
  EXPECT_EQ(base->x, Ttalk2e::kRowLeft);
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.back(), (Drawn{Sj(u8"赤"), Ttalk2e::kRowLeft, talk2e->Scroll.LinePitch + 20, 255, 36}));
}

TEST_F(LineDrawingTest, InlinePictureIsDrawnWithoutMovingTheText) {
  talk2e->CheckBox_9s_32->SetChecked(true);
  ShowAtTop({u8"`a　x"});
  // The returned texts are not needed here; the call fills canvas.Calls, which is searched next.
  Draw();
  const auto picture = std::find_if(canvas.Calls.begin(), canvas.Calls.end(),
                                    [](const auto& call) { return call.Op == "StretchDraw"; });
  ASSERT_NE(picture, canvas.Calls.end());
  const Ttalk2e::PictureBox size = talk2e->PictureSizeNormal;
  // Without this, a picture of no width would pass the comparison below as 0 against 0.
  EXPECT_GT(size.width, 0);
  EXPECT_EQ(picture->Rect.Left, 10);
  EXPECT_EQ(picture->Rect.Top, 0);
  EXPECT_EQ(picture->Rect.Width(), size.width);
  EXPECT_EQ(picture->Rect.Height(), size.height);
  // Clears canvas.Calls and so invalidates the iterator picture; every use of it has to come
  // before this line.
  const std::vector<Drawn> drawn = Draw();
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn[0].x, 10);
}

TEST_F(LineDrawingTest, ColourCarriesIntoLaterRowsAndOverTheTopAfterScrolling) {
  talk2e->CheckBox_9s_32->SetChecked(true);
  ShowAtTop({u8"`1赤", u8"白", u8"黒"});
  std::vector<Drawn> drawn = Draw();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[1].colour, 255);  // the next row of the same drawing
  talk2e->Scroll.BottomLine += 1;          // "`1赤" scrolled off the top
  talk2e->RenderDisplay();
  drawn = Draw();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0], (Drawn{Sj(u8"白"), 10, 0, 255, 36}));
}

TEST_F(LineDrawingTest, CharacterKaraokeColoursWholeRowsThenTheCountOfTheKaraokeRow) {
  talk2e->CheckBox_9s_32->SetChecked(true);
  Fkaraoke->CheckBox2->SetChecked(true);
  Fkaraoke->Edit6->SetText("4");
  Fkaraoke->ColorDialog2->SelColor = gfx::RGB(0, 255, 0);
  ShowAtTop({u8"ab", u8"cd", u8"`1efghij", u8"kl"});
  talk2e->KaraokeLine = talk2e->Scroll.BottomLine - talk2e->Scroll.VisibleLines + 3;
  const std::vector<Drawn> drawn = Draw();
  // Works because each letter is its own output, and because 60 is the row pitch here; the
  // comparison adds 1 for each match.
  auto colouredIn = [&](int row) {
    int n = 0;
    for (const Drawn& d : RowOf(drawn, row * 60)) n += d.colour == gfx::RGB(0, 255, 0);
    return n;
  };
  EXPECT_EQ(colouredIn(0), 2);
  EXPECT_EQ(colouredIn(1), 2);
  EXPECT_EQ(colouredIn(2), 4);  // the code is not counted
  EXPECT_EQ(colouredIn(3), 0);
}

// The karaoke remote may put the line anywhere: far below the display every
// row is coloured whole, above it the line is pulled up to the top row.
class KaraokeFarTest : public LineDrawingTest, public ::testing::WithParamInterface<int> {};

TEST_P(KaraokeFarTest, CharacterKaraokeColoursEveryRowOrNone) {
  talk2e->CheckBox_9s_32->SetChecked(true);
  Fkaraoke->CheckBox2->SetChecked(true);
  Fkaraoke->ColorDialog2->SelColor = gfx::RGB(0, 255, 0);
  ShowAtTop({u8"ab", u8"cd"});
  const int top = talk2e->Scroll.BottomLine - talk2e->Scroll.VisibleLines;
  // Set after ShowAtTop, since top depends on the scroll position that it leaves.
  talk2e->KaraokeLine = GetParam();
  const bool below = GetParam() > top;
  int coloured = 0;
  for (const Drawn& d : Draw()) coloured += d.colour == gfx::RGB(0, 255, 0);
  EXPECT_EQ(coloured, below ? 4 : 0);
  // Drawing writes the pulled-up line back into KaraokeLine, but leaves a line far below as it was
  // set.
  EXPECT_EQ(talk2e->KaraokeLine, below ? GetParam() : top);
}

TEST_P(KaraokeFarTest, PictureKaraokeCoversTheRowsAboveTheKaraokeLine) {
  const int top = talk2e->Scroll.BottomLine - talk2e->Scroll.VisibleLines;
  talk2e->KaraokeLine = GetParam();
  const bool below = GetParam() > top;
  talk2e->DrawKaraokeOverlay(canvas);
  std::vector<gfx::Rect> rects;
  for (const auto& call : canvas.Calls)
    if (call.Op == "Rectangle") rects.push_back(call.Rect);
  // Counts one row more than the visible ones: 5 visible lines at a pitch of 60 end at 360.
  const int rowsEnd = (talk2e->Scroll.VisibleLines + 1) * talk2e->Scroll.LinePitch;
  if (below) {
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_GE(rects[0].Bottom, rowsEnd);  // every row
    EXPECT_GE(rects[1].Top, rowsEnd);     // the karaoke row lies past the last one
  } else {
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_LE(rects[0].Bottom, 0);  // nothing of the display is covered
  }
  EXPECT_EQ(talk2e->KaraokeLine, below ? GetParam() : top);
}

// The extremes overflow an int as soon as 1 is added or taken away; a thousand million survives
// that but overflows when multiplied by a pitch of 60.
INSTANTIATE_TEST_SUITE_P(Lines, KaraokeFarTest, ::testing::Values(INT_MAX, 1000000000, INT_MIN, -1000000000));

TEST_F(LineDrawingTest, OutlineIsEightCopiesAroundTheTextInTheOutlineColour) {
  talk2e->CheckBox_9s_9->SetChecked(true);
  talk2e->ColorDialog8->SelColor = gfx::kRed;
  ShowAtTop({u8"A"});
  const std::vector<Drawn> drawn = Draw();
  ASSERT_EQ(drawn.size(), 9u);
  const int w = talk2e->OutlineWidth;
  // Goes round from the right by way of the top, y growing downwards. The copies are compared by
  // index, and the text itself must come last so that it lies over them.
  const int offsets[8][2] = {{w, 0}, {w, -w}, {0, -w}, {-w, -w}, {-w, 0}, {-w, w}, {0, w}, {w, w}};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(drawn[k], (Drawn{"A", 10 + offsets[k][0], offsets[k][1], gfx::kRed, 36}));
  EXPECT_EQ(drawn[8], (Drawn{"A", 10, 0, kFontColour, 36}));
}

TEST_F(LineDrawingTest, VerticalWritingDrawsTheNewestColumnLeftmostWithARotatedFont) {
  talk2e->CheckBox_9s_13->SetChecked(true);
  ShowAtTop({u8"一", u8"二"});
  canvas.Calls.clear();
  talk2e->DrawRows(canvas, false);
  std::vector<std::pair<int, std::string>> columns;
  for (const auto& call : canvas.Calls)
    if (call.Op == "TextOut" && !call.Text.empty()) {
      // Escapement is in tenths of a degree, so this is a quarter turn clockwise.
      EXPECT_EQ(call.Font.Escapement, -900);
      EXPECT_EQ(call.Y, 10);
      columns.emplace_back(call.X, call.Text);
    }
  // Ticking vertical writing refits the rows to the display: columns are one pitch apart.
  const int rows = talk2e->Scroll.VisibleLines, pitch = talk2e->Scroll.LinePitch;
  // Rows become columns counted from the right: with 5 visible rows at a pitch of 60, the first
  // line is at x 300 and the second at 240.
  const std::vector<std::pair<int, std::string>> expected = {{rows * pitch, Sj(u8"一")},
                                                             {(rows - 1) * pitch, Sj(u8"二")}};
  EXPECT_EQ(columns, expected);
}

}  // namespace
