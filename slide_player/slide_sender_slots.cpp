// The three-slot sender's slots: loading a roll into a slot, its contents
// list and cursor keys, and sending the page under the cursor (or an erase
// page) through the slide pre-roll window's socket.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/notice_text.h"
#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/forms/busy_cursor.h"
#include "platform/text/cp932.h"
#include "slide_player/slide_contents.h"
#include "slide_player/slide_mae.h"
#include "slide_player/slide_mae_9s.h"
#include "slide_player/slide_roll_files.h"

namespace {

// The most one datagram of this window holds on the wire, after enciphering.
constexpr size_t kSlotSendLimit = 1000;
// An erase page's content line: the eleven fields of a line, all empty.
constexpr const char* kEmptyLine = ",,,,,,,,,,";

// Line n of the list (its caret put at the line's start), selected whole
// with its line break, scrolled by step lines and in view.
void SelectEntry(forms::RichEdit& list, int n, int step) {
  list.SetSelStart(list.LineIndex(n));
  list.SetSelLength(static_cast<int>(list.Lines()[n].size()) + 2);
  list.LineScroll(step);
  list.SetFocus();
  list.ScrollCaret();
}

// Focuses the list and puts its caret at the start of the caret's line: the
// cursor's entry, or -1 in an empty list.
int CursorEntry(forms::RichEdit& list) {
  list.SetFocus();
  list.ScrollCaret();
  if (list.Lines().Count() == 0) return -1;
  const int n = std::min(list.LineFromChar(list.SelStart()), list.Lines().Count() - 1);
  list.SetSelStart(list.LineIndex(n));
  return n;
}

// From entry n to the next one; the closing entry keeps the cursor.
void MoveCursorDown(forms::RichEdit& list, int n) {
  if (n < 0) return;
  SelectEntry(list, std::min(n + 1, list.Lines().Count() - 1), 1);
}

bool IsSendKey(uint16_t key) {
  using namespace forms::vk;
  for (uint16_t sendKey : {F1, Return, Back, Delete, Shift, Control, Home, End, PageUp, PageDown})
    if (key == sendKey) return true;
  return false;
}

}  // namespace

void TF_slide_mae::Button3Click(forms::Component*) { LoadSlotRoll(SlideSlot::A); }
void TF_slide_mae::Button1Click(forms::Component*) { LoadSlotRoll(SlideSlot::B); }
void TF_slide_mae::Button2Click(forms::Component*) { LoadSlotRoll(SlideSlot::C); }

// A file that cannot be taken leaves the slot's roll, list and page fields
// as they were, so that no entry points past the roll.
void TF_slide_mae::LoadSlotRoll(SlideSlot which) {
  forms::OpenDialog& dialog = *talk2e->OpenDialog1;
  if (!AskForRollFile(dialog)) return;
  SlotControls& slot = Slot(which);
  if (slot.Choice->Checked())
    ChooseSlotLayout(slot.Choice);
  else
    slot.Choice->SetChecked(true);
  slot.List->SetFocus();
  // The hourglass from the pick until the roll is taken or refused.
  auto loading = std::make_shared<forms::BusyCursor>();
  ReadSlideRollFileOffLoop(
      *this, dialog.FileName,
      [this, which, loading](SlideTextFile&& file) {
        TakeRollFile(Slot(which), std::move(file.Lines));
        ShowSlotRoll(which);
      },
      {}, [this, which] { return CharsKeptByAppend(Slot(which)); });
}

void TF_slide_mae::ShowSlotRoll(SlideSlot which) {
  SlotControls& slot = Slot(which);
  slot.Lines->Lines().Clear();
  PostLargeRollNotice(sj(u8"読み込んだ前ロールは、　"), static_cast<size_t>(slot.Roll->TextLength()));
  PageStartLine = PageEndLine = 0;
  Label2->SetCaption("0");
  BuildSlotContents(which);
  SelectEntry(*slot.List, 0, 0);
}

size_t TF_slide_mae::CharsKeptByAppend(const SlotControls& slot) const {
  const text::Strings& roll = slot.Roll->Lines();
  return CheckBox2->Checked() ? roll.Chars() + static_cast<size_t>(roll.Count()) : 0;
}

// "追加" appends the file, staged in Memo1, to the roll; else it replaces the roll.
void TF_slide_mae::TakeRollFile(SlotControls& slot, text::Strings&& file) {
  if (!CheckBox2->Checked()) {
    slot.Roll->TakeLines(std::move(file));
    return;
  }
  Memo1->TakeLines(std::move(file));
  slot.Roll->Lines().AddStrings(Memo1->Lines());
}

int TF_slide_mae::BuildSlotContents(SlideSlot which) {
  SlotControls& slot = Slot(which);
  slot.List->Lines().Assign(SlideContentsEntries(slot.Roll->Lines(), false));
  return 0;
}

void TF_slide_mae::Button6Click(forms::Component*) { ClearSlotList(SlideSlot::A); }
void TF_slide_mae::Button7Click(forms::Component*) { ClearSlotList(SlideSlot::B); }
void TF_slide_mae::Button8Click(forms::Component*) { ClearSlotList(SlideSlot::C); }

// Only the list: the roll and the page fields stay until the next load.
void TF_slide_mae::ClearSlotList(SlideSlot which) {
  Slot(which).List->Lines().Clear();
  HighlightActiveSlot();
}

int TF_slide_mae::LoadSlotPage(SlideSlot which, int n) {
  SlotControls& slot = Slot(which);
  const text::Strings& list = slot.List->Lines();
  if (n < 0 || n >= list.Count() - 1) return 1;
  const text::Strings& roll = slot.Roll->Lines();
  const int start = SlideContentsNumber(list[n], 0).value_or(-1);
  const int number = SlideContentsNumber(list[n], 1).value_or(-1);
  const int end = std::min(SlideContentsNumber(list[n + 1], 0).value_or(-1), roll.Count());
  // The list is built from this roll; an entry it did not make loads nothing.
  if (start < 0 || start >= end) return 1;
  PageStartLine = start;
  PageEndLine = end;
  const std::vector<std::string> lines(roll.Lines().begin() + start + 1, roll.Lines().begin() + end);
  slot.Header->SetText(roll[start]);
  slot.Lines->Lines().Assign(lines);
  Label2->SetCaption(std::to_string(number));
  if (!CheckBox1->Checked()) return 0;
  TF_slide_mae_9s& engine = *F_slide_mae_9s;
  engine.Edit7->SetText(roll[start]);
  engine.RichEdit1->Lines().Assign(lines);
  engine.Label2->SetCaption(std::to_string(number));
  engine.ParseHeaderToEditor();
  engine.Edit1->SetText("1");
  engine.ParseLineToEditor();
  engine.TakeOverFramedWindowForOwnPage();
  engine.RenderCurrentPage();
  return 0;
}

int TF_slide_mae::SendSlotPage(SlideSlot which) {
  SlotControls& slot = Slot(which);
  const int n = CursorEntry(*slot.List);
  // Only a page the cursor names goes out: the closing entry, a cleared
  // list or a slot never loaded sends nothing, not the page sent last.
  if (LoadSlotPage(which, n) == 0)
    SendSlotDatagrams(TF_slide_mae_9s::PageDatagramTexts(slot.Header->Text(), slot.Lines->Lines().Lines()));
  MoveCursorDown(*slot.List, n);
  return 0;
}

void TF_slide_mae::RichEdit3KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState Shift) {
  SlotListKeyDown(SlideSlot::A, Key, Shift);
}
void TF_slide_mae::RichEdit4KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState Shift) {
  SlotListKeyDown(SlideSlot::B, Key, Shift);
}
void TF_slide_mae::RichEdit7KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState Shift) {
  SlotListKeyDown(SlideSlot::C, Key, Shift);
}

// Down and Up move the cursor without sending; Up on the first entry leaves
// the key to the list. Other keys are the list's only with Alt held, and
// Tab moves the focus as usual.
void TF_slide_mae::SlotListKeyDown(SlideSlot which, uint16_t& Key, forms::ShiftState Shift) {
  forms::RichEdit& list = *Slot(which).List;
  if (Key == forms::vk::Down) {
    MoveCursorDown(list, CursorEntry(list));
    Key = 0;
    return;
  }
  if (Key == forms::vk::Up) {
    const int n = CursorEntry(list);
    if (n <= 0) return;
    SelectEntry(list, n - 1, -1);
    Key = 0;
    return;
  }
  if (IsSendKey(Key)) {
    SendSlotPage(which);
    talk2e->ServeSlideSnapshot();
  }
  if (Key != forms::vk::Tab && !(Shift & forms::ssAlt)) Key = 0;
}

void TF_slide_mae::Button10Click(forms::Component*) {
  SendErasePage(u8"-----同じ背景画で消去：,,同じ,,,,,,,0,0,0,0,,,,");
}

void TF_slide_mae::Button11Click(forms::Component*) {
  SendErasePage(u8"-----同じ背景色で消去：,,,,,,,,,0,0,0,0,,,,");
}

void TF_slide_mae::SendErasePage(const char8_t* header) {
  SendSlotDatagrams(TF_slide_mae_9s::PageDatagramTexts(sj(header), {kEmptyLine}));
  FocusActiveSlotList();
}

int TF_slide_mae::SendSlotDatagram(const std::string& text) {
  const std::string datagram = talk2e->EncipherIfEnabled(text);
  if (datagram.size() > kSlotSendLimit) return 1;
  SendEnciphered(datagram);
  return 0;
}

int TF_slide_mae::SendSlotDatagrams(const std::vector<std::string>& texts) {
  const auto datagrams = TF_slide_mae_9s::EncipherWholePage(texts, kSlotSendLimit);
  if (!datagrams) {
    talk2e->PostMessageLog(sj(u8"【スライド送信】１０００バイトを越える行（暗号化後）があるので、このページは送信しませんでした。\n") +
                           QuotedText(texts.front()));
    return 1;
  }
  for (const std::string& datagram : *datagrams) SendEnciphered(datagram);
  return 0;
}

// The relay copy goes first, and only while the page also shows here.
void TF_slide_mae::SendEnciphered(const std::string& datagram) {
  if (CheckBox1->Checked()) F_DLL_main->RelaySendPacket("2", TF_slide_mae_9s::kRelayPort, datagram);
  TF_slide_mae_9s& engine = *F_slide_mae_9s;
  talk2e->SendToMembers(*engine.IdUDPServer1, engine.SlidePort, datagram, "slide_mae1");
}
