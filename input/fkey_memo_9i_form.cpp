// Form description of TFfkey_memo_9i: its controls and their design-time properties.
#include "input/fkey_memo_9i.h"

#include "main_window/feature_controls.h"
#include "main_window/window_lists.h"
#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

namespace {

// Makes a caption label whose position is left to the caller. The notes that replace a row start
// hidden, so a row and its note don't overlap when the window first opens.
forms::Label* Note(forms::Form& form, const char* name, const char8_t* caption, bool visible = true) {
  forms::Label* label = forms::Place(form.Make<forms::Label>(name), &form, caption);
  label->SetVisible(visible);
  return label;
}

}  // namespace

TFfkey_memo_9i::TFfkey_memo_9i(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"Ｆキー・メモ(ctrl+f)"));
  SetBounds(0, 0, 330, 390);
  // Addresses of the members, so that the loop below can fill them by row number. The order must
  // match RowTexts and RowBoxes, or a key's text and flag would end up in different rows.
  forms::Edit** texts[9] = {&Edit45, &Edit56, &Edit57, &Edit58, &Edit59, &Edit60, &Edit61, &Edit62, &Edit65};
  const char* textNames[9] = {"Edit45", "Edit56", "Edit57", "Edit58", "Edit59", "Edit60", "Edit61", "Edit62", "Edit65"};
  forms::CheckBox** boxes[9] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5,
                                &CheckBox6, &CheckBox7, &CheckBox8, &CheckBox9};
  const char8_t* keys[9] = {u8"Ｆ１", u8"Ｆ2", u8"Ｆ3", u8"Ｆ4", u8"Ｆ5", u8"Ｆ6", u8"Ｆ7", u8"Ｆ8", u8"11"};
  // The step of 25 is a field height of 21 and a gap of 4. Row 3, for F4, gets its field at 83 and
  // its box and label at 85. These tops are provisional except in row 0: LayoutFromFont moves the
  // later rows and gives box and label the field's own top.
  for (int row = 0; row < 9; ++row) {
    *texts[row] = forms::Field(*this, textNames[row], this, u8"");
    (*texts[row])->SetBounds(42, 8 + row * 25, 270, 21);
    *boxes[row] = forms::Box(*this, ("CheckBox" + std::to_string(row + 1)).c_str(), this, nullptr);
    (*boxes[row])->SetBounds(26, 10 + row * 25, 15, 17);
    KeyLabels[static_cast<size_t>(row)] = Note(*this, ("LabelKey" + std::to_string(row + 1)).c_str(), keys[row]);
    KeyLabels[static_cast<size_t>(row)]->SetBounds(4, 10 + row * 25, 20, 12);
  }
  // Each of these four shares its place with a row. ShowReadingMemoNote swaps Label2 with the F1
  // row, and CheckBox47Click swaps Label4 with the F11 row.
  Label1 = Note(*this, "Label1", u8"指定のカッコでくくる。", false);
  Label2 = Note(*this, "Label2", u8"「入力読み」（ルビ）を挿入", false);
  Label3 = Note(*this, "Label3", u8"指定範囲を文字列で囲む", false);
  Label4 = Note(*this, "Label4", u8"１字削除／画面消去(Shift+F11)", false);
  LabelF9 = Note(*this, "LabelF9", u8"Ｆ9");
  Label164 = Note(*this, "Label164", u8"表示を元に戻す（５度Ｕｎｄｏ可）");
  LabelF10 = Note(*this, "LabelF10", u8"10　");
  LabelF10Note = Note(*this, "LabelF10Note", u8"指定不可");
  LabelF12 = Note(*this, "LabelF12", u8"12");
  LabelF12Note = Note(*this, "LabelF12Note", u8"前に空行が入るＥｎｔｅｒキー");
  LabelCheckNote = Note(*this, "LabelCheckNote", u8"●チェックは入力部を消去してから挿入");
  // The notes' key names stand in the key column, their texts in the field
  // column; LayoutFromFont gives them their tops.
  for (forms::Label* key : {LabelF9, LabelF10, LabelF12, LabelCheckNote}) key->SetLeft(4);
  for (forms::Label* note : {Label1, Label2, Label3, Label4, Label164, LabelF10Note, LabelF12Note}) note->SetLeft(42);
  Button1 = forms::Place(Make<forms::Button>("Button1"), this, u8"保存");
  Button2 = forms::Place(Make<forms::Button>("Button2"), this, u8"読込");
  Button3 = forms::Place(Make<forms::Button>("Button3"), this, u8"ﾌｫﾝﾄ");
  // The three buttons stand at 204, 246 and 288 and end at 328, just inside the width of 330. The
  // top of 0 is replaced by LayoutFromFont.
  int buttonLeft = 204;
  for (forms::Button* button : {Button1, Button2, Button3}) {
    button->SetBounds(buttonLeft, 0, 40, 21);  // clear of the F11 row below
    buttonLeft += 42;
  }
  FontDialog1 = Make<forms::FontDialog>("FontDialog1");
  Memo1 = forms::Place(Make<forms::Memo>("Memo1"), this);
  // Saving and loading use this memo only as a line buffer, so it's never shown.
  Memo1->SetVisible(false);

  Button1->OnClick = forms::Handler(this, &TFfkey_memo_9i::Button1Click);
  Button2->OnClick = forms::Handler(this, &TFfkey_memo_9i::Button2Click);
  Button3->OnClick = forms::Handler(this, &TFfkey_memo_9i::Button3Click);
  OnResize = forms::Handler(this, &TFfkey_memo_9i::FormResize);
  OnActivate = forms::Handler(this, &TFfkey_memo_9i::FormActivate);
  OnCreate = forms::Handler(this, &TFfkey_memo_9i::FormCreate);
  // Has to come after every field, box, label and button exists, because it follows all of their
  // pointers without a null check.
  LayoutFromFont();
  FollowWindowColours(*this);
  KeepInFrontOfCovers(*this, 1);
  ShowChannelInCaption(*this, u8" : Ｆキー・メモ(ctrl+f)");
  // Must follow the row loop, which is what fills these two pointers.
  FkeyMemo() = {.Edit45 = Edit45, .CheckBox1 = CheckBox1};
}
