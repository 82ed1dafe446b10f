#pragma once
#include <string>
#include <vector>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"

class TFwa_stop_moni : public forms::Form {
public:
  TFwa_stop_moni(forms::Component* owner, std::string name);

  forms::Panel* Panel1;
  forms::Button* Button1;  // "フォント"
  forms::Button* Button2;  // "背景色"
  forms::Splitter* Splitter1;
  forms::Panel* Panel2;
  forms::Memo* Memo2;  // held-text queue, as the user sees it
  forms::FontDialog* FontDialog1;
  forms::ColorDialog* ColorDialog1;

  // What correction mode held back, in arrival order, with its sender so
  // that the replay acts on the sender's slot.
  struct HeldItem {
    enum class Kind { Text, Undo, Erase, Clear };
    Kind kind = Kind::Text;
    std::string sender;
    std::string text;
  };
  std::vector<HeldItem> HeldTextQueue;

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
  void ShowHeld(const std::string& line);
};

inline TFwa_stop_moni* Fwa_stop_moni = nullptr;
