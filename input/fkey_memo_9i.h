#pragma once
#include <array>
#include <string>

#include "platform/forms/dialogs.h"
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
  // The key labels of the rows: "Ｆ１" to "Ｆ8" and "11".
  std::array<forms::Label*, 9> KeyLabels{};
  // Notes shown in place of a row while its key has another function.
  forms::Label* Label1 = nullptr;  // "指定のカッコでくくる。" in place of row F8
  forms::Label* Label2 = nullptr;  // "「入力読み」（ルビ）を挿入" in place of row F1
  forms::Label* Label3 = nullptr;  // "指定範囲を文字列で囲む" in place of row F7
  forms::Label* Label4 = nullptr;  // "１字削除／画面消去(Shift+F11)" in place of row F11
  // Fixed notes of the keys without a row.
  forms::Label* LabelF9 = nullptr;        // "Ｆ9"
  forms::Label* Label164 = nullptr;       // its function, then the last file saved or loaded
  forms::Label* LabelF10 = nullptr;       // "10　"
  forms::Label* LabelF10Note = nullptr;   // "指定不可"
  forms::Label* LabelF12 = nullptr;       // "12"
  forms::Label* LabelF12Note = nullptr;   // "前に空行が入るＥｎｔｅｒキー"
  forms::Label* LabelCheckNote = nullptr; // "●チェックは入力部を消去してから挿入"
  forms::Button* Button1 = nullptr;  // "保存"
  forms::Button* Button2 = nullptr;  // "読込"
  forms::Button* Button3 = nullptr;  // "ﾌｫﾝﾄ"
  forms::FontDialog* FontDialog1 = nullptr;
  forms::Memo* Memo1 = nullptr;  // hidden: the lines of the memo file

  // The nine rows in key order (F1 to F8, F11).
  std::array<forms::Edit*, 9> RowTexts() const;
  std::array<forms::CheckBox*, 9> RowBoxes() const;

  // Lays the rows out for the font of row 1; the settings call it after a font key.
  void LayoutFromFont();
  void Button1Click(forms::Component* Sender);
  void Button2Click(forms::Component* Sender);
  void Button3Click(forms::Component* Sender);
  void FormResize(forms::Component* Sender);
  void FormActivate(forms::Component* Sender);
  // Hands the settings side the row layout, which it runs after a font key.
  void FormCreate(forms::Component* Sender);

private:
  // Runs a file dialog set up for the memo file; false when cancelled.
  template <class Dialog>
  static bool ChooseMemoFile(Dialog& dialog);
  void ShowFileName(const std::string& path, gfx::Color colour);
};

inline TFfkey_memo_9i* Ffkey_memo_9i = nullptr;
