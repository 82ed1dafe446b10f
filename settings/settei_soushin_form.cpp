// Form description of TFsettei_soushin: its five pages, their controls and
// design-time properties, and the table of its one-block buttons.
#include <map>
#include <utility>

#include "settings/settei_soushin.h"

#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "main_window/window_lists.h"
#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

using forms::Box;
using forms::Field;
using forms::Group;
using forms::Handler;
using forms::Place;

namespace {

// Geometry up-downs take any place on the screen.
constexpr int kScreenRange = 10000;

// One "$set$" line of a block; a value of its own, or a control's text.
std::string Line(const char* key, const std::string& value, const char8_t* comment) {
  // Builds the text of a line as key, value and comment parted by colons, so Line("009", "36",
  // ...) starts with "$set$009:36:". The value goes in as it stands, which suits control texts;
  // the comment is a UTF-8 literal and has to pass through sj first.
  return "$set$" + std::string(key) + ":" + value + ":" + sj(comment);
}
// Taken when the value is a u8 literal: char8_t text does not convert to std::string, so such a
// call cannot land in the other overload with its value unconverted.
std::string Line(const char* key, const char8_t* value, const char8_t* comment) {
  return Line(key, sj(value), comment);
}

// PageControl1 must already exist, since it both owns the sheet and holds it. The reminder label
// gets the sheet's name with "Reminder" added, e.g. "TabSheet1Reminder", which keeps its component
// name distinct from page to page.
forms::TabSheet* Page(TFsettei_soushin& form, const char* name, const char8_t* caption) {
  forms::TabSheet* page = Place(form.Make<forms::TabSheet>(name, form.PageControl1), form.PageControl1, caption);
  Place(form.Make<forms::Label>(std::string(name) + "Reminder"), page, u8"＜注意＞送信する相手はパートナーのみです。");
  return page;
}

// Returns the label so that callers can keep those whose caption or colour they use later; plain
// captions drop the result.
forms::Label* MakeLabel(TFsettei_soushin& form, const char* name, forms::Control* parent, const char8_t* caption) {
  return Place(form.Make<forms::Label>(name), parent, caption);
}

// The edit must have been placed before, because the up-down goes into the edit's own parent.
// Callers pass a position equal to the number in the edit's starting text, as with "36" and 36 for
// the font size; keep the two the same when changing a default.
forms::UpDown* Spin(TFsettei_soushin& form, const char* name, forms::Edit* edit, int min, int max, int position) {
  auto* upDown = Place(form.Make<forms::UpDown>(name), edit->Parent());
  upDown->SetMin(min);
  upDown->SetMax(max);
  upDown->SetPosition(position);
  upDown->SetAssociate(edit);
  return upDown;
}

void SendContactWindow(TFsettei_soushin& f) {
  // The block begins by hiding the contact window and ends by showing it, with the sizes and
  // places between, so the order of the lines matters: shown earlier, the window would still have
  // its former geometry. The edits are not in key order: Edit24 is the height and Edit23 the
  // width, Edit26 the vertical and Edit25 the horizontal place.
  f.SendSettingsBlock({Line("00152", u8"off", u8"連絡窓非表示"), Line("00156", f.Edit24->Text(), u8"連絡窓の高さ"),
                       Line("00157", f.Edit23->Text(), u8"連絡窓の幅"),
                       Line("00158", f.Edit26->Text(), u8"連絡窓の縦位置"),
                       Line("00159", f.Edit25->Text(), u8"連絡窓の横位置"),
                       Line("00160", f.Edit29->Text(), u8"連絡窓の入力部の高さ"),
                       Line("00580", f.Edit28->Text(), u8"連絡窓の中段"),
                       Line("00702", f.Edit27->Text(), u8"連絡窓の設定パネルの高さ"),
                       Line("00594", f.CheckBox4->Checked() ? u8"true" : u8"false", u8"連絡窓の常に前面"),
                       Line("00152", u8"on", u8"連絡窓表示")});
}

void SendCoverAddress(TFsettei_soushin& f) {
  const std::string address = f.Edit22->Text();
  const std::string cover = address.starts_with("http://")
                                ? Line("618", "*" + address.substr(7), u8"urlの背景画名、*はｈｔｔｐ：／／の代わり")
                                : Line("618", address, u8"デスクトップをhtmlでカバーするファイル名セット");
  // The address stands before the line that switches the cover on, so that the partner has the new
  // address by the time the cover is turned on.
  f.SendSettingsBlock({cover, Line("405", u8"true", u8"デスクトップをhtmlでカバーする")});
}

void SendDisplayFont(TFsettei_soushin& f) {
  // The two colours are read from label captions, which hold them as decimal numbers. The closing
  // 600 is a command, not a kept setting: the receiver returns to its base scroll step and, if its
  // display page is showing, works out its lines again. It therefore has to follow the colours and
  // the font size.
  f.SendSettingsBlock({Line("008", f.Label15->Caption(), u8"表示部のフォントの色"),
                       Line("010", f.Label16->Caption(), u8"表示部の背景色"),
                       Line("009", f.Edit1->Text(), u8"表示部のフォントサイズ"), Line("600", u8"true", u8"再描画")});
  // This reminder is posted through this program's own main window and is not part of the block.
  talk2e->PostMessageLog(sj(u8"【注意！】\n\n『「`」＋半角文字で表示指定』を指定していると\n"
                            u8"「元の設定」の「`0」を入力しないと表示に反映されません。"));
}

// A button whose block is one fixed line.
TFsettei_soushin::BlockButton One(forms::TabSheet* TFsettei_soushin::*page, const char8_t* group,
                                  const char8_t* caption, const char* key, const char8_t* value,
                                  const char8_t* comment) {
  // The lambda copies the pointers, not the texts, and runs long after this call has returned. The
  // arguments must therefore be string literals or something else that lives as long as the table.
  // The line itself is put together at the click.
  return {page, group, caption,
          [=](TFsettei_soushin& f) { f.SendOneSetting(Line(key, value, comment)); }};
}

}  // namespace

const std::vector<TFsettei_soushin::BlockButton>& TFsettei_soushin::BlockButtons() {
  using T = TFsettei_soushin;
  // Built on the first call and kept until the program ends; the click handlers hold references to
  // its rows, so the vector must not be changed or copied for them. Row order decides the
  // component names: a row inserted in the middle renames the buttons after it. The group text
  // must equal the caption of a group box on the same page. The lambdas capture nothing and read
  // the controls at the moment of the click.
  static const std::vector<BlockButton> buttons{
      {&T::TabSheet1, u8"縁取り", u8"設定送信",
       [](T& f) {
         // Switching the outline on sends its thickness and colour along; with the starting values
         // that is 274 with true, 275 with 1 and 276 with 255. The off button sends key 274 alone.
         f.SendSettingsBlock({Line("274", u8"true", u8"縁取り表示する"),
                              Line("275", f.Edit2->Text(), u8"縁取り表示の縁取りの厚さ"),
                              Line("276", f.Label21->Caption(), u8"縁取りする色")});
       }},
      One(&T::TabSheet1, u8"縁取り", u8"縁取りｏｆｆ", "274", u8"false", u8"縁取り表示する"),
      {&T::TabSheet1, u8"背景画", u8"ファイル名送信＆表示",
       [](T& f) { f.SendOneSetting(Line("602", f.Edit3->Text(), u8"ビットマップ送信")); }},
      One(&T::TabSheet1, u8"背景画", u8"背景画on", "605", u8"true", u8"ビットマップ表示ｏｎ／ｏｆｆ"),
      One(&T::TabSheet1, u8"背景画", u8"off", "605", u8"false", u8"ビットマップ表示ｏｆｆ"),
      {&T::TabSheet1, u8"フォントなど（表示部＆8人ﾓﾆﾀ）", u8"表示部送信", SendDisplayFont},
      {&T::TabSheet1, u8"フォントなど（表示部＆8人ﾓﾆﾀ）", u8"８人ﾓﾆﾀ送信",
       [](T& f) {
         // The eight-person monitor has no font controls of its own: it shares Label15, Label16
         // and Edit1 with the display button above, and only the keys differ, 118 to 120 in place
         // of 008 to 010.
         f.SendSettingsBlock({Line("118", f.Label15->Caption(), u8"８人モニターのフォント色"),
                              Line("120", f.Label16->Caption(), u8"８人モニターの背景色"),
                              Line("119", f.Edit1->Text(), u8"８人モニターのフォントサイズ")});
       }},
      {&T::TabSheet1, u8"スクロール速度", u8"設定送信",
       [](T& f) {
         // Here the step in Edit8 goes out as setting 171. The next button sends the same field as
         // command 620, which makes the receiver replace its current scroll step at once through
         // ApplyScrollStepFromAfar.
         f.SendSettingsBlock({Line("171", f.Edit8->Text(), u8"スクロール移動量"),
                              Line("033", f.Edit9->Text(), u8"スクロール：加速する未表示行数")});
       }},
      {&T::TabSheet1, u8"スクロール速度", u8"移動量即変更",
       [](T& f) { f.SendOneSetting(Line("620", f.Edit8->Text(), u8"スクロール速度即変更")); }},

      {&T::TabSheet2, u8"画カバー", u8"画カバーｏｎ",
       [](T& f) {
         // Off is sent before on, so that the partner's value passes through false even if the
         // cover was on already; a single true would then repeat the value it has.
         f.SendSettingsBlock({Line("272", u8"false", u8"デスクトップを画でカバーする"),
                              Line("272", u8"true", u8"デスクトップを画でカバーする")});
         // Label29 tells which picture cover button was pressed last on this side. It is set right
         // after the send and does not wait for an answer, so it says nothing about the state of
         // the partner's cover.
         f.Label29->SetCaption(sj(u8"画カバーon送信"));
       }},
      {&T::TabSheet2, u8"画カバー", u8"ファイル名送信＆表示",
       [](T& f) {
         // The file name has to come first: command 626 refreshes the cover picture, and in the
         // other order it would run before the new name had arrived.
         f.SendSettingsBlock({Line("271", f.Edit4->Text(), u8"デスクトップを画でカバーするファイル名セット"),
                              Line("626", u8"true", u8"カバー画の更新表示")});
         f.Label29->SetCaption(sj(u8"差替え表示の送信"));
       }},
      {&T::TabSheet2, u8"画カバー", u8"off",
       [](T& f) {
         // Off needs one line, so it takes the single-setting route; the label is updated here
         // too, which is why this row is not built with One.
         f.SendOneSetting(Line("272", u8"false", u8"デスクトップを画でカバーしない"));
         f.Label29->SetCaption(sj(u8"画カバーoff送信"));
       }},
      {&T::TabSheet2, u8"単一色カバー", u8"色カバーｏｎ",
       [](T& f) {
         // The colour precedes the switch, and the switch goes off and then on as with the picture
         // cover, so that a cover already showing also passes through false after the new colour.
         f.SendSettingsBlock({Line("269", f.Label23->Caption(), u8"デスクトップを単一色でカバーする色"),
                              Line("270", u8"false", u8"デスクトップを単一色でカバーする"),
                              Line("270", u8"true", u8"デスクトップを単一色でカバーする")});
       }},
      One(&T::TabSheet2, u8"単一色カバー", u8"off", "270", u8"false", u8"デスクトップを単一色でカバーしない"),
      One(&T::TabSheet2, u8"表示を隠す", u8"カバーを前面", "601", u8"true", u8"背景を前面に"),
      One(&T::TabSheet2, u8"表示を隠す", u8"表示を前面", "601", u8"false", u8"背景を前面にしない"),
      One(&T::TabSheet2, u8"htmlでカバー", u8"ｈｔｍｌｶﾊﾞｰｏｎ", "405", u8"true", u8"デスクトップをhtmlでカバーする"),
      One(&T::TabSheet2, u8"htmlでカバー", u8"off", "405", u8"false", u8"デスクトップをhtmlでカバーしない"),
      {&T::TabSheet2, u8"htmlでカバー", u8"ファイル名送信", SendCoverAddress},
      One(&T::TabSheet2, u8"htmlでカバー", u8"操作不可に", "406", u8"true",
          u8"「表示1」ページの「デスクトップをカバー」の「ｈｔｍｌの操作不可にする」のチェック"),
      One(&T::TabSheet2, u8"htmlでカバー", u8"操作可", "406", u8"false",
          u8"「表示1」ページの「デスクトップをカバー」の「ｈｔｍｌの操作不可にする」のチェック"),

      One(&T::TabSheet3, u8"８人モニター", u8"モニタ表示", "121", u8"８人モニター表示",
          u8"初期化時間のため先頭に書く（バグ対策）"),
      One(&T::TabSheet3, u8"８人モニター", u8"消す", "121", u8"８人モニター非表示",
          u8"初期化時間のため先頭に書く（バグ対策）"),
      One(&T::TabSheet3, u8"８人モニター", u8"枠を消す", "403", u8"true", u8"８人モニターの枠無し表示"),
      One(&T::TabSheet3, u8"８人モニター", u8"あり", "403", u8"false", u8"８人モニターの枠あり表示"),
      One(&T::TabSheet3, u8"８人モニター", u8"上から自動", "800", u8"true",
          u8"８人モニターの自動的に上から入力するのチェックあり"),
      One(&T::TabSheet3, u8"８人モニター", u8"固定", "800", u8"false",
          u8"８人モニターの自動的に上から入力するのチェックなし"),
      One(&T::TabSheet3, u8"８人モニター", u8"表示なし", "273", u8"true",
          u8"８人モニターの●消去●、$改行$表示のチェックあり"),
      One(&T::TabSheet3, u8"８人モニター", u8"表示", "273", u8"false",
          u8"８人モニターの●消去●、$改行$表示のチェックなし"),
      {&T::TabSheet3, u8"位置・大きさ・名前枠", u8"設定送信", [](T& f) { f.SendMonitorGeometry(); }},
      {&T::TabSheet3, u8"カラオケ", u8"カラオケｏｎ", [](T& f) { f.SendColourChangeOn(); }},
      {&T::TabSheet3, u8"カラオケ", u8"ｏｆｆ", [](T& f) { f.SendColourChangeOff(); }},
      One(&T::TabSheet3, u8"PowerPointの前面に表示", u8"前面ｏｎ", "606", u8"true",
          u8"ＰｏｗｅｒＰｏｉｎｔより前に表示するのｏｎ"),
      One(&T::TabSheet3, u8"PowerPointの前面に表示", u8"前面ｏｆｆ", "606", u8"false",
          u8"ＰｏｗｅｒＰｏｉｎｔより前に表示するのｏｆｆ"),
      One(&T::TabSheet3, u8"空行のみ改行のチェック", u8"ｏｎ", "038", u8"on", u8"改行の連結の有無"),
      One(&T::TabSheet3, u8"空行のみ改行のチェック", u8"ｏｆｆ", "038", u8"off", u8"改行の連結の有無"),

      One(&T::TabSheet4, u8"表示部背景色クロマキー", u8"クロマキーｏｎ", "400", u8"true", u8"背景色クロマキー"),
      One(&T::TabSheet4, u8"表示部背景色クロマキー", u8"ｏｆｆ", "400", u8"false", u8"背景色クロマキー"),
      One(&T::TabSheet4, u8"メインウィンド・フェードイン", u8"フェードｏｎ", "401", u8"true", u8"フェードｏｎ"),
      One(&T::TabSheet4, u8"メインウィンド・フェードイン", u8"ｏｆｆ", "401", u8"false", u8"フェードoff"),
      {&T::TabSheet4, u8"連絡窓", u8"表示", SendContactWindow},
      One(&T::TabSheet4, u8"連絡窓", u8"消す", "00152", u8"off", u8"連絡窓非表示"),

      {&T::TabSheet5, u8"ウィンドの位置と大きさ", u8"設定送信", [](T& f) { f.SendMainWindowGeometry(); }},
      One(&T::TabSheet5, u8"行数・行間を自動調整する", u8"する", "277", u8"true",
          u8"「表示１」ページの行間を調整するのチェック"),
      One(&T::TabSheet5, u8"行数・行間を自動調整する", u8"しない", "277", u8"false",
          u8"「表示１」ページの行間を調整するのチェック"),
      {&T::TabSheet5, u8"表示行数", u8"設定送信",
       [](T& f) { f.SendOneSetting(Line("004", f.Edit13->Text(), u8"表示行数")); }},
      {&T::TabSheet5, u8"行数から行間を計算", u8"行数から行間を計算",
       [](T& f) {
         // A round trip: 608 makes the partner recompute its spacing from the line count, and 610
         // asks for the result. The partner answers with 611, which ApplySettingsCommand writes
         // into Edit14 of this form. Sent the other way round, the answer would carry the spacing
         // from before the calculation.
         f.SendSettingsBlock({Line("608", u8"true", u8"行数から行間を調整するのボタン"),
                              Line("610", u8"true", u8"行間を送信する")});
       }},
      {&T::TabSheet5, u8"行間", u8"設定送信",
       [](T& f) {
         // After setting the spacing, 610 asks for it back, so Edit14 ends up with the text in the
         // partner's own spacing field rather than what was typed here.
         f.SendSettingsBlock({Line("005", f.Edit14->Text(), u8"マニュアル調整の行間"),
                              Line("610", u8"true", u8"行間を送信する")});
       }},
      One(&T::TabSheet5, u8"表示用画面のＦキー操作", u8"Ｆ１", "612", u8"true", u8"表示部Ｆ１キー操作"),
      One(&T::TabSheet5, u8"表示用画面のＦキー操作", u8"Ｆ２", "613", u8"true", u8"表示部Ｆ2キー操作"),
      One(&T::TabSheet5, u8"表示用画面のＦキー操作", u8"Ｆ３", "614", u8"true", u8"表示部Ｆ3キー操作"),
      {&T::TabSheet5, u8"設定の保存・読込", u8"設定を保存",
       [](T& f) { f.SendOneSetting(Line("615", f.Edit21->Text(), u8"設定の保存を指示")); }},
      // The start-up save's line has no comment.
      {&T::TabSheet5, u8"設定の保存・読込", u8"起動時設定に保存",
       [](T& f) { f.SendOneSetting("$set$616:true"); }},
      {&T::TabSheet5, u8"設定の保存・読込", u8"設定を読込",
       [](T& f) { f.SendOneSetting(Line("617", f.Edit21->Text(), u8"設定の読込を指示")); }},
  };
  return buttons;
}

// The order of construction matters. Pages come before the groups on them, groups before their
// controls, and the groups must be complete before CreateBlockButtons looks them up. The handlers
// of the hand-made controls are attached near the end, so the starting texts and positions set on
// the way cannot call them.
TFsettei_soushin::TFsettei_soushin(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"設定送信ウィンド"));
  PageControl1 = Place(Make<forms::PageControl>("PageControl1"), this);
  PageControl1->SetAlign(forms::Align::Client);
  TabSheet1 = Page(*this, "TabSheet1", u8"設定送信１");
  TabSheet2 = Page(*this, "TabSheet2", u8"設定送信２");
  TabSheet3 = Page(*this, "TabSheet3", u8"設定送信３");
  TabSheet4 = Page(*this, "TabSheet4", u8"2000・XP");
  TabSheet5 = Page(*this, "TabSheet5", u8"位置・行数・保存");

  forms::GroupBox* outline = Group(*this, "GroupBox1", TabSheet1, u8"縁取り");
  MakeLabel(*this, "Label20", outline, u8"幅");
  Edit2 = Field(*this, "Edit2", outline, u8"1");
  UpDown2 = Spin(*this, "UpDown2", Edit2, 1, kScreenRange, 1);
  // Each colour, as a decimal number, right of the button that chooses it.
  Button1 = Place(Make<forms::Button>("Button1"), outline, u8"縁取色");
  Label21 = MakeLabel(*this, "Label21", outline, u8"255");
  // The label is written in the colour its caption names, so caption and font colour have to be
  // changed together. The caption is what the outline button sends.
  Label21->SetFontColor(255);
  forms::GroupBox* background = Group(*this, "GroupBox2", TabSheet1, u8"背景画");
  MakeLabel(*this, "Label13", background, u8"送信ファイル名");
  Edit3 = Field(*this, "Edit3", background, u8"背景.bmp");
  Button2 = Place(Make<forms::Button>("Button2"), background, u8"ファイル名指定");
  MakeLabel(*this, "Label14", background, u8"ファイルは相手のパソコンのプログラムフォルダに置いてください。");
  forms::GroupBox* font = Group(*this, "GroupBox3", TabSheet1, u8"フォントなど（表示部＆8人ﾓﾆﾀ）");
  MakeLabel(*this, "Label17", font, u8"文字サイズ");
  Edit1 = Field(*this, "Edit1", font, u8"36");
  UpDown1 = Spin(*this, "UpDown1", Edit1, 0, 200, 36);
  Button3 = Place(Make<forms::Button>("Button3"), font, u8"文字色");
  Label15 = MakeLabel(*this, "Label15", font, u8"0");
  Button4 = Place(Make<forms::Button>("Button4"), font, u8"背景色");
  Label16 = MakeLabel(*this, "Label16", font, u8"16777215");
  // The same pairing as for the outline colour: the number in the caption and the font colour must
  // agree.
  Label16->SetFontColor(16777215);
  forms::GroupBox* scroll = Group(*this, "GroupBox4", TabSheet1, u8"スクロール速度");
  MakeLabel(*this, "Label18", scroll, u8"スクロール移動量");
  Edit8 = Field(*this, "Edit8", scroll, u8"2");
  UpDown7 = Spin(*this, "UpDown7", Edit8, 1, 10, 2);
  MakeLabel(*this, "Label19", scroll, u8"加速開始行数");
  Edit9 = Field(*this, "Edit9", scroll, u8"5");
  UpDown8 = Spin(*this, "UpDown8", Edit9, 1, kScreenRange, 5);

  forms::GroupBox* pictureCover = Group(*this, "GroupBox5", TabSheet2, u8"画カバー");
  Edit4 = Field(*this, "Edit4", pictureCover, u8"画カバー.bmp");
  Label29 = MakeLabel(*this, "Label29", pictureCover, u8"送信なし");
  Button5 = Place(Make<forms::Button>("Button5"), pictureCover, u8"ファイル名指定");
  forms::GroupBox* colourCover = Group(*this, "GroupBox6", TabSheet2, u8"単一色カバー");
  Button8 = Place(Make<forms::Button>("Button8"), colourCover, u8"カバー色");
  Label23 = MakeLabel(*this, "Label23", colourCover, u8"0");
  // A group whose result is dropped gets its buttons from the table alone. It must still be made
  // here, with the caption its rows use, or CreateBlockButtons will not find it.
  Group(*this, "GroupBox7", TabSheet2, u8"表示を隠す");
  forms::GroupBox* htmlCover = Group(*this, "GroupBox8", TabSheet2, u8"htmlでカバー");
  Edit22 = Field(*this, "Edit22", htmlCover, u8"http://localhost/index.html");
  Button9 = Place(Make<forms::Button>("Button9"), htmlCover, u8"ファィル名指定");

  forms::GroupBox* all = Group(*this, "GroupBox9", TabSheet3, u8"全設定の送受信");
  MakeLabel(*this, "Label5", all, u8"送信速度(ミリ秒/1設定）");
  Edit7 = Field(*this, "Edit7", all, u8"50");
  UpDown6 = Spin(*this, "UpDown6", Edit7, 0, 1000, 50);
  Label6 = MakeLabel(*this, "Label6", all, u8"送信無し");
  Button6 = Place(Make<forms::Button>("Button6"), all, u8"送信");
  Button7 = Place(Make<forms::Button>("Button7"), all, u8"受信");
  Group(*this, "GroupBox10", TabSheet3, u8"８人モニター");
  forms::GroupBox* monitor = Group(*this, "GroupBox11", TabSheet3, u8"位置・大きさ・名前枠");
  // The three arrays below run in step: index 0 gives Label30, Edit15 and UpDown13, and index 4
  // gives Label34, Edit19 and UpDown17, which starts at 73. A new entry must go into each array at
  // the same place and fit the numbering, as Label35 and Edit20 are taken right after the loop.
  const std::pair<const char8_t*, const char8_t*> monitorFields[] = {
      {u8"横", u8"0"}, {u8"縦", u8"0"}, {u8"幅", u8"358"}, {u8"高さ", u8"285"}, {u8"名前枠の幅", u8"73"}};
  forms::Edit** monitorEdits[] = {&Edit15, &Edit16, &Edit17, &Edit18, &Edit19};
  forms::UpDown** monitorUpDowns[] = {&UpDown13, &UpDown14, &UpDown15, &UpDown16, &UpDown17};
  // The up-down's position is parsed from the text just put into the edit, so the two cannot
  // differ. A starting text has to be a number, because std::stoi throws on anything else.
  for (size_t i = 0; i < 5; ++i) {
    MakeLabel(*this, ("Label" + std::to_string(30 + i)).c_str(), monitor, monitorFields[i].first);
    *monitorEdits[i] = Field(*this, ("Edit" + std::to_string(15 + i)).c_str(), monitor, monitorFields[i].second);
    *monitorUpDowns[i] = Spin(*this, ("UpDown" + std::to_string(13 + i)).c_str(), *monitorEdits[i], -kScreenRange,
                              kScreenRange, std::stoi((*monitorEdits[i])->Text()));
  }
  MakeLabel(*this, "Label35", monitor, u8"増分");
  Edit20 = Field(*this, "Edit20", monitor, u8"10");
  UpDown18 = Spin(*this, "UpDown18", Edit20, 1, 999, 10);
  CheckBox3 = Box(*this, "CheckBox3", monitor, u8"連続送信");
  Group(*this, "GroupBox12", TabSheet3, u8"カラオケ");
  Group(*this, "GroupBox13", TabSheet3, u8"PowerPointの前面に表示");
  Group(*this, "GroupBox14", TabSheet3, u8"空行のみ改行のチェック");

  Group(*this, "GroupBox15", TabSheet4, u8"表示部背景色クロマキー");
  forms::GroupBox* fade = Group(*this, "GroupBox16", TabSheet4, u8"メインウィンド・フェードイン");
  TrackBar1 = Place(Make<forms::TrackBar>("TrackBar1"), fade);
  // The maximum goes first, so that the position of 10 set next lies within the range.
  TrackBar1->SetMax(10);
  TrackBar1->SetPosition(10);
  CheckBox1 = Box(*this, "CheckBox1", fade, u8"２５５段階にフェード");
  Label12 = MakeLabel(*this, "Label12", fade, u8"255");
  forms::GroupBox* contact = Group(*this, "GroupBox17", TabSheet4, u8"連絡窓");
  // Unlike the monitor fields, these rows carry the component names, from which the label names
  // are derived: "Edit23" gives "Edit23Label". The contact fields have no up-downs.
  const struct {
    const char* name;
    const char8_t* caption;
    const char8_t* initial;
  } contactFields[] = {{"Edit23", u8"幅", u8"300"},   {"Edit24", u8"高さ", u8"400"},  {"Edit25", u8"横", u8"100"},
                       {"Edit26", u8"縦", u8"100"},   {"Edit27", u8"上段", u8"5"},    {"Edit28", u8"中段", u8"5"},
                       {"Edit29", u8"入力部", u8"36"}};
  // Must list the members in the order of contactFields. A swapped pair would still compile, but
  // SendContactWindow would then send one field's text under the other's key.
  forms::Edit** contactEdits[] = {&Edit23, &Edit24, &Edit25, &Edit26, &Edit27, &Edit28, &Edit29};
  for (size_t i = 0; i < 7; ++i) {
    MakeLabel(*this, (std::string(contactFields[i].name) + "Label").c_str(), contact, contactFields[i].caption);
    *contactEdits[i] = Field(*this, contactFields[i].name, contact, contactFields[i].initial);
  }
  CheckBox4 = Box(*this, "CheckBox4", contact, u8"「常に前面にする」チェック", true);

  // The member numbers are not consecutive here: Edit5 is the width, Edit6 the height, Edit10 the
  // horizontal and Edit11 the vertical place.
  forms::GroupBox* window = Group(*this, "GroupBox18", TabSheet5, u8"ウィンドの位置と大きさ");
  MakeLabel(*this, "Edit5Label", window, u8"幅");
  Edit5 = Field(*this, "Edit5", window, u8"640");
  UpDown3 = Spin(*this, "UpDown3", Edit5, -kScreenRange, kScreenRange, 640);
  MakeLabel(*this, "Edit6Label", window, u8"高さ");
  Edit6 = Field(*this, "Edit6", window, u8"480");
  UpDown4 = Spin(*this, "UpDown4", Edit6, -kScreenRange, kScreenRange, 480);
  MakeLabel(*this, "Edit10Label", window, u8"横");
  Edit10 = Field(*this, "Edit10", window, u8"0");
  UpDown5 = Spin(*this, "UpDown5", Edit10, -kScreenRange, kScreenRange, 0);
  MakeLabel(*this, "Edit11Label", window, u8"縦");
  Edit11 = Field(*this, "Edit11", window, u8"0");
  UpDown9 = Spin(*this, "UpDown9", Edit11, -kScreenRange, kScreenRange, 0);
  MakeLabel(*this, "Label36", window, u8"増分");
  Edit12 = Field(*this, "Edit12", window, u8"10");
  UpDown10 = Spin(*this, "UpDown10", Edit12, 1, 999, 10);
  CheckBox2 = Box(*this, "CheckBox2", window, u8"連続送信");
  Group(*this, "GroupBox19", TabSheet5, u8"行数・行間を自動調整する");
  forms::GroupBox* lines = Group(*this, "GroupBox20", TabSheet5, u8"表示行数");
  Edit13 = Field(*this, "Edit13", lines, u8"6");
  UpDown11 = Spin(*this, "UpDown11", Edit13, 1, kScreenRange, 6);
  Group(*this, "GroupBox21", TabSheet5, u8"行数から行間を計算");
  forms::GroupBox* spacing = Group(*this, "GroupBox22", TabSheet5, u8"行間");
  // Not filled by the user alone: a partner's 611 line overwrites this text with the spacing it
  // reports.
  Edit14 = Field(*this, "Edit14", spacing, u8"60");
  UpDown12 = Spin(*this, "UpDown12", Edit14, 1, 300, 60);
  Group(*this, "GroupBox23", TabSheet5, u8"表示用画面のＦキー操作");
  forms::GroupBox* files = Group(*this, "GroupBox24", TabSheet5, u8"設定の保存・読込");
  // One field serves both saving (615) and loading (617) on the partner's side. The receiver wants
  // a plain file name for both; for saving it also insists on the ending .dp9 or .dpk, which the
  // starting name has.
  Edit21 = Field(*this, "Edit21", files, u8"送信で保存.dp9");
  Button10 = Place(Make<forms::Button>("Button10"), files, u8"ﾌｧｲﾙ名指定");

  ColorDialog1 = Make<forms::ColorDialog>("ColorDialog1");
  Timer2 = Make<forms::Timer>("Timer2");
  Timer2->SetInterval(0);
  // Comes after the last group box, since the table's buttons are placed by looking up groups that
  // exist by now.
  CreateBlockButtons();

  // Button1 to Button10 have methods of their own; the buttons from Button11 on received their
  // handlers from the table in CreateBlockButtons.
  Button1->OnClick = Handler(this, &TFsettei_soushin::Button1Click);
  Button2->OnClick = Handler(this, &TFsettei_soushin::Button2Click);
  Button3->OnClick = Handler(this, &TFsettei_soushin::Button3Click);
  Button4->OnClick = Handler(this, &TFsettei_soushin::Button4Click);
  Button5->OnClick = Handler(this, &TFsettei_soushin::Button5Click);
  Button6->OnClick = Handler(this, &TFsettei_soushin::Button6Click);
  Button7->OnClick = Handler(this, &TFsettei_soushin::Button7Click);
  Button8->OnClick = Handler(this, &TFsettei_soushin::Button8Click);
  Button9->OnClick = Handler(this, &TFsettei_soushin::Button9Click);
  Button10->OnClick = Handler(this, &TFsettei_soushin::Button10Click);
  Timer2->OnTimer = Handler(this, &TFsettei_soushin::Timer2Timer);
  // The four main window fields share a handler, as do the five monitor fields in the next loop,
  // so a handler that needs to know which field changed must ask its sender.
  for (forms::Edit* edit : {Edit5, Edit6, Edit10, Edit11})
    edit->OnChange = Handler(this, &TFsettei_soushin::Edit5Change);
  for (forms::Edit* edit : {Edit15, Edit16, Edit17, Edit18, Edit19})
    edit->OnChange = Handler(this, &TFsettei_soushin::Edit15Change);
  Edit12->OnChange = Handler(this, &TFsettei_soushin::Edit12Change);
  Edit20->OnChange = Handler(this, &TFsettei_soushin::Edit20Change);
  for (forms::Edit* edit : {Edit13, Edit14}) edit->OnChange = Handler(this, &TFsettei_soushin::Edit13Change);
  CheckBox1->OnClick = Handler(this, &TFsettei_soushin::CheckBox1Click);
  TrackBar1->OnChange = Handler(this, &TFsettei_soushin::TrackBar1Change);
  OnResize = Handler(this, &TFsettei_soushin::FormResize);
  FollowWindowColours(*this,
                      {"Label5",  "Label25", "Label37", "Label38", "Label102", "Label31", "Label48", "Label49",
                       "Label50", "Label103", "Label111", "Label14", "Label97", "Label101", "Label88", "Label66",
                       "Label89", "Label83", "Label85", "Label86", "Label87", "Label91", "Label92", "Label105"});
}

// The buttons of the table are named on from Button11, in its order, each in
// the group of its caption on its page.
void TFsettei_soushin::CreateBlockButtons() {
  // Keyed by page as well as caption, so that the same caption may be used on two pages. On one
  // page captions must differ, because a later group would replace an earlier one in the map.
  std::map<std::pair<forms::TabSheet*, std::string>, forms::Control*> groups;
  // Collects only group boxes that sit directly on a tab sheet; a group nested in another group
  // would not be found by the table.
  for (const auto& component : Components())
    if (auto* group = dynamic_cast<forms::GroupBox*>(component.get()))
      if (auto* page = dynamic_cast<forms::TabSheet*>(group->Parent())) groups[{page, group->Caption()}] = group;
  int number = 11;
  for (const BlockButton& row : BlockButtons()) {
    // The page pointer is read through the member pointer, so the sheets must be assigned by now.
    // The caption is converted with sj to match the stored one. A row whose group does not exist
    // makes at() throw while the form is being built, instead of leaving out its button.
    forms::Control* group = groups.at({this->*row.page, sj(row.group)});
    auto* button = Place(Make<forms::Button>("Button" + std::to_string(number++)), group, row.caption);
    // The row is held by reference, which works because the table is static. The form is passed in
    // at the click, so several forms could share the table and each would send its own fields.
    button->OnClick = [this, &row](forms::Component*) { row.send(*this); };
  }
}
