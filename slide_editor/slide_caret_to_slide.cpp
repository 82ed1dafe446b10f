// The caret text as slides: its lines cut into segments with their ruby
// readings, page lines with titles, then through the slide text reader into
// the working roll; and the two imports of the hidden settings page.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "slide_editor/slide_editer.h"
#include "slide_player/slide_fields.h"
#include "slide_player/slide_files.h"
#include "slide_player/slide_setting_lines.h"
#include "slide_player/slide_roll_files.h"

namespace {

constexpr size_t kTitleBytes = 100;
// Every slide line takes at least 15 characters of the roll control: one of
// text, 13 commas and its line break.
constexpr size_t kMostSlideLines = SlideEngine::kRollCapacityChars / 15;

bool IsRubyMarkup(char c) { return c == '^' || c == '[' || c == ']'; }

// Lines the conversion never shows: settings ("$") and comments ("<-").
bool IsSetAside(const std::string& text) { return text.starts_with('$') || text.starts_with("<-"); }

// What a line gives a page title: its text before the first comma, held to a field's bytes.
std::string_view TitlePart(std::string_view line) {
  return text::CutBytes(line.substr(0, line.find(',')), kSlideFieldBytes);
}

// The title of the page whose separator is lines[separator]: the title parts
// of the lines after it up to the next line that starts with "/", joined,
// cut to 100 bytes on a whole character. Parts past the cut are not read.
std::string PageTitle(const std::vector<std::string>& lines, size_t separator) {
  std::string title;
  for (size_t i = separator + 1; i < lines.size() && !lines[i].starts_with('/') && title.size() <= kTitleBytes; ++i)
    title += TitlePart(lines[i]);
  return std::string(text::CutBytes(title, kTitleBytes));
}

}  // namespace

std::vector<std::string> TF_slide_editer::SegmentLines(const std::string& text, const std::string& symbol) {
  std::vector<std::string> lines;
  std::string segment;
  bool emitted = false, caretFirst = false, fresh = true;
  const auto write = [&](const std::string& kind) {
    lines.push_back(segment + "," + kind + "," + symbol);
    segment.clear();
  };
  for (size_t at = 0; at < text.size();) {
    const size_t length = text::CharLength(text, at);
    const char c = text[at];
    if (length == 2 || !IsRubyMarkup(c)) {
      segment.append(text, at, length);
      fresh = true;
    } else if (fresh) {
      if (c == '^' && at == 0)
        caretFirst = true;
      else if (c == '^')
        write(emitted ? sj(u8"連結") : "");
      else if (c == '[')
        write(std::exchange(caretFirst, false) ? "" : sj(u8"連結"));
      else
        write(sj(u8"ルビ"));
      emitted = true;
      fresh = false;
    }
    at += length;
  }
  write(emitted ? sj(u8"連結") : "");
  return lines;
}

// A text line of a few bytes can make a hundred segment lines, so the
// segments are held only while their slide lines could still fit the roll.
int TF_slide_editer::CaretToSlide() {
  const std::vector<std::string>& caret = RichEdit3->Lines().Lines();
  std::vector<std::string> converted;
  size_t pageLines = 0;
  bool fits = true;
  for (size_t i = 0; i < caret.size() && fits; ++i) {
    const SlideFields fields = SplitSlideFields(caret[i]);
    ReportExtraCommas(fields, sj(u8"この行はカンマが多すぎる!"));
    if (fields[1] == sj(u8"ルビ")) {
      converted.push_back(caret[i]);
    } else if (fields[0] == "/") {
      std::string title = PageTitle(caret, i);
      if (CheckBox14->Checked()) title = StripRubyMarkup(title);
      converted.push_back("/," + fields[1] + "," + title);
      ++pageLines;
    } else if (!IsSetAside(fields[0])) {
      for (std::string& segment : SegmentLines(fields[0], fields[1])) converted.push_back(std::move(segment));
    }
    fits = converted.size() - pageLines <= kMostSlideLines;
  }
  RichEdit1->Lines().Clear();
  if (fits) {
    RichEdit3->Lines().Assign(std::move(converted));
    TextToSlide();
  } else {
    RefuseLargeRoll();
  }
  RichEdit3->Lines().Clear();
  return 0;
}

// A comma cannot be the second byte of a double-byte character.
std::string TF_slide_editer::StripRubyMarkup(const std::string& text) {
  return RemoveCaretRuby(text.substr(0, text.find(',')));
}

void TF_slide_editer::ConvertCaretTextAndShow() {
  CaretToSlide();
  PageStartLine = PageEndLine = 0;
  Label2->SetCaption("0");
  Edit1->SetText("1");
  ShowFirstPage();
  RenderCurrentPage();
}

void TF_slide_editer::Button34Click(forms::Component*) {
  PostTextImportNotice();
  if (!AskForTextRollFile(*OpenDialog1)) return;
  const std::string& fileName = OpenDialog1->FileName;
  ReadSlideTextFileOffLoop(*this, fileName, SettingLines::Apart,
                           [this, fileName](SlideTextFile&& file) { ImportTextRoll(fileName, std::move(file)); });
}

void TF_slide_editer::ImportTextRoll(const std::string& fileName, SlideTextFile&& file) {
  Label19->SetCaption(SlideFileLastPart(fileName));
  RichEdit1->Lines().Clear();
  PostLargeTextNotice(file.Bytes);
  Memo1->TakeLines(std::move(file.Settings));
  RichEdit3->TakeLines(std::move(file.Lines));
  if (CheckBox9->Checked()) {
    ReadCaretFormatFile();
    LoadHeaderKeepingTitle(Edit22->Text());
    LoadLineKeepingText(Edit23->Text());
    MarkAndApply();
  }
  // Cleared only now: on the format tab the refresh above stores the page
  // being edited into the working roll.
  RichEdit2->Lines().Clear();
  TextToSlide();
  ShowImportedRoll();
}

void TF_slide_editer::Button36Click(forms::Component*) {
  PostRecordImportNotice();
  if (!AskForTextRollFile(*OpenDialog1)) return;
  const std::string& fileName = OpenDialog1->FileName;
  ReadSlideTextFileOffLoop(*this, fileName, SettingLines::InPlace,
                           [this, fileName](SlideTextFile&& file) { ImportInputRecord(fileName, std::move(file)); });
}

void TF_slide_editer::ImportInputRecord(const std::string& fileName, SlideTextFile&& file) {
  RichEdit1->Lines().Clear();
  RichEdit2->Lines().Clear();
  RichEdit3->TakeLines(std::move(file.Lines));
  PostLargeTextNotice(file.Bytes);
  Label70->SetCaption(SlideFileLastPart(fileName));
  std::vector<std::string> roll;
  if (ImportTimedInputRecord(RichEdit3->Lines().Lines(), roll) == 0) RichEdit2->Lines().Assign(std::move(roll));
  ShowImportedRoll();
}

// The contents list takes the place of the conversion input.
void TF_slide_editer::ShowImportedRoll() {
  RichEdit3->Lines().Clear();
  PageStartLine = PageEndLine = 0;
  Label2->SetCaption("0");
  Edit1->SetText("1");
  ShowNextPage();
  RenderCurrentPage();
  BuildSlideContents();
  SelectContentsLine(0, 0);
}
