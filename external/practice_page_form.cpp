// Controls of the external tools window for this topic.
#include "external/dll_main.h"

#include <initializer_list>

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

namespace {

using Click = void (TF_DLL_main::*)(forms::Component*);

// Builds the practice page of the tools window: the helpers place one control each with its
// caption and click handler, and CreatePracticePageControls calls them group by group on
// TabSheet5. Each group box is made before its children, because it is passed to them as parent.
// The pointers are kept in form members, through which the page's handlers and the practice remote
// reach the controls later. Starting choices are set while building, and at the end nearly
// everything is hidden, leaving the start box and the menu switch in view.
forms::RadioButton* Radio(TF_DLL_main& form, const char* name, forms::Control* parent, const char8_t* caption,
                          Click click = nullptr) {
  forms::RadioButton* radio = forms::Place(form.Make<forms::RadioButton>(name), parent, caption);
  // Without a click method the button gets no handler here. The seat and display choices are built
  // that way, so selecting one runs no click method of the form.
  if (click) radio->OnClick = forms::Handler(&form, click);
  return radio;
}

// Makes a check box that acts when clicked. The handler is attached after the box has its starting
// state, so a box that starts checked doesn't run its click method during building. Boxes that
// need no reaction are made with forms::Box directly.
forms::CheckBox* Switch(TF_DLL_main& form, const char* name, forms::Control* parent, const char8_t* caption,
                        bool checked, Click click) {
  forms::CheckBox* box = forms::Box(form, name, parent, caption, checked);
  box->OnClick = forms::Handler(&form, click);
  return box;
}

// Makes a push button. Unlike Radio it takes no default for click, so the caller has to name a
// method.
forms::Button* Push(TF_DLL_main& form, const char* name, forms::Control* parent, const char8_t* caption,
                    Click click) {
  forms::Button* button = forms::Place(form.Make<forms::Button>(name), parent, caption);
  button->OnClick = forms::Handler(&form, click);
  return button;
}


// A number box with its up-down at its right.
forms::UpDown* Spin(TF_DLL_main& form, const char* name, forms::Control* parent, forms::Edit* edit, int min,
                    int max, Click click) {
  forms::UpDown* upDown = forms::Place(form.Make<forms::UpDown>(name), parent);
  // The range is set before the position, so the starting value is placed within limits that
  // already hold. With the defaults 0 to 100 of a common up-down, a start of 300 would otherwise
  // be at risk.
  upDown->SetMin(min);
  upDown->SetMax(max);
  // The start comes from the number box, so the edit must already hold a number: "300" gives
  // position 300, while an empty or non-numeric text would make std::stoi throw.
  upDown->SetPosition(std::stoi(edit->Text()));
  // The edit is tied on only after range and position are set. By then both controls show the same
  // number.
  upDown->SetAssociate(edit);
  upDown->OnClick = forms::Handler(&form, click);
  return upDown;
}

// Fills one group with a radio button for each seat, captioned from kPracticeSeats. The list holds
// addresses of the form's members, so each new button is stored straight into its member. The list
// must not be longer than kPracticeSeats, and its order must follow the numbers in the names.
void SeatRadios(TF_DLL_main& form, forms::Control* parent, int firstNumber,
                std::initializer_list<forms::RadioButton**> radios) {
  int seat = 0;
  for (forms::RadioButton** radio : radios) {
    // Names count up from firstNumber: with 13, seat 0 becomes RadioButton13 and seat 7 becomes
    // RadioButton20. A member listed out of order would hold a button with another number in its
    // name.
    const std::string name = "RadioButton" + std::to_string(firstNumber + seat);
    *radio = Radio(form, name.c_str(), parent, TF_DLL_main::kPracticeSeats[seat]);
    ++seat;
  }
}

}  // namespace

// TabSheet5 must exist before this runs, since it is the parent of the groups and loose controls.
// Later statements use members set by earlier ones, such as Edit24 for UpDown1, so moving a
// statement up can hand on a pointer that isn't set yet.
void TF_DLL_main::CreatePracticePageControls() {
  // This box and CheckBox36 are the two controls left out of the hidden list at the end. The
  // practice remote also reads this one to tell whether the partner program takes part.
  CheckBox13 = Switch(*this, "CheckBox13", TabSheet5, u8"Hanaso_Partnerを起動する。", false, &TF_DLL_main::CheckBox13Click);
  CheckBox36 = Switch(*this, "CheckBox36", TabSheet5, u8"全メニュー入り切り", false, &TF_DLL_main::CheckBox36Click);
  CheckBox15 = Switch(*this, "CheckBox15", TabSheet5, u8"「LANも記録する」の制御用チェック", false,
                      &TF_DLL_main::CheckBox15Click);
  // Starts checked and has no click method; its state counts only when some code reads it.
  CheckBox40 = forms::Box(*this, "CheckBox40", TabSheet5, u8"「メンバーを探す」を押す。", true);
  Label46 = forms::LabelText(*this, "Label46", TabSheet5, u8"読み込み無し");
  Label74 = forms::LabelText(*this, "Label74", TabSheet5, u8"発話速度");
  Label81 = forms::LabelText(*this, "Label81", TabSheet5, u8"★Partnerウィンドウで処理中です。");
  Label86 = forms::LabelText(*this, "Label86", TabSheet5, u8"★Partnerウィンドウでメモリー処理中です。");
  Label87 = forms::LabelText(*this, "Label87", TabSheet5,
                 u8"処理が終わっているのに長時間消えない時は、「ok」ウィンドウが隠れている可能性を疑ってください。");

  // The two modes below start with neither selected, because no SetChecked follows as it does in
  // the later groups.
  GroupBox28 = forms::Group(*this, "GroupBox28", TabSheet5, u8"動作モード");
  RadioButton61 = Radio(*this, "RadioButton61", GroupBox28, u8"問題を読込んで練習する。", &TF_DLL_main::RadioButton61Click);
  RadioButton62 = Radio(*this, "RadioButton62", GroupBox28, u8"問題読込なしで練習入力する。(ログ機能)",
                        &TF_DLL_main::RadioButton62Click);
  CheckBox32 = Switch(*this, "CheckBox32", GroupBox28, u8"LANも記録する", false, &TF_DLL_main::CheckBox32Click);

  GroupBox31 = forms::Group(*this, "GroupBox31", TabSheet5, u8"問題の選択・読込");
  Button30 = Push(*this, "Button30", GroupBox31, u8"問題読込", &TF_DLL_main::Button30Click);
  CheckBox37 = forms::Box(*this, "CheckBox37", GroupBox31, u8"内蔵問題→", true);
  ComboBox2 = forms::Place(Make<forms::ComboBox>("ComboBox2"), GroupBox31);
  // Each item's leading number equals its index, 0 to 12. Items 3, 7 and 10 are headings, but they
  // take an index and can be selected like the problems. Adding or removing an item in the middle
  // shifts the index of those after it and breaks the match with their numbers.
  for (const char8_t* item : {u8"0●例題1【A】【301】【全文】", u8"1●例題1【A】【350】【全文】",
                              u8"2●例題1【A】【250】【全文】", u8"3------「1人連携入力」用---------------",
                              u8"4〇例題1【297】一人連携入力用", u8"5〇例題1【354】一人連携入力用",
                              u8"6〇例題1【247】一人連携入力用", u8"7-------「1人連携入力」の動作説明用-----",
                              u8"8〇例題1★3行★【248】一人連携入力用", u8"9〇例題1★3行★【354】一人連携入力用",
                              u8"10-------入力パターン違いの問題です。---", u8"11●例題1【B】【303】【全文】",
                              u8"12●例題1【C】【350】【要約】"})
    ComboBox2->Items().Add(sj(item));
  // Selects the first problem, so the box doesn't start without a choice.
  ComboBox2->SetItemIndex(0);
  // This button, Button29 and Button56 are hidden one by one as well as through their group.
  // Showing GroupBox31 again brings back the load controls but not these three; they need their
  // own SetVisible.
  Button28 = Push(*this, "Button28", GroupBox31, u8"開始", &TF_DLL_main::Button28Click);
  Button29 = Push(*this, "Button29", GroupBox31, u8"停止", &TF_DLL_main::Button29Click);
  Button56 = Push(*this, "Button56", GroupBox31, u8"【再開】", &TF_DLL_main::Button56Click);
  Button32 = Push(*this, "Button32", GroupBox31, u8"時刻の名前で保存", &TF_DLL_main::Button32Click);
  // Its parent is the page, not GroupBox31, so it has to be hidden and shown separately from that
  // group.
  Button31 = Push(*this, "Button31", TabSheet5, u8"「空行」ありで名前を付けて保存", &TF_DLL_main::Button31Click);

  // The kinds of practice exclude each other because they share this parent. None is preselected
  // here.
  GroupBox14 = forms::Group(*this, "GroupBox14", TabSheet5, u8"練習の指定");
  RadioButton36 = Radio(*this, "RadioButton36", GroupBox14, u8"練習入力(モニター部の例題の入力を見ながら練習する)",
                        &TF_DLL_main::RadioButton36Click);
  RadioButton44 = Radio(*this, "RadioButton44", GroupBox14, u8"練習入力を再生する(モニター部は入力時に再生した文)",
                        &TF_DLL_main::RadioButton44Click);
  RadioButton35 = Radio(*this, "RadioButton35", GroupBox14, u8"１人連携入力(自動でAさん、Bさんを交互4回)",
                        &TF_DLL_main::RadioButton35Click);
  RadioButton37 = Radio(*this, "RadioButton37", GroupBox14, u8"Aさん、Bさんを個別に指定して再生(1人連係入力を確認)",
                        &TF_DLL_main::RadioButton37Click);
  // The practice remote treats this choice together with CheckBox13 as making a problem for the
  // partner, and then sends its model lines there.
  RadioButton38 = Radio(*this, "RadioButton38", GroupBox14, u8"問題を作る", &TF_DLL_main::RadioButton38Click);
  RadioButton59 = Radio(*this, "RadioButton59", GroupBox14, u8"問題速度変更", &TF_DLL_main::RadioButton59Click);
  // Hidden on its own as well, so it stays out of sight when GroupBox14 is shown.
  CheckBox41 = Switch(*this, "CheckBox41", GroupBox14, u8"手動指定", false, &TF_DLL_main::CheckBox41Click);
  CheckBox38 = Switch(*this, "CheckBox38", GroupBox14, u8"「練習リモコン」に手本を表示する", true,
                      &TF_DLL_main::CheckBox38Click);
  CheckBox39 = Switch(*this, "CheckBox39", GroupBox14, u8"入力班全員の入力を表示に流す。", false,
                      &TF_DLL_main::CheckBox39Click);

  GroupBox17 = forms::Group(*this, "GroupBox17", TabSheet5, u8"モニター部に再生");
  RadioButton1 = Radio(*this, "RadioButton1", GroupBox17, u8"なし");
  RadioButton2 = Radio(*this, "RadioButton2", GroupBox17, u8"練習時ﾊﾟｰﾄﾅ");
  // Makes RadioButton3 to RadioButton10. The two groups below use the same seats in the same order
  // with first numbers 13 and 23, so RadioButton3, RadioButton13 and RadioButton23 all stand for
  // seat 0.
  SeatRadios(*this, GroupBox17, 3,
             {&RadioButton3, &RadioButton4, &RadioButton5, &RadioButton6, &RadioButton7, &RadioButton8, &RadioButton9,
              &RadioButton10});
  RadioButton31 = Radio(*this, "RadioButton31", GroupBox17, u8"Aさんランダム再生");
  RadioButton32 = Radio(*this, "RadioButton32", GroupBox17, u8"Bさんランダム再生");
  // The monitor part starts on seat 0 of kPracticeSeats, the input part below on seat 1, so the
  // two starting choices differ.
  RadioButton3->SetChecked(true);

  GroupBox18 = forms::Group(*this, "GroupBox18", TabSheet5, u8"入力部に再生");
  RadioButton11 = Radio(*this, "RadioButton11", GroupBox18, u8"なし");
  RadioButton12 = Radio(*this, "RadioButton12", GroupBox18, u8"練習入力");
  SeatRadios(*this, GroupBox18, 13,
             {&RadioButton13, &RadioButton14, &RadioButton15, &RadioButton16, &RadioButton17, &RadioButton18,
              &RadioButton19, &RadioButton20});
  // RadioButton13 is seat 0, so this button is seat 1.
  RadioButton14->SetChecked(true);

  GroupBox16 = forms::Group(*this, "GroupBox16", TabSheet5, u8"記録先の指定");
  RadioButton21 = Radio(*this, "RadioButton21", GroupBox16, u8"なし");
  RadioButton22 = Radio(*this, "RadioButton22", GroupBox16, u8"練習入力");
  SeatRadios(*this, GroupBox16, 23,
             {&RadioButton23, &RadioButton24, &RadioButton25, &RadioButton26, &RadioButton27, &RadioButton28,
              &RadioButton29, &RadioButton30});
  // Recording starts at "なし", so no seat is chosen as a target until the user picks one.
  RadioButton21->SetChecked(true);

  GroupBox15 = forms::Group(*this, "GroupBox15", TabSheet5, u8"手本の表示");
  RadioButton39 = Radio(*this, "RadioButton39", GroupBox15, u8"なし");
  RadioButton40 = Radio(*this, "RadioButton40", GroupBox15, u8"全文手本");
  RadioButton41 = Radio(*this, "RadioButton41", GroupBox15, u8"Aさん全文");
  RadioButton42 = Radio(*this, "RadioButton42", GroupBox15, u8"Bさん全文");
  RadioButton43 = Radio(*this, "RadioButton43", GroupBox15, u8"全文A★B");
  // The numbering skips 44 because RadioButton44 belongs to the practice group above. Code that
  // walks this group by number has to leave it out.
  RadioButton45 = Radio(*this, "RadioButton45", GroupBox15, u8"要約手本");
  RadioButton46 = Radio(*this, "RadioButton46", GroupBox15, u8"Aさん要約");
  RadioButton47 = Radio(*this, "RadioButton47", GroupBox15, u8"Bさん要約");
  RadioButton48 = Radio(*this, "RadioButton48", GroupBox15, u8"要約A★B");
  // The full-text model is the starting choice. These buttons have no click method, so setting it
  // here triggers nothing on the form.
  RadioButton40->SetChecked(true);
  CheckBox14 = Switch(*this, "CheckBox14", GroupBox15, u8"残時間表示", true, &TF_DLL_main::CheckBox14Click);

  GroupBox19 = forms::Group(*this, "GroupBox19", TabSheet5, u8"指示(8人ﾓﾆﾀ)");
  RadioButton33 = Radio(*this, "RadioButton33", GroupBox19, u8"なし");
  RadioButton34 = Radio(*this, "RadioButton34", GroupBox19, u8"Aさん指示");
  RadioButton49 = Radio(*this, "RadioButton49", GroupBox19, u8"Bさん指示");
  RadioButton60 = Radio(*this, "RadioButton60", GroupBox19, u8"8人表示");
  RadioButton60->SetChecked(true);

  GroupBox20 = forms::Group(*this, "GroupBox20", TabSheet5, u8"問題速度変更の指定");
  Edit24 = forms::Field(*this, "Edit24", GroupBox20, u8"300");
  // The speed can't be typed, so the user changes it through the up-down, which keeps it between
  // 50 and 1000. The fields of the range group below stay open to typing.
  Edit24->SetReadOnly(true);
  UpDown1 = Spin(*this, "UpDown1", GroupBox20, Edit24, 50, 1000, &TF_DLL_main::UpDown1Click);
  Label92 = forms::LabelText(*this, "Label92", GroupBox20, u8"●単位は「文字/分」です");
  Button55 = Push(*this, "Button55", GroupBox20, u8"速度変更", &TF_DLL_main::Button55Click);

  GroupBox30 = forms::Group(*this, "GroupBox30", TabSheet5, u8"範囲繰返し指定");
  Label93 = forms::LabelText(*this, "Label93", GroupBox30, u8"●「0」「0」は先頭");
  Edit25 = forms::Field(*this, "Edit25", GroupBox30, u8"0");
  // Both ends of the range run from 0 to kLastProblemItem. As the label beside them says, 0 and 0
  // stand for the beginning.
  UpDown2 = Spin(*this, "UpDown2", GroupBox30, Edit25, 0, kLastProblemItem, &TF_DLL_main::UpDown2Click);
  Edit26 = forms::Field(*this, "Edit26", GroupBox30, u8"0");
  UpDown3 = Spin(*this, "UpDown3", GroupBox30, Edit26, 0, kLastProblemItem, &TF_DLL_main::UpDown3Click);
  Label94 = forms::LabelText(*this, "Label94", GroupBox30, u8"→最後まで全文");
  CheckBox35 = Switch(*this, "CheckBox35", GroupBox30, u8"範囲指定", false, &TF_DLL_main::CheckBox35Click);
  // The repeat box, its count Edit27 with UpDown4, and CheckBox33 are hidden individually too.
  // Showing GroupBox30 alone therefore reveals only the range controls.
  CheckBox34 = Switch(*this, "CheckBox34", GroupBox30, u8"繰返し", false, &TF_DLL_main::CheckBox34Click);
  Edit27 = forms::Field(*this, "Edit27", GroupBox30, u8"2");
  // The count starts at 2, the lowest value the up-down allows, since a single pass is no repeat.
  UpDown4 = Spin(*this, "UpDown4", GroupBox30, Edit27, 2, kMostRepeats, &TF_DLL_main::UpDown4Click);
  CheckBox33 = Switch(*this, "CheckBox33", GroupBox30, u8"自動AB切替", false, &TF_DLL_main::CheckBox33Click);
  // The change handlers come last, when every control of these two groups exists. Attached
  // earlier, they could run while the up-downs are being tied to their edits and meet members not
  // yet set.
  Edit24->OnChange = forms::Handler(this, &TF_DLL_main::Edit24Change);
  Edit25->OnChange = forms::Handler(this, &TF_DLL_main::Edit25Change);
  Edit26->OnChange = forms::Handler(this, &TF_DLL_main::Edit26Change);
  Edit27->OnChange = forms::Handler(this, &TF_DLL_main::Edit27Change);

  // These four lines tell the user to go on in the practice remote. The remote's end button hides
  // them again when a partner problem is finished.
  Label88 = forms::LabelText(*this, "Label88", TabSheet5, u8"★「練習リモコン」で問題を読込み");
  Label89 = forms::LabelText(*this, "Label89", TabSheet5, u8"速度を指定して再生してください。");
  Label90 = forms::LabelText(*this, "Label90", TabSheet5, u8"「終了」ボタンで作成完了し制御が");
  Label91 = forms::LabelText(*this, "Label91", TabSheet5, u8"こちらに戻ります。");

  // Until the partner program runs only the start box and the menu switch show.
  for (forms::Control* hidden : std::initializer_list<forms::Control*>{
           CheckBox15, CheckBox40, Label46, Label74, Label81, Label86, Label87, GroupBox28, GroupBox31, Button28,
           Button29, Button56, Button31, GroupBox14, CheckBox41, GroupBox17, GroupBox18, GroupBox16, GroupBox15,
           GroupBox19, GroupBox20, GroupBox30, CheckBox34, Edit27, UpDown4, CheckBox33, Label88, Label89, Label90,
           Label91})
    hidden->SetVisible(false);
}
