// The easy settings: presets that rewrite the four defaults from a few choices.
#include <array>
#include <optional>
#include <string>

#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "platform/graphics/font_engine.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "slide_editor/slide_default_fields.h"
#include "slide_editor/slide_editer.h"
#include "slide_player/slide_fields.h"

namespace slide_defaults {

const std::array<Resolution, 4> kResolutions = {{
    {&TF_slide_editer::RadioButton68, 640, 480},
    {&TF_slide_editer::RadioButton69, 800, 600},
    {&TF_slide_editer::RadioButton86, 1024, 768},
    {&TF_slide_editer::RadioButton85, 1280, 1024},
}};

Fields ReadDefault(TF_slide_editer& editor, const forms::Edit& box) {
  editor.LoadFormatSlots(box.Text());
  return editor.FormatSlots;
}

void WriteDefault(forms::Edit& box, const Fields& fields) { box.SetText(JoinSlideFields(fields)); }

}  // namespace slide_defaults

namespace {

using namespace slide_defaults;
using Slots = Fields;

// The built-in defaults, as the window starts with them.
constexpr char8_t kBuiltInPageDefault[] = u8",clWhite,,0,0,640,480,,,";
// The built-in first line ends with the default face as it is drawn here.
constexpr char8_t kBuiltInFirstLineDefault[] = u8",20,20,36,clBlack,,,,,,";
constexpr char8_t kBuiltInAddedLineDefault[] = u8",20,r1.5,36,clBlack,c,c,,,,";
constexpr char8_t kBuiltInRubyLineDefault[] = u8",o0,o-20,18,,c,c,,,,";

// A ruby default with this x or y puts no ruby beside the lines.
constexpr char kNoRuby[] = "-100";

// Each text size comes with its ruby size, the gap between ruby and line,
// and the margin a vertical first line keeps from the page's right edge,
// with ruby beside it and without.
const struct TextSize {
  Choice Button;
  const char* Size;
  const char* RubySize;
  int RubyGap;
  int Margin;
  int MarginWithoutRuby;
} kTextSizes[] = {
    {&TF_slide_editer::RadioButton79, "36", "18", 20, 22, 1},
    {&TF_slide_editer::RadioButton80, "48", "24", 25, 28, 2},
    {&TF_slide_editer::RadioButton78, "60", "30", 36, 40, 4},
};

const struct SubtitleKind {
  Choice Button;
  bool Horizontal;
  bool Ruby;
} kSubtitleKinds[] = {
    {&TF_slide_editer::RadioButton81, true, true},
    {&TF_slide_editer::RadioButton82, true, false},
    {&TF_slide_editer::RadioButton83, false, true},
    {&TF_slide_editer::RadioButton84, false, false},
};

// The values of the colour choices, white, black, blue and green.
const struct ColourChoice {
  Choice Background;
  Choice Text;
  const char* Value;
} kColours[] = {
    {&TF_slide_editer::RadioButton70, &TF_slide_editer::RadioButton74, "clWhite"},
    {&TF_slide_editer::RadioButton71, &TF_slide_editer::RadioButton75, "clBlack"},
    {&TF_slide_editer::RadioButton72, &TF_slide_editer::RadioButton76, "16711680"},
    {&TF_slide_editer::RadioButton73, &TF_slide_editer::RadioButton77, "32768"},
};

template <class Rows>
const auto& RowOf(const Rows& rows, Choice button) {
  for (const auto& row : rows)
    if (row.Button == button) return row;
  return rows[0];
}

// The row whose column holds exactly `value`; none for any other text.
const TextSize* SizeRowWhere(const char* TextSize::*column, const std::string& value) {
  for (const TextSize& row : kTextSizes)
    if (value == row.*column) return &row;
  return nullptr;
}

const char* ColourOf(Choice ColourChoice::*group, Choice button) {
  for (const ColourChoice& colour : kColours)
    if (colour.*group == button) return colour.Value;
  return kColours[0].Value;
}

void WriteBuiltInDefaults(TF_slide_editer& w) {
  w.Edit22->SetText(sj(kBuiltInPageDefault));
  w.Edit23->SetText(sj(kBuiltInFirstLineDefault) + gfx::fonts::DefaultDrawingFamily());
  w.Edit25->SetText(sj(kBuiltInAddedLineDefault));
  w.Edit43->SetText(sj(kBuiltInRubyLineDefault));
}

// A preset runs when its own button has become selected, and not while a
// caret format file ticks the choices it stored.
bool PresetMayRun(const TF_slide_editer& w, Choice button) {
  return !w.LoadingFormatFile && (w.*button)->Checked();
}

// The page default's width as an integer; nothing, with the conversion
// error in the message log, when it is not one.
std::optional<int> PageWidth(TF_slide_editer& w) {
  const std::string width = ReadDefault(w, *w.Edit22)[kPageWidth];
  const std::optional<int> number = text::ParseInt(width);
  if (!number)
    talk2e->PostMessageLog(sj(u8"ﾍﾟｰｼﾞ全体書式の幅「") + QuotedText(width) +
                           sj(u8"」が整数ではないので、簡単設定をここで止めました。"));
  return number;
}

void ApplyResolution(TF_slide_editer& w, Choice button) {
  if (!PresetMayRun(w, button)) return;
  const slide_defaults::Resolution& resolution = RowOf(kResolutions, button);
  w.ClearStyleChoices();
  w.SetBuiltInFormats();
  Slots page = ReadDefault(w, *w.Edit22);
  page[kPageWidth] = std::to_string(resolution.Width);
  page[kPageHeight] = std::to_string(resolution.Height);
  WriteDefault(*w.Edit22, page);
  w.ApplyDefaultFormats(w.ContinuationDirection);
}

// The first and added lines are both built from the first line's fields,
// the ruby line from its own. A value that depends on a size keeps its
// field when the size is none of the table's.
void ApplySubtitleKind(TF_slide_editer& w, Choice button) {
  if (!PresetMayRun(w, button)) return;
  const SubtitleKind& kind = RowOf(kSubtitleKinds, button);
  const Slots firstLine = ReadDefault(w, *w.Edit23);
  Slots ruby = ReadDefault(w, *w.Edit43);
  const TextSize* size = SizeRowWhere(&TextSize::Size, firstLine[kSize]);
  const TextSize* rubySize = SizeRowWhere(&TextSize::RubySize, ruby[kSize]);
  std::optional<int> pageWidth;
  if (!kind.Horizontal && !(pageWidth = PageWidth(w))) return;
  const auto writing = [&](Slots& line) {
    line[kRotation] = kind.Horizontal ? "" : "j";
    line[kFontName] = kind.Horizontal ? gfx::fonts::DefaultDrawingFamily() : VerticalDefaultFace();
  };

  Slots first = firstLine;
  if (kind.Horizontal) {
    first[kX] = "20";
    if (!kind.Ruby)
      first[kY] = "0";
    else if (size)
      first[kY] = std::to_string(size->RubyGap);
  } else {
    first[kY] = "20";
    if (size) first[kX] = std::to_string(*pageWidth - (kind.Ruby ? size->Margin : size->MarginWithoutRuby));
  }
  writing(first);
  WriteDefault(*w.Edit23, first);

  Slots added = firstLine;
  const char* pitch = kind.Ruby ? "r1.5" : "r1";
  added[kX] = kind.Horizontal ? "20" : pitch;
  added[kY] = kind.Horizontal ? pitch : "20";
  writing(added);
  WriteDefault(*w.Edit25, added);

  // Horizontal ruby stands above its line, vertical ruby beside it.
  (kind.Horizontal ? ruby[kX] : ruby[kY]) = "o0";
  std::string& across = kind.Horizontal ? ruby[kY] : ruby[kX];
  if (!kind.Ruby)
    across = kNoRuby;
  else if (rubySize)
    across = (kind.Horizontal ? "o-" : "o") + std::to_string(rubySize->RubyGap);
  writing(ruby);
  WriteDefault(*w.Edit43, ruby);
  w.ApplyDefaultFormats(kind.Horizontal);
}

// The sizes change in any case; the ruby and the first line move to the
// new ruby gap only while the ruby is in use.
void ApplyTextSize(TF_slide_editer& w, Choice button) {
  if (!PresetMayRun(w, button)) return;
  const TextSize& size = RowOf(kTextSizes, button);
  for (const TF_slide_editer::FormatSymbol& symbol : w.FormatSymbols()) symbol.Size->SetText(size.Size);
  const bool horizontal = w.ContinuationDirection;
  const std::string gap = std::to_string(size.RubyGap);

  Slots ruby = ReadDefault(w, *w.Edit43);
  const bool rubyInUse = ruby[kX] != kNoRuby && ruby[kY] != kNoRuby;
  if (rubyInUse) (horizontal ? ruby[kY] : ruby[kX]) = (horizontal ? "o-" : "o") + gap;
  ruby[kSize] = size.RubySize;
  WriteDefault(*w.Edit43, ruby);

  std::optional<int> pageWidth;
  if (rubyInUse && !horizontal && !(pageWidth = PageWidth(w))) return;
  Slots first = ReadDefault(w, *w.Edit23);
  if (rubyInUse) (horizontal ? first[kY] : first[kX]) = horizontal ? gap : std::to_string(*pageWidth - size.Margin);
  first[kSize] = size.Size;
  WriteDefault(*w.Edit23, first);

  Slots added = ReadDefault(w, *w.Edit25);
  added[kSize] = size.Size;
  WriteDefault(*w.Edit25, added);
  w.ApplyDefaultFormats(horizontal);
}

void ApplyBackground(TF_slide_editer& w, Choice button) {
  if (!PresetMayRun(w, button)) return;
  Slots page = ReadDefault(w, *w.Edit22);
  page[kPageErase] = ColourOf(&ColourChoice::Background, button);
  WriteDefault(*w.Edit22, page);
  w.ApplyDefaultFormats(w.ContinuationDirection);
}

// The ruby line keeps its own colour.
void ApplyTextColour(TF_slide_editer& w, Choice button) {
  if (!PresetMayRun(w, button)) return;
  for (forms::Edit* lineDefault : {w.Edit23, w.Edit25}) {
    Slots line = ReadDefault(w, *lineDefault);
    line[kColour] = ColourOf(&ColourChoice::Text, button);
    WriteDefault(*lineDefault, line);
  }
  w.ApplyDefaultFormats(w.ContinuationDirection);
}

}  // namespace

std::optional<int> slide_defaults::VerticalFirstLineMargin(const std::string& size, bool withRuby) {
  const TextSize* row = SizeRowWhere(&TextSize::Size, size);
  if (!row) return std::nullopt;
  return withRuby ? row->Margin : row->MarginWithoutRuby;
}

void TF_slide_editer::SetBuiltInFormats() {
  WriteBuiltInDefaults(*this);
  LoadHeaderKeepingTitle(Edit22->Text());
  LoadLineKeepingText(Edit23->Text());
  FormatEdited = true;
  KeepDefaultFormats = true;
  RefreshFormatSample();
}

void TF_slide_editer::ResetEasySettings() {
  WriteBuiltInDefaults(*this);
  ApplyDefaultFormats(true);
  SetFormatSymbolsToStart();
  ClearStyleChoices();
  ClearResolutionChoice();
}

void TF_slide_editer::ClearStyleChoices() {
  for (forms::RadioButton* choice : {RadioButton81, RadioButton82, RadioButton83, RadioButton84, RadioButton79,
                                     RadioButton80, RadioButton78, RadioButton70, RadioButton71, RadioButton72,
                                     RadioButton73, RadioButton74, RadioButton75, RadioButton76, RadioButton77})
    choice->SetChecked(false);
}

void TF_slide_editer::ClearResolutionChoice() {
  for (forms::RadioButton* choice : {RadioButton68, RadioButton69, RadioButton86, RadioButton85})
    choice->SetChecked(false);
}

// "表示機の解像度"
void TF_slide_editer::RadioButton68Click(forms::Component*) { ApplyResolution(*this, &TF_slide_editer::RadioButton68); }
void TF_slide_editer::RadioButton69Click(forms::Component*) { ApplyResolution(*this, &TF_slide_editer::RadioButton69); }
void TF_slide_editer::RadioButton86Click(forms::Component*) { ApplyResolution(*this, &TF_slide_editer::RadioButton86); }
void TF_slide_editer::RadioButton85Click(forms::Component*) { ApplyResolution(*this, &TF_slide_editer::RadioButton85); }

// "字幕の種類"
void TF_slide_editer::RadioButton81Click(forms::Component*) {
  ApplySubtitleKind(*this, &TF_slide_editer::RadioButton81);
}
void TF_slide_editer::RadioButton82Click(forms::Component*) {
  ApplySubtitleKind(*this, &TF_slide_editer::RadioButton82);
}
void TF_slide_editer::RadioButton83Click(forms::Component*) {
  ApplySubtitleKind(*this, &TF_slide_editer::RadioButton83);
}
void TF_slide_editer::RadioButton84Click(forms::Component*) {
  ApplySubtitleKind(*this, &TF_slide_editer::RadioButton84);
}

// "文字大きさ"
void TF_slide_editer::RadioButton79Click(forms::Component*) { ApplyTextSize(*this, &TF_slide_editer::RadioButton79); }
void TF_slide_editer::RadioButton80Click(forms::Component*) { ApplyTextSize(*this, &TF_slide_editer::RadioButton80); }
void TF_slide_editer::RadioButton78Click(forms::Component*) { ApplyTextSize(*this, &TF_slide_editer::RadioButton78); }

// "背景色"
void TF_slide_editer::RadioButton70Click(forms::Component*) { ApplyBackground(*this, &TF_slide_editer::RadioButton70); }
void TF_slide_editer::RadioButton71Click(forms::Component*) { ApplyBackground(*this, &TF_slide_editer::RadioButton71); }
void TF_slide_editer::RadioButton72Click(forms::Component*) { ApplyBackground(*this, &TF_slide_editer::RadioButton72); }
void TF_slide_editer::RadioButton73Click(forms::Component*) { ApplyBackground(*this, &TF_slide_editer::RadioButton73); }

// "文字色"
void TF_slide_editer::RadioButton74Click(forms::Component*) { ApplyTextColour(*this, &TF_slide_editer::RadioButton74); }
void TF_slide_editer::RadioButton75Click(forms::Component*) { ApplyTextColour(*this, &TF_slide_editer::RadioButton75); }
void TF_slide_editer::RadioButton76Click(forms::Component*) { ApplyTextColour(*this, &TF_slide_editer::RadioButton76); }
void TF_slide_editer::RadioButton77Click(forms::Component*) { ApplyTextColour(*this, &TF_slide_editer::RadioButton77); }

// "リセット"
void TF_slide_editer::Button60Click(forms::Component*) { ResetEasySettings(); }
