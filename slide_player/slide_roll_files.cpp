// Loading and saving ".sl1" rolls, and the window's creation values.
#include <memory>

#include "base/file_names.h"
#include "base/file_read_notice.h"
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
constexpr PickedFileLimits kRollFileLimits{kMaxRollFileBytes, kMaxSlideFileLines};

// On the loop: the notices of a roll file's read; whether its lines make a
// roll that fits beside keptChars characters.
bool ReportedRollFile(const std::string& fileName, const CappedRead& read, const text::Strings& lines,
                      size_t keptChars) {
  if (read.Size.TooLarge()) {
    talk2e->PostMessageLog(FileTooLargeNotice(fileName, read.Size, u8"前ロール"));
    return false;
  }
  if (!read.Load) {
    talk2e->PostMessageLog(sj(u8"前ロールを読み込めませんでした：") + fileName);
    return false;
  }
  if (read.Load->LeftOut ||
      keptChars + lines.Chars() + static_cast<size_t>(lines.Count()) > SlideEngine::kRollCapacityChars) {
    talk2e->PostMessageLog(sj(u8"前ロールが大きすぎるので読み込みません（６５５３６０文字まで）：") + fileName);
    return false;
  }
  return true;
}

// A roll file that the pre-roll window takes: one that begins with a page header.
bool BeginsWithPageHeader(const std::string& fileName, const text::Strings& lines) {
  if (lines.Count() > 0 && SlideEngine::IsPageHeader(lines[0])) return true;
  talk2e->PostMessageLog(sj(u8"前ロールの１行目がページ指示（「-」で始まる行）ではないので読み込みません：") + fileName);
  return false;
}

}  // namespace

bool ReadSlideRollFileOffLoop(forms::Component& owner, const std::string& fileName, SlideFileShown shown,
                              std::function<void()> notRead, std::function<size_t()> keptChars) {
  return ReadSlideFileOffLoop(
      owner, fileName, kRollFileLimits, SettingLines::InPlace,
      [keptChars = std::move(keptChars)](const std::string& name, const CappedRead& read,
                                         const SlideTextFile& file) {
        return ReportedRollFile(name, read, file.Lines, keptChars ? keptChars() : 0);
      },
      std::move(shown), std::move(notRead));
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
  const std::string fileName = dialog.FileName;
  // The hourglass from the pick until the roll is taken or refused.
  auto loading = std::make_shared<forms::BusyCursor>();
  ReadSlideRollFileOffLoop(*this, fileName, [this, fileName, loading](SlideTextFile&& file) {
    if (!BeginsWithPageHeader(fileName, file.Lines)) return;
    ReportLargeRoll(file.Bytes);
    Label1->SetCaption(BareName(fileName));
    TakeNewRoll(std::move(file.Lines));
  });
}

void TF_slide_mae_9s::TakeNewRoll(std::vector<std::string> roll) {
  text::Strings lines;
  lines.Assign(std::move(roll));
  TakeNewRoll(std::move(lines));
}

void TF_slide_mae_9s::TakeNewRoll(text::Strings&& roll) {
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
