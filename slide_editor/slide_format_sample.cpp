// The format sample: one page of eight ruler lines in the first-line,
// ruby-line and added-line formats, redrawn after every format change.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "slide_editor/slide_editer.h"
#include "slide_player/slide_files.h"

namespace {

// Thirty columns: six label characters, then a ■ on every fifth column.
constexpr char8_t kRuler[] = u8"□□□■□□□□■□□□□■□□□□■□□□□■";

// The labels passed in are six characters long, so the first mark, fourth in the ruler, lands on
// column 10 and the last on column 30. A label of another length would shift them all.
std::string SampleText(const char8_t* label) { return sj(label) + sj(kRuler); }

std::string FirstLineSample() { return SampleText(u8"先頭行の書式"); }
std::string RubyLineSample() { return SampleText(u8"ルビ行の書式"); }
std::string AddedLineSample() { return SampleText(u8"追加行の書式"); }

}  // namespace

// Gives eight content lines: the first line, then ruby lines at 2, 4, 6 and 8 with added lines at
// 3, 5 and 7 between them.
std::vector<std::string> TF_slide_editer::FormatSampleSource() {
  std::vector<std::string> source = {"/", FirstLineSample()};
  for (int pair = 0; pair < 4; ++pair) {
    source.push_back(RubyLineSample() + sj(u8",ルビ,"));
    if (pair < 3) source.push_back(AddedLineSample() + ",");
  }
  // A closing separator adds no page, because TextToSlide writes a header only once a content line
  // follows.
  source.push_back("/");
  return source;
}

void TF_slide_editer::SetFormatSymbolsToStart() {
  constexpr std::array<gfx::Color, 8> kStartColours = {255,    16711680, 65535,    16777215,
                                                       32768,  4227327,  16776960, 16711935};
  const std::array<FormatSymbol, 8> symbols = FormatSymbols();
  for (size_t n = 0; n < symbols.size(); ++n) {
    // Entry n belongs to the symbol typed as n + 1; TextToSlide finds it by subtracting '1' from
    // the character.
    ShowSymbolColour(symbols[n], kStartColours[n]);
    symbols[n].Size->SetText("36");
  }
}

// The caption is what the conversion and the format file read as the
// symbol's colour. A light colour is shown on a dark ground, so that white
// and yellow stay readable.
void TF_slide_editer::ShowSymbolColour(const FormatSymbol& symbol, gfx::Color colour) {
  constexpr gfx::Color kDarkGround = 0x404040;
  const auto channel = [colour](int shift) { return (static_cast<uint32_t>(colour) >> shift) & 0xFF; };
  // Red is the low byte. Yellow, 65535, gives 225 and gets the dark ground; 4227327 gives 158,
  // just under the limit, and stays on white.
  const uint32_t luma = (299 * channel(0) + 587 * channel(8) + 114 * channel(16)) / 1000;
  symbol.Colour->SetCaption(std::to_string(colour));
  symbol.Colour->SetFontColor(colour);
  symbol.Colour->SetColor(luma > 160 ? kDarkGround : gfx::kWhite);
}

void TF_slide_editer::PickSymbolColour(size_t symbol) {
  // Cancelling the dialog leaves the symbol's colour as it was.
  if (!ColorDialog3->Execute()) return;
  ShowSymbolColour(FormatSymbols()[symbol], ColorDialog3->SelColor);
}

void TF_slide_editer::Button77Click(forms::Component*) { PickSymbolColour(0); }
void TF_slide_editer::Button78Click(forms::Component*) { PickSymbolColour(1); }
void TF_slide_editer::Button79Click(forms::Component*) { PickSymbolColour(2); }
void TF_slide_editer::Button80Click(forms::Component*) { PickSymbolColour(3); }
void TF_slide_editer::Button81Click(forms::Component*) { PickSymbolColour(4); }
void TF_slide_editer::Button82Click(forms::Component*) { PickSymbolColour(5); }
void TF_slide_editer::Button83Click(forms::Component*) { PickSymbolColour(6); }
void TF_slide_editer::Button84Click(forms::Component*) { PickSymbolColour(7); }

// The sample's lines: 1 the first line, 2 a ruby line, 3 an added line.
void TF_slide_editer::ChooseFormatLine(const forms::RadioButton& choice, const char* line) {
  if (!choice.Checked()) return;
  LoadWithoutRefresh([&] { Edit1->SetText(line); });
}

void TF_slide_editer::RadioButton61Click(forms::Component*) { ChooseFormatLine(*RadioButton61, "1"); }
void TF_slide_editer::RadioButton67Click(forms::Component*) { ChooseFormatLine(*RadioButton67, "2"); }
void TF_slide_editer::RadioButton63Click(forms::Component*) { ChooseFormatLine(*RadioButton63, "3"); }

void TF_slide_editer::Button19Click(forms::Component*) {
  if (!forms::OfferFile(*OpenDialog1, "bmp", sj(u8"背景画.bmp"), sj(u8"BMP|*.bmp|JPEG|*.jpg|全てのファイル(*.*)|*.*")))
    return;
  Edit9->SetText(SlideFileLastPart(OpenDialog1->FileName));
  RadioButton20->SetChecked(true);
  MarkAndApply();
}

// The page is loaded with a pending change held back: a change stored while
// the roll is being replaced would put a second header before the sample.
void TF_slide_editer::BuildFormatSample() {
  LoadWithoutRefresh([this] {
    Memo1->Lines().Clear();
    RichEdit1->Lines().Clear();
    // TextToSlide appends to the roll, so the old pages must go first or the sample would follow
    // them.
    RichEdit2->Lines().Clear();
    // RichEdit3 is lent to TextToSlide as its input; BuildSlideContents fills it with the contents
    // list again at the end.
    RichEdit3->Lines().Assign(Memo3->Lines());
    TextToSlide();
    RichEdit3->Lines().Clear();
    PageStartLine = 0;
    PageEndLine = 0;
    Label2->SetCaption("0");
    Edit1->SetText("1");
    ShowNextPage();
  });
  RenderCurrentPage();
  BuildSlideContents();
}

// Does nothing unless the format tab is showing and an edit is marked. The controls are composed
// into the page and stored before the defaults are taken from it.
int TF_slide_editer::RefreshFormatSample() {
  if (PageControl1->ActivePage() != TabSheet2 || !FormatEdited) return 0;
  ComposeHeaderFromEditor();
  ComposeLineFromEditor();
  StoreCurrentPage();
  if (!KeepDefaultFormats) {
    SetPageDefaultFromEditor();
    SetLineDefaultFromEditor();
  }
  text::Strings& lines = RichEdit1->Lines();
  // Index 0 is the first line, odd indexes are ruby lines and even ones added lines. Each default
  // begins with its own comma, so it can be joined straight to the sample text.
  for (int line = 0; line < 8 && line < lines.Count(); ++line) {
    if (line == 0)
      lines.Put(line, FirstLineSample() + Edit23->Text());
    else if (line % 2 == 1)
      lines.Put(line, RubyLineSample() + Edit43->Text());
    else
      lines.Put(line, AddedLineSample() + Edit25->Text());
  }
  RenderCurrentPage();
  FormatEdited = false;
  // The hold on the defaults covers one refresh only.
  KeepDefaultFormats = false;
  return 0;
}

void TF_slide_editer::SetPageDefaultFromEditor() {
  if (PageControl3->ActivePage() != TabSheet5) return;
  ComposeHeaderFromEditor();
  // The title is dropped, as a default holds only the fields after it.
  Edit22->SetText(WithoutFirstField(Edit7->Text()));
}

void TF_slide_editer::SetLineDefaultFromEditor() {
  ComposeLineFromEditor();
  forms::Edit* lineDefault = RadioButton61->Checked()   ? Edit23
                             : RadioButton63->Checked() ? Edit25
                             : RadioButton67->Checked() ? Edit43
                                                        : nullptr;
  const std::optional<int> number = text::ParseInt(Edit1->Text());
  const text::Strings& lines = RichEdit1->Lines();
  // The line number is typed text counting from 1: "3" with RadioButton63 chosen copies lines[2]
  // to Edit25. An unreadable or outlying number changes no default.
  if (!lineDefault || !number || *number < 1 || *number > lines.Count()) return;
  lineDefault->SetText(WithoutFirstField(lines[*number - 1]));
}

void TF_slide_editer::ApplyDefaultFormats(bool direction) {
  RadioButton61->SetChecked(true);
  Edit1->SetText("1");
  LoadHeaderKeepingTitle(Edit22->Text());
  LoadLineKeepingText(Edit23->Text());
  FormatEdited = true;
  // Both flags must be set before the refresh: without FormatEdited it returns at once, and
  // without this one it would write the controls back over the defaults.
  KeepDefaultFormats = true;
  RefreshFormatSample();
  // Set before the rebuild, since TextToSlide reads it to decide which position field of a "連結"
  // line receives the "c".
  ContinuationDirection = direction;
  BuildFormatSample();
}
