// The fixed-form page roll: its files and the page operations.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/capped_lines.h"
#include "base/file_names.h"
#include "base/file_read_notice.h"
#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "main_window/display_scroll_mute.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "main_window/window_restore.h"
#include "platform/loop/worker.h"
#include "platform/text/cp932.h"
#include "platform/text/file_read.h"
#include "slide_player/slide_roll_files.h"
#include "slide_player/slide_setting_lines.h"

namespace {

// A fixed-form roll file as read on a worker: its size against the limit
// and, when not too large, its lines as far as they were kept.
struct FixedRollRead {
  CappedRead Read;
  text::Strings Lines;
};

FixedRollRead ReadFixedRollLines(const std::string& fileName) {
  FixedRollRead read;
  read.Read = ReadPickedFile(fileName, read.Lines, {kMaxFixedRollFileBytes, kMaxFixedRollLines});
  read.Lines.IndexLineStarts();
  return read;
}

// The limit of a fixed-form roll that a roll of these file bytes and lines
// passes, in the words of a notice; nothing within both.
std::optional<std::string> PassedRollLimit(size_t bytes, int64_t lines) {
  if (lines > kMaxFixedRollLines) return std::to_string(kMaxFixedRollLines) + sj(u8"行");
  if (bytes > kMaxFixedRollFileBytes) return sj(u8"８ＭＢ");
  return std::nullopt;
}

std::optional<std::string> PassedRollLimit(const text::Strings& roll) {
  return PassedRollLimit(RollFileBytes(roll), roll.Count());
}

// On the loop: whether the read gave a roll within the limit, measured as it
// would be saved (a file without CR LF takes more bytes once saved again);
// the notice of why not otherwise.
bool FixedRollReadUsable(const std::string& fileName, const FixedRollRead& read) {
  const char8_t* what = u8"定型スライド前ロール";
  if (!read.Read.Load) {
    talk2e->PostMessageLog(
        FileNotReadNotice(fileName, read.Read.Size, sj(u8"前ロールを読み込めませんでした：") + fileName, what));
    return false;
  }
  // A file that went on past what was kept passed the limit that stopped the read.
  const CappedLoad& load = *read.Read.Load;
  const bool pastLines = load.LeftOut && load.KeptLines >= kMaxFixedRollLines;
  const bool pastBytes = load.LeftOut && !pastLines;
  const size_t bytes = pastBytes ? kMaxFixedRollFileBytes + 1 : RollFileBytes(read.Lines);
  if (const std::optional<std::string> passed = PassedRollLimit(bytes, read.Lines.Count() + (pastLines ? 1 : 0))) {
    talk2e->PostMessageLog(sj(what) + sj(u8"が大きすぎるので読み込みません（") + *passed + sj(u8"まで）：") +
                           fileName);
    return false;
  }
  return true;
}

}  // namespace

void TFtabletennis1::FormCreate(forms::Component*) {
  LinesPerPage = 31;
  CurrentPageIndex = 0;
  Memo1->Lines().Clear();
  Memo2->Lines().Clear();
  Memo4->Lines().Clear();
  ShowPageLabel();
  DisplayScrollMuted() = false;  // routing starts off
  talk2e->OnLineShown = [this](const std::string& line) {
    if (CheckBox4->Checked()) RouteInputToFrame(line);
  };
}

void TFtabletennis1::FormResize(forms::Component*) { RestoreWhenMinimised(*this); }

namespace {

template <class Dialog>
bool AskForFixedRollFile(Dialog& dialog) {
  return forms::OfferFile(dialog, "sl1", sj(u8"定型スライド前ロール.sl1"),
                          sj(u8"定型スライド(*.sl1)|*.sl1|全てのファイル(*.*)|*.*"));
}

// Names the limit that a step would take the roll past.
void PostRollLimitNotice(const std::string& passed, const char8_t* refusal) {
  talk2e->PostMessageLog(sj(u8"定型スライド前ロールは") + passed + sj(u8"までです。") + sj(refusal));
}

size_t LinesBytes(const std::vector<std::string>& lines) {
  size_t bytes = 0;
  for (const std::string& line : lines) bytes += line.size() + 2;
  return bytes;
}

}  // namespace

int TFtabletennis1::PageCount() const { return Memo2->Lines().Count() / LinesPerPage; }

bool TFtabletennis1::RollHasPage(int64_t page) const {
  return page >= 1 && page <= PageCount();
}

std::vector<std::string> TFtabletennis1::RollPageLines(int index) const {
  const text::Strings& roll = Memo2->Lines();
  std::vector<std::string> page(static_cast<size_t>(LinesPerPage));
  for (int i = 0; i < LinesPerPage; ++i) {
    const int line = index * LinesPerPage + i;
    if (line < roll.Count()) page[static_cast<size_t>(i)] = roll[line];
  }
  return page;
}

void TFtabletennis1::InsertRollLines(int at, const std::vector<std::string>& lines) {
  std::vector<std::string> roll = Memo2->Lines().Lines();
  roll.insert(roll.begin() + std::clamp(at, 0, static_cast<int>(roll.size())), lines.begin(), lines.end());
  Memo2->Lines().Assign(std::move(roll));
}

void TFtabletennis1::AppendRollPages(const std::vector<std::string>& lines) {
  // Lines after the last whole page belong to no page; new pages go in
  // front of them so that they stay whole pages.
  InsertRollLines(PageCount() * LinesPerPage, lines);
}

void TFtabletennis1::ShowRollPage(int index) {
  CurrentPageIndex = index;
  Memo1->Lines().Assign(RollPageLines(index));
  LoadFixedPage();
}

void TFtabletennis1::ShowFirstPageOfNewRoll() {
  ShowRollPage(0);
  // The frames now show the new page 1: the switch to it must not store
  // them back over what the roll holds.
  StoreOnPageSwitch = false;
  Edit2->SetText("1");
  StoreOnPageSwitch = true;
  ShowPageLabel();
}

bool TFtabletennis1::RollTakes(const std::vector<std::string>& lines) const {
  const text::Strings& roll = Memo2->Lines();
  const std::optional<std::string> passed = PassedRollLimit(RollFileBytes(roll) + LinesBytes(lines),
                                                            int64_t{roll.Count()} + static_cast<int64_t>(lines.size()));
  if (!passed) return true;
  PostRollLimitNotice(*passed, u8"ページを追加しません。");
  return false;
}

void TFtabletennis1::ShowPageLabel() {
  Label2->SetCaption(Edit2->Text() + "/" + std::to_string(PageCount()));
  // What is typed into a frame reaches the roll only through the page in the
  // page buffer: without one the frames take no typing.
  const bool pageBehindFrames = PageInBuffer();
  for (forms::Edit* frame : FrameEdits) frame->SetReadOnly(!pageBehindFrames);
}

bool TFtabletennis1::PageInBuffer() const {
  return Memo1->Lines().Count() == LinesPerPage && RollHasPage(CurrentPageIndex + 1);
}

void TFtabletennis1::AddPageFromTemplate() {
  StoreFixedPage();
  if (!RollTakes(Memo3->Lines().Lines())) return;
  Memo1->Lines().Assign(Memo3->Lines());
  AppendRollPages(Memo3->Lines().Lines());
  Edit2->SetText(std::to_string(PageCount()));
  ShowPageLabel();
}

void TFtabletennis1::StoreFixedPage() {
  if (!PageInBuffer()) return;
  ComposeFixedPage();
  PutPageIntoRoll();
}

void TFtabletennis1::PutPageIntoRoll() {
  text::Strings& roll = Memo2->Lines();
  roll.BeginUpdate();
  for (int i = 0; i < LinesPerPage; ++i) roll.Put(CurrentPageIndex * LinesPerPage + i, Memo1->Lines()[i]);
  roll.EndUpdate();
}

// The file is read on a worker into a roll of its own, which the open roll
// takes over once read; a file that cannot be used leaves the open roll and
// its page as they are.
void TFtabletennis1::Button3Click(forms::Component*) {
  if (!AskForFixedRollFile(*talk2e->OpenDialog1)) return;
  const std::string fileName = talk2e->OpenDialog1->FileName;
  ReadPickedFileOffLoop(*this, fileName, [this, fileName] {
    auto read = std::make_shared<FixedRollRead>(ReadFixedRollLines(fileName));
    return evloop::Worker::HandOver([this, fileName, read] {
      if (!FixedRollReadUsable(fileName, *read)) return;
      Label1->SetCaption(BareName(fileName));
      Memo2->Lines().Assign(std::move(read->Lines));
      ShowFirstPageOfNewRoll();
    });
  });
}

void TFtabletennis1::Button6Click(forms::Component*) {
  ComposeFixedPage();
  if (RollHasPage(CurrentPageIndex + 1))
    PutPageIntoRoll();
  else
    Memo2->Lines().Assign(Memo1->Lines().Lines());
  ShowPageLabel();
  // Frame texts stored since the last page was added can take the roll past
  // what a load takes: such a roll stays here, unsaved, until pages go.
  if (const std::optional<std::string> passed = PassedRollLimit(Memo2->Lines())) {
    PostRollLimitNotice(*passed, u8"保存しません。ページを減らしてください。");
    return;
  }
  if (!AskForFixedRollFile(*talk2e->SaveDialog1)) return;
  const std::string fileName = talk2e->SaveDialog1->FileName;
  if (SaveMemoLines(*Memo2, fileName)) Label1->SetCaption(BareName(fileName));
}

void TFtabletennis1::Button7Click(forms::Component*) {
  Label1->SetCaption(sj(u8"初期化"));
  Memo2->Lines().Assign(Memo3->Lines());
  ShowFirstPageOfNewRoll();
}

void TFtabletennis1::Button4Click(forms::Component*) { StepPage(+1); }
void TFtabletennis1::Button5Click(forms::Component*) { StepPage(-1); }

void TFtabletennis1::StepPage(int step) {
  const std::optional<int> page = FieldInteger(Edit2->Text());
  if (!page) return;
  Edit2->SetText(std::to_string(static_cast<int64_t>(*page) + step));
}

void TFtabletennis1::Button8Click(forms::Component*) {
  StoreFixedPage();
  if (!RollTakes(Memo3->Lines().Lines())) return;
  Memo1->Lines().Assign(Memo3->Lines());
  LoadFixedPage();
  InsertRollLines(CurrentPageIndex * LinesPerPage, Memo1->Lines().Lines());
  if (CurrentPageIndex == 0) Edit2->SetText("1");
  ShowPageLabel();
}

void TFtabletennis1::Button9Click(forms::Component*) {
  // The page box is read first: a text that is no page number removes nothing.
  const std::optional<int> boxPage = FieldInteger(Edit2->Text());
  if (!boxPage) return;
  if (PageCount() <= 1) {
    talk2e->PostMessageLog(sj(u8"最後の１枚です。削除できません。"));
    ShowPageLabel();
    return;
  }
  RemoveRollPage(CurrentPageIndex);
  const int page = static_cast<int>(std::clamp<int64_t>(*boxPage, 1, PageCount()));
  if (page != *boxPage)
    Edit2->SetText(std::to_string(page));  // the switch shows it
  else
    ShowRollPage(page - 1);
  ShowPageLabel();
}

void TFtabletennis1::RemoveRollPage(int index) {
  std::vector<std::string> roll = Memo2->Lines().Lines();
  const auto first = roll.begin() + std::min<size_t>(static_cast<size_t>(index) * LinesPerPage, roll.size());
  roll.erase(first, first + std::min<ptrdiff_t>(LinesPerPage, roll.end() - first));
  Memo2->Lines().Assign(std::move(roll));
  Memo1->Lines().Clear();
}

void TFtabletennis1::Button10Click(forms::Component*) {
  StoreFixedPage();
  if (!CheckBox1->Checked()) Memo4->Lines().Clear();
  Memo4->Lines().AddStrings(Memo1->Lines());
}

void TFtabletennis1::Button11Click(forms::Component*) { Memo4->Lines().Clear(); }

void TFtabletennis1::Button12Click(forms::Component*) {
  if (Memo4->Lines().Count() == 0) return;
  StoreFixedPage();
  if (!RollTakes(Memo4->Lines().Lines())) return;
  if (CheckBox2->Checked()) {
    const int pagesBefore = PageCount();
    AppendRollPages(Memo4->Lines().Lines());
    Edit2->SetText(std::to_string(pagesBefore + 1));
  } else {
    InsertRollLines(CurrentPageIndex * LinesPerPage, Memo4->Lines().Lines());
    ShowRollPage(CurrentPageIndex);
  }
  ShowPageLabel();
}

void TFtabletennis1::Button13Click(forms::Component*) { AddPageFromTemplate(); }

void TFtabletennis1::Button14Click(forms::Component*) {
  for (forms::Edit* frame : FrameEdits) frame->SetText("");
}

void TFtabletennis1::Button19Click(forms::Component*) { Ftabletennis2->LoadFixedFormat(); }
