// Drawing the rows of the caption display: raw text, outlines, the markup
// codes (colours, inline pictures, ruby) and the karaoke colouring.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/notice_text.h"
#include "main_window/karaoke_shared.h"
#include "main_window/pad_input_shared.h"
#include "main_window/sub_disp.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

constexpr int kColumnTop = 10;
constexpr int kQuarterTurnClockwise = -900;
constexpr char kBackquote = '`';

// One markup row being drawn: where the next character goes and the ruby
// metrics that hold for the whole row.
struct MarkupRow {
  gfx::Canvas& canvas;
  int row = 0;
  int x = Ttalk2e::kRowLeft;
  int readingStart = Ttalk2e::kRowLeft;
  bool ruby = false;
  int baseSize = 0, readingSize = 0, dx = 0, dy = 0;
  bool recordEnd = false;  // this row just became the top row
  int karaokeCount = 0;
  // Characters from here on the right show on no surface: past the widest.
  int right = INT_MAX;
};

// A character that starts past the right edge is neither drawn nor measured:
// the x it leaves behind is then short of the true one, but stays past the
// edge, as no code brings x back in front of where a reading started unless
// the ruby offset is negative. The karaoke count needs every character.
bool CannotShow(const MarkupRow& r) {
  return r.x >= r.right && !(r.ruby && r.dx < 0) && !FkaraokeShared->CheckBox2->Checked();
}

int CharacterY(const Ttalk2e& form, const MarkupRow& r) {
  return r.row * form.Scroll.LinePitchNow + form.RubyBase - form.Scroll.ScrollPhase * form.Scroll.ScrollStepNow -
         form.RubyShift;
}

void RecordEndState(Ttalk2e& form, const MarkupRow& r) {
  form.EndFontSize = r.canvas.Font.Size;
  form.EndRubyShift = form.RubyShift;
  form.EndPictureSize = form.PictureSize;
}

// The colour and ruby state reached at the end of the previous top row
// becomes the state at the top of the display once the display has moved on.
void TakeTopState(Ttalk2e& form, MarkupRow& r) {
  if (r.row != 0 || form.Scroll.BottomLine == form.TopLineSeen) return;
  form.TopLineSeen = form.Scroll.BottomLine;
  form.TopColour = form.EndColour;
  r.canvas.Font.Color = form.EndColour;
  if (!r.ruby) return;
  form.TopFontSize = form.EndFontSize;
  r.canvas.Font.Size = form.EndFontSize;
  form.TopRubyShift = form.RubyShift = form.EndRubyShift;
  form.TopPictureSize = form.PictureSize = form.EndPictureSize;
  r.recordEnd = true;
}

void DrawKaraokeCopy(gfx::Canvas& canvas, int x, int y, std::string_view character) {
  const gfx::Color kept = canvas.Font.Color;
  canvas.Font.Color = FkaraokeShared->ColorDialog2->SelColor;
  canvas.TextOut(x, y, character);
  canvas.Font.Color = kept;
}

// Rows above the karaoke line are coloured whole, the karaoke line up to
// the remote's character count.
void ColourCharacterKaraoke(Ttalk2e& form, MarkupRow& r, int y, std::string_view character) {
  const int d = form.KaraokeRows();
  if (d < 0) return;
  if (r.row + 1 < d || (r.row + 1 == d && ++r.karaokeCount <= form.KaraokeCharLimit()))
    DrawKaraokeCopy(r.canvas, r.x, y, character);
}

void DrawMarkupCharacter(Ttalk2e& form, MarkupRow& r, std::string_view character) {
  if (CannotShow(r)) return;
  const int y = CharacterY(form, r);
  if (form.CheckBox_9s_9->Checked()) {
    const gfx::Color kept = r.canvas.Font.Color;
    form.DrawOutlinedPiece(r.canvas, r.x, y, character);
    r.canvas.Font.Color = kept;
  }
  r.canvas.TextOut(r.x, y, character);
  if (FkaraokeShared->CheckBox2->Checked()) ColourCharacterKaraoke(form, r, y, character);
  r.x += r.canvas.TextWidth(character);
}

void DrawInlinePicture(Ttalk2e& form, MarkupRow& r, int index) {
  const int y = CharacterY(form, r);
  r.canvas.StretchDraw({r.x, y, r.x + form.PictureSize.width, y + form.PictureSize.height},
                       form.InlinePicture[index]->Picture());
}

void ApplyCode(Ttalk2e& form, MarkupRow& r, char code) {
  if (code == '0') {
    r.canvas.Font.Color = form.FontDialog1->Font.Color;
  } else if (code >= '1' && code <= '8') {
    r.canvas.Font.Color = form.UserColours[code - '1'];
  } else if (code >= 'a' && code <= 'h') {
    DrawInlinePicture(form, r, code - 'a');
  } else if (code == 'r' && r.ruby) {
    r.canvas.Font.Size = r.readingSize;
    r.readingStart = r.x;
    r.x += r.dx;
    form.RubyShift = r.dy;
    form.PictureSize = form.PictureSizeRuby;
  } else if (code == 's' && r.ruby) {
    r.canvas.Font.Size = r.baseSize;
    r.x = r.readingStart;
    form.RubyShift = 0;
    form.PictureSize = form.PictureSizeNormal;
  }
  if (r.row != 0) return;
  form.EndColour = r.canvas.Font.Color;
  if (r.ruby) RecordEndState(form, r);
}

// Draws the eight outline copies around (x, y), then gives the canvas the
// display font colour back.
void DrawOutline(const Ttalk2e& form, gfx::Canvas& canvas, int x, int y, std::string_view text) {
  const int w = form.OutlineWidth;
  const gfx::Point offsets[8] = {{w, 0}, {w, -w}, {0, -w}, {-w, -w}, {-w, 0}, {-w, w}, {0, w}, {w, w}};
  canvas.Brush.Style = gfx::BrushStyle::Clear;
  canvas.Font.Color = form.ColorDialog8->SelColor;
  for (const gfx::Point& offset : offsets) canvas.TextOut(x + offset.X, y + offset.Y, text);
  canvas.Font.Color = form.RichEdit2->Font().Color;
}

// The picture karaoke's colour merges with the pixels (bitwise OR): black
// text takes the colour, white stays white.
void TakeKaraokePen(gfx::Canvas& canvas) {
  const gfx::Color colour = FkaraokeShared->ColorDialog1->SelColor;
  canvas.Brush = {colour, gfx::BrushStyle::Solid};
  canvas.Pen.Color = colour;
  canvas.Pen.Mode = gfx::PenMode::Merge;
}

void GiveBackDisplayPen(const Ttalk2e& form, gfx::Canvas& canvas) {
  canvas.Brush.Color = form.RichEdit2->Color();
  canvas.Pen.Color = form.RichEdit2->Color();
  canvas.Pen.Mode = gfx::PenMode::Copy;
}

// Colours the rows above the karaoke row; answers that row (-1 when the
// karaoke line had fallen above the display).
int ColourRowsAbove(Ttalk2e& form, gfx::Canvas& canvas) {
  const int d = form.KaraokeRows();
  const int shift = form.Scroll.ScrollPhase * form.Scroll.ScrollStepNow;
  if (d >= 0) canvas.Rectangle({0, 0, form.ClientWidth(), d * form.Scroll.LinePitchNow - shift});
  return d;
}

}  // namespace

const std::string& Ttalk2e::DisplayLine(int index) const {
  static const std::string kEmpty;
  const text::Strings& lines = RichEdit2->Lines();
  return index >= 0 && index < lines.Count() ? lines[index] : kEmpty;
}

bool Ttalk2e::LineEndsWithLoneBackquote(int index) const {
  const std::string& line = DisplayLine(index);
  return !line.empty() && line.back() == kBackquote && text::LastCharStart(line) == line.size() - 1;
}

int Ttalk2e::KaraokeCharLimit() {
  const std::string& seen = FkaraokeShared->Edit6->Text();
  if (seen == KaraokeCountSeen) return KaraokeCount;
  KaraokeCountSeen = seen;
  if (const auto value = text::ParseInt(seen)) {
    KaraokeCount = *value;
  } else {
    PostMessageLog(sj(u8"カラオケの「桁数」「") + QuotedText(seen) + sj(u8"」は整数ではないので、前の値（") +
                   std::to_string(KaraokeCount) + sj(u8"）のまま色を付けます。"));
  }
  return KaraokeCount;
}

// Rows from the top row down to the karaoke line. A karaoke line above the
// display is pulled up to the top row (this call still answers below 0);
// one far below counts as just past the last row, which draws the same.
int Ttalk2e::KaraokeRows() {
  const int top = Scroll.BottomLine - Scroll.VisibleLines;
  const int64_t rows = int64_t{KaraokeLine} - top;
  if (rows < 0) KaraokeLine = top;
  return static_cast<int>(std::clamp<int64_t>(rows, -1, Scroll.VisibleLines + 2));
}

forms::Image& Ttalk2e::SecondSurface() { return CheckBox_9s_38->Checked() ? *Fsub_disp->Image2 : *Image2; }

void Ttalk2e::DrawMarkupRow(gfx::Canvas& canvas, int row) {
  const std::string& line = DisplayLine(RowLine(row));
  MarkupRow r{canvas, row};
  r.ruby = CheckBox_9s_34->Checked();
  r.baseSize = FontDialog1->Font.Size;
  r.readingSize = r.ruby ? RubySize : r.baseSize;
  r.dx = r.ruby ? RubyOffsetX : 0;
  r.dy = r.ruby ? RubyOffsetY : 0;
  r.right = std::max(Image1->Picture().Width(), SecondSurface().Picture().Width());
  RubyBase = r.dy;
  canvas.Brush.Style = gfx::BrushStyle::Clear;
  TakeTopState(*this, r);
  for (size_t pos = 0; pos < line.size();) {
    const size_t length = text::CharLength(line, pos);
    const unsigned char byte = static_cast<unsigned char>(line[pos]);
    const bool last = pos + length == line.size();
    // A lead byte cut off at the end of the line is drawn as one byte.
    if (length == 2 || text::IsLeadByte(byte)) {
      BackquoteCarry = false;
      if (last && r.recordEnd) RecordEndState(*this, r);
      DrawMarkupCharacter(*this, r, std::string_view(line).substr(pos, length));
    } else if (byte == kBackquote) {
      BackquoteCarry = true;
    } else if (BackquoteCarry) {
      BackquoteCarry = false;
      ApplyCode(*this, r, static_cast<char>(byte));
    } else {
      if (last && r.recordEnd) RecordEndState(*this, r);
      DrawMarkupCharacter(*this, r, std::string_view(line).substr(pos, 1));
    }
    pos += length;
  }
}

void Ttalk2e::DrawOutlinedLine(gfx::Canvas& canvas, int row) {
  const std::string& line = DisplayLine(RowLine(row));
  if (!VerticalWriting()) {
    DrawOutline(*this, canvas, kRowLeft, RowTop(row), line);
    return;
  }
  const gfx::Font upright = canvas.Font;
  canvas.Font.Escapement = kQuarterTurnClockwise;
  DrawOutline(*this, canvas, ColumnLeft(row), kColumnTop, line);
  canvas.Font = upright;
  canvas.Font.Color = RichEdit2->Font().Color;
}

void Ttalk2e::DrawOutlinedRowStatic(gfx::Canvas& canvas, int row, int line) {
  DrawOutline(*this, canvas, kRowLeft, row * Scroll.LinePitch, DisplayLine(line));
}

void Ttalk2e::DrawOutlinedPiece(gfx::Canvas& canvas, int x, int y, std::string_view character) {
  if (!VerticalWriting()) DrawOutline(*this, canvas, x, y, character);
}

void Ttalk2e::DrawKaraokeOverlay(gfx::Canvas& canvas) {
  TakeKaraokePen(canvas);
  const int d = ColourRowsAbove(*this, canvas);
  const int shift = Scroll.ScrollPhase * Scroll.ScrollStepNow;
  canvas.Rectangle({0, d * Scroll.LinePitchNow - shift, ClientWidth() * FkaraokeShared->TrackBar1->Position() / 100,
                    (d + 1) * Scroll.LinePitchNow - shift});
  GiveBackDisplayPen(*this, canvas);
}

void Ttalk2e::DrawPictureKaraoke() {
  forms::Image& surface = PictureKaraokeSurface();
  DrawPlainRows(surface);
  DrawKaraokeOverlay(surface.Canvas());
  surface.Invalidate();
}

forms::Image& Ttalk2e::PictureKaraokeSurface() {
  if (Scroll.ScrollPhase == 0) LatchLineGeometry();
  return SecondSurfaceActive ? SecondSurface() : *Image1;
}

void Ttalk2e::DrawPlainRows(forms::Image& surface) {
  gfx::Canvas& canvas = surface.Canvas();
  canvas.Font = RichEdit2->Font();
  canvas.Brush.Style = gfx::BrushStyle::Clear;
  const bool outline = &surface == Image1 && CheckBox_9s_9->Checked();
  for (int row = 0; row <= Scroll.VisibleLines; ++row) {
    const std::string& line = DisplayLine(RowLine(row));
    if (outline) DrawOutline(*this, canvas, kRowLeft, RowTop(row), line);
    canvas.TextOut(kRowLeft, RowTop(row), line);
  }
}

void Ttalk2e::ColourRowsAboveKaraokeLine(bool redrawRows) {
  forms::Image& surface = PictureKaraokeSurface();
  if (redrawRows) DrawPlainRows(surface);
  gfx::Canvas& canvas = surface.Canvas();
  TakeKaraokePen(canvas);
  ColourRowsAbove(*this, canvas);
  GiveBackDisplayPen(*this, canvas);
  surface.Invalidate();
}

void Ttalk2e::CopyBackgroundPicture() {
  gfx::Canvas& canvas = Image1->Canvas();
  const gfx::Rect whole{0, 0, Image1->Picture().Width(), Image1->Picture().Height()};
  if (Fpad_inputShared->CheckBox4->Checked()) {
    canvas.CopyRect(whole, Fpad_inputShared->Image1->Picture(), whole);
  } else {
    canvas.StretchDraw(whole, Image3->Picture());
  }
}

// Rows 0 to N of one drawing, in the current phase of the scroll.
void Ttalk2e::DrawRows(gfx::Canvas& canvas, bool secondSurface) {
  const bool markup = MarkupShown();
  const bool outline = CheckBox_9s_9->Checked();
  canvas.Font = RichEdit2->Font();
  if (VerticalWriting()) {
    canvas.Font.Escapement = kQuarterTurnClockwise;
    for (int i = 0; i <= Scroll.VisibleLines; ++i) {
      if (outline && !(secondSurface && markup)) DrawOutlinedLine(canvas, i);
      canvas.TextOut(ColumnLeft(i), kColumnTop, DisplayLine(RowLine(i)));
    }
    canvas.Font = RichEdit2->Font();
    return;
  }
  if (markup) {
    canvas.Font.Color = TopColour;
    if (CheckBox_9s_34->Checked()) {
      canvas.Font.Size = TopFontSize;
      RubyShift = TopRubyShift;
      PictureSize = TopPictureSize;
    }
  }
  BackquoteCarry = TopBackquoteCarry;
  for (int i = 0; i <= Scroll.VisibleLines; ++i) {
    if (outline && !markup) DrawOutlinedLine(canvas, i);
    if (markup) {
      DrawMarkupRow(canvas, i);
    } else {
      canvas.TextOut(kRowLeft, RowTop(i), DisplayLine(RowLine(i)));
    }
  }
}

void Ttalk2e::MeasurePictureSizes(gfx::Canvas& canvas) {
  const gfx::Font kept = canvas.Font;
  canvas.Font = RichEdit2->Font();
  const std::string& space = sj(u8"　");
  PictureSizeNormal = {PictureWidthFactor * canvas.TextWidth(space), canvas.TextHeight(space)};
  canvas.Font = kept;
  PictureSize = PictureSizeNormal;
  ScaleRubyPictureSize();
}

// A picture inside a reading is scaled by the ruby size over the display font's size.
void Ttalk2e::ScaleRubyPictureSize() {
  const int points = RichEdit2->Font().Size;
  if (points <= 0) {
    PictureSizeRuby = PictureSizeNormal;
    return;
  }
  auto scale = [&](int length) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{length} * RubySize / points, INT_MIN, INT_MAX));
  };
  PictureSizeRuby = {scale(PictureSizeNormal.width), scale(PictureSizeNormal.height)};
}
