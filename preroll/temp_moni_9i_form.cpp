// Form description of TFtemp_moni_9i: its controls and their design-time properties.
#include "preroll/temp_moni_9i.h"

#include <initializer_list>

#include "main_window/window_lists.h"
#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

// Builds the monitor window and hooks up its events. Panel4, Panel1, Panel2, RichEdit1 and
// CheckBox1 are created first and get most of their settings further down, so creation order and
// screen order differ; the loop near the end puts the screen order right. From top to bottom the
// window then shows the label and button strip, the echo pane, the two-line upper pane and the
// lower pane, with a splitter after each of the first three.
TFtemp_moni_9i::TFtemp_moni_9i(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"テンプレート前ロールモニター"));
  // Controls whose values the settings text keeps.
  Panel4 = forms::Place(Make<forms::Panel>("Panel4"), this);
  // At 2 high the echo pane starts almost closed; dragging Splitter2 down opens it.
  Panel4->SetHeight(2);
  Panel1 = forms::Place(Make<forms::Panel>("Panel1"), this);
  Panel1->SetHeight(57);
  Panel2 = forms::Place(Make<forms::Panel>("Panel2"), this);
  Panel2->SetHeight(45);
  FontDialog1 = Make<forms::FontDialog>("FontDialog1");
  FontDialog1->Font.Name = sj(u8"ＭＳ Ｐゴシック");
  FontDialog1->Font.Color = -2147483640;
  FontDialog1->Font.Size = 9;
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), this);
  RichEdit1->SetColor(-2147483643);
  CheckBox1 = forms::Box(*this, "CheckBox1", this, u8"右端で折り返す");

  // === Pre-roll monitor window (roll_monitor_window.cpp) ===
  constexpr gfx::Color kGreen = gfx::RGB(0, 128, 0);
  Panel1->SetAlign(forms::Align::Top);
  const auto label = [this](const char* name, const char8_t* caption) {
    forms::Label* made = forms::Place(Make<forms::Label>(name), Panel1, caption);
    made->SetFontColor(kGreen);
    return made;
  };
  Label1 = label("Label1", u8"●行数は、上部２行、下部５行の固定です。");
  Label2 = label("Label2", u8"「補助Ｗ」の「行数を２倍」で上４、下１０行。今のカーソル位置は、下部の最上行です。");
  Label3 = label("Label3", u8"フォント大きさを変えた時は、上部と下部の境界やウィンド大きさを変えてください。");
  Button1 = forms::Place(Make<forms::Button>("Button1"), Panel1, u8"ﾌｫﾝﾄ");
  Button2 = forms::Place(Make<forms::Button>("Button2"), Panel1, u8"背景色");
  // The box was created with the form as its parent to keep its place among the first controls;
  // only here does it move into the top strip.
  CheckBox1->SetParent(Panel1);
  ColorDialog1 = Make<forms::ColorDialog>("ColorDialog1");
  const auto splitter = [this](const char* name) {
    forms::Splitter* made = forms::Place(Make<forms::Splitter>(name), this);
    made->SetAlign(forms::Align::Top);
    made->SetHeight(4);
    return made;
  };
  const auto pane = [this](const char* name, forms::Control* parent) {
    forms::RichEdit* made = forms::Place(Make<forms::RichEdit>(name), parent);
    made->SetAlign(forms::Align::Client);
    made->SetPlainText(true);
    return made;
  };
  Splitter1 = splitter("Splitter1");
  Splitter1->SetColor(kGreen);
  Panel4->SetAlign(forms::Align::Top);
  // Unlike the two roll panes, this one is not made read-only here.
  RichEdit3 = pane("RichEdit3", Panel4);
  RichEdit3->Lines().Assign({sj(u8"表示エコーバック"), sj(u8"【注意】"),
                             sj(u8"・表示されない場合は、「パートナー」ページの「パンチ」ボタンを押すこと。"),
                             sj(u8"・ポート6752開放すること。"), sj(u8"【ヒント】"),
                             sj(u8"・「表示落ち」のテストは、表示機の「入力をLANに流す」チェックを外します。")});
  Splitter2 = splitter("Splitter2");
  Panel2->SetAlign(forms::Align::Top);
  RichEdit2 = pane("RichEdit2", Panel2);
  RichEdit2->SetReadOnly(true);
  RichEdit2->SetWordWrap(false);
  RichEdit2->Lines().Assign({sj(u8"１"), sj(u8"２")});
  Splitter3 = splitter("Splitter3");
  // RichEdit1 already exists by now, so it cannot come from the pane helper and gets the same
  // alignment and plain-text setting by hand.
  RichEdit1->SetAlign(forms::Align::Client);
  RichEdit1->SetPlainText(true);
  RichEdit1->SetReadOnly(true);
  RichEdit1->SetWordWrap(false);
  RichEdit1->Lines().Assign({sj(u8"１"), sj(u8"２"), sj(u8"３"), sj(u8"４"), sj(u8"５")});
  // Top-aligned controls stack in the order of their parent's list.
  for (forms::Control* control : std::initializer_list<forms::Control*>{Panel1, Splitter1, Panel4, Splitter2, Panel2,
                                                                         Splitter3, RichEdit1}) {
    // Taking a control out and adding it again puts it at the end of the form's list, so the loop
    // order becomes the stacking order. Without this Panel4, created first, would stand above
    // Panel1. The heights set above add up to 57+4+2+4+45+4 = 116, and RichEdit1 fills what is
    // left below. A new top-aligned control needs its place in this list.
    control->SetParent(nullptr);
    control->SetParent(this);
  }
  // Handlers are attached after the properties are set, so none of the assignments above can run
  // them on a half-built window.
  OnCreate = forms::Handler(this, &TFtemp_moni_9i::FormCreate);
  OnResize = forms::Handler(this, &TFtemp_moni_9i::FormResize);
  Button1->OnClick = forms::Handler(this, &TFtemp_moni_9i::Button1Click);
  Button2->OnClick = forms::Handler(this, &TFtemp_moni_9i::Button2Click);
  CheckBox1->OnClick = forms::Handler(this, &TFtemp_moni_9i::CheckBox1Click);
  Splitter1->OnMoved = forms::Handler(this, &TFtemp_moni_9i::Splitter1Moved);
  Splitter2->OnMoved = forms::Handler(this, &TFtemp_moni_9i::Splitter2Moved);
  Splitter3->OnMoved = forms::Handler(this, &TFtemp_moni_9i::Splitter3Moved);
  FollowWindowColours(*this);
  ShowChannelInCaption(*this, u8" : テンプレート前ロールモニタ");
}
