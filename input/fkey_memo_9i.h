#pragma once
#include <string>

#include "platform/forms/forms.h"

class TFfkey_memo_9i : public forms::Form {
public:
  TFfkey_memo_9i(forms::Component* owner, std::string name);

  // Rows of F1 to F8 and F11: the text and whether the input box is emptied first.
  forms::Edit* Edit45 = nullptr;  // F1
  forms::Edit* Edit56 = nullptr;  // F2
  forms::Edit* Edit57 = nullptr;  // F3
  forms::Edit* Edit58 = nullptr;  // F4
  forms::Edit* Edit59 = nullptr;  // F5
  forms::Edit* Edit60 = nullptr;  // F6
  forms::Edit* Edit61 = nullptr;  // F7
  forms::Edit* Edit62 = nullptr;  // F8
  forms::Edit* Edit65 = nullptr;  // F11
  forms::CheckBox* CheckBox1 = nullptr;  // F1
  forms::CheckBox* CheckBox2 = nullptr;  // F2
  forms::CheckBox* CheckBox3 = nullptr;  // F3
  forms::CheckBox* CheckBox4 = nullptr;  // F4
  forms::CheckBox* CheckBox5 = nullptr;  // F5
  forms::CheckBox* CheckBox6 = nullptr;  // F6
  forms::CheckBox* CheckBox7 = nullptr;  // F7
  forms::CheckBox* CheckBox8 = nullptr;  // F8
  forms::CheckBox* CheckBox9 = nullptr;  // F11
  forms::Label* Label1 = nullptr;  // "指定のカッコでくくる。" in place of row F8
  forms::Label* Label3 = nullptr;  // "指定範囲を文字列で囲む" in place of row F7
};

inline TFfkey_memo_9i* Ffkey_memo_9i = nullptr;
