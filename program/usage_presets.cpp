// Usage presets of page "選択": what each of the five levels shows, the quick
// set-up "設定反映" with its report, and the expert screen of the
// display-only edition.
#include "correction/shusei_moni.h"
#include "correction/teisei.h"
#include "input/fkey_memo_9i.h"
#include "input/sub_input_9i.h"
#include "main_window/talk2e.h"
#include "base/notice_text.h"
#include "main_window/wa_stop_moni.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"
#include "preroll/temp_mae_9i.h"
#include "program/usage_presets.h"
#include "side_channels/moni8_9i.h"
#include "side_channels/renraku_9i.h"

namespace {

using usage_presets::PresetWindow;

// The level each control is visible from, below it hidden.
const usage_presets::VisibilityEntry kVisibility[] = {
    {1, PresetWindow::Main, "GroupBox19"}, {1, PresetWindow::Main, "GroupBox9"},
    {1, PresetWindow::Main, "CheckBox12"}, {1, PresetWindow::Main, "CheckBox14"},
    {1, PresetWindow::Main, "CheckBox49"}, {1, PresetWindow::Main, "Label118"},
    {1, PresetWindow::Main, "Edit20"}, {1, PresetWindow::Main, "UpDown4"},
    {1, PresetWindow::Main, "CheckBox10"}, {1, PresetWindow::Main, "CheckBox48"},
    {1, PresetWindow::Main, "Button6"}, {1, PresetWindow::Main, "CheckBox13"},
    {1, PresetWindow::TemplatePreroll, "TabSheet4"}, {1, PresetWindow::Main, "GroupBox34"},
    {1, PresetWindow::Main, "GroupBox26"}, {1, PresetWindow::Main, "CheckBox7"},
    {1, PresetWindow::Main, "CheckBox6"}, {1, PresetWindow::Main, "Label86"},
    {1, PresetWindow::Main, "CheckBox16"}, {1, PresetWindow::Main, "CheckBox_9s_23"},
    {1, PresetWindow::Main, "CheckBox124"}, {1, PresetWindow::Main, "Button_9s_49"},
    {1, PresetWindow::Main, "Button42"}, {1, PresetWindow::Main, "Label276"},
    {1, PresetWindow::Main, "Edit6"}, {1, PresetWindow::Main, "UpDown1"},
    {1, PresetWindow::Main, "CheckBox57"}, {1, PresetWindow::Main, "Label277"},
    {1, PresetWindow::Main, "Edit96"}, {1, PresetWindow::Main, "UpDown2"},
    {1, PresetWindow::Main, "GroupBox16"}, {1, PresetWindow::Main, "CheckBox_9s_13"},
    {1, PresetWindow::Main, "CheckBox_9s_29"}, {1, PresetWindow::Main, "GroupBox48"},
    {1, PresetWindow::Main, "TabSheet3"}, {1, PresetWindow::Main, "GroupBox77"},
    {1, PresetWindow::Main, "TabSheet13"}, {1, PresetWindow::Main, "GroupBox36"},
    {1, PresetWindow::Main, "GroupBox42"}, {1, PresetWindow::Main, "GroupBox14"},
    {1, PresetWindow::Main, "GroupBox23"}, {1, PresetWindow::Main, "GroupBox53"},
    {1, PresetWindow::Main, "GroupBox51"}, {1, PresetWindow::Main, "GroupBox69"},
    {1, PresetWindow::Main, "GroupBox7"}, {1, PresetWindow::Main, "Button66"},
    {1, PresetWindow::Main, "GroupBox12"},

    {2, PresetWindow::Main, "GroupBox60"}, {2, PresetWindow::Main, "GroupBox39"},
    {2, PresetWindow::Main, "GroupBox10"}, {2, PresetWindow::Main, "GroupBox67"},
    {2, PresetWindow::Main, "Label281"}, {2, PresetWindow::Main, "Button91"},
    {2, PresetWindow::TemplatePreroll, "TabSheet1"}, {2, PresetWindow::TemplatePreroll, "TabSheet5"},
    {2, PresetWindow::TemplatePreroll, "GroupBox4"}, {2, PresetWindow::TemplatePreroll, "GroupBox10"},
    {2, PresetWindow::Main, "GroupBox30"}, {2, PresetWindow::Main, "CheckBox73"},
    {2, PresetWindow::Main, "CheckBox33"}, {2, PresetWindow::Main, "CheckBox18"},
    {2, PresetWindow::Main, "CheckBox17"}, {2, PresetWindow::Main, "GroupBox71"},
    {2, PresetWindow::Main, "GroupBox74"}, {2, PresetWindow::Main, "GroupBox65"},
    {2, PresetWindow::Main, "GroupBox81"}, {2, PresetWindow::Main, "TabSheet8"},
    {2, PresetWindow::Main, "GroupBox49"}, {2, PresetWindow::Main, "GroupBox25"},
    {2, PresetWindow::Main, "GroupBox18"}, {2, PresetWindow::Main, "TabSheet11"},

    {3, PresetWindow::TemplatePreroll, "TabSheet3"}, {3, PresetWindow::TemplatePreroll, "TabSheet6"},
    {3, PresetWindow::Main, "GroupBox78"}, {3, PresetWindow::Main, "GroupBox75"},
    {3, PresetWindow::Main, "GroupBox72"}, {3, PresetWindow::Main, "GroupBox41"},
    {3, PresetWindow::Main, "CheckBox46"}, {3, PresetWindow::Main, "GroupBox86"},
    {3, PresetWindow::Main, "TabSheet12"}, {3, PresetWindow::Main, "CheckBox42"},
    {3, PresetWindow::Main, "Edit1"}, {3, PresetWindow::Main, "CheckBox_9s_31"},
    {3, PresetWindow::Main, "Button_9s_78"}, {3, PresetWindow::Main, "Label265"},
    {3, PresetWindow::Main, "Label266"}, {3, PresetWindow::Main, "Image7"},
    {3, PresetWindow::Main, "CheckBox_9s_20"}, {3, PresetWindow::Main, "Button_9s_27"},
    {3, PresetWindow::Main, "Edit_9s_16"}, {3, PresetWindow::Main, "CheckBox_9s_21"},
    {3, PresetWindow::Main, "CheckBox_9s_49"}, {3, PresetWindow::Main, "GroupBox64"},
    {3, PresetWindow::Main, "GroupBox61"}, {3, PresetWindow::Main, "GroupBox76"},
    {3, PresetWindow::Main, "TabSheet10"}, {3, PresetWindow::Main, "GroupBox27"},
    {3, PresetWindow::Main, "GroupBox59"}, {3, PresetWindow::Main, "GroupBox83"},
    {3, PresetWindow::Main, "GroupBox70"}, {3, PresetWindow::Main, "GroupBox40"},
    {3, PresetWindow::Main, "GroupBox15"}, {3, PresetWindow::Main, "GroupBox43"},
    {3, PresetWindow::Main, "GroupBox35"}, {3, PresetWindow::Main, "GroupBox79"},
    {3, PresetWindow::Main, "Button17"},

    {4, PresetWindow::Main, "GroupBox22"}, {4, PresetWindow::Main, "GroupBox33"},
    {4, PresetWindow::Main, "GroupBox90"}, {4, PresetWindow::Main, "GroupBox50"},
    {4, PresetWindow::Main, "GroupBox73"}, {4, PresetWindow::Main, "CheckBox30"},
    {4, PresetWindow::Main, "CheckBox38"}, {4, PresetWindow::Main, "CheckBox31"},
    {4, PresetWindow::Main, "Label68"}, {4, PresetWindow::Main, "Label69"},
    {4, PresetWindow::Main, "GroupBox20"},
};

// Control names are unique only within one window: GroupBox10 and TabSheet3 each have a row for
// both windows. The window in the row therefore decides where the search starts. The form pointer
// is dereferenced at once, so both forms must exist before a level is applied.
forms::Component& WindowOf(PresetWindow window) {
  if (window == PresetWindow::TemplatePreroll) return *Ftemp_mae_9i;
  return *talk2e;
}

// A tab shows or hides its tab; any other control itself.
void SetShown(forms::Control& control, bool shown) {
  // Tab sheets are tested for first because they are controls too and would otherwise fall into
  // the general branch, which changes the page itself and not its tab in the row of tabs.
  if (auto* page = dynamic_cast<forms::TabSheet*>(&control))
    page->SetTabVisible(shown);
  else
    control.SetVisible(shown);
}

// Takes the result of a lookup by name as it comes. The cast gives null both for a null pointer
// and for a control of another kind, so in either case nothing is set and the caller needs no
// test.
void TickIfBox(forms::Control* control, bool checked) {
  if (auto* box = dynamic_cast<forms::CheckBox*>(control)) box->SetChecked(checked);
}

}  // namespace

namespace usage_presets {

// The span points at the constant array above, which lives as long as the program, so a caller may
// keep it. It copies nothing.
std::span<const VisibilityEntry> VisibilityTable() { return kVisibility; }

// Null also comes back when the name belongs to a component that is not a control, such as a
// timer, since the cast fails. Callers have to test the result, as ApplyPresetLevel does.
forms::Control* Resolve(const VisibilityEntry& entry) {
  return dynamic_cast<forms::Control*>(WindowOf(entry.window).FindComponent(entry.name));
}

}  // namespace usage_presets

// Does for a free choice of window and name what Resolve does for a table row, with the same null
// result. It serves controls that are handled by name outside the table.
forms::Control* Ttalk2e::PresetControl(const forms::Component& window, std::string_view name) {
  return dynamic_cast<forms::Control*>(window.FindComponent(name));
}

// Goes through the whole table at every change, so a step down hides controls just as a step up
// shows them, and the level before does not matter. At level 2, for example, GroupBox39 (from 2)
// is shown and GroupBox41 (from 3) is hidden. Rows whose control is not found are passed over.
int Ttalk2e::ApplyPresetLevel(int level) {
  for (const usage_presets::VisibilityEntry& entry : kVisibility)
    if (forms::Control* control = usage_presets::Resolve(entry)) SetShown(*control, PresetLevelAtLeast(level, entry.from));
  // The groups for ruby, two typists and correction are in the table from level 2, so below that
  // the user cannot see them. Their choices are cleared here because "設定反映" reads the radio
  // buttons whether they are visible or not; an old choice would otherwise still be applied.
  if (level <= 1) {
    for (forms::RadioButton* choice : {RadioButton21, RadioButton22, RadioButton30, RadioButton31, RadioButton29,
                                       RadioButton23, RadioButton24, RadioButton25, RadioButton26})
      choice->SetChecked(false);
    // This button sits in GroupBox37, which has no row in the table, so the level has to hide it
    // separately. RadioButton27 and RadioButton28 in the same group keep their state.
    RadioButton29->Hide();
  } else {
    // Even at the higher levels the choice stays hidden while "表示用" is selected, which agrees with
    // RadioButton19Click.
    RadioButton29->SetVisible(!RadioButton19->Checked());
  }
  return 0;
}

// The five level buttons stand for the numbers 0 to 4 in the order of their names.
// SelectedPresetLevel turns a button back into its number by the same order, so the two must be
// changed together.
void Ttalk2e::RadioButton14Click(forms::Component*) { ApplyPresetLevel(0); }
void Ttalk2e::RadioButton15Click(forms::Component*) { ApplyPresetLevel(1); }
void Ttalk2e::RadioButton16Click(forms::Component*) { ApplyPresetLevel(2); }
void Ttalk2e::RadioButton17Click(forms::Component*) { ApplyPresetLevel(3); }

// The highest level does one thing more than apply the table: CheckBox111 has no row there, so
// ApplyPresetLevel does not reach it and it is shown here by name.
void Ttalk2e::RadioButton18Click(forms::Component*) {
  ApplyPresetLevel(4);
  if (forms::Control* fixedWindows = PresetControl(*this, "CheckBox111")) fixedWindows->Show();
}

// The position in the array is the level, so the order of the buttons is part of the result. With
// RadioButton16 selected the loop stops at index 2 and returns 2. No selection gives an empty
// result, which is kept apart from level 0.
std::optional<int> Ttalk2e::SelectedPresetLevel() const {
  const forms::RadioButton* levels[] = {RadioButton14, RadioButton15, RadioButton16, RadioButton17, RadioButton18};
  for (int level = 0; level < 5; ++level)
    if (levels[level]->Checked()) return level;
  return std::nullopt;
}

// Takes UTF-8 text and converts it with sj, while ReportPresetLine expects text that has been
// converted already. Passing one kind to the other would convert twice or not at all.
void Ttalk2e::AppendPresetReport(const char8_t* text) { RichEdit7->Lines().Add(sj(text)); }

// Puts the mark in front according to the level: with from 2, level 1 gives "×" and level 3 gives
// "○". It only writes the line; the caller sets the matching check box with the same threshold,
// and the two numbers must stay equal for the report to be true.
void Ttalk2e::ReportPresetLine(int level, int from, const std::string& text) {
  RichEdit7->Lines().Add(sj(PresetLevelAtLeast(level, from) ? u8"○" : u8"×") + text);
}

// A display machine is offered no log. "残さない" is selected before the other two choices are hidden,
// so that no hidden choice stays selected for ApplyPresetInputLog to read.
void Ttalk2e::RadioButton19Click(forms::Component*) {
  RadioButton27->SetChecked(true);
  RadioButton28->Hide();
  RadioButton29->Hide();
}

// Only offers the log choices again and selects none, so "残さない" stays in force after a change from
// "表示用" until the user picks another.
void Ttalk2e::RadioButton20Click(forms::Component*) {
  RadioButton28->Show();
  RadioButton29->Show();
}

// A group whose choices are all unselected sets nothing.
void Ttalk2e::Button33Click(forms::Component*) {
  // The level is read once and handed to the steps that depend on it, so the report and the
  // settings of one run rest on the same number.
  const std::optional<int> level = SelectedPresetLevel();
  // Without a level the run ends before anything has changed, and the user is told to choose one
  // first.
  if (!level) {
    PostMessageLog(sj(u8"「用途による機能の表示選択」で用途を選んでから「設定反映」を押してください。"));
    return;
  }
  RadioButton14->Hide();
  // The box holds the explanations of the levels until the first run; from then on it holds the
  // report of the latest run only.
  RichEdit7->Lines().Clear();
  RichEdit7->SetHideSelection(false);
  AppendPresetReport(u8"簡易設定により、以下の設定を行いました。○：あり、×：なし");
  // This is a starting value. ApplyPresetUse sets the box again at the end if a use is selected;
  // if none is, the tick stays.
  CheckBox_9s_23->SetChecked(true);
  AppendPresetReport(u8"○「空行のみ改行」");
  CheckBox8->SetChecked(true);
  ReportPresetLine(*level, 2, sj(u8"「『。』で自動的に空行を入れて改行する。」"));
  // Same threshold as the report line above it: ticked from level 2, cleared below, so a lower
  // level also takes back an earlier tick.
  CheckBox64->SetChecked(PresetLevelAtLeast(*level, 2));
  AppendPresetReport(u8"○「Ｆ１１キーをDelキー/Clsキーにする。」");
  CheckBox47->SetChecked(true);
  // The order of these steps matters. The layout hides the input and correction windows, and the
  // ruby and correction steps then show the ones that are needed; run last, the layout would hide
  // them again. The two-typist step has to come before ApplyPresetUse, which reads the CheckBox9
  // it sets.
  ApplyPresetWindowsLayout();
  ApplyPresetTwoTypistMethod();
  ApplyPresetRuby(*level);
  ApplyPresetInputLog();
  ApplyPresetCorrection();
  ApplyPresetUse(*level);
  AppendPresetReport(u8"以上の設定を行うことで、自動的に他の設定が選択されることもあります。");
}

// Lays the windows out edge to edge around a main window of 640 by 480 in the top left corner.
// Frenraku_9i starts at its right edge, x 640, and is 200 high, so Ffkey_memo_9i follows at y 200.
// Fmoni8_9i goes below the main window, at y 480. A change to one size means moving its
// neighbours.
void Ttalk2e::ApplyPresetWindowsLayout() {
  SetBounds(0, 0, 640, 480);
  Frenraku_9i->SetLeft(640);
  Frenraku_9i->SetTop(0);
  Frenraku_9i->SetHeight(200);
  Ffkey_memo_9i->SetLeft(640);
  Ffkey_memo_9i->SetTop(200);
  Fmoni8_9i->SetLeft(0);
  Fmoni8_9i->SetTop(480);
  Fmoni8_9i->SetHeight(250);
  const std::pair<forms::Form*, int> below[] = {
      {Fsub_input_9i, 200}, {F_teisei, 250}, {Fshusei_moni, 250}, {Fwa_stop_moni, 250}};
  // These windows all get the same corner, at 433, 480, so they would cover one another. Each is
  // therefore hidden after it is placed, and later steps open those that the choices ask for.
  for (const auto& [window, height] : below) {
    window->SetLeft(433);
    window->SetTop(480);
    window->SetHeight(height);
    window->Hide();
  }
}

// Sets the three boxes as one unit, so a change back to "交互表示" leaves none of the parallel options
// on. With neither button selected they keep the user's own settings.
void Ttalk2e::ApplyPresetTwoTypistMethod() {
  if (RadioButton30->Checked()) {
    AppendPresetReport(u8"×「平行表示方式（通訳入力）」");
    CheckBox9->SetChecked(false);
    CheckBox61->SetChecked(false);
    CheckBox65->SetChecked(false);
  } else if (RadioButton31->Checked()) {
    AppendPresetReport(u8"○「平行表示方式（通訳入力）」");
    CheckBox9->SetChecked(true);
    AppendPresetReport(u8"○「全角「。」「、」「？」で表示に流す。」");
    CheckBox61->SetChecked(true);
    AppendPresetReport(u8"○「半角「.」「,」「?」で表示に流す。」");
    CheckBox65->SetChecked(true);
  }
}

// Treats "使わない" and no choice differently: the first clears both ruby boxes and hides the
// sub-input window, the second changes nothing.
void Ttalk2e::ApplyPresetRuby(int level) {
  if (RadioButton21->Checked()) {
    AppendPresetReport(u8"○「ルビを表示する。」");
    CheckBox_9s_34->SetChecked(true);
    // Only an input machine gets the sub-input window, and its page is chosen before it appears.
    // On any other machine the window is hidden and CheckBox59 keeps its state.
    if (RadioButton20->Checked()) {
      Fsub_input_9i->PageControl1->SetActivePage(Fsub_input_9i->TabSheet3);
      Fsub_input_9i->Show();
      ReportPresetLine(level, 2, sj(u8"F1キーで漢字変換の入力読みをルビにする（`r`sで囲う）"));
      CheckBox59->SetChecked(PresetLevelAtLeast(level, 2));
    } else {
      Fsub_input_9i->Hide();
    }
  } else if (RadioButton22->Checked()) {
    AppendPresetReport(u8"×「ルビを表示する。」");
    CheckBox_9s_34->SetChecked(false);
    Fsub_input_9i->Hide();
    AppendPresetReport(u8"×「F1キーで漢字変換の入力読みをルビにする（`r`sで囲う）」");
    CheckBox59->SetChecked(false);
  }
}

// Turns three choices into two boxes: "残さない" clears both, "保存する" ticks only CheckBox39, and
// "暗号化して保存する" ticks CheckBox39 and CheckBox34.
void Ttalk2e::ApplyPresetInputLog() {
  const bool kept = RadioButton28->Checked() || RadioButton29->Checked();
  // Tells "残さない" from no choice at all. Without this test an empty group would count as not kept
  // and switch off the user's saving.
  if (!kept && !RadioButton27->Checked()) return;
  AppendPresetReport(kept ? u8"○「Hanaso終了時に自動保存する。」" : u8"×「Hanaso終了時に自動保存する」");
  CheckBox39->SetChecked(kept);
  const bool scrambled = RadioButton29->Checked();
  AppendPresetReport(scrambled ? u8"○「ログを暗号化する。」" : u8"×「ログを暗号化する。」");
  CheckBox34->SetChecked(scrambled);
}

// Makes the four correction methods exclude one another by writing all four boxes from a single
// number. With RadioButton24 the method is 1: CheckBox60 is ticked, CheckBox66, CheckBox21 and
// CheckBox52 are cleared, and on an input machine Fwa_stop_moni opens.
void Ttalk2e::ApplyPresetCorrection() {
  // The index in this array is the method number compared below, so the order must not change on
  // its own.
  const forms::RadioButton* methods[] = {RadioButton23, RadioButton24, RadioButton25, RadioButton26};
  int method = -1;
  for (int k = 0; k < 4; ++k)
    if (methods[k]->Checked()) method = k;
  // -1 means that no method is selected; the boxes and windows then stay as they are.
  if (method < 0) return;
  AppendPresetReport(method == 0 ? u8"○「訂正送信を表示・送受信する。」" : u8"×「訂正送信を表示・送受信する。」");
  CheckBox66->SetChecked(method == 0);
  AppendPresetReport(method == 1 ? u8"○「送」ボタン修正を使う」" : u8"×「「送」ボタン修正を使う」");
  CheckBox60->SetChecked(method == 1);
  AppendPresetReport(method == 2 ? u8"○「力をパレットに送信する」" : u8"×「入力をパレットに送信する」");
  CheckBox21->SetChecked(method == 2);
  AppendPresetReport(method == 3 ? u8"○「Ｆ７キーを訂正キーにする。」" : u8"×「Ｆ７キーを訂正キーにする。」");
  CheckBox52->SetChecked(method == 3);
  // The boxes are set for either use, but a correction window opens only on an input machine.
  // Method 3 works through a key and has no window here, so it leaves all three hidden.
  const bool forInput = RadioButton20->Checked();
  F_teisei->SetVisible(method == 0 && forInput);
  Fwa_stop_moni->SetVisible(method == 1 && forInput);
  Fshusei_moni->SetVisible(method == 2 && forInput);
}

// Gives the machine its role, and runs last because it builds on earlier steps: it reads CheckBox9
// and decides afresh about CheckBox_9s_23 and the side windows.
void Ttalk2e::ApplyPresetUse(int level) {
  forms::Control* telopOff = PresetControl(*this, "CheckBox16");
  const bool forDisplay = RadioButton19->Checked();
  if (!forDisplay && !RadioButton20->Checked()) return;
  if (forDisplay) {
    AppendPresetReport(u8"○「表示機用の画面にする」");
    RadioButton13->SetChecked(true);
    AppendPresetReport(u8"×「お知らせ（テロップ)を受信しない」");
    // The option is worded as a refusal, so an unticked box, reported with "×", stands for notices
    // being received. The slide option further down is worded the same way.
    TickIfBox(telopOff, false);
    AppendPresetReport(CheckBox9->Checked() ? u8"○「◆■を表示する」" : u8"×「◆■を表示する」");
    // On a display machine the marks follow the parallel method chosen before: "平行表示" has ticked
    // CheckBox9, so CheckBox50 is ticked too. An input machine gets them in either case.
    CheckBox50->SetChecked(CheckBox9->Checked());
    AppendPresetReport(u8"○「単一色でカバー」");
    CheckBox_9s_30->SetChecked(true);
    // Above 2 means levels 3 and 4. Below that neither box is touched and no line is reported, so
    // what was set earlier remains.
    if (level > 2) {
      AppendPresetReport(u8"×「スライドを受信しない」");
      CheckBox_9s_33->SetChecked(false);
      AppendPresetReport(u8"○「表示ﾌﾗｯｼｭを防止」");
      CheckBox_9s_47->SetChecked(true);
    }
  } else {
    AppendPresetReport(u8"○「二人入力用の画面にする」");
    RadioButton4->SetChecked(true);
    AppendPresetReport(u8"○「お知らせ（テロップ)を受信しない。」");
    TickIfBox(telopOff, true);
    AppendPresetReport(u8"○「◆■を表示する」");
    CheckBox50->SetChecked(true);
    CheckBox_9s_30->SetChecked(false);
    if (level > 2) {
      AppendPresetReport(u8"○「スライドを受信しない」");
      CheckBox_9s_33->SetChecked(true);
    }
  }
  // ApplyPresetWindowsLayout has placed these windows already; here they are shown for input and
  // hidden for display.
  for (forms::Form* window : std::initializer_list<forms::Form*>{Ffkey_memo_9i, Fmoni8_9i, Frenraku_9i})
    window->SetVisible(!forDisplay);
  AppendPresetReport(forDisplay ? u8"×「警告、操作説明ﾒｯｾｰｼﾞを表示する。」" : u8"○「警告、操作説明ﾒｯｾｰｼﾞを表示する。」");
  CheckBox_9s_23->SetChecked(!forDisplay);
}

// Opens the expert screen without going through the levels: it only shows controls and hides
// nothing except its own button, so there is no step back from here. The message comes after the
// change and explains this to the user.
void Ttalk2e::Button65Click(forms::Component*) {
  Button65->Hide();
  for (forms::TabSheet* page :
       {TabSheet9, TabSheet7, TabSheet11, TabSheet6, TabSheet13, TabSheet8, TabSheet3, TabSheet12, TabSheet5, TabSheet4})
    page->SetTabVisible(true);
  // These are found by name, so an entry without a matching control is skipped. The tabs above are
  // handled apart because showing a page is not the same as showing its tab, the difference
  // SetShown also makes.
  for (const char* name :
       {"GroupBox27", "GroupBox73", "GroupBox50", "GroupBox87", "GroupBox13", "GroupBox6",  "CheckBox17", "GroupBox48",
        "GroupBox16", "GroupBox74", "GroupBox65", "GroupBox1",  "GroupBox3",  "Button47",   "CheckBox22", "CheckBox86",
        "Button53",   "Label29",    "Label146",   "Label74",    "Label166",   "Label28",    "Label60",    "Label61",
        "GroupBox34", "GroupBox26", "GroupBox33", "CheckBox73", "CheckBox33", "CheckBox18", "CheckBox119", "CheckBox117",
        "CheckBox118", "Button63",  "Label323",   "CheckBox115", "GroupBox62", "GroupBox21", "GroupBox24", "GroupBox9",
        "GroupBox17", "GroupBox30", "GroupBox41", "GroupBox67", "GroupBox78", "GroupBox75", "GroupBox86", "GroupBox88",
        "Button26",   "Button29",   "Button30",   "Button31",   "Button55",   "Button56",   "Button57",   "Button58",
        "Button36",   "Button38"})
    if (forms::Control* control = PresetControl(*this, name)) control->Show();
  forms::ShowMessage(NoticeText(
      {u8"「上級者用(全機能)」の画面にしました。", u8"",
       u8"設定を変更する必要がなければ、「ok」ボタンを押してこのウィンドを閉じ、次に「×」でHanasoを終了してください。",
       u8"この画面にしてしまうと「表示専用」に戻すことはできません。", u8"もう一度起動すると「表示専用」の画面で起動します。", u8"",
       u8"変更した設定は「×」でこのウィンドを閉じる時に「自動読込表示設定.dpk」に保存されます。保存しないで終了する方法はありません。",
       u8"設定を変更する前に「保存」ページで今の設定を保存しておいてください。",
       u8"表示専用の設定ファイルの拡張子は「dp9」ではなく「dpk」です。",
       u8"入力ログを残さない設定なので、設定の読込と初期値に戻すことはできません。"}));
}
