#pragma once
#include <array>
#include <string>

#include "platform/forms/forms.h"

class TFmoni8_9i : public forms::Form {
public:
  TFmoni8_9i(forms::Component* owner, std::string name);

  // Controls whose values the settings text keeps; their features build on them.
  forms::Panel* Panel1 = nullptr;
  forms::CheckBox* CheckBox1 = nullptr;  // "「●消去●」「$改行$」を表示しない。"
  forms::CheckBox* CheckBox3 = nullptr;  // "枠無し"
  forms::Panel* Panel3 = nullptr;
  forms::CheckBox* CheckBox2 = nullptr;  // "自動的に上から入力順に表示する。"

  // Per member slot 1 to 8: the member's name and its pane.
  forms::Edit* Edit36 = nullptr;
  forms::Edit* Edit37 = nullptr;
  forms::Edit* Edit38 = nullptr;
  forms::Edit* Edit39 = nullptr;
  forms::Edit* Edit81 = nullptr;
  forms::Edit* Edit82 = nullptr;
  forms::Edit* Edit83 = nullptr;
  forms::Edit* Edit84 = nullptr;
  forms::RichEdit* RichEdit1 = nullptr;
  forms::RichEdit* RichEdit2 = nullptr;
  forms::RichEdit* RichEdit3 = nullptr;
  forms::RichEdit* RichEdit4 = nullptr;
  forms::RichEdit* RichEdit5 = nullptr;
  forms::RichEdit* RichEdit6 = nullptr;
  forms::RichEdit* RichEdit7 = nullptr;
  forms::RichEdit* RichEdit8 = nullptr;
  // The same, member slot 1 first.
  std::array<forms::Edit*, 8> NameBoxes() const {
    return {Edit36, Edit37, Edit38, Edit39, Edit81, Edit82, Edit83, Edit84};
  }
  std::array<forms::RichEdit*, 8> Panes() const {
    return {RichEdit1, RichEdit2, RichEdit3, RichEdit4, RichEdit5, RichEdit6, RichEdit7, RichEdit8};
  }

  // === Pairing, per member slot 1 to 8: "な1".."な8" asks, "パ" releases ===
  forms::Button* Button3 = nullptr;
  forms::Button* Button5 = nullptr;
  forms::Button* Button7 = nullptr;
  forms::Button* Button9 = nullptr;
  forms::Button* Button11 = nullptr;
  forms::Button* Button13 = nullptr;
  forms::Button* Button15 = nullptr;
  forms::Button* Button17 = nullptr;
  forms::Button* Button4 = nullptr;
  forms::Button* Button6 = nullptr;
  forms::Button* Button8 = nullptr;
  forms::Button* Button10 = nullptr;
  forms::Button* Button12 = nullptr;
  forms::Button* Button14 = nullptr;
  forms::Button* Button16 = nullptr;
  forms::Button* Button18 = nullptr;

  // === Alert marks, per member slot 1 to 8: what the member's PC reported ===
  forms::Button* Button19 = nullptr;
  forms::Button* Button20 = nullptr;
  forms::Button* Button21 = nullptr;
  forms::Button* Button22 = nullptr;
  forms::Button* Button23 = nullptr;
  forms::Button* Button24 = nullptr;
  forms::Button* Button25 = nullptr;
  forms::Button* Button26 = nullptr;
  // The same buttons by slot, slot 1 first.
  std::array<forms::Button*, 8> AlertMarkButtons{};

  // === Pane layout (moni8_layout.cpp) ===
  // Gives the eight name boxes pane 1's height.
  void MatchNameBoxHeights();

private:
  void CreatePartnerButtons();
  void CreateAlertMarkButtons();
};

inline TFmoni8_9i* Fmoni8_9i = nullptr;
