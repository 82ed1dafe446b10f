// The note of the log viewer: its formatting keys, the jump back to a quoted
// display line, the block caret, its font and background, saving and loading.
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include "base/capped_lines.h"
#include "base/file_names.h"
#include "base/file_read_notice.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/text/cp932.h"
#include "platform/text/file_read.h"
#include "platform/text/numbers.h"
#include "platform/text/rtf.h"
#include "web_and_logs/log_viewer1.h"

namespace {

constexpr int kCaretTimerMs = 500;
constexpr int kCaretTimerIdleMs = 1000;
// Longer runs of digits are no line number: ParseDigits then finds no int.
constexpr size_t kMaxReferenceDigits = 10;
// Each line of a note costs the editor far more than its bytes: a file of
// more lines than a session's note ever has is refused before the editor takes it.
constexpr int kMaxNoteLines = 100000;

// A note file as read off the loop: refused by its size or for its lines,
// unreadable, or its lines (plain, for an editor of plain text) or rich
// document, made ready there for the editor to take over.
struct NoteRead {
  text::FileRead Size;
  bool TooLong = false;
  std::optional<text::Strings> Plain;
  std::optional<forms::RichEdit::PreparedDocument> Rich;
};

NoteRead ReadNote(const std::string& fileName, bool plain) {
  NoteRead read;
  std::string bytes;
  read.Size = text::ReadFileWithin(fileName, kMaxPickedFileBytes, bytes);
  if (!read.Size) return read;
  // Lines are counted by the file's line breaks, a rich note's too.
  read.TooLong = KeepFirstLines(bytes, kMaxNoteLines).LeftOut;
  if (read.TooLong) return read;
  if (plain) {
    read.Plain.emplace().SetText(bytes);
    read.Plain->IndexLineStarts();
    return read;
  }
  // Rich text ends its paragraphs without line breaks of the file.
  std::optional<rtf::Document> note = rtf::LoadNoteBytes(bytes, kMaxNoteLines);
  bytes.clear();
  bytes.shrink_to_fit();
  read.TooLong = !note;
  if (note) read.Rich = forms::RichEdit::Prepare(std::move(*note));
  return read;
}

// Shows a note file read off the loop, or says why it is not shown.
void ShowNoteRead(TFlog_viewer1& viewer, const std::string& fileName, NoteRead& read) {
  if (read.Size.TooLarge()) {
    talk2e->PostMessageLog(FileTooLargeNotice(fileName, read.Size, u8"ノート"));
    return;
  }
  if (read.TooLong) {
    talk2e->PostMessageLog(sj(u8"ノートが長すぎるので読み込みません（") + std::to_string(kMaxNoteLines) +
                           sj(u8"行まで）：") + fileName);
    return;
  }
  if (!read.Plain && !read.Rich) {
    talk2e->PostMessageLog(sj(u8"ノートを読み込めませんでした：") + fileName);
    return;
  }
  if (read.Plain)
    viewer.RichEdit8->TakeLines(std::move(*read.Plain));
  else
    viewer.RichEdit8->LoadRichDocument(std::move(*read.Rich));
  viewer.Label28->SetCaption(BareName(fileName));
}

const std::string kOpenBracket = sj(u8"【");
const std::string kCloseBracket = sj(u8"】");
const std::string kNoteFilter = sj(u8"ノート(*.doc)|*.doc|全てのファイル(*.*)|*.*");
const std::string kNoteFileName = sj(u8"PCテイクノート.doc");

// Byte offset of the first whole character "】" after the opening bracket, or npos.
size_t CloseBracketIn(const std::string& line) {
  for (size_t at = kOpenBracket.size(); at < line.size(); at += text::CharLength(line, at))
    if (line.compare(at, kCloseBracket.size(), kCloseBracket) == 0) return at;
  return std::string::npos;
}

}  // namespace

void TFlog_viewer1::ShowNoteCaret() {
  const int height = std::abs(RichEdit8->Font().Height());
  RichEdit8->SetCaretShape({height, height});
}

void TFlog_viewer1::ApplyNoteFormat() {
  const std::array<forms::RadioButton*, 3> colours = {RadioButton4, RadioButton5, RadioButton6};
  for (size_t k = 0; k < colours.size(); ++k)
    if (colours[k]->Checked()) RichEdit8->SetSelColor(talk2e->UserColours[k]);
  RichEdit8->SetSelStyle(gfx::fsBold, CheckBox4->Checked());
  RichEdit8->SetSelStyle(gfx::fsItalic, CheckBox5->Checked());
  RichEdit8->SetSelStyle(gfx::fsUnderline, CheckBox6->Checked());
  if (RadioButton9->Checked()) RichEdit8->SetParagraphAlignment(forms::RichEdit::Alignment::Left);
  if (RadioButton10->Checked()) RichEdit8->SetParagraphAlignment(forms::RichEdit::Alignment::Center);
  if (RadioButton11->Checked()) RichEdit8->SetParagraphAlignment(forms::RichEdit::Alignment::Right);
  RichEdit8->SetSelStart(RichEdit8->SelStart() + RichEdit8->SelLength());
}

void TFlog_viewer1::RestoreNoteFormat() { RichEdit8->RestoreSelFormat(); }

void TFlog_viewer1::ApplyNoteFont(const gfx::Font& font) {
  const int caret = RichEdit8->SelStart();
  const gfx::Font was = RichEdit8->Font();
  RichEdit8->SelectAll();
  if (font.Color != was.Color) RichEdit8->SetSelColor(font.Color);
  if (font.Size != was.Size) RichEdit8->SetSelSize(font.Size);
  for (const gfx::FontStyle style : {gfx::fsBold, gfx::fsItalic, gfx::fsUnderline})
    if ((font.Style & style) != (was.Style & style)) RichEdit8->SetSelStyle(style, (font.Style & style) != 0);
  if (font.Name != was.Name) RichEdit8->SetSelFontName(font.Name);
  RichEdit8->SetSelStart(caret);
  RichEdit8->SetFont(font);
}

// F1 brings the stopped display back to the line a reference names.
void TFlog_viewer1::RichEdit8KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState Shift) {
  if (Key == forms::vk::F2 && !(Shift & forms::ssShift)) ApplyNoteFormat();
  if (Key == forms::vk::Escape) RestoreNoteFormat();
  if (Key != forms::vk::F1 || !talk2e->CheckBox81->Checked()) return;
  RichEdit8->SetFocus();
  RichEdit8->ScrollCaret();
  const int line = RichEdit8->LineFromChar(RichEdit8->SelStart());
  const int lineStart = RichEdit8->LineIndex(line);
  RichEdit8->SetSelStart(lineStart);
  const std::string text = line < RichEdit8->Lines().Count() ? RichEdit8->Lines()[line] : std::string();
  const size_t close = text.starts_with(kOpenBracket) ? CloseBracketIn(text) : std::string::npos;
  if (close == std::string::npos) {
    talk2e->PostMessageLog(sj(u8"「【】」で囲まれた行数がありません。"));
    return;
  }
  const std::string number = text.substr(kOpenBracket.size(), close - kOpenBracket.size());
  RichEdit8->SetSelStart(lineStart + static_cast<int>(kOpenBracket.size()));
  RichEdit8->SetSelLength(static_cast<int>(number.size()));
  talk2e->CheckBox82->SetChecked(true);
  const std::optional<int> position = text::ParseDigits(number, kMaxReferenceDigits);
  if (!position) {
    talk2e->PostMessageLog(sj(u8"「【】」内が行数(半角数字)ではありません。"));
    return;
  }
  talk2e->Edit26->SetText(std::to_string(*position));
}

void TFlog_viewer1::RichEdit8SelectionChange(forms::Component*) { ShowNoteCaret(); }

void TFlog_viewer1::RichEdit8Click(forms::Component*) { ShowNoteCaret(); }

void TFlog_viewer1::RichEdit8MouseWheel(forms::Component*, forms::ShiftState, int, int, bool&) {
  if (Timer3->Interval() == 0) Timer3->SetInterval(kCaretTimerIdleMs);
}

void TFlog_viewer1::RichEdit8MouseMove(forms::Component*, forms::ShiftState, int, int) {
  if (Timer3->Interval() == 0) Timer3->SetInterval(kCaretTimerIdleMs);
}

void TFlog_viewer1::NoteWindowProc(forms::Component*) { Timer3->SetInterval(kCaretTimerMs); }

void TFlog_viewer1::FormActivate(forms::Component*) { Timer3->SetInterval(kCaretTimerMs); }

void TFlog_viewer1::Timer3Timer(forms::Component*) {
  if (!talk2e->StartupComplete || !RichEdit8->Focused()) return;
  ShowNoteCaret();
  Timer3->SetInterval(0);
}

void TFlog_viewer1::Button15Click(forms::Component*) {
  if (FontDialog1->Execute()) ApplyNoteFont(FontDialog1->Font);
  RichEdit8->SetFocus();
}

void TFlog_viewer1::Button16Click(forms::Component*) {
  if (ColorDialog1->Execute()) RichEdit8->SetColor(ColorDialog1->SelColor);
  RichEdit8->SetFocus();
}

void TFlog_viewer1::Button17Click(forms::Component*) {
  SaveDialog1->DefaultExt = "doc";
  SaveDialog1->FileName = kNoteFileName;
  SaveDialog1->Filter = kNoteFilter;
  if (!SaveDialog1->Execute()) return;
  const std::string fileName = SaveDialog1->FileName;
  if (talk2e->SaveRichFile(*RichEdit8, fileName)) Label27->SetCaption(BareName(fileName));
  RichEdit8->SetFocus();
}

// The note file is read and parsed off the loop; the note keeps what it
// holds until then.
void TFlog_viewer1::Button18Click(forms::Component*) {
  OpenDialog1->DefaultExt = "txt";
  OpenDialog1->FileName = kNoteFileName;
  OpenDialog1->Filter = kNoteFilter;
  if (OpenDialog1->Execute()) {
    Button18->SetEnabled(false);
    NoteReading.Start([this, fileName = OpenDialog1->FileName,
                       plain = RichEdit8->PlainText()]() -> evloop::Worker::HandOver {
      auto read = std::make_shared<NoteRead>(ReadNote(fileName, plain));
      return [this, fileName, read] {
        Button18->SetEnabled(true);
        ShowNoteRead(*this, fileName, *read);
      };
    });
  }
  RichEdit8->SetFocus();
}

void TFlog_viewer1::Button19Click(forms::Component*) {
  RichEdit8->SetText("");
  if (Visible()) RichEdit8->SetFocus();
}

void TFlog_viewer1::NoteOptionClick(forms::Component* Sender) {
  if (auto* choice = dynamic_cast<forms::RadioButton*>(Sender)) choice->SetTabStop(false);
  if (Visible()) RichEdit8->SetFocus();
}
