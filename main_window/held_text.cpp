// Correction mode: received lines and remote display commands are held in
// the held-text window and replayed, in arrival order, when it ends.
#include <utility>

#include "main_window/talk2e.h"
#include "main_window/wa_stop_moni.h"
#include "main_window/window_restore.h"
#include "platform/text/cp932.h"

void TFwa_stop_moni::HoldText(const std::string& sender, const std::string& text) {
  Hold({HeldItem::Kind::Text, sender, text}, text);
}

void TFwa_stop_moni::HoldCommand(const std::string& sender, HeldItem::Kind kind) {
  // The $ words are only what the memo shows; replay goes by the item's kind.
  Hold({kind, sender, {}}, kind == HeldItem::Kind::Undo ? "$undo$" : kind == HeldItem::Kind::Erase ? "$del$" : "$cls$");
}

// Queue and memo grow together, one entry per item. At kMaxHeldItems the new item is dropped and
// the earlier ones stay; the exchange lets only the first drop post a notice until ClearQueue
// resets the flag.
void TFwa_stop_moni::Hold(HeldItem item, const std::string& shown) {
  if (HeldTextQueue.size() >= kMaxHeldItems) {
    if (!std::exchange(heldItemsDropped_, true))
      talk2e->PostMessageLog(sj(u8"修正モード中に止めた受信が") + std::to_string(kMaxHeldItems) +
                             sj(u8"件に達したので、以降の受信は表示しません。送信元:") + item.sender);
    return;
  }
  HeldTextQueue.push_back(std::move(item));
  Memo2->Lines().Add(shown);
}

void TFwa_stop_moni::ClearQueue() {
  heldItemsDropped_ = false;
  HeldTextQueue.clear();
  Memo2->Lines().Clear();
}

// A moved-from vector has no guaranteed content, so ClearQueue empties it explicitly, along with
// the memo and the drop flag.
std::vector<TFwa_stop_moni::HeldItem> TFwa_stop_moni::TakeQueue() {
  std::vector<HeldItem> items = std::move(HeldTextQueue);
  ClearQueue();
  return items;
}

void TFwa_stop_moni::FormCreate(forms::Component*) {
  SetTop(0);
  SetLeft(0);
}

void TFwa_stop_moni::Button1Click(forms::Component*) {
  FontDialog1->Font = Memo2->Font();
  if (FontDialog1->Execute()) Memo2->SetFont(FontDialog1->Font);
}

void TFwa_stop_moni::Button2Click(forms::Component*) {
  ColorDialog1->SelColor = Memo2->Color();
  if (ColorDialog1->Execute()) Memo2->SetColor(ColorDialog1->SelColor);
}

void TFwa_stop_moni::Splitter1Moved(forms::Component*) {
  // Stops the splitter from collapsing the panel below a height of 2.
  if (Panel1->Height() < 2) Panel1->SetHeight(2);
}

void TFwa_stop_moni::FormResize(forms::Component*) {
  RestoreWhenMinimised(*this);
}

// Ticking starts from an empty queue, so nothing left from before is replayed; unticking replays
// what was held.
void Ttalk2e::CheckBox85Click(forms::Component*) {
  if (CheckBox85->Checked())
    Fwa_stop_moni->ClearQueue();
  else
    ReplayHeldText();
}

void Ttalk2e::ReplayHeldText() {
  using Kind = TFwa_stop_moni::HeldItem::Kind;
  // Taken first: a replayed line may tick correction mode again and hold anew.
  for (const TFwa_stop_moni::HeldItem& item : Fwa_stop_moni->TakeQueue()) {
    // The slot is looked up at replay, since an item keeps only its sender; Clear needs no slot.
    const int slot = FindMemberSlot(item.sender);
    switch (item.kind) {
      case Kind::Undo: UndoMemberEntry(slot); break;
      case Kind::Erase: EraseTypistChar(slot); break;
      case Kind::Clear: ClearDisplayLocal(); break;
      case Kind::Text: ShowReceivedLine(item.sender, item.text, false, false); break;
    }
  }
  // Jumps once after the whole replay, not per item.
  JumpDisplayToNewest();
}
