// The caret text's page model: the working text (RichEdit7), one contents
// entry per page (RichEdit8) and the current page in the edit frame
// (RichEdit4) under its separator line (Edit52).
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "main_window/rich_text_tools.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "slide_editor/slide_editer.h"

namespace {

constexpr size_t kTitleFieldBytes = 255;
constexpr size_t kContentsTitleBytes = 100;

// The text before a line's first comma, as the title builder's field holds it.
std::string_view ContentsTitlePart(const std::string& line) {
  return text::CutBytes(std::string_view(line).substr(0, line.find(',')), kTitleFieldBytes);
}

std::optional<int> EntryField(const std::string& entry, int field) {
  size_t start = 0;
  for (int i = 0; i < field; ++i) {
    const size_t comma = entry.find(',', start);
    if (comma == std::string::npos) return std::nullopt;
    start = comma + 1;
  }
  return text::ParseInt(std::string_view(entry).substr(start, entry.find(',', start) - start));
}

}  // namespace

bool TF_slide_editer::EmptyLinesSeparatePages() const { return RadioButton66->Checked() && !RadioButton65->Checked(); }

bool TF_slide_editer::IsCaretSeparator(const std::string& line) const {
  return EmptyLinesSeparatePages() ? line.empty() : line.starts_with('/');
}

bool TF_slide_editer::CaretPagesFit(const std::vector<std::string>& lines, const std::string& fileName) const {
  size_t pages = 0;
  for (const std::string& line : lines)
    if (IsCaretSeparator(line) && ++pages > kMostCaretPages) {
      talk2e->PostMessageLog(sj(u8"ページが多すぎるので読み込みません（") + std::to_string(kMostCaretPages) +
                             sj(u8"ページまで）：") + fileName);
      return false;
    }
  return true;
}

// One pass: a page's title is gathered while its lines go by, and its entry
// written when the next page (or the end) begins.
void TF_slide_editer::BuildCaretContents() {
  const std::vector<std::string>& lines = RichEdit7->Lines().Lines();
  std::vector<std::string> entries;
  int page = 0;
  int separator = -1;
  std::string title;
  auto addEntry = [&] {
    if (separator < 0) return;
    std::string cut(text::CutBytes(title, kContentsTitleBytes));
    if (CheckBox13->Checked()) cut = RemoveCaretRuby(cut);
    entries.push_back(std::to_string(separator) + "," + std::to_string(page) + "," + cut);
  };
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    if (IsCaretSeparator(lines[i])) {
      addEntry();
      ++page;
      separator = i;
      title.clear();
    } else if (separator >= 0 && title.size() <= kContentsTitleBytes) {
      title += ContentsTitlePart(lines[i]);
    }
  }
  addEntry();
  entries.push_back(std::to_string(lines.size()) + sj(u8",●前ロール最後●"));
  text::Strings& list = RichEdit8->Lines();
  list.BeginUpdate();
  for (std::string& entry : entries) list.Add(std::move(entry));
  list.EndUpdate();
}

// Brackets and what stands between them go; their double-byte characters go
// whole, since a second byte may have the code of "]". A reading left open
// ends with its line.
std::string TF_slide_editer::RemoveCaretRuby(const std::string& text) {
  bool reading = false;
  std::string out;
  for (size_t at = 0; at < text.size();) {
    const size_t length = text::CharLength(text, at);
    const char c = text[at];
    if (length == 1 && c == '[')
      reading = true;
    else if (length == 1 && c == ']')
      reading = false;
    else if (!reading && !(length == 1 && c == '^'))
      out.append(text, at, length);
    at += length;
  }
  return out;
}

int TF_slide_editer::LoadCaretPage(int entry) {
  const text::Strings& entries = RichEdit8->Lines();
  if (entry < 0 || entry >= entries.Count() - 1) return 1;
  const std::optional<int> first = EntryField(entries[entry], 0);
  const std::optional<int> number = EntryField(entries[entry], 1);
  const std::optional<int> end = EntryField(entries[entry + 1], 0);
  const std::vector<std::string>& lines = RichEdit7->Lines().Lines();
  if (!first || !number || !end || *first < 0 || *first >= *end || *end > static_cast<int>(lines.size())) return 1;
  const bool active = EditFrameActive;
  EditFrameActive = false;
  Edit52->SetText(lines[*first]);
  RichEdit4->Lines().Assign({lines.begin() + *first + 1, lines.begin() + *end});
  EditFrameActive = active;
  CaretPageFirst = *first;
  CaretPageEnd = *end;
  CaretPageNumber = *number;
  return 0;
}

int TF_slide_editer::ContentsCursorEntry() const { return RichEdit8->LineFromChar(RichEdit8->SelStart()); }

void TF_slide_editer::SelectContentsEntry(int entry) { rich_text::SelectLine(*RichEdit8, entry); }

int TF_slide_editer::MoveContentsCursorUp() {
  const int entry = ContentsCursorEntry();
  if (entry <= 0) {
    RichEdit8->SetSelStart(0);
    return 1;
  }
  RichEdit8->SetSelStart(RichEdit8->LineIndex(entry - 1));
  RichEdit8->LineScroll(-1);
  return 0;
}

void TF_slide_editer::LoadPageAtContentsCursor() {
  const int entry = ContentsCursorEntry();
  SelectContentsEntry(entry);
  LoadCaretPage(entry);
  FrameLineCountAtLoad = RichEdit4->Lines().Count();
}

void TF_slide_editer::MoveContentsCursorDown() {
  const int entry = std::min(ContentsCursorEntry() + 1, RichEdit8->Lines().Count() - 1);
  SelectContentsEntry(entry);
  RichEdit8->LineScroll(1);
  LoadCaretPage(entry);
  FrameLineCountAtLoad = RichEdit4->Lines().Count();
}

void TF_slide_editer::StoreCaretPage() { StoreCaretPageUnder(Edit52->Text()); }

void TF_slide_editer::StoreCaretPageJoined() {
  StoreCaretPageUnder(sj(u8"<--以下が結合したページ-->") + Edit52->Text());
}

// The page window's lines replaced by the separator line and the frame's
// lines; nothing while no page is loaded.
void TF_slide_editer::StoreCaretPageUnder(const std::string& separator) {
  if (!CaretPageLoaded()) return;
  text::Strings& lines = RichEdit7->Lines();
  const int first = std::min(CaretPageFirst, lines.Count());
  const int end = std::clamp(CaretPageEnd, first, lines.Count());
  std::vector<std::string> page;
  page.reserve(static_cast<size_t>(RichEdit4->Lines().Count()) + 1);
  page.push_back(separator);
  for (const std::string& line : RichEdit4->Lines().Lines()) page.push_back(line);
  CaretPageEnd = first + static_cast<int>(page.size());
  lines.ReplaceShown(first, end - first, std::move(page));
}

void TF_slide_editer::ForgetCaretPage() {
  const bool active = EditFrameActive;
  EditFrameActive = false;
  RichEdit4->Lines().Clear();
  EditFrameActive = active;
  Edit52->SetText("");
  CaretPageFirst = CaretPageEnd = -1;
  CaretPageNumber = 0;
  FrameLineCountAtLoad = 0;
}

int TF_slide_editer::RebuildCaretContentsKeepingEntry() {
  const int entry = ContentsCursorEntry();
  RichEdit8->Lines().Clear();
  BuildCaretContents();
  SelectContentsEntry(std::min(entry, RichEdit8->Lines().Count() - 1));
  return entry;
}

int TF_slide_editer::SyncCaretPage() {
  if (!CaretTextLoaded) return 1;
  const std::vector<std::string>& frame = RichEdit4->Lines().Lines();
  const bool split = std::find(frame.begin(), frame.end(), "/") != frame.end();
  const int linesBefore = RichEdit7->Lines().Count();
  StoreCaretPage();
  // A write-back that moved the lines after the page (the first one after
  // "ﾛｰﾙ初期化" puts the page into an empty text) leaves the entries' line
  // indexes behind.
  if (split || RichEdit4->Lines().Count() != FrameLineCountAtLoad || RichEdit7->Lines().Count() != linesBefore) {
    const int caret = RichEdit4->SelStart();
    RichEdit8->SetFocus();
    LoadCaretPage(RebuildCaretContentsKeepingEntry());
    RichEdit4->SetFocus();
    RichEdit4->SetSelStart(std::min(caret, RichEdit4->TextLength()));
    FrameLineCountAtLoad = RichEdit4->Lines().Count();
  }
  ShowCaretPageNumber();
  RichEdit4->SetFocus();
  return 0;
}

void TF_slide_editer::PreviewCaretPage() {
  RichEdit1->Lines().Clear();
  RichEdit2->Lines().Clear();
  // With no page loaded an empty page is drawn: a deleted page leaves the preview too.
  const std::string separator = CaretPageLoaded() ? Edit52->Text() : Edit19->Text();
  std::vector<std::string> input{separator};
  if (CaretPageLoaded())
    for (const std::string& line : RichEdit4->Lines().Lines())
      if (!line.starts_with("<-") && !line.starts_with("$")) input.push_back(line);
  input.push_back(separator);
  RichEdit3->Lines().Assign(std::move(input));
  ConvertCaretTextAndShow();
}
