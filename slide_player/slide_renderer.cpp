// Drawing the current page on the main window's frameless surface: the
// header pass prepares the window, erases, draws the background and drives
// the page video; the lines pass draws every text and picture line.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <optional>
#include <string_view>

#include "base/file_read_notice.h"
#include "base/notice_text.h"
#include "base/picture_notice.h"
#include "main_window/talk2e.h"
#include "platform/forms/busy_cursor.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/font_engine.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "slide_player/slide_engine.h"
#include "slide_player/slide_files.h"

namespace {

// What a number field may hold: the ranges of the format panel's up-downs.
struct NumberRange {
  int Min = INT_MIN, Max = INT_MAX;
  bool Contains(double v) const { return v >= Min && v <= Max; }
  bool Bounded() const { return Min != INT_MIN || Max != INT_MAX; }
};
// A screen left of or above the primary one has negative places.
constexpr NumberRange kWindowPlace{-10000, 10000};
constexpr NumberRange kWindowSize{1, 10000};
constexpr NumberRange kVideoArea{0, 10000};
constexpr NumberRange kFontSize{0, 1000};
constexpr NumberRange kEdgeWidth{0, 1000};
constexpr NumberRange kPictureSize{1, 10000};
constexpr NumberRange kAnyNumber{};
// Far beyond any screen, so that no position overflows when the drawing
// adds edges and glyph offsets to it.
constexpr NumberRange kLinePosition{-1000000, 1000000};

// A number field that does not convert, or lies outside its range: one
// notice, and the pass draws nothing further (what it drew stays). Always 1.
int RefuseNumber(const char8_t* what, const std::string& field, NumberRange range) {
  std::string notice = sj(u8"スライドの") + sj(what) + sj(u8"「") + QuotedText(field) + sj(u8"」は、");
  if (range.Bounded())
    notice += sj(u8"数字でないか、") + std::to_string(range.Min) + sj(u8"～") + std::to_string(range.Max) +
              sj(u8"の範囲の外です。");
  else
    notice += sj(u8"数字ではありません。");
  talk2e->PostMessageLog(notice + sj(u8"\nこのページは、ここから後を表示しませんでした。"));
  return 1;
}

std::optional<int> WholeNumber(const std::string& field, NumberRange range) {
  const std::optional<int> value = text::ParseInt(field);
  if (!value || !range.Contains(*value)) return std::nullopt;
  return value;
}

// The angle of a direction in tenths of a degree, counter-clockwise; "j"
// writes vertically, at -90 degrees. Whole turns are dropped, so that no
// angle overflows.
std::optional<int> Escapement(const std::string& direction) {
  if (direction.empty()) return 0;
  if (direction.starts_with('j')) return -900;
  const std::optional<int> degrees = text::ParseInt(direction);
  if (!degrees) return std::nullopt;
  return *degrees % 360 * 10;
}

// A line's x or y against the remembered one: "c" continues after the last
// text, "r" + n feeds n lines of feed pixels each, "o" + n moves by n, a
// number stands as it is. A fraction is cut towards zero.
std::optional<int> LinePosition(const std::string& field, int remembered, int feed, int textWidth) {
  if (field.empty()) return remembered;
  std::optional<double> position;
  if (field.starts_with('c')) {
    position = double(remembered) + textWidth;
  } else if (field.starts_with('r') || field.starts_with('o')) {
    if (const std::optional<double> n = text::ParseDecimal(std::string_view(field).substr(1)))
      position = remembered + *n * (field.starts_with('r') ? feed : 1);
  } else if (const std::optional<int> absolute = text::ParseInt(field)) {
    position = *absolute;
  }
  if (!position || !kLinePosition.Contains(*position)) return std::nullopt;
  return static_cast<int>(std::trunc(*position));
}

// The canvas font turned to an escapement while it lives, the canvas font
// as it was afterwards.
class TurnedFont {
public:
  TurnedFont(gfx::Canvas& canvas, int escapement) : canvas_(canvas), before_(canvas.Font.Escapement) {
    canvas_.Font.Escapement = escapement;
  }
  ~TurnedFont() { canvas_.Font.Escapement = before_; }
  TurnedFont(const TurnedFont&) = delete;
  TurnedFont& operator=(const TurnedFont&) = delete;

private:
  gfx::Canvas& canvas_;
  int before_;
};

// The surface as far as the main window shows it.
gfx::Rect WholeSurface() { return {0, 0, talk2e->Image2->Width(), talk2e->Image2->Height()}; }

// Whatever a page asks, the window stays whole on the desktop: on a second
// screen too, when the page places it there.
void KeepOnScreen(forms::Control& window) {
  const gfx::Rect desktop = forms::Screen().DesktopArea();
  const int width = std::min(window.Width(), desktop.Width()), height = std::min(window.Height(), desktop.Height());
  window.SetBounds(std::clamp(window.Left(), desktop.Left, desktop.Right - width),
                   std::clamp(window.Top(), desktop.Top, desktop.Bottom - height), width, height);
}

uint64_t VisibleArea(const gfx::Rect& r) {
  const gfx::Rect page = WholeSurface();
  const int64_t width = std::min(r.Right, page.Right) - std::max(r.Left, page.Left);
  const int64_t height = std::min(r.Bottom, page.Bottom) - std::max(r.Top, page.Top);
  return width > 0 && height > 0 ? uint64_t(width * height) : 0;
}

// No letter taller than the page, no edge wider than it: more could not be
// seen, and would only cost drawing.
int LargestFontSize() { return WholeSurface().Height() * 72 / 96; }
int WidestEdge() { return WholeSurface().Height(); }

void FillSurface(gfx::Canvas& canvas, gfx::Color colour) {
  canvas.Pen.Color = colour;
  canvas.Brush = {colour, gfx::BrushStyle::Solid};
  canvas.FillRect(WholeSurface());
}

}  // namespace

// Marked for the screen before it is drawn on: the view repaints once the
// loop turns, after the drawing.
gfx::Canvas& SlideEngine::SlideSurface() {
  talk2e->Image2->Invalidate();
  return talk2e->Image2->Canvas();
}

int SlideEngine::RenderCurrentPage() {
  if (!CheckBox11->Checked()) return 0;
  if (RenderPageHeader() == 0) RenderPageLines();
  CopyToPreview();
  return 0;
}

int SlideEngine::RenderPageLines() { return DrawPageLines(SlideSurface()); }

int SlideEngine::DrawOutlinedText(int x, int y, const std::string& direction, const std::string& text, int edgeWidth,
                                  gfx::Color edgeColour) {
  return DrawOutlinedText(SlideSurface(), x, y, direction, text, edgeWidth, edgeColour);
}

int SlideEngine::DrawVideoFrame() { return DrawVideoFrame(SlideSurface()); }

// A preview without a picture of its own takes the size of its control.
void SlideEngine::CopyToPreview() {
  gfx::Bitmap& preview = Image1->Picture();
  if (preview.Width() == 0 || preview.Height() == 0) preview.SetSize(Image1->Width(), Image1->Height());
  Image1->Canvas().Stretch = gfx::StretchMode::Average;
  Image1->Canvas().CopyRect({0, 0, preview.Width(), preview.Height()}, talk2e->Image2->Picture(),
                            {0, 0, talk2e->Width(), talk2e->Height()});
  Image1->Invalidate();
}

// === Header pass ===

int SlideEngine::DrawPageHeader(gfx::Canvas& canvas) {
  const SlideFields fields = SplitSlideFields(Edit7->Text());
  ReportExtraCommas(fields, sj(u8"カンマが多すぎる行があります!"));
  const bool paused = fields[8] == "pause";
  RadioButton43->SetChecked(paused);
  if (!fields[7].empty() && fields[7] != VideoFileName) LoadPageVideo(fields[7]);
  if (!paused) {
    if (PlaceMainWindow(fields) != 0 || ErasePage(canvas, fields[1]) != 0) return 1;
    DrawBackground(canvas, fields[2]);
  }
  return VideoLoaded ? RunPageVideo(canvas, fields) : 0;
}

// A missing file leaves the player as it is; one that does not open as a
// video leaves it closed.
void SlideEngine::LoadPageVideo(const std::string& name) {
  const std::optional<std::string> path = SlideFilePath(name);
  if (!path) {
    VideoFileName.clear();
    VideoLoaded = false;
    if (EditingTabShowing())
      talk2e->PostMessageLog(
          sj(u8"動画ファイルが見つかりません。\n動画ファイルは、Hanasoと同じフォルダーにある必要があります。\n"
             u8"この警告文が出るは、「作成・修正」ページだけです。\n"
             u8"表示の時は、動画ファイルが無くても単に表示しないだけです。"));
    return;
  }
  Edit32->SetText(SlideFileLastPart(name));
  const forms::BusyCursor loading;
  MediaPlayer1->SetFileName(*path);
  MediaPlayer1->Close();
  VideoLoaded = MediaPlayer1->Open();
  if (VideoLoaded) {
    RadioButton51->SetChecked(true);
    VideoFileName = name;
    return;
  }
  talk2e->PostMessageLog(sj(u8"動画ではないファイルを\n再生しようとしました。"));
  VideoFileName.clear();
  RadioButton50->SetChecked(true);
}

int SlideEngine::PlaceMainWindow(const SlideFields& fields) {
  static constexpr struct {
    size_t Field;
    const char8_t* What;
    NumberRange Range;
    void (forms::Control::*Set)(int);
  } kPlaces[] = {{3, u8"ウィンドの横位置", kWindowPlace, &forms::Control::SetLeft},
                 {4, u8"ウィンドの縦位置", kWindowPlace, &forms::Control::SetTop},
                 {5, u8"ウィンドの幅", kWindowSize, &forms::Control::SetWidth},
                 {6, u8"ウィンドの高さ", kWindowSize, &forms::Control::SetHeight}};
  forms::Control& window = *talk2e;
  bool placed = false;
  for (const auto& place : kPlaces) {
    const std::string& field = fields[place.Field];
    if (field.empty()) continue;
    const std::optional<int> value = WholeNumber(field, place.Range);
    if (!value) return RefuseNumber(place.What, field, place.Range);
    (window.*place.Set)(*value);
    placed = true;
  }
  if (placed) KeepOnScreen(window);
  return 0;
}

// An erase colour that the page names is kept (the pre-roll window keeps it
// as the display colour), so that later pages that erase without a colour
// use it too.
int SlideEngine::ErasePage(gfx::Canvas& canvas, const std::string& field) {
  if (field == "stay") return 0;
  forms::Control& keeper = EraseColourKeeper ? *EraseColourKeeper : *talk2e->RichEdit2;
  if (field.empty()) {
    FillSurface(canvas, keeper.Color());
    return 0;
  }
  const std::optional<gfx::Color> colour = field == "clWhite"   ? gfx::kWhite
                                           : field == "clBlack" ? gfx::kBlack
                                                                : text::ParseInt(field);
  if (!colour) return RefuseNumber(u8"消去の色", field, kAnyNumber);
  FillSurface(canvas, *colour);
  keeper.SetColor(*colour);
  return 0;
}

void SlideEngine::DrawBackground(gfx::Canvas& canvas, const std::string& field) {
  if (field.empty()) return;
  if (field != sj(u8"同じ") && !LoadBackground(field)) return;
  canvas.StretchDraw(WholeSurface(), talk2e->Image3->Picture());
}

// Image3 keeps the background for later pages' "同じ"; Image5 and Label152
// show it on the main window's background page, unless the window names the
// background in a label of its own.
bool SlideEngine::LoadBackground(const std::string& name) {
  const std::optional<std::string> path = SlideFilePath(name);
  if (!path) return false;
  const std::string shownName = SlideFileLastPart(name);
  (BackgroundNameLabel ? BackgroundNameLabel : talk2e->Label152)->SetCaption(shownName);
  if (!gfx::IsPictureFileName(shownName)) return false;
  forms::Image& kept = *talk2e->Image3;
  if (const gfx::PictureLoad load = gfx::LoadPictureFile(*path, kept.Picture()); !load) {
    talk2e->PostMessageLog(PictureNotLoadedNotice(
        QuotedText(shownName), load, sj(u8"背景画「") + QuotedText(shownName) + sj(u8"」を読み込めませんでした。"), u8"背景画"));
    return false;
  }
  kept.Invalidate();
  if (BackgroundNameLabel) return true;
  talk2e->Image5->Picture() = kept.Picture();
  talk2e->Image5->Invalidate();
  return true;
}

int SlideEngine::RunPageVideo(gfx::Canvas& canvas, const SlideFields& fields) {
  static constexpr struct {
    size_t Field;
    const char8_t* What;
    int VideoBounds::*Side;
  } kSides[] = {{9, u8"動画の横位置", &VideoBounds::Left},
                {10, u8"動画の縦位置", &VideoBounds::Top},
                {11, u8"動画の高さ", &VideoBounds::Height},
                {12, u8"動画の幅", &VideoBounds::Width}};
  for (const auto& side : kSides) {
    const std::string& field = fields[side.Field];
    if (field.empty()) continue;
    const std::optional<int> value = WholeNumber(field, kVideoArea);
    if (!value) return RefuseNumber(side.What, field, kVideoArea);
    VideoRect.*side.Side = *value;
    VideoRect.Changed = true;
  }
  if (VideoRect.Changed) {
    ShowVideoArea();
    VideoRect.Changed = false;
  }
  RunVideoOperation(canvas, fields[8]);
  return 0;
}

void SlideEngine::ShowVideoArea() {
  const VideoBounds& a = VideoRect;
  MediaPlayer1->SetDisplayRect({a.Left, a.Top, a.Left + a.Width, a.Top + a.Height});
}

void SlideEngine::RunVideoOperation(gfx::Canvas& canvas, const std::string& operation) {
  if (operation.empty()) return;
  if (operation == "play") {
    RadioButton42->SetChecked(true);
    if (PlayDrawsVideoFrame())
      DrawVideoFrame(canvas);
    else
      MediaPlayer1->Play();
  } else if (operation == "stop") {
    RadioButton44->SetChecked(true);
    MediaPlayer1->Stop();
    if (!StopMovesVideoOffScreen) return;
    VideoRect.Left = forms::Screen().Width + 20;
    VideoRect.Top = forms::Screen().Height + 20;
    ShowVideoArea();
  } else if (operation == "pause") {
    RadioButton43->SetChecked(true);
    MediaPlayer1->Pause();
  } else if (operation == "prev") {
    RadioButton45->SetChecked(true);
    MediaPlayer1->Previous();
  } else {
    RadioButton52->SetChecked(true);
  }
}

int SlideEngine::DrawVideoFrame(gfx::Canvas& canvas) {
  canvas.Pen.Color = gfx::kRed;
  canvas.Brush = {gfx::kWhite, gfx::BrushStyle::Solid};
  const gfx::Rect area = MediaPlayer1->DisplayRect();
  canvas.Rectangle(area);
  canvas.Font.Size = 16;
  canvas.Font.Color = gfx::kBlack;
  const std::string name = SlideFileLastPart(MediaPlayer1->FileName());
  canvas.TextOut(area.Left + (area.Width() - canvas.TextWidth(name)) / 2,
                 area.Top + (area.Height() - canvas.TextHeight(name)) / 2, name);
  return 0;
}

// === Lines pass ===

int SlideEngine::DrawPageLines(gfx::Canvas& canvas) {
  if (RadioButton43->Checked()) return 0;
  LinePass pass;
  return DrawLinesInBudget(canvas, RichEdit1->Lines().Lines(), pass, UINT64_MAX);
}

int SlideEngine::DrawLinesInBudget(gfx::Canvas& canvas, const std::vector<std::string>& lines, LinePass& pass,
                                   uint64_t budget) {
  const uint64_t glyphsBefore = gfx::fonts::DrawnGlyphPixels(), picturesBefore = pass.PicturePixels;
  auto spent = [&] { return gfx::fonts::DrawnGlyphPixels() - glyphsBefore + pass.PicturePixels - picturesBefore; };
  while (pass.NextLine < lines.size() && spent() <= budget)
    if (DrawPageLine(canvas, lines[pass.NextLine++], pass) != 0) return 1;
  return 0;
}

// An offset line ("o" in x or y) is drawn relative to the remembered line
// and changes none of the remembered values.
int SlideEngine::DrawPageLine(gfx::Canvas& canvas, const std::string& line, LinePass& pass) {
  const SlideFields fields = SplitSlideFields(line);
  ReportExtraCommas(fields, sj(u8"カンマが多すぎる行があります!"));
  const bool offsetLine = fields[1].starts_with('o') || fields[2].starts_with('o');
  // Vertical lines feed leftwards by the font size, taken from the canvas
  // when no line of this pass has set it yet.
  if (pass.Pitch == 0 && fields[1].starts_with('r')) pass.Pitch = canvas.Font.Height();
  const std::optional<int> x = LinePosition(fields[1], LineState.X, -pass.Pitch, pass.TextWidth);
  if (!x) return RefuseNumber(u8"横位置", fields[1], kLinePosition);
  const std::optional<int> y = LinePosition(fields[2], LineState.Y, pass.LineHeight, pass.TextWidth);
  if (!y) return RefuseNumber(u8"縦位置", fields[2], kLinePosition);
  if (!offsetLine) {
    if (!fields[1].empty()) LineState.X = *x;
    if (!fields[2].empty()) LineState.Y = *y;
  }
  if (SetLineFont(canvas, fields, offsetLine) != 0) return 1;
  if (!fields[8].empty()) return DrawPictureLine(canvas, fields, {*x, *y}, pass);
  return DrawTextLine(canvas, fields, {*x, *y}, offsetLine, pass);
}

int SlideEngine::SetLineFont(gfx::Canvas& canvas, const SlideFields& fields, bool offsetLine) {
  gfx::Font& font = canvas.Font;
  if (fields[3].empty()) {
    font.Size = LineState.FontSize;
  } else {
    const std::optional<int> size = WholeNumber(fields[3], kFontSize);
    if (!size) return RefuseNumber(u8"フォントの大きさ", fields[3], kFontSize);
    font.Size = *size;
    if (!offsetLine) LineState.FontSize = *size;
  }
  font.Size = std::min(font.Size, LargestFontSize());
  if (fields[4].empty()) {
    font.Color = LineState.Colour;
  } else {
    // A name that is not a colour's leaves the colour in force.
    if (fields[4].starts_with('c')) {
      font.Color = NamedSlideColour(fields[4]).value_or(font.Color);
    } else if (const std::optional<int> colour = text::ParseInt(fields[4])) {
      font.Color = *colour;
    } else {
      return RefuseNumber(u8"フォント色", fields[4], kAnyNumber);
    }
    if (!offsetLine) LineState.Colour = font.Color;
  }
  if (fields[10].empty()) {
    font.Name = LineState.FontName;
  } else {
    font.Name = fields[10];
    if (!offsetLine) LineState.FontName = font.Name;
  }
  return 0;
}

// Stretched to the line's size from the window's own picture box; a missing
// file or another kind of file draws nothing and measures nothing.
int SlideEngine::DrawPictureLine(gfx::Canvas& canvas, const SlideFields& fields, gfx::Point at, LinePass& pass) {
  const std::optional<int> width = WholeNumber(fields[8], kPictureSize);
  if (!width) return RefuseNumber(u8"画の幅", fields[8], kPictureSize);
  const std::optional<int> height = WholeNumber(fields[9], kPictureSize);
  if (!height) return RefuseNumber(u8"画の高さ", fields[9], kPictureSize);
  if (!LoadLinePicture(fields[0])) return 0;
  const gfx::Bitmap& picture = Image2->Picture();
  const gfx::Rect place{at.X, at.Y, at.X + *width, at.Y + *height};
  canvas.StretchDraw(place, picture);
  pass.PicturePixels += uint64_t(picture.Width()) * picture.Height() + VisibleArea(place);
  pass.LineHeight = *height;
  pass.TextWidth = *width;
  pass.Pitch = canvas.Font.Height();
  return 0;
}

bool SlideEngine::LoadLinePicture(const std::string& name) {
  const std::optional<std::string> path = SlideFilePath(name);
  if (!path) return false;
  const std::string shownName = SlideFileLastPart(name);
  if (!gfx::IsPictureFileName(shownName)) return false;
  if (const gfx::PictureLoad load = gfx::LoadPictureFile(*path, Image2->Picture()); !load) {
    talk2e->PostMessageLog(PictureNotLoadedNotice(
        QuotedText(shownName), load, sj(u8"挿入画「") + QuotedText(shownName) + sj(u8"」を読み込めませんでした。"), u8"挿入画"));
    return false;
  }
  Image2->Invalidate();
  return true;
}

// The edge first, then the text on top of it; the measures are those of
// the text unturned.
int SlideEngine::DrawTextLine(gfx::Canvas& canvas, const SlideFields& fields, gfx::Point at, bool offsetLine,
                              LinePass& pass) {
  const std::optional<int> escapement = Escapement(fields[7]);
  if (!escapement) return RefuseNumber(u8"行の回転", fields[7], kAnyNumber);
  const std::string& text = fields[0];
  if (DrawLineEdge(canvas, fields, at, offsetLine) != 0) return 1;
  if (!offsetLine) {
    pass.LineHeight = canvas.TextHeight(text);
    pass.TextWidth = canvas.TextWidth(text);
    pass.Pitch = canvas.Font.Height();
  }
  canvas.Brush.Style = gfx::BrushStyle::Clear;
  const TurnedFont turned(canvas, *escapement);
  canvas.TextOut(at.X, at.Y, text);
  return 0;
}

// "c" draws the remembered edge; a colour draws its own and, unless on an
// offset line, is remembered with its width; no edge forgets the width.
int SlideEngine::DrawLineEdge(gfx::Canvas& canvas, const SlideFields& fields, gfx::Point at, bool offsetLine) {
  const std::string& edge = fields[5];
  if (edge.empty()) {
    if (!offsetLine) LineState.EdgeWidth = 0;
    return 0;
  }
  if (edge.starts_with('c')) {
    DrawOutlinedText(canvas, at.X, at.Y, fields[7], fields[0], std::min(LineState.EdgeWidth, WidestEdge()),
                     LineState.EdgeColour);
    return 0;
  }
  const std::optional<int> colour = text::ParseInt(edge);
  if (!colour) return RefuseNumber(u8"縁取りの色", edge, kAnyNumber);
  const std::optional<int> width = WholeNumber(fields[6], kEdgeWidth);
  if (!width) return RefuseNumber(u8"縁取りの幅", fields[6], kEdgeWidth);
  DrawOutlinedText(canvas, at.X, at.Y, fields[7], fields[0], std::min(*width, WidestEdge()), *colour);
  if (!offsetLine) {
    LineState.EdgeColour = *colour;
    LineState.EdgeWidth = *width;
  }
  return 0;
}

int SlideEngine::DrawOutlinedText(gfx::Canvas& canvas, int x, int y, const std::string& direction,
                                  const std::string& text, int edgeWidth, gfx::Color edgeColour) {
  const std::optional<int> escapement = Escapement(direction);
  if (edgeWidth == 0 || !escapement) return 1;
  static constexpr std::array<gfx::Point, 8> kAround{
      {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
  canvas.Brush.Style = gfx::BrushStyle::Clear;
  const gfx::Color textColour = canvas.Font.Color;
  canvas.Font.Color = edgeColour;
  {
    const TurnedFont turned(canvas, *escapement);
    for (const gfx::Point& step : kAround) canvas.TextOut(x + step.X * edgeWidth, y + step.Y * edgeWidth, text);
  }
  canvas.Font.Color = textColour;
  return 0;
}
