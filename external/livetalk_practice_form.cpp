// Controls of the external tools window for this topic.
#include "external/dll_main.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

namespace {


// The upper limit goes in before the lower one, so that a minimum such as 200 is not set against a
// smaller maximum the new bar may still have. The position comes last, when its range stands.
forms::TrackBar* Slider(forms::Component& owner, const char* name, forms::Control* parent, int min, int max,
                        int frequency, int position) {
  forms::TrackBar* slider = forms::Place(owner.Make<forms::TrackBar>(name), parent);
  slider->SetMax(max);
  slider->SetMin(min);
  slider->SetFrequency(frequency);
  slider->SetPosition(position);
  return slider;
}

}  // namespace

// Lays out the practice group by fixed positions inside GroupBox24. The local helpers fix the
// heights, so a row is changed by its left, top and width alone. Each speed is a text box paired
// with a slider, and both must exist before their change handlers are bound, as each handler uses
// the other control.
void TF_DLL_main::CreateLiveTalkPracticeControls() {
  GroupBox24 = forms::Group(*this, "GroupBox24", TabSheet4, u8"LiveTalkを使わずにロール1で訂正練習する");
  // The lower part of the page; the LiveTalk bridge's options take the upper.
  GroupBox24->SetBounds(2, 116, 636, 134);
  const auto button = [&](const char* name, const char8_t* caption, void (TF_DLL_main::*click)(forms::Component*),
                          int left, int top, int width) {
    forms::Button* b = forms::Place(Make<forms::Button>(name), GroupBox24, caption);
    b->SetBounds(left, top, width, 25);
    b->OnClick = forms::Handler(this, click);
    return b;
  };
  const auto label = [&](const char* name, const char8_t* text, int left, int top, int width) {
    forms::Label* l = forms::LabelText(*this, name, GroupBox24, text);
    l->SetBounds(left, top, width, 17);
    return l;
  };
  const auto field = [&](const char* name, const char8_t* text, int left, int top) {
    forms::Edit* edit = forms::Field(*this, name, GroupBox24, text);
    edit->SetBounds(left, top, 44, 23);
    return edit;
  };
  const auto slider = [&](const char* name, int min, int max, int frequency, int position, int left, int top,
                          int width) {
    forms::TrackBar* bar = Slider(*this, name, GroupBox24, min, max, frequency, position);
    bar->SetBounds(left, top, width, 28);
    return bar;
  };

  Button38 = button("Button38", u8"問題の読込", &TF_DLL_main::Button38Click, 8, 20, 90);
  // LiveTalkPracticeLoaded compares this caption with kNothingLoaded. If the texts differed, the
  // start and rewind buttons would act as if a problem had been loaded.
  Label50 = label("Label50", u8"読み込み無し", 104, 24, 220);
  Button39 = button("Button39", u8"開始", &TF_DLL_main::Button39Click, 330, 20, 60);
  Button40 = button("Button40", u8"停止", &TF_DLL_main::Button40Click, 394, 20, 60);
  Button41 = button("Button41", u8"巻戻し", &TF_DLL_main::Button41Click, 458, 20, 70);
  Label60 = label("Label60", u8"停止中", 536, 24, 90);

  // Not kept in a field: ShowSpeedSliders leaves this heading and Label52 visible during play.
  label("Label51", u8"流す速度", 8, 54, 60);
  Edit15 = field("Edit15", u8"300", 70, 50);
  TrackBar1 = slider("TrackBar1", 200, 400, 10, 300, 118, 47, 196);
  Label53 = label("Label53", u8"200", 118, 76, 30);
  Label54 = label("Label54", u8"300", 202, 76, 30);
  Label55 = label("Label55", u8"400", 286, 76, 30);
  label("Label52", u8"SofTalk速度", 330, 54, 84);
  Edit16 = field("Edit16", u8"110", 416, 50);
  TrackBar2 = slider("TrackBar2", 100, 200, 5, 110, 464, 47, 164);
  Label56 = label("Label56", u8"100", 464, 76, 30);
  // The middle mark of the second slider; Label57 is its right end, so the names do not run from
  // left to right.
  Label58 = label("Label58", u8"150", 530, 76, 30);
  Label57 = label("Label57", u8"200", 598, 76, 28);
  // Shares the sliders' place: ShowSpeedSliders shows either this notice or the sliders with their
  // marks. It starts hidden because nothing is playing yet.
  Label59 = label("Label59", u8"速度調整は停止時のみ変更可", 118, 54, 200);
  Label59->SetVisible(false);
  // The handlers are bound once the design values stand.
  Edit15->OnChange = forms::Handler(this, &TF_DLL_main::Edit15Change);
  // Box and slider set each other, and FollowSlider ends the round. Typing 450 puts the slider at
  // its limit of 400; 450 clamped to 200..400 is also 400, so the text stays. Dragging to 320
  // writes "320".
  TrackBar1->OnChange = forms::Handler(this, &TF_DLL_main::TrackBar1Change);
  Edit16->OnChange = forms::Handler(this, &TF_DLL_main::Edit16Change);
  TrackBar2->OnChange = forms::Handler(this, &TF_DLL_main::TrackBar2Change);

  Button42 = button("Button42", u8"速度変更を保存", &TF_DLL_main::Button42Click, 8, 96, 110);
  Button43 = button("Button43", u8"推奨設定", &TF_DLL_main::Button43Click, 124, 96, 80);
  Label61 = label("Label61", u8"SofTalkの発話に「間」が少しあるくらいに調整します。", 214, 94, 400);
  Label62 = label("Label62", u8"発話が連続していると短い文は間に合いません。", 214, 112, 400);
  // Holds the loaded file's lines out of sight. SaveLiveTalkPractice copies them and replaces only
  // the second line with the speeds, such as "300,110", so the text pairs are kept.
  Memo5 = forms::Place(Make<forms::Memo>("Memo5"), GroupBox24);
  Memo5->SetVisible(false);
  // Name, extension and filter are set by the button handlers just before each dialog opens.
  OpenDialog1 = Make<forms::OpenDialog>("OpenDialog1");
  SaveDialog1 = Make<forms::SaveDialog>("SaveDialog1");
}
