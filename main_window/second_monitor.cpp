// The second-monitor window: on and off, border and front-most style,
// scaling, and its size and place from the four fields of page "補W2".
#include <array>
#include <climits>
#include <optional>
#include <string>

#include "main_window/sub_disp.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

// Runs the second-monitor window from one tick box, CheckBox_9s_38: its click handler refuses,
// enters or leaves the mode, and the open button sets the same tick. Entering and leaving stop the
// timer, fit the buffer box to the writing direction and redraw both surfaces. Border, scaling and
// place are separate options that act directly on Fsub_disp. The four place fields share one table
// and one index, so a single field applied with Enter and all four applied by the button go
// through the same check.
constexpr const char8_t* kNoInputPanelNotice =
    u8"表示専用（「０人」）では「２ｎｄモニター用表示」は使えません。\n"
    u8"「表示１」ページの「入力人数は？」で「１人」または「２人」のボタンを押してください。";

constexpr const char8_t* kSecondMonitorHelp =
    u8"「２ｎｄモニター用表示」は、メインウィンドと同じ大きさで表示します。\n"
    u8"「２ｎｄモニタウィンド」がメインウィンドより小さいと表示がはみ出し、大きいと表示\n"
    u8"に余白ができます。「拡大縮小」のチェックを入れると「２ｎｄモニタウィンド」の大き\n"
    u8"さに合わせて表示します。\n"
    u8"\n"
    u8"＜ヒント＞\n"
    u8"１）基本的には、メインウィンドの表示部を２ｎｄモニター用ウィンドに表示しているの\n"
    u8"ですが、「何行表示するか？」は、「表示１」ページの「行数マニュアル調整」の「表示\n"
    u8"行数」で指定することができます。\n"
    u8"\n"
    u8"メインウィンドを大きいままにして、２ｎｄモニタ表示ウィンドを小さくして表示するの\n"
    u8"には、次のようにします。\n"
    u8"　ａ）メインウィンドは、６４０×４８０の起動時のままにしておき \n"
    u8"　ｂ）「２ｎｄモニター用表示ウィンド」の大きさを３行表示に調整し \n"
    u8"　ｃ）「表示１」ページの「表示行数」を「３」にすると \n"
    u8"それぞれのウィンドの大きさは違いますが、３行表示ができます。 \n"
    u8"\n"
    u8"２）「２ｎｄモニター用表示ウィンド」は、メインウィンドと同じ大きさの表示を持って\n"
    u8"います。「２ｎｄモニター用表示ウィンド」の大きさを変えると開いたウィンドの大きさ\n"
    u8"の窓から、メインウィンドの大きさの表示を覗いている感じになります。つまり、「２ｎｄ\n"
    u8"モニター用表示ウィンド」の大きさを変えても、表示は変わらないのです。小さいウィンド\n"
    u8"にすると、メインウィンドの左上の一部が表示されるだけです。このことを理解するのに、\n"
    u8"「２ｎｄモニター用表示ウィンド」をマウスで大きく広げてみるとよいと思います。\n"
    u8"ただし、「拡大縮小」のチェックを入れると、メインウィンドの全体を「２ｎｄモニター\n"
    u8"用表示ウィンド」の大きさに拡大縮小コピーのように表示します。\n"
    u8"\n"
    u8"＜「デスクトップをカバー」を使う場合の注意＞\n"
    u8"「デスクトップをカバー」を使う場合は、「２ｎｄモニタ」は、メインウィンドの右側で上端を\n"
    u8"あわせてください。\n"
    u8"「デスクトップをカバー」した部分をクリックすると「２ｎｄモニタウィンド」が隠れます。\n"
    u8"これは、隠す時のためにそのようにしました。表示するには「２ｎｄモニタＷ表示」ボタンを\n"
    u8"押してください。";

// The two numbered steps in this text are what CheckBox_9s_40Click does when ticked, so text and
// handler must change together.
constexpr const char8_t* kScalingOnNotice =
    u8"「拡大縮小」のチェックを入れるとメインウィンドの表示全体を「２ｎｄモニター用表示ウィンド」\n"
    u8"の大きさに拡大縮小コピーして表示します。\n"
    u8"\n"
    u8"＜注意＞\n"
    u8"この機能は、「背景のビットマップ」を使っているのでパソコンの負荷が高くなります。\n"
    u8"表示の遅いパソコンでは、スクロールが遅くなることがあります。\n"
    u8"\n"
    u8"「背景のビットマップ」の機能を使うために次の操作をしました。\n"
    u8"１）「表示２」ページの「背景のビットマップ」の「背景表示」のチェックを入れました。\n"
    u8"２）背景１を読み込んでいない時は、ビットマップ背景１の「消去」ボタンを押しました。";

constexpr const char8_t* kScalingOffNotice =
    u8"「表示２」ページの「背景のビットマップ」の「背景表示」のチェックを外しました。\n"
    u8"背景画を使っている時は、もう一度チェックを入れてください。\n"
    u8"\n"
    u8"「拡大縮小」のチェックを外すと、メインウィンドの大きさの画面になります。\n"
    u8"サブ表示画面がそれより小さければはみ出し、大きければ余白ができます。";

// The four fields in the order of their indexes: width, height, left, top.
struct PlaceField {
  // A pointer to member, because the table is constexpr and exists before any form does.
  // SecondMonitorField binds it to the live form.
  forms::Edit* Ttalk2e::* edit;
  const char8_t* label;
  // Sizes need at least 1. Positions take INT_MIN, meaning no lower limit, since a monitor left of
  // or above the main one has negative coordinates.
  int minimum;
};
// The row order must match PlaceIndex, which is used to index this table.
constexpr std::array<PlaceField, 4> kPlaceFields{{
    {&Ttalk2e::Edit_9s_45, u8"2ndモニター用表示ウィンドの幅", 1},
    {&Ttalk2e::Edit_9s_46, u8"2ndモニター用表示ウィンドの高さ", 1},
    {&Ttalk2e::Edit_9s_47, u8"2ndモニター用表示ウィンドの横位置", INT_MIN},
    {&Ttalk2e::Edit_9s_48, u8"2ndモニター用表示ウィンドの縦位置", INT_MIN},
}};
enum PlaceIndex { kWidth, kHeight, kLeft, kTop };

int PlaceOf(const forms::Form& window, int index) {
  switch (index) {
    case kWidth: return window.Width();
    case kHeight: return window.Height();
    case kLeft: return window.Left();
    // The default branch serves kTop, so an index outside the enum would also read the top.
    default: return window.Top();
  }
}

void SetPlaceOf(forms::Form& window, int index, int value) {
  switch (index) {
    case kWidth: return window.SetWidth(value);
    case kHeight: return window.SetHeight(value);
    case kLeft: return window.SetLeft(value);
    default: return window.SetTop(value);
  }
}

}  // namespace

// Show and the normal state are applied here and not left to the tick, so a hidden or minimised
// window comes back even if the box is ticked already.
void Ttalk2e::Button_9s_68Click(forms::Component*) {
  Fsub_disp->Show();
  Fsub_disp->SetWindowState(forms::WindowState::Normal);
  CheckBox_9s_38->SetChecked(true);
}

void Ttalk2e::CheckBox_9s_38Click(forms::Component*) {
  if (!CheckBox_9s_38->Checked()) {
    LeaveSecondMonitor();
  } else if (!RefuseSecondMonitorWithoutInput()) {
    EnterSecondMonitor();
  }
}

// Returns true when the tick was refused, which happens only while InputLayout is 0. The caller
// then must not enter the mode.
bool Ttalk2e::RefuseSecondMonitorWithoutInput() {
  if (InputLayout != 0) return false;
  PostMessageLog(sj(kNoInputPanelNotice));
  // A refused tick has nothing to undo: the layout stays display-only.
  SecondMonitorRefused = true;
  // Clearing the tick runs CheckBox_9s_38Click again from inside this call, and that goes to
  // LeaveSecondMonitor. The flag makes it return at once; without it the nested call would set
  // InputLayout to 2 and lay the panels out anew.
  CheckBox_9s_38->SetChecked(false);
  SecondMonitorRefused = false;
  return true;
}

// The captions move to the second-monitor window; the main window keeps the
// buffer at rest to be edited.
void Ttalk2e::EnterSecondMonitor() {
  PostMessageLog(sj(kSecondMonitorHelp));
  RadioButton13->Hide();
  Label27->Hide();
  Fsub_disp->Show();
  SecondSurfaceActive = true;
  // The timer is stopped and the phase put back to 0 before sizes and line counts change, so the
  // redraw below starts from a display at rest.
  Timer1->SetInterval(0);
  Scroll.ScrollPhase = 0;
  const bool fixedZoom = CheckBox124->Checked();
  if (VerticalWriting()) {
    // Vertical writing gets a square box with the window height on both sides. With CheckBox124
    // ticked the box keeps its size in either direction.
    if (!fixedZoom) RichEdit2->SetSize(Height(), Height());
    Scroll.BottomLine = Scroll.LineTotal;
  } else {
    // Horizontal writing counts the buffer's lines afresh and puts the bottom at the last one:
    // with 20 lines both values become 20. The vertical branch keeps the total it has.
    Scroll.LineTotal = Scroll.BottomLine = RichEdit2->Lines().Count();
    if (!fixedZoom) RichEdit2->SetSize(Panel6->Width(), Panel6->Height());
  }
  RenderBothSurfaces();
  PageControl1->SetActivePage(TabSheet1);
  AdvanceWordProcessorScreen();
}

// Undoes EnterSecondMonitor, and does nothing while a refused tick is being cleared.
void Ttalk2e::LeaveSecondMonitor() {
  if (SecondMonitorRefused) return;
  RadioButton13->Show();
  Label27->Show();
  CheckBox_9s_10->SetChecked(false);
  CheckBox_9s_11->SetChecked(false);
  Timer1->SetInterval(0);
  Scroll.ScrollPhase = 0;
  const bool fixedZoom = CheckBox124->Checked();
  if (VerticalWriting()) {
    Scroll.BottomLine = Scroll.LineTotal;
    if (!fixedZoom) RichEdit2->SetSize(Panel6->Height(), Panel6->Height());
  } else if (!fixedZoom) {
    RichEdit2->SetSize(Panel6->Width(), Panel6->Height());
  }
  SecondSurfaceActive = false;
  // The layout ends as 2 whatever it was on entry. LayoutPanels is called after this so that it
  // works with the new value.
  InputLayout = 2;
  PageControl1->SetActivePage(TabSheet1);
  LayoutPanels();
  if (!fixedZoom) {
    // Panel6 is measured again now that LayoutPanels has run. This replaces the size set further
    // up, including the square used for vertical writing.
    RichEdit2->SetSize(Panel6->Width(), Panel6->Height());
    Memo3->SetSize(Panel6->Width(), Panel6->Height());
  }
  AutoFitLines();
  LayoutPanels();
  ResetCursors({Panel6, this});
  PageControl1->SetActivePage(TabSheet1);
  RenderBothSurfaces();
  CloseWordProcessorScreen();
}

// Border and front-most style change together. Without a frame the window can still be dragged by
// its picture, in TFsub_disp::Image2MouseMove, if CheckBox_9s_17 is ticked.
void Ttalk2e::CheckBox_9s_39Click(forms::Component*) {
  const bool frameless = CheckBox_9s_39->Checked();
  Fsub_disp->SetBorderStyle(frameless ? forms::BorderStyle::None : forms::BorderStyle::Sizeable);
  Fsub_disp->SetFormStyle(frameless ? forms::FormStyle::StayOnTop : forms::FormStyle::Normal);
  RenderBothSurfaces();
}

// Scaling copies the whole display onto a picture that fills the window, drawn
// through the background picture.
void Ttalk2e::CheckBox_9s_40Click(forms::Component*) {
  forms::Image& picture = *Fsub_disp->Image2;
  if (CheckBox_9s_40->Checked()) {
    // Client alignment is also the sign that scaling is on: TFsub_disp::FormResize tests it to
    // refit the picture.
    picture.SetAlign(forms::Align::Client);
    picture.SetBounds(0, 0, Fsub_disp->Width(), Fsub_disp->Height());
    CheckBox_9s_15->SetChecked(true);
    // Background one is cleared only if none is loaded, so a loaded picture is kept.
    if (!BackgroundOneLoaded()) ClearBackgroundPicture1();
    PostOptionNotice(sj(kScalingOnNotice));
  } else {
    picture.SetAlign(forms::Align::None);
    // The background tick goes off even if it was on before scaling began, which is why the notice
    // asks for it to be ticked again.
    CheckBox_9s_15->SetChecked(false);
    PostOptionNotice(sj(kScalingOffNotice));
  }
  RenderBothSurfaces();
}

// The index must be 0 to 3, as the array access is unchecked. An empty result means the field was
// refused.
std::optional<int> Ttalk2e::SecondMonitorField(int index) {
  const PlaceField& field = kPlaceFields[index];
  return SettingValue(*(this->*field.edit), field.label, PlaceOf(*Fsub_disp, index), field.minimum);
}

void Ttalk2e::ApplySecondMonitorField(int index) {
  if (const std::optional<int> value = SecondMonitorField(index)) SetPlaceOf(*Fsub_disp, index, *value);
}

void Ttalk2e::Edit_9s_45KeyPress(forms::Component*, char& Key) {
  if (Key == '\r') ApplySecondMonitorField(kWidth);
}
void Ttalk2e::Edit_9s_46KeyPress(forms::Component*, char& Key) {
  if (Key == '\r') ApplySecondMonitorField(kHeight);
}
void Ttalk2e::Edit_9s_47KeyPress(forms::Component*, char& Key) {
  if (Key == '\r') ApplySecondMonitorField(kLeft);
}
void Ttalk2e::Edit_9s_48KeyPress(forms::Component*, char& Key) {
  if (Key == '\r') ApplySecondMonitorField(kTop);
}

// All four fields or none: a refused field leaves the window where it was.
void Ttalk2e::Button64Click(forms::Component*) {
  std::array<std::optional<int>, 4> values;
  bool allGood = true;
  for (int index : {kLeft, kTop, kWidth, kHeight}) {
    values[index] = SecondMonitorField(index);
    // The field is read before this test, so one refused field does not keep the later ones from
    // being checked.
    allGood = allGood && values[index].has_value();
  }
  if (!allGood) return;
  // One call sets place and size together, with no half-applied state in between.
  Fsub_disp->SetBounds(*values[kLeft], *values[kTop], *values[kWidth], *values[kHeight]);
}

// Only the position is copied back here; width and height are written to their fields by
// TFsub_disp::FormResize.
void Ttalk2e::Button_9s_71Click(forms::Component*) {
  Edit_9s_47->SetText(std::to_string(Fsub_disp->Left()));
  Edit_9s_48->SetText(std::to_string(Fsub_disp->Top()));
}
