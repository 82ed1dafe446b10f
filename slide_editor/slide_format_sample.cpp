// The format sample: one page of eight ruler lines in the first-line,
// ruby-line and added-line formats, redrawn after every format change.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "slide_editor/slide_editer.h"

namespace {

// Thirty columns: six label characters, then a ■ on every fifth column.
constexpr char8_t kRuler[] = u8"□□□■□□□□■□□□□■□□□□■□□□□■";

std::string SampleText(const char8_t* label) { return sj(label) + sj(kRuler); }

std::string FirstLineSample() { return SampleText(u8"先頭行の書式"); }
std::string RubyLineSample() { return SampleText(u8"ルビ行の書式"); }
std::string AddedLineSample() { return SampleText(u8"追加行の書式"); }

}  // namespace

std::vector<std::string> TF_slide_editer::FormatSampleSource() {
  std::vector<std::string> source = {"/", FirstLineSample()};
  for (int pair = 0; pair < 4; ++pair) {
    source.push_back(RubyLineSample() + sj(u8",ルビ,"));
    if (pair < 3) source.push_back(AddedLineSample() + ",");
  }
  source.push_back("/");
  return source;
}

void TF_slide_editer::SetFormatSymbolsToStart() {
  constexpr std::array<gfx::Color, 8> kStartColours = {255,    16711680, 65535,    16777215,
                                                       32768,  4227327,  16776960, 16711935};
  const std::array<FormatSymbol, 8> symbols = FormatSymbols();
  for (size_t n = 0; n < symbols.size(); ++n) {
    symbols[n].Colour->SetCaption(std::to_string(static_cast<int32_t>(kStartColours[n])));
    symbols[n].Colour->SetFontColor(kStartColours[n]);
    symbols[n].Size->SetText("36");
  }
}

void TF_slide_editer::BuildFormatSample() {
  Memo1->Lines().Clear();
  RichEdit1->Lines().Clear();
  RichEdit2->Lines().Clear();
  RichEdit3->Lines().Assign(Memo3->Lines());
  TextToSlide();
  RichEdit3->Lines().Clear();
  PageStartLine = 0;
  PageEndLine = 0;
  Label2->SetCaption("0");
  Edit1->SetText("1");
  ShowNextPage();
  RenderCurrentPage();
  BuildSlideContents();
}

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
  KeepDefaultFormats = false;
  return 0;
}

void TF_slide_editer::SetPageDefaultFromEditor() {
  if (PageControl3->ActivePage() != TabSheet5) return;
  ComposeHeaderFromEditor();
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
  if (!lineDefault || !number || *number < 1 || *number > lines.Count()) return;
  lineDefault->SetText(WithoutFirstField(lines[*number - 1]));
}

void TF_slide_editer::ApplyDefaultFormats(bool direction) {
  RadioButton61->SetChecked(true);
  Edit1->SetText("1");
  LoadHeaderKeepingTitle(Edit22->Text());
  LoadLineKeepingText(Edit23->Text());
  FormatEdited = true;
  KeepDefaultFormats = true;
  RefreshFormatSample();
  ContinuationDirection = direction;
  BuildFormatSample();
}
