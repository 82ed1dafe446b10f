#pragma once
#include <string>

#include "platform/forms/forms.h"

class TFfkey_memo_9i : public forms::Form {
public:
  TFfkey_memo_9i(forms::Component* owner, std::string name);

  // Rows of F1 to F8 and F11: the text and whether the input box is emptied first.
  forms::Edit *Edit45, *Edit56, *Edit57, *Edit58, *Edit59, *Edit60, *Edit61, *Edit62, *Edit65;
  forms::CheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7, *CheckBox8,
      *CheckBox9;
  forms::Label* Label1;  // "指定のカッコでくくる。" in place of row F8
  forms::Label* Label3;  // "指定範囲を文字列で囲む" in place of row F7
};

inline TFfkey_memo_9i* Ffkey_memo_9i = nullptr;
