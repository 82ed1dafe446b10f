// Loading and saving ".sl1" rolls, and the window's creation values.
#include <optional>

#include "base/capped_lines.h"
#include "base/file_names.h"
#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/forms/busy_cursor.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "slide_player/slide_mae_9s.h"
#include "slide_player/slide_roll_files.h"
#include "slide_player/slide_setting_lines.h"

namespace {

// What the roll control holds, a line break counting as one character.
// Far enough above the capacity for a roll of double-byte characters and CR LF
// line breaks; a larger file is refused before it is read.
constexpr size_t kMaxRollFileBytes = 4u << 20;

// The file's lines, and its bytes, when it is no larger than limit bytes nor
// longer than the slide files' line count; why it was not read goes to the
// message log otherwise (tooLarge for a file of too many lines).
std::optional<size_t> ReadRollLinesWithin(const std::string& fileName, size_t limit, const char8_t* what,
                                          const std::string& tooLarge, text::Strings& lines) {
  if (RefusedBySize(fileName, limit, what)) return std::nullopt;
  const std::optional<CappedLoad> load = LoadCappedLines(lines, fileName, limit, kMaxSlideFileLines);
  if (!load) {
    talk2e->PostMessageLog(sj(u8"前ロールを読み込めませんでした：") + fileName);
    return std::nullopt;
  }
  if (load->LeftOut) {
    talk2e->PostMessageLog(tooLarge);
    return std::nullopt;
  }
  return load->KeptBytes;
}

// A roll file that the pre-roll window takes: one that begins with a page header.
bool ReadRollFile(const std::string& fileName, text::Strings& lines, size_t& bytes) {
  if (!ReadSlideRollFile(fileName, 0, lines, bytes)) return false;
  if (lines.Count() == 0 || !SlideEngine::IsPageHeader(lines[0])) {
    talk2e->PostMessageLog(sj(u8"前ロールの１行目がページ指示（「-」で始まる行）ではないので読み込みません：") + fileName);
    return false;
  }
  return true;
}

}  // namespace

bool ReadSlideRollFile(const std::string& fileName, size_t keptChars, text::Strings& lines, size_t& bytes) {
  const std::string tooLarge = sj(u8"前ロールが大きすぎるので読み込みません（６５５３６０文字まで）：") + fileName;
  const std::optional<size_t> read = ReadRollLinesWithin(fileName, kMaxRollFileBytes, u8"前ロール", tooLarge, lines);
  if (!read) return false;
  if (keptChars + lines.Chars() + static_cast<size_t>(lines.Count()) > SlideEngine::kRollCapacityChars) {
    talk2e->PostMessageLog(tooLarge);
    return false;
  }
  bytes = *read;
  return true;
}

void TF_slide_mae_9s::FormCreate(forms::Component*) {
  SetBounds(talk2e->Left(), talk2e->Top(), 640, 460);
  LineState = SlideLineState{};
  PageControl1->SetActivePage(TabSheet2);
  TabWalkStep = PageStartLine = PageEndLine = 0;
  PendingEdit = false;

  Edit22->SetText(",,,,,,,,,,,0,0,,,,");
  Edit19->SetText("");
  StartWithBlankPage();
}

void TF_slide_mae_9s::ReportLargeRoll(size_t bytes) { PostLargeRollNotice(sj(u8"読み込んだ前ロールは"), bytes); }

// A file that cannot be used leaves the roll, the page and the contents list as they were.
void TF_slide_mae_9s::Button3Click(forms::Component*) {
  forms::OpenDialog& dialog = *talk2e->OpenDialog1;
  if (!AskForRollFile(dialog)) return;
  const forms::BusyCursor loading;
  text::Strings loaded;
  size_t bytes = 0;
  if (!ReadRollFile(dialog.FileName, loaded, bytes)) return;
  ReportLargeRoll(bytes);
  Label1->SetCaption(BareName(dialog.FileName));
  TakeNewRoll(loaded.Lines());
}

void TF_slide_mae_9s::TakeNewRoll(std::vector<std::string> roll) {
  PageControl1->SetActivePage(TabSheet2);
  RichEdit1->Lines().Clear();
  RichEdit2->Lines().Assign(std::move(roll));
  PageStartLine = PageEndLine = 0;
  Label2->SetCaption("0");
  Edit1->SetText("1");
  ShowNextPage();
  RenderCurrentPage();
  BuildSlideContents();
  RichEdit3->SetFocus();
  RichEdit3->SetSelStart(0);
  RichEdit3->SetSelLength(static_cast<int>(RichEdit3->Lines()[0].size()) + 2);
}

void TF_slide_mae_9s::Button4Click(forms::Component*) {
  forms::SaveDialog& dialog = *talk2e->SaveDialog1;
  if (!AskForRollFile(dialog)) return;
  ComposeHeaderFromEditor();
  ComposeLineFromEditor();
  StoreCurrentPage();
  if (!talk2e->SaveRichFile(*RichEdit2, dialog.FileName)) return;
  Label1->SetCaption(BareName(dialog.FileName));
  PageControl1->SetActivePage(TabSheet2);
  BuildSlideContents();
  RichEdit3->SetFocus();
}
