#pragma once
#include <string>
#include <vector>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"

class TFwa_stop_moni : public forms::Form {
public:
  TFwa_stop_moni(forms::Component* owner, std::string name);

  forms::Panel* Panel1 = nullptr;
  forms::Button* Button1 = nullptr;  // "フォント"
  forms::Button* Button2 = nullptr;  // "背景色"
  forms::Splitter* Splitter1 = nullptr;
  forms::Panel* Panel2 = nullptr;
  forms::Memo* Memo2 = nullptr;  // held-text queue, as the user sees it
  forms::FontDialog* FontDialog1 = nullptr;
  forms::ColorDialog* ColorDialog1 = nullptr;

  // What correction mode held back, in arrival order, with its sender so
  // that the replay acts on the sender's slot.
  struct HeldItem {
    enum class Kind { Text, Undo, Erase, Clear };
    Kind kind = Kind::Text;
    std::string sender;
    std::string text;
  };
  std::vector<HeldItem> HeldTextQueue;
  // A flood while correction mode is on stops being held here: what comes
  // after is dropped, with one notice, so that the queue stays bounded.
  static constexpr size_t kMaxHeldItems = 5000;

  void HoldText(const std::string& sender, const std::string& text);
  // A display command word ("undo", "del", "cls") held as "$undo$", "$del$", "$cls$".
  void HoldCommand(const std::string& sender, HeldItem::Kind kind);
  // Empties the queue and the memo.
  void ClearQueue();
  // The queue, emptied.
  std::vector<HeldItem> TakeQueue();

  void FormCreate(forms::Component* Sender);
  void Button1Click(forms::Component* Sender);
  void Button2Click(forms::Component* Sender);
  void Splitter1Moved(forms::Component* Sender);
  void FormResize(forms::Component* Sender);

private:
  // Queues the item and shows it as shown, while there is room.
  void Hold(HeldItem item, const std::string& shown);
  bool heldItemsDropped_ = false;
};

inline TFwa_stop_moni* Fwa_stop_moni = nullptr;
