// The manuscript pre-roll window: creation with its instructions, loading
// the rolls, which rolls are shown, line jump, find, the numbered save,
// font and colour, clearing, splitters and focus colours.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/capped_lines.h"
#include "base/file_names.h"
#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "main_window/window_restore.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "preroll/roll_file_caps.h"
#include "preroll/genkou_mae.h"

namespace {

// The instructions roll A opens with: line 9 asks for Enter.
constexpr const char8_t* kInstructions =
    u8"\n\n\n\n\n\n\n\n"
    u8"Ｅｎｔｅｒキーを押すと、ここの行が表示部に流れます。削除や追加など、編集する事もできます。\n"
    u8"\n"
    u8"この行から下は、原稿・前ロールの使い方の説明です。\n"
    u8"\n"
    u8"●「↓」キーを押すと前ロールがスクロールします。\n"
    u8"●「↑」キーで前の行に戻ります。\n"
    u8"\n"
    u8"＜前ロールの説明＞\n"
    u8"・上の「前ロールの読み込み」の「Ａ」「Ｂ」「Ｃ」ボタンで、テキストファイルを読み込みます。\n"
    u8"・「追加」にチェックを入れて読み込むと、今の前ロールの後ろに追加します。\n"
    u8"・「表示する前ロールは？」で、表示する前ロールを選びます。\n"
    u8"・「ＡＢ」「ＡＢＣ」を選ぶと、前ロールを横に並べて表示します。\n"
    u8"・上段・中段・下段の境目はマウスでドラッグして高さを変えられます。\n"
    u8"・左の「フォント」「背景色」で文字と背景の色を変えられます。\n"
    u8"\n"
    u8"＜流し方の説明＞\n"
    u8"・中段の行でＥｎｔｅｒキーを押すと、その行が表示部に流れ、次の行に進みます。\n"
    u8"・中段の行は流す前に編集できます。編集しても元の前ロールは変わりません。\n"
    u8"・「↑」「↓」キーで１行、「PageUp」「PageDown」キーで１ページ移動します。\n"
    u8"・「Esc」キーで中段の行を消します（クリップボードに入ります）。\n"
    u8"・「F12」キーで空行を流します。\n"
    u8"・「F9」キーで、最後に流した行を表示部から取り消して、中段に戻します。\n"
    u8"・「Tab」キーで、前ロールＡ・Ｂ・Ｃの間を移動します。\n"
    u8"・「カーソルより前の文を送る。」にチェックを入れると、カーソルより前だけを流します。\n"
    u8"\n"
    u8"＜左の「いろいろ」の説明＞\n"
    u8"・「行ジャンプ」：左の欄に入れた行番号の行に移動します。\n"
    u8"・「文字検索」：前ロールの中の文字を探して、その行に移動します。\n"
    u8"　続けて「次を検索」を押すと、その次を探します。\n"
    u8"・「行番号付き保存」：行番号を付けた前ロールをファイルに保存します。\n"
    u8"・「ﾛｰﾙ全消去」：前ロールＡ・Ｂ・Ｃを全部消します。\n"
    u8"・「A」「B」「C」：行ジャンプ・文字検索・保存をする前ロールを選びます。\n"
    u8"\n"
    u8"＜左の「前ロール連動スクロール」の説明＞\n"
    u8"・他のパソコンの前ロールを、このパソコンの前ロールと同じ行に動かせます。\n"
    u8"・動かす側は「他のパソコンのロールを動かす。」にチェックを入れます。\n"
    u8"・動かしてもらう側は「他のパソコンから動かしてもらう。」にチェックを入れます。\n"
    u8"・「A」「B」「C」で、連動する前ロールを選びます。\n"
    u8"・送り先は、メンバーの送信にチェックの入ったパソコンです。\n"
    u8"・両方のパソコンに同じ前ロールを読み込んでおいてください。\n"
    u8"\n"
    u8"＜上段・中段・下段で行番号が乱れた時＞\n"
    u8"・文字検索の後などに、上段・中段・下段の行番号がずれる事があります。\n"
    u8"・その時は、上の「行番修正」ボタンを押してください。\n"
    u8"・中段の行番号に合わせて、上段と下段を並べ直します。\n"
    u8"\n"
    u8"＜その他＞\n"
    u8"・「前ロールＡ自動流し」で、前ロールＡを自動で流せます。\n"
    u8"・「１分間に流す文字数」で速さを決めます。\n"
    u8"・「前ロールＢのスケジュールで流す」と、前ロールＢの時間に合わせて流します。\n"
    u8"・「停止」で自動流しを止めます。\n"
    u8"・２０Ｋバイトを越える前ロールも読み込めます。\n"
    u8"\n"
    u8"以上です。\n"
    u8"\n"
    u8"\n"
    u8"roll end";
constexpr int kInstructionsLine = 9;

// The editors' clause being converted: blue on white.
constexpr forms::CompositionColor kConvertingClause{gfx::RGB(0, 0, 255), gfx::RGB(255, 255, 255)};
constexpr gfx::Color kFocusedLabel = gfx::RGB(255, 0, 0);
constexpr gfx::Color kUnfocusedLabel = gfx::RGB(0, 128, 0);
constexpr int kUpperViewFloor = 1, kEditorPanelFloor = 21, kPanel1Floor = 2;

// Heights are raised but never reduced, so a splitter dragged shut still leaves a strip of the
// control to take hold of.
void FloorHeight(forms::Control& control, int floor) {
  if (control.Height() < floor) control.SetHeight(floor);
}

}  // namespace

void TFgenkou_mae::FormCreate(forms::Component*) {
  // No delay and a factor of one leave the schedule's own times unchanged until the option fields
  // are edited.
  FeedDelayMs = 0;
  FeedStretch = 1.0f;
  BlankRowsAbove = 8;
  BlankRowsBelow = 50;
  Panel7->SetWidth(Width());
  RadioButton1->SetChecked(true);
  CheckBox14->SetChecked(true);
  CheckBox17->SetChecked(true);
  // The set is copied from the main window's editor and one entry is replaced, so the other
  // clauses look the same in both places.
  forms::CompositionColorSet colours = talk2e->RichEdit1->CompositionColors();
  colours[forms::kClauseTargetConverted] = kConvertingClause;
  RichEdit9->SetCompositionColors(colours);
  Memo7->Lines().Clear();
  for (const Roll& r : Rolls) r.Current->Lines().Clear();
  // Roll A is left out because ShowInstructions fills it at the end.
  for (const int roll : {kRollB, kRollC}) {
    const Roll& r = Rolls[static_cast<size_t>(roll)];
    r.Above->Lines().Clear();
    r.Below->Lines().Clear();
    r.Source->Lines().Clear();
  }
  for (int roll = kRollA; roll <= kRollC; ++roll) {
    const Roll& r = Rolls[static_cast<size_t>(roll)];
    r.LineNumber->SetText("0");
    CurrentLine(roll) = 0;
    r.LastNumber->SetText("0");
  }
  // This has to follow the loop above, which would otherwise put roll A's current line back from 9
  // to 0.
  ShowInstructions();
}

void TFgenkou_mae::ShowInstructions() {
  RichEdit7->SetText(sj(kInstructions));
  RebuildRollA();
  // The line is set once the roll has been rebuilt, and the refresh then brings the views to it.
  CurrentLine(kRollA) = kInstructionsLine;
  RefreshRolls();
}

void TFgenkou_mae::FormResize(forms::Component*) {
  Panel7->SetWidth(Width());
  RestoreWhenMinimised(*this);
}

// === Loading ===================================================================

void TFgenkou_mae::Button36Click(forms::Component*) { LoadRoll(kRollA, RadioButton1); }
void TFgenkou_mae::Button48Click(forms::Component*) { LoadRoll(kRollB, RadioButton2); }
void TFgenkou_mae::Button49Click(forms::Component*) { LoadRoll(kRollC, RadioButton3); }

// The file is read off the loop; one that cannot be read leaves the roll as
// it was.
void TFgenkou_mae::LoadRoll(int roll, forms::RadioButton* layout) {
  // The layout changes before the dialog opens, so a cancelled load still leaves this roll shown
  // alone.
  layout->SetChecked(true);
  ShowOnlyRoll(roll);
  if (!OpenDialog1->Execute()) return;
  const std::string file = OpenDialog1->FileName;
  // The append tick and the blank row counts are copied while still on the loop. The worker then
  // reads no controls, and ticking CheckBox1 during a long read doesn't change what happens to the
  // file.
  ReadPickedFileOffLoop(*this, file, [this, roll, file, appended = CheckBox1->Checked(), above = BlankRowsAbove,
                                       below = BlankRowsBelow] {
    auto lines = std::make_shared<text::Strings>();
    // Both the bytes and the number of lines are capped, so a huge file can't fill the roll
    // without limit.
    const CappedRead read = LoadCappedLines(*lines, file, kMaxRollFileBytes, kMaxRollLines);
    lines->IndexLineStarts();
    // The rows of a roll that the file replaces are numbered here too.
    auto rows = std::make_shared<RollRows>();
    // A replacing file holds the whole roll, so its rows can be prepared off the loop. Appended
    // lines get numbers that depend on what the roll already holds, so their rows stay empty here
    // and RebuildRoll does the work later.
    if (read.Load && !appended) *rows = NumberedRows(lines->Lines(), above, below);
    // The controls are touched from here on, back on the loop. The shared pointers keep the lines
    // and rows alive between the worker's part and this one.
    return evloop::Worker::HandOver([this, roll, file, appended, lines, read, rows] {
      if (!ReportedPickedFile(file, read, sj(u8"前ロールのファイルを読み込めませんでした。") + file)) return;
      const Roll& r = Rolls[static_cast<size_t>(roll)];
      // An appended file goes to Memo7 first and is copied from there to the end of the source, so
      // Memo7 holds the last appended file and not the whole roll.
      forms::CustomMemo& target = appended ? static_cast<forms::CustomMemo&>(*Memo7) : *r.Source;
      target.Lines().Assign(std::move(*lines));
      if (appended) {
        // The update bracket keeps the control from redrawing for every added line.
        r.Source->Lines().BeginUpdate();
        for (const std::string& line : Memo7->Lines().Lines()) r.Source->Lines().Add(line);
        r.Source->Lines().EndUpdate();
        RebuildRoll(roll);
      } else {
        RebuildRoll(roll, std::move(*rows));
      }
      // With the focus in the editor, Enter and the arrow keys work on the new roll at once.
      r.Current->SetFocus();
    });
  });
}

// === Which rolls are shown =====================================================

void TFgenkou_mae::RadioButton1Click(forms::Component*) {
  // The layout buttons are taken out of the tab order when clicked, since Tab is meant to move
  // between the rolls' editors.
  RadioButton1->SetTabStop(false);
  ShowOnlyRoll(kRollA);
}
void TFgenkou_mae::RadioButton2Click(forms::Component*) {
  RadioButton2->SetTabStop(false);
  ShowOnlyRoll(kRollB);
}
void TFgenkou_mae::RadioButton3Click(forms::Component*) {
  RadioButton3->SetTabStop(false);
  ShowOnlyRoll(kRollC);
}
void TFgenkou_mae::RadioButton4Click(forms::Component*) {
  RadioButton4->SetTabStop(false);
  ShowRollsAB();
}
void TFgenkou_mae::RadioButton5Click(forms::Component*) {
  RadioButton5->SetTabStop(false);
  ShowRollsSideBySide(3);
}

void TFgenkou_mae::ShowRollsAB() { ShowRollsSideBySide(2); }

void TFgenkou_mae::ShowOnlyRoll(int roll) {
  for (const Roll& r : Rolls) r.Panel->SetVisible(false);
  const Roll& shown = Rolls[static_cast<size_t>(roll)];
  shown.Panel->SetAlign(forms::Align::Client);
  shown.Panel->SetVisible(true);
  // The rows are laid out last, when the panel is visible and has its alignment.
  ShowRoll(roll);
}

// Roll A fills what rolls B (and C) leave, each of them a share of the
// width beside the left panel.
void TFgenkou_mae::ShowRollsSideBySide(int rolls) {
  // The division drops the remainder, which goes to roll A because it fills what is left: 901
  // units for three rolls give 300 to B, 300 to C and 301 to A.
  const int width = (Panel7->Width() - Panel5->Width()) / rolls;
  for (const Roll& r : Rolls) r.Panel->SetVisible(false);
  // Counting down places roll C before roll B, so that C takes the right edge and B the space
  // beside it.
  for (int roll = rolls - 1; roll > kRollA; --roll) {
    const Roll& r = Rolls[static_cast<size_t>(roll)];
    r.Panel->SetWidth(width);
    r.Panel->SetAlign(forms::Align::Right);
    r.Panel->SetVisible(true);
  }
  Panel10->SetAlign(forms::Align::Client);
  Panel10->SetVisible(true);
  for (int roll = kRollA; roll < rolls; ++roll) ShowRoll(roll);
}

// === Tools: jump, find, save ===================================================

void TFgenkou_mae::CheckBox14Click(forms::Component*) { TickAlone(CheckBox14, {CheckBox14, CheckBox15, CheckBox16}); }
void TFgenkou_mae::CheckBox15Click(forms::Component*) { TickAlone(CheckBox15, {CheckBox14, CheckBox15, CheckBox16}); }
void TFgenkou_mae::CheckBox16Click(forms::Component*) { TickAlone(CheckBox16, {CheckBox14, CheckBox15, CheckBox16}); }

// Unticking a box may run its own click handler, which comes back here and returns at the first
// test, so the boxes don't keep switching each other. The group may contain the ticked box itself.
// Unticking it by hand leaves none ticked.
void TFgenkou_mae::TickAlone(forms::CheckBox* ticked, std::array<forms::CheckBox*, 3> group) {
  if (!ticked->Checked()) return;
  for (forms::CheckBox* box : group)
    if (box != ticked) box->SetChecked(false);
}

// With no box ticked the result is -1, which callers must test before using it as an index into
// Rolls.
int TFgenkou_mae::ToolRoll() const {
  for (int roll = kRollA; roll <= kRollC; ++roll)
    if (Rolls[static_cast<size_t>(roll)].ToolBox->Checked()) return roll;
  return -1;
}

// A line field that holds no number moves nothing.
void TFgenkou_mae::Button38Click(forms::Component*) {
  const std::optional<int> n = text::ParseInt(Edit48->Text());
  if (!n) {
    talk2e->PostMessageLog(sj(u8"行ジャンプの行番号は数字で指定してください。"));
    return;
  }
  const int roll = ToolRoll();
  if (*n < 1 || roll < 0) return;
  CurrentLine(roll) = std::min(*n, LineCount(roll));
  RefreshRolls();
}

void TFgenkou_mae::Button39Click(forms::Component* Sender) {
  FindDialog1Show(Sender);
  FindDialog1->Execute();
}

// FindNext searches on from a selection, so clearing the selections makes a newly opened dialog
// start at the top of the roll.
void TFgenkou_mae::FindDialog1Show(forms::Component*) {
  for (const Roll& r : Rolls) r.Source->SetSelLength(0);
}

void TFgenkou_mae::FindDialog1Find(forms::Component*) { FindNext(FindDialog1->FindText); }

void TFgenkou_mae::FindNext(const std::string& what) {
  const int roll = ToolRoll();
  if (roll < 0 || what.empty()) return;
  forms::RichEdit& source = *Rolls[static_cast<size_t>(roll)].Source;
  // The selection in the source is the memory of the last hit. A hit at 40 with 4 selected
  // continues at 44, which keeps the same place from being found again; without a selection the
  // search starts at 0.
  const int start = source.SelLength() > 0 ? source.SelStart() + source.SelLength() : 0;
  const int hit = source.FindText(what, start, static_cast<int>(source.Text().size()) - start);
  // A failed search leaves the selection and the current line as they were, and it does not wrap
  // round to the top.
  if (hit < 0) return;
  source.SetSelStart(hit);
  source.SetSelLength(static_cast<int>(what.size()));
  // LineFromChar counts lines from 0 while the current line counts from 1.
  CurrentLine(roll) = source.LineFromChar(hit) + 1;
  RefreshRolls();
}

void TFgenkou_mae::Button37Click(forms::Component*) {
  const int roll = ToolRoll();
  if (roll < 0 || !SaveDialog4->Execute()) return;
  // The upper view is saved rather than the source because its rows carry the line numbers.
  if (!Rolls[static_cast<size_t>(roll)].Above->Lines().SaveToFile(SaveDialog4->FileName))
    talk2e->PostMessageLog(SaveFailedNotice(sj(u8"行番号付き前ロールを保存できませんでした。") + SaveDialog4->FileName));
}

// === Look, clearing, splitters, focus ==========================================

void TFgenkou_mae::Button1Click(forms::Component*) {
  if (!FontDialog1->Execute()) return;
  for (const Roll& r : Rolls)
    for (forms::Control* control : std::initializer_list<forms::Control*>{r.Above, r.Below, r.Current})
      control->SetFont(FontDialog1->Font);
  // A new font changes how many rows fit in the views, so they are laid out again; a new colour in
  // Button2Click needs no such step.
  RefreshRolls();
}

void TFgenkou_mae::Button2Click(forms::Component*) {
  if (!ColorDialog1->Execute()) return;
  for (const Roll& r : Rolls)
    for (forms::Control* control : std::initializer_list<forms::Control*>{r.Above, r.Below, r.Current})
      control->SetColor(ColorDialog1->SelColor);
}

// The link buffers keep their numbers.
void TFgenkou_mae::Button5Click(forms::Component*) {
  // Memo7 goes too, so no text of an appended file outlives the rolls.
  Memo7->Lines().Clear();
  for (int roll = kRollA; roll <= kRollC; ++roll) {
    const Roll& r = Rolls[static_cast<size_t>(roll)];
    for (forms::CustomMemo* text : std::initializer_list<forms::CustomMemo*>{r.Above, r.Below, r.Current, r.Source})
      text->Lines().Clear();
    r.LineNumber->SetText("0");
    // An emptied roll has no first line, so its current line returns to 0 together with the number
    // shown.
    CurrentLine(roll) = 0;
  }
}

// The current lines stay as they are; the views are lined up with them again, for instance after a
// search has left them out of step.
void TFgenkou_mae::Button81Click(forms::Component*) { RefreshRolls(); }

void TFgenkou_mae::UpperSplitterMoved(int roll) {
  FloorHeight(*Rolls[static_cast<size_t>(roll)].Above, kUpperViewFloor);
  // Moving this splitter changes the number of rows the upper view shows, on which the position of
  // the roll depends.
  RefreshRolls();
}

void TFgenkou_mae::EditorSplitterMoved(int roll) {
  FloorHeight(*Rolls[static_cast<size_t>(roll)].EditorPanel, kEditorPanelFloor);
}

void TFgenkou_mae::Panel1Resize(forms::Component*) { FloorHeight(*Panel1, kPanel1Floor); }

// The label turns red while its editor has the focus, showing which roll the keys will move or
// send; EditorExit turns it green again.
void TFgenkou_mae::EditorEnter(int roll) { Rolls[static_cast<size_t>(roll)].Label->SetFontColor(kFocusedLabel); }
void TFgenkou_mae::EditorExit(int roll) { Rolls[static_cast<size_t>(roll)].Label->SetFontColor(kUnfocusedLabel); }
void TFgenkou_mae::RichEdit9Enter(forms::Component*) { EditorEnter(kRollA); }
void TFgenkou_mae::RichEdit12Enter(forms::Component*) { EditorEnter(kRollB); }
void TFgenkou_mae::RichEdit15Enter(forms::Component*) { EditorEnter(kRollC); }
void TFgenkou_mae::RichEdit9Exit(forms::Component*) { EditorExit(kRollA); }
void TFgenkou_mae::RichEdit12Exit(forms::Component*) { EditorExit(kRollB); }
void TFgenkou_mae::RichEdit15Exit(forms::Component*) { EditorExit(kRollC); }
