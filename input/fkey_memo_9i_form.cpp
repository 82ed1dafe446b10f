// Form description of TFfkey_memo_9i: its controls and their design-time properties.
#include "input/fkey_memo_9i.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

TFfkey_memo_9i::TFfkey_memo_9i(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"Fキーメモ"));
  forms::Edit** texts[9] = {&Edit45, &Edit56, &Edit57, &Edit58, &Edit59, &Edit60, &Edit61, &Edit62, &Edit65};
  const char* textNames[9] = {"Edit45", "Edit56", "Edit57", "Edit58", "Edit59", "Edit60", "Edit61", "Edit62", "Edit65"};
  forms::CheckBox** boxes[9] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5,
                                &CheckBox6, &CheckBox7, &CheckBox8, &CheckBox9};
  for (int row = 0; row < 9; ++row) {
    *texts[row] = forms::Field(*this, textNames[row], this, u8"");
    *boxes[row] = forms::Box(*this, ("CheckBox" + std::to_string(row + 1)).c_str(), this, nullptr);
  }
  Label1 = forms::Place(Make<forms::Label>("Label1"), this, u8"指定のカッコでくくる。");
  Label1->SetVisible(false);
  Label3 = forms::Place(Make<forms::Label>("Label3"), this, u8"指定範囲を文字列で囲む");
  Label3->SetVisible(false);
}
